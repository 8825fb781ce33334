// The PIC12/16 compilers run on small sources: the routines they install
// at start-up show in their messages and their -dev listings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

// ctest runs the tests of one program side by side: each process gets
// folders of its own.
std::string ScratchFolder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP, name + "_" + std::to_string(::getpid()));
}

struct Compiled {
  int code = -1;
  std::string output;
};

// Compiles `source` as t.<extension> in a fresh folder.
Compiled Compile(const std::string& compiler, const std::string& extension, const std::string& source,
                 const std::vector<std::string>& options) {
  const std::string folder = ScratchFolder("pic16_compiler");
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/t." + extension, source));
  std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/" + compiler};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("t." + extension);
  platform::ProcessOptions process;
  process.working_folder = folder;
  process.stdout_path = folder + "/out.txt";
  process.stderr_to_stdout = true;
  Compiled compiled;
  compiled.code = platform::RunProgram(argv, 120000, process).exit_code;
  platform::ReadWholeFile(folder + "/out.txt", &compiled.output);
  return compiled;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// '*' calls the routine of the operands' widths and signs; a signed factor
// with an unsigned one takes the mixed routine, whichever side it stands.
TEST(Pic16Compiler, ProductsCallTheirRoutines) {
  const struct {
    const char* statement;
    const char* routine;
  } kCases[] = {
      {"w = b * c;", "CALL __mul_8s_8u ("},
      {"w = c * b;", "CALL __mul_8s_8u ("},
      {"w = c * c;", "CALL __mul_8s_8s ("},
      {"uw = b * b;", "CALL __mul_8u_8u ("},
      {"q = c * b;", "CALL __mul_8_8__8 ("},
      {"q = b * b;", "CALL __mul_8_8__8 ("},
      {"w = i * i;", "CALL __mul_16s_16s__16 ("},
      {"uw = u * b;", "CALL __mul_16u_16u__16 ("},
      {"l = i * u;", "CALL __mul_16s_16u ("},
      {"ul = u * u;", "CALL __mul_16u_16u ("},
      {"l = l * l;", "CALL __mul_32s_32s ("},
      {"ul = ul * u;", "CALL __mul_32u_32u ("},
      {"uw *= b;", "CALL __mul_16u_16u__16 ("},
      {"if (b * b) q = 1;", "CALL __mul_8u_8u ("},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.statement);
    const std::string source = std::string(
                                   "#include <ardix.h>\n"
                                   "unsigned char b, q; signed char c; int i, w; unsigned int u, uw;\n"
                                   "long l; unsigned long ul;\nvoid main(void)\n{\n    ") +
                               c.statement + "\n}\n";
    Compiled compiled = Compile("ardix_pic16", "c", source, {"-dev"});
    EXPECT_EQ(compiled.code, 0) << compiled.output;
    EXPECT_TRUE(Contains(compiled.output, c.routine)) << compiled.output;
  }
}

// Only "interrupt" is the handler, with its context save.
TEST(Pic16Compiler, InterruptLowIsAnOrdinaryFunction) {
  const struct {
    const char* compiler;
    const char* extension;
    const char* source;
  } kCases[] = {
      {"ardix_pic16", "c", "unsigned char v;\nvoid interrupt_low(void) { v = 1; }\nvoid main(void) { }\n"},
      {"zorbel_pic16", "bas", "dim v as byte\nsub interrupt_low()\n  v = 1\nend sub\nsub main()\nend sub\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.compiler);
    Compiled low = Compile(c.compiler, c.extension, c.source, {"-dev"});
    EXPECT_EQ(low.code, 0) << low.output;
    EXPECT_FALSE(Contains(low.output, "Context save")) << low.output;
    std::string handler = c.source;
    handler.replace(handler.find("interrupt_low"), 13, "interrupt");
    Compiled high = Compile(c.compiler, c.extension, handler, {"-dev"});
    EXPECT_EQ(high.code, 0) << high.output;
    EXPECT_TRUE(Contains(high.output, "Context save")) << high.output;
  }
}

// On the enhanced core (-16x, or a target of that core) only arrays may lie
// in the linear range; the mid-range core checks nothing.
TEST(Pic16Compiler, LinearRangeTakesOnlyArrays) {
  const std::string refused =
      "invalid fixed address for variable 'x' (only arrays can be placed into linear address range)";
  const struct {
    const char* compiler;
    const char* declaration;
    std::vector<std::string> options;
    bool refused;
  } kCases[] = {
      {"ardix_pic16", "unsigned char x @ 0x1FFF;", {"-16x"}, true},
      {"ardix_pic16", "unsigned char x @ 0x1FFF;", {"-t", "PIC16F1825"}, true},
      {"ardix_pic16", "unsigned char x @ 0x1FFF;", {"-t", "PIC16F877A"}, false},
      {"ardix_pic16", "unsigned char x @ 0x1FFE;", {"-16x"}, false},
      {"ardix_pic16", "unsigned char x[100] @ 0x2000;", {"-16x"}, false},
      {"ardix_pic16", "unsigned char x[4] @ far;", {"-16x"}, false},
      {"zorbel_pic16", "Dim x @ $1FFF As Byte", {"-16x"}, true},
      {"zorbel_pic16", "Dim x @ $1FFF As Byte", {"-t", "PIC16F877A"}, false},
      {"zorbel_pic16", "Dim x(4) @ $2000 As Byte", {"-16x"}, false},
      {"zorbel_pic16", "Dim x(100) @ $2000 As Byte", {"-t", "PIC16F1825"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.compiler) + ": " + c.declaration + " " + c.options.back());
    const bool basic = std::string(c.compiler) == "zorbel_pic16";
    const std::string body = basic ? "\nSub main()\nEnd Sub\n" : "\nvoid main(void) { }\n";
    Compiled compiled = Compile(c.compiler, basic ? "bas" : "c", c.declaration + body, c.options);
    EXPECT_EQ(compiled.code != 0, c.refused) << compiled.output;
    EXPECT_EQ(Contains(compiled.output, std::string(basic ? "t.bas" : "t.c") + "(1): error: " + refused), c.refused)
        << compiled.output;
  }
}

// Pointer access through a 16-bit pointer sets IRP from bit 0 of its high
// byte on the mid-range core; the enhanced core, which has no IRP, takes
// the whole high byte into FSR0H. Members after an index or a pointer
// compile on both (their values are checked in gpsim).
TEST(Pic16Compiler, PointerAccess) {
  const std::string declarations =
      "struct S { unsigned char a; unsigned char m; };\nstruct S s, arr[3];\nstruct S *p;\n"
      "unsigned char v, i;\nvoid main(void)\n{\n    p = &s;\n";
  Compiled member = Compile("ardix_pic16", "c", declarations + "    p->a = 5;\n}\n", {"-dev"});
  EXPECT_EQ(member.code, 0) << member.output;
  const size_t clear = member.output.find("\tclear STATUS[0].7\n");
  ASSERT_NE(clear, std::string::npos) << member.output;
  const size_t test = member.output.find("\tif clear V(0x", clear);
  const size_t set = member.output.find("\tset STATUS[0].7\n", clear);
  EXPECT_TRUE(test != std::string::npos && set != std::string::npos && test < set) << member.output;
  Compiled enhanced = Compile("ardix_pic16", "c", declarations + "    p->a = 5;\n}\n", {"-dev", "-16x"});
  EXPECT_EQ(enhanced.code, 0) << enhanced.output;
  EXPECT_FALSE(Contains(enhanced.output, "STATUS[0].7")) << enhanced.output;
  // Record 175 on the pointer's high byte: the linker loads FSR0H from it.
  EXPECT_TRUE(Contains(enhanced.output, "[1] -> IRP\n")) << enhanced.output;
  for (const char* statement : {"    v = arr[i].m;\n", "    v = p->m;\n"}) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-16x"}}) {
      Compiled compiled = Compile("ardix_pic16", "c", declarations + statement + "}\n", options);
      EXPECT_EQ(compiled.code, 0) << statement << compiled.output;
    }
  }
}

// A jump to a label that is never placed.
TEST(Pic16Compiler, UndefinedLabel) {
  Compiled compiled = Compile("ardix_pic16", "c", "void main(void)\n{\n    goto l;\n}\n", {});
  EXPECT_NE(compiled.code, 0);
  EXPECT_TRUE(Contains(compiled.output, "t.c(3): error: undefined label 'l'")) << compiled.output;
}

// Inline assembly of the enhanced core needs that core.
TEST(Pic16Compiler, EnhancedAssemblyNeedsTheEnhancedCore) {
  const std::string source = "void main(void)\n{\n    asm {\n        moviw ++FSR1\n    }\n}\n";
  Compiled mid = Compile("ardix_pic16", "c", source, {"-t", "PIC16F877A"});
  EXPECT_NE(mid.code, 0);
  EXPECT_TRUE(Contains(mid.output, "error in built-in assembly")) << mid.output;
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-16x"}, std::vector<std::string>{"-t", "PIC16F1825"}}) {
    Compiled enhanced = Compile("ardix_pic16", "c", source, options);
    EXPECT_EQ(enhanced.code, 0) << enhanced.output;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
