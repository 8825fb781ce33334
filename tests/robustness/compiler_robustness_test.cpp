// Inputs found by fuzzing the compilers, run through the real binaries:
// a struct tag that is also a typedef name, forms refused with a message,
// the uninitialised-local warning after a call given a local's address, a
// string literal assigned to a pointer, failed compiles next to an object
// of an earlier compile, and sources nested deeper than any compiler can
// walk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"
#include "compiler_inputs.h"

namespace tarvix {
namespace {

using oracle::RunIn;
using oracle::ToolRun;
using robustness::DeviceOf;
using robustness::Repeat;

const std::string kBin = TARVIX_BIN_DIR;
const char kOldObject[] = "the object of an earlier, good compile";

std::string Folder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP,
                             "robustness_" + name + "_" + std::to_string(::getpid()));
}

bool Exists(const std::string& path) { return platform::FileExists(path); }

ToolRun Compile(const std::string& folder, const std::string& compiler,
                const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {kBin + "/" + compiler, "-t", DeviceOf(compiler)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunIn(folder, argv, "compile.txt");
}

// ---- A struct tag that is also a typedef name ------------------------------

// Both names stay apart: T is the int, struct T the struct.
const char kTypedefAndTag[] =
    "#include <system.h>\n"
    "typedef int T;\n"
    "struct T { int a; char b; };\n"
    "unsigned char res[4] @ 0x%X;\n"
    "void main(void)\n"
    "{\n"
    "    T v;\n"
    "    struct T s;\n"
    "    v = 300;\n"
    "    s.a = 1000;\n"
    "    s.b = 7;\n"
    "    res[0] = v;\n"
    "    res[1] = v >> 8;\n"
    "    res[2] = s.a >> 8;\n"
    "    res[3] = s.b + sizeof(struct T);\n"
    "    while (1) {\n"
    "        asm clrwdt\n"
    "    }\n"
    "}\n";

struct TagTarget {
  const char* compiler;
  const char* device;
  const char* gp_name;
  const char* library;  // none on PIC18
  unsigned results;
};

void PrintTo(const TagTarget& t, std::ostream* out) { *out << t.compiler; }

class TypedefNameAndStructTag : public ::testing::TestWithParam<TagTarget> {};

TEST_P(TypedefNameAndStructTag, CompileAndRunEachAsItsOwnType) {
  const TagTarget& target = GetParam();
  const std::string folder = Folder(std::string("tag_") + target.device);
  char source[sizeof kTypedefAndTag + 8];
  std::snprintf(source, sizeof source, kTypedefAndTag, target.results);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/prog.cpp", source));
  ToolRun compiled = RunIn(folder, {kBin + "/" + target.compiler, "-t", target.device, "prog.cpp"},
                           "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  std::vector<std::string> link = {kBin + "/lintrel_picmicro", "-t", target.device, "-p", "prog",
                                   "prog.obj"};
  if (target.library) link.insert(link.end(), {"-ld", kBin + "/lib/", target.library});
  ToolRun linked = RunIn(folder, link, "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;
  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < 4; ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/prog.hex", target.gp_name, 200000, addresses);
  ASSERT_TRUE(run.error.empty()) << run.error;
  // 300 = 0x012C; 1000 = 0x03E8; struct T holds an int and a char.
  const unsigned expected[] = {0x2C, 0x01, 0x03, 7 + 3};
  for (unsigned k = 0; k < 4; ++k)
    EXPECT_EQ(run.memory[target.results + k], expected[k]) << "res[" << k << "]";
}

INSTANTIATE_TEST_SUITE_P(
    ArdixPlusPlus, TypedefNameAndStructTag,
    ::testing::Values(TagTarget{"ardix++_pic18", "PIC18F452", "p18f452", nullptr, 0x100},
                      TagTarget{"ardix++_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib",
                                0x120}),
    [](const ::testing::TestParamInfo<TagTarget>& info) {
      return std::string(info.param.device);
    });

// A struct tag used before as a typedef of another struct names a struct of
// its own, not the typedef's; a tag of another family is refused, with a
// message, not crashed on.
TEST(TypedefNameAndStructTag, TagOfAnotherFamilyIsRefusedWithAMessage) {
  const std::string folder = Folder("tag_union");
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.cpp",
                                            "#include <system.h>\n"
                                            "union U { int a; };\n"
                                            "typedef int T;\n"
                                            "struct U { int b; };\n"
                                            "void main(void) {}\n"));
  for (const char* compiler : {"ardix++_pic18", "ardix++_pic16"}) {
    ToolRun run = Compile(folder, compiler, {"t.cpp"});
    EXPECT_EQ(run.code, 1) << compiler << run.output;
    EXPECT_NE(run.output.find("invalid data type of 'struct U'"), std::string::npos)
        << compiler << run.output;
    EXPECT_FALSE(Exists(folder + "/t.obj")) << compiler;
  }
}

// Forms the compilers do not take, each refused at its position with exit
// code 1 and no object: a constructor's initialiser list (in its class and
// outside it), in C a struct tag that is already a typedef name, and in
// both a const pointer to a function and a member's width in bits.
struct RefusedForm {
  const char* name;
  const char* source;
  const char* message;
};

TEST(RefusedForms, EndWithTheirMessageAndNoObject) {
  const RefusedForm cpp_forms[] = {
      {"InitialiserListInClass",
       "class A { public: int v; A(int x) : v(x) { } };\nvoid main(void) { A a(5); }\n",
       "t.c(1:35): error: explicit constructor calls are not supported"},
      {"InitialiserListOutsideClass",
       "class B { public: int w; B(int y); };\nB::B(int y) : w(y) { }\nvoid main(void) {}\n",
       "t.c(2:13): error: explicit constructor calls are not supported"},
      // Only a name, a subscripted name or (*name) is called.
      {"CallOfACallsResult",
       "typedef unsigned char u8;\ntypedef u8 (*op)(u8, u8);\nu8 add(u8 a, u8 b) { return a + b; }\n"
       "op pick(u8 k) { return add; }\nvoid main(void) {\n  u8 r = 9;\n  r = pick(0)(r, 3);\n}\n",
       "t.c(7): error: unexpected '('"},
      {"CallOfASubscriptedParenthesis",
       "typedef unsigned char u8;\ntypedef u8 (*op)(u8, u8);\nu8 add(u8 a, u8 b) { return a + b; }\n"
       "op ops[1] = {add};\nvoid main(void) {\n  op *p = ops;\n  op **pp = &p;\n  u8 r = 9;\n"
       "  r = (*pp)[0](r, 4);\n}\n",
       "t.c(9): error: unexpected '('"},
  };
  const RefusedForm c_forms[] = {
      {"StructTagThatIsATypedefName", "typedef int T;\nstruct T { int a; };\nvoid main(void) {}\n",
       "t.c(2): error: unexpected identifier"},
  };
  const RefusedForm both_forms[] = {
      {"ConstFunctionPointer",
       "void a(void) {}\nvoid (*const table[1])(void) = {a};\nvoid main(void) { table[0](); }\n",
       "t.c(2): error: const function pointer not supported"},
      {"BitField",
       "struct f { unsigned char ready : 1; unsigned char mode : 3; } fl;\n"
       "void main(void) { fl.mode = 2; }\n",
       "t.c(1): error: bit fields are not supported"},
  };
  struct Group {
    std::vector<const char*> compilers;
    std::vector<RefusedForm> forms;
  };
  const Group groups[] = {
      {{"ardix++_pic18", "ardix++_pic16"}, {std::begin(cpp_forms), std::end(cpp_forms)}},
      {{"ardix_pic18", "ardix_pic16"}, {std::begin(c_forms), std::end(c_forms)}},
      {{"ardix_pic18", "ardix_pic16", "ardix++_pic18", "ardix++_pic16"},
       {std::begin(both_forms), std::end(both_forms)}},
  };
  for (const Group& group : groups) {
    for (const RefusedForm& form : group.forms) {
      for (const char* compiler : group.compilers) {
        const std::string folder = Folder(std::string("refused_") + form.name);
        ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", form.source));
        ToolRun run = Compile(folder, compiler, {"t.c"});
        EXPECT_EQ(run.code, 1) << compiler << " " << form.name << run.output;
        EXPECT_NE(run.output.find(form.message), std::string::npos)
            << compiler << " " << form.name << run.output;
        EXPECT_EQ(run.output.find("internal error"), std::string::npos)
            << compiler << " " << form.name << run.output;
        EXPECT_FALSE(Exists(folder + "/t.obj")) << compiler << " " << form.name;
      }
    }
  }
}

// A local whose address a call is given may be written by the callee: read
// after that call it draws no "may be used uninitialized"; read before it,
// or after a call that took only its value, it still does.
TEST(UninitialisedLocal, AddressPassedToACallCountsAsWritten) {
  const std::string folder = Folder("uninitialised");
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder + "/t.c",
      "#include <system.h>\n"
      "typedef unsigned char u8;\n"
      "void set(u8 *p) { *p = 1; }\n"
      "void setw(unsigned int *p) { *p = 2; }\n"
      "void pass(u8 n) { }\n"
      "u8 x;\n"
      "void passed(void) { u8 v; set(&v); x = v; }\n"
      "void wide(void) { unsigned int w; setw(&w); x = w; }\n"
      "void early(void) { u8 v; x = v; set(&v); }\n"
      "void value(void) { u8 v; pass(v); x = v; }\n"
      "void main(void) { passed(); wide(); early(); value(); }\n"));
  for (const char* compiler : {"ardix_pic18", "ardix_pic16", "ardix++_pic18", "ardix++_pic16"}) {
    ToolRun run = Compile(folder, compiler, {"t.c"});
    ASSERT_EQ(run.code, 0) << compiler << run.output;
    for (const char* line : {"t.c(7:", "t.c(8:"})
      EXPECT_EQ(run.output.find(std::string(line)), std::string::npos) << compiler << run.output;
    for (const char* warning : {"t.c(9:30): warning: local variable 'v' may be used uninitialized",
                                "t.c(10:39): warning: local variable 'v' may be used uninitialized"})
      EXPECT_NE(run.output.find(warning), std::string::npos) << compiler << run.output;
  }
}

// ---- A string literal assigned to a pointer (Halcyra) ----------------------

TEST(HalcyraStringPointer, AssigningALiteralToAPointerCompiles) {
  const std::string folder = Folder("string_pointer");
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c",
                                            "char *p;\nvoid main(void){ p = \"A\"; }\n"));
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    ToolRun run = Compile(folder, compiler, {"t.c"});
    EXPECT_EQ(run.code, 0) << compiler << run.output;
    EXPECT_TRUE(Exists(folder + "/t.obj")) << compiler;
    platform::DeleteFile(folder + "/t.obj");
  }
}

// ---- A failed compile leaves no object --------------------------------------

struct FailedCompile {
  const char* name;
  const char* compiler;
  const char* file;
  const char* source;
  const char* message;  // a part of what the compiler prints
  const char* device = nullptr;  // -t; nullptr: the compiler's own test device
};

const char kMissingInclude[] = "#include \"missing.h\"\nvoid main(void) {}\n";
const char kBasicMissingInclude[] = "#include \"missing.h\"\nSub main()\nEnd Sub\n";

const FailedCompile kFailedCompiles[] = {
    {"ArdixPreprocessing", "ardix_pic18", "t.c", kMissingInclude, "missing.h"},
    {"ArdixPic16Preprocessing", "ardix_pic16", "t.c", kMissingInclude, "missing.h"},
    {"ArdixPlusPlusPreprocessing", "ardix++_pic18", "t.cpp", kMissingInclude, "missing.h"},
    {"ZorbelPreprocessing", "zorbel_pic18", "t.bas", kBasicMissingInclude, "missing.h"},
    {"HalcyraPreprocessing", "halcyra_pic18", "t.c", kMissingInclude,
     "could not pre-process input file t.c"},
    {"ArdixParse", "ardix_pic18", "t.c", "void main(void) { x = ; }\n", "failure"},
    {"ArdixSemantics", "ardix_pic18", "t.c", "void main(void) { y = 1; }\n", "error"},
    {"ZorbelParse", "zorbel_pic18", "t.bas", "Sub main()\n  x = \nEnd Sub\n", "failure"},
    {"HalcyraParse", "halcyra_pic18", "t.c", "void main(void) { x = ; }\n",
     "failed to parse input file t.c"},
    {"HalcyraPic16Parse", "halcyra_pic16", "t.c", "void main(void) { x = ; }\n",
     "failed to parse input file t.c"},
    {"HalcyraSemantics", "halcyra_pic18", "t.c", "void main(void) { y = 1; }\n", "error"},
    // A device of the other core, or none the map knows, refuses the run
    // before any file is compiled.
    {"ZorbelWrongCore", "zorbel_pic18", "t.bas", "Sub main()\nEnd Sub\n",
     "'PIC16F877A' is no device of the PIC18 architecture", "PIC16F877A"},
    {"ArdixPic16WrongCore", "ardix_pic16", "t.c", "void main(void) {}\n",
     "'PIC18F452' is no device of the PIC12/16 architecture", "PIC18F452"},
    {"ArdixUnknownDevice", "ardix++_pic18", "t.cpp", "void main(void) {}\n",
     "unknown target 'PIC99X99'", "PIC99X99"},
    {"HalcyraWrongCore", "halcyra_pic18", "t.c", "void main(void) {}\n",
     "'PIC16F877A' is no device of the PIC18 architecture", "PIC16F877A"},
    {"HalcyraPic16WrongCore", "halcyra_pic16", "t.c", "void main(void) {}\n",
     "'PIC18F452' is no device of the PIC12/16 architecture", "PIC18F452"},
};

void PrintTo(const FailedCompile& c, std::ostream* out) { *out << c.name; }

class FailedCompileObject : public ::testing::TestWithParam<FailedCompile> {};

TEST_P(FailedCompileObject, IsRemovedSoMakeDoesNotTakeTheOldOne) {
  const FailedCompile& c = GetParam();
  const std::string folder = Folder(std::string("stale_") + c.name);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + c.file, c.source));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.obj", kOldObject));
  ToolRun run = c.device ? RunIn(folder, {kBin + "/" + c.compiler, "-t", c.device, c.file},
                                 "compile.txt")
                         : Compile(folder, c.compiler, {c.file});
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  EXPECT_FALSE(Exists(folder + "/t.obj")) << run.output;
  EXPECT_EQ(oracle::ReadText(folder + "/" + c.file), c.source);
}

INSTANTIATE_TEST_SUITE_P(EveryFailurePath, FailedCompileObject,
                         ::testing::ValuesIn(kFailedCompiles),
                         [](const ::testing::TestParamInfo<FailedCompile>& info) {
                           return std::string(info.param.name);
                         });

// The object removed after a failure is never the user's source, even
// when -o names it.
TEST(FailedCompileObject, ObjectNamedAsTheSourceKeepsTheSource) {
  const std::string folder = Folder("stale_named_source");
  const std::string source = "void main(void) { x = ; }\n";
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", source));
  for (const char* compiler : {"ardix_pic18", "halcyra_pic18"}) {
    ToolRun run = Compile(folder, compiler, {"-o", "t.c", "t.c"});
    EXPECT_EQ(run.code, 1) << compiler << run.output;
    EXPECT_EQ(oracle::ReadText(folder + "/t.c"), source) << compiler;
  }
}

// -o names one object for two inputs: nothing is compiled, and the object
// of an earlier run under that name goes.
TEST(FailedCompileObject, OneObjectNamedForTwoInputsIsRemoved) {
  const std::string folder = Folder("stale_two_inputs");
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", "void main(void) {}\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/u.c", "int u;\n"));
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/x.obj", kOldObject));
    ToolRun run = Compile(folder, compiler, {"-o", "x.obj", "t.c", "u.c"});
    EXPECT_EQ(run.code, 1) << compiler << run.output;
    EXPECT_NE(run.output.find("-o names one object file"), std::string::npos) << run.output;
    EXPECT_FALSE(Exists(folder + "/x.obj")) << compiler;
  }
}

// A good compile after a failed one writes the object again.
TEST(FailedCompileObject, GoodCompileWritesItAgain) {
  const std::string folder = Folder("stale_again");
  for (const char* compiler : {"ardix_pic18", "halcyra_pic18"}) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", "void main(void) { x = ; }\n"));
    EXPECT_EQ(Compile(folder, compiler, {"t.c"}).code, 1) << compiler;
    EXPECT_FALSE(Exists(folder + "/t.obj")) << compiler;
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c",
                                              "int x;\nvoid main(void) { x = 1; }\n"));
    ToolRun good = Compile(folder, compiler, {"t.c"});
    EXPECT_EQ(good.code, 0) << compiler << good.output;
    EXPECT_TRUE(Exists(folder + "/t.obj")) << compiler;
  }
}

// ---- A long initialiser ------------------------------------------------------

// A local array given a string literal of 20,000 characters passes the
// array bound: refused with the bound's message, and no object.
TEST(LongInitialiser, IsRefusedByTheArrayBound) {
  const std::string folder = Folder("long_initialiser");
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder + "/t.c", "void main(void)\n{\n  char s[] = \"" +
                           Repeat("abcdefghijklmnopqrstuvwxyz0123456789", 556).substr(0, 20000) +
                           "\";\n}\n"));
  for (const char* compiler : {"ardix_pic18", "ardix_pic16", "ardix++_pic18"}) {
    ToolRun run = Compile(folder, compiler, {"t.c"});
    EXPECT_EQ(run.code, 1) << compiler << run.output;
    EXPECT_NE(run.output.find("total number of array elements can not exceed 0x100"),
              std::string::npos)
        << compiler << run.output;
    EXPECT_FALSE(Exists(folder + "/t.obj")) << compiler;
  }
}

// ---- Deep inputs --------------------------------------------------------------

// A source nested `depth` levels deep around one statement.
struct DeepShape {
  const char* name;
  int depth;
  std::function<std::string(int)> body;  // the statements of main
};

const DeepShape kCShapes[] = {
    {"LeftChain", 100000, [](int n) { return "x = x" + Repeat("+x", n - 1) + ";"; }},
    {"RightNested", 100000,
     [](int n) { return "x = " + Repeat("x+(", n - 1) + "x" + Repeat(")", n - 1) + ";"; }},
    {"Parentheses", 10000,
     [](int n) { return "x = " + Repeat("(", n) + "x" + Repeat(")", n) + ";"; }},
    {"PrefixOperators", 100000, [](int n) { return "x = " + Repeat("-~", n / 2) + "x;"; }},
    {"Blocks", 10000, [](int n) { return Repeat("{", n) + "x = 1;" + Repeat("}", n); }},
    {"Ifs", 10000, [](int n) { return Repeat("if (x) ", n) + "x = 1;"; }},
};

struct DeepCase {
  std::string compiler;
  std::string file;
  std::string source;
  std::string name;
};

void PrintTo(const DeepCase& c, std::ostream* out) { *out << c.name; }

const char* const kCCompilers[] = {"ardix_pic18", "ardix_pic16", "ardix++_pic18", "halcyra_pic18",
                                   "halcyra_pic16"};

// Each C shape at `divisor`-th of its depth, on every C compiler.
std::vector<DeepCase> CCases(int divisor) {
  std::vector<DeepCase> cases;
  for (const char* compiler : kCCompilers) {
    const bool cpp = std::string(compiler).find("++") != std::string::npos;
    for (const DeepShape& shape : kCShapes) {
      std::string source =
          "int x;\nvoid main(void)\n{\n" + shape.body(shape.depth / divisor) + "\n}\n";
      std::string name = std::string(compiler) + "_" + shape.name;
      for (char& c : name)
        if (c == '+') c = 'P';
      cases.push_back({compiler, cpp ? "t.cpp" : "t.c", source, name});
    }
  }
  return cases;
}

std::vector<DeepCase> DeepCases() {
  std::vector<DeepCase> cases = CCases(1);
  for (const char* compiler : {"zorbel_pic18", "zorbel_pic16"}) {
    const std::string head = "Dim x As Word\nSub main()\n";
    cases.push_back({compiler, "t.bas", head + "x = x" + Repeat("+x", 99999) + "\nEnd Sub\n",
                     std::string(compiler) + "_LeftChain"});
    cases.push_back({compiler, "t.bas",
                     head + "x = " + Repeat("(", 10000) + "x" + Repeat(")", 10000) +
                         "\nEnd Sub\n",
                     std::string(compiler) + "_Parentheses"});
    cases.push_back({compiler, "t.bas",
                     head + Repeat("If x Then\n", 10000) + "x = 1\n" +
                         Repeat("End If\n", 10000) + "End Sub\n",
                     std::string(compiler) + "_Ifs"});
  }
  return cases;
}

class DeepInput : public ::testing::TestWithParam<DeepCase> {};

// Either compiled, or refused with exit code 1 and a message that says the
// source is nested too deeply, and then no object; never a crash.
TEST_P(DeepInput, CompilesOrIsRefusedWithAMessage) {
  const DeepCase& c = GetParam();
  const std::string folder = Folder("deep_" + c.name);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + c.file, c.source));
  ToolRun run = Compile(folder, c.compiler, {c.file});
  const std::string tail = run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
  ASSERT_TRUE(run.code == 0 || run.code == 1) << "exit code " << run.code << "\n" << tail;
  if (run.code == 0) {
    EXPECT_TRUE(Exists(folder + "/t.obj")) << tail;
  } else {
    EXPECT_TRUE(run.output.find("too deeply nested") != std::string::npos ||
                run.output.find("nesting too deep") != std::string::npos)
        << tail;
    EXPECT_FALSE(Exists(folder + "/t.obj")) << tail;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCompiler, DeepInput, ::testing::ValuesIn(DeepCases()),
                         [](const ::testing::TestParamInfo<DeepCase>& info) {
                           return info.param.name;
                         });

class ModestDepth : public ::testing::TestWithParam<DeepCase> {};

// The bounds leave room for what programs write: the same shapes a few
// hundred levels deep compile.
TEST_P(ModestDepth, Compiles) {
  const DeepCase& c = GetParam();
  const std::string folder = Folder("modest_" + c.name);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + c.file, c.source));
  ToolRun run = Compile(folder, c.compiler, {c.file});
  EXPECT_EQ(run.code, 0) << run.output.substr(0, 2000);
  EXPECT_TRUE(Exists(folder + "/t.obj"));
}

INSTANTIATE_TEST_SUITE_P(EveryCompiler, ModestDepth, ::testing::ValuesIn(CCases(500)),
                         [](const ::testing::TestParamInfo<DeepCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarvix
