/*
 * Checks the class hierarchy at compile time and the factory's choice of class, operands and order
 * flag at run time. One table drives the run-time part: each row creates an operation from the
 * same untyped operands, inspects it, and then asks it for code.
 */
#include "codegen/links/binary_operation_factory.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

#include <gtest/gtest.h>

#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {
namespace {

template <typename Derived, typename... Chain>
constexpr bool ChainOf() {
  // The fold is true if every listed class is a base at some depth. It does not check the order in
  // which they are listed.
  return (std::is_base_of<Chain, Derived>::value && ...);
}
static_assert(ChainOf<CAndOperation, CAndStringOperation, CAndBitOperation, CAndOptimOperation,
                      CAndBaseOperation, C2OpOperation, COperation>());
static_assert(ChainOf<CPlusDirectOperation, CPlusBaseOperation>());
// The direct form of plus must not inherit the Optim link, so this one is a negative check.
static_assert(!std::is_base_of<CPlusOptimOperation, CPlusDirectOperation>::value);
static_assert(ChainOf<CNegOperation, CNegStringOperation, CNegBitOperation, CNegOptimOperation,
                      CNegBaseOperation, C1OpOperation>());
static_assert(ChainOf<CMinusminusBitOperation, CMinusminusOptimOperation, CMinusminusOperation,
                      C1OpOperation>());

TEST(BinaryOperationFactoryTest, CreatesTheMostDerivedClassWithItsOrderFlag) {
  // For the assignment rows the flag passed in is the opposite of the one expected, which proves
  // that the table overrides it. Number 11 appears with both flags to show that it follows the
  // caller.
  struct Case {
    int number;
    bool flag;
    const std::type_info& type;
    bool order;
  } cases[] = {
      {0, true, typeid(CAssignOperation), false},
      {1, false, typeid(CPlusassignBitOperation), true},
      {3, false, typeid(CAndassignBitOperation), true},
      {4, true, typeid(COrassignBitOperation), false},
      {5, true, typeid(CXorassignBitOperation), false},
      {10, false, typeid(CRemassignBitOperation), true},
      {11, true, typeid(CPlusOperation), true},
      {11, false, typeid(CPlusOperation), false},
      {14, true, typeid(CAndOperation), true},
      {18, false, typeid(CLxorBitOperation), false},
      {21, false, typeid(CEquOperation), false},
      {24, true, typeid(CLessequBitOperation), true},
      {27, true, typeid(CMulBitOperation), true},
  };
  COperand left(kOperandCode, nullptr, 0, 0);
  COperand right(kOperandCode, nullptr, 0, 0);
  COpResult result;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    std::unique_ptr<COperation> op(CreateBinaryOperation(&left, &result, &right, c.number, c.flag));
    ASSERT_NE(op, nullptr);
    // typeid of the dereferenced pointer gives the dynamic class, so a base class in the table
    // would fail here.
    EXPECT_EQ(typeid(*op), c.type);
    auto* two = dynamic_cast<C2OpOperation*>(op.get());
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->left, &left);
    EXPECT_EQ(two->right, &right);
    EXPECT_EQ(two->result, &result);
    EXPECT_EQ(two->order_flag, c.order);
    // Two untyped code operands give no code, except to the logical
    // exclusive or, which builds its records without looking at widths.
    std::unique_ptr<COperand> code(op->generate(1, 1));
    if (c.number != 18) EXPECT_EQ(code, nullptr);
  }
  // Numbers 28 and -1 lie just outside the table at either end.
  EXPECT_EQ(CreateBinaryOperation(&left, &result, &right, 28, false), nullptr);
  EXPECT_EQ(CreateBinaryOperation(&left, &result, &right, -1, false), nullptr);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
