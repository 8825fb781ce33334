// The translation through the compiler program: each message at its source
// position with the run's outcome, the -dev listings of functions, the
// configuration words against gpasm's, and the object against the linker's
// reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "driver/driver_environment.h"
#include "platform/platform.h"
#include "semantics/data_type_resolution.h"
#include "semantics/translation_test_support.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct ProgramRun {
  int exit_code = -1;
  std::string output;
};

// Runs the compiler with the given folder as its working folder and a bare t.c as the file
// argument, so messages name the file as "t.c(", which Messages and the expected texts depend on.
// A call overwrites t.c and out.txt, so the cases of a test can share one folder as long as they
// run one after another.
ProgramRun Compile(const std::string& folder, const std::string& source,
            const std::vector<std::string>& options) {
  platform::WriteFileAtomically(folder + "/t.c", source);
  std::vector<std::string> argv = {kBin + "/ardix++_pic18", "-npp"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("t.c");
  platform::ProcessOptions process;
  process.working_folder = folder;
  process.stdout_path = folder + "/out.txt";
  process.stderr_to_stdout = true;
  platform::ProcessResult result = platform::RunProgram(argv, 60000, process);
  ProgramRun run;
  run.exit_code = result.exit_code;
  platform::ReadWholeFile(folder + "/out.txt", &run.output);
  return run;
}

// The message lines of a run (those naming t.c).
std::vector<std::string> Messages(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    // Cutting at the file name drops whatever the program prints before it on that line. Lines
    // without it, such as the final success or failure, are left out.
    size_t at = line.find("t.c(");
    if (at != std::string::npos) lines.push_back(line.substr(at));
  }
  return lines;
}

// One source with its complete expected outcome: messages must match in number, order and wording,
// and an empty list demands that no line names t.c. Warnings alone leave exit_code at 0.
struct MessageCase {
  const char* source;
  std::vector<std::string> options;
  std::vector<std::string> messages;
  int exit_code;
};

// Positions are one-based line:column. In the first case the text before the second L is 20
// characters long, so the redefinition is at 1:21. Undefined labels and a missing fixed address
// are reported with a line and no column.
TEST(TranslationProgram, MessagesAtTheirPositions) {
  const MessageCase cases[] = {
      {"void f(void) { L: ; L: ; }\n", {}, {"t.c(1:21): error: label 'L' redefined"}, 1},
      {"void f(void) { goto M;\n goto M; }\n",
       {},
       {"t.c(1): error: undefined label 'M'", "t.c(2): error: undefined label 'M'"},
       1},
      {"int f(void) {}\nint f(void) {}\n", {}, {"t.c(2:5): error: Function 'f' already has a body"}, 1},
      {"int f(int);\nlong f(int);\n",
       {},
       {"t.c(2:6): error: function with the same name 'f' but different return type already "
        "exists"},
       1},
      {"void f(int a, void);\n", {}, {"t.c(1:6): error: unexpected 'void' parameter in function 'f'"}, 1},
      {"char interrupt(void) {}\n",
       {},
       {"t.c(1:6): error: interrupt handler must have 'void' return type"},
       1},
      {"static void main(void) {}\n",
       {},
       {"t.c(1:13): warning: 'static' specifier ignored for 'main' function"},
       0},
      {"rom int x;\n",
       {},
       {"t.c(1:1): error: only 8 bits long data types with 'rom' storage type are supported"},
       1},
      {"bit b[4];\n", {}, {"t.c(1:1): error: arrays of 'bit' data types are not supported"}, 1},
      {"int t[];\n", {}, {"t.c(1:1): error: array with undefined or zero dimension"}, 1},
      {"static int y; extern int y;\n",
       {"-Su"},
       {"t.c(1:26): error: 'extern' variable 'y' was earlier declared as 'static'"},
       1},
      {"int z; char z;\n",
       {},
       {"t.c(1:13): error: variable 'z' already exists and has different data type"},
       1},
      {"char c @ 0x10 . 3;\n",
       {},
       {"t.c(1:6): warning: bit offset of fixed address used for non-bit variable (ignored)"},
       0},
      {"int x; enum {A = x};\n",
       {},
       {"t.c(1:18): error: unexpected expression in enum element initialization",
        "t.c(1:8): error: error in enum declaration"},
       1},
      {"typedef char T[4];\n", {}, {"t.c(1:1): error: arrays can't be used inside typedefs"}, 1},
      {"#pragma config FOO = ON\n", {}, {"t.c(1:1): error: invalid setting 'FOO'"}, 1},
      {"#pragma config OSC = ZZ\n", {}, {"t.c(1:1): error: invalid value 'ZZ' for setting 'OSC'"}, 1},
      {"#pragma CONFIG OSC = HS\n", {}, {}, 0},
      {"#pragma OPTIMIZE \"2x\"\n",
       {},
       {"t.c(1:1): warning: incorrect pragma OPTIMIZE argument 'x' (ignored)"},
       0},
      {"char a[65537];\n", {"-idx", "2"}, {"t.c(1:1): error: invalid array dimension"}, 1},
      {"char c @;\n", {}, {"t.c(1): error: missing fixed address"}, 1},
  };
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_messages");
  for (const MessageCase& c : cases) {
    ProgramRun run = Compile(folder, c.source, c.options);
    EXPECT_EQ(Messages(run.output), c.messages) << c.source << run.output;
    EXPECT_EQ(run.exit_code, c.exit_code) << c.source << run.output;
    // The outcome word has to fill a line of its own; the surrounding newlines keep a message that
    // merely contains the word "failure" from satisfying the check.
    EXPECT_NE(run.output.find(c.exit_code ? "\nfailure\n" : "\nsuccess\n"), std::string::npos)
        << run.output;
  }
}

// Expression messages that come before any code selection: the first
// message of each case, the outcome of the run.
TEST(TranslationProgram, ExpressionMessagesComeFirst) {
  // Holds just the first message, as a failed expression may bring follow-up messages from the
  // code around it; the exit code still covers the whole run.
  struct Case {
    const char* source;
    const char* first_message;
    int exit_code;
  };
  // The column points at the part concerned and not at the start of the statement. With two blanks
  // of indent, "x = zz" gives 3:7 for zz, "c = 2" gives 3:5 for the '=', and "x = x % y" gives 3:9
  // for the '%'. The cases that expect a failed lookup of alloc or __rem_8_8 depend on those
  // routines staying undeclared in their sources.
  const Case cases[] = {
      {"int x;\nvoid f(void) {\n  x = zz;\n}\n", "t.c(3:7): error: unknown identifier 'zz'", 1},
      {"const int c;\nvoid f(void) {\n  c = 2;\n}\n",
       "t.c(3:5): error: l-value specifies const object", 1},
      {"int x; int y;\nvoid f(void) {\n  x = (bit) y;\n}\n",
       "t.c(3:7): error: type cast to 'bit' data types is not supported", 1},
      {"int i;\nvoid f(void) {\n  !i;\n}\n", "t.c(3:3): warning: '!' operation has no effect", 0},
      {"int x;\nvoid f(void) {\n  x = x;\n}\n", "t.c(3:5): warning: expression was optimized out",
       0},
      {"void free(void *p); int **q;\nvoid f(void) {\n  delete q;\n}\n",
       "t.c(3:10): error: invalid operand 'q'", 1},
      {"unsigned char v;\nvoid f(void) {\n  v.8 = 1;\n}\n", "t.c(3:5): error: bit offset is too big",
       1},
      {"int n;\nvoid f(void) {\n  n[1] = 2;\n}\n",
       "t.c(3:4): error: unexpected [] operation on identifier 'n'", 1},
      {"int *p;\nvoid f(void) {\n  p = new int;\n}\n", "t.c(3:7): error: failed to find 'alloc'", 1},
      {"void f(int a);\nvoid m(void) {\n  f(1, 2);\n}\n",
       "t.c(3:3): error: arguments of 'f' don't match the parameters of call", 1},
      {"void r(int &a);\nvoid m(void) {\n  r(5);\n}\n",
       "t.c(3:5): error: error in function argument 0 (only variables can be used as reference "
       "function arguments)",
       1},
      {"void h(void); int x;\nvoid m(void) {\n  x = h();\n}\n",
       "t.c(3:7): error: call of a function that doesn't return any value", 1},
      {"void k(char *a); void k(int *a); void k(long *a); long s;\nvoid m(void) {\n  k(s);\n}\n",
       "t.c(3:3): error: arguments of 3 overloads of 'k' don't match the parameters of call", 1},
      {"unsigned char x; unsigned char y;\nvoid f(void) {\n  x = x % y;\n}\n",
       "t.c(3:9): error: failed to find run-time routine '__rem_8_8' (declared in ardix.h)", 1},
      {"class C { public: int m; };\nint x;\nvoid f(void) {\n  x = Z::m;\n}\n",
       "t.c(4:7): error: unknown data type 'Z'", 1},
      {"class C { public: unsigned char v; unsigned char f(unsigned char n) { return v + n; } };\n"
       "unsigned char x;\nvoid g(void) {\n  x = C::f(2);\n}\n",
       "t.c(4:7): error: non-static method 'C::f' needs an object", 1},
  };
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_expression_messages");
  for (const Case& c : cases) {
    ProgramRun run = Compile(folder, c.source, {"-W2"});
    std::vector<std::string> messages = Messages(run.output);
    ASSERT_FALSE(messages.empty()) << c.source << run.output;
    EXPECT_EQ(messages.front(), c.first_message) << c.source << run.output;
    EXPECT_EQ(run.exit_code, c.exit_code) << c.source << run.output;
  }
}

// Statements, initialisers and definitions whose messages need no code.
TEST(TranslationProgram, StatementAndDefinitionMessages) {
  // Some faults are reported twice, first at the cause and then at the construct that failed
  // because of it. For "rom char t[2][2] = {{1,2},{3,4}};" the cause is the opening brace in
  // column 20 and the follow-up names t in column 10. Both must be listed, in that order, because
  // the whole message list is compared.
  const MessageCase cases[] = {
      {"void f(void) { break; }\n", {}, {"t.c(1:16): error: Invalid 'break' operation"}, 1},
      {"void f(void) { continue; }\n", {}, {"t.c(1:16): error: Invalid 'continue' operation"}, 1},
      {"int f(void) { return; }\n",
       {},
       {"t.c(1:15): error: function 'f' has return type 'signed int' and must return a value",
        "t.c(1:15): error: failed to generate expression"},
       1},
      {"void g(void) { return 5; }\n",
       {},
       {"t.c(1:16): warning: function 'g' has return type 'void' and can not return any value, "
        "expression ignored"},
       0},
      {"rom char t[2][2] = {{1,2},{3,4}};\n",
       {},
       {"t.c(1:20): error: only 8 bit pointers or one-dimensional arrays can have 'rom' storage "
        "type",
        "t.c(1:10): error: failed to initialize variable 't'"},
       1},
      {"struct S {int a;} s = \"ab\";\n",
       {},
       {"t.c(1:23): error: can't assign string to 'struct' variable",
        "t.c(1:19): error: failed to initialize variable 's'"},
       1},
      {"struct S { char a; bool b; };\n",
       {},
       {"t.c(1:1): error: class/struct/union can't have 'bit' data members"},
       1},
      {"struct S { char a; virtual void f(void); };\n",
       {},
       {"t.c(1:1): error: invalid specifier 'virtual', for performance reasons virtual functions "
        "can be used only in class objects"},
       1},
      {"struct s { char a; };\nstruct s { char b; };\n",
       {},
       {"t.c(2:1): error: redefinition of 'struct s' data type"},
       1},
      {"struct A { char a; };\nclass D : A { char q; };\n",
       {},
       {"t.c(2:1): error: invalid base type, for performance reasons class and struct objects "
        "can not be inherited from each other"},
       1},
  };
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_statements");
  for (const MessageCase& c : cases) {
    ProgramRun run = Compile(folder, c.source, c.options);
    EXPECT_EQ(Messages(run.output), c.messages) << c.source << run.output;
    EXPECT_EQ(run.exit_code, c.exit_code) << c.source << run.output;
  }
}

// delete needs no code selection: its call of the library's free lists.
TEST(TranslationProgram, DeleteListsItsCallOfFree) {
  // The source declares free itself, since it includes no header. p is an int pointer while free
  // takes void*, so the case also covers passing the pointer to a parameter of another pointer
  // type.
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_delete");
  ProgramRun run =
      Compile(folder, "void free(void *p); int *p;\nvoid f(void) {\n  delete p;\n}\n", {"-dev"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("CALL free ("), std::string::npos) << run.output;
}

// An object is constructed where it is declared and destroyed where its
// block ends; constructor arguments and function templates reach their
// instances.
TEST(TranslationProgram, ObjectsAndTemplatesListTheirCalls) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_objects");
  // C has two constructors, so c must pick the one without parameters and k(1, 2) the one with
  // two. D is declared without an object: its inheritance has to translate, but the expected list
  // holds no call for it.
  const char* source =
      "class C { public: char v; C() { } C(char a, int b) { } ~C() { } };\n"
      "class D : public C { public: char d; };\n"
      "template <class T> T twice(T a) { return a + a; }\n"
      "int x;\n"
      "void main(void) {\n  C c;\n  C k(1, 2);\n  x = twice<int>(x);\n}\n";
  ProgramRun run = Compile(folder, source, {"-dev"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  size_t main = run.output.find("main: -----");
  ASSERT_NE(main, std::string::npos) << run.output;
  std::string code = run.output.substr(main);
  // Narrows the search to main's own listing, so that calls listed under other functions cannot
  // supply a match. With no "Function end" in the text, find returns npos and the whole rest is
  // kept.
  code = code.substr(0, code.find("Function end"));
  const char* in_order[] = {"CALL C::C (", "CALL C::C (", "CALL twice (", "CALL C::~C (",
                            "CALL C::~C ("};
  size_t at = 0;
  for (const char* text : in_order) {
    size_t found = code.find(text, at);
    ASSERT_NE(found, std::string::npos) << text << "\n" << code;
    // Searching resumes one character past the match; without the step, the second "CALL C::C ("
    // would find the first call again and a single call would pass for two.
    at = found + 1;
  }
}

// Both operations must become calls: x = t[2] reaches __rom_get, and new char reaches alloc. The
// two routines are prototypes without bodies, which is enough here because the run ends before
// linking.
TEST(TranslationProgram, RomReadsAndNewListTheirCalls) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_rom_new");
  ProgramRun run = Compile(folder,
                           "unsigned char __rom_get(unsigned char, unsigned char);\n"
                           "void *alloc(unsigned char n);\n"
                           "rom char t[] = {1,2,3}; char x; char *p;\n"
                           "void f(void) {\n  x = t[2];\n  p = new char;\n}\n",
                           {"-dev"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("CALL __rom_get ("), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("CALL alloc ("), std::string::npos) << run.output;
}

// The example of the main job: a table indexed in a loop and a call.
TEST(TranslationProgram, CountExampleCompiles) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_count");
  std::string source;
  ASSERT_TRUE(
      platform::ReadWholeFile(std::string(TARVIX_SOURCE_DIR) + "/examples/count/main.c", &source));
  ProgramRun run = Compile(folder, source, {"-dev"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("CALL bits_in ("), std::string::npos) << run.output;
}

// The walk of a unit with no code to generate, and the function listings.
TEST(TranslationProgram, DeclarationsAndHandlersListTheirCode) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_listing");
  // These declarations must translate without one message on t.c. The two handlers come last,
  // interrupt before interrupt_low, and the slicing of the listing below relies on that order.
  const char* source =
      "int x, *p @ 0x20;\n"
      "char c @ 0x30;\n"
      "enum colour {RED, GREEN = 5, BLUE};\n"
      "typedef unsigned char byte_t;\n"
      "byte_t b;\n"
      "int (*handler)(int, char);\n"
      "int f(int a, char *s);\n"
      "void empty(void) {}\n"
      "void jumps(void) { L: ; goto L; }\n"
      "#pragma config OSC = HS, WDT = OFF\n"
      "#pragma OPTIMIZE \"1\"\n"
      "void interrupt(void) {}\n"
      "void interrupt_low(void) {}\n";
  ProgramRun run = Compile(folder, source, {"-dev", "-t", "PIC18F452"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Messages(run.output).empty()) << run.output;
  size_t high = run.output.find("interrupt: -----");
  size_t low = run.output.find("interrupt_low: -----");
  ASSERT_NE(high, std::string::npos) << run.output;
  ASSERT_NE(low, std::string::npos) << run.output;
  // The high handler's part ends where the low one's header starts, so low has to be the later
  // position; both are unsigned, and a reversed order would wrap the length and take in the whole
  // rest. The low part runs to the end of the output.
  std::string high_code = run.output.substr(high, low - high);
  std::string low_code = run.output.substr(low);
  const char* in_order[] = {"Function start (0x", "Context save", "Scope start", "Context restore",
                            "RETFIE 1", "Scope end", "Function end"};
  size_t at = 0;
  for (const char* text : in_order) {
    size_t found = high_code.find(text, at);
    ASSERT_NE(found, std::string::npos) << text << "\n" << high_code;
    at = found;
  }
  // On PIC18, RETFIE 1 restores WREG, STATUS and BSR from the fast return registers. A
  // high-priority interrupt can overwrite these while a low-priority handler runs, so the low
  // handler must end in the plain form. The tab and newline around RETFIE pin the form without an
  // operand.
  EXPECT_NE(low_code.find("\tRETFIE\n"), std::string::npos) << low_code;
  EXPECT_EQ(low_code.find("RETFIE 1"), std::string::npos) << low_code;
}

TEST(TranslationProgram, LinkerReadsTheTranslatedObject) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_object");
  ProgramRun run = Compile(folder,
                    "int x; char tab[4] @ 0x40;\nenum {A = 3};\nvoid interrupt(void) {}\n"
                    "void main(void) { L: ; goto L; }\n",
                    {"-t", "PIC18F452"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/link.txt";
  options.stderr_to_stdout = true;
  // The linker reads t.obj, which the compiler left in the same folder. The check rests on the
  // text it prints, not on its exit code.
  platform::RunProgram({kBin + "/lintrel_picmicro", "-t", "PIC18F452", "-dev", "obj", "t.obj"},
                       60000, options);
  std::string link;
  platform::ReadWholeFile(folder + "/link.txt", &link);
  EXPECT_NE(link.find("Extracting header done"), std::string::npos) << link;
  EXPECT_EQ(link.find("file error"), std::string::npos) << link;
}

// Configuration words: ours start from gpasm's default and each setting
// replaces its field, so whole words equal gpasm's CONFIG output.
std::map<uint32_t, uint32_t> HexConfigWords(const std::string& hex_path, bool pic18) {
  std::string text;
  platform::ReadWholeFile(hex_path, &text);
  // Bytes are collected under their full address first, because a HEX record may begin or end
  // between the two bytes of a word; words are put together afterwards.
  std::map<uint32_t, uint8_t> bytes;
  uint32_t upper = 0;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Eleven characters is the shortest Intel HEX record: the colon, then two digits of count,
    // four of address, two of type and two of checksum.
    if (line.size() < 11 || line[0] != ':') continue;
    auto byte = [&](size_t i) { return uint32_t(std::stoul(line.substr(1 + 2 * i, 2), nullptr, 16)); };
    uint32_t count = byte(0), address = (byte(1) << 8) | byte(2), type = byte(3);
    // A type 4 record gives the upper 16 address bits for the data records after it, until the
    // next type 4. With 0x0030 as the upper part, a data record at offset 1 lands on 0x300001.
    if (type == 4) upper = (byte(4) << 8) | byte(5);
    if (type != 0) continue;
    for (uint32_t i = 0; i < count; ++i) bytes[(upper << 16) + address + i] = uint8_t(byte(4 + i));
  }
  std::map<uint32_t, uint32_t> words;
  // PIC18 configuration registers are bytes and keep their byte address. The other devices have
  // one word at word address 0x2007, which HEX files store as two bytes from 0x400E, low byte
  // first: 0xF2 and 0x3F give words[0x2007] = 0x3FF2. A missing high byte counts as 0.
  for (const auto& [address, value] : bytes) {
    if (pic18 && address >= 0x300000 && address < 0x300010) words[address] = value;
    if (!pic18 && address >= 0x400E && address < 0x4010 && address % 2 == 0)
      words[address / 2] = value | (bytes.count(address + 1) ? bytes[address + 1] << 8 : 0);
  }
  return words;
}

struct ConfigCase {
  const char* device;
  const char* gpasm_device;
  std::vector<std::string> pragmas;  // each one #pragma config line
};

TEST(TranslationProgram, ConfigurationWordsEqualGpasms) {
  const ConfigCase cases[] = {
      {"PIC18F452", "p18f452", {"OSC = HS"}},
      {"PIC18F452", "p18f452", {"OSC = HS, WDT = OFF"}},
      {"PIC18F452", "p18f452", {"OSC = HS", "OSCS = ON"}},
      {"PIC18F4520", "p18f4520", {"OSC = HS"}},
      {"PIC18F4520", "p18f4520", {"OSC = HS, WDT = OFF"}},
      {"PIC18F4520", "p18f4520", {"OSC = HS", "FCMEN = ON"}},
      {"PIC16F84A", "p16f84a", {"FOSC = HS"}},
      {"PIC16F84A", "p16f84a", {"FOSC = HS, WDTE = OFF"}},
      {"PIC16F84A", "p16f84a", {"FOSC = HS", "PWRTE = ON"}},
      {"PIC16F877A", "p16f877a", {"FOSC = HS"}},
      {"PIC16F877A", "p16f877a", {"FOSC = HS, WDTE = OFF"}},
      {"PIC16F877A", "p16f877a", {"FOSC = HS", "LVP = OFF"}},
  };
  Environment().program_folder = kBin;
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "translation_config");
  for (const ConfigCase& c : cases) {
    // Adding 1 to the pointer skips the leading p: "p18f452" becomes "list p=18f452".
    std::string source, assembly = std::string("\tlist p=") + (c.gpasm_device + 1) + "\n";
    for (const std::string& pragma : c.pragmas) {
      source += "#pragma config " + pragma + "\n";
      std::string settings = pragma;
      assembly += "\tCONFIG " + settings + "\n";
    }
    assembly += "\torg 0\n\tnop\n\tend\n";
    oracle::ToolResult assembled = oracle::Assemble(folder, "ref", c.gpasm_device, assembly);
    ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output;
    // Chooses how HexConfigWords reads the file: single bytes for names containing 18F, the
    // combined word otherwise. Its keys must be in the same units as our records' addresses, which
    // are looked up in it below.
    bool pic18 = std::string(c.device).find("18F") != std::string::npos;
    std::map<uint32_t, uint32_t> expected = HexConfigWords(folder + "/ref.hex", pic18);

    CompilerSettings& settings = Settings();
    // Settings are global, so each case starts again from the defaults before its device is
    // chosen; the target name is in place before the model is bound to the driver.
    settings = CompilerSettings();
    settings.TargetName = c.device;
    BindModelToDriver();
    CompilationUnit unit;
    std::vector<char> buffer(source.begin(), source.end());
    // The buffer ends in a null, but the end passed to the parser is source.size(), which leaves
    // the null outside the text.
    buffer.push_back('\0');
    SourcePosition start;
    start.file = "t.c";
    ErrorCount = 0;
    ::testing::internal::CaptureStderr();
    UnitParse parsed = ParseCppUnit(buffer.data(), buffer.data() + source.size(), start);
    TranslateUnit(parsed);
    std::string messages = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(ErrorCount, 0) << c.device << " " << c.pragmas[0] << messages;
    const auto& data = GetModelSettings().ConfigurationData;
    ASSERT_FALSE(data.empty()) << c.device;
    for (const auto& record : data) {
      ASSERT_EQ(record.values.size(), 1u);
      // The loop goes through our records and looks each address up in gpasm's. count comes before
      // operator[], which would insert a 0 for an absent address and make a missing word look like
      // a wrong value.
      ASSERT_TRUE(expected.count(record.address)) << std::hex << record.address;
      EXPECT_EQ(record.values[0], expected[record.address])
          << c.device << " " << c.pragmas[0] << " word 0x" << std::hex << record.address;
    }
  }
  Environment().program_folder.clear();
}

// Storage and type words the grammar does not combine reach the type
// resolution only through other front ends; checked on hand-made nodes.
TEST(TypeResolution, WordCombinationsTheGrammarRefuses) {
  struct Case {
    std::vector<int> ids;
    const char* message;
  };
  // Of two storage words that exclude each other the later one is named: 30 before 29 complains of
  // 'rom', 29 before 30 of 'ram'. Type words that do not combine are shown joined without a blank,
  // so 203 and 204 give 'shortint'. For 24 and 25 the message names both.
  const Case cases[] = {
      {{30, 29, 202, 1}, "t.c(1:1): error: unexpected 'rom' keyword"},
      {{29, 30, 202, 1}, "t.c(1:1): error: unexpected 'ram' keyword"},
      {{31, 32, 204, 1}, "t.c(1:1): error: unexpected 'auto' keyword"},
      {{203, 204, 1}, "t.c(1:1): error: unknown data type 'shortint'"},
      {{205, 205, 1}, "t.c(1:1): error: unknown data type 'longlong'"},
      {{24, 25, 204, 1},
       "t.c(1:1): error: conflicting 'static' and 'extern' keywords (more than one storage class "
       "specified)"},
  };
  auto t = testing_support::Translate("");
  for (const Case& c : cases) {
    std::vector<ParseNode> nodes;
    for (int id : c.ids) {
      ParseNode node;
      node.id = id;
      node.start.file = "t.c";
      // Id 1 carries the declared name v. The other nodes have no text, so the words in the
      // messages have to come from the ids.
      node.text = id == 1 ? "v" : "";
      nodes.push_back(node);
    }
    ParseNodeIterator stop;
    StorageWords words;
    ResetDiagnosticStates();
    ::testing::internal::CaptureStderr();
    CDataType* type = ResolveDataType(NodeRange{nodes.begin(), nodes.end()}, &stop, &words, true,
                                      nullptr, nullptr);
    std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(type, nullptr);
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
