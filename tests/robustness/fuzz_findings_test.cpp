// Inputs found by the mutation fuzzer in a sanitizer tree, reduced, run
// through the real compiler binaries: each must compile or be refused with
// its message and exit code 1, leaving no object behind; never crash.
#include <gtest/gtest.h>

#include <unistd.h>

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

std::string Folder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP, "fuzz_" + name + "_" + std::to_string(::getpid()));
}

std::string Tail(const std::string& output) {
  return output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
}

struct Finding {
  const char* name;
  const char* compiler;
  const char* file;
  std::string source;
  int code;             // the exit code the compile must end with
  const char* message;  // a text its output must hold (nullptr: none)
  // The error count of the summary, for a report that must stand alone
  // (nullptr: any count).
  const char* summary = nullptr;
  // The most lines with an error a refusal may print (-1: any number).
  int most_errors = -1;
};

void PrintTo(const Finding& f, std::ostream* out) { *out << f.name; }

// Braces of an initialiser nested `depth` levels around a scalar, as the
// fuzzer spliced them into a struct's initialiser.
std::string NestedInitialiser(int depth) {
  return "struct P { char x; int y; } pt = {4, " + Repeat("{", depth) + "5" +
         Repeat("}", depth) + "};\nvoid main(void) {}\n";
}

// Functions `count` deep, as a call of each in the argument of the next.
std::string NestedCalls(const std::string& head, int count) {
  return head + "unsigned char f(unsigned char v) { return v; }\nunsigned char x;\n" +
         "void main(void) {\n  x = " + Repeat("f(", count) + "1" + Repeat(")", count) + ";\n}\n";
}

// Macros `count` deep, each the one before in parentheses, used on line
// count + 3.
std::string MacroChain(int count) {
  std::string text = "unsigned char x;\n#define M0 1\n";
  for (int i = 1; i <= count; ++i)
    text += "#define M" + std::to_string(i) + " (M" + std::to_string(i - 1) + ")\n";
  return text + "void main(void) { x = M" + std::to_string(count) + "; }\n";
}

// A statement of main (on its third line, after `head`) that is too deep.
std::string InMain(const std::string& head, const std::string& statement) {
  return head + "unsigned char x;\nvoid main(void) {\n  " + statement + "\n}\n";
}

std::vector<Finding> Findings() {
  std::vector<Finding> findings;
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    // Once overflowed the stack of the parse; then the parse, backing out,
    // also said the struct had a body already.
    findings.push_back({"DeepInitialiserBraces", compiler, "t.c", NestedInitialiser(100000), 1,
                        "expression too deeply nested", nullptr, 2});
    // A constant expression (an array's size, a bit-field's width) nested
    // without end overflowed the stack of its own grammar.
    findings.push_back({"DeepArraySize", compiler, "t.c",
                        "unsigned char a[" + Repeat("(", 100000) + "2" + Repeat(")", 100000) +
                            "];\n",
                        1, "t.c(1):  error: expression too deeply nested"});
    findings.push_back({"DeepPrefixInArraySize", compiler, "t.c",
                        "unsigned char a[" + Repeat("- ", 100000) + "2];\n", 1,
                        "t.c(1):  error: expression too deeply nested"});
    findings.push_back({"DeepBitFieldWidth", compiler, "t.c",
                        "struct s {\n  unsigned char f : " + Repeat("(", 100000) + "3" +
                            Repeat(")", 100000) + ";\n};\n",
                        1, "t.c(2):  error: expression too deeply nested"});
    // The code of a chain of && grows faster than its length: such a
    // chain stays within 2,000 levels where other expressions nest deeper.
    findings.push_back({"LongShortCircuitChain", compiler, "t.c",
                        "unsigned char a, x;\nvoid main(void) {\n  x = a" + Repeat(" && a", 2000) +
                            ";\n}\n",
                        1, "t.c(3):  error: expression too deeply nested"});
    findings.push_back({"NestedArraySize", compiler, "t.c",
                        "unsigned char a[" + Repeat("(", 300) + "2" + Repeat(")", 300) +
                            "];\nvoid main(void) { a[1] = 3; }\n",
                        0, nullptr});
    // Once took minutes (past the two the run allows): every level copied
    // the lists nested in it.
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer's frames are several times larger: its build meets the
    // stack's nesting limit sooner, and says so.
    findings.push_back({"ThousandsOfInitialiserBraces", compiler, "t.c", NestedInitialiser(10000),
                        1, "expression too deeply nested", nullptr, 2});
#else
    findings.push_back({"ThousandsOfInitialiserBraces", compiler, "t.c", NestedInitialiser(10000),
                        0, nullptr});
#endif
    // The run-once guard of a static local named the scope it sits in as
    // its branch: the scope owned itself and was never freed, a leak report
    // (and with it exit code 1) in a sanitizer tree whether the compile
    // failed or not.
    findings.push_back({"StaticLocalInFailedFunction", compiler, "t.c",
                        "void main(void) {\n  static int once = 7;\n  1 2;\n}\n", 1,
                        "unexpected constant '1'"});
    findings.push_back({"StaticLocalInitialised", compiler, "t.c",
                        "int r;\nvoid main(void) {\n  static int once = 7;\n  r = once;\n}\n", 0,
                        nullptr});
    // Each step of && and || named the scope it sits in as its branch: the
    // steps were never freed, a leak report in every unit that has one.
    findings.push_back({"ShortCircuitSteps", compiler, "t.c",
                        "unsigned char a, b, r;\nvoid main(void) {\n  r = a && b;\n"
                        "  if (a || b) r = 2;\n}\n",
                        0, nullptr});
    // An element valued by another element of its enum kept a value typed
    // with that enum: the enum owned itself, and the unit with it.
    findings.push_back({"EnumElementFromElement", compiler, "t.c",
                        "enum E { B = 5, C = B, D };\nint x = D;\nvoid main(void) { x = C; }\n", 0,
                        nullptr});
    // An element that names itself, directly or through another, recursed
    // until the stack ran out.
    findings.push_back({"EnumElementNamesItself", compiler, "t.c",
                        "enum E { B = B };\nint x = B;\n", 1, "unknown identifier 'B'"});
    findings.push_back({"EnumElementsNameEachOther", compiler, "t.c",
                        "enum E { first = second, second = first };\nint x = second;\n", 1,
                        "unknown identifier 'second'"});
    findings.push_back({"EnumElementNamesALaterOne", compiler, "t.c",
                        "enum E { first = third, second, third };\nint x = third;\n", 1,
                        "unknown identifier 'third'"});
    // A second, different body of an enum gives no type: the declarator
    // after it was made with none (an internal error), and without a
    // semicolon the parse of the unit failed too.
    findings.push_back({"EnumRedefinedBeforeJunk", compiler, "t.c",
                        "enum E { A };\nenum E { B }x\n", 1,
                        "t.c(2):  error: data type 'E' already defined on t.c:1",
                        "compilation failed (1 error(s)"});
    findings.push_back({"EnumRedefinedInBlock", compiler, "t.c",
                        "void main(void) { enum E { A }; enum E { B } x }\n", 1,
                        "error: data type 'E' already defined on t.c:1",
                        "compilation failed (1 error(s)"});
    findings.push_back({"EnumRedefinedAsMember", compiler, "t.c",
                        "struct S { enum E { A } a; enum E { B } b; };\n", 1,
                        "error: data type 'E' already defined on t.c:1",
                        "compilation failed (1 error(s)"});
    findings.push_back({"UnknownEnumInSizeof", compiler, "t.c", "int x = sizeof(enum F);\n", 1,
                        "error: unknown enum 'F"});
    // An enumerator named in two enums of one scope was taken silently; it
    // is refused as one named twice in one enum is. An inner scope may
    // still name an enumerator of an outer one.
    findings.push_back({"EnumeratorInTwoEnums", compiler, "t.c",
                        "enum A { X, Y };\nenum B { Z, X };\nint k;\n"
                        "void main(void) { k = X; }\n",
                        1, "t.c(2):  error: element 'X' already exists",
                        "compilation failed (1 error(s)"});
    findings.push_back({"EnumeratorInTwoUnnamedEnumsOfABlock", compiler, "t.c",
                        "int k;\nvoid main(void)\n{\n    enum { P };\n    enum { Q, P };\n"
                        "    k = P;\n}\n",
                        1, "t.c(5):  error: element 'P' already exists",
                        "compilation failed (1 error(s)"});
    findings.push_back({"EnumeratorOfOuterScopeNamedAgain", compiler, "t.c",
                        "enum A { X };\nint k;\nvoid main(void) { enum B { X = 4 }; k = X; }\n"
                        "enum C { Y } f(void) { return Y; }\n",
                        0, nullptr});
    // A fixed address naming no constant reached the object writer, which
    // blamed itself ("internal error: unresolved variable address").
    findings.push_back({"UnknownNameAsFixedAddress", compiler, "t.c",
                        "unsigned char x @ y;\nvoid main(void) { x = 1; }\n", 1,
                        "t.c(1):  error: invalid fixed address for 'x"});
    // An unnamed enum as a function's return type was read twice, once as
    // a declaration's: its enumerators were another enum's, and returning
    // one was refused as "incompatible enum types  and " (no names). Two
    // enums without names are told apart by their first elements.
    findings.push_back({"UnnamedEnumReturned", compiler, "t.c",
                        "enum { C, D } g(void) { return D; }\nint k;\n"
                        "void main(void) { k = g(); }\n",
                        0, nullptr});
    findings.push_back({"UnnamedEnumsMixed", compiler, "t.c",
                        "enum { A1, A2 } x;\nenum { B1 } y;\nvoid main(void) { x = B1; }\n", 1,
                        "t.c(3):  error: incompatible enum types enum {A1, ...} and enum {B1}",
                        "compilation failed (1 error(s)"});
    // A function-pointer member written without a typedef did not parse
    // (two errors printed, three counted); empty parentheses take no
    // parameters, as a typedef's do.
    findings.push_back({"FunctionPointerMember", compiler, "t.c",
                        "typedef unsigned char u8;\nu8 two(u8 a, u8 b) { return b; }\n"
                        "u8 none(void) { return 1; }\n"
                        "struct S { u8 (*f)(u8, u8); u8 k; u8 (*g)(); };\n"
                        "struct S s = {two, 3, none};\nu8 r;\n"
                        "void main(void) { struct S *p = &s; r = s.f(1, 2) + p->f(3, 4); "
                        "r = p->g(); }\n",
                        0, nullptr});
    // A function of another type for each element of a list, of an array
    // declared with or without a typedef, was counted once an element and
    // printed once; as an assignment's, twice on a line.
    findings.push_back({"FunctionsOfAnotherTypeInALine", compiler, "t.c",
                        "typedef unsigned char u8;\ntypedef u8 (*op)(u8, u8);\n"
                        "u8 one(u8 a) { return a; }\nu8 (*t[3])(u8, u8) = {one, one, one};\n"
                        "op u[2] = {one, one};\nvoid main(void) { t[0] = one; t[1] = one; }\n",
                        1, "t.c(4):  error: incompatible types u8 (*)(u8,u8) and u8 (*)(u8)",
                        "compilation failed (3 error(s)"});
    // A single value for an array of function pointers initialises its
    // first element, with or without a typedef, as for every array.
    findings.push_back({"FunctionPointerArrayFromOneValue", compiler, "t.c",
                        "typedef unsigned char u8;\ntypedef u8 (*op)(u8, u8);\n"
                        "u8 two(u8 a, u8 b) { return b; }\nu8 (*t[2])(u8, u8) = two;\n"
                        "op u[2] = two;\nu8 r;\nvoid main(void) { r = t[0](1, 2) + u[0](3, 4); }\n",
                        0, nullptr});
    // A call of a function from its own body, or from one it calls, owned
    // its callee: the functions owned each other, and the unit with them.
    findings.push_back({"RecursiveCall", compiler, "t.c",
                        "unsigned int add_down(unsigned char n) {\n  if (n == 0) return 0;\n"
                        "  return add_down(n - 1) + n;\n}\n"
                        "void main(void) { add_down(3); }\n",
                        0, nullptr});
    findings.push_back({"MutuallyRecursiveCalls", compiler, "t.c",
                        "unsigned char odd(unsigned char n);\n"
                        "unsigned char even(unsigned char n) { return n == 0 ? 1 : odd(n - 1); }\n"
                        "unsigned char odd(unsigned char n) { return n == 0 ? 0 : even(n - 1); }\n"
                        "void main(void) { even(4); }\n",
                        0, nullptr});
    // A limit of the parse's nesting passed in a statement: the limit's
    // message at its line and nothing about the text left behind.
    findings.push_back({"DeepParenthesesInStatement", compiler, "t.c",
                        InMain("#include <system.h>\n",
                               "x = " + Repeat("(", 20000) + "1" + Repeat(")", 20000) + ";"),
                        1, "t.c(4):  error: expression too deeply nested", nullptr, 2});
    findings.push_back({"DeepCallsInStatement", compiler, "t.c",
                        NestedCalls("#include <system.h>\n", 20000), 1,
                        "t.c(5):  error: expression too deeply nested", nullptr, 2});
  }
  for (const char* compiler : {"ardix_pic18", "ardix_pic16", "ardix++_pic18", "ardix++_pic16"}) {
    const char* file = std::string(compiler).find("++") != std::string::npos ? "t.cpp" : "t.c";
    // Nesting past the grammar's limit: the limit's own message at the
    // place it was passed (the line of the shape), once, and then only the
    // failed parse; not a missing semicolon or parenthesis where there is
    // none.
    const int kDeep = 1200;
    findings.push_back({"DeepParentheses", compiler, file,
                        InMain("", "x = " + Repeat("(", kDeep) + "1" + Repeat(")", kDeep) + ";"), 1,
                        "(3): error: expression too deeply nested", nullptr, 2});
    findings.push_back({"LongPrefixChain", compiler, file,
                        InMain("", "x = " + Repeat("- ", kDeep) + "1;"), 1,
                        "(3): error: expression too deeply nested", nullptr, 2});
    findings.push_back({"LongConditionalChain", compiler, file,
                        InMain("", "x = " + Repeat("x ? 1 : ", kDeep) + "1;"), 1,
                        "(3): error: expression too deeply nested", nullptr, 2});
    findings.push_back({"DeepCalls", compiler, file, NestedCalls("", 1984), 1,
                        "(4): error: expression too deeply nested", nullptr, 2});
    findings.push_back({"DeepMacroChain", compiler, file, MacroChain(5000), 1,
                        "(5003): error: expression too deeply nested", nullptr, 2});
    findings.push_back({"DeepBlocks", compiler, file,
                        InMain("", Repeat("{", kDeep) + "x = 1;" + Repeat("}", kDeep)), 1,
                        "(3): error: statement nesting too deep", nullptr, 2});
    findings.push_back({"LongElseIfChain", compiler, file,
                        InMain("", "if (x) x = 1;\n" + Repeat("  else if (x) x = 1;\n", 1100)), 1,
                        "error: statement nesting too deep", nullptr, 2});
    // Unclosed bodies: the grammar tried every arm of every open block
    // again and reported each try, thousands of times per block.
    findings.push_back({"UnclosedMemberFunctionBodies", compiler, file,
                        Repeat("struct S { int f() {\n", 10), 1, nullptr, nullptr, 4});
    // A part that failed with the user's own error was blamed on the
    // compiler as well.
    findings.push_back({"UnknownIdentifierInConditionalArm", compiler, file,
                        "unsigned char x, y;\nvoid main(void) { x = y ? e : 1; }\n", 1,
                        "(2:27): error: unknown identifier 'e'"});
    // A store into a rom variable is the user's mistake.
    findings.push_back(
        {"StoreIntoRomVariable", compiler, file,
         "rom unsigned char r = 1;\nvoid main(void) { r = 2; }\n", 1,
         "(2:21): error: failed to generate assignment expression (l-value has rom storage type)"});
    // The slots of an expanded inline function were deleted before they
    // left the variable list, which read their names.
    findings.push_back({"InlineCallWithValueParameter", compiler, file,
                        "inline unsigned char inc(unsigned char v) { return v + 1; }\n"
                        "unsigned char x;\nvoid main(void) { x = inc(x); }\n",
                        0, nullptr});
    // A part that failed with the user's own error (a run-time routine a
    // unit without its system header lacks, an unknown identifier) was
    // blamed on the compiler as well.
    findings.push_back({"AssignmentWithoutRuntimeRoutine", compiler, file,
                        "unsigned char a, x;\nvoid main(void) { a /= x; }\n", 1,
                        "failed to find run-time routine '__div_8_8'"});
    findings.push_back({"LoopPartsWithUnknownIdentifiers", compiler, file,
                        "void main(void) {\n  for (i = 0; i < 6; i++) ;\n  do { } while (j);\n"
                        "  while (k) ;\n}\n",
                        1, "unknown identifier 'k'"});
    // A switch on a value that failed with the user's own error was blamed
    // on the compiler as well.
    findings.push_back({"SwitchOnUnknownIdentifier", compiler, file,
                        "void main(void) {\n  switch (i) { case 1: break; }\n}\n", 1,
                        "unknown identifier 'i'"});
    // The node of an unnamed function pointer parameter, (*)(int), is its
    // ")": it ended the parameter list, and the rest of the head was blamed
    // on the compiler.
    findings.push_back({"UnnamedFunctionPointerParameter", compiler, file,
                        "int twice(int v) { return v + v; }\nint use(int (*)(int), int v);\n"
                        "int use(int (*f)(int), int v) { return f(v); }\nint r;\n"
                        "void main(void) { r = use(twice, 3); }\n",
                        0, nullptr});
    // A constant dereferenced as if it were a pointer has no code to read
    // it by: the compiler blamed itself.
    findings.push_back({"DereferencedConstant", compiler, file,
                        "unsigned char x;\nvoid main(void) { x = *12; }\n", 1,
                        "error: dereferencing of non pointer"});
    // An enumerator named like a variable of its scope was taken silently,
    // and one wanted for no value (the place of a store) was blamed on the
    // compiler.
    findings.push_back({"EnumeratorNamedLikeVariable", compiler, file,
                        "unsigned char res[4];\nenum E { red, res = 5 };\n", 1,
                        "(2:15): error: variable 'res' already exists"});
    findings.push_back({"StoreIntoEnumerator", compiler, file,
                        "enum E { A };\nvoid main(void) { A = 1; A; }\n", 1,
                        "error: left operand must be l-value"});
    // A variable, a parameter or a second enumerator named like an
    // enumerator fell through to "general error" and " failure": the name
    // is refused where it stands and the rest of the file is read on.
    findings.push_back({"LocalNamedLikeEnumerator", compiler, file,
                        "enum E { A, B };\nunsigned char r;\nvoid main(void) {\n"
                        "  unsigned char A;\n  r = B;\n}\n",
                        1, "(4): error: element 'A' already exists"});
    findings.push_back({"ParameterNamedLikeEnumerator", compiler, file,
                        "enum E { A, B };\nunsigned char f(unsigned char B) { return 1; }\n", 1,
                        "(2): error: element 'B' already exists"});
    findings.push_back({"GlobalNamedLikeEnumerator", compiler, file,
                        "enum E { A, B };\nunsigned char r, A;\nvoid main(void) {}\n", 1,
                        "(2): error: element 'A' already exists"});
    findings.push_back({"EnumeratorOfAnotherEnum", compiler, file,
                        "enum E { A, B };\nenum F { C, A = 3, D };\nenum F g = D;\nvoid main(void) {}\n",
                        1, "(2): error: element 'A' already exists"});
    // A member, a tag or a label spelled like an enumerator was refused in
    // the same way, though each has a name space of its own, and an
    // enumerator spelled like an enum's tag stopped the parse with only
    // " failure". The member leaves the enumerator's name taken for the
    // file's other names, and after '.' the enumerator's name reaches no
    // enumerator.
    findings.push_back({"MemberNamedLikeEnumerator", compiler, file,
                        "enum E { A, B };\nstruct s { int A; } v;\nstruct s *p = &v;\n"
                        "void main(void) { v.A = 1; p->A += B; }\n",
                        0, nullptr});
    findings.push_back({"TagNamedLikeEnumerator", compiler, file,
                        "enum E { A, B, C };\nstruct A { int x; } a;\nunion B { char y; } b;\n"
                        "enum C { D } c;\n"
                        "void main(void) { struct A w; a.x = A; b.y = B; c = D; }\n",
                        0, nullptr});
    findings.push_back({"LabelNamedLikeEnumerator", compiler, file,
                        "enum E { A, B };\nunsigned char r;\n"
                        "void main(void) { goto A; r = B; A: r = 2; }\n",
                        0, nullptr});
    findings.push_back({"EnumeratorNamedLikeTag", compiler, file,
                        "enum T { T, U };\nenum V { W } w;\nenum { V = T + 2 };\n"
                        "enum T t = U;\nvoid main(void) { w = W; t = T; }\n",
                        0, nullptr});
    findings.push_back({"VariableBesideMemberNamedLikeEnumerator", compiler, file,
                        "enum E { A, B };\nstruct s { int A; } v;\nunsigned char A;\n", 1,
                        "(3): error: element 'A' already exists"});
    findings.push_back({"EnumeratorAfterDotIsNoMember", compiler, file,
                        "enum E { A, B };\nstruct s { int x; } v;\nvoid main(void) { v.A = 1; }\n",
                        1, "(3:19): error: invalid operand 'v.A'"});
    // One value for an array (of function pointers, declared by a typedef,
    // outside functions or in one) was stored over the array as though it
    // were a pointer, and an array of function pointers called as a whole,
    // a member one or one of the file, called through its first element.
    findings.push_back({"ArrayFromOneValue", compiler, file,
                        "typedef unsigned char u8;\ntypedef u8 (*fp)(u8, u8);\nfp q[2] = 5;\n"
                        "void main(void) {}\n",
                        1, "(3:11): error: can't initialize array 'q' with a single value"});
    findings.push_back({"LocalArrayFromOneValue", compiler, file,
                        "typedef unsigned char u8;\nvoid main(void) { u8 t[2] = 0x1234; }\n", 1,
                        "(2:31): error: can't initialize array 't' with a single value"});
    findings.push_back({"CallOfMemberArray", compiler, file,
                        "typedef unsigned char u8;\ntypedef u8 (*fp)(u8, u8);\n"
                        "u8 two(u8 a, u8 b) { return b; }\n"
                        "struct S { fp m[2]; } s = {{two, two}};\nu8 r;\n"
                        "void main(void) { r = s.m(1, 2); }\n",
                        1, "(6:25): error: unexpected '('"});
    findings.push_back({"CallOfMemberArrayThroughPointer", compiler, file,
                        "typedef unsigned char u8;\ntypedef u8 (*fp)(u8, u8);\n"
                        "struct S { fp m[2]; } s;\nstruct S *p = &s;\nu8 r;\n"
                        "void main(void) { r = p->m(1, 2); }\n",
                        1, "(6:26): error: unexpected '('"});
    findings.push_back({"CallOfArray", compiler, file,
                        "typedef unsigned char u8;\ntypedef u8 (*fp)(u8, u8);\nfp t[2];\nu8 r;\n"
                        "void main(void) { r = t(1, 2); }\n",
                        1, "(5:24): error: unexpected '('"});
    // A class template given a value for its type, or two of one name and
    // size: the user's mistakes, not the compiler's.
    if (std::string(file) == "t.cpp") {
      findings.push_back(
          {"ValueForTemplateType", compiler, file,
           "template <class T> struct cb { T v; };\ncb<3> x;\nvoid main(void) {}\n", 1,
           "(2:1): error: several templates with identifier 'struct cb' match the type of "
           "arguments in the object"});
      findings.push_back(
          {"TwoTemplatesOfOneSize", compiler, file,
           "template <class T> struct cb { T v; };\ntemplate <class U> struct cb { U w; };\n"
           "cb<int> x;\nvoid main(void) {}\n",
           1,
           "(3:1): error: several templates with identifier 'struct cb' match the number of "
           "arguments in the object"});
    }
    // A method spelled like an enumerator is still refused with the name,
    // as a variable is, not read as a data member with a value in
    // parentheses.
    if (std::string(file) == "t.cpp")
      findings.push_back({"MethodNamedLikeEnumerator", compiler, file,
                          "enum E { A, B };\nclass C {\npublic:\n  unsigned char x;\n"
                          "  unsigned char B();\n};\nvoid main(void) {}\n",
                          1, "(5): error: element 'B' already exists"});
  }
  for (const char* compiler : {"zorbel_pic18", "zorbel_pic16"}) {
    const std::string head = "Dim x As Byte\nSub main()\n";
    // Unclosed blocks: the grammar tried both arms of every open block
    // again and reported each try, four times as often for two more blocks.
    findings.push_back({"UnclosedLoopsAndIfs", compiler, "t.bas",
                        head + Repeat("Do\nIf x Then\n", 18) + "x = 1\n", 1, "error: general error",
                        nullptr, 3});
    findings.push_back({"DeepParentheses", compiler, "t.bas",
                        head + "x = " + Repeat("(", 1500) + "1" + Repeat(")", 1500) + "\nEnd Sub\n",
                        1, "t.bas(3): error: expression too deeply nested", nullptr, 2});
    findings.push_back(
        {"DeepIfs", compiler, "t.bas",
         head + Repeat("If x Then\n", 1500) + "x = 1\n" + Repeat("End If\n", 1500) + "End Sub\n", 1,
         "error: statement nesting too deep", nullptr, 2});
    // A second body of a Type whose member fails freed the first Type, which
    // Line still used: the size of ln read freed memory.
    findings.push_back({"SecondTypeBodyKeepsTheFirst", compiler, "t.bas",
                        "Type Point\n  Y As Integer\nEnd Type\nType Line\n  B As Point\nEnd Type\n"
                        "Type Point\n  Y As Integer\nEnd Type\nDim ln As Line\n",
                        1, "variable 'Y' already exists"});
    // A loop condition that failed with the user's own error was blamed on
    // the compiler as well.
    findings.push_back({"LoopConditionWithUnknownIdentifier", compiler, "t.bas",
                        "Sub main()\n  Do While nothing\n  Loop\n  Do\n  Loop Until nobody\n"
                        "End Sub\n",
                        1, "unknown identifier 'nobody'"});
    findings.push_back({"SelectOnUnknownIdentifier", compiler, "t.bas",
                        "Dim n As Byte\nSub main()\n  Select Case i\n  Case 1\n    n = 1\n"
                        "  End Select\nEnd Sub\n",
                        1, "unknown identifier 'i'"});
    // A string literal or a call on the left of "=", with a value the
    // string rules let through, reached code generation, which had nowhere
    // to store.
    findings.push_back({"StoreIntoStringLiteral", compiler, "t.bas",
                        "Dim n As Byte\nSub main()\n  \"A\" = n + 1\nEnd Sub\n", 1,
                        "left operand must be l-value"});
    findings.push_back({"StoreIntoCallOfStringElement", compiler, "t.bas",
                        "Dim w As String(3)\nSub Nop()\nEnd Sub\nSub main()\n"
                        "  Call Nop() = w(1)\nEnd Sub\n",
                        1, "left operand must be l-value"});
    // A string literal beside a number worked out as an address on the
    // one core and not at all on the other: no BASIC text has an address.
    findings.push_back({"StringLiteralBesideNumber", compiler, "t.bas",
                        "Dim s As String(3)\nSub main()\n  s = \"wxyz\"\n   = 65\nEnd Sub\n", 1,
                        "(4:4): error: illegal operation for operands 'byte' and 'string'"});
    // An enumerator named like a variable of its scope was taken silently;
    // the variable's name then read as the enumerator, which no store or
    // index fits.
    findings.push_back({"EnumeratorNamedLikeVariable", compiler, "t.bas",
                        "Dim res(4) As Byte\nEnum Colors\n  Red\n  res = 5\n  Blue\nEnd Enum\n"
                        "Sub main()\n  res(0) = Blue\nEnd Sub\n",
                        1, "(4:3): error: variable 'res' already exists"});
    // The other order, an enumerator and then a variable of its name, was
    // taken silently too, at the top level and in a Sub; so was an
    // enumerator named twice, in one Enum or in two of one scope.
    findings.push_back({"VariableNamedLikeEnumerator", compiler, "t.bas",
                        "Enum Colors\n  Red\n  Res = 5\nEnd Enum\nDim Res As Byte\n"
                        "Sub main()\n  Res = Red\nEnd Sub\n",
                        1, "(5:5): error: variable 'Res' already exists"});
    findings.push_back({"LocalVariableNamedLikeEnumerator", compiler, "t.bas",
                        "Dim n As Byte\nSub main()\n  Enum Colors\n    Red\n  End Enum\n"
                        "  Dim Red As Byte\n  n = Red\nEnd Sub\n",
                        1, "(6:7): error: variable 'Red' already exists"});
    findings.push_back({"EnumeratorTwiceInOneEnum", compiler, "t.bas",
                        "Enum Colors\n  Red\n  Blue\n  Red = 7\nEnd Enum\nDim n As Byte\n"
                        "Sub main()\n  n = Blue\nEnd Sub\n",
                        1, "(4:3): error: element 'Red' already exists"});
    findings.push_back({"EnumeratorInTwoEnums", compiler, "t.bas",
                        "Enum Colors\n  Red\nEnd Enum\nEnum Lights\n  Green\n  Red\nEnd Enum\n",
                        1, "(6:3): error: element 'Red' already exists"});
    // A member of a Type and a variable of a Sub have names of their own.
    findings.push_back({"MemberAndLocalNamedLikeEnumerator", compiler, "t.bas",
                        "Enum Colors\n  Red\nEnd Enum\nType Lamp\n  Red As Byte\nEnd Type\n"
                        "Dim lamp1 As Lamp\nSub main()\n  Enum Lights\n    Green\n  End Enum\n"
                        "  lamp1.Red = Red\nEnd Sub\nSub other()\n  Dim Green As Byte\nEnd Sub\n",
                        0, nullptr});
    // A Case label or a rom list element naming an enumerator that a
    // variable of the Sub hides took the enumerator, while every other use
    // of the name there read the variable; the variable is no constant.
    findings.push_back({"CaseLabelNamesHiddenEnumerator", compiler, "t.bas",
                        "Enum Colors\n  Red = 10\n  Green = 20\nEnd Enum\nDim n As Byte\n"
                        "Sub main()\n  Dim Green As Byte\n  Select Case n\n  Case Red\n"
                        "    n = 1\n  Case 7, Green\n    n = 2\n  End Select\nEnd Sub\n",
                        1, "(11:11): error: non-constant argument in 'case' expression"});
    findings.push_back({"CaseRangeEndNamesHiddenEnumerator", compiler, "t.bas",
                        "Enum Colors\n  Green = 20\nEnd Enum\nDim n As Byte\n"
                        "Sub main()\n  Dim Green As Byte\n  Select Case n\n  Case 1 To Green\n"
                        "    n = 2\n  End Select\nEnd Sub\n",
                        1, "(8:13): error: error in 'case' label"});
    findings.push_back({"RomElementNamesHiddenEnumerator", compiler, "t.bas",
                        "Enum Colors\n  Red = 10\n  Green = 20\nEnd Enum\n"
                        "Sub f(ByVal Green As Byte)\n  Dim t(2) As Rom Byte = {Red, Green}\n"
                        "End Sub\n",
                        1, "(6:26): error: error in rom object initialization"});
    // Where the enumerator is the nearer name, a Sub's own Enum over a
    // variable of the file, or a variable of another Sub, both take it.
    findings.push_back({"CaseLabelAndRomElementNameNearerEnumerator", compiler, "t.bas",
                        "Enum Colors\n  Green = 20\nEnd Enum\nDim Violet As Byte, n As Byte\n"
                        "Sub other()\n  Dim Green As Byte\nEnd Sub\nSub main()\n"
                        "  Enum Tones\n    Violet = 60\n  End Enum\n"
                        "  Dim t(2) As Rom Byte = {Violet, Green}\n  Select Case Violet\n"
                        "  Case Green To Violet\n    n = 1\n  End Select\nEnd Sub\n",
                        0, nullptr});
    // A lower-case enumerator, type or enum is no identifier from then on:
    // declaring a variable, a parameter or a member of its name stopped the
    // parse with only " failure".
    findings.push_back({"VariableNamedLikeLowerCaseEnumerator", compiler, "t.bas",
                        "Enum Colors\n  red\n  green = 5\nEnd Enum\nDim red As Byte\n"
                        "Sub main()\n  Dim x(2) As Byte, GREEN As Byte\nEnd Sub\n",
                        1, "(5): error: enumerator 'red' already exists"});
    findings.push_back({"ParameterNamedLikeLowerCaseType", compiler, "t.bas",
                        "Type point\n  X As Byte\nEnd Type\nSub f(ByVal point As Byte)\nEnd Sub\n"
                        "Sub main()\nEnd Sub\n",
                        1, "(4): error: type 'point' already exists"});
    // A lower-case enumerator, enum or type of a Sub stayed a word of the
    // file after the Sub: a variable of the file of its name was unknown
    // in a later Sub, or refused as taken when declared after it. Inside
    // its Sub the word is still taken.
    findings.push_back({"FileVariablesNamedLikeLowerCaseNamesOfSub", compiler, "t.bas",
                        "Dim violet As Byte\nSub Tinted()\n  Enum tint\n    violet = 3\n"
                        "  End Enum\n  Type spot\n    X As Byte\n  End Type\n  Dim s As spot\n"
                        "  s.X = violet\nEnd Sub\nDim tint As Byte, spot As Byte\nSub main()\n"
                        "  violet = 9\n  tint = violet + 1\n  spot = tint\nEnd Sub\n",
                        0, nullptr});
    findings.push_back({"LocalVariableNamedLikeLowerCaseEnumeratorOfSub", compiler, "t.bas",
                        "Dim violet As Byte\nSub main()\n  Enum tint\n    violet = 3\n"
                        "  End Enum\n  Dim violet As Byte\nEnd Sub\n",
                        1, "(6): error: enumerator 'violet' already exists"});
    // A comment after an operator at a line's end came with the operator's
    // text: '=' as a store was an internal error, the comparisons unknown.
    findings.push_back({"CommentAfterOperator", compiler, "t.bas",
                        "Dim res(4) As Byte\nDim k As Byte\nSub main()\n  res(0) = ' c\n    k\n"
                        "  res(1) = k < ' c\n    5\n  res(2) = k = 'c\n    3\n"
                        "  res(3) = k <> rem c\n    3\nEnd Sub\n",
                        0, nullptr});
    findings.push_back({"MemberNamedLikeLowerCaseEnum", compiler, "t.bas",
                        "Enum colors\n  Red\nEnd Enum\nType Lamp\n  colors(2) As Byte\nEnd Type\n"
                        "Sub main()\nEnd Sub\n",
                        1, "(5): error: enum 'colors' already exists"});
  }
  return findings;
}

class FuzzFinding : public ::testing::TestWithParam<Finding> {};

TEST_P(FuzzFinding, EndsWithItsMessageAndExitCode) {
  const Finding& f = GetParam();
  const std::string folder = Folder(std::string(f.compiler) + "_" + f.name);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + f.file, f.source));
  ToolRun run = RunIn(folder, {kBin + "/" + f.compiler, "-t", DeviceOf(f.compiler), f.file},
                      "compile.txt");
  ASSERT_EQ(run.code, f.code) << Tail(run.output);
  if (f.message) EXPECT_NE(run.output.find(f.message), std::string::npos) << Tail(run.output);
  if (f.summary) EXPECT_NE(run.output.find(f.summary), std::string::npos) << Tail(run.output);
  if (f.most_errors >= 0) {
    int errors = 0;
    for (size_t at = run.output.find("error:"); at != std::string::npos;
         at = run.output.find("error:", at + 1))
      ++errors;
    EXPECT_LE(errors, f.most_errors) << Tail(run.output);
  }
  EXPECT_EQ(run.output.find("internal error"), std::string::npos) << Tail(run.output);
  EXPECT_EQ(platform::FileExists(folder + "/t.obj"), f.code == 0) << Tail(run.output);
}

// A string stored without the system header (its operator= missing): the
// user's error, not a fault of the compiler's global section besides.
TEST(FuzzFindingWithoutPreprocessor, StringStoreWithoutOperatorsIsTheUsersError) {
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    const std::string folder = Folder(std::string(compiler) + "_StringWithoutHeader");
    ASSERT_TRUE(platform::WriteFileAtomically(
        folder + "/t.c", "unsigned char *p;\nvoid main(void) { p = \"abc\"; }\n"));
    ToolRun run = RunIn(folder, {kBin + "/" + compiler, "-npp", "-t", DeviceOf(compiler), "t.c"},
                        "compile.txt");
    EXPECT_EQ(run.code, 1) << Tail(run.output);
    EXPECT_NE(run.output.find("t.c(2):  error: could not find function 'operator=(unsigned char)'"),
              std::string::npos)
        << Tail(run.output);
    EXPECT_EQ(run.output.find("internal error"), std::string::npos) << Tail(run.output);
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj"));
  }
}

INSTANTIATE_TEST_SUITE_P(Compilers, FuzzFinding, ::testing::ValuesIn(Findings()),
                         [](const ::testing::TestParamInfo<Finding>& info) {
                           std::string name =
                               std::string(info.param.compiler) + "_" + info.param.name;
                           for (char& c : name)
                             if (c == '+') c = 'P';
                           return name;
                         });

}  // namespace
}  // namespace tarvix
