#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/parse_node.h"
#include "grammar_cpp/cpp_parse.h"

namespace tarvix {
namespace ardix {
namespace {

const std::string kCorpus =
    std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/grammar_cpp/testdata/expression_corpus.txt";

struct Parsed {
  UnitParse unit;
  std::string dump;
  std::string messages;  // what the parse reported on the error stream
  std::string rest;      // text the parse left
};

Parsed Parse(const std::string& source, CppStartRule rule) {
  std::vector<char> buffer(source.begin(), source.end());
  buffer.push_back('\0');
  SourcePosition start;
  start.file = "t.c";
  testing::internal::CaptureStderr();
  Parsed parsed;
  parsed.unit = ParseCppText(buffer.data(), buffer.data() + source.size(), start, rule);
  parsed.messages = testing::internal::GetCapturedStderr();
  std::ostringstream out;
  DumpParseTree(out, parsed.unit.nodes.begin(), parsed.unit.nodes.end(), 0);
  parsed.dump = out.str();
  if (!parsed.unit.hit)
    parsed.rest = source;
  else if (!parsed.unit.full)
    parsed.rest = source.substr(static_cast<size_t>(parsed.unit.stop_pointer - buffer.data()));
  return parsed;
}

// One corpus entry as the file holds it: the dump, then what was left
// unparsed, then the messages.
std::string CorpusBlock(const std::string& source) {
  Parsed parsed = Parse(source, CppStartRule::kExpression);
  std::string block = parsed.unit.hit ? parsed.dump : "no match\n";
  if (parsed.unit.hit && !parsed.rest.empty()) block += "rest: " + parsed.rest + "\n";
  std::istringstream messages(parsed.messages);
  for (std::string line; std::getline(messages, line);) block += "message: " + line + "\n";
  return block;
}

struct CorpusEntry {
  std::string source;
  std::string expected;
};

std::vector<CorpusEntry> ReadCorpus() {
  std::ifstream in(kCorpus);
  std::vector<CorpusEntry> entries;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) {
      entries.push_back({line.substr(3), std::string()});
    } else if (!line.empty() && !entries.empty()) {
      entries.back().expected += line + "\n";
    }
  }
  return entries;
}

// The corpus holds expressions of every operator level and literal form with
// the trees they must give (precedence, associativity, unary shapes, calls,
// member access, constant values, the optimizer's rewrites). With
// ARDIX_WRITE_CORPUS set the test rewrites the file from the current parser,
// for review.
TEST(ExpressionCorpus, DumpsTheExpectedTrees) {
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

}  // namespace
}  // namespace ardix
}  // namespace tarvix
