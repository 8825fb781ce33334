#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/parse_node.h"
#include "grammar_cpp/cpp_parse.h"
#include "grammar_cpp/grammar_corpus_support.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_state.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kCorpus =
    std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/grammar_cpp/testdata/expression_corpus.txt";

Parsed Parse(const std::string& source, CppStartRule rule) {
  return ParseWith(
      [rule](const char* first, const char* last, const SourcePosition& start) {
        return ParseCppText(first, last, start, rule);
      },
      source);
}

std::string CorpusBlock(const std::string& source) {
  return CorpusBlock(Parse(source, CppStartRule::kExpression));
}

std::vector<CorpusEntry> ReadCorpus() { return ardix::ReadExpressionCorpus(kCorpus); }

// The corpus holds expressions of every operator level and literal form with
// the trees they must give (precedence, associativity, unary shapes, calls,
// member access, constant values, the optimizer's rewrites). With
// ARDIX_WRITE_CORPUS set the test rewrites the file from the current parser,
// for review.
TEST(CppExpressionCorpus, DumpsTheExpectedTrees) {
  std::vector<CorpusEntry> entries = ReadCorpus();
  ASSERT_GT(entries.size(), 100u);
  if (std::getenv("ARDIX_WRITE_CORPUS")) {
    std::ofstream out(kCorpus);
    for (const CorpusEntry& entry : entries)
      out << "== " << entry.source << "\n" << CorpusBlock(entry.source) << "\n";
    return;
  }
  for (const CorpusEntry& entry : entries)
    EXPECT_EQ(entry.expected, CorpusBlock(entry.source)) << "source: " << entry.source;
}

const std::string kUnitCorpus =
    std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/grammar_cpp/testdata/unit_corpus.txt";

std::string UnitCorpusBlock(const std::string& source) {
  return CorpusBlock(Parse(source, CppStartRule::kUnit));
}

std::vector<CorpusEntry> ReadUnitCorpus() { return ardix::ReadUnitCorpus(kUnitCorpus); }

// Small C and C++ units (declarations, structures, classes, templates, every
// statement, pragmas, asm blocks) with the trees and messages they must give.
// ARDIX_WRITE_CORPUS rewrites the expected parts from the current parser.
TEST(CppUnitCorpus, DumpsTheExpectedTreesAndMessages) {
  std::vector<CorpusEntry> entries = ReadUnitCorpus();
  ASSERT_GT(entries.size(), 50u);
  if (std::getenv("ARDIX_WRITE_CORPUS")) {
    std::ofstream out(kUnitCorpus);
    for (const CorpusEntry& entry : entries)
      out << "== " << entry.title << "\n"
          << entry.source << "==>\n"
          << UnitCorpusBlock(entry.source) << "\n";
    return;
  }
  for (const CorpusEntry& entry : entries)
    EXPECT_EQ(entry.expected, UnitCorpusBlock(entry.source)) << entry.title;
}

// The first node with the id, depth first.
const ParseNode* Find(const std::vector<ParseNode>& nodes, int id) {
  for (const ParseNode& node : nodes) {
    if (node.id == id) return &node;
    if (const ParseNode* found = Find(node.children, id)) return found;
  }
  return nullptr;
}

TEST(CppDeepNesting, TwoHundredLevelsParse) {
  for (const char* form : {"-(:)", "f(:)", "a[:]", "(int)(:)", "sizeof(:)"}) {
    std::string open(form, std::strchr(form, ':')), close(std::strchr(form, ':') + 1);
    std::string source;
    for (int i = 0; i < 200; ++i) source += open;
    source += "x";
    for (int i = 0; i < 200; ++i) source += close;
    EXPECT_TRUE(Parse(source, CppStartRule::kExpression).unit.full) << form;
  }
}

TEST(CppDeepNesting, TwoHundredParenthesesParse) {
  std::string source = std::string(200, '(') + "x" + std::string(200, ')');
  Parsed parsed = Parse(source, CppStartRule::kExpression);
  ASSERT_TRUE(parsed.unit.full);
  const ParseNode* node = &parsed.unit.nodes.front();
  int depth = 0;
  while (node->id == expression_ID && node->children.size() == 1) {
    node = &node->children.front();
    ++depth;
  }
  EXPECT_EQ(depth, 201);
  EXPECT_EQ(node->text, "x");
}

TEST(CppDeepNesting, NestingBeyondTheLimitIsASyntaxErrorNotACrash) {
  for (const char* open : {"(", "-", "- ", "-(", "a=", "f(", "a[", "s.", "a?b:", "(int)"}) {
    std::string source;
    for (int i = 0; i < 100000; ++i) source += open;
    source += "x";
    Parsed parsed = Parse(source, CppStartRule::kExpression);
    EXPECT_FALSE(parsed.unit.full) << open;
  }
}

// The template-call look-ahead reads whole argument lists; every way back
// out of a nesting tries it again at the same places, which without its
// remembered outcomes takes exponential time (this input would not finish).
TEST(CppDeepNesting, TemplateCallLookAheadsAreTriedOncePerPlace) {
  std::string comparisons, calls;
  for (int i = 0; i < 60; ++i) {
    comparisons += "(a<";
    calls += "f<";
  }
  comparisons += "b";
  calls += "a";
  for (int i = 0; i < 60; ++i) {
    comparisons += ")";
    calls += ">(x)";
  }
  EXPECT_TRUE(Parse(comparisons, CppStartRule::kExpression).unit.full);
  EXPECT_TRUE(Parse(calls, CppStartRule::kExpression).unit.full);
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Blocks, statements and structures nest through look-aheads and several
// alternatives that try the same text; each level must cost the same, not
// multiply the cost of the levels inside it (these inputs would not finish).
TEST(CppDeepNesting, StatementsStructuresAndCastsNest) {
  const std::string nested[] = {
      "void f(void) { " + Repeated("{ ", 300) + "x;" + Repeated(" }", 300) + " }",
      "void f(void) { " + Repeated("if (x) while (y) ", 150) + "x; }",
      Repeated("struct S { int a; ", 40) + "int z; " + Repeated("} m; ", 39) + "};",
      "class T { int a; }; void f(void) { x = " + Repeated("(T<", 30) + "1" +
          Repeated(">)0", 30) + "; }",
  };
  for (const std::string& source : nested) {
    Parsed parsed = Parse(source, CppStartRule::kUnit);
    EXPECT_TRUE(parsed.unit.full) << source.substr(0, 60);
    EXPECT_EQ(parsed.messages, "") << source.substr(0, 60);
  }
  std::string too_deep = "void f(void) { " + Repeated("{ ", 100000) + "x;" + Repeated(" }", 100000) + " }";
  EXPECT_FALSE(Parse(too_deep, CppStartRule::kUnit).unit.full);
}

// "--" and "++" read both as one operator and as two signs: every place of a
// run of signs is tried both ways, which without the remembered failures
// doubles the work about every two signs (forty signs took minutes). The
// work is counted as entries of the unary rule, not timed.
TEST(CppDeepNesting, RunsOfSignsCostWorkInProportionToTheirLength) {
  struct Run {
    std::string signs;
    bool with_operand;
    bool parses;
  };
  const Run runs[] = {
      {std::string(24, '-'), false, false},
      {Repeated("-+--", 6), false, false},
      {std::string(40, '-'), false, false},
      {std::string(40, '+'), false, false},
      {std::string(1000, '-'), true, true},
      {std::string(1000, '+'), false, false},
      {Repeated("-+", 450), true, true},
      {Repeated("--+", 300), false, false},
      {Repeated("+-++--", 150), true, true},
      {Repeated("- -", 300), false, false},
      // Beyond the nesting limit: a syntax error, found in the same time.
      {std::string(10000, '-'), true, false},
      {std::string(10000, '+'), false, false},
      {Repeated("-+--++-", 1500), true, false},
  };
  for (const Run& run : runs) {
    std::string source = "int x = " + run.signs + (run.with_operand ? "1;" : ";");
    Parsed parsed = Parse(source, CppStartRule::kUnit);
    std::string title = run.signs.substr(0, 12) + "... (" + std::to_string(run.signs.size()) + ")";
    EXPECT_EQ(parsed.unit.full, run.parses) << title;
    ASSERT_LE(LastCppUnaryTries(), 4 * run.signs.size() + 20) << title;
  }
}

// Names that declarations enter decide what is an identifier.
TEST(CppNameTables, DeclaredNamesAreNoIdentifiers) {
  Parsed typed = Parse("typedef int T; int f(void) { return T + 1; }", CppStartRule::kUnit);
  EXPECT_FALSE(typed.unit.full);
  Parsed digit = Parse("typedef int T; int f(void) { return T1 + 1; }", CppStartRule::kUnit);
  EXPECT_TRUE(digit.unit.full);
  // A type name beginning with a keyword stays an identifier.
  Parsed keyword = Parse("typedef int int1; int f(void) { return int1 + 1; }", CppStartRule::kUnit);
  EXPECT_TRUE(keyword.unit.full);

  Parsed enumerated =
      Parse("enum C { RED, GREEN }; int f(void) { return GREEN + 1; }", CppStartRule::kUnit);
  ASSERT_TRUE(enumerated.unit.full);
  const ParseNode* sum = Find(enumerated.unit.nodes, additive_expression_ID);
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->children.front().id, enumerator_ID);
  EXPECT_EQ(sum->children.front().text, "GREEN");

  // Whole words: "abcd" is no entry although "abc" is one, and no shorter
  // entry is tried.
  Parsed longest = Parse("typedef int ab; typedef int abc; int f(void) { return abcd + ab1; }",
                         CppStartRule::kUnit);
  EXPECT_TRUE(longest.unit.full);
  // The tables are emptied for every parse.
  Parsed next = Parse("int f(void) { return T + GREEN; }", CppStartRule::kUnit);
  EXPECT_TRUE(next.unit.full);
}

TEST(CppNameTables, OccurrencesAndRemoval) {
  NameTable table;
  table.Insert("ab");
  table.Insert("abc");
  table.Insert("abc");
  table.Remove("ab");
  EXPECT_FALSE(table.Contains("ab"));
  EXPECT_TRUE(table.HasPrefix("ab"));
  table.Remove("abc");
  EXPECT_TRUE(table.Contains("abc"));
  table.Remove("abc");
  table.Remove("missing");
  EXPECT_FALSE(table.Contains("abc"));
  table.InsertIfAbsent("x");
  table.InsertIfAbsent("x");
  EXPECT_EQ(table.Occurrences("x"), 1);
  table.Insert("");
  EXPECT_FALSE(table.HasPrefix("y"));
}

// Structure tags last until the level they were recorded on is popped; a
// removal takes one occurrence, so an earlier declaration of the same name
// survives.
TEST(CppParseState, StructureTagLevels) {
  ResetParseState();
  RememberStructName("S");
  EnterPendingStructName();  // file level
  PushDatatypeLevel();
  RememberStructName("B");
  EnterPendingStructName();
  RememberStructName("S");
  EnterPendingStructName();  // already recorded: no change
  type_names.Insert("T");
  RememberStructName("T");
  EnterPendingStructName();  // a second occurrence of a typedef name
  EXPECT_TRUE(type_names.Contains("B"));
  PopDatatypeLevel();
  EXPECT_FALSE(type_names.Contains("B"));
  EXPECT_TRUE(type_names.Contains("S"));
  EXPECT_TRUE(type_names.Contains("T"));
  EXPECT_TRUE(pending_struct_name.empty());

  RememberStructName("P");  // emptied by the reset too
  constant_expression_flag = false;
  ResetParseState();
  EXPECT_FALSE(type_names.Contains("S"));
  EXPECT_TRUE(pending_struct_name.empty());
  EXPECT_EQ(datatype_levels.size(), 1u);
  PopDatatypeLevel();
  PopDatatypeLevel();  // an empty stack changes nothing
  EXPECT_TRUE(datatype_levels.empty());
  pending_struct_name.clear();
}

// Positions follow the preprocessor's markers; line breaks of every form
// count once.
TEST(CppPositions, MarkersLineBreaksAndTabs) {
  Parsed marked = Parse("char a;\n#line 5 \"a.c\"\nint x;\n", CppStartRule::kUnit);
  ASSERT_TRUE(marked.unit.full);
  const ParseNode* type = Find(marked.unit.nodes, INT_ID);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->start.file, "a.c");
  EXPECT_EQ(type->start.line, 5);
  EXPECT_EQ(type->start.column, 1);

  Parsed breaks = Parse("int a;\r\nint b;\n\rint c;\rint\td;", CppStartRule::kUnit);
  ASSERT_TRUE(breaks.unit.hit);
  std::vector<int> lines;
  for (const ParseNode& node : breaks.unit.nodes.front().children) {
    if (const ParseNode* word = Find({node}, INT_ID)) lines.push_back(word->start.line);
    if (const ParseNode* name = Find({node}, identifier_ID))
      if (name->text == "d") {
        EXPECT_EQ(name->start.column, 5);
      }
  }
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4}));
}

TEST(CppPositions, ErrorsReportTheLineOfTheirPosition) {
  Parsed parsed =
      Parse("#line 7 \"m.c\"\nint f(void) {\n  return g(1\n;\n}\n", CppStartRule::kUnit);
  EXPECT_EQ(parsed.messages, "m.c(8): error: missing right paren\n");
}

TEST(CppUnit, EmptyTextAndTrailingWhiteSpace) {
  Parsed empty = Parse("  /* nothing */\n", CppStartRule::kUnit);
  EXPECT_TRUE(empty.unit.full);
  ASSERT_EQ(empty.unit.nodes.size(), 1u);
  EXPECT_EQ(empty.unit.nodes.front().id, entry_ID);
  EXPECT_TRUE(empty.unit.nodes.front().children.empty());

  Parsed closed = Parse("int a;\n// done\n", CppStartRule::kUnit);
  EXPECT_TRUE(closed.unit.full);
}

// An empty block keeps the node of its opening brace (kept, so the block
// node exists); string literals may span lines and join across comments.
TEST(CppUnit, BlockAndStringShapes) {
  Parsed block = Parse("int f(void) { {} }", CppStartRule::kUnit);
  ASSERT_TRUE(block.unit.full);
  const ParseNode* body = Find(block.unit.nodes, compound_statement_ID);
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->children.size(), 1u);
  EXPECT_EQ(body->children.front().id, 0);
  EXPECT_EQ(body->children.front().text, "{");

  Parsed strings = Parse("\"a\nb\" /* c */ L\"d\"", CppStartRule::kExpression);
  EXPECT_EQ(strings.dump,
            "103 (expression_ID)\n"
            "    8 (\"a\nb\" /* c */ L\"d\")\n"
            "        0 (\"a\nb\")\n"
            "        0 (L\"d\")\n");
}

struct SmallGrammarCase {
  CppStartRule rule;
  const char* source;
  const char* dump;
};

TEST(CppSmallGrammars, StorageWordsAndFixedAddresses) {
  const SmallGrammarCase cases[] = {
      {CppStartRule::kStorageSpecifier, "static", "24 (static)\n"},
      {CppStartRule::kStorageSpecifier, "extern", "25 (extern)\n"},
      {CppStartRule::kStorageSpecifier, "inline", "26 (inline)\n"},
      {CppStartRule::kStorageSpecifier, "volatile", "37 (volatile)\n"},
      {CppStartRule::kStorageSpecifier, "staticx", "24 (static)\n"},
      {CppStartRule::kFixedAddress, "0x20", "2 (20)\n"},
      {CppStartRule::kFixedAddress, "0x20ul", "2 (20)\n"},
      {CppStartRule::kFixedAddress, "-0x20", "2 (-0x20)\n"},
      {CppStartRule::kFixedAddress, "12", "4 (0)\n"},
      {CppStartRule::kFixedAddress, "0x20 . 3", "7 (0x20 . 3)\n    2 (20)\n    0 (.)\n    4 (0)\n"},
  };
  for (const SmallGrammarCase& c : cases) {
    Parsed parsed = Parse(c.source, c.rule);
    EXPECT_EQ(parsed.dump, c.dump) << c.source;
  }
  EXPECT_FALSE(Parse("Static", CppStartRule::kStorageSpecifier).unit.hit);
}

// Every name the driver's dump prints is the name of the same number in the
// grammar's table, and no number appears twice there.
TEST(CppNodeIds, DriverDumpNamesAgreeWithTheTable) {
  struct Named {
    int id;
    const char* name;
  };
  const Named table[] = {
#define NAMED_ID(name, number) {number, #name},
      ARDIX_CPP_NODE_IDS(NAMED_ID)
#undef NAMED_ID
  };
  for (const Named& entry : table) {
    const char* driver_name = NodeIdName(entry.id);
    if (driver_name) {
      EXPECT_STREQ(driver_name, entry.name) << entry.id;
    }
    int uses = 0;
    for (const Named& other : table) uses += other.id == entry.id;
    EXPECT_EQ(uses, 1) << entry.id;
  }
}

struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

ProgramRun RunArdixCpp(const std::string& folder, const std::vector<std::string>& arguments) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_path = folder + "/err.txt";
  std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-npp", "-obj",
                                   folder};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  platform::ProcessResult result = platform::RunProgram(argv, 60000, options);
  ProgramRun run;
  if (result.outcome == platform::ProcessOutcome::Exited) run.exit_code = result.exit_code;
  platform::ReadWholeFile(options.stdout_path, &run.out);
  platform::ReadWholeFile(options.stderr_path, &run.err);
  return run;
}

std::string ProgramFolder(const std::string& name) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/" + name;
  platform::RunProgram({"/bin/mkdir", "-p", folder}, 5000);
  return folder;
}

// The source the parse benchmark times (bench/), parsed without timing: a
// generated unit of 2,000 lines of declarations, structures and functions
// with every kind of statement.
TEST(CppProgram, GeneratedTwoThousandLineSourceParses) {
  std::string folder = ProgramFolder("grammar_cpp_generated");
  std::string source = folder + "/generated.c";
  platform::ProcessOptions options;
  options.stdout_path = source;
  platform::ProcessResult generated = platform::RunProgram(
      {"/usr/bin/python3", std::string(TARVIX_SOURCE_DIR) + "/bench/generate_c_source.py", "2000"},
      30000, options);
  ASSERT_EQ(generated.exit_code, 0);
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(source, &text));
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2000);

  // The whole text parses without a message (what the translation then
  // makes of it is not this grammar's business).
  Parsed parsed = Parse(text, CppStartRule::kUnit);
  EXPECT_TRUE(parsed.unit.full);
  EXPECT_EQ(parsed.messages, "");

  ProgramRun run = RunArdixCpp(folder, {"-dev", source});
  // Every generated function made it into the program's tree.
  auto count = [](const std::string& in, const std::string& what) {
    size_t found = 0;
    for (size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++found;
    return found;
  };
  size_t functions = count(text, "\nint work");
  EXPECT_EQ(count(run.out, "\n    110 (function_def_ID)"), functions);
  EXPECT_GT(functions, 90u);
}

// Names one file declares are unknown in the next file of the same run: its
// typedef names, structure tags and a tag remembered but never entered.
TEST(CppProgram, NoNamesCarryOverToTheNextFile) {
  std::string folder = ProgramFolder("grammar_cpp_two_files");
  // Two parses in one process, as the compiler parses the files of a run.
  Parsed first = Parse("typedef int T;\nstruct S { int a; };\nstruct P { int b; } p;\n",
                       CppStartRule::kUnit);
  EXPECT_TRUE(first.unit.full);
  EXPECT_EQ(first.messages, "");
  Parsed second = Parse("int T;\nint S;\nstruct { int c; };\nint P;\n", CppStartRule::kUnit);
  EXPECT_TRUE(second.unit.full);
  EXPECT_EQ(second.messages, "");
}

// The Ardix++ compilers parse with this grammar.
TEST(CppProgram, ArdixCppCompilesExpressions) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/grammar_cpp_program";
  platform::RunProgram({"/bin/mkdir", "-p", folder}, 5000);
  std::string source = folder + "/expr.c";
  std::string nested = std::string(200, '(') + "a" + std::string(200, ')');
  std::string text = "int a;\nint f(int x) {\n  a = x * 1 + 'b' - 0x10 + " + nested +
                     ";\n  return sizeof(int) + f(a, 2.5) ? -a : !a;\n}\n";
  Parsed parsed = Parse(text, CppStartRule::kUnit);
  EXPECT_TRUE(parsed.unit.full);
  EXPECT_EQ(parsed.messages, "");
  ASSERT_TRUE(platform::WriteFileAtomically(source, text));
  for (const char* program : {"ardix++_pic18", "ardix++_pic16"}) {
    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/out.txt";
    options.stderr_path = folder + "/err.txt";
    platform::ProcessResult result = platform::RunProgram(
        {std::string(TARVIX_BIN_DIR) + "/" + program, "-obj", folder, source}, 30000, options);
    std::string err;
    platform::ReadWholeFile(options.stderr_path, &err);
    // The program parses it: whatever it reports comes after the parse, at
    // a position inside the function, never as a syntax error.
    EXPECT_EQ(result.outcome, platform::ProcessOutcome::Exited);
    EXPECT_EQ(err.find("missing"), std::string::npos) << program << err;
    EXPECT_EQ(err.find("general error"), std::string::npos) << program << err;
  }
  ASSERT_TRUE(platform::WriteFileAtomically(source, "int f(void) {\n  return f(1;\n}\n"));
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_path = folder + "/err.txt";
  platform::ProcessResult result = platform::RunProgram(
      {std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-obj", folder, source}, 30000, options);
  std::string err;
  platform::ReadWholeFile(options.stderr_path, &err);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(err.find(source + "(2): error: missing right paren"), std::string::npos) << err;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
