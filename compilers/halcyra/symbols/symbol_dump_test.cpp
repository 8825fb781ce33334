/*
 * Checks the listing by collecting its lines in a vector and comparing chosen ones by index. A
 * fresh global scope lists 24 types of its own, which fill indexes 1 to 24 after the start marker,
 * so what a test adds begins at 25.
 */
#include "symbols/symbol_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// The dumper's Hex is local to its own source, so the same format is repeated here to compare ids
// as text.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

TEST(SymbolDump, TypesWithTheirPointerLevelsBetweenTheMarkers) {
  auto global = make_global_scope(kNowhere);
  auto chr = global->find_type("unsigned char", false);
  auto pointer = global->create_pointer_type(global->create_pointer_type(chr, false, true),
                                             false, true);
  std::vector<std::string> lines;
  dump_global_scope(global, [&lines](const std::string& line) { lines.push_back(line); });
  // Two markers, 24 types and the two pointer types made above; the inner pointer lands at 25, the
  // outer at 26.
  ASSERT_EQ(lines.size(), 2u + 24u + 2u);
  EXPECT_EQ(lines.front(), "--- DUMP START ---");
  EXPECT_EQ(lines.back(), "--- DUMP END ---");
  EXPECT_EQ(lines[1], "  type: void ptr level: 0 " + Hex(global->find_type("void", false)->get_id()));
  EXPECT_EQ(lines[5], "  type: char ptr level: 0 " + Hex(global->find_type("char", false)->get_id()));
  EXPECT_EQ(lines[26], "  type: unsigned char ptr level: 2 " + Hex(pointer->get_id()));
}

TEST(SymbolDump, NestedScopesAreBracedTwoBlanksIn) {
  auto global = make_global_scope(kNowhere);
  auto block = make_type<CScope>(kNowhere, "true", nullptr, kNoContainer);
  global->add_unit(SUnit{kScopeUnit, nullptr, nullptr, block, nullptr});
  EXPECT_EQ(block->get_parent(), global);
  auto type = block->add_type(make_type<CDummyType>(kNowhere, block, "T"));
  global->add_unit(SUnit{kOperandUnit, nullptr, nullptr, nullptr, nullptr});
  std::vector<std::string> lines;
  dump_global_scope(global, [&lines](const std::string& line) { lines.push_back(line); });
  // The four extra lines are the opening brace, T, the closing brace and the null operand's
  // "NULL".
  ASSERT_EQ(lines.size(), 2u + 24u + 4u);
  EXPECT_EQ(lines[25], "  { " + Hex(block->get_id()));
  EXPECT_EQ(lines[26], "    type: T ptr level: 0 " + Hex(type->get_id()));
  EXPECT_EQ(lines[27], "  }");
  EXPECT_EQ(lines[28], "NULL");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
