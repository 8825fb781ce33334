// Statements translated in-process with the fake generator: the label and
// jump layout of loops, if, ?: and switch, return and the jumps out of
// open statements, and their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "grammar_cpp/node_ids.h"
#include "semantics/statements/case_values.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::FakeGenerator;
using testing_support::kMarkerCode;
using testing_support::Translate;
using testing_support::TranslateOptions;

// A branch to a condition's first target, so that its label stays.
constexpr uint32_t kFalseBranch = 211;

// The fake, and a condition that is not folded jumps to its first target.
COperand* BranchingFake(COperation* operation, int32_t file_id, uint16_t line) {
  COperand* produced = FakeGenerator(operation, file_id, line);
  auto* two = dynamic_cast<C2OpOperation*>(operation);
  if (produced && two && two->result && two->result->kind == kResultCondition &&
      produced->kind != kOperandConst) {
    SInstr branch;
    branch.code = kFalseBranch;
    branch.operand = two->result->target1;
    produced->list1.push_back(branch);
  }
  return produced;
}

TranslateOptions Layout(int warning_level = 1) {
  TranslateOptions options;
  options.generator = BranchingFake;
  options.warning_level = warning_level;
  options.optimize = false;
  return options;
}

// The function's code without its frame, labels named in order of first
// mention: "op" an operation, "br L" the false branch, "L:" a label,
// "goto L", "{" and "}" scope markers; other records by number.
std::string Shape(const testing_support::Translation& t, const char* name = "f") {
  CFunction* f = t.Function(name);
  if (!f) return "<no function>";
  std::map<uint32_t, int> names;
  auto label = [&](uint32_t id) {
    auto it = names.find(id);
    if (it == names.end()) it = names.emplace(id, int(names.size()) + 1).first;
    return "L" + std::to_string(it->second);
  };
  // The frame: 280 ... 200 281.
  const InstrList& code = f->code;
  if (code.size() < 3) return "<short>";
  uint32_t exit_label = f->exit_label_id;
  std::string shape;
  for (size_t i = 1; i + 2 < code.size(); ++i) {
    const SInstr& r = code[i];
    std::string piece;
    if (r.code == INSTR_LABEL && r.operand == exit_label) piece = "exit:";
    else if (r.code == INSTR_GOTO && r.operand == exit_label) piece = "goto exit";
    else if (r.code == INSTR_LABEL) piece = label(r.operand) + ":";
    else if (r.code == INSTR_GOTO) piece = "goto " + label(r.operand);
    else if (r.code == kFalseBranch) piece = "br " + label(r.operand);
    else if (r.code == kMarkerCode) piece = "op";
    else if (r.code == INSTR_SCOPE_OPEN) piece = "{";
    else if (r.code == INSTR_SCOPE_CLOSE) piece = "}";
    else piece = std::to_string(r.code);
    shape += (shape.empty() ? "" : " ") + piece;
  }
  return shape;
}

struct MessageCase {
  const char* source;
  const char* messages;
  int warning_level;
  bool fails;
};

TEST(StatementTranslation, MessagesAtTheirPositions) {
  const MessageCase cases[] = {
      {"void f(void) { break; }", "t.c(1:16): error: Invalid 'break' operation\n", 1, true},
      {"void f(void) { continue; }", "t.c(1:16): error: Invalid 'continue' operation\n", 1,
       true},
      {"int x;\nvoid f(void) { switch (x) { case 1: break; case 1: break; } }",
       "t.c(2:49): error: case value '1' already used\n", 1, true},
      {"int x;\nvoid f(void) { switch (x) { default: break; default: break; } }",
       "t.c(2:45): error: multiple 'default' statements\n", 1, true},
      {"int x, w;\nvoid f(void) { switch (x) { case w: break; } }",
       "t.c(2:34): error: non-constant argument in 'case' expression\n", 1, true},
      {"int f(void) { return; }",
       "t.c(1:15): error: function 'f' has return type 'signed int' and must return a value\n"
       "t.c(1:15): error: failed to generate expression\n",
       1, true},
      {"void g(void) { return 5; }",
       "t.c(1:16): warning: function 'g' has return type 'void' and can not return any value, "
       "expression ignored\n",
       1, false},
      {"int x;\nvoid f(void) { while (0) { x = 1; } }",
       "t.c(2:16): warning: expression is always false\n"
       "t.c(2:26): warning: 'while' body was optimised out\n",
       2, false},
      {"int x;\nvoid f(void) { while (0) { x = 1; } }", "", 1, false},
      {"int x;\nvoid f(void) { switch (3) { case 1: x = 1; case 3: x = 2; } }",
       "t.c(2:29): warning: expression is always false, 'case' body was optimised out\n", 2,
       false},
      {"struct S {int a;} s;\nint f(void) { return s; }",
       "t.c(2:15): error: incompatible types 'struct S' and 'signed int'\n"
       "t.c(2:15): error: failed to generate expression\n",
       1, true},
      {"struct S {int a;} s;\nint x, c;\nvoid f(void) { x = c ? s : 1; }",
       "t.c(3:22): error: incompatible operands of ?: expression\n"
       "t.c(3:22): error: invalid operand '?'\n"
       "t.c(3:18): error: failed to generate expression\n",
       1, true},
      {"int x, c; long l;\nvoid f(void) { x = c ? l : 1; }",
       "t.c(2:24): warning: conversion from 'signed long' to 'signed int', possible loss of "
       "data\n",
       2, false},
      {"int x;\nvoid f(void) { if (1) x = 1; else x = 2; }",
       "t.c(2:16): warning: expression is always true\n"
       "t.c(2:35): warning: 'if' body was optimised out\n",
       2, false},
  };
  for (const MessageCase& c : cases) {
    TranslateOptions options;
    options.warning_level = c.warning_level;
    auto t = Translate(c.source, options);
    ASSERT_TRUE(t->parsed) << c.source;
    EXPECT_EQ(t->messages, c.messages) << c.source;
    EXPECT_EQ(t->errors != 0, c.fails) << c.source << t->messages;
  }
}

TEST(StatementTranslation, FailedLoopLeavesNoJumpTargetBehind) {
  auto t = Translate(
      "int x;\nvoid f(void) { while (x < 1) { switch (zz) { } } break; }");
  EXPECT_NE(t->messages.find("t.c(2:50): error: Invalid 'break' operation"), std::string::npos)
      << t->messages;
}

TEST(StatementTranslation, EmptyBodiesAreNoErrors) {
  for (const char* body : {"if (x < 1) {}", "if (x < 1) ; else {}", "while (x < 1) {}",
                           "do {} while (x < 1);", "for (;;) {}", "switch (x) { case 1: ; }",
                           "switch (x) { case 1: {} default: {} }", "while (x < 1) { {} }"}) {
    auto t = Translate(std::string("int x;\nvoid f(void) { ") + body + " }");
    ASSERT_TRUE(t->parsed) << body;
    EXPECT_EQ(t->errors, 0) << body << "\n" << t->messages;
  }
}

struct LayoutCase {
  const char* body;  // of void f(void), after "int x, y; char c;"
  const char* shape;
};

TEST(StatementTranslation, LabelAndJumpLayouts) {
  const LayoutCase cases[] = {
      // Lstart: [cond; false to Lexit] Lbody: [body] goto Lstart; Lexit:
      {"while (x < 5) x = 1;", "L1: op br L2 op goto L1 L2:"},
      // Ltop: [body] Lcond: [cond] Ltrue: goto Ltop; Lexit:
      {"do x = 2; while (x < 9);", "L1: op op br L2 goto L1 L2:"},
      // An always-false condition runs the body once.
      {"do x = 2; while (0);", "op"},
      // [init] Lcond: [cond] Lbody: [body] Lstep: [step] goto Lcond; Lexit:
      {"for (x = 0; x < 3; x = x + 1) y = 2;", "op L1: op br L2 op op op goto L1 L2:"},
      {"for (;;) ;", "L1: goto L1"},
      // The declaration is the loop's own.
      {"for (int i = 0; i < 2; i = i + 1) y = i;", "op L1: op br L2 op op op goto L1 L2:"},
      {"if (x < 1) y = 1;", "op br L1 op L1:"},
      {"if (x < 1) y = 1; else y = 2;", "op br L1 op goto L2 L1: op L2:"},
      {"if (0) y = 1; else y = 2;", "op"},
      {"if (1) y = 1; else y = 2;", "op"},
      {"if (x < 1) ; else y = 2;", "op br L1 goto L2 L1: op L2:"},
      // One temporary receives either branch.
      {"x = x < 1 ? 3 : 4;", "{ op br L1 op goto L2 L1: op L2: op }"},
      // Tests, the dispatch to default, the bodies in source order, the exit.
      {"switch (x) { case 1: y = 2; break; case 2: y = 3; default: y = 4; }",
       "op br L1 goto L2 L1: op br L3 goto L4 L3: goto L5 L2: op goto L6 L4: op L5: op L6:"},
      {"switch (x) { }", "goto L1 L1:"},
      // continue in a switch reaches the loop.
      {"while (x < 5) { switch (x) { case 1: continue; } }",
       "L1: op br L2 op br L3 goto L4 L3: goto L5 L4: goto L1 L5: goto L1 L2:"},
      // An always-false clause the clause before falls into keeps its body.
      // (The kept jump to the true target is record 2.)
      {"switch (3) { case 3: x = 1; case 1: y = 2; }", "2 goto L1 goto L2 L1: op op L2:"},
      {"switch (3) { case 3: x = 1; break; case 1: y = 2; }",
       "2 goto L1 goto L2 L1: op goto L2 L2:"},
  };
  for (const LayoutCase& c : cases) {
    auto t = Translate(std::string("int x, y; char c;\nvoid f(void) { ") + c.body + " }", Layout());
    ASSERT_TRUE(t->parsed) << c.body;
    EXPECT_EQ(t->errors, 0) << c.body << t->messages;
    // Scope markers of blocks and assignments are left out of the shape.
    std::string shape = Shape(*t);
    if (std::string(c.body).find('?') == std::string::npos) {
      std::string plain;
      for (size_t i = 0; i < shape.size(); ++i) {
        if ((shape[i] == '{' || shape[i] == '}') && (i + 1 == shape.size() || shape[i + 1] == ' ')) {
          ++i;
          continue;
        }
        plain += shape[i];
      }
      while (!plain.empty() && plain.back() == ' ') plain.pop_back();
      shape = plain;
    }
    EXPECT_EQ(shape, c.shape) << c.body;
  }
}

TEST(StatementTranslation, ReturnAssignsRetInItsOwnScopeThenLeaves) {
  auto t = Translate("int x; long f(void) { return x + 1; }", Layout());
  EXPECT_EQ(Shape(*t), "{ op op } goto exit exit:");
  auto v = Translate("void f(void) { return 5; }", Layout());
  EXPECT_EQ(Shape(*v), "goto exit exit:");
  // An interrupt handler leaves through its priority's shared exit.
  auto low = Translate("void interrupt_low(void) { return; }", Layout());
  uint32_t exit_label = low->global()->interrupt_exit_labels[1];
  bool jumps = false;
  for (const SInstr& r : low->Function("interrupt_low")->code)
    jumps = jumps || (r.code == INSTR_GOTO && r.operand == exit_label);
  EXPECT_TRUE(jumps);
}

TEST(StatementTranslation, EnumeratorConditionKeepsTheStatement) {
  auto t = Translate("enum {RED = 1}; int x; void f(void) { if (RED) x = 1; }", Layout());
  EXPECT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> codes = Codes(t->Function("f")->code);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kMarkerCode), 1);
}

// The clause "case 1: y = 2;" of the first switch in f, for extra values.
ParseNode& FirstCaseClause(std::vector<ParseNode>* nodes) {
  ParseNode* node = &nodes->back();  // the function definition
  std::vector<ParseNode*> stack{node};
  while (!stack.empty()) {
    ParseNode* at = stack.back();
    stack.pop_back();
    if (at->id == case_statement_ID) return *at;
    for (auto it = at->children.rbegin(); it != at->children.rend(); ++it) stack.push_back(&*it);
  }
  throw std::runtime_error("no case clause");
}

ParseNode Token(const ParseNode& like, int id, const char* text, int64_t value = 0) {
  ParseNode node;
  node.id = id;
  node.text = text;
  node.value = value;
  node.start = like.start;
  return node;
}

TEST(SwitchTranslation, OneFalseValueOfALabelKeepsTheClause) {
  // "case 1, 3:" with the selector 3: the clause stays reachable.
  TranslateOptions options = Layout(2);
  options.edit_tree = [](std::vector<ParseNode>* nodes) {
    ParseNode& clause = FirstCaseClause(nodes);
    const ParseNode& value = clause.children.at(1);
    clause.children.insert(clause.children.begin() + 2,
                           {Token(value, 0, ","), Token(value, int_constant_ID, "3", 3)});
  };
  auto t = Translate("int x, y;\nvoid f(void) { switch (3) { case 1: y = 2; } }", options);
  EXPECT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(t->messages, "");
  // The value 1 lost its test and jump; the value 3 jumps to the body.
  EXPECT_EQ(Shape(*t), "2 goto L1 goto L2 L1: { op } L2:");
}

TEST(SwitchTranslation, LongRangeIsOneRecordedRun) {
  // "case 1 TO 4000000000:" then "case 7:" reports 7 as used.
  TranslateOptions options;
  options.edit_tree = [](std::vector<ParseNode>* nodes) {
    ParseNode& clause = FirstCaseClause(nodes);
    const ParseNode& value = clause.children.at(1);
    clause.children.insert(clause.children.begin() + 2,
                           {Token(value, 58, "TO"),
                            Token(value, int_constant_ID, "4000000000", 4000000000LL)});
  };
  auto t = Translate("int x, y;\nvoid f(void) { switch (x) { case 1: y = 2; case 7: break; } }",
                     options);
  EXPECT_NE(t->messages.find("error: case value '7' already used"), std::string::npos)
      << t->messages;
}

TEST(StatementTranslation, RomStringReturnLoadsItsHandle) {
  auto t = Translate("rom char *name(void) { return \"txt\"; }", Layout());
  ASSERT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(Shape(*t, "name"), "174 102 goto exit exit:");
  CFunction* f = t->Function("name");
  CVar* ret = f->FindVar("$ret", nullptr, false, nullptr);
  ASSERT_NE(ret, nullptr);
  EXPECT_EQ(f->code.at(2).operand, ret->id);
  ASSERT_FALSE(t->global()->const_objects.empty());
  EXPECT_EQ(t->global()->const_objects.back()->bytes, (std::vector<uint8_t>{'t', 'x', 't', 0}));
}

// The case oracle: the second label reports its value as used exactly when
// the first label's expression evaluates to it.
bool CaseValueEquals(const std::string& declarations, const std::string& expression,
                     const std::string& value) {
  std::string source = declarations + "\nint v;\nvoid f(void) { switch (v) { case " + expression +
                       ": break; case " + value + ": break; } }";
  auto t = Translate(source);
  EXPECT_TRUE(t->parsed) << source;
  std::string used = "error: case value '" + value + "' already used";
  bool reported = t->messages.find(used) != std::string::npos;
  EXPECT_EQ(t->errors, reported ? 1 : 0) << source << t->messages;
  return reported;
}

TEST(CaseOracle, ConstantsEvaluateAsTheTargetDoes) {
  struct Case {
    const char* declarations;
    const char* expression;
    const char* value;
  };
  const Case cases[] = {
      {"", "0x1F", "31"},         {"", "0101", "65"},      {"", "101b", "5"},
      {"", "'\\x41'", "65"},      {"", "4294967295l", "-1"}, {"", "-0x10", "-16"},
      {"", "4294967296", "0"},    {"enum {A = 5, B, C = 1, D};", "D", "2"},
      {"", "sizeof(long)", "4"},  {"", "sizeof(int)", "2"}, {"", "sizeof(char*)", "2"},
      {"int a[10];", "sizeof(a)", "20"}, {"", "(signed char)200", "-56"},
      {"char s[] = \"abc\";", "sizeof(s)", "4"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(CaseValueEquals(c.declarations, c.expression, c.value)) << c.expression;
    // One off is a different value.
    std::string other = std::to_string(std::stoll(c.value) + 1);
    EXPECT_FALSE(CaseValueEquals(c.declarations, c.expression, other)) << c.expression;
  }
}

TEST(CaseValues, FirstRecordedValueInTheNewRange) {
  CaseValueSet used;
  used.Record(7, 7);
  used.Record(1, 4000000000LL);  // wraps past the largest 32-bit value
  int32_t found = 0;
  EXPECT_TRUE(used.FindFirstIn(7, 7, &found));
  EXPECT_EQ(found, 7);
  EXPECT_TRUE(used.FindFirstIn(0, 3, &found));
  EXPECT_EQ(found, 1);
  // 4000000000 is recorded as its low 32 bits, -294967296.
  EXPECT_TRUE(used.FindFirstIn(-294967296, -294967296, &found));
  EXPECT_EQ(found, -294967296);
  EXPECT_FALSE(used.FindFirstIn(-294967295, -294967295, &found));
  EXPECT_TRUE(used.FindFirstIn(-5000000000LL, 0, &found));
  EXPECT_EQ(found, -2147483647 - 1);
  EXPECT_FALSE(used.FindFirstIn(-1, 0, &found));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
