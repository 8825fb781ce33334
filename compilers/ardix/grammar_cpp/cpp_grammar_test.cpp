#include <gtest/gtest.h>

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

std::string DumpExpression(const std::string& source, bool* full = nullptr) {
  std::vector<char> buffer(source.begin(), source.end());
  buffer.push_back('\0');
  SourcePosition start;
  start.file = "t.c";
  UnitParse unit =
      ParseCppText(buffer.data(), buffer.data() + source.size(), start, CppStartRule::kExpression);
  if (full) *full = unit.full;
  std::ostringstream out;
  if (!unit.hit) return "no match";
  DumpParseTree(out, unit.nodes.begin(), unit.nodes.end(), 0);
  return out.str();
}

TEST(CppGrammarScratch, Print) {
  const char* env = getenv("CPP_EXPR");
  if (!env) GTEST_SKIP();
  bool full = false;
  std::cout << DumpExpression(env, &full) << "full=" << full << std::endl;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
