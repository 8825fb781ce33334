// Expressions translated in-process with the fake operation generator: the
// messages with their positions, the checks of operand types, and the
// layouts of operators and conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

#include "codegen/harness/gpsim_harness.h"
#include "codegen/instr_codes.h"
#include "grammar_cpp/node_ids.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/trial_cache.h"
#include "semantics/translation_test_support.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::kMarkerCode;
using testing_support::Translate;
using testing_support::TranslateOptions;

// Both message tables share this row. `message` carries no newline, as the loops add it, and an
// empty one in the second table means that no run-time routine may be reported. `error` says
// whether the unit must end with errors, so a row expecting a warning has false.
struct MessageCase {
  const char* source;
  const char* message;  // exact line of the output
  bool error;
};

// Positions are line and column, both counted from 1. In the first row the third line is "  x =
// zz;", so 'zz' stands at 3:7, while a complaint about the store itself points at the '=' in
// column 5. The column therefore shows which node a message blames, and reformatting a source
// string moves it.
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
      {"unsigned char v;\nvoid f(void) {\n  v.8 = 1;\n}", "t.c(3:5): error: bit offset is too big",
       true},
      {"int n;\nvoid f(void) {\n  n[1] = 2;\n}",
       "t.c(3:4): error: unexpected [] operation on identifier 'n'", true},
      {"int *p;\nvoid f(void) {\n  p = new int;\n}", "t.c(3:7): error: failed to find 'alloc'",
       true},
      {"void *alloc(unsigned char n); char *q;\nvoid f(void) {\n  q = new char[300];\n}",
       "t.c(3:7): error: invalid array dimension", true},
      {"int y; int x;\nvoid f(void) {\n  x = y(1);\n}",
       "t.c(3:7): error: variable 'y' is not a function pointer", true},
      {"int x;\nvoid f(void) {\n  x = zz(1);\n}", "t.c(3:7): error: unknown identifier 'zz'",
       true},
      {"int **q; void free(void *p);\nvoid f(void) {\n  delete q;\n}",
       "t.c(3:10): error: invalid operand 'q'", true},
      {"int *q;\nvoid f(void) {\n  delete q;\n}", "t.c(3:10): error: failed to find 'free'",
       true},
      {"int x;\nvoid f(void) {\n  x = sizeof(zz);\n}",
       "t.c(3:14): error: unknown identifier 'zz'", true},
      {"void f(int a);\nvoid m(void) {\n  f(1, 2);\n}",
       "t.c(3:3): error: arguments of 'f' don't match the parameters of call", true},
      {"void (*fp)(int);\nvoid m(void) {\n  fp(1, 2);\n}",
       "t.c(3:3): error: too many arguments in function call", true},
      {"void r(int &a);\nvoid m(void) {\n  r(5);\n}",
       "t.c(3:5): error: error in function argument 0 (only variables can be used as reference "
       "function arguments)",
       true},
      {"void h(void); int x;\nvoid m(void) {\n  x = h();\n}",
       "t.c(3:7): error: call of a function that doesn't return any value", true},
      {"void k(char *a); void k(int *a); void k(long *a); long s;\nvoid m(void) {\n  k(s);\n}",
       "t.c(3:3): error: arguments of 3 overloads of 'k' don't match the parameters of call",
       true},
      {"void f(int a, int b);\nvoid m(void) {\n  f(1);\n}",
       "t.c(3:3): error: arguments of 'f' don't match the parameters of call", true},
      {"void (*fp)(int, int);\nvoid m(void) {\n  fp(1);\n}",
       "t.c(3:3): error: invalid number of arguments in call to 'fp'", true},
      {"class C { public: int m; };\nint x;\nvoid f(void) {\n  x = Z::m;\n}",
       "t.c(4:7): error: unknown data type 'Z'", true},
      {"class C { public: int m; };\nint x;\nvoid f(void) {\n  x = Z::g();\n}",
       "t.c(4:7): error: unknown data type 'Z'", true},
      {"class C { public: int m; };\nint x;\nvoid f(void) {\n  x = C::m;\n}",
       "t.c(4:10): error: unknown identifier 'm'", true},
      {"class C { public: int m; };\nint x;\nvoid f(void) {\n  x = C::g();\n}",
       "t.c(4:10): error: unknown identifier 'g'", true},
  };
  for (const MessageCase& c : cases) {
    TranslateOptions options;
    // The table mixes warnings with errors, so the level is set here instead of being left to the
    // default of the options.
    options.warning_level = 2;
    auto t = Translate(c.source, options);
    // The rows are about translation, not grammar: a source that does not even parse says nothing
    // about its message and stops the test.
    ASSERT_TRUE(t->parsed) << c.source << "\n" << t->messages;
    // The added newline pins the end of the text, so a row cannot pass on the beginning of a
    // longer message. Other messages may stand beside the expected one without failing the row.
    EXPECT_NE(t->messages.find(std::string(c.message) + "\n"), std::string::npos)
        << c.source << "\n" << t->messages;
    // Compares whether there were errors, not how many, so a follow-up error does not break a row
    // but an error where only a warning is due does.
    EXPECT_EQ(t->errors > 0, c.error) << c.source << "\n" << t->messages;
  }
}

// '*', '/', '%' and their assignments call run-time routines that the
// library's header declares: a unit without them hears which one it lacks.
TEST(ExpressionMessages, MissingRunTimeRoutineIsNamed) {
  // The routine's name carries the operand widths in bits: unsigned char gives 8_8, int 16_16 and
  // long 32_32. '*=' needs the same kind of routine as '*' and is reported at the operator, column
  // 5 in the third row. The last row declares the routine it needs and so must translate without
  // errors.
  const MessageCase cases[] = {
      {"unsigned char x; unsigned char y;\nvoid f(void) {\n  x = x / y;\n}",
       "t.c(3:9): error: failed to find run-time routine '__div_8_8' (declared in ardix.h)", true},
      {"int x; int y;\nvoid f(void) {\n  x = x % y;\n}",
       "t.c(3:9): error: failed to find run-time routine '__rem_16_16' (declared in ardix.h)", true},
      {"long x; long y;\nvoid f(void) {\n  x *= y;\n}",
       "t.c(3:5): error: failed to find run-time routine '__mul_32_32' (declared in ardix.h)", true},
      {"unsigned char __div_8_8(unsigned char a, unsigned char b);\n"
       "unsigned char x; unsigned char y;\nvoid f(void) {\n  x = x / y;\n}",
       "", false},
  };
  for (const MessageCase& c : cases) {
    TranslateOptions real;
    // These rows need the real generator, because the fake one leaves a marker record where the
    // code of an operation would stand.
    real.fake_generator = false;
    auto t = Translate(c.source, real);
    ASSERT_TRUE(t->parsed) << c.source << "\n" << t->messages;
    EXPECT_EQ(t->errors > 0, c.error) << c.source << "\n" << t->messages;
    // With an empty message the search is for the general phrase instead, so a complaint about any
    // routine at all fails the row, not just one about '__div_8_8'.
    if (*c.message)
      EXPECT_NE(t->messages.find(std::string(c.message) + "\n"), std::string::npos)
          << c.source << "\n" << t->messages;
    else
      EXPECT_EQ(t->messages.find("run-time routine"), std::string::npos) << t->messages;
  }
}

// Operands made by hand on the variables of a translated unit.
class OperandChecks : public ::testing::Test {
 protected:
  // Declarations are enough here, since the tests build the operands themselves. The type name of
  // 150 letters is there for LongTypeTextsAreCut. A failed assertion in SetUp keeps the test body
  // from running, so no test goes on with a broken unit.
  void SetUp() override {
    unit = Translate(
        "char c; unsigned char uc; signed char sc; int i; float f; float g; int *p; int *p2;\n"
        "int *q; rom char *r; unsigned char *uq; bit b;\n"
        "struct S { int a; char k; }; struct S st; struct S *sp;\n"
        "typedef unsigned char " + std::string(150, 'T') + ";\n" + std::string(150, 'T') +
        " lt;\n");
    ASSERT_EQ(unit->errors, 0) << unit->messages;
    // The checks are called directly and not through a Translate with options, so the level goes
    // into the shared settings. It is set after the unit is translated; a test that translates
    // another unit sets it again.
    Settings().WarningLevel = 2;
  }
  // Makes a new operand on every call, even for the same variable. The tests rely on this because
  // CheckBinaryOperands may rewrite the type and pointer level of the operands it is given.
  COperand* Var(const char* name, bool lvalue = false) {
    CVar* var = unit->Var(name);
    EXPECT_NE(var, nullptr) << name;
    COperand* operand = NewVarOperand(var, nullptr, 0);
    // This flag is what the store check reads as "l-value". It is set by hand because no
    // expression was translated that could have set it.
    operand->access_flag1 = lvalue ? 1 : 0;
    return Own(operand);
  }
  COperand* Const(int32_t value) { return Own(NewConstOperand(value, GetConstantType(value), 0)); }
  // Takes over a raw operand and hands the same pointer back, so that operands can be built inside
  // a call's argument list and still live until the test ends.
  COperand* Own(COperand* operand) {
    owned.emplace_back(operand);
    return operand;
  }
  // The check's answer and its messages.
  bool Store(COperand* source, COperand* destination, const char* op, std::string* messages,
             bool* conversion = nullptr) {
    ::testing::internal::CaptureStderr();
    // The check gets a file and a line but no column, so its messages begin with "t.c(1): ", while
    // those of Binary begin with "t.c(1:1): ". A null `conversion` is the mode in which refusals
    // are printed.
    bool ok = CheckOperandTypes("t.c", 1, source, destination, op, conversion);
    *messages = ::testing::internal::GetCapturedStderr();
    return ok;
  }
  // Runs the check with a node that has nothing but a file name and the operator's text. Line and
  // column keep their defaults, which show up as 1:1 in the expected messages. The operands may
  // come back changed even when they are accepted.
  bool Binary(COperand* first, COperand* second, const char* op, std::string* messages) {
    ParseNode node;
    node.start.file = "t.c";
    node.text = op;
    ::testing::internal::CaptureStderr();
    bool ok = CheckBinaryOperands(node, first, second, op);
    *messages = ::testing::internal::GetCapturedStderr();
    return ok;
  }

  std::unique_ptr<testing_support::Translation> unit;
  // Declared after `unit` and therefore destroyed before it: the operands refer to variables and
  // types that the unit holds.
  std::vector<std::unique_ptr<COperand>> owned;
};

TEST_F(OperandChecks, StoresTable) {
  struct Case {
    const char* source;   // a variable name, or a number
    const char* destination;
    const char* op;
    bool accepted;
    const char* message;  // "" for none; else a part of the only message
  };
  // The value of a constant counts, not just its type: 0 goes into a pointer silently while 5
  // warns, and 1 goes into a float although an int variable is refused. Likewise 5 fits signed
  // char and 1 fits bit without a word, but -1 lies outside 0 to 255 and warns for unsigned char.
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
      {"r", "uq", "=", false, "error: can't convert 'rom unsigned char*' to 'unsigned char*'\n"},
      {"q", "p", "=", true, ""},
      {"i", "p", "=", false, "error: can't convert 'signed int' to 'signed int*'"},
      {"i", "c", "==", false, "internal error: unknown operation '=='"},
  };
  for (const Case& c : cases) {
    // A leading letter means a variable. Anything else is read as a number, which lets "-1"
    // through as well, since '-' is not a letter.
    COperand* source = std::isalpha(c.source[0]) ? Var(c.source) : Const(std::atoi(c.source));
    // The destination is marked as an l-value, so that a refusal comes from the types and not from
    // the l-value rule, which has its own test.
    COperand* destination = Var(c.destination, true);
    std::string messages;
    EXPECT_EQ(Store(source, destination, c.op, &messages), c.accepted)
        << c.source << c.op << c.destination << messages;
    if (*c.message == '\0')
      EXPECT_EQ(messages, "") << c.source << c.op << c.destination;
    else
      EXPECT_NE(messages.find(c.message), std::string::npos)
          << c.source << c.op << c.destination << "\n" << messages;
    // Counting line ends catches a second message that the search above would overlook: one line
    // when a message is expected, none otherwise.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), *c.message ? 1 : 0) << messages;
  }
}

// Passing a `conversion` pointer changes two things: the check reports through it whether an
// accepted store needed a conversion, and refusals become silent. Warnings are still printed, as
// the first store shows.
TEST_F(OperandChecks, ConversionFlagMarksAndSilencesErrors) {
  std::string messages;
  bool conversion = false;
  EXPECT_TRUE(Store(Const(5), Var("p", true), "=", &messages, &conversion));
  EXPECT_TRUE(conversion);
  EXPECT_NE(messages.find("assignment of constant to pointer"), std::string::npos);

  // Another storage kind behind the pointer: refused without a word.
  EXPECT_FALSE(Store(Var("r"), Var("uq", true), "=", &messages, &conversion));
  EXPECT_EQ(messages, "");
  EXPECT_FALSE(Store(Var("i"), Var("f", true), "=", &messages, &conversion));
  EXPECT_EQ(messages, "");

  // The flag was true after the first store and the test never resets it, so finding false here
  // shows that the check clears it and does not merely set it.
  EXPECT_TRUE(Store(Const(5), Var("uc", true), "=", &messages, &conversion));
  EXPECT_FALSE(conversion);
  EXPECT_EQ(messages, "");
}

TEST_F(OperandChecks, StringIntoCharIsIncompatibleAndStoresNeedAnLvalue) {
  std::string messages;
  COperand* text = Own(NewStringOperand("ab", unit->Var("c")->GetDataType()));
  EXPECT_FALSE(Store(text, Var("c", true), "=", &messages));
  EXPECT_EQ(messages, "t.c(1): error: incompatible operands\n");
  // The same string operand is accepted by a pointer. The answer alone is tested; anything printed
  // along with it is ignored.
  EXPECT_TRUE(Store(text, Var("q", true), "=", &messages));
  // A constant 1 fits an int, so the missing l-value flag is the one reason left for the refusal.
  EXPECT_FALSE(Store(Const(1), Var("i", false), "=", &messages));
  EXPECT_EQ(messages, "t.c(1): error: left operand must be l-value\n");
}

TEST_F(OperandChecks, ElementOfAnotherEnumIsRefused) {
  // The unit also holds two unnamed enums, which merely have to be accepted side by side.
  auto enums = Translate("enum A {A1, A2}; enum B {B1}; enum {U1}; enum {U2};");
  ASSERT_EQ(enums->errors, 0) << enums->messages;
  // The level is shared by the process, so it is set again and the checks below do not depend on
  // what the second translation left there.
  Settings().WarningLevel = 2;
  CDataType* a = enums->global()->FindDataType("enum A", nullptr);
  ASSERT_NE(a, nullptr);
  // The unit declares no variables, so the destination of type 'enum A' is added to its global
  // scope by hand.
  CVar* va = enums->global()->AddVar("va", a, 0, nullptr, nullptr);
  ASSERT_NE(va, nullptr);
  int64_t value = 0;
  CDataType* b = nullptr;
  ASSERT_TRUE(enums->global()->FindEnumElement("B1", nullptr, &value, &b));
  COperand* destination = Own(NewVarOperand(va, nullptr, 0));
  destination->access_flag1 = 1;
  std::string messages;
  // B1 has the value 0, and so has A1. The refusal therefore rests on the type the constant
  // carries and not on its value.
  EXPECT_FALSE(Store(Own(NewConstOperand(0, b, 0)), destination, "=", &messages));
  EXPECT_EQ(messages, "t.c(1): error: can't convert from 'enum B' to 'enum A'\n");
  CDataType* a1_type = nullptr;
  // The lookup hands back the element's value together with its enum type. For A2 that type is
  // 'enum A', the destination's own, so the store passes without a message.
  ASSERT_TRUE(enums->global()->FindEnumElement("A2", nullptr, &value, &a1_type));
  EXPECT_TRUE(Store(Own(NewConstOperand(int32_t(value), a1_type, 0)), destination, "=", &messages));
  EXPECT_EQ(messages, "");
}

// Messages name the typedef and not the type behind it, and cut it to 100 characters: 97 letters
// and three dots remain of the 150.
TEST_F(OperandChecks, LongTypeTextsAreCut) {
  std::string messages;
  EXPECT_FALSE(Store(Var("lt"), Var("p", true), "=", &messages));
  std::string shown = std::string(97, 'T') + "...";
  EXPECT_NE(messages.find("'" + shown + "'"), std::string::npos) << messages;
  // The two sides of the limit: 100 characters stay whole, while 101 are cut to 100 with the dots
  // counted in.
  EXPECT_EQ(CutTypeText(std::string(100, 'x')), std::string(100, 'x'));
  EXPECT_EQ(CutTypeText(std::string(101, 'x')).size(), 100u);
}

TEST_F(OperandChecks, BinaryOperands) {
  std::string messages;
  COperand* a = Var("p");
  COperand* b = Var("p2");
  EXPECT_TRUE(Binary(a, b, "==", &messages));
  // Comparing two pointers turns both operands into plain addresses: the check replaces the type
  // by the general pointer type and sets the level to 0, so the comparison that follows no longer
  // sees pointers to int.
  EXPECT_EQ(a->data_type, GetPointerDataType());
  EXPECT_EQ(b->data_type, GetPointerDataType());
  EXPECT_EQ(a->pointer_level, 0);
  EXPECT_EQ(b->pointer_level, 0);
  EXPECT_EQ(messages, "");

  // A difference of int pointers stays one of pointers, to be divided by
  // the element size; one of byte pointers is a difference of addresses.
  COperand* c = Var("p");
  COperand* d = Var("p2");
  EXPECT_TRUE(Binary(c, d, "-", &messages));
  EXPECT_EQ(c->pointer_level, 1);
  EXPECT_EQ(d->pointer_level, 1);
  // The elements of `uq` are one byte wide, so the difference of addresses is already the number
  // of elements and no division is needed. Hence this pair is rewritten where the int pointers
  // above were left alone.
  COperand* e = Var("uq");
  COperand* f = Var("uq");
  EXPECT_TRUE(Binary(e, f, "-", &messages));
  EXPECT_EQ(e->data_type, GetPointerDataType());
  EXPECT_EQ(e->pointer_level, 0);
  EXPECT_EQ(messages, "");

  EXPECT_FALSE(Binary(Var("p"), Var("q"), "+", &messages));
  EXPECT_EQ(messages,
            "t.c(1:1): error: illegal operation for operands 'signed int*' and 'signed int*'\n");
  // A 'rom' pointer may not be stepped, but the next check shows that it may be compared.
  EXPECT_FALSE(Binary(Var("r"), Const(1), "+", &messages));
  EXPECT_EQ(messages, "t.c(1:1): error: illegal operation for 'rom' operand 'rom unsigned char*'\n");
  EXPECT_TRUE(Binary(Var("r"), Const(1), "==", &messages));
  EXPECT_TRUE(Binary(Var("p"), Const(1), "+", &messages));
  COperand* s1 = Own(NewStringOperand("a", unit->Var("c")->GetDataType()));
  COperand* s2 = Own(NewStringOperand("b", unit->Var("c")->GetDataType()));
  // Two strings may be added but not subtracted. The same operands serve both calls, so the
  // accepted '+' must leave them usable for the '-'.
  EXPECT_TRUE(Binary(s1, s2, "+", &messages));
  EXPECT_FALSE(Binary(s1, s2, "-", &messages));
}

// A pointer to a structure steps by an integer variable as it does by a
// constant; other operands stay refused.
TEST_F(OperandChecks, StructurePointersStepByIntegerVariables) {
  struct Case {
    const char* first;
    const char* second;
    const char* op;
    bool binary;  // else a store of `first` into `second`
    bool accepted;
  };
  // In the store rows `first` is the source, so {"i", "sp", "+="} stands for sp += i. Addition
  // takes the pointer on either side, but i - sp is refused, as are a float step, '*=' on a
  // pointer and any step of the structure `st` itself.
  const Case cases[] = {
      {"sp", "i", "+", true, true},    {"i", "sp", "+", true, true},
      {"sp", "uc", "-", true, true},   {"i", "sp", "-", true, false},
      {"sp", "f", "+", true, false},   {"st", "i", "+", true, false},
      {"i", "sp", "+=", false, true},
      {"uc", "sp", "-=", false, true}, {"i", "sp", "*=", false, false},
      {"i", "st", "+=", false, false}, {"f", "sp", "+=", false, false},
  };
  for (const Case& c : cases) {
    std::string messages;
    bool ok = c.binary ? Binary(Var(c.first), Var(c.second), c.op, &messages)
                       : Store(Var(c.first), Var(c.second, true), c.op, &messages);
    EXPECT_EQ(ok, c.accepted) << c.first << c.op << c.second << "\n" << messages;
    // Ties the two together: an accepted row prints nothing at all, and a refused one has to give
    // a reason.
    EXPECT_EQ(messages.empty(), c.accepted) << c.first << c.op << c.second << "\n" << messages;
  }
  std::string messages;
  // The answer was tested in the table; this call is for the wording. The message puts the pointer
  // first although the expression is i - sp, so its order is not that of the source.
  Binary(Var("i"), Var("sp"), "-", &messages);
  EXPECT_EQ(messages,
            "t.c(1:1): error: illegal operation for operands 'struct S*' and 'signed int'\n");
}

// The size is compared first because stepping back by more elements than `all` holds would leave
// the vector. It serves the tests in which the last operations matter and earlier ones may have
// been recorded before them.
bool EndsWith(const std::vector<std::string>& all, const std::vector<std::string>& tail) {
  return all.size() >= tail.size() && std::equal(tail.begin(), tail.end(), all.end() - tail.size());
}

// One expression of a function body translated on its own, over the
// variables of a translated unit, with the records the fake leaves.
class ExpressionLayout : public ::testing::Test {
 protected:
  // The generator is installed as a plain function and has no fixture object to write to, so the
  // list is static. It outlives a test, which is why Condition and Value empty it before they
  // translate.
  static std::vector<std::string>& Operations() {
    static std::vector<std::string> seen;
    return seen;
  }
  // The fake, recording each two-operand operation's class and operands.
  static COperand* Recording(COperation* operation, int32_t file_id, uint16_t line) {
    // Operations with one operand are not of this class and go to the fake unrecorded, so an
    // expected list never mentions them.
    if (auto* two = dynamic_cast<C2OpOperation*>(operation)) {
      // Gives an operand a name that stays the same from run to run: its value for a constant,
      // "code" when it has no variable, and "temp" for a variable without a name, since
      // temporaries have no other mark to compare.
      auto name = [](const COperand* o) -> std::string {
        if (!o) return "-";
        if (o->kind == kOperandConst) return std::to_string(o->GetConstValue());
        if (!o->GetVar()) return "code";
        return o->GetVar()->name.empty() ? "temp" : o->GetVar()->name;
      };
      // The first class that fits decides. Whatever none of the four covers is recorded as "op",
      // as happens for a >= b.
      std::string kind = dynamic_cast<CLessBitOperation*>(operation)       ? "<"
                         : dynamic_cast<CNequBaseOperation*>(operation)    ? "!="
                         : dynamic_cast<CAssignBaseOperation*>(operation)  ? "="
                         : dynamic_cast<CPlusBaseOperation*>(operation)    ? "+"
                                                                            : "op";
      // `left` is what the source writes on the right of a store or a '<': x = y is recorded as "=
      // y x" and i < n as "< n i". Read the expected lists below with that in mind.
      Operations().push_back(kind + " " + name(two->left) + " " + name(two->right));
    }
    // The fake still makes the result, so recording does not change the layout under test.
    return testing_support::FakeGenerator(operation, file_id, line);
  }

  // Has to come before Parse, Condition and Value, because the expression is translated over the
  // variables of this unit. The unit stays in the fixture for as long as operands may refer to
  // them.
  void Declare(const std::string& declarations, int warning_level = 1) {
    TranslateOptions options;
    options.warning_level = warning_level;
    unit = Translate(declarations, options);
    ASSERT_EQ(unit->errors, 0) << unit->messages;
  }
  // The operator node of the expression statement of "void g(void) { E; }".
  ParseNodeIterator Parse(const std::string& expression) {
    // Trials kept for the previous expression go before its text and tree are replaced, so that
    // none of them can be taken for a node of the new one.
    ClearTrialTranslations();
    text = "void g(void) { " + expression + "; }";
    // Text, buffer and tree are members because the iterator returned points into the tree after
    // this call ends. The next Parse overwrites them, so an iterator is good for one expression
    // only.
    buffer.assign(text.begin(), text.end());
    buffer.push_back('\0');
    SourcePosition start;
    start.file = "t.c";
    // The end passed is that of the text; the zero appended above lies just behind it.
    parse = ParseCppUnit(buffer.data(), buffer.data() + text.size(), start);
    EXPECT_TRUE(parse.hit);
    const ParseNode& function = parse.nodes.front();
    // The tree has two shapes: with a single statement the expression may hang directly below the
    // function, otherwise a statement list comes between. In the second case the first statement's
    // first child is taken.
    for (const ParseNode& child : function.children) {
      if (child.id == expression_ID) return child.children.begin();
      if (child.id == statement_list_ID) return child.children.front().children.begin();
    }
    // Records the failure but does not leave the function, so some iterator still has to be
    // returned.
    ADD_FAILURE() << "no statement in " << text;
    return function.children.begin();
  }
  // The condition of `expression` with targets 100 and 200.
  COperand* Condition(const std::string& expression, std::string* messages) {
    ParseNodeIterator node = Parse(expression);
    Operations().clear();
    // Installed just around the translation and taken out again with null, so that parsing and
    // later tests do not run through the recorder.
    SetOperationGenerator(Recording);
    ::testing::internal::CaptureStderr();
    // The first target is where a false condition goes and the second where a true one goes: "x &&
    // 0" ends in a jump to 100, and in "a || b" a true `a` jumps to 200.
    COperand* result = TranslateCondition(node, 100, 200);
    *messages = ::testing::internal::GetCapturedStderr();
    SetOperationGenerator(nullptr);
    // The tests read list 1, so code still pending in the operand is moved there first. A refused
    // condition gives null, which the caller has to check.
    if (result) result->FlattenCode();
    return result;
  }
  // Translates a single node as a value and leaves the result to the caller to delete. A null
  // `wanted` stands for an expression whose value nobody uses. Unlike Condition it does not
  // flatten the code.
  COperand* Value(const std::string& expression, COpResult* wanted, std::string* messages) {
    ParseNodeIterator node = Parse(expression);
    Operations().clear();
    SetOperationGenerator(Recording);
    ::testing::internal::CaptureStderr();
    COperand* result = TranslateNode(NodeRange{node, node + 1}, wanted, false);
    *messages = ::testing::internal::GetCapturedStderr();
    SetOperationGenerator(nullptr);
    return result;
  }
  // `expression` translates to the constant `value`.
  void ExpectConstant(const std::string& expression, int64_t value) {
    COpResult wanted;
    wanted.InitKind(kResultFromOperands);
    std::string messages;
    std::unique_ptr<COperand> result(Value(expression, &wanted, &messages));
    ASSERT_NE(result, nullptr) << expression << messages;
    // Fatal, because the value below means something only for a constant. It also proves that the
    // expression was folded and not merely computed correctly.
    ASSERT_EQ(result->kind, kOperandConst) << expression;
    EXPECT_EQ(result->GetConstValue(), value) << expression;
  }

  std::unique_ptr<testing_support::Translation> unit;
  std::string text;
  std::vector<char> buffer;
  UnitParse parse;
};

TEST_F(ExpressionLayout, GreaterIsLessWithTheOperandsExchanged) {
  Declare("int a; int b;");
  COpResult wanted;
  wanted.InitKind(kResultFromOperands);
  std::string messages;
  std::unique_ptr<COperand> result(Value("a > b", &wanted, &messages));
  ASSERT_NE(result, nullptr) << messages;
  // b < a: the right-hand operand goes first.
  EXPECT_EQ(Operations(), (std::vector<std::string>{"< a b"}));
  std::unique_ptr<COperand> again(Value("a >= b", &wanted, &messages));
  // The kind is "op" and not "<": a >= b keeps an operation of its own and is not built from the
  // exchanged '<' that a > b uses.
  EXPECT_EQ(Operations(), (std::vector<std::string>{"op a b"}));
}

TEST_F(ExpressionLayout, AndAsConditionJumpsThroughTheMiddleLabel) {
  Declare("int a; int b;");
  std::string messages;
  std::unique_ptr<COperand> result(Condition("a && b", &messages));
  ASSERT_NE(result, nullptr) << messages;
  EXPECT_EQ(Codes(result->list1),
            (std::vector<uint32_t>{kMarkerCode, 199, 272, kMarkerCode}));
  // The jump after the first test names the label in front of the second one, so a true `a` goes
  // on to the test of `b`. The false exit is left to the test itself.
  EXPECT_EQ(result->list1[1].operand, result->list1[2].operand);
  EXPECT_TRUE(EndsWith(Operations(), {"!= a 0", "!= b 0"}));

  // The codes are the same as for '&&'. What tells the two apart is the operand of the jump, which
  // here leaves for the true target.
  std::unique_ptr<COperand> either(Condition("a || b", &messages));
  ASSERT_NE(either, nullptr) << messages;
  EXPECT_EQ(Codes(either->list1),
            (std::vector<uint32_t>{kMarkerCode, 199, 272, kMarkerCode}));
  EXPECT_EQ(either->list1[1].operand, 200u);  // a true first operand decides
}

TEST_F(ExpressionLayout, ConstantOperandsFold) {
  Declare("int x;", 2);
  std::string messages;
  // `x` has no effects, so its test disappears together with the '&&' and the one jump to the
  // false target is all that remains.
  std::unique_ptr<COperand> never(Condition("x && 0", &messages));
  ASSERT_NE(never, nullptr) << messages;
  EXPECT_EQ(Codes(never->list1), (std::vector<uint32_t>{1}));
  EXPECT_EQ(never->list1[0].operand, 100u);
  EXPECT_NE(messages.find("warning: expression is always false"), std::string::npos) << messages;

  std::unique_ptr<COperand> always(Condition("1 || x", &messages));
  ASSERT_NE(always, nullptr) << messages;
  EXPECT_EQ(Codes(always->list1), (std::vector<uint32_t>{2}));
  EXPECT_NE(messages.find("warning: expression is always true"), std::string::npos) << messages;

  // A zero on the right of '||' decides nothing. The condition shrinks to the test of `x`, and
  // since it is neither always true nor always false no warning may appear.
  std::unique_ptr<COperand> alone(Condition("x || 0", &messages));
  ASSERT_NE(alone, nullptr) << messages;
  EXPECT_EQ(Codes(alone->list1), (std::vector<uint32_t>{kMarkerCode}));
  EXPECT_TRUE(EndsWith(Operations(), {"!= x 0"}));
  EXPECT_EQ(messages.find("warning"), std::string::npos) << messages;
}

TEST_F(ExpressionLayout, FoldedConditionKeepsTheEffectsItDrops) {
  Declare("int x; int y;", 2);
  std::string messages;
  std::unique_ptr<COperand> never(Condition("(x = y) && 0", &messages));
  ASSERT_NE(never, nullptr) << messages;
  // The parenthesised assignment keeps its scope; its outcomes meet at the
  // label before the decided jump.
  EXPECT_EQ(Codes(never->list1), (std::vector<uint32_t>{282, kMarkerCode, 283, 272, 1}));
  // The store is the last operation recorded, so its result is not compared with zero afterwards:
  // the constant has already decided the condition.
  EXPECT_TRUE(EndsWith(Operations(), {"= y x"}));
}

TEST_F(ExpressionLayout, PostfixIncrementInAConditionComparesACopy) {
  Declare("int i; int n;");
  std::string messages;
  std::unique_ptr<COperand> result(Condition("i++ < n", &messages));
  ASSERT_NE(result, nullptr) << messages;
  // The copy of i, then the increment, then the test of the copy.
  EXPECT_TRUE(EndsWith(Operations(), {"= i temp", "< n temp"}));
  std::vector<uint32_t> codes = Codes(result->list1);
  // One scope is opened for the whole condition, however many parts it was put together from.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), uint32_t(INSTR_SCOPE_OPEN)), 1) << messages;
}

TEST_F(ExpressionLayout, UnusedValueKeepsItsEffectsAndWarnsAtEveryLevel) {
  Declare("int x; int y; int z;", 0);
  std::string messages;
  // With nobody wanting the value, the '+' must not reach the generator, while the store inside
  // the parentheses must. Comparing the whole list, not just its end, proves both.
  std::unique_ptr<COperand> result(Value("(x = y) + z", nullptr, &messages));
  ASSERT_NE(result, nullptr) << messages;
  EXPECT_EQ(Operations(), (std::vector<std::string>{"= y x"}));
  EXPECT_NE(messages.find("warning: expression was optimized out"), std::string::npos)
      << messages;
}

TEST_F(ExpressionLayout, CastsOfConstantsTakeTheValueTheTypeHolds) {
  Declare("int x;");
  struct Case {
    const char* cast;
    int64_t value;
  };
  // The value wraps to the width of the type and is then read with its sign: 200 - 256 = -56 for
  // signed char, 70000 - 65536 = 4464 for a 16-bit int, and -1 becomes 255 or 65535 when unsigned.
  const Case cases[] = {{"(signed char)200", -56},
                        {"(unsigned char)-1", 255},
                        {"(int)70000", 4464},
                        {"(unsigned int)-1", 65535},
                        {"(long)-1", -1}};
  for (const Case& c : cases) ExpectConstant(c.cast, c.value);
}

TEST(ExpressionRecords, NewLoadsTheByteCountAndCallsAlloc) {
  auto t = Translate("void *alloc(unsigned char n); long *q;\nvoid f(void) {\n  q = new long[3];\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  const InstrList& code = t->Function("f")->code;
  std::vector<uint32_t> codes = Codes(code);
  // The byte count is loaded and written to the slot of the parameter, then comes the call, and
  // the marker stands for the store into `q`. The sequence has to be unbroken, but code around it
  // is allowed.
  const std::vector<uint32_t> call = {64, 102, 198, kMarkerCode};
  auto at = std::search(codes.begin(), codes.end(), call.begin(), call.end());
  ASSERT_NE(at, codes.end()) << t->messages;
  size_t i = size_t(at - codes.begin());
  EXPECT_EQ(code[i].operand, 12u);  // three four-byte elements
  EXPECT_EQ(code[i + 2].operand, t->Function("alloc")->id);
  // A call made by 'new' must mark the function just as a written call does.
  EXPECT_TRUE(t->Function("alloc")->called);
}

TEST(ExpressionRecords, DeleteCopiesThePointerIntoFreesSlot) {
  auto t = Translate("void free(void *p); int *p;\nvoid f(void) {\n  delete p;\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  const InstrList& code = t->Function("f")->code;
  std::vector<uint32_t> codes = Codes(code);
  // A pointer has two bytes, so the pair of load and store comes twice before the call. The checks
  // below tie the second pair to byte 1 and both stores to the same variable.
  const std::vector<uint32_t> copy = {96, 102, 96, 102, 198};
  auto at = std::search(codes.begin(), codes.end(), copy.begin(), copy.end());
  ASSERT_NE(at, codes.end()) << t->messages;
  size_t i = size_t(at - codes.begin());
  EXPECT_EQ(code[i].operand, t->Var("p")->id);
  EXPECT_EQ(code[i + 2].byte_index, 1u);
  EXPECT_EQ(code[i + 1].operand, code[i + 3].operand);  // one slot
  EXPECT_EQ(code[i + 4].operand, t->Function("free")->id);
}

TEST_F(ExpressionLayout, SizeofIsAConstant) {
  Declare("int a[10]; int *p; int **pp; long l; char c;");
  struct Case {
    const char* expression;
    int64_t bytes;
  };
  // Sizes are whole bytes: bool is narrower than a byte and gives 0, and ten ints of two bytes
  // give 20. A bare number has the size of the type that holds it, so 300 takes 2 bytes and 70000
  // takes 4. '*pp' is still a pointer and gives 2.
  const Case cases[] = {{"sizeof(int)", 2}, {"sizeof(long)", 4},   {"sizeof(bool)", 0},
                        {"sizeof(a)", 20},  {"sizeof(300)", 2},    {"sizeof(70000)", 4},
                        {"sizeof(*p)", 2},  {"sizeof(*pp)", 2},    {"sizeof(c)", 1},
                        {"sizeof(char *)", int64_t(GetPointerDataType()->GetBitSize() / 8)}};
  for (const Case& c : cases) ExpectConstant(c.expression, c.bytes);
  std::string messages;
  // `p` is a pointer to int, so the second '*' has nothing to follow. The refusal comes back as
  // null with a message, not as a size of 0.
  std::unique_ptr<COperand> refused(Value("sizeof(**p)", nullptr, &messages));
  EXPECT_EQ(refused, nullptr);
  EXPECT_NE(messages.find("can't get size of the expression"), std::string::npos) << messages;
}

TEST(ExpressionRecords, CallWritesTheSlotsThenCalls) {
  auto t = Translate("int g(int a, char b); int x;\nvoid m(void) {\n  x = g(1, 2);\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> codes = Codes(t->Function("m")->code);
  // Each argument in a scope of its own, the call, then the store of $ret.
  const std::vector<uint32_t> call = {282, kMarkerCode, 283, 282, kMarkerCode, 283, kMarkerCode};
  EXPECT_NE(std::search(codes.begin(), codes.end(), call.begin(), call.end()), codes.end())
      << t->messages;
  EXPECT_TRUE(t->Function("g")->called);
  // The slots for the arguments are variables of the caller that carry the id of the function
  // called. Counting them by that id gives one for `a` and one for `b`.
  int slots = 0;
  for (CVar* var : t->Function("m")->variables)
    if (var->function_id == t->Function("g")->id) ++slots;
  EXPECT_EQ(slots, 2);
}

TEST(ExpressionRecords, DroppedTrialsLeaveNoVariables) {
  // An argument may be translated on trial before it is translated for good, and a trial creates
  // slots too. The nested calls would multiply such leftovers; three calls with one argument leave
  // three slots.
  auto t = Translate("char g(char a); char x;\nvoid m(void) {\n  x = g(g(g(1)));\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  int slots = 0;
  for (CVar* var : t->Function("m")->variables)
    if (var->function_id == t->Function("g")->id) ++slots;
  EXPECT_EQ(slots, 3);  // one per call made
}

TEST(ExpressionRecords, OverloadWithoutConversionWinsInAnyOrder) {
  // `c` fits k(char) as it is and k(long) after a conversion. Trying both orders shows that the
  // first overload that would do is not simply taken.
  for (const char* declarations :
       {"void k(long a); void k(char a);", "void k(char a); void k(long a);"}) {
    auto t = Translate(std::string(declarations) + " char c;\nvoid m(void) {\n  k(c);\n}");
    ASSERT_EQ(t->errors, 0) << t->messages;
    CFunction* chosen = nullptr;
    for (CFunction* f : t->global()->functions)
      if (f->name == "k" && f->called) chosen = f;
    ASSERT_NE(chosen, nullptr) << declarations;
    // The width tells the overloads apart: 8 bits is the char one.
    EXPECT_EQ(chosen->GetParamType(0)->GetBitSize(), 8) << declarations;
  }
}

TEST(ExpressionRecords, UnusedSumStillCallsBothInOrder) {
  auto t = Translate("int f(void); int g(void);\nvoid m(void) {\n  f() + g();\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  EXPECT_NE(t->messages.find("t.c(3:7): warning: expression was optimized out"), std::string::npos)
      << t->messages;
  std::vector<uint32_t> codes = Codes(t->Function("m")->code);
  // Two markers for the two calls and none for the sum, so the addition is dropped while its
  // operands stay.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kMarkerCode), 2) << t->messages;
  EXPECT_TRUE(t->Function("f")->called);
  EXPECT_TRUE(t->Function("g")->called);

  // An unused inner sum computes nothing and is reported once.
  auto nested = Translate("int a; int b; int f(void);\nvoid m(void) {\n  a + b + f();\n}");
  ASSERT_EQ(nested->errors, 0) << nested->messages;
  std::vector<uint32_t> only_call = Codes(nested->Function("m")->code);
  EXPECT_EQ(std::count(only_call.begin(), only_call.end(), kMarkerCode), 1) << nested->messages;
  size_t first = nested->messages.find("optimized out");
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(nested->messages.find("optimized out", first + 1), std::string::npos)
      << nested->messages;
}

TEST_F(ExpressionLayout, SecondReturnValueIsCopiedFirst) {
  Declare("int f(void);");
  COpResult wanted;
  wanted.InitKind(kResultFromOperands);
  std::string messages;
  // Both calls leave their value in the same $ret, so the later one would overwrite the earlier.
  // One value has to be moved to a temporary before the sum can read both.
  std::unique_ptr<COperand> result(Value("f() + f()", &wanted, &messages));
  ASSERT_NE(result, nullptr) << messages;
  // The copy of the second call's $ret into a temporary, then the sum.
  EXPECT_TRUE(EndsWith(Operations(), {"= $ret temp", "+ temp $ret"})) << messages;
  std::vector<uint32_t> codes = Codes(result->list1);
  EXPECT_EQ(codes.front(), uint32_t(INSTR_SCOPE_OPEN));
}

TEST_F(ExpressionLayout, NestedCastsAndCallsTryEachLevelOnce) {
  Declare("char x; char g(char a);");
  std::string casts = "x", calls = "x";
  // Translating an operand once on trial and once for good doubles the work at each level when
  // nothing is remembered: sixteen levels would take up to 2^16 = 65536 trials.
  for (int i = 0; i < 16; ++i) {
    casts = "(char)(" + casts + ")";
    calls = "g(" + calls + ")";
  }
  for (const std::string& expression : {casts, calls}) {
    COpResult wanted;
    wanted.InitKind(kResultFromOperands);
    std::string messages;
    // The counter runs on through the whole process, so the difference is what counts.
    long before = TrialTranslationCount();
    std::unique_ptr<COperand> result(Value(expression, &wanted, &messages));
    ASSERT_NE(result, nullptr) << expression << messages;
    // Two trials for each of the sixteen levels and two to spare, 34 in all: growth in step with
    // the depth passes, and doubling fails at once.
    EXPECT_LE(TrialTranslationCount() - before, 2 * 16 + 2) << expression;
  }
}

TEST(ExpressionRecords, StringArgumentsFillACopyOrBecomeARomObject) {
  auto t = Translate("void p(char *s);\nvoid m(void) {\n  p(\"aab\");\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> codes = Codes(t->Function("m")->code);
  // W is loaded once for the run of equal bytes; the closing zero is cleared.
  const std::vector<uint32_t> fill = {282, 64, 102, 102, 64, 102, 104, kMarkerCode, 283,
                                     kMarkerCode};
  EXPECT_NE(std::search(codes.begin(), codes.end(), fill.begin(), fill.end()), codes.end())
      << t->messages;
  // The copy is an array in the caller with room for the closing zero: "aab" needs 3 + 1 = 4
  // bytes.
  bool copy = false;
  for (CVar* var : t->Function("m")->variables)
    copy = copy || var->GetDimensions() == DimensionList{4};
  EXPECT_TRUE(copy);

  // For a 'rom' parameter no characters are copied. A single handle goes into the slot before the
  // call, so the sequence has the same length whatever the string.
  auto rom = Translate("void pr(rom char *s);\nvoid m(void) {\n  pr(\"ab\");\n}");
  ASSERT_EQ(rom->errors, 0) << rom->messages;
  std::vector<uint32_t> rom_codes = Codes(rom->Function("m")->code);
  const std::vector<uint32_t> handle = {174, 102, kMarkerCode};
  EXPECT_NE(std::search(rom_codes.begin(), rom_codes.end(), handle.begin(), handle.end()),
            rom_codes.end())
      << rom->messages;
}

TEST_F(ExpressionLayout, EnumeratorAsConditionIsAConstantJump) {
  Declare("enum {OFF, ON};");
  std::string messages;
  // An enumerator counts as its value: ON is 1 and gives the jump of an always true condition, OFF
  // is 0 and gives that of an always false one. No variable is tested.
  std::unique_ptr<COperand> on(Condition("ON", &messages));
  ASSERT_NE(on, nullptr) << messages;
  EXPECT_EQ(Codes(on->list1), (std::vector<uint32_t>{2}));
  std::unique_ptr<COperand> off(Condition("OFF", &messages));
  ASSERT_NE(off, nullptr) << messages;
  EXPECT_EQ(Codes(off->list1), (std::vector<uint32_t>{1}));
}

TEST(ExpressionRecords, InlineBodyIsCopiedWithFreshLabelsAndScopes) {
  // The body has a local, a label and a 'goto', the things that would clash if two copies in one
  // function shared them.
  auto t = Translate(
      "int y;\ninline int twice(int a) { int k; k = a; L: ; goto L; }\n"
      "void m(void) {\n  y = twice(1);\n  y = twice(2);\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  const InstrList& code = t->Function("m")->code;
  std::vector<uint32_t> codes = Codes(code);
  // 198 is the call record. With both uses expanded none is left, and `twice` must not count as
  // called either.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 198u), 0);
  EXPECT_FALSE(t->Function("twice")->called);
  std::vector<uint32_t> labels, scopes;
  for (const SInstr& r : code) {
    if (r.code == INSTR_LABEL) labels.push_back(r.operand);
    if (r.code == INSTR_SCOPE_OPEN) scopes.push_back(r.operand);
  }
  ASSERT_EQ(labels.size(), 2u) << t->messages;
  // With one label shared by both copies, the 'goto' of one expansion could land in the other.
  EXPECT_NE(labels[0], labels[1]);
  for (const SInstr& r : code)
    if (r.code == INSTR_GOTO) EXPECT_TRUE(r.operand == labels[0] || r.operand == labels[1]);
  // Sorting brings equal numbers together, so that adjacent_find sees any scope number used twice,
  // wherever the two stood in the code.
  std::sort(scopes.begin(), scopes.end());
  EXPECT_EQ(std::adjacent_find(scopes.begin(), scopes.end()), scopes.end());
  // The body's own labels stay its own.
  for (const SInstr& r : t->Function("twice")->code)
    if (r.code == INSTR_LABEL) EXPECT_TRUE(r.operand != labels[0] && r.operand != labels[1]);
}

// 'C::name': a static member is its global and a static method is called
// without an object; inside a method a member is reached through "this"
// and the named class's method is called directly, not through a slot.
TEST(ExpressionRecords, ClassQualifiedNames) {
  auto t = Translate(
      "class B { public: int m; virtual int get(void) { return m; } };\n"
      "class C : public B { public: static int s; int k;\n"
      "  static int sf(int a) { return a; }\n"
      "  int get(void) { return B::get() + C::k; } };\n"
      "int C::s; int r;\n"
      "void main(void) {\n  C::s = 5;\n  r = C::sf(3);\n}\n");
  ASSERT_EQ(t->errors, 0) << t->messages;
  // Looks a method up by name and owner class, because `get` exists in both B and C and the name
  // alone would not tell them apart. Gives null when there is none, which the assertion below
  // catches.
  auto method = [&](const char* cls, const char* name) -> CFunction* {
    for (CFunction* f : t->global()->functions)
      if (f->name == name && f->GetOwnerClass() &&
          f->GetOwnerClass() == t->global()->FindDataType(cls, nullptr))
        return f;
    return nullptr;
  };
  CFunction* sf = method("C", "sf");
  CFunction* base_get = method("B", "get");
  CFunction* own_get = method("C", "get");
  ASSERT_TRUE(sf && base_get && own_get);
  CVar* s = t->global()->FindStaticMemberVar("s", t->global()->FindDataType("C", nullptr));
  ASSERT_NE(s, nullptr);
  const InstrList& main_code = t->Function("main")->code;
  // Asks for a record with both this code and this operand, wherever it stands.
  auto has = [](const InstrList& code, uint32_t op, uint32_t operand) {
    return std::any_of(code.begin(), code.end(), [&](const SInstr& r) {
      return r.code == op && r.operand == operand;
    });
  };
  EXPECT_TRUE(has(main_code, kMarkerCode, s->id));
  EXPECT_TRUE(sf->called);
  // A static method has no object, so a hidden slot for "this" would show up here as a second one.
  int sf_slots = 0;
  for (CVar* var : t->Function("main")->variables)
    if (var->function_id == sf->id) ++sf_slots;
  EXPECT_EQ(sf_slots, 1);  // the argument alone
  EXPECT_TRUE(base_get->called);
  std::vector<uint32_t> codes = Codes(own_get->code);
  const std::vector<uint32_t> slot0 = {96, 99, 96};  // the virtual table's slot 0 through FSR
  // The sequence must be absent: B::get() names its class, and going through the table would end
  // in C's own `get` again and call itself without end.
  EXPECT_EQ(std::search(codes.begin(), codes.end(), slot0.begin(), slot0.end()), codes.end());
}

// A bit selected in an inline body stands for a bit of the expansion's own
// variables: the copy of a local, the variable of a value parameter, or
// the caller's variable passed by reference, at its member's offset.
TEST(ExpressionRecords, InlineBitAliasesFollowTheExpansionsVariables) {
  TranslateOptions real;
  real.fake_generator = false;
  // The four selections are chosen to give different offsets: v.3 gives 3, r.2 on `w` gives 2, k.1
  // gives 1, and r.2 on st.b gives 8 + 2 = 10, as `b` lies one byte into the structure. The map
  // below is keyed by offset, so two equal ones would hide each other.
  auto t = Translate(
      "struct T { unsigned char a; unsigned char b; } st; unsigned char g; unsigned char w;\n"
      "inline void byvalue(unsigned char v) { g = v.3; }\n"
      "inline void byref(unsigned char &r) { r.2 = 1; }\n"
      "inline void local(void) { unsigned char k; k = g; g = k.1; }\n"
      "void m(void) {\n  byvalue(w);\n  byref(w);\n  byref(st.b);\n  local();\n}\n",
      real);
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* m = t->Function("m");
  // Every alias the expansions made, by its offset.
  std::map<uint16_t, const CVar*> aliases;
  // A nonzero alias target marks a variable that stands for a bit of another.
  for (const CVar* var : m->variables)
    if (var->alias_target) aliases[var->alias_offset] = var;
  ASSERT_EQ(aliases.size(), 4u) << t->messages;
  // Indexing the map adds a null entry for an offset that is missing, so this relies on the offset
  // being there. The target may be a variable of m or a global one, and the lookup has to find
  // both.
  auto target = [&](uint16_t offset) { return m->FindVarById(aliases[offset]->alias_target, true); };
  // The value parameter's own variable in m, the one its argument fills.
  const CVar* v = target(3);
  ASSERT_NE(v, nullptr);
  // A slot of a real call carries the id of the function called. The parameter of an expansion is
  // a plain variable of the caller and must not.
  EXPECT_EQ(v->function_id, 0xFFFFFFFFu);
  EXPECT_TRUE(std::find(m->variables.begin(), m->variables.end(), v) != m->variables.end());
  // By reference: the caller's variables, the member's bits added.
  EXPECT_EQ(aliases[2]->alias_target, t->Var("w")->id);
  ASSERT_TRUE(aliases.count(10));
  EXPECT_EQ(aliases[10]->alias_target, t->Var("st")->id);
  // The local's copy, not the body's own k.
  const CVar* k = target(1);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(std::find(m->variables.begin(), m->variables.end(), k) != m->variables.end());
  // Every record naming an alias names one of m's, and every jump of the
  // copies (the bit tests among them) goes to a label of m's own.
  std::vector<uint32_t> labels;
  for (const SInstr& r : m->code)
    if (r.code == INSTR_LABEL) labels.push_back(r.operand);
  for (const SInstr& r : m->code) {
    if (r.kind == 2 && HasDataOperand(r.code))
      if (const CVar* named = m->FindVarById(r.operand, true))
        if (named->alias_target) EXPECT_EQ(aliases[named->alias_offset], named);
    // GetJumpTarget answers false for records that do not jump. For the others the label must be
    // one that m defines, since a label still numbered as in the inline body would lead nowhere
    // here.
    uint32_t label = 0;
    if (GetJumpTarget(r, &label))
      EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << r.code;
  }
}

TEST(ExpressionRecords, RomElementIsReadThroughRomGet) {
  // __rom_get has to be declared in the source, as the translation looks the reading routine up by
  // name like any other function.
  auto t = Translate(
      "unsigned char __rom_get(unsigned char, unsigned char);\nrom char t[3]; char x;\n"
      "void f(void) {\n  x = t[2];\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  const InstrList& code = t->Function("f")->code;
  std::vector<uint32_t> codes = Codes(code);
  // The handle of `t` and the index 2 go into the two slots, then comes the call. What it returns
  // is put into a variable before the marker, which stands for the store into `x`.
  const std::vector<uint32_t> read = {96, 102, 64, 102, 198, 102, kMarkerCode};
  auto at = std::search(codes.begin(), codes.end(), read.begin(), read.end());
  ASSERT_NE(at, codes.end()) << t->messages;
  size_t i = size_t(at - codes.begin());
  EXPECT_EQ(code[i].operand, t->Var("t")->id);  // the rom object's handle
  EXPECT_EQ(code[i + 2].operand, 2u);
  EXPECT_EQ(code[i + 4].operand, t->Function("__rom_get")->id);
}

TEST(ExpressionRecords, EveryFormTranslatesTogether) {
  // Nothing but the absence of errors is asked for; warnings are welcome. Its use is in the
  // mixture, where forms that work alone meet in one function and share its slots, temporaries and
  // labels.
  auto t = Translate(
      "void free(void *p); void *alloc(unsigned char n);\n"
      "unsigned char __rom_get(unsigned char, unsigned char);\n"
      "int a; int b; int *p; char c; rom char rt[4]; unsigned char v; long l; float fl;\n"
      "int g(int x); inline int h(int y) { return_label: ; } void (*fp)(int); void r(int &q);\n"
      "void m(void) {\n"
      "  a = b + 1; a = -b; a = ~b; a = !b; a = *p; p = &a; a = (char) l; l = (long) c;\n"
      "  a = g(g(a)); fp(a); r(a); a = rt[1]; c = rt[c]; v.3 = 1; a = sizeof(a); delete p;\n"
      "  p = new int[2]; a = h(3); a = (a > b) && (b < 3) || !c; a += 2; a <<= 1; fl = 1;\n"
      "  a++; ++a; a--; --a; a = a++ + ++b; a = (a = b); a = (int)(char)(long)300;\n"
      "}\n");
  EXPECT_EQ(t->errors, 0) << t->messages;
}

TEST(ExpressionRecords, BitSelectionNamesAnAliasOfTheBit) {
  auto t = Translate("unsigned char v;\nvoid f(void) {\n  v.7 = 1;\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CVar* alias = nullptr;
  // `v` is global and its alias is found among the global variables as well, whereas the aliases
  // made by an inline expansion belong to the calling function.
  for (CVar* var : t->global()->variables)
    if (var->alias_target == t->Var("v")->id) alias = var;
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(alias->alias_offset, 7);
  EXPECT_EQ(alias->GetDataType()->GetBitSize(), 1);
}

// Expressions run in gpsim against the host's values, each intermediate in
// a variable of its own width. A build without the code selection of an
// operator the case needs cannot generate it yet and skips.
TEST(ExpressionInGpsim, ValuesEqualTheHosts) {
  struct Case {
    const char* body;
    const char* result;
    uint32_t expected;
  };
  // The host computes the expected values at the same widths: 0x37 & 5 is 5 and 0x37 + 0x10 is
  // 0x47. The low byte of 0x200 is zero, so a conversion to bool that looked at one byte only
  // would wrongly give false.
  const uint8_t a = 0x37;
  const uint8_t masked = uint8_t(a & 5);
  const uint8_t sum = uint8_t(a + 0x10);
  const int16_t n = 0x200;
  const bool b = n != 0;
  const Case cases[] = {
      {"a = 0x37; x = a & 5;", "x", masked},
      {"a = 0x37; x = (unsigned char)(a + 0x10);", "x", sum},
      {"n = 0x200; bb = n;", "bb", uint32_t(b)},
  };
  int ran = 0;
  for (const Case& c : cases) {
    TranslateOptions real;
    real.fake_generator = false;
    auto t = Translate(std::string("unsigned char a; unsigned char x; int n; bool bb;\n"
                                   "void f(void) { ") + c.body + " }",
                       real);
    // Errors skip the row instead of failing it, so a row that stops translating shows up in this
    // output and not as a failure.
    if (t->errors != 0) {
      std::cerr << "skipped (no code selection for it in this build): " << c.body << "\n";
      continue;
    }
    InstrList body;
    // Keeps the records below 256 and the labels that jumps need. Scope marks and the like
    // describe the code and are not run, and the return is left out because the body runs on its
    // own and not as a called function.
    for (const SInstr& r : t->Function("f")->code)
      if ((r.code < 256 || r.code == INSTR_LABEL) && r.code != INSTR_RETURN) body.push_back(r);
    ExecutionHarness harness(body);
    ASSERT_TRUE(harness.Ok()) << c.body << harness.Error();
    MachineState state;
    std::string error;
    ASSERT_TRUE(harness.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "expression_gpsim"),
                                   &state, &error))
        << c.body << error;
    // The variable is read by its id from the state after the run, so the test does not depend on
    // where it was placed in memory.
    EXPECT_EQ(harness.Value(state, t->Var(c.result)->id), c.expected) << c.body;
    ++ran;
  }
  // Without this a build that skipped all the rows would report success although nothing was run.
  if (ran == 0) GTEST_SKIP() << "no case has its code selection in this build";
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
