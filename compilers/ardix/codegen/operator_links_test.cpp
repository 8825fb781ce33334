/*
 * Checks the operation class hierarchy in two ways. The static_asserts pin the inheritance chains
 * while the file compiles, so a broken chain stops the build before a test can run. The tests then
 * build operations from real operands and compare the stored fields with the constructor
 * arguments, through one shared template for the two-operand classes and directly for the
 * one-operand ones.
 */
#include "codegen/operator_links.h"

#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

namespace tarvix {
namespace ardix {
namespace {

// Tests each listed class against Derived alone, not against its neighbour in the list. The first
// assertion below thus proves that COperation is a base of CDivBitOperation, but not that
// CDivOptimOperation derives from CDivOperation. Indirect bases count, and swapping the listed
// classes changes nothing.
template <typename Derived, typename... Chain>
constexpr bool ChainOf() {
  // The fold over && gives true for an empty list, so an assertion naming just the derived class
  // would hold without checking anything.
  return (std::is_base_of<Chain, Derived>::value && ...);
}

static_assert(ChainOf<CDivBitOperation, CDivOptimOperation, CDivOperation, C2OpOperation,
                      COperation>());
static_assert(ChainOf<CRemBitOperation, CRemOptimOperation, CRemOperation, C2OpOperation>());
static_assert(ChainOf<CMinusBitOperation, CMinusOptimOperation, CMinusOperation, C2OpOperation>());
static_assert(ChainOf<CMulassignBitOperation, CMulassignOptimOperation, CMulassignOperation>());
static_assert(ChainOf<CDivassignBitOperation, CDivassignOptimOperation, CDivassignOperation>());
static_assert(ChainOf<CRemassignBitOperation, CRemassignOptimOperation, CRemassignOperation>());
static_assert(ChainOf<CMinusassignBitOperation, CMinusassignOptimOperation, CMinusassignOperation>());
static_assert(ChainOf<CAndassignBitOperation, CAndassignOptimOperation, CAndassignOperation>());
static_assert(ChainOf<COrassignBitOperation, COrassignOptimOperation, COrassignOperation>());
static_assert(ChainOf<CXorassignBitOperation, CXorassignOptimOperation, CXorassignOperation>());
static_assert(ChainOf<CLshiftassignBitOperation, CLshiftassignOptimOperation,
                      CLshiftassignOperation>());
static_assert(ChainOf<CRshiftassignBitOperation, CRshiftassignOptimOperation,
                      CRshiftassignOperation>());
static_assert(ChainOf<CLessBitOperation, CLessOptimOperation, CLessOperation>());
static_assert(ChainOf<CLessequBitOperation, CLessequOptimOperation, CLessequOperation>());
static_assert(ChainOf<CLshiftBitOperation, CLshiftOptimOperation, CLshiftOperation>());
static_assert(ChainOf<CRshiftBitOperation, CRshiftOptimOperation, CRshiftBaseOperation>());
// For the and, land and lor families the chain starts further out, at a class that has the String
// class among its bases as well as the Bit and Optim ones.
static_assert(ChainOf<CAndOperation, CAndStringOperation, CAndBitOperation, CAndOptimOperation,
                      CAndBaseOperation, C2OpOperation, COperation>());
static_assert(ChainOf<CLandOperation, CLandStringOperation, CLandBitOperation,
                      CLandOptimOperation, CLandBaseOperation, C2OpOperation>());
static_assert(ChainOf<CLorOperation, CLorStringOperation, CLorBitOperation, CLorOptimOperation,
                      CLorBaseOperation, C2OpOperation>());

// Every constructor hands its four arguments down unchanged.
template <typename Operation>
void ExpectStoresArguments() {
  // The test owns both operands. The operation is declared last and so destroyed first, while the
  // pointers it holds are still valid.
  std::unique_ptr<COperand> left(NewCodeOperand());
  std::unique_ptr<COperand> right(NewCodeOperand());
  COpResult result;
  // The flag has its highest and lowest bits set, so a narrower field on the way down would show:
  // cut to 16 bits it would read back as 1.
  std::unique_ptr<COperation> op(new Operation(left.get(), right.get(), &result, 0x80000001u));
  auto* two = dynamic_cast<C2OpOperation*>(op.get());
  // A failed ASSERT leaves this helper but not the calling test, so the remaining instantiations
  // still run.
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->left, left.get());
  EXPECT_EQ(two->right, right.get());
  EXPECT_EQ(two->result, &result);
  EXPECT_EQ(two->order_flag, 0x80000001u);
  // No argument supplies temp1; it has to be null straight after construction.
  EXPECT_EQ(two->temp1, nullptr);
  // Called through the base class, the rewrite has to give back the very operand it was handed.
  EXPECT_EQ(op->RewriteOperand(left.get(), &result), left.get());
}

TEST(OperatorLinksTest, ConstructorsForwardToTheBaseChain) {
  ExpectStoresArguments<CDivBitOperation>();
  ExpectStoresArguments<CRemBitOperation>();
  ExpectStoresArguments<CMinusOptimOperation>();
  ExpectStoresArguments<CMinusBitOperation>();
  ExpectStoresArguments<CMulassignBitOperation>();
  ExpectStoresArguments<CDivassignBitOperation>();
  ExpectStoresArguments<CRemassignBitOperation>();
  ExpectStoresArguments<CMinusassignBitOperation>();
  ExpectStoresArguments<CAndassignBitOperation>();
  ExpectStoresArguments<COrassignBitOperation>();
  ExpectStoresArguments<CXorassignBitOperation>();
  ExpectStoresArguments<CLshiftassignBitOperation>();
  ExpectStoresArguments<CRshiftassignBitOperation>();
  ExpectStoresArguments<CLessBitOperation>();
  ExpectStoresArguments<CLessequBitOperation>();
  ExpectStoresArguments<CLshiftBitOperation>();
  ExpectStoresArguments<CRshiftBitOperation>();
  ExpectStoresArguments<CAndOperation>();
  ExpectStoresArguments<CLandOperation>();
  ExpectStoresArguments<CLorOperation>();
}

TEST(OperatorLinksTest, AbsentResultDescriptor) {
  std::unique_ptr<COperand> left(NewCodeOperand());
  // Null is accepted for the right operand and the result: the constructors must store both
  // without dereferencing them.
  CMinusBitOperation op(left.get(), nullptr, nullptr, 0);
  EXPECT_EQ(op.result, nullptr);
  EXPECT_EQ(op.right, nullptr);
}

TEST(OperatorLinksTest, OneOperandOperations) {
  std::unique_ptr<COperand> operand(NewCodeOperand());
  COpResult result;
  CVarAddrOperation address(operand.get(), &result, 5);
  EXPECT_EQ(address.operand, operand.get());
  EXPECT_EQ(address.result, &result);
  EXPECT_EQ(address.value, 5);
  CVirtualCallOperation call(operand.get(), &result, nullptr);
  EXPECT_EQ(call.operand, operand.get());
  EXPECT_EQ(call.class_type, nullptr);
  // This constructor takes no result argument, so the inherited field has to come out null.
  CSetHiPtrValueOperation pointer(operand.get(), 2);
  EXPECT_EQ(pointer.result, nullptr);
  EXPECT_EQ(pointer.value, 2);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
