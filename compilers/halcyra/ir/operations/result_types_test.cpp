#include "ir/operations/result_types.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

class ResultTypes : public ::testing::Test {
 protected:
  void TearDown() override { settings().long_promotion = false; }

  OperandPtr Of(const char* type_name) {
    if (std::string(type_name) == "ptr")
      return Of(global->create_pointer_type(global->find_type("unsigned short", false), false,
                                            true));
    return Of(global->find_type(type_name, false));
  }
  OperandPtr Of(const DatatypePtr& type) {
    return MakeVarOperand(std::make_shared<CVar>(kNowhere, "v", type), false, 1, 1);
  }
  std::string Name(const DatatypePtr& type) { return type ? type->get_name() : "(none)"; }

  std::shared_ptr<CGlobal_Scope> global = make_global_scope(kNowhere);
};

TEST_F(ResultTypes, BinaryOperatorsByWidthAndSignedness) {
  using Make = OperationPtr (*)(OperandPtr, OperandPtr);
  auto make = [](auto* tag) -> Make {
    using Operation = std::remove_pointer_t<decltype(tag)>;
    return [](OperandPtr a, OperandPtr b) -> OperationPtr {
      return std::make_shared<Operation>(a, b);
    };
  };
  const Make add = make(static_cast<CAddOperation*>(nullptr));
  const Make sub = make(static_cast<CSubOperation*>(nullptr));
  const Make mul = make(static_cast<CMulOperation*>(nullptr));
  const Make div = make(static_cast<CDivOperation*>(nullptr));
  const Make band = make(static_cast<CBitwiseandOperation*>(nullptr));
  const Make shl = make(static_cast<CLeftshiftOperation*>(nullptr));
  const Make shr = make(static_cast<CRightshiftOperation*>(nullptr));
  const Make less = make(static_cast<CLessOperation*>(nullptr));
  const Make assign = make(static_cast<CAssignOperation*>(nullptr));
  struct Case {
    Make make;
    const char* left;
    const char* right;  // "#n": the constant n
    bool long_promotion;
    const char* result;
  } cases[] = {
      // + - * & | ^ take C's type of the promoted operands (int is 16 bits,
      // unsigned wins at one width); & | ^ of two chars of one signedness
      // keep the char type.
      {add, "unsigned char", "unsigned char", false, "signed short"},
      {sub, "unsigned char", "unsigned char", false, "signed short"},
      {sub, "unsigned char", "#1", false, "signed short"},
      {add, "unsigned long", "signed short", false, "unsigned long"},
      {band, "unsigned char", "signed char", false, "signed short"},
      {band, "unsigned char", "unsigned char", false, "unsigned char"},
      {band, "signed char", "signed char", false, "signed char"},
      {mul, "unsigned short", "signed char", false, "unsigned short"},
      {mul, "unsigned short", "signed short", true, "signed long"},
      {add, "signed short", "unsigned char", false, "signed int"},
      {add, "signed short", "unsigned char", true, "signed long"},
      {add, "unsigned int24", "unsigned char", false, "unsigned long"},
      {add, "ptr", "unsigned char", false, "ptr"},
      {sub, "ptr", "ptr", false, "ptr"},
      {sub, "ptr", "unsigned long", false, "ptr"},
      {band, "signed char", "unsigned short", false, "unsigned short"},
      {band, "ptr", "unsigned char", false, "unsigned short"},
      {band, "bit", "bit", false, "unsigned char"},
      {band, "float", "unsigned char", false, "float"},
      {mul, "bit", "bit", false, "unsigned short"},
      {mul, "unsigned char", "unsigned char", false, "signed short"},
      {mul, "signed short", "signed short", false, "signed int"},
      {mul, "signed short", "signed short", true, "signed long"},
      {div, "unsigned long", "signed char", false, "unsigned long"},
      // Of the other signedness, or with a constant, a quotient takes C's
      // type of the operands; of the same, the dividend's type holds it
      // when it promotes to that type.
      {div, "signed char", "unsigned long", false, "unsigned long"},
      {div, "unsigned char", "signed short", false, "signed short"},
      {div, "unsigned char", "signed char", false, "signed short"},
      {div, "unsigned short", "signed short", false, "unsigned short"},
      {div, "unsigned char", "unsigned char", false, "unsigned char"},
      {div, "unsigned char", "unsigned short", false, "unsigned short"},
      {div, "unsigned short", "unsigned long", false, "unsigned long"},
      {div, "signed short", "signed long", false, "signed long"},
      {div, "unsigned char", "#7", false, "unsigned char"},
      {div, "signed char", "#7", false, "signed char"},
      {div, "unsigned char", "#-7", false, "signed short"},
      {div, "signed char", "#-1", false, "signed short"},
      {div, "signed char", "#-7", false, "signed char"},
      {div, "#100", "signed char", false, "signed short"},
      {div, "#40000", "signed short", false, "signed long"},
      {div, "#100", "unsigned short", false, "unsigned short"},
      // A constant keeps its value against a variable of the other
      // signedness: 200 does not fit a signed char, 100 does.
      {band, "signed char", "#200", false, "signed short"},
      {band, "signed char", "#100", false, "signed char"},
      {band, "#40000", "signed short", false, "signed long"},
      {div, "unsigned char", "float", false, "float"},
      // A char shifts as C's int; an int and an unsigned int stay one.
      {shl, "unsigned char", "#3", false, "signed short"},
      {shl, "unsigned char", "#8", false, "signed short"},
      {shl, "unsigned char", "unsigned char", true, "signed long"},
      {shl, "unsigned short", "#2", false, "unsigned short"},
      {shl, "signed short", "#2", false, "signed short"},
      {shl, "signed short", "#2", true, "signed long"},
      {shl, "signed short", "unsigned char", false, "signed short"},
      {shl, "signed short", "unsigned char", true, "signed long"},
      {shl, "bit", "#1", false, "unsigned char"},
      {shl, "unsigned char", "#-1", false, "signed short"},
      {shl, "#1", "unsigned char", false, "signed short"},
      {shr, "ptr", "unsigned char", false, "ptr"},
      {less, "float", "ptr", false, "bool"},
      {assign, "unsigned char", "unsigned char", false, "(none)"},
  };
  auto pointer_name = Name(Of("ptr")->get_type());
  int row = 0;
  for (const Case& c : cases) {
    settings().long_promotion = c.long_promotion;
    OperandPtr right = c.right[0] == '#' ? MakeIntOperand(std::stoll(c.right + 1), global, 1, 1)
                                         : Of(c.right);
    OperandPtr left = c.left[0] == '#' ? MakeIntOperand(std::stoll(c.left + 1), global, 1, 1)
                                       : Of(c.left);
    OperationPtr operation = c.make(left, right);
    std::string want = std::string(c.result) == "ptr" ? pointer_name : c.result;
    EXPECT_EQ(Name(operation->get_result_type(global)), want) << "row " << row;
    ++row;
  }
  settings().long_promotion = false;
  // A constant of a cast's type is no literal: C gives it that type.
  OperandPtr cast = MakeNumOperand(6, global->find_type("unsigned long", false), 1, 1);
  EXPECT_EQ(Name(CBitwisexorOperation(cast, Of("unsigned short")).get_result_type(global)),
            "unsigned long");
  EXPECT_EQ(Name(CDivOperation(cast, Of("signed short")).get_result_type(global)),
            "unsigned long");
  // The type the source gave a literal decides where its value does not:
  // 40000 is a long, 0x9C40 an unsigned int; 5u makes a quotient unsigned.
  auto literal = [&](int64_t value, const char* type) {
    OperandPtr number = MakeIntOperand(value, global, 1, 1);
    std::static_pointer_cast<CNumOperand>(number)->set_source_type(global->find_type(type, false));
    return number;
  };
  EXPECT_EQ(Name(CAddOperation(Of("unsigned short"), literal(40000, "signed long"))
                     .get_result_type(global)),
            "signed long");
  EXPECT_EQ(Name(CAddOperation(Of("signed short"), literal(40000, "unsigned int"))
                     .get_result_type(global)),
            "unsigned short");
  EXPECT_EQ(Name(CDivOperation(Of("signed short"), literal(5, "unsigned int"))
                     .get_result_type(global)),
            "unsigned short");
  // A long constant makes the quotient and the remainder of an int or a
  // char a long however small it is, and 4u that of an unsigned char an
  // unsigned int.
  EXPECT_EQ(Name(CDivOperation(Of("unsigned short"), literal(4, "unsigned long"))
                     .get_result_type(global)),
            "unsigned long");
  EXPECT_EQ(Name(CRemOperation(Of("signed char"), literal(4, "signed long"))
                     .get_result_type(global)),
            "signed long");
  EXPECT_EQ(Name(CRemOperation(Of("unsigned char"), literal(4, "unsigned int"))
                     .get_result_type(global)),
            "unsigned short");
  EXPECT_EQ(Name(CLeftshiftOperation(literal(1, "signed long"), Of("unsigned char"))
                     .get_result_type(global)),
            "signed long");
}

TEST_F(ResultTypes, UnaryOperatorsAndCasts) {
  // ~ of an unsigned char and - of any char are C's int; - of an unsigned
  // int stays unsigned; the other types hold their own complement.
  struct Case {
    const char* operand;
    const char* negation;
    const char* complement;
  } cases[] = {
      {"unsigned char", "signed short", "signed short"},
      {"unsigned short", "unsigned short", "unsigned short"},
      {"signed char", "signed short", "signed char"},
      {"unsigned long", "unsigned long", "unsigned long"},
      {"signed short", "signed short", "signed short"},
      {"float", "float", "float"},
      {"bit", "signed char", "bit"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Name(CNegationOperation(Of(c.operand)).get_result_type(global)), c.negation)
        << c.operand;
    EXPECT_EQ(Name(CBitwisenotOperation(Of(c.operand)).get_result_type(global)), c.complement)
        << c.operand;
    EXPECT_EQ(Name(CLogicalnotOperation(Of(c.operand)).get_result_type(global)), "bool");
  }
  auto target = global->find_type("signed long", false);
  EXPECT_EQ(CCastOperation(Of("unsigned char"), target).get_result_type(global), target);
  EXPECT_EQ(CIncOperation(Of("unsigned char")).get_result_type(global), nullptr);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
