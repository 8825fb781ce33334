// Operand forms the C compilers miscompiled: the address of a member's
// element indexed again ((&p->c[1])[2], read and written, at constant and
// variable indexes), a stepped pointer indexed ((q++)[1]), '|', '&' and '^'
// of operands of one width and different signs, whose value C computes in
// int (or, of two ints, in unsigned int), and a cast of a value another
// cast computed wider (the random tester's seed 10191). Each program of
// this folder leaves its result bytes in `res` and ends in a loop that
// clears the watchdog; it is compiled by the C and the C++ compiler for
// PIC18F452, PIC16F877A and PIC16F1825 at -O0 and at the default level,
// linked with the core's run-time library and run in gpsim, and its bytes
// are the host's for the same source at the PIC's widths.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/operand_forms/";

class ArdixOperandForms : public ::testing::TestWithParam<result_bytes::Param> {};

TEST_P(ArdixOperandForms, BytesEqualTheHosts) {
  result_bytes::ExpectHostBytes("operand_forms", kPrograms, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ArdixOperandForms,
    ::testing::Combine(::testing::Values(std::string("member_element_address"),
                                         std::string("mixed_sign_bitwise"),
                                         std::string("stepped_pointer_index"),
                                         std::string("narrowed_wide_cast")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

}  // namespace
}  // namespace tarvix
