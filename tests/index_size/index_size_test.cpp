// index_arrays.c with each array index size (-idx 1 and -idx 2): compiled by
// the C and the C++ compiler for PIC18F452, PIC16F877A and PIC16F1825,
// linked with the core's run-time library of that index size (bin/lib, or
// bin/lib/large for -idx 2) and run in gpsim; the host builds the same
// source with the PIC's widths and its bytes are expected. On the 14-bit
// cores an element offset is a call of a library product, so a routine the
// compiler calls but the library of that index size lacks fails the link.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/index_size/";

// Program stem, compiler ("ardix" or "ardix++"), index into kTargets, index size.
using Param = std::tuple<std::string, std::string, int, int>;

class IndexSizeProgram : public ::testing::TestWithParam<Param> {};

TEST_P(IndexSizeProgram, BytesEqualTheHosts) {
  const Param& p = GetParam();
  result_bytes::ExpectHostBytes("index_size", kPrograms,
                                result_bytes::Param{std::get<0>(p), std::get<1>(p), std::get<2>(p), ""},
                                400000, std::get<3>(p));
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
  return std::get<0>(info.param) + "_" + (std::get<1>(info.param) == "ardix" ? "C" : "Cpp") + "_" +
         result_bytes::kTargets[std::get<2>(info.param)].device + "_idx" +
         std::to_string(std::get<3>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Programs, IndexSizeProgram,
                         ::testing::Combine(::testing::Values(std::string("index_arrays")),
                                            ::testing::Values(std::string("ardix"), std::string("ardix++")),
                                            ::testing::Values(0, 1, 2), ::testing::Values(1, 2)),
                         ParamName);

// An object of more than 256 bytes: on the PIC18 alone.
INSTANTIATE_TEST_SUITE_P(Pic18Programs, IndexSizeProgram,
                         ::testing::Combine(::testing::Values(std::string("pointer_far_index")),
                                            ::testing::Values(std::string("ardix"), std::string("ardix++")),
                                            ::testing::Values(0), ::testing::Values(2)),
                         ParamName);

}  // namespace
}  // namespace tarvix
