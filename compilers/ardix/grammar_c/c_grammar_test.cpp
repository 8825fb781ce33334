#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "container/container_format.h"
#include "container/image_reader.h"
#include "container/object_envelope.h"
#include "container/object_key.h"
#include "container/object_records.h"
#include "driver/diagnostics.h"
#include "driver/parse_node.h"
#include "grammar_c/c_parse.h"
#include "grammar_cpp/grammar_corpus_support.h"
#include "grammar_cpp/node_ids.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kTestData = std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/grammar_c/testdata/";
const std::string kCorpus = kTestData + "expression_corpus.txt";
const std::string kUnitCorpus = kTestData + "unit_corpus.txt";

Parsed Parse(const std::string& source, CStartRule rule) {
  return ParseWith(
      [rule](const char* first, const char* last, const SourcePosition& start) {
        return ParseCText(first, last, start, rule);
      },
      source);
}

std::string CorpusBlock(const std::string& source, CStartRule rule) {
  return CorpusBlock(Parse(source, rule));
}

std::vector<CorpusEntry> ReadExpressionCorpus() { return ardix::ReadExpressionCorpus(kCorpus); }
std::vector<CorpusEntry> ReadUnitCorpus() { return ardix::ReadUnitCorpus(kUnitCorpus); }

// The corpus holds expressions of every operator level and primary form with
// the trees they must give (precedence, unary and postfix shapes, calls,
// member access, constant folding that keeps effects). With
// ARDIX_WRITE_CORPUS set the test rewrites the file from the current parser,
// for review.
TEST(CExpressionCorpus, DumpsTheExpectedTrees) {
  std::vector<CorpusEntry> entries = ReadExpressionCorpus();
  ASSERT_GT(entries.size(), 30u);
  if (std::getenv("ARDIX_WRITE_CORPUS")) {
    std::ofstream out(kCorpus);
    for (const CorpusEntry& entry : entries)
      out << "== " << entry.source << "\n" << CorpusBlock(entry.source, CStartRule::kExpression)
          << "\n";
    return;
  }
  for (const CorpusEntry& entry : entries)
    EXPECT_EQ(entry.expected, CorpusBlock(entry.source, CStartRule::kExpression))
        << "source: " << entry.source;
}

// Small C units (declarations, typedefs, enums, structures, function
// pointers, fixed addresses, every statement, pragmas, asm blocks, the C
// words) with the trees and messages they must give. ARDIX_WRITE_CORPUS
// rewrites the expected parts from the current parser.
TEST(CUnitCorpus, DumpsTheExpectedTreesAndMessages) {
  std::vector<CorpusEntry> entries = ReadUnitCorpus();
  ASSERT_GT(entries.size(), 30u);
  if (std::getenv("ARDIX_WRITE_CORPUS")) {
    std::ofstream out(kUnitCorpus);
    for (const CorpusEntry& entry : entries)
      out << "== " << entry.title << "\n"
          << entry.source << "==>\n"
          << CorpusBlock(entry.source, CStartRule::kUnit) << "\n";
    return;
  }
  for (const CorpusEntry& entry : entries)
    EXPECT_EQ(entry.expected, CorpusBlock(entry.source, CStartRule::kUnit)) << entry.title;
}

void CollectIds(const std::vector<ParseNode>& nodes, std::set<int>* ids) {
  for (const ParseNode& node : nodes) {
    ids->insert(node.id);
    CollectIds(node.children, ids);
  }
}

// The C grammar has no classes, access sections, methods, new or delete:
// none of their node ids occurs in any tree of either corpus.
TEST(CCorpora, NoTreeHoldsACppOnlyNode) {
  std::set<int> ids;
  for (const CorpusEntry& entry : ReadExpressionCorpus())
    CollectIds(Parse(entry.source, CStartRule::kExpression).unit.nodes, &ids);
  for (const CorpusEntry& entry : ReadUnitCorpus())
    CollectIds(Parse(entry.source, CStartRule::kUnit).unit.nodes, &ids);
  ASSERT_GT(ids.size(), 60u);
  for (int id : {66, 69, 70, 71, 73, 74, 75, 155, 158, 161, 163})
    EXPECT_EQ(ids.count(id), 0u) << id;
}

// Every syntax message of the grammar, each from a unit that gives it, at
// the line where it stands.
TEST(CMessages, EveryReportOnce) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"int f(void) {\n  g(1\n;\n}", "t.c(2): error: missing right paren"},
      {"int x = (int)", "t.c(1): error: unexpected end of expression"},
      {"int x = sizeof(int;", "t.c(1): error: missing right paren"},
      {"void f(void) { if x) ; }", "t.c(1): error: missing left paren"},
      {"void f(void) { x = 1 }", "t.c(1): error: missing semicolon"},
      {"void f(void) { switch (x) { case 1 break; } }", "t.c(1): error: missing colon"},
      {"void f(void) { switch (x) case 1: ; }", "t.c(1): error: missing left brace"},
      {"int a[2] = {1, 2;", "t.c(1): error: missing right brace"},
      {"typedef void (f)(void);", "t.c(1): error: missing '*'"},
      {"void (*const f)(void);", "t.c(1): error: const function pointer not supported"},
      {"struct s { int a : 3; };", "t.c(1): error: bit fields are not supported"},
      {"int x @ ;", "t.c(1): error: missing fixed address"},
      {"x y;", "t.c(1): error: unexpected identifier"},
      {"struct;", "t.c(1): error: identifier expected"},
      {"enum 3 { A };", "t.c(1): error: unexpected constant"},
      {"int a, *;", "t.c(1): error: variable name expected"},
      {"int x(5)[2];", "t.c(1): error: unexpected '['"},
      {"void f(void) { for (;;) ; else ; }", "t.c(1): error: unexpected 'else'"},
      {"void f(void) { return (); }", "t.c(1): error: general error"},
      {"foo bar(int a) {}", "t.c(1): error: function has undefined return type"},
      {"void f(void) { if }", "t.c(1): error: error in 'if' expression"},
      {"void f(void) { while }", "t.c(1): error: error in 'while' expression"},
      {"void f(void) { do }", "t.c(1): error: error in 'do/while' expression"},
      {"void f(void) { for }", "t.c(1): error: error in 'for' expression"},
      {"void f(void) { switch }", "t.c(1): error: error in 'switch' expression"},
      {"void f(void) {\n  {\n  x = 1;\n", "t.c(4): error: missing right paren"},
      {"#pragma foo bar\nint x;", "t.c(1): warning: unknown or invalid pragma (ignored)"},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.source, CStartRule::kUnit);
    EXPECT_NE(parsed.messages.find(c.message), std::string::npos)
        << c.source << "\n" << parsed.messages;
  }
}

TEST(CDeepNesting, TwoHundredLevelsParse) {
  for (const char* form : {"(:)", "-(:)", "f(:)", "a[:]", "(int)(:)", "sizeof(:)"}) {
    std::string open(form, std::strchr(form, ':')), close(std::strchr(form, ':') + 1);
    std::string source;
    for (int i = 0; i < 200; ++i) source += open;
    source += "x";
    for (int i = 0; i < 200; ++i) source += close;
    EXPECT_TRUE(Parse(source, CStartRule::kExpression).unit.full) << form;
  }
}

TEST(CDeepNesting, NestingBeyondTheLimitIsASyntaxErrorNotACrash) {
  for (const char* open : {"(", "-", "a=", "f(", "a[", "s.", "a?b:", "(int)"}) {
    std::string source;
    for (int i = 0; i < 100000; ++i) source += open;
    source += "x";
    EXPECT_FALSE(Parse(source, CStartRule::kExpression).unit.full) << open;
  }
  std::string blocks =
      "void f(void) { " + std::string(100000, '{') + "x;" + std::string(100000, '}') + " }";
  EXPECT_FALSE(Parse(blocks, CStartRule::kUnit).unit.full);
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Blocks, statements, structures and casts nest through look-aheads and
// several alternatives that try the same text; each level must cost the
// same, not multiply the cost of the levels inside it.
TEST(CDeepNesting, StatementsStructuresAndCastsNest) {
  const std::string nested[] = {
      "void f(void) { " + Repeated("{ ", 300) + "x;" + Repeated(" }", 300) + " }",
      "void f(void) { " + Repeated("if (x) while (y) ", 150) + "x; }",
      Repeated("struct S { int a; ", 40) + "int z; " + Repeated("} m; ", 39) + "};",
      "typedef int T; void f(void) { x = " + Repeated("(T)(", 200) + "1" +
          Repeated(")", 200) + "; }",
  };
  for (const std::string& source : nested) {
    Parsed parsed = Parse(source, CStartRule::kUnit);
    EXPECT_TRUE(parsed.unit.full) << source.substr(0, 60);
    EXPECT_EQ(parsed.messages, "") << source.substr(0, 60);
  }
}

// "--" and "++" read both as one operator and as two signs: every place of a
// run of signs is tried both ways, which without the remembered failures
// doubles the work about every two signs. The work is counted as entries of
// the unary rule, not timed.
TEST(CDeepNesting, RunsOfSignsCostWorkInProportionToTheirLength) {
  struct Run {
    std::string signs;
    bool with_operand;
    bool parses;
  };
  const Run runs[] = {
      {std::string(40, '-'), false, false},
      {std::string(40, '+'), false, false},
      {std::string(1000, '-'), true, true},
      {Repeated("-+", 450), true, true},
      {Repeated("+-++--", 150), true, true},
      {Repeated("- -", 300), false, false},
      // Beyond the nesting limit: a syntax error, found in the same time.
      {std::string(10000, '-'), true, false},
      {std::string(10000, '+'), true, false},
      {std::string(10000, '+'), false, false},
      {Repeated("-+--++-", 1500), true, false},
  };
  for (const Run& run : runs) {
    std::string source = "int x = " + run.signs + (run.with_operand ? "1;" : ";");
    Parsed parsed = Parse(source, CStartRule::kUnit);
    std::string title = run.signs.substr(0, 12) + "... (" + std::to_string(run.signs.size()) + ")";
    EXPECT_EQ(parsed.unit.full, run.parses) << title;
    ASSERT_LE(LastCUnaryTries(), 4 * run.signs.size() + 20) << title;
  }
}

// Positions follow the preprocessor's markers.
TEST(CPositions, ErrorsReportTheFileAndLineOfTheirMarker) {
  Parsed parsed = Parse("#line 7 \"m.h\"\nint f(void) {\n  return g(1\n;\n}\n#line 3 \"t.c\"\n",
                        CStartRule::kUnit);
  EXPECT_EQ(parsed.messages, "m.h(8): error: missing right paren\n");
}

struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

ProgramRun RunProgram(const std::string& program, const std::string& folder,
                      const std::vector<std::string>& arguments) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_path = folder + "/err.txt";
  std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/" + program, "-obj", folder};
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
  platform::RunProgram({"/bin/rm", "-rf", folder}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", folder}, 5000);
  return folder;
}

size_t Count(const std::string& in, const std::string& what) {
  size_t found = 0;
  for (size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++found;
  return found;
}

// The compiler id in an object's reserved block.
int ObjectCompilerId(const std::string& path) {
  std::string file, key, error, image;
  if (!platform::ReadWholeFile(path, &file) || !container::ReadObjectKey(&key, &error)) return -1;
  size_t offset = 0;
  uint16_t version = 0;
  if (container::ReadNextContainer(file, &offset, key, &image, &version) !=
      container::EnvelopeStatus::kImage)
    return -1;
  container::ImageReader in(image);
  if (in.Bytes(5) != "VESKA" || in.U8() != container::kTagReserved) return -1;
  container::ReservedBlock reserved;
  if (!container::ReadReservedBlockFields(in, &reserved)) return -1;
  return reserved.compiler_id;
}

// Both C compilers parse with the C grammar: a unit the grammar accepts
// (and the translation too) exits 0 with an object of the Ardix compiler
// id; -dev prints the tree.
TEST(CProgram, BothCompilersParseWithTheCGrammar) {
  std::string folder = ProgramFolder("grammar_c_program");
  std::string nested = std::string(200, '(') + "a" + std::string(200, ')');
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder + "/t.c", "int a;\nint new;\nfloat g;\nint f(int x) {\n  a = x * 1;\n  a = a + 'b';\n"
                       "  a = a - 0x10;\n  a = a + " + nested +
                           ";\n  g = 2.5;\n  return sizeof(int) + f(a) ? -a : !a;\n}\n"));
  for (const char* program : {"ardix_pic18", "ardix_pic16"}) {
    ProgramRun run = RunProgram(program, folder, {"-dev", "t.c"});
    EXPECT_EQ(run.exit_code, 0) << program << run.err;
    EXPECT_NE(run.out.find("\n    110 (function_def_ID)"), std::string::npos) << program;
    EXPECT_NE(run.out.find("        1 (new)"), std::string::npos) << program;
    EXPECT_EQ(ObjectCompilerId(folder + "/t.obj"), container::kCompilerArdix) << program;
  }
}

// Words that no C rule accepts stop the parse; the driver reports the
// failure at the line where it stopped and exits 1 without an object.
TEST(CProgram, UnacceptedWordsStopTheParse) {
  const char* const sources[] = {"register int x;", "ram char c;", "long int x;",
                                 "typedef float F;", "class C c;"};
  std::string folder = ProgramFolder("grammar_c_stop");
  for (const char* source : sources) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c",
                                              std::string("int a;\n") + source + "\nint b;\n"));
    platform::RunProgram({"/bin/rm", "-f", folder + "/t.obj"}, 5000);
    ProgramRun run = RunProgram("ardix_pic18", folder, {"-npp", "t.c"});
    EXPECT_EQ(run.exit_code, 1) << source;
    EXPECT_NE(run.err.find("t.c(2): error:  failure"), std::string::npos) << source << run.err;
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj")) << source;
  }
}

// A syntax error in an included header is reported at the header's file and
// line, after the preprocessor's markers.
TEST(CProgram, ErrorsInAHeaderStandAtTheHeader) {
  std::string folder = ProgramFolder("grammar_c_header");
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/h.h", "int a;\n\nint f(void) { g(1; }\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", "#include \"h.h\"\nint b;\n"));
  ProgramRun run = RunProgram("ardix_pic18", folder, {"t.c"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("h.h(3): error: missing right paren"), std::string::npos) << run.err;
}

// Names one file declares are unknown in the next file of the same run:
// its typedef names, enum tags and enum constants.
TEST(CProgram, NoNamesCarryOverToTheNextFile) {
  std::string folder = ProgramFolder("grammar_c_two_files");
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/first.c",
                                            "typedef int T;\nenum E { RED };\nT x;\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/second.c",
                                            "int T;\nint E;\nint RED;\n"));
  ProgramRun run = RunProgram("ardix_pic18", folder, {"-npp", "first.c", "second.c"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

// A generated unit of 2,000 lines of declarations, structures and functions
// with every kind of statement.
TEST(CProgram, GeneratedTwoThousandLineSourceParses) {
  std::string folder = ProgramFolder("grammar_c_generated");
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
  Parsed parsed = Parse(text, CStartRule::kUnit);
  EXPECT_TRUE(parsed.unit.full);
  EXPECT_EQ(parsed.messages, "");

  ProgramRun run = RunProgram("ardix_pic18", folder, {"-npp", "-dev", source});
  EXPECT_EQ(run.err.find("failure"), std::string::npos) << run.err;
  size_t functions = Count(text, "\nint work");
  EXPECT_EQ(Count(run.out, "\n    110 (function_def_ID)"), functions);
  EXPECT_GT(functions, 90u);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
