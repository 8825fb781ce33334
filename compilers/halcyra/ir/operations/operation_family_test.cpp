#include "ir/operations/operation_family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ir/operands/operand_factory.h"

namespace tarvix {
namespace halcyra {
namespace {

// An operand with a written flag, printing its name.
class FakeOperand : public COperand, public CLValuePolicy {
 public:
  explicit FakeOperand(const std::string& name, uint32_t file = 2, uint16_t line = 30)
      : COperand(name, file, line) {}
  int get_kind() const override { return kVarOperand; }
  bool is_written() const override { return get_written(); }
  bool set_written(bool written) override {
    store_written(written);
    return true;
  }
  std::string print(uint16_t indent) const override { return std::string(indent, ' ') + get_name(); }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }
};

OperandPtr Op(const std::string& name = "a") { return std::make_shared<FakeOperand>(name); }

std::string Thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::string& text) {
    return text;
  }
  return "<nothing thrown>";
}

TEST(OperationFamily, NamesOfTheClasses) {
  struct Case {
    std::shared_ptr<IOperation> operation;
    const char* name;
  } const cases[] = {
      {std::make_shared<CAddressOperation>(Op()), "operator&"},
      {std::make_shared<CDerefOperation>(Op()), "operator*"},
      {std::make_shared<CLogicalnotOperation>(Op()), "operator!"},
      {std::make_shared<CBitwisenotOperation>(Op()), "operator~"},
      {std::make_shared<CNegationOperation>(Op()), "operator-"},
      {std::make_shared<CSizeofOperation>(Op(), 0), "sizeof"},
      {std::make_shared<CCastOperation>(Op(), nullptr), "(cast)"},
      {std::make_shared<CIndexOperation>(Op(), std::vector<OperandPtr>{}), "operator[]"},
      {std::make_shared<CIncOperation>(Op()), "operator++"},
      {std::make_shared<CDecOperation>(Op()), "operator--"},
      {std::make_shared<CIsenumOperation>(Op()), "isenum"},
      {std::make_shared<CIsclassOperation>(Op()), "isclass"},
      {std::make_shared<CIsunionOperation>(Op()), "isunion"},
      {std::make_shared<CIsfptrOperation>(Op()), "isfptr"},
      {std::make_shared<CAddOperation>(Op(), Op()), "operator+"},
      {std::make_shared<CSubOperation>(Op(), Op()), "operator-"},
      {std::make_shared<CMulOperation>(Op(), Op()), "operator*"},
      {std::make_shared<CDivOperation>(Op(), Op()), "operator/"},
      {std::make_shared<CRemOperation>(Op(), Op()), "operator%"},
      {std::make_shared<CBitwiseandOperation>(Op(), Op()), "operator&"},
      {std::make_shared<CBitwiseorOperation>(Op(), Op()), "operator|"},
      {std::make_shared<CBitwisexorOperation>(Op(), Op()), "operator^"},
      {std::make_shared<CLeftshiftOperation>(Op(), Op()), "operator<<"},
      {std::make_shared<CRightshiftOperation>(Op(), Op()), "operator>>"},
      {std::make_shared<CLessOperation>(Op(), Op()), "operator<"},
      {std::make_shared<CLessequOperation>(Op(), Op()), "operator<="},
      {std::make_shared<CMoreOperation>(Op(), Op()), "operator>"},
      {std::make_shared<CMoreequOperation>(Op(), Op()), "operator>="},
      {std::make_shared<CEquOperation>(Op(), Op()), "operator=="},
      {std::make_shared<CNequOperation>(Op(), Op()), "operator!="},
      {std::make_shared<CLogicalandOperation>(Op(), Op()), "operator&&"},
      {std::make_shared<CLogicalorOperation>(Op(), Op()), "operator||"},
      {std::make_shared<CAssignOperation>(Op(), Op()), "operator="},
      {std::make_shared<CAssignAddOperation>(Op(), Op()), "operator+="},
      {std::make_shared<CAssignSubOperation>(Op(), Op()), "operator-="},
      {std::make_shared<CAssignMulOperation>(Op(), Op()), "operator*="},
      {std::make_shared<CAssignDivOperation>(Op(), Op()), "operator/="},
      {std::make_shared<CAssignRemOperation>(Op(), Op()), "operator%="},
      {std::make_shared<CAssignBitwiseandOperation>(Op(), Op()), "operator&="},
      {std::make_shared<CAssignBitwiseorOperation>(Op(), Op()), "operator|="},
      {std::make_shared<CAssignBitwisexorOperation>(Op(), Op()), "operator^="},
      {std::make_shared<CAssignLeftshiftOperation>(Op(), Op()), "operator<<="},
      {std::make_shared<CAssignRightshiftOperation>(Op(), Op()), "operator>>="},
      {std::make_shared<CDerefFromOperation>(Op(), Op()), "operator*"},
      {std::make_shared<CDerefToOperation>(Op(), Op()), "operator*"},
      {std::make_shared<CContinueOperation>(1, 2), "continue"},
      {std::make_shared<CBreakOperation>(1, 2), "break"},
      {std::make_shared<CReturnOperation>(1, 2, false), "return"},
      {std::make_shared<CTernaryOperation>(Op(), Op(), Op()), "ternary"},
      {std::make_shared<CMemberOperation>(Op(), "m", 1, 2, 0), "member"},
      {std::make_shared<CNamespaceOperation>(Op(), nullptr, 1, 2), "namespace"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.operation->get_name(), c.name);
  // Classes sharing a name text stay types of their own.
  EXPECT_FALSE((std::is_same<CSubOperation, CNegationOperation>::value));
  EXPECT_FALSE((std::is_same<CAddOperation, CSubOperation>::value));
  std::shared_ptr<IOperation> sub = std::make_shared<CSubOperation>(Op(), Op());
  EXPECT_EQ(std::dynamic_pointer_cast<CAddOperation>(sub), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CBinaryOperation>(sub), nullptr);
}

TEST(OperationFamily, BinaryOperationsNeedBothOperands) {
  const char* text = "CBinaryOperation::CBinaryOperation operates on NULL operand";
  EXPECT_EQ(Thrown([] { CAddOperation(nullptr, Op()); }), text);
  EXPECT_EQ(Thrown([] { CLessOperation(Op(), nullptr); }), text);
}

TEST(OperationFamily, Dumps) {
  struct Case {
    std::shared_ptr<IOperation> operation;
    uint16_t indent;
    const char* text;
  } const cases[] = {
      {std::make_shared<CIncOperation>(Op()), 4, "    ++ \n"},
      {std::make_shared<CDecOperation>(Op()), 0, "-- \n"},
      {std::make_shared<CAddressOperation>(Op()), 2, "  &"},
      {std::make_shared<CNegationOperation>(Op()), 1, " -"},
      {std::make_shared<CIsenumOperation>(Op()), 2, "  isenum(  )"},
      {std::make_shared<CSizeofOperation>(Op(), 1), 0, "_sizeof(  )"},
      {std::make_shared<CSizeofOperation>(Op(), 0), 0, "sizeof(  )"},
      {std::make_shared<CCastOperation>(Op(), nullptr), 6, "(???)"},
      {std::make_shared<CIndexOperation>(Op(), std::vector<OperandPtr>{}), 3, "   "},
      {std::make_shared<CAddOperation>(Op(), Op()), 4, ""},
      {std::make_shared<CLogicalorOperation>(Op(), Op()), 4, ""},
      {std::make_shared<CAssignOperation>(Op("x"), Op("y")), 4, "x = y"},
      {std::make_shared<CAssignOperation>(nullptr, nullptr), 0, " = "},
      {std::make_shared<CAssignLeftshiftOperation>(Op("x"), Op("y")), 0, "x <<= y"},
      {std::make_shared<CDerefToOperation>(Op(), Op()), 2, "  copy_from*"},
      {std::make_shared<CBreakOperation>(1, 2), 2, "  break\n"},
      {std::make_shared<CContinueOperation>(1, 2), 0, "continue\n"},
      {std::make_shared<CReturnOperation>(1, 2, false), 2, "  return\n"},
      {std::make_shared<CReturnOperation>(Op("v"), 1, 2, false), 2, "  return\n   v\n"},
      {std::make_shared<CMemberOperation>(Op("s"), "m", 1, 2, 1), 2, "  s.m\n"},
      {std::make_shared<CTernaryOperation>(Op(), Op(), Op()), 2, ""},
      {std::make_shared<CNamespaceOperation>(nullptr, nullptr, 1, 2), 2, "::?"},
      {std::make_shared<CNamespaceOperation>(Op("m"), nullptr, 1, 2), 2, "::m"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.operation->dump(c.indent), c.text) << c.operation->get_name();
}

TEST(OperationFamily, LValueOperandsAreMarkedAndFirstOnesRegistered) {
  OperandPtr target = Op("t"), value = Op("v");
  value->set_written(true);
  CAssignAddOperation assign(target, value);
  EXPECT_TRUE(target->is_written());
  EXPECT_FALSE(value->is_written());
  EXPECT_EQ(assign.is_assignment_family(), 1);
  EXPECT_TRUE(assign.is_assignment());
  EXPECT_FALSE(CDerefFromOperation(Op(), Op()).is_assignment());
  EXPECT_EQ(CDerefFromOperation(Op(), Op()).is_assignment_family(), 0);

  CAssignOperation empty(nullptr, nullptr);
  OperandPtr left = Op("l");
  empty.SetLeft(left);
  EXPECT_TRUE(left->is_written());
  ASSERT_EQ(empty.get_operands().size(), 1u);
  empty.SetLeft(Op("other"));  // a replacement is not registered again
  EXPECT_EQ(empty.get_operands().size(), 1u);
  EXPECT_EQ(empty.GetLeft()->get_name(), "other");
}

TEST(OperationFamily, PositionsComeFromTheFirstInput) {
  CAddOperation add(std::make_shared<FakeOperand>("l", 7, 70), std::make_shared<FakeOperand>("r", 8, 80));
  EXPECT_EQ(add.get_source_file(), 7u);
  EXPECT_EQ(add.get_source_line(), 70u);
  CReturnOperation ret(5, 50, true);
  EXPECT_EQ(ret.get_source_line(), 50u);
  EXPECT_TRUE(ret.is_interrupt());
  EXPECT_TRUE(CLogicalandOperation(Op(), Op()).is_short_circuit());
  EXPECT_FALSE(CBitwiseandOperation(Op(), Op()).is_short_circuit());
}

TEST(OperationFamily, CloneOfAnOperationNotGenerated) {
  OperandPtr left = Op("l"), right = Op("r");
  auto add = std::make_shared<CAddOperation>(left, right);
  SCloneMap clones;
  auto copy = std::dynamic_pointer_cast<CAddOperation>(add->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->get_id(), add->get_id());
  EXPECT_EQ(copy->get_name(), "operator+");
  EXPECT_EQ(copy->GetLeft(), left);  // inputs are shared, not copied
  EXPECT_EQ(copy->GetRight(), right);
  EXPECT_FALSE(copy->generation_started());

  auto sizeof_op = std::make_shared<CSizeofOperation>(Op(), 1);
  auto sizeof_copy = std::dynamic_pointer_cast<CSizeofOperation>(sizeof_op->clone(clones, nullptr));
  EXPECT_EQ(sizeof_copy->underscore_form(), 1);
  auto ret = std::make_shared<CReturnOperation>(left, 3, 4, true);
  auto ret_copy = std::dynamic_pointer_cast<CReturnOperation>(ret->clone(clones, nullptr));
  EXPECT_EQ(ret_copy->GetValue(), left);
  EXPECT_TRUE(ret_copy->is_interrupt());
  EXPECT_EQ(ret_copy->get_source_file(), 3u);
}

TEST(OperationFamily, CopiedTernaryKeepsOnlyItsResultType) {
  SCloneMap clones;
  auto ternary = std::make_shared<CTernaryOperation>(Op("c"), Op("t"), Op("f"));
  // The copy only passes the pointer on: a non-owning token stands for a
  // data type here.
  static int token;
  DatatypePtr type(std::shared_ptr<void>(), reinterpret_cast<IDatatype*>(&token));
  ternary->SetResultType(type);
  auto copy = std::dynamic_pointer_cast<CTernaryOperation>(ternary->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->get_result_type(nullptr), type);
  EXPECT_EQ(copy->GetCondition(), nullptr);
  EXPECT_EQ(copy->GetTrueValue(), nullptr);
  EXPECT_EQ(copy->GetFalseValue(), nullptr);
}

TEST(OperationFamily, AnIndexCopyHasIndexesOfItsOwn) {
  SCloneMap clones;
  auto first = MakeIdOperand("i", 1, 1);
  auto second = MakeNumOperand(2, nullptr, 1, 1);
  auto index = std::make_shared<CIndexOperation>(Op("a"), std::vector<OperandPtr>{first, second});
  auto copy = std::dynamic_pointer_cast<CIndexOperation>(index->clone(clones, nullptr));
  ASSERT_NE(copy, nullptr);
  auto indexes = copy->GetIndexes();
  ASSERT_EQ(indexes.size(), 2u);
  EXPECT_NE(indexes[0]->get_id(), first->get_id());
  EXPECT_NE(indexes[1]->get_id(), second->get_id());
  EXPECT_EQ(indexes[0]->print(0), "i");
  EXPECT_EQ(indexes[1]->print(0), "2");
  EXPECT_EQ(copy->GetOperand(), index->GetOperand());  // the indexed operand is shared
}

TEST(OperationFamily, MemberSetOpReplacesTheObject) {
  SCloneMap clones;
  CMemberOperation member(Op("a"), "m", 4, 40, 1);
  member.SetOp(Op("b"), 7);
  EXPECT_EQ(member.GetObject()->get_name(), "b");
  EXPECT_EQ(member.get_operands().size(), 0u);
  auto copy = std::dynamic_pointer_cast<CMemberOperation>(
      std::make_shared<CMemberOperation>(Op("a"), "m", 4, 40, 1)->clone(clones, nullptr));
  EXPECT_EQ(copy->GetMemberName(), "m");
  EXPECT_EQ(copy->access_kind(), 1);
  EXPECT_EQ(copy->GetObjectType(), nullptr);
}

// The counted classes: the maximum of live objects.
TEST(OperationFamily, StatisticsOfAddAndAssign) {
  SCloneMap clones;
  SLiveCounter& stats = OperationStatistics();
  const uint32_t base = stats.current();
  const uint32_t before = stats.maximum();
  for (int i = 0; i < 10; ++i) CAddOperation(Op(), Op());
  EXPECT_EQ(stats.maximum(), std::max(before, base + 1));
  {
    std::vector<std::shared_ptr<IOperation>> alive;
    for (int i = 0; i < 10; ++i) alive.push_back(std::make_shared<CAddOperation>(Op(), Op()));
    EXPECT_EQ(stats.current(), base + 10);
    EXPECT_EQ(stats.maximum(), std::max(before, base + 10));
    alive.push_back(std::make_shared<CAssignOperation>(Op(), Op()));
    alive.push_back(alive.front()->clone(clones, nullptr));
    EXPECT_EQ(stats.current(), base + 12);
    alive.push_back(std::make_shared<CSubOperation>(Op(), Op()));  // not counted
    EXPECT_EQ(stats.current(), base + 12);
  }
  EXPECT_EQ(stats.current(), base);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
