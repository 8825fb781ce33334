#include "driver/parse_node.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace tarvix {
namespace ardix {
namespace {

ParseNode Node(int id, const std::string& text, int64_t value = 0) {
  ParseNode node;
  node.id = id;
  node.text = text;
  node.value = value;
  return node;
}

TEST(DumpParseTree, ShapesByIdentifier) {
  double d = 2.5;
  int64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  ParseNode root = Node(12, "while");
  root.children = {Node(4, "-5", -5), Node(64, "2.5", bits), Node(500, "f(1)"),
                   Node(910, "done"), Node(33, "x"), Node(33, "")};
  root.children[2].children = {Node(1, "f")};
  std::vector<ParseNode> range = {root, Node(107, "int x;")};
  std::ostringstream out;
  DumpParseTree(out, range.begin(), range.end(), 0);
  EXPECT_EQ(out.str(),
            "12 (WHILE_ID)\n"
            "    4 (-5)\n"
            "    64 (2.5)\n"
            "    500 (function_call_ID) f(1)\n"
            "        1 (f)\n"
            "    910 done:\n"
            "    33 (x)\n"
            "    33\n"
            "107 (declaration_ID)\n");
}

TEST(NodeTests, ConstantsAndExpressions) {
  int64_t value = 0;
  EXPECT_TRUE(IsIntConstNode(Node(4, "7", 7), &value));
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(IsIntConstNode(Node(64, "7")));
  for (int id : {100, 101, 102, 103, 113, 117, 125, 131, 136}) EXPECT_TRUE(IsExpressionNode(Node(id, "")));
  for (int id : {1, 4, 105, 137}) EXPECT_FALSE(IsExpressionNode(Node(id, "")));
  EXPECT_TRUE(HasNodeId1(Node(1, "x")));
  for (int id : {0, 39, 500}) EXPECT_FALSE(HasNodeId1(Node(id, "x")));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
