// Arithmetic whose outcome hangs on C's types: signed division and
// remainder by constants and by negative divisors, a narrow minuend, a
// postfix step copied into a wider variable, the complement of long
// constants. Each program of this folder leaves its result bytes in `res`
// (0x100, or 0x120 in bank 2 of the 14-bit cores) and ends in a loop that
// clears the watchdog. It is compiled by the C and the C++ compiler for
// PIC18F452, PIC16F877A and PIC16F1825 at -O0 and at the default level,
// linked with the core's run-time library and run in gpsim; the host
// builds the same source with the PIC's widths (char unsigned 8 bits, int
// 16, long 32) and prints its bytes. The programs keep every value in a
// variable of its own width and use no unsigned int next to a negative
// value, so the host's wider int does not change a result.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/arithmetic_forms/";

class ArithmeticForm : public ::testing::TestWithParam<result_bytes::Param> {};

TEST_P(ArithmeticForm, BytesEqualTheHosts) {
  result_bytes::ExpectHostBytes("arithmetic_forms", kPrograms, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ArithmeticForm,
    ::testing::Combine(::testing::Values(std::string("signed_division"),
                                         std::string("negative_divisor"),
                                         std::string("narrow_minuend"),
                                         std::string("postfix_widening"),
                                         std::string("constant_complement")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

}  // namespace
}  // namespace tarvix
