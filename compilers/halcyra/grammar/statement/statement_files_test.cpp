// Whole files through the compiler, which parses each file on a worker of
// its thread pool: the -dump of the control statements against golden
// files, a corpus of every statement form, and the nesting bound.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "grammar/statement/grammar_statement.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

const std::string kStatementFolder =
    std::string(TARVIX_SOURCE_DIR) + "/compilers/halcyra/grammar/statement";

struct DumpRun {
  int exit_code = -1;
  std::string output;  // the messages
  std::string functions;  // the dump's functions, from the first one on
};

// halcyra_pic18 -dump of a file in the folder, read through pp so that the
// system header's operator functions generate the code. The dump lists the
// global types and variables first; the functions follow.
DumpRun Dump(const std::string& folder, const std::string& file) {
  CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", {"-dump", file}, folder);
  DumpRun dump{run.exit_code, run.out + run.err, ""};
  const std::string text = run.out;
  size_t at = text.find("--- DUMP START ---\n");
  const size_t end = text.find("--- DUMP END ---");
  if (at == std::string::npos || end == std::string::npos) return dump;
  at += 19;
  while (at < end && (text.compare(at, 8, "  type: ") == 0 || text.compare(at, 7, "  var: ") == 0))
    at = text.find('\n', at) + 1;
  dump.functions = text.substr(at, end - at);
  // The routine the system header only declares sorts ahead of the
  // source's functions; it is no part of what these files show.
  const std::string declared = "__rom_get\n";
  if (dump.functions.compare(0, declared.size(), declared) == 0) {
    size_t next = declared.size();
    while (next < dump.functions.size() && dump.functions[next] == ' ')
      next = dump.functions.find('\n', next) + 1;
    dump.functions.erase(0, next);
  }
  // The inline functions the code expanded follow the source's own.
  const size_t expanded = dump.functions.find(" (INLINE, won't go into obj file)");
  if (expanded != std::string::npos)
    dump.functions.erase(dump.functions.rfind('\n', expanded) + 1);
  return dump;
}

// Object ids depend on how many objects were made before; they become #1,
// #2 ... in the order they first appear, which keeps what refers to what.
std::string NormaliseIds(const std::string& text) {
  static const std::regex id("0x[0-9a-fA-F]+");
  std::map<std::string, int> numbers;
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    auto inserted = numbers.emplace(it->str(), static_cast<int>(numbers.size()) + 1);
    out += "#" + std::to_string(inserted.first->second);
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(StatementDump, ControlStatementsMatchTheirGoldenFiles) {
  const std::string folder = kStatementFolder + "/golden";
  const std::string work = TestFolder();  // the object files go there
  for (const char* name : {"while", "for", "dowhile", "if", "switch"}) {
    WriteFile(work + "/" + name + ".c", ReadFile(folder + "/" + name + ".c"));
    DumpRun run = Dump(work, std::string(name) + ".c");
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.output;
    EXPECT_EQ(NormaliseIds(run.functions), ReadFile(folder + "/" + name + ".dump")) << name;
  }
}

// The corpus without the dialect's statements is C as the host compiler
// reads it, and the compiler takes every file as a whole.
TEST(StatementCorpus, TheStandardFilesAreCAndTheCompilerTakesEveryFile) {
  const std::string folder = kStatementFolder + "/corpus";
  for (const char* name : {"loops.c", "branches.c"}) {
    CompilerRun run =
        RunProgramIn({"/usr/bin/cc", "-std=c99", "-pedantic", "-fsyntax-only", name}, folder);
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.err;
  }
  const std::string work = TestFolder();
  for (const char* name : {"loops.c", "branches.c", "dialect.c"}) {
    WriteFile(work + "/" + name, ReadFile(folder + "/" + name));
    CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", {name}, work);
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.out << run.err;
  }
}

// Each compiler recognises inline assembly with its family's assembler:
// no numbers as file registers, the directives, and only its own
// instructions (halcyra_pic16 here for the enhanced core).
TEST(StatementAssembly, EachCompilerRecognisesItsOwnAssemblyLines) {
  struct Case {
    const char* statement;
    bool pic18, pic16;
  };
  const std::string folder = TestFolder();
  for (const Case& c : {Case{"asm { movlw 5 ; note }", true, true},
                        Case{"asm(\"movlw 5\");", true, true},
                        Case{"asm { movwf _x }\n", true, true},
                        Case{"asm { list \"a}\" }", true, true},
                        Case{"asm { bcf 0x80, 3 }", false, false},
                        Case{"asm { movlw }", false, false},
                        Case{"asm { movff _x, _x }", true, false},
                        Case{"asm { moviw ++FSR0 }", false, true}}) {
    WriteFile(folder + "/a.c", std::string("int x;\nvoid f(void) {\n  ") + c.statement + "\n}\n");
    for (bool pic18 : {true, false}) {
      const bool accepted = pic18 ? c.pic18 : c.pic16;
      const char* program = pic18 ? "halcyra_pic18" : "halcyra_pic16";
      // -16x: an enhanced-core default device, which needs no device library.
      CompilerRun run = pic18 ? RunCompiler(kBin + "/" + program, {"-npp", "a.c"}, folder)
                              : RunCompiler(kBin + "/" + program, {"-16x", "-npp", "a.c"}, folder);
      EXPECT_EQ(run.exit_code, accepted ? 0 : 1) << program << ": " << c.statement;
      EXPECT_EQ(Count(run.out + run.err, "a.c(3):  error: invalid assembly statement"),
                accepted ? 0u : 1u)
          << program << ": " << c.statement << "\n" << run.out << run.err;
    }
  }
}

TEST(StatementNesting, ALongElseIfChainParses) {
  std::string folder = TestFolder();
  std::string text = "int x;\nint y;\nvoid f(void) {\n  if (x == 0) y = 0;\n";
  for (int arm = 1; arm < 300; ++arm)
    text += "  else if (x == " + std::to_string(arm) + ") y = " + std::to_string(arm) + ";\n";
  WriteFile(folder + "/chain.c", text + "  else y = -1;\n}\n");
  DumpRun run = Dump(folder, "chain.c");
  EXPECT_EQ(run.exit_code, 0) << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
  EXPECT_EQ(Count(run.functions, "conditional"), 300u);
}

// One level beyond the bound: one message at the statement that goes too
// deep, the rest of that body skipped, and the next function parsed; the
// file is still read to its end.
TEST(StatementNesting, OneLevelTooDeepIsReportedOnceAndTheNextFunctionParses) {
  std::string folder = TestFolder();
  const int levels = kMaxStatementNesting + 1;
  std::string blocks, ifs;
  for (int level = 0; level < levels; ++level) {
    blocks += "{";
    ifs += "if (x) ";
  }
  blocks += "x = 1;\n";
  for (int level = 0; level < levels; ++level) blocks += "}";
  const std::string next = "\n  x = \"}\" ? 2 : 3;\n}\nvoid g(void) {\n  x = 4;\n  L: goto L;\n}\n";
  WriteFile(folder + "/blocks.c", "int x;\nvoid f(void) {\n" + blocks + next);
  WriteFile(folder + "/ifs.c", "int x;\nvoid f(void) {\n" + ifs + "x = 1;\n" + next);
  // Far deeper than any stack: the rest of the body is passed over without
  // recursion.
  WriteFile(folder + "/deep.c", "int x;\nvoid f(void) {\n" + std::string(200000, '{') + "x = 1;\n" +
                                    std::string(200000, '}') + next);
  for (const char* name : {"blocks.c", "ifs.c", "deep.c"}) {
    DumpRun run = Dump(folder, name);
    EXPECT_EQ(run.exit_code, 1) << name;
    EXPECT_EQ(Count(run.output, "error:"), 1u) << name << "\n" << run.output;
    EXPECT_EQ(Count(run.output, std::string(name) + "(3):  error: statement nesting too deep\n"), 1u)
        << name;
    EXPECT_EQ(Count(run.functions, "jump L"), 1u) << name;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
