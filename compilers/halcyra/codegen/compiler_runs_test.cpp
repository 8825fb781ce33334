// Whole units through halcyra_pic18, read through pp with the system
// header: the messages code generation prints, the exit code, and what the
// dump and the listing show of the generated code.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "object/image_decoder.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

CompilerRun Compile(const std::string& name, const std::string& text,
                    std::vector<std::string> args = {}) {
  const std::string folder = MakeFolder("codegen_runs/" + name);
  WriteFile(folder + "/t.c", text);
  args.push_back("t.c");
  return RunCompiler(kBin + "/halcyra_pic18", args, folder);
}

struct MessageCase {
  const char* name;
  const char* text;
  std::vector<std::string> args;
  std::vector<std::string> messages;  // every error and warning line, in order
  int exit_code;
};

TEST(CompilerRuns, MessagesAndExitCodes) {
  const MessageCase cases[] = {
      {"error_statement", "void f(void) { _E \"boom\"; }\n", {}, {"t.c(1):  error: boom"}, 1},
      {"warning_statement", "void f(void) { _W \"w\"; }\n", {}, {"t.c(1):  warning: w"}, 0},
      {"warning_under_werr", "void f(void) { _W \"w\"; }\n", {"-Werr"}, {"t.c(1):  error: w"}, 1},
      // A part naming a constant shows its value, also a template
      // parameter's in the instance; a template never instantiated says
      // nothing.
      {"message_parts",
       "enum { N = 5 };\n"
       "template <class T> void never(T a) { _E \"never\"; }\n"
       "template <int M> void shown(void) { _E \"bad \" + M; }\n"
       "void f(void) {\n  _E \"bad \" + N;\n  shown<7>();\n}\n",
       {},
       {"t.c(5):  error: bad 5", "t.c(3):  error: bad 7"},
       1},
      {"two_defaults",
       "int x;\nvoid f(void) {\n  switch (x) { default: break; default: break; }\n}\n", {},
       {"t.c(3):  error: duplicate 'default' label"}, 1},
      // Constants of every width, the same value twice and the same pair
      // of types twice: each instance of an operator function is made once.
      {"assignments",
       "unsigned char c; int i; long l; bit b; bool t;\n"
       "void f(void) {\n  i = 3; i = 4; i = 3; c = 200; l = -1; b = 1; t = 0;\n"
       "  i = c; i = c; l = i; c = l;\n}\n",
       {},
       {},
       0},
      {"unresolved_call",
       "void f(char a, char b) { }\nvoid main(void) {\n  int i;\n  i = 1;\n  f(i);\n}\n",
       {},
       {"t.c(5):  error: failed to resolve function 'f(int)', possible candidates:",
        "t.c(5):  error: failed to generate code for:   call "},
       1},
      {"string_callee", "void main(void) {\n  \"f\"();\n}\n", {},
       {"t.c(2):  error: string can not be used as a function pointer",
        "t.c(2):  error: failed to generate code for:   call "},
       1},
      {"void_value", "int r;\nvoid f(void) { }\nvoid main(void) {\n  r = f();\n}\n", {},
       {"t.c(4):  error: void value can not be assigned",
        "t.c(4):  error: failed to generate code for: r =   call "},
       1},
      {"pointer_call_count",
       "unsigned char flip(unsigned char v) { return v; }\nvoid main(void) {\n"
       "  unsigned char (*f)(unsigned char); unsigned char c;\n  f = flip;\n  c = f(1, 2);\n}\n",
       {},
       {"t.c(5):  error: wrong number of parameters in a call to f",
        "t.c(5):  error: failed to generate code for: c =   call "},
       1},
      // A function pointer takes a function of its own signature; an
      // enumeration takes its own enumeration. The copy is still made.
      {"incompatible_types",
       "enum colour { red };\nenum shape { round };\n"
       "unsigned char flip(unsigned char v) { return v; }\nshort wide(short v) { return v; }\n"
       "void main(void) {\n"
       "  unsigned char (*f)(unsigned char); short (*h)(short); enum colour k; enum shape s;\n"
       "  f = wide;\n  f = flip;\n  h = wide;\n  k = red; s = round;\n  s = k;\n}\n",
       {},
       {"t.c(7):  error: incompatible types unsigned char (*)(unsigned char) and short (*)(short)",
        "t.c(11):  error: incompatible enum types shape and colour"},
       1},
      // Rom data is read through the linker's routine only.
      {"rom_store", "rom char *p = \"ab\";\nvoid main(void) {\n  p[1] = 3;\n}\n", {},
       {"t.c(3):  error: rom object 'p' can't be an L-value",
        "t.c(3):  error: failed to generate code for:    = 3"},
       1},
      {"rom_dereference", "rom char *p = \"ab\";\nchar c;\nvoid main(void) {\n  c = *p;\n}\n", {},
       {"t.c(4):  error: can't apply 'de-reference' operation to rom pointer p",
        "t.c(4):  error: failed to generate code for: c =   *"},
       1},
      // Only a function pointer can be called.
      {"call_through_a_non_pointer",
       "int a[2];\nint x;\nvoid main(void) {\n  a[0] = 1;\n  x = a[0](1);\n}\n", {},
       {"t.c(5):  error: int can not be used as a function pointer",
        "t.c(5):  error: failed to generate code for: x =   call "},
       1},
      // A structure is copied only into one of its own type, and not to
      // or from rom.
      {"structure_copies",
       "struct A { char a; short b; };\nstruct B { char a; short b; };\n"
       "struct A x;\nstruct B y;\nint i;\nvoid main(void) {\n"
       "  x = y;\n  i = x;\n  x = i;\n}\n",
       {},
       {"t.c(7):  error: incompatible types A and B",
        "t.c(7):  error: failed to generate code for: x = y",
        "t.c(8):  error: incompatible types int and A",
        "t.c(8):  error: failed to generate code for: i = x",
        "t.c(9):  error: incompatible types A and int",
        "t.c(9):  error: failed to generate code for: x = i"},
       1},
      // A literal for a rom pointer parameter is a rom string: the call
      // resolves; a literal read through a rom cast compiles.
      {"rom_literal_argument",
       "unsigned char r;\nunsigned char at(rom char *s, unsigned char i) { return s[i]; }\n"
       "void main(void) {\n  r = at(\"xyz\", 2);\n  r = ((rom char *)\"xy\")[1];\n}\n",
       {},
       {},
       0},
      // The 24-bit types convert to and from every integer width, and a
      // constant into a float stores its bits; a conversion between a
      // floating and a 24-bit value finds no function.
      {"int24_and_floating",
       "int24 x;\nunsigned int24 u;\nfloat f;\nlong l;\nvoid main(void) {\n"
       "  f = 2;\n  u = 7;\n  x = u;\n  l = x;\n  x = l;\n  x = f;\n  f = u;\n}\n",
       {},
       {"t.c(11):  error: could not find function 'operator=(int24, float)'",
        "t.c(11):  error: failed to generate code for: x = f",
        "t.c(12):  error: could not find function 'operator=(float, unsigned int24)'",
        "t.c(12):  error: failed to generate code for: f = u"},
       1},
      // A right operand of && and || that calls, stores or steps compiles:
      // it runs only when the left one leaves the value open.
      {"short_circuit",
       "int x;\nint y;\nint f(void) { y = 1; return 1; }\nvoid main(void) {\n"
       "  x = 0;\n  if (x && f()) y = 2;\n  y = x || -y;\n  y = x || y++;\n"
       "  y = x ? f() : (y = 3);\n}\n",
       {},
       {},
       0},
      // The header has no floating kernels: an operator over a floating
      // value, a floating condition, a step and a conversion find no
      // function instead of expanding an empty body.
      {"floating_operands",
       "float f;\nfloat g;\nint i;\nvoid main(void) {\n  f = g + f;\n  if (f) i = 1;\n"
       "  ++f;\n  i = f;\n}\n",
       {"-dev"},
       {"t.c(5):  error: could not find function 'operator+(float, float, float)'",
        "t.c(5):  error: failed to generate code for: f = ",
        "t.c(6):  error: could not find function 'operatorif(float)'",
        "t.c(6):  error: failed to generate code for:   conditional",
        "t.c(7):  error: could not find function 'operator++(float)'",
        "t.c(7):  error: failed to generate code for:   ++ ",
        "t.c(8):  error: could not find function 'operator=(int, float)'",
        "t.c(8):  error: failed to generate code for: i = f"},
       1},
      // Const objects take their values from their initialisers only; a
      // pointer to const data is itself writable.
      {"const_objects",
       "const int k = 3;\nconst char c = 1;\nconst unsigned char t[2] = {1, 2};\n"
       "const char *s = \"ab\";\nvoid main(void) {\n  const char l = 4;\n"
       "  k = 4;\n  c++;\n  t[0] = 5;\n  l += 1;\n  s = 0;\n}\n",
       {},
       {"t.c(7):  error: const operand 'k' can't be used as l-value",
        "t.c(8):  error: const operand 'c' can't be used as l-value",
        "t.c(9):  error: const operand 't' can't be used as l-value",
        "t.c(10):  error: const operand 'l' can't be used as l-value"},
       1},
      {"const_initialisers",
       "const int k = 3;\nconst unsigned char t[2] = {1, 2};\nconst struct { char a; } u = {5};\n"
       "unsigned char r;\nvoid main(void) {\n  const char l = 4;\n  const short w[2] = {-1, 2};\n"
       "  const unsigned char *p;\n  p = t;\n  r = k + t[1] + u.a + l + w[1] + p[0];\n}\n",
       {},
       {},
       0},
      // A volatile local is never taken for unset, nor is one whose address
      // a function was handed before the read, nor a parameter of
      // function-pointer type; a plain one still is, and so is a pointer to
      // volatile, itself no volatile object.
      {"uninitialised_reads",
       "unsigned char g;\nvoid fill(unsigned char *p) { *p = 3; }\n"
       "unsigned char run(void (*f)(void)) { if (f == 0) return 1; f(); return 2; }\nvoid main(void) {\n"
       "  volatile unsigned char v;\n  unsigned char a;\n  unsigned char c;\n"
       "  volatile unsigned char *p;\n  g = v;\n  fill(&a);\n  g = a;\n  g = c;\n  g = *p;\n}\n",
       {},
       {"t.c(12):  warning: variable 'c' may be used un-initialised",
        "t.c(13):  warning: variable 'p' may be used un-initialised"},
       0},
      // A goto to a label placed nowhere is the one error: the object's
      // folder is not blamed for it.
      {"jump_to_unplaced_label",
       "unsigned char g;\nvoid main(void) {\n  goto nowhere;\n  g = 1;\n}\n",
       {},
       {"t.c(3):  error: jump to unresolved label"},
       1},
  };
  for (const MessageCase& c : cases) {
    CompilerRun run = Compile(c.name, c.text, c.args);
    EXPECT_EQ(MessageLines(run.out + run.err), c.messages) << c.name << "\n" << run.out << run.err;
    EXPECT_EQ(run.exit_code, c.exit_code) << c.name;
  }
}

// A file with errors leaves no object, not even one of an earlier compile;
// a file compiled beside it without errors gets its own.
TEST(CompilerRuns, AFileWithErrorsLeavesNoObject) {
  const std::string folder = TestFolder();
  WriteFile(folder + "/good.c", "int x;\nvoid main(void) {\n  x = 1;\n}\n");
  WriteFile(folder + "/bad.c", "int y;\nvoid f(void) {\n  _E \"boom\";\n}\n");
  WriteFile(folder + "/bad.obj", "an object of an earlier compile");
  CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", {"-s2", "good.c", "bad.c"}, folder);
  EXPECT_EQ(run.exit_code, 1) << run.out << run.err;
  EXPECT_TRUE(platform::FileExists(folder + "/good.obj"));
  EXPECT_FALSE(platform::FileExists(folder + "/bad.obj"));
}

// No target description holds a 12-bit (baseline) core: such a device is
// an unknown target. The run fails and leaves no object for the target it
// reverted to, not even one of an earlier compile.
TEST(CompilerRuns, AnUnknownTargetOrOneOfTheOtherFamilyLeavesNoObject) {
  struct SCase {
    const char* compiler;
    const char* target;
    const char* message;
  };
  const char* const kReverted = "' (not found in TGX map file), reverting back to ";
  for (const SCase& c :
       {SCase{"halcyra_pic16", "PIC12F508", "PIC16F690"},
        SCase{"halcyra_pic16", "PIC10F200", "PIC16F690"},
        SCase{"halcyra_pic18", "PIC12F508", "PIC18F8720"},
        SCase{"halcyra_pic16", "PIC18F452", "is no device of the PIC12/16 architecture"},
        SCase{"halcyra_pic18", "PIC16F877A", "is no device of the PIC18 architecture"},
        SCase{"halcyra_pic18", "PIC16F1823", "is no device of the PIC18 architecture"}}) {
    const std::string folder = MakeFolder(std::string("codegen_runs/unknown_") + c.compiler +
                                          "_" + c.target);
    WriteFile(folder + "/t.c", "int x;\nvoid main(void) {\n  x = 1;\n}\n");
    WriteFile(folder + "/t.obj", "an object of an earlier compile");
    CompilerRun run = RunCompiler(kBin + "/" + c.compiler, {"-t", c.target, "t.c"}, folder);
    EXPECT_EQ(run.exit_code, 1) << c.target;
    const std::string message = std::string(c.message);
    const std::string expected =
        message.rfind("is no", 0) == 0
            ? std::string("error: target '") + c.target + "' " + message
            : std::string("error: invalid target '") + c.target + kReverted + message;
    EXPECT_EQ(MessageLines(run.out + run.err), std::vector<std::string>{expected})
        << run.out << run.err;
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj")) << c.compiler << " -t " << c.target;
  }
}

TEST(CompilerRuns, ADisplayStatementPrintsOnStandardOutput) {
  CompilerRun run = Compile("display", "void f(void) { _D \"hello\"; }\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(Contains(run.out, "\nt.c(1):  hello\n")) << run.out;
}

TEST(CompilerRuns, TheCandidatesOfAnUnresolvedCallFollowItsMessage) {
  CompilerRun run = Compile(
      "candidates", "void f(char a, char b) { }\nvoid main(void) {\n  int i;\n  i = 1;\n  f(i);\n}\n");
  EXPECT_TRUE(Contains(run.out + run.err,
                       "t.c(5):  error: failed to resolve function 'f(int)', possible candidates:\n"
                       "\tf(char, char)\n"))
      << run.out << run.err;
}

// Each argument travels through a temporary of the caller marked with the
// callee's id and the parameter's index.
TEST(CompilerRuns, ArgumentTemporariesCarryTheCalleeAndTheParameterIndex) {
  CompilerRun run =
      Compile("marks",
              "unsigned char g;\nunsigned char add(unsigned char a, int b) { return a; }\n"
              "void main(void) {\n  g = 1;\n  g = add(g, 2);\n}\n",
              {"-dump"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  std::smatch callee;
  ASSERT_TRUE(std::regex_search(run.out, callee, std::regex("\nadd\n  par: a")));
  const std::regex mark(", func: (0x[0-9a-f]+), param: (0x[0-9a-f]+)\\)");
  std::vector<std::string> params, funcs;
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), mark), end; it != end; ++it) {
    funcs.push_back((*it)[1]);
    params.push_back((*it)[2]);
  }
  EXPECT_EQ(params, (std::vector<std::string>{"0x0", "0x1"})) << run.out;
  ASSERT_EQ(funcs.size(), 2u);
  EXPECT_EQ(funcs[0], funcs[1]);
}

// x++ through a pointer to a 16-bit object keeps the file-select register
// in an unsigned short temporary across the load; an 8-bit object needs
// none.
TEST(CompilerRuns, AStepThroughAPointerToAWideObjectKeepsTheFileSelectRegister) {
  CompilerRun run = Compile("postfix_fsr",
                            "short st;\nunsigned char uc;\nvoid main(void) {\n"
                            "  short* q; unsigned char* p; short a; unsigned char b;\n"
                            "  q = &st; p = &uc;\n  a = (*q)++;\n  b = (*p)++;\n}\n",
                            {"-dump"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  // Each statement's temporaries head its block of the dump.
  auto block_of = [&run](const std::string& statement) {
    const size_t at = run.out.find("\n" + statement + "\n");
    const size_t start = run.out.rfind("{ 0x", at);
    return at == std::string::npos || start == std::string::npos
               ? std::string()
               : run.out.substr(start, at - start);
  };
  const std::string wide = block_of("a = "), narrow = block_of("b = ");
  EXPECT_TRUE(Contains(wide, "(type: unsigned short ")) << run.out;
  EXPECT_FALSE(narrow.empty()) << run.out;
  EXPECT_FALSE(Contains(narrow, "(type: unsigned short ")) << run.out;
}

// The records of an object's function body that stand between an
// "optimisation off" marker and the next "optimisation default" one, in
// order, nested blocks included; a movff's second record is left out, as
// the listing shows it on one line.
void CollectMarkedCodes(const SDecodedBlock& block, bool* inside, std::vector<uint32_t>* codes) {
  const uint32_t kDefaultLevel = 0xFFFFFFFF;
  bool movff_pair = false;
  for (const SDecodedEntry& entry : block.code) {
    if (entry.block) {
      CollectMarkedCodes(*entry.block, inside, codes);
      continue;
    }
    const uint32_t code = entry.record.code;
    if (code == 284) {
      *inside = entry.record.operand != kDefaultLevel;
    } else if (*inside && !(code == 142 && movff_pair)) {
      codes->push_back(code);
    }
    movff_pair = code == 142 && !movff_pair;
  }
}

// The listing shows an assembly block's records with their own codes:
// movff 0x8e, lfsr 0xdb, tblrd*+ 0xe1, a data value 0x42; labels and the
// jumps to them by label id. The optimisation markers framing each of the
// block's records stay out of the listing; the records between them are
// exactly the listing's lines before the closing return.
TEST(CompilerRuns, TheListingShowsTheRecordsOfAnAssemblyBlock) {
  CompilerRun run = Compile("listing",
                            "unsigned char x;\nunsigned char y;\nvoid f(void) {\n  asm {\n"
                            "  again:\n    movff _x, _y\n    lfsr 0, 0x100\n    tblrd*+\n"
                            "    bnz again\n    bra done\n    data 0x1234\n  done:\n  }\n}\n",
                            {"-list"});
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  const size_t start = run.out.find("Listing start --------------------\n");
  const size_t end = run.out.find("\nListing end");
  ASSERT_NE(start, std::string::npos) << run.out;
  ASSERT_NE(end, std::string::npos) << run.out;
  std::string listing = run.out.substr(start + 35, end - start - 35);
  // Label ids become #1, #2 in the order they first appear.
  static const std::regex id("(label|bnz|goto) 0x([0-9a-f]+)");
  std::vector<std::string> ids;
  std::string normalised;
  auto last = listing.cbegin();
  for (std::sregex_iterator it(listing.begin(), listing.end(), id), stop; it != stop; ++it) {
    normalised.append(last, (*it)[0].first);
    const std::string value = (*it)[2];
    size_t number = std::find(ids.begin(), ids.end(), value) - ids.begin();
    if (number == ids.size()) ids.push_back(value);
    normalised += (*it)[1].str() + " #" + std::to_string(number + 1);
    last = (*it)[0].second;
  }
  normalised.append(last, listing.cend());
  EXPECT_EQ(normalised,
            "  instr label #1: again\n"
            "  instr 0x8e\n"
            "  instr 0xdb\n"
            "  instr 0xe1\n"
            "  instr bnz #1\n"
            "  instr goto #2\n"
            "  instr 0x42\n"
            "  instr label #2: done\n"
            "  instr return\n");
  SDecodedImage image;
  std::string error;
  const std::string object = std::string(TARVIX_TEST_TMP) + "/halcyra_driver/codegen_runs/listing/t.obj";
  ASSERT_TRUE(ReadObjectFile(object, &image, &error)) << error;
  const auto f =
      std::find_if(image.functions.begin(), image.functions.end(),
                   [](const SDecodedFunction& function) { return function.head.name == "f"; });
  ASSERT_NE(f, image.functions.end());
  bool inside = false;
  std::vector<uint32_t> marked;
  CollectMarkedCodes(f->body, &inside, &marked);
  EXPECT_EQ(marked, (std::vector<uint32_t>{272, 142, 219, 225, 210, 212, 66, 272}));
  EXPECT_EQ(std::count(normalised.begin(), normalised.end(), '\n'), long(marked.size()) + 1);
}

// halcyra_pic16 has no fsr variable: ++ on an object behind a pointer
// keeps the indirect address in a temporary with records of its own (the
// 9-bit FSR with IRP, or the enhanced core's FSR0 pair), reads the object,
// updates it, puts the address back, writes the object and puts the
// address back again. The operator functions are the unit's own, so that
// only those records are the compiler's.
TEST(CompilerRuns, Pic16KeepsTheIndirectAddressWithRecordsOfItsOwn) {
  const std::string unit =
      "volatile unsigned char sys_indf @ 0x0;\n"
      "volatile unsigned char sys_status @ 0x3;\n"
      "volatile unsigned char sys_fsr @ 0x4;\n"
      "template <class E> inline void operator*(E* p)\n"
      "{\n  asm {\n    movf _p, 0\n    movwf _sys_fsr\n  }\n}\n"
      "template <class E> inline void operator*(E t, E* p)\n"
      "{\n  asm {\n    movf _sys_indf, 0\n    movwf _t\n  }\n}\n"
      "template <class E> inline void operator*(E* l, E s)\n"
      "{\n  asm {\n    movf _s, 0\n    movwf _sys_indf\n  }\n}\n"
      "template <class T> inline void operator++(T a)\n"
      "{\n  asm {\n    incf _a, 1\n  }\n}\n"
      "short* p;\nvoid f(void) {\n  (*p)++;\n}\n";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* load;   // the address into temporary #1
    const char* store;  // and back
  };
  const Case cases[] = {
      {"classic",
       {"-t", "PIC16F877A"},
       "  instr v(0xff000003)[0] -> W\n"
       "  instr W -> #1[0]\n"
       "  instr 0 -> #1[1]\n"
       "  instr btfsc v(0xff000001)[0].7\n"
       "  instr 1 ->#1[1].0\n",
       "  instr #1[0] -> W\n"
       "  instr W -> v(0xff000003)[0]\n"
       "  instr 0 ->v(0xff000001)[0].7\n"
       "  instr btfsc #1[1].0\n"
       "  instr 1 ->v(0xff000001)[0].7\n"},
      {"enhanced",
       {"-16x", "-t", "PIC16F1823"},
       "  instr v(0xff000003)[0] -> W\n"
       "  instr W -> #1[0]\n"
       "  instr v(0xff000010)[0] -> W\n"
       "  instr W -> #1[1]\n",
       "  instr #1[0] -> W\n"
       "  instr W -> v(0xff000003)[0]\n"
       "  instr #1[1] -> W\n"
       "  instr W -> v(0xff000010)[0]\n"},
  };
  for (const Case& c : cases) {
    const std::string folder = MakeFolder(std::string("codegen_runs/pic16_") + c.name);
    WriteFile(folder + "/t.c", unit);
    std::vector<std::string> args = c.args;
    for (const char* arg : {"-npp", "-list", "t.c"}) args.push_back(arg);
    CompilerRun run = RunCompiler(kBin + "/halcyra_pic16", args, folder);
    ASSERT_EQ(run.exit_code, 0) << c.name << "\n" << run.out << run.err;
    const size_t start = run.out.find("Listing start --------------------\n");
    const size_t end = run.out.find("\nListing end");
    ASSERT_NE(start, std::string::npos) << run.out;
    ASSERT_NE(end, std::string::npos) << run.out;
    const std::string listing = run.out.substr(start + 35, end - start - 35);
    // Temporaries become #1, #2 in the order they first appear.
    static const std::regex temporary(R"(v\((0x[0-9a-e][0-9a-f]*|0x[0-9a-f]{1,7})\))");
    std::vector<std::string> ids;
    std::string normalised;
    auto last = listing.cbegin();
    for (std::sregex_iterator it(listing.begin(), listing.end(), temporary), stop; it != stop;
         ++it) {
      normalised.append(last, (*it)[0].first);
      size_t number = std::find(ids.begin(), ids.end(), (*it)[1].str()) - ids.begin();
      if (number == ids.size()) ids.push_back((*it)[1]);
      normalised += "#" + std::to_string(number + 1);
      last = (*it)[0].second;
    }
    normalised.append(last, listing.cend());
    EXPECT_EQ(normalised, std::string("  instr p[0] -> W\n"
                                      "  instr W -> sys_fsr[0]\n") +
                              c.load +
                              "  instr sys_indf[0] -> W\n"
                              "  instr W -> #2[0]\n"
                              "  instr incf #2[0]\n" +
                              c.store +
                              "  instr #2[0] -> W\n"
                              "  instr W -> sys_indf[0]\n" +
                              c.store + "  instr return\n")
        << c.name;
  }
}

// A member read through a pointer moves the indirect address on to the
// member: on the classic core the 9-bit address goes into a temporary once
// (five records, IRP with it), is moved on there and goes back once; the
// member is then read where the address points. At -O0 the records stay
// as generated.
TEST(CompilerRuns, Pic16MovesTheIndirectAddressOnToAMember) {
  const std::string unit =
      "volatile unsigned char sys_indf @ 0x0;\n"
      "volatile unsigned char sys_status @ 0x3;\n"
      "volatile unsigned char sys_fsr @ 0x4;\n"
      "template <class E> inline void operator*(E* p)\n"
      "{\n  asm {\n    movf _p, 0\n    movwf _sys_fsr\n  }\n}\n"
      "template <class E> inline void operator*(E t, E* p)\n"
      "{\n  asm {\n    movf _sys_indf, 0\n    movwf _t\n  }\n}\n"
      "template <class T, signed long N> inline void operator+=(T a)\n"
      "{\n  asm {\n    movlw N\n    addwf _a, 1\n  }\n}\n"
      "struct S {\n  unsigned char a;\n  unsigned char m;\n};\n"
      "struct S* p;\nunsigned char x;\nvoid f(void) {\n  x = (*p).m;\n}\n";
  const std::string folder = MakeFolder("codegen_runs/pic16_member");
  WriteFile(folder + "/t.c", unit);
  CompilerRun run = RunCompiler(kBin + "/halcyra_pic16",
                                {"-t", "PIC16F877A", "-npp", "-O0", "-list", "t.c"}, folder);
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  const size_t start = run.out.find("Listing start --------------------\n");
  const size_t end = run.out.find("\nListing end");
  ASSERT_NE(start, std::string::npos) << run.out;
  ASSERT_NE(end, std::string::npos) << run.out;
  std::string listing = run.out.substr(start + 35, end - start - 35);
  static const std::regex temporary(R"(v\((0x[0-9a-e][0-9a-f]*|0x[0-9a-f]{1,7})\))");
  listing = std::regex_replace(listing, temporary, "#1");
  EXPECT_EQ(listing,
            "  instr p[0] -> W\n"
            "  instr W -> sys_fsr[0]\n"
            "  instr v(0xff000003)[0] -> W\n"
            "  instr W -> #1[0]\n"
            "  instr 0 -> #1[1]\n"
            "  instr btfsc v(0xff000001)[0].7\n"
            "  instr 1 ->#1[1].0\n"
            "  instr 0x1[0] -> W\n"
            "  instr #1[0]+= W\n"
            "  instr #1[0] -> W\n"
            "  instr W -> v(0xff000003)[0]\n"
            "  instr 0 ->v(0xff000001)[0].7\n"
            "  instr btfsc #1[1].0\n"
            "  instr 1 ->v(0xff000001)[0].7\n"
            "  instr sys_indf[0] -> W\n"
            "  instr W -> x[0]\n"
            "  instr return\n");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
