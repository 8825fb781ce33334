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

using result_bytes::kResultCount;
using result_bytes::kTargets;

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/index_size/";

// Program stem, compiler ("ardix" or "ardix++"), index into kTargets, index size.
using Param = std::tuple<std::string, std::string, int, int>;

class IndexSizeProgram : public ::testing::TestWithParam<Param> {};

TEST_P(IndexSizeProgram, BytesEqualTheHosts) {
  const std::string stem = std::get<0>(GetParam());
  const std::string front = std::get<1>(GetParam());
  const result_bytes::Target& target = kTargets[std::get<2>(GetParam())];
  const std::string idx = std::to_string(std::get<3>(GetParam()));
  const std::string source = oracle::ReadText(kPrograms + stem + ".c");
  ASSERT_FALSE(source.empty()) << stem;
  std::string error;
  const std::vector<unsigned>& expected = result_bytes::HostResults("index_size", stem, source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;

  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, "index_size_" + stem + "_" + front + "_" + target.device + "_idx" +
                                               idx + "_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", result_bytes::TargetSource(source, target)));
  const std::string bin = TARVIX_BIN_DIR;
  const std::string compiler = bin + "/" + front + (target.fourteen_bit ? "_pic16" : "_pic18");
  oracle::ToolRun compiled = oracle::RunIn(folder, {compiler, "-t", target.device, "-idx", idx, "main.c"}, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  const std::string library_folder = bin + (idx == "2" ? "/lib/large/" : "/lib/");
  oracle::ToolRun linked = oracle::RunIn(folder,
                                         {bin + "/lintrel_picmicro", "-t", target.device, "-idx", idx, "-ld",
                                          library_folder, target.library, "main.obj", "-p", "main"},
                                         "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", target.gp_name, 400000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  for (unsigned k = 0; k < kResultCount; ++k) {
    auto byte = run.memory.find(target.results + k);
    EXPECT_EQ(byte == run.memory.end() ? 0x100u : byte->second, expected[k]) << stem << " res[" << k << "]";
  }
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
  return std::get<0>(info.param) + "_" + (std::get<1>(info.param) == "ardix" ? "C" : "Cpp") + "_" +
         kTargets[std::get<2>(info.param)].device + "_idx" + std::to_string(std::get<3>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Programs, IndexSizeProgram,
                         ::testing::Combine(::testing::Values(std::string("index_arrays")),
                                            ::testing::Values(std::string("ardix"), std::string("ardix++")),
                                            ::testing::Values(0, 1, 2), ::testing::Values(1, 2)),
                         ParamName);

}  // namespace
}  // namespace tarvix
