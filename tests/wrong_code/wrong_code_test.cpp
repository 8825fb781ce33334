// Forms the random differential tester found miscompiled: a postfix step
// read through parentheses or returned, two parenthesised operands each
// held in a temporary (conditional values, differences of elements at
// variable indexes), two calls in one expression, a constant dividend over
// a negative int, a call made in another bank than the one its routine
// takes for given, a ?: typed by a narrow constant branch, two constants of
// different signs folded by | or ^, the address of a member's element
// indexed again ((&p->c[1])[2]), a stepped pointer indexed ((q++)[1]),
// '|', '&' and '^' of one width and different signs, a cast of a value
// another cast made wider, an L-suffixed literal beyond a long's range,
// ~ of a char, a shift typed by its promoted left operand, a destination
// or an operand reached through a pointer next to a call, a sum of two
// chars, a signed comparison decided on its low bytes by a compare-and-skip
// before a branch on the carry (the -O0 link fused the branch, which the
// skip then passed over whole), a long argument shifted left past 24 bits
// (the mask after the rotations went to W, not to the argument), a constant
// written long but of a small value in an arithmetic or bitwise operation no
// assignment types (done or typed at 16 bits), an argument holding a call
// that reaches the callee and writes the parameters passed before it, '+',
// '-' and '*' of an unsigned and a signed operand no assignment types
// (signed whenever either operand was, not as C's common type has it), an
// && or || of a variable and an operand decided at translation (taken for
// decided whole: the else or the loop's end was dropped), a call through a
// table's element indexed by a call, or through a pointer a call returns,
// whose call must run before the parameters are passed, a ?: of arms of
// different widths or signs under a cast, in an operation or assigned wider
// (its value held in a type that dropped a signed char's sign, or signed
// where C's common type of the arms is unsigned), a ?: of an enum arm and
// an integer arm (refused: the enum type held the value), and a table of
// comparisons of operands of different widths and signs and of constants of
// their written type, as values and as conditions.
// Each program of this folder leaves its result bytes in `res`
// (0x100, or 0x120 in bank 2 of the 14-bit cores) and ends in a loop that
// clears the watchdog. It is compiled by the C and the C++ compiler (the
// one of nested_argument_call by the Halcyra compiler as well, the one of
// the table's call by the Halcyra compiler alone) for
// PIC18F452, PIC16F877A and PIC16F1825 at -O0 and at the default level,
// linked with the core's run-time library and run in gpsim; the host
// builds the same source with the PIC's widths (char unsigned 8 bits, int
// 16, long 32) and prints its bytes.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/wrong_code/";

class ArdixWrongCode : public ::testing::TestWithParam<result_bytes::Param> {};

TEST_P(ArdixWrongCode, BytesEqualTheHosts) {
  result_bytes::ExpectHostBytes("wrong_code", kPrograms, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("parenthesised_postfix"),
                                         std::string("returned_postfix"),
                                         std::string("parenthesised_operands"),
                                         std::string("two_calls"),
                                         std::string("constant_condition"),
                                         std::string("constant_dividend"),
                                         std::string("call_after_sign"),
                                         std::string("conditional_width"),
                                         std::string("constant_bitwise"),
                                         std::string("member_element_address"),
                                         std::string("mixed_sign_bitwise"),
                                         std::string("stepped_pointer_index"),
                                         std::string("narrowed_wide_cast"),
                                         std::string("long_suffix_range"),
                                         std::string("char_complement"),
                                         std::string("shift_promoted_type"),
                                         std::string("pointer_assign_call"),
                                         std::string("pointer_operand_call"),
                                         std::string("call_beside_pointer"),
                                         std::string("char_sum"),
                                         std::string("compare_skip_branch"),
                                         std::string("shifted_argument"),
                                         std::string("long_constant_width"),
                                         std::string("mixed_sign_arithmetic"),
                                         std::string("nested_argument_call"),
                                         std::string("decided_operand_condition"),
                                         std::string("conditional_cast"),
                                         std::string("conditional_arms"),
                                         std::string("conditional_enum_arm"),
                                         std::string("mixed_sign_compare_1"),
                                         std::string("mixed_sign_compare_2"),
                                         std::string("mixed_sign_compare_3"),
                                         std::string("mixed_sign_constant_compare_1"),
                                         std::string("mixed_sign_constant_compare_2"),
                                         std::string("mixed_sign_constant_compare_3")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

// The Halcyra compiler passes its parameters in fixed memory the same way;
// only it reads the call through a table's element.
INSTANTIATE_TEST_SUITE_P(
    HalcyraPrograms, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("nested_argument_call"),
                                         std::string("table_index_call")),
                       ::testing::Values(std::string("halcyra")), ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

}  // namespace
}  // namespace tarvix
