/*
 * Turns an operator number into a new operation object by indexing one table of maker functions.
 * Both entry points check the number against the table size first, and creation asks OrderFlagOf
 * for the flag, so the two agree for every valid number.
 */
#include "codegen/links/binary_operation_factory.h"

#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {

namespace {

// Gives each class a plain function of one common signature, since a constructor's address cannot
// be stored in a table.
template <typename Operation>
COperation* Make(COperand* left, COperand* right, COpResult* result, bool order_flag) {
  return new Operation(left, right, result, order_flag);
}

using Maker = COperation* (*)(COperand*, COperand*, COpResult*, bool);

// The order flag column: 0 or 1 for the assignments, -1 for the caller's.
struct FactoryRow {
  Maker make;
  int order_flag;
};

// The row index is the operator number, so the rows must stay in the order of EBinaryOperator: row
// 14 is kOpAnd.
const FactoryRow kFactory[] = {
    {Make<CAssignOperation>, 0},
    {Make<CPlusassignBitOperation>, 1},
    {Make<CMinusassignBitOperation>, 1},
    {Make<CAndassignBitOperation>, 1},
    {Make<COrassignBitOperation>, 0},
    {Make<CXorassignBitOperation>, 0},
    {Make<CLshiftassignBitOperation>, 1},
    {Make<CRshiftassignBitOperation>, 1},
    {Make<CMulassignBitOperation>, 1},
    {Make<CDivassignBitOperation>, 1},
    {Make<CRemassignBitOperation>, 1},
    {Make<CPlusOperation>, -1},
    {Make<CMinusBitOperation>, -1},
    {Make<COrBitOperation>, -1},
    {Make<CAndOperation>, -1},
    {Make<CXorBitOperation>, -1},
    {Make<CLandOperation>, -1},
    {Make<CLorOperation>, -1},
    {Make<CLxorBitOperation>, -1},
    {Make<CLshiftBitOperation>, -1},
    {Make<CRshiftBitOperation>, -1},
    {Make<CEquOperation>, -1},
    {Make<CNequOperation>, -1},
    {Make<CLessBitOperation>, -1},
    {Make<CLessequBitOperation>, -1},
    {Make<CDivBitOperation>, -1},
    {Make<CRemBitOperation>, -1},
    {Make<CMulBitOperation>, -1},
};

}  // namespace

bool OrderFlagOf(int number, bool order_flag) {
  if (number < 0 || number >= int(sizeof(kFactory) / sizeof(kFactory[0]))) return order_flag;
  const FactoryRow& row = kFactory[number];
  // Number 1 yields true whatever the caller passes, while number 11 yields the caller's flag.
  return row.order_flag < 0 ? order_flag : row.order_flag == 1;
}

COperation* CreateBinaryOperation(COperand* left, COpResult* result, COperand* right,
                                  int number, bool order_flag) {
  if (number < 0 || number >= int(sizeof(kFactory) / sizeof(kFactory[0]))) return nullptr;
  // The makers take the result third, whereas this function takes it second.
  return kFactory[number].make(left, right, result, OrderFlagOf(number, order_flag));
}

}  // namespace ardix
}  // namespace tarvix
