// Deep shapes of one statement: a pointer of many levels written through,
// a ?: chain of many arms and many nested while loops with a continue and
// a break. Each once cost the square of its depth or worse to compile (the
// growth is the bench's to measure, bench/compile_growth.sh); here each
// must still compute the host's values. The programs are built for the
// PIC18F452 by the real halcyra_pic18, linked by lintrel_picmicro and run
// in gpsim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linked_run.h"

namespace tarvix {
namespace halcyra {
namespace {

struct SShape {
  const char* name;
  std::string text;                 // leaves its results in r[]
  std::vector<unsigned> expected;   // the host's r[]
};

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

// p1 points at v, each pK at p(K-1); the write through every level lands
// in v.
SShape Pointer(int levels) {
  std::string text = "unsigned char v;\nunsigned char *p1;\n";
  for (int k = 2; k <= levels; ++k)
    text += "unsigned char " + Repeat("*", k) + "p" + std::to_string(k) + ";\n";
  text += "void f(void) {\n  p1 = &v;\n";
  for (int k = 2; k <= levels; ++k)
    text += "  p" + std::to_string(k) + " = &p" + std::to_string(k - 1) + ";\n";
  text += "  " + Repeat("*", levels) + "p" + std::to_string(levels) + " = 77;\n  r[0] = v;\n";
  text += "  r[1] = " + Repeat("*", levels) + "p" + std::to_string(levels) + " + 1;\n}\n";
  return {"pointer", text, {77, 78}};
}

// Arm k answers k + 10 when x is k; past the last arm the answer is 5.
SShape Conditional(int arms) {
  std::string chain;
  for (int k = 0; k < arms; ++k)
    chain += "x == " + std::to_string(k) + " ? " + std::to_string((k + 10) & 0xFF) + " : ";
  std::string text = "unsigned int x;\nunsigned char g(void) { return " + chain + "5; }\n";
  const std::vector<int> asked{0, 1, arms / 2, arms - 1, arms};
  text += "void f(void) {\n";
  std::vector<unsigned> expected;
  for (size_t c = 0; c < asked.size(); ++c) {
    text += "  x = " + std::to_string(asked[c]) + ";\n  r[" + std::to_string(c) + "] = g();\n";
    expected.push_back(asked[c] < arms ? unsigned((asked[c] + 10) & 0xFF) : 5u);
  }
  return {"conditional", text + "}\n", expected};
}

// The innermost body counts and continues until the third pass clears x;
// the outermost counts once more and breaks.
SShape Whiles(int depth) {
  std::string text = "unsigned char x, c, d;\nvoid f(void) {\n  x = 1;\n  c = 0;\n  d = 0;\n";
  text += Repeat("  while (x) {\n", depth);
  text += "  c = c + 1;\n  if (c == 3) x = 0;\n  continue;\n";
  text += Repeat("  }\n", depth - 1);
  text += "  d = d + 1;\n  break;\n  }\n  r[0] = c;\n  r[1] = d;\n}\n";
  return {"whiles", text, {3, 1}};
}

TEST(DeepShapes, EachShapeComputesTheHostsValueInGpsim) {
  for (const SShape& shape : {Pointer(200), Conditional(400), Whiles(400)}) {
    const std::string text = "unsigned char r[" + std::to_string(shape.expected.size()) +
                             "] @ 0x300;\nunsigned char done @ 0x5F0;\n" + shape.text +
                             "void main(void) {\n  f();\n  done = 1;\n  while (1) {\n  }\n}\n";
    for (const char* level : {"-O0", "-O2"}) {
      const std::string name = std::string("deep_") + shape.name + level;
      std::vector<unsigned> results;
      RunLinkedProgram(name, level, text, shape.expected.size(), &results);
      if (results.size() != shape.expected.size()) return;
      EXPECT_EQ(results, shape.expected) << name;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
