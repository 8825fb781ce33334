// One expression of many terms: a sum of unsigned char globals, and the
// condition of an if that joins them with &&, with || or with both in
// turn. The optimiser removes the sum's promotion one step at a time from
// the end of the expression backwards, and each && or || holds the code of
// the chain before it: both must cost about what the expression's length
// does (bench/halcyra_compile_speed.sh with TERMS measures that). The
// programs are built for the PIC18F452 by the real halcyra_pic18, linked
// by lintrel_picmicro and run in gpsim against the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "linked_run.h"

namespace tarvix {
namespace halcyra {
namespace {

// Terms of the programs run in gpsim: more than any block of the optimiser
// spans, few enough to link and run in a test's time.
constexpr int kTerms = 300;

// The expression's forms: the text before term k (k > 0) and after the
// last, and the host's value of y for the terms.
struct SForm {
  const char* name;
  std::function<std::string(int)> joint;
  const char* open;
  const char* close;
  std::function<unsigned(const std::vector<unsigned>&)> host;
};

const std::vector<SForm>& Forms() {
  static const std::vector<SForm> forms{
      {"sum", [](int) { return std::string(" + "); }, "", "",
       [](const std::vector<unsigned>& a) {
         unsigned sum = 0;
         for (unsigned term : a) sum += term;
         return sum & 0xFF;
       }},
      {"and", [](int) { return std::string(" && "); }, "", "",
       [](const std::vector<unsigned>& a) {
         for (unsigned term : a)
           if (!term) return 0u;
         return 1u;
       }},
      {"or", [](int) { return std::string(" || "); }, "", "",
       [](const std::vector<unsigned>& a) {
         for (unsigned term : a)
           if (term) return 1u;
         return 0u;
       }},
      // (a0 && a1) || (a2 && a3) || ...: pairs joined with ||.
      {"mixed", [](int k) { return std::string(k % 2 ? " && " : ") || ("); }, "(", ")",
       [](const std::vector<unsigned>& a) {
         for (size_t k = 0; k + 1 < a.size(); k += 2)
           if (a[k] && a[k + 1]) return 1u;
         return a.size() % 2 && a.back() ? 1u : 0u;
       }}};
  return forms;
}

// The function f of the form over globals a0 ... a(terms - 1).
std::string Function(const SForm& form, int terms) {
  std::string text;
  for (int k = 0; k < terms; ++k) text += "unsigned char a" + std::to_string(k) + ";\n";
  text += "unsigned char y;\nvoid f(void) {\n";
  std::string expression = std::string(form.open) + "a0";
  for (int k = 1; k < terms; ++k) expression += form.joint(k) + "a" + std::to_string(k);
  expression += form.close;
  if (std::string(form.name) == "sum")
    text += "  y = " + expression + ";\n";
  else
    text += "  y = 0;\n  if (" + expression + ") y = 1;\n";
  return text + "}\n";
}

// Term values for the cases: all set, all clear, one clear or set where
// the chain decides last or first, and a spread of values for the sum.
std::vector<std::vector<unsigned>> Cases(int terms) {
  std::vector<std::vector<unsigned>> cases{std::vector<unsigned>(terms, 1),
                                           std::vector<unsigned>(terms, 0)};
  for (int at : {terms - 1, terms - 2, 0}) {
    cases.emplace_back(terms, 1);
    cases.back()[at] = 0;
    cases.emplace_back(terms, 0);
    cases.back()[at] = 1;
  }
  cases.emplace_back();
  for (int k = 0; k < terms; ++k) cases.back().push_back((k * 37 + 11) & 0xFF);
  return cases;
}

TEST(LongExpression, EachFormComputesTheHostsValueInGpsim) {
  const std::vector<std::vector<unsigned>> cases = Cases(kTerms);
  for (const SForm& form : Forms()) {
    std::string text = Function(form, kTerms) + "unsigned char r[" +
                       std::to_string(cases.size()) +
                       "] @ 0x300;\nunsigned char done @ 0x5F0;\nvoid main(void) {\n";
    for (size_t c = 0; c < cases.size(); ++c) {
      for (int k = 0; k < kTerms; ++k)
        text += "  a" + std::to_string(k) + " = " + std::to_string(cases[c][k]) + ";\n";
      text += "  f();\n  r[" + std::to_string(c) + "] = y;\n";
    }
    text += "  done = 1;\n  while (1) {\n  }\n}\n";
    for (const char* level : {"-O0", "-O2"}) {
      const std::string name = std::string("long_") + form.name + level;
      std::vector<unsigned> results;
      RunLinkedProgram(name, level, text, cases.size(), &results);
      if (results.size() != cases.size()) return;
      for (size_t c = 0; c < cases.size(); ++c)
        EXPECT_EQ(results[c], form.host(cases[c])) << name << ": case " << c;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
