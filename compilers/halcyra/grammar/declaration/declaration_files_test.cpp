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

std::vector<std::string> MessageLines(const std::string& output) {
  std::vector<std::string> messages;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (Contains(line, "error: ") || Contains(line, "warning: ")) messages.push_back(line);
  return messages;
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
    "stray_constant",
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
