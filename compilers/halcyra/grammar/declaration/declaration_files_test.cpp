// Whole files of declarations through the compiler, one fixture file per
// case under testdata/. A fixture ends with its expectations:
//   //> a message line, exactly, in order (every "error:" and "warning:")
//   //= a text the -dump output holds
//   //$ more command-line arguments
//   //~ a reason why the text is no standard C (kept from the C oracle)
// The compiler reads each fixture through pp, so the system header's
// operator functions generate the initialisers.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

struct DeclarationFile {
  std::string text;
  std::vector<std::string> args, messages, dumped;
  bool dialect = false;
};

DeclarationFile ReadFixture(const std::string& name) {
  DeclarationFile fixture;
  fixture.text = ReadFile(std::string(TARVIX_SOURCE_DIR) +
                          "/compilers/halcyra/grammar/declaration/testdata/" + name + ".c");
  EXPECT_FALSE(fixture.text.empty()) << name;
  std::istringstream lines(fixture.text);
  for (std::string line; std::getline(lines, line);) {
    const std::string tag = line.substr(0, 4), rest = line.size() > 4 ? line.substr(4) : "";
    if (tag == "//> ") fixture.messages.push_back(rest);
    if (tag == "//= ") fixture.dumped.push_back(rest);
    if (tag == "//~ ") fixture.dialect = true;
    if (tag == "//$ ") {
      std::istringstream words(rest);
      for (std::string word; words >> word;) fixture.args.push_back(word);
    }
  }
  // The dialect's own words make a text no standard C as well.
  static const std::regex dialect_word(R"(@|\brom\b|\bbit\b|\bint24\b|enum\s+\w*\s*:)");
  if (std::regex_search(fixture.text, dialect_word)) fixture.dialect = true;
  return fixture;
}

const char* const kFixtures[] = {
    "redeclared",         "extern_then_static",    "extern_then_definition",
    "extern_other_type",  "extern_open_dimension", "index_limit",
    "index_limit_two_bytes", "zero_dimension",     "rom_uninitialised",
    "rom_string",         "rom_array",             "bit_field_width",
    "fixed_address",      "string_lists",          "enum_base_type",
    "enum_duplicate_element", "enum_unknown",      "enum_repeated",
    "enum_redefined",     "corpus",                "corpus_dialect",
    "enum_other_value",   "enum_trailing_comma",   "top_level_brace",
    "stray_constant",     "struct_string_excess",
};

TEST(HalcyraDeclarationFiles, MessagesExitCodeAndDump) {
  for (const char* name : kFixtures) {
    const DeclarationFile fixture = ReadFixture(name);
    const std::string folder = MakeFolder(std::string("declarations/") + name);
    WriteFile(folder + "/t.c", fixture.text);
    std::vector<std::string> args = {"-dump"};
    args.insert(args.end(), fixture.args.begin(), fixture.args.end());
    args.push_back("t.c");
    const CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", args, folder);
    EXPECT_EQ(MessageLines(run.out + run.err), fixture.messages) << name;
    bool errors = false;
    for (const std::string& message : fixture.messages) errors |= Contains(message, "error: ");
    EXPECT_EQ(run.exit_code, errors ? 1 : 0) << name << "\n" << run.out << run.err;
    for (const std::string& text : fixture.dumped)
      EXPECT_TRUE(Contains(run.out, text)) << name << ": no '" << text << "' in\n" << run.out;
  }
}

// Program memory is reached only through one pointer level to 8-bit data:
// the rom qualifier on any other type, however the type is spelled and
// wherever it is written, is refused by both compilers and leaves no
// object. The accepted forms are rom pointers (8 bits wide), not RAM ones.
TEST(HalcyraDeclarationFiles, RomOnEveryKindOfType) {
  const std::string shape = "error: rom variable must be of 'char *' type";
  const std::string unset = "error: rom variable must be initialised";
  // A rom pointer variable is 8 bits wide, a RAM one 16.
  auto eight_bits = [](const char* name) {
    return std::string("var: ") + name + R"( \S+ \(type: [^\n]*ptr level: 1, size: 8\))";
  };
  struct RomCase {
    const char* name;
    const char* text;
    std::vector<std::string> messages;  // empty: accepted
    std::string dumped;                 // accepted: how -dump shows the rom pointer
  };
  const RomCase cases[] = {
      {"int", "rom int n = 5;\n", {"t.c(1):  " + shape}},
      {"long", "rom long q = 7;\n", {"t.c(1):  " + shape}},
      {"unsigned_int_static", "static rom unsigned int u = 1;\n", {"t.c(1):  " + shape}},
      {"signed_char", "rom signed char s = 1;\n", {"t.c(1):  " + shape}},
      {"struct", "struct S { char a; char b; };\nrom struct S k = {1, 2};\n",
       {"t.c(2):  " + shape}},
      {"struct_defined_in_place", "rom struct T { char a; } k = {1};\n", {"t.c(1):  " + shape}},
      {"enum", "enum E { A };\nrom enum E e = A;\n", {"t.c(2):  " + shape}},
      {"typedef", "typedef int T;\nrom T x = 1;\n", {"t.c(2):  " + shape}},
      {"typedef_of_rom_int", "typedef rom int RI;\nRI x = 1;\n", {"t.c(2):  " + shape}},
      {"member", "struct S { char a;\n  rom int b; };\nstruct S s;\n", {"t.c(2):  " + shape}},
      {"char", "rom char c = 4;\n", {"t.c(1):  " + shape}},
      {"char_array", "rom char t[3] = {1,2,3};\n", {"t.c(1):  " + shape}},
      {"pointer_to_int", "rom int *p = \"ab\";\n", {"t.c(1):  " + shape}},
      {"pointer_to_pointer", "rom char **pp = 0;\n", {"t.c(1):  " + shape}},
      {"pointer_uninitialised", "rom char *p;\n", {"t.c(1):  " + unset}},
      {"local", "void main(void) {\n  rom int n = 5;\n}\n", {"t.c(2):  " + shape}},
      {"local_uninitialised", "void main(void) {\n  rom char *q;\n}\n", {"t.c(2):  " + unset}},
      {"parameter", "void f(char a,\n       rom int x) { }\n", {"t.c(2):  " + shape}},
      {"unnamed_parameter", "void f(rom long *);\n", {"t.c(1):  " + shape}},
      {"return_type", "int r;\nrom int f(void);\n", {"t.c(2):  " + shape}},
      {"cast", "int r, q;\nvoid main(void) {\n  r = (rom int)q;\n}\n", {"t.c(3):  " + shape}},
      {"cast_in_initialiser", "int r = (rom long *)0 != 0;\n", {"t.c(1):  " + shape}},
      {"template_argument", "template <class T> struct B { T v; };\nB<rom int> b;\n",
       {"t.c(2):  " + shape}},
      {"function_pointer_return", "rom int (*fp)(void);\n", {"t.c(1):  " + shape}},
      {"function_pointer_parameter", "void f(void (*cb)(char, rom int)) { }\n",
       {"t.c(1):  " + shape}},
      {"function_pointer_typedef", "typedef rom long (*F)(void);\n", {"t.c(1):  " + shape}},
      {"char_pointer", "rom char *p = \"hi\";\n", {}, eight_bits("p")},
      {"signed_char_pointer", "rom signed char *s = \"ab\";\n", {}, eight_bits("s")},
      {"typedef_char_pointer", "typedef char C;\nrom C *p = \"hi\";\n", {}, eight_bits("p")},
      {"typedef_of_rom_char", "typedef rom char RC;\nRC *p = \"hi\";\n", {}, eight_bits("p")},
      {"function_pointer_of_rom_pointers", "rom char *(*fp)(rom char *);\n", {},
       R"(var: fp \S+ )"},
      {"pointer_parameter_and_return", "rom char *f(rom char *s) { return s; }\n", {},
       R"(par: s \S+ \(type: rom char \*)"},
  };
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    for (const RomCase& c : cases) {
      const std::string folder = MakeFolder(std::string("declarations_rom/") + compiler + "_" +
                                            c.name);
      WriteFile(folder + "/t.c", c.text);
      WriteFile(folder + "/t.obj", "an object of an earlier compile");
      const CompilerRun run = RunCompiler(kBin + "/" + compiler, {"-dump", "t.c"}, folder);
      const std::string where = std::string(compiler) + " " + c.name;
      EXPECT_EQ(MessageLines(run.out + run.err), c.messages) << where;
      const bool accepted = c.messages.empty();
      EXPECT_EQ(run.exit_code, accepted ? 0 : 1) << where << "\n" << run.out << run.err;
      EXPECT_EQ(platform::FileExists(folder + "/t.obj") &&
                    ReadFile(folder + "/t.obj") != "an object of an earlier compile",
                accepted)
          << where;
      if (!c.dumped.empty())
        EXPECT_TRUE(std::regex_search(run.out, std::regex(c.dumped)))
            << where << "\n" << run.out;
    }
  }
}

// Every fixture the compiler accepts that is standard C is accepted by the
// host's C compiler too.
TEST(HalcyraDeclarationFiles, AcceptedStandardFixturesAreC) {
  for (const char* name : kFixtures) {
    const DeclarationFile fixture = ReadFixture(name);
    if (fixture.dialect || !fixture.messages.empty()) continue;
    const std::string folder = MakeFolder(std::string("declarations_c/") + name);
    WriteFile(folder + "/t.c", fixture.text);
    const CompilerRun run = RunProgramIn(
        {"/usr/bin/cc", "-std=c99", "-pedantic", "-fsyntax-only", "t.c"}, folder);
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.err;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
