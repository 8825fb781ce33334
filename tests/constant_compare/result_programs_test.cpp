// Result programs of this folder beside the generated comparisons: the
// value of a compound assignment read by a wider destination, and calls
// nested with the run-time library's long arithmetic on the 14-bit cores.
// Each leaves its result bytes in `res` (0x100, or 0x120 in bank 2 of the
// 14-bit cores) and ends in a loop that clears the watchdog. It is compiled
// by the C and the C++ compiler for PIC18F452, PIC16F877A and PIC16F1825
// at -O0 and at the default level, linked with the core's run-time library
// and run in gpsim; the host builds the same source with the PIC's widths
// and prints its bytes.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/constant_compare/";

class ResultProgram : public ::testing::TestWithParam<result_bytes::Param> {};

TEST_P(ResultProgram, BytesEqualTheHosts) {
  result_bytes::ExpectHostBytes("constant_compare", kPrograms, GetParam(), 3000000);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ResultProgram,
    ::testing::Combine(::testing::Values(std::string("compound_value"),
                                         std::string("page_after_call"),
                                         std::string("deref_condition"),
                                         std::string("return_postfix")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

}  // namespace
}  // namespace tarvix
