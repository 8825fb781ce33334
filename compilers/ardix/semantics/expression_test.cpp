// Expressions translated in-process with the fake operation generator: the
// messages with their positions, the checks of operand types, and the
// layouts of operators and conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "semantics/operand_checks.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::kMarkerCode;
using testing_support::Translate;
using testing_support::TranslateOptions;

struct MessageCase {
  const char* source;
  const char* message;  // exact line of the output
  bool error;
};

TEST(ExpressionMessages, EachAtItsPosition) {
  const MessageCase cases[] = {
      {"int x;\nvoid f(void) {\n  x = zz;\n}", "t.c(3:7): error: unknown identifier 'zz'", true},
      {"const int c;\nvoid f(void) {\n  c = 2;\n}",
       "t.c(3:5): error: l-value specifies const object", true},
      {"int x; int y;\nvoid f(void) {\n  x = (bit) y;\n}",
       "t.c(3:7): error: type cast to 'bit' data types is not supported", true},
      {"int i;\nvoid f(void) {\n  !i;\n}", "t.c(3:3): warning: '!' operation has no effect",
       false},
      {"char c; char x;\nvoid f(void) {\n  x = *c;\n}",
       "t.c(3:7): warning: dereferencing of non pointer", false},
      {"rom char *r; char x;\nvoid f(void) {\n  x = *r;\n}",
       "t.c(3:7): error: invalid operation applied to operand with 'rom' storage type", true},
      {"int x;\nvoid f(void) {\n  x = x;\n}", "t.c(3:5): warning: expression was optimized out",
       false},
      {"int x; int y;\nvoid f(void) {\n  -x = y;\n}",
       "t.c(3:3): error: left part of expression can't have '-' operation", true},
      {"float f; int i;\nvoid g(void) {\n  f = i;\n}",
       "t.c(3:5): error: can't convert 'signed int' to 'float'", true},
      {"int *p; int *q;\nvoid f(void) {\n  p = p + q;\n}",
       "t.c(3:9): error: illegal operation for operands 'signed int*' and 'signed int*'", true},
      {"rom char *r; rom char *s;\nvoid f(void) {\n  s = r + 1;\n}",
       "t.c(3:9): error: illegal operation for 'rom' operand 'rom unsigned char*'", true},
  };
  for (const MessageCase& c : cases) {
    TranslateOptions options;
    options.warning_level = 2;
    auto t = Translate(c.source, options);
    // Fatal, because a unit that didn't parse has no translation to judge. The checks below let
    // the remaining rows run.
    ASSERT_TRUE(t->parsed) << c.source << "\n" << t->messages;
    // The added newline pins the end of the message, so a longer text with the same beginning does
    // not pass. Other lines may stand around it.
    EXPECT_NE(t->messages.find(std::string(c.message) + "\n"), std::string::npos)
        << c.source << "\n" << t->messages;
    // Compares only whether there are errors, not how many, so a row may bring follow-up errors,
    // while a warning row must bring none.
    EXPECT_EQ(t->errors > 0, c.error) << c.source << "\n" << t->messages;
  }
}

// Operands made by hand on the variables of a translated unit.
class OperandChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type name of 150 letters is there for LongTypeTextsAreCut, which needs a text over the
    // limit of 100.
    unit = Translate(
        "char c; unsigned char uc; signed char sc; int i; float f; float g; int *p; int *p2;\n"
        "int *q; rom char *r; unsigned char *uq; bit b;\n"
        "typedef unsigned char " + std::string(150, 'T') + ";\n" + std::string(150, 'T') +
        " lt;\n");
    // A fatal failure here keeps gtest from running the test body, which would look up variables
    // in a broken unit.
    ASSERT_EQ(unit->errors, 0) << unit->messages;
    Settings().WarningLevel = 2;
  }
  // Makes a new operand on each call, so two calls with one name share the variable but not the
  // changes a check makes to an operand. A store's destination needs `lvalue`, which sets
  // access_flag1.
  COperand* Var(const char* name, bool lvalue = false) {
    CVar* var = unit->Var(name);
    EXPECT_NE(var, nullptr) << name;
    COperand* operand = NewVarOperand(var, nullptr, 0);
    operand->access_flag1 = lvalue ? 1 : 0;
    return Own(operand);
  }
  COperand* Const(int32_t value) { return Own(NewConstOperand(value, GetConstantType(value), 0)); }
  // Takes ownership until the fixture goes. Tests must not delete what they get back, and the
  // checks leave their operands to the caller, as the translators do.
  COperand* Own(COperand* operand) {
    owned.emplace_back(operand);
    return operand;
  }
  // The check's answer and its messages.
  bool Store(COperand* source, COperand* destination, const char* op, std::string* messages,
             bool* conversion = nullptr) {
    ::testing::internal::CaptureStderr();
    // A null `conversion` is the ordinary store, which reports its errors. With a flag passed,
    // refusals stay silent.
    bool ok = CheckOperandTypes("t.c", 1, source, destination, op, conversion);
    *messages = ::testing::internal::GetCapturedStderr();
    return ok;
  }
  bool Binary(COperand* first, COperand* second, const char* op, std::string* messages) {
    ParseNode node;
    node.start.file = "t.c";
    node.text = op;
    ::testing::internal::CaptureStderr();
    bool ok = CheckBinaryOperands(node, first, second, op);
    *messages = ::testing::internal::GetCapturedStderr();
    return ok;
  }

  // Declared before `owned` and so destroyed after it: the operands go while the unit whose
  // variables they were made on still exists.
  std::unique_ptr<testing_support::Translation> unit;
  std::vector<std::unique_ptr<COperand>> owned;
};

TEST_F(OperandChecks, StoresTable) {
  struct Case {
    const char* source;   // a variable name, or a number
    const char* destination;
    const char* op;
    // A warning leaves this true; only an error refuses the store.
    bool accepted;
    const char* message;  // "" for none; else a part of the only message
  };
  // Constants are judged by value and variables by type: 5 goes into `sc` silently and 1 into `f`
  // is accepted, while `i` into `c` warns and `i` into `f` is refused. Zero is the one constant
  // here that a pointer takes without a warning.
  const Case cases[] = {
      {"0", "p", "=", true, ""},
      {"5", "p", "=", true, "warning: assignment of constant to pointer"},
      {"i", "f", "=", false, "error: can't convert 'signed int' to 'float'"},
      {"g", "f", "+=", false,
       "error: operation '+=' using operands 'float' and 'float' is not supported"},
      {"1", "f", "=", true, ""},
      {"-1", "uc", "=", true, "', possible loss of data"},
      {"5", "sc", "=", true, ""},
      {"0", "b", "=", true, ""},
      {"1", "b", "=", true, ""},
      {"i", "c", "=", true, "warning: conversion from 'signed int' to 'unsigned char', possible loss"},
      {"r", "uq", "=", true,
       "warning: conversion from 'rom unsigned char*' to 'unsigned char*'\n"},
      {"q", "p", "=", true, ""},
      {"i", "p", "=", false, "error: can't convert 'signed int' to 'signed int*'"},
  };
  for (const Case& c : cases) {
    // A letter first means a variable. "-1" starts with a sign and so goes through atoi as a
    // number.
    COperand* source = std::isalpha(c.source[0]) ? Var(c.source) : Const(std::atoi(c.source));
    COperand* destination = Var(c.destination, true);
    std::string messages;
    EXPECT_EQ(Store(source, destination, c.op, &messages), c.accepted)
        << c.source << c.op << c.destination << messages;
    // Needs its own branch, since find("") succeeds on any text and would hide an unexpected
    // message.
    if (*c.message == '\0')
      EXPECT_EQ(messages, "") << c.source << c.op << c.destination;
    else
      EXPECT_NE(messages.find(c.message), std::string::npos)
          << c.source << c.op << c.destination << "\n" << messages;
    // Each message ends in a newline, so this catches a second message beside the expected one.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), *c.message ? 1 : 0) << messages;
  }
}

TEST_F(OperandChecks, ConversionFlagMarksAndSilencesErrors) {
  std::string messages;
  bool conversion = false;
  // The flag silences errors only: this warning still comes out.
  EXPECT_TRUE(Store(Const(5), Var("p", true), "=", &messages, &conversion));
  EXPECT_TRUE(conversion);
  EXPECT_NE(messages.find("assignment of constant to pointer"), std::string::npos);

  // Another storage kind behind the pointer: refused without a word.
  EXPECT_FALSE(Store(Var("r"), Var("uq", true), "=", &messages, &conversion));
  EXPECT_EQ(messages, "");
  // The same pair reports "can't convert" in StoresTable, where no flag is passed.
  EXPECT_FALSE(Store(Var("i"), Var("f", true), "=", &messages, &conversion));
  EXPECT_EQ(messages, "");

  EXPECT_TRUE(Store(Const(5), Var("uc", true), "=", &messages, &conversion));
  // The flag was true after the first store and the test never resets it, so the check itself must
  // have cleared it.
  EXPECT_FALSE(conversion);
  EXPECT_EQ(messages, "");
}

TEST_F(OperandChecks, StringIntoCharIsIncompatibleAndStoresNeedAnLvalue) {
  std::string messages;
  COperand* text = Own(NewStringOperand("ab", unit->Var("c")->GetDataType()));
  EXPECT_FALSE(Store(text, Var("c", true), "=", &messages));
  EXPECT_EQ(messages, "t.c(1): error: incompatible operands\n");
  // The same operand is accepted by a pointer destination. Only the answer is tested, not the
  // messages.
  EXPECT_TRUE(Store(text, Var("q", true), "=", &messages));
  EXPECT_FALSE(Store(Const(1), Var("i", false), "=", &messages));
  EXPECT_EQ(messages, "t.c(1): error: left operand must be l-value\n");
}

TEST_F(OperandChecks, LongTypeTextsAreCut) {
  std::string messages;
  EXPECT_FALSE(Store(Var("lt"), Var("p", true), "=", &messages));
  // 97 letters and three dots make the limit of 100. A text of exactly 100 stays whole, and one of
  // 101 is cut back to 100.
  std::string shown = std::string(97, 'T') + "...";
  EXPECT_NE(messages.find("'" + shown + "'"), std::string::npos) << messages;
  EXPECT_EQ(CutTypeText(std::string(100, 'x')), std::string(100, 'x'));
  EXPECT_EQ(CutTypeText(std::string(101, 'x')).size(), 100u);
}

TEST_F(OperandChecks, BinaryOperands) {
  std::string messages;
  COperand* a = Var("p");
  COperand* b = Var("p2");
  // Comparing two pointers rewrites both operands in place to the common pointer type at level 0,
  // so they are kept in variables to be looked at afterwards.
  EXPECT_TRUE(Binary(a, b, "==", &messages));
  EXPECT_EQ(a->data_type, GetPointerDataType());
  EXPECT_EQ(b->data_type, GetPointerDataType());
  EXPECT_EQ(a->pointer_level, 0);
  EXPECT_EQ(b->pointer_level, 0);
  EXPECT_EQ(messages, "");

  // Fresh operands, because `a` and `b` no longer have their pointer types.
  EXPECT_FALSE(Binary(Var("p"), Var("q"), "+", &messages));
  EXPECT_EQ(messages,
            "t.c(1:1): error: illegal operation for operands 'signed int*' and 'signed int*'\n");
  EXPECT_FALSE(Binary(Var("r"), Const(1), "+", &messages));
  EXPECT_EQ(messages, "t.c(1:1): error: illegal operation for 'rom' operand 'rom unsigned char*'\n");
  // The pair just refused for '+' is accepted here: a rom pointer may be compared but not computed
  // with.
  EXPECT_TRUE(Binary(Var("r"), Const(1), "==", &messages));
  EXPECT_TRUE(Binary(Var("p"), Const(1), "+", &messages));
  COperand* s1 = Own(NewStringOperand("a", unit->Var("c")->GetDataType()));
  COperand* s2 = Own(NewStringOperand("b", unit->Var("c")->GetDataType()));
  EXPECT_TRUE(Binary(s1, s2, "+", &messages));
  // Two strings can be joined by '+', but no other arithmetic is implied: '-' on the same operands
  // is refused.
  EXPECT_FALSE(Binary(s1, s2, "-", &messages));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
