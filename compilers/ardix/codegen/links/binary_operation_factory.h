// Creates the operation of a two-operand operator that the translator names
// by number.
#pragma once

#include <cstdint>

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

enum EBinaryOperator : int {
  kOpAssign = 0, kOpPlusassign, kOpMinusassign, kOpAndassign, kOpOrassign, kOpXorassign,
  kOpLshiftassign, kOpRshiftassign, kOpMulassign, kOpDivassign, kOpRemassign, kOpPlus, kOpMinus,
  kOpOr, kOpAnd, kOpXor, kOpLand, kOpLor, kOpLxor, kOpLshift, kOpRshift, kOpEqu, kOpNequ, kOpLess,
  kOpLessequ, kOpDiv, kOpRem, kOpMul,
};

// A new operation of the operator's most-derived class; null for a number
// outside 0..27. The assignments fix their own order flag; the others take
// `order_flag`. The caller owns the operation.
COperation* CreateBinaryOperation(COperand* left, COpResult* result, COperand* right,
                                  int operator_number, bool order_flag);

// The order flag that operation is made with. Set, the right operand's code
// (an assignment's destination) runs before the left one's.
bool OrderFlagOf(int operator_number, bool order_flag);

}  // namespace ardix
}  // namespace tarvix
