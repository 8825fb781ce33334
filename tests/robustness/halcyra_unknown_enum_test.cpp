// A parameter, a template parameter or argument, a local or global
// variable, a typedef and the uses of its name, a cast, a structure's
// member, a function's return type or the head of a for, while, if or
// switch whose type names an enum no definition introduced: each Halcyra
// compiler reports the unknown enum once (once for a template's body,
// whatever its instances), passes over the function or template, the rest
// of the block or the statement, and the uses of a global name or a
// member, and goes on with the unit, printing every other error it counts;
// exit code 1, no object, and no parse failure or internal error after the
// user's error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"
#include "compiler_inputs.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct Case {
  const char* name;
  std::string source;
  // The error lines of the output, in order; when `then` is set the
  // refusal is followed by that later error of the unit (and its own
  // follow-ups), which shows the parse went on after the refused part.
  std::vector<std::string> errors;
  const char* then = nullptr;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"Parameter", "int f(enum F x) { return 0; }\nvoid main(void) {}\n",
     {"t.c(1):  error: unknown enum 'F"}},
    {"Prototype", "int f(enum F x);\nvoid main(void) {}\n", {"t.c(1):  error: unknown enum 'F"}},
    {"UnnamedParameter", "int f(enum F);\nvoid main(void) {}\n",
     {"t.c(1):  error: unknown enum 'F"}},
    // Among other parameters, used in a body with a brace in a string; the
    // next function is still read.
    {"ParameterAmongOthers",
     "int f(int a, enum F x, char c)\n{\n    return x + \"}\"[0];\n}\nint g(void)\n{\n"
     "    return y;\n}\nvoid main(void) {}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(7):  error: unknown identifier 'y'"},
    {"ForHead", "int k;\nvoid main(void)\n{\n    for (enum F i = 0; i < 3; i++) k = i;\n}\n",
     {"t.c(4):  error: unknown enum 'F"}},
    {"ForHeadWithIfElse",
     "int k;\nvoid main(void)\n{\n    for (enum F i = 0; i < 3; i++)\n"
     "        if (i) { k = i; } else k = \"{\"[0];\n    k = 2;\n}\n",
     {"t.c(4):  error: unknown enum 'F"}},
    {"ForHeadWithBlock",
     "int k;\nvoid main(void)\n{\n    for (enum F i = 0; i < 3; i++) {\n        k = i;\n"
     "        for (k = 0; k < 2; k++) { k = i; }\n    }\n    k = y;\n}\n",
     {"t.c(4):  error: unknown enum 'F"},
     "t.c(8):  error: unknown identifier 'y'"},
    // A local variable is in scope to the end of its block, which goes
    // with it; the block's closing brace still ends it.
    {"LocalVariable", "int k;\nvoid main(void)\n{\n    enum F v;\n    v = 1;\n    k = 2;\n}\n",
     {"t.c(4):  error: unknown enum 'F"}},
    {"LocalInNestedBlock",
     "int k;\nvoid main(void)\n{\n    if (k) {\n        enum F v = 1, w;\n        k = v + w;\n"
     "        { k = \"}\"[0]; }\n    }\n    k = y;\n}\n",
     {"t.c(5):  error: unknown enum 'F"},
     "t.c(9):  error: unknown identifier 'y'"},
    {"WhileHead", "int k;\nvoid main(void)\n{\n    while (enum F i = 0) k = i;\n    k = y;\n}\n",
     {"t.c(4):  error: unknown enum 'F"},
     "t.c(5):  error: unknown identifier 'y'"},
    // The if's arms go with its head, the else-if and else arms included.
    {"IfHead",
     "int k;\nvoid main(void)\n{\n    if (enum F i = 0) k = i;\n    else if (i) { k = i + 1; }\n"
     "    else k = i;\n    k = y;\n}\n",
     {"t.c(4):  error: unknown enum 'F"},
     "t.c(7):  error: unknown identifier 'y'"},
    {"ElseIfArmHead",
     "int k;\nvoid main(void)\n{\n    if (k == 1) k = 2;\n    else if (enum F i = 0) k = i;\n"
     "    else k = i;\n    k = y;\n}\n",
     {"t.c(5):  error: unknown enum 'F"},
     "t.c(7):  error: unknown identifier 'y'"},
    {"SwitchHead",
     "int k;\nvoid main(void)\n{\n    switch (enum F i = 0) {\n    case 0: k = i; break;\n"
     "    default: k = 1;\n    }\n    k = y;\n}\n",
     {"t.c(4):  error: unknown enum 'F"},
     "t.c(8):  error: unknown identifier 'y'"},
    // A template whose value parameter has the type goes with what it
    // declares, a function with its body or a struct with its semicolon.
    {"FunctionTemplateParameter",
     "template <enum F N> int f(int a) { return a + N; }\nint k;\nvoid main(void)\n{\n"
     "    k = y;\n}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(5):  error: unknown identifier 'y'"},
    {"StructTemplateParameter",
     "template <class T, enum F N> struct box { T m; };\nint k;\nvoid main(void)\n{\n"
     "    k = y;\n}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(5):  error: unknown identifier 'y'"},
    // A loop passed over as an if's statement leaves the else to the if.
    {"LoopAsIfStatement",
     "int k;\nvoid main(void)\n{\n    if (k)\n        while (enum F i = 0) k = i;\n"
     "    else\n        k = y;\n}\n",
     {"t.c(5):  error: unknown enum 'F"},
     "t.c(7):  error: unknown identifier 'y'"},
    {"LoopWithIfElseAsIfStatement",
     "int k;\nvoid main(void)\n{\n    if (k)\n"
     "        for (enum F i = 0; i < 2; i++) if (i) k = 1; else k = 2;\n    else\n"
     "        k = y;\n}\n",
     {"t.c(5):  error: unknown enum 'F"},
     "t.c(7):  error: unknown identifier 'y'"},
    // A variable outside every block: its uses in the functions after it
    // say nothing more.
    {"GlobalVariable",
     "enum F g, *p = 0;\nint k;\nint f(int x) { return x; }\nvoid main(void)\n{\n"
     "    g = 1;\n    k = f(g) + *p;\n    if (g) k = 1;\n    switch (g) { case 1: k = 2; }\n"
     "    k = sizeof(g) + (&g != 0);\n    k = y;\n}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(11):  error: unknown identifier 'y'"},
    // Its initialisers' brackets and literals are passed over whole.
    {"GlobalVariablesWithInitialisers",
     "enum F g = \"a;b\", h[2] = {1, 2}, j;\nint k;\nvoid main(void)\n{\n"
     "    k = h[1] + j;\n    k = y;\n}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(6):  error: unknown identifier 'y'"},
    {"FunctionReturnType",
     "enum F f(void)\n{\n    int a;\n    a = 1;\n    return a;\n}\nint k;\n"
     "void main(void)\n{\n    k = f();\n    k = y;\n}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(11):  error: unknown identifier 'y'"},
    // A template's use with such an argument is refused with it.
    {"TemplateArgumentOfLocal",
     "template <class T> struct box { T m; };\nint k;\nvoid main(void)\n{\n"
     "    box<enum F> b;\n    b.m = 1;\n    k = b.m;\n}\nvoid g(void)\n{\n    k = y;\n}\n",
     {"t.c(5):  error: unknown enum 'F"},
     "t.c(11):  error: unknown identifier 'y'"},
    {"TemplateArgumentOfGlobal",
     "template <class T> struct box { T m; };\nbox<enum F> b;\nbox<int> c;\nint k;\n"
     "void main(void)\n{\n    b.m = 1;\n    c.m = 2;\n    k = c.m + y;\n}\n",
     {"t.c(2):  error: unknown enum 'F"},
     "t.c(9):  error: unknown identifier 'y'"},
    // The argument of a template's argument, in a global, a local and a
    // parameter (read first as a function pointer's).
    {"NestedTemplateArgument",
     "template <class T> struct box { T m; };\nbox<box<enum F> > b;\nint k;\n"
     "void main(void)\n{\n    box<box<enum F> > c;\n    k = b.m.m + c.m.m;\n}\n"
     "int g(int a, box<box<enum F> > p) { return a; }\nvoid h(void)\n{\n    k = y;\n}\n",
     {"t.c(2):  error: unknown enum 'F", "t.c(6):  error: unknown enum 'F",
      "t.c(9):  error: unknown enum 'F"},
     "t.c(12):  error: unknown identifier 'y'"},
    // The argument of a template's argument under a pointer, in a global, a
    // local, a cast and sizeof; the declaration or statement goes with it.
    {"PointerTemplateArgument",
     "template <class T> struct box { T m; };\nbox<box<enum F>*> b;\nint k;\n"
     "void main(void)\n{\n    box<box<enum G> *> c;\n    k = 1;\n}\nvoid g(void)\n{\n"
     "    k = (box<box<enum H> > *)0 != 0;\n    k = (enum J)1 + sizeof(box<box<enum K> > *);\n"
     "    k = y;\n}\n",
     {"t.c(2):  error: unknown enum 'F", "t.c(6):  error: unknown enum 'G",
      "t.c(11):  error: unknown enum 'H", "t.c(12):  error: unknown enum 'J",
      "t.c(12):  error: unknown enum 'K"},
     "t.c(13):  error: unknown identifier 'y'"},
    // A typedef of the type, outside every block or in one, plain, of a
    // template's use, a pointer or a function pointer, goes as a
    // declaration of the type does.
    {"Typedef",
     "template <class T> struct box { T m; };\ntypedef box<enum F> bb;\ntypedef enum G gg;\n"
     "typedef box<enum H> *hp;\ntypedef enum J (*jf)(int);\nint k;\nvoid main(void)\n{\n"
     "    typedef enum K kk;\n    k = 1;\n}\nvoid g(void)\n{\n    k = y;\n}\n",
     {"t.c(2):  error: unknown enum 'F", "t.c(3):  error: unknown enum 'G",
      "t.c(4):  error: unknown enum 'H", "t.c(5):  error: unknown enum 'J",
      "t.c(9):  error: unknown enum 'K"},
     "t.c(14):  error: unknown identifier 'y'"},
    // A later use of such a typedef's name, plain, pointed to or a function
    // pointer's, in a global, a template's argument, a member, a function's
    // head, a local, sizeof and a cast, goes as a use of the refused type
    // does (its name was read as an unexpected identifier, and the parse of
    // the unit failed there).
    {"TypedefUse",
     "template <class T> struct box { T m; };\ntypedef enum F ff;\ntypedef enum G *gp;\n"
     "typedef enum H (*hf)(int);\nff x, *px;\ngp y;\nhf z;\nbox<ff> b;\n"
     "struct T { ff m; int n; } t;\nff f(ff a) { return a; }\nint k;\nvoid main(void)\n{\n"
     "    ff v;\n    k = x;\n}\nvoid g(void)\n{\n"
     "    k = t.n + t.m + *px + *y + z(1) + b.m;\n    k = f(2) + sizeof(ff) + (ff)1;\n"
     "    k = w;\n}\n",
     {"t.c(2):  error: unknown enum 'F", "t.c(3):  error: unknown enum 'G",
      "t.c(4):  error: unknown enum 'H"},
     "t.c(21):  error: unknown identifier 'w'"},
    // Such a typedef in a block takes the rest of the block with it, its
    // uses there included, as a local variable of the type does.
    {"TypedefUseInBlock",
     "int k;\nvoid main(void)\n{\n    k = 2;\n    typedef enum F ff, *fp;\n    ff x;\n"
     "    fp p = &x;\n    x = 1;\n    if (k) { ff z; k = z; }\n"
     "    k = x + sizeof(ff) + (ff)1;\n}\nvoid g(void)\n{\n    k = y;\n}\n",
     {"t.c(5):  error: unknown enum 'F"},
     "t.c(14):  error: unknown identifier 'y'"},
    // A template's body is read again for each instance, a function
    // template's for each call's: its refusal is reported and counted once.
    {"TemplateBody",
     "template <class T> struct box { T m; enum F q; };\n"
     "template <class T> T f(T a) { enum G v; return a; }\nbox<int> a;\nbox<char> b;\n"
     "int k;\nvoid main(void)\n{\n    box<long> c;\n    k = a.m + b.m + c.m;\n"
     "    k = f(1) + f((char)2);\n    k = y;\n}\n",
     {"t.c(1):  error: unknown enum 'F", "t.c(2):  error: unknown enum 'G"},
     "t.c(11):  error: unknown identifier 'y'"},
    // A member keeps its structure's other members; its uses, through the
    // structure or a pointer to it, say nothing more, another structure's
    // member of the name is still asked for.
    {"StructMember",
     "struct s { int n; enum F m, *p; };\nstruct t { int m; };\nstruct s x, *q = &x;\n"
     "struct t u;\nint k;\nvoid main(void)\n{\n    x.m = 1;\n    q->m = 2;\n"
     "    k = x.n + *x.p + sizeof(x.m) + (x.m ? 1 : 2);\n    k = u.m + u.p;\n}\n",
     {"t.c(1):  error: unknown enum 'F"},
     "t.c(11):  error: p is not a member of t"},
    // Every fault of code generation is printed, of a line before the
    // refusals or after them.
    {"CodeErrorsAroundRefusals",
     "int k;\nvoid main(void)\n{\n    k = y;\n    if (k) { enum F a; }\n"
     "    if (k) { enum G b; }\n    k = z;\n}\n",
     {"t.c(5):  error: unknown enum 'F", "t.c(6):  error: unknown enum 'G",
      "t.c(4):  error: unknown identifier 'y'", "t.c(4):  error: failed to generate code for: k = y",
      "t.c(7):  error: unknown identifier 'z'",
      "t.c(7):  error: failed to generate code for: k = z"}},
};

class UnknownEnum : public ::testing::TestWithParam<Case> {};

TEST_P(UnknownEnum, IsReportedOnceAndPassedOver) {
  const Case& c = GetParam();
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    SCOPED_TRACE(compiler);
    const robustness::CompiledInput input = robustness::CompileInFreshFolder(
        kBin, compiler, std::string("halcyra_unknown_enum_") + c.name, c.source);
    ASSERT_TRUE(input.written);
    const oracle::ToolRun& run = input.run;
    EXPECT_EQ(run.code, 1) << run.output;
    const std::vector<std::string> errors = robustness::ErrorLines(run.output);
    if (!c.then) {
      EXPECT_EQ(errors, c.errors) << run.output;
    } else {
      ASSERT_GT(errors.size(), c.errors.size()) << run.output;
      EXPECT_EQ(std::vector<std::string>(errors.begin(), errors.begin() + c.errors.size()),
                c.errors)
          << run.output;
      EXPECT_EQ(errors[c.errors.size()], c.then) << run.output;
    }
    // Each refusal is reported once, and every error counted is printed.
    const auto refusal = [](const std::string& line) {
      return line.find("unknown enum") != std::string::npos;
    };
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), refusal),
              std::count_if(c.errors.begin(), c.errors.end(), refusal))
        << run.output;
    EXPECT_EQ(robustness::CountedErrors(run.output), int(errors.size())) << run.output;
    EXPECT_EQ(run.output.find("failed to parse"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("internal error"), std::string::npos) << run.output;
    EXPECT_FALSE(platform::FileExists(input.folder + "/t.obj"));
  }
}

INSTANTIATE_TEST_SUITE_P(ParametersAndLoopHeads, UnknownEnum, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvix
