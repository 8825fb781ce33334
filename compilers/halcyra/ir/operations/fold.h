// Operators on constant values at compile time. Integers compute in 64-bit
// two's complement and wrap; a double on either side makes the computation
// a double one. Operators not defined on doubles throw a text.
#pragma once

#include <cstdint>

#include "symbols/const_value.h"

namespace tarvix {
namespace halcyra {

const_value fold_add(const const_value& a, const const_value& b);
const_value fold_sub(const const_value& a, const const_value& b);
const_value fold_mul(const const_value& a, const const_value& b);
const_value fold_div(const const_value& a, const const_value& b);
const_value fold_rem(const const_value& a, const const_value& b);
const_value fold_bitwiseand(const const_value& a, const const_value& b);
const_value fold_bitwiseor(const const_value& a, const const_value& b);
const_value fold_bitwisexor(const const_value& a, const const_value& b);
const_value fold_leftshift(const const_value& a, const const_value& b);
const_value fold_rightshift(const const_value& a, const const_value& b);
const_value fold_equ(const const_value& a, const const_value& b);
const_value fold_nequ(const const_value& a, const const_value& b);
const_value fold_less(const const_value& a, const const_value& b);
const_value fold_lessequ(const const_value& a, const const_value& b);
const_value fold_more(const const_value& a, const const_value& b);
const_value fold_moreequ(const const_value& a, const const_value& b);
const_value fold_logicaland(const const_value& a, const const_value& b);
const_value fold_logicalor(const const_value& a, const const_value& b);

const_value fold_negation(const const_value& a);
const_value fold_bitwisenot(const const_value& a);
// a times factor (an index scaled by the element size).
const_value fold_scale(const const_value& a, int64_t factor);
const_value fold_shift_left_by(const const_value& a, int64_t count);

}  // namespace halcyra
}  // namespace tarvix
