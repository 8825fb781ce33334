// Programs as a user writes them (the files under user_programs/), compiled
// by halcyra_pic18 for the PIC18F452 and by halcyra_pic16 for the PIC16F877A
// and the enhanced-core PIC16F1825, at -O0 and at the default level, linked
// by lintrel_picmicro with the core's library and run in gpsim: each result
// must hold the bytes the host's C compiler computes for the same text.
//
// A program's first line names its results' types in order,
// "// results: unsigned char, u32, ..."; it defines "void compute(void)",
// which writes r0, r1 ... Every intermediate has a typed variable of its
// PIC width; i32 and u32 stand for the 32-bit types of each side.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "gpsim_program_run.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/compilers/halcyra/codegen/user_programs/";

struct STarget {
  const char* name;
  const char* compiler;
  const char* device;
  const char* processor;  // gpsim's name
  const char* library;    // the core's run-time library
  unsigned results;
  unsigned done;
  std::vector<std::string> flags;  // the compiler's, before the target
  const char* prelude;             // the first lines of the program
};

// The watchdog would reset the enhanced-core program before it ends; its
// results lie in bank 0, `done` in the common RAM.
const STarget kTargets[] = {
    {"PIC18", "halcyra_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x300, 0x5F0, {}, ""},
    {"PIC16", "halcyra_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120, 0x1EF, {}, ""},
    {"PIC16x", "halcyra_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x20, 0x7F, {"-16x"},
     "#pragma config WDTE = OFF\n"},
};

const char* const kFiles[] = {
    "member_self_copy.c",
    "unsigned_constant_operands.c",
    "const_pointers.c",
    "template_own_instance.c",
    "indirect_compound_operands.c",
    "array_parameter_dimensions.c",
    "dead_call_after_return.c",
    "narrow_constant_operands.c",
    "ternary_pointer_branch.c",
    "compact_operators.c",
    "member_access_values.c",
    "arrow_writes.c",
    "short_circuit.c",
    "stores_of_loaded_values.c",
    "switch_on_pointee.c",
    "switch_case_conversions.c",
    "copied_operands.c",
    "forwarded_temporaries.c",
};

struct SResult {
  std::string type;
  unsigned bytes;
};

unsigned WidthOf(const std::string& type) {
  if (type == "u32" || type == "i32") return 4;
  if (type.find("char") != std::string::npos) return 1;
  return 2;  // short, int
}

std::vector<SResult> ResultsOf(const std::string& text) {
  const std::string marker = "// results: ";
  std::vector<SResult> results;
  if (text.compare(0, marker.size(), marker) != 0) return results;
  std::istringstream list(text.substr(marker.size(), text.find('\n') - marker.size()));
  std::string type;
  while (std::getline(list, type, ',')) {
    type.erase(0, type.find_first_not_of(' '));
    type.erase(type.find_last_not_of(' ') + 1);
    results.push_back({type, WidthOf(type)});
  }
  return results;
}

// The results' declarations, placed one after the other from `first` on
// when it is not 0.
std::string Declarations(const std::vector<SResult>& results, unsigned first) {
  std::ostringstream text;
  unsigned at = first;
  for (size_t k = 0; k < results.size(); ++k) {
    text << results[k].type << " r" << k;
    if (first != 0) text << " @ 0x" << std::hex << at << std::dec;
    text << ";\n";
    at += results[k].bytes;
  }
  return text.str();
}

std::vector<unsigned> HostBytes(const std::string& stem, const std::vector<SResult>& results,
                                const std::string& body) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "user_host_" + stem);
  std::ostringstream text;
  text << "#include <stdio.h>\n#include <stdint.h>\ntypedef int32_t i32;\ntypedef uint32_t u32;\n"
       << Declarations(results, 0) << body << "int main(void) {\n  compute();\n";
  for (size_t k = 0; k < results.size(); ++k)
    text << "  { const unsigned char* p = (const unsigned char*)&r" << k
         << "; for (unsigned i = 0; i < sizeof r" << k << "; ++i) printf(\"%u \", p[i]); }\n";
  text << "  return 0;\n}\n";
  std::string error;
  std::vector<unsigned> bytes = HostProgramNumbers(folder, text.str(), &error);
  EXPECT_TRUE(error.empty()) << error;
  return bytes;
}

using Case = std::tuple<STarget, const char*>;

class UserProgramsInGpsim : public ::testing::TestWithParam<Case> {};

TEST_P(UserProgramsInGpsim, ResultsEqualTheHostsAtO0AndTheDefaultLevel) {
  const STarget& target = std::get<0>(GetParam());
  const std::string file = std::get<1>(GetParam());
  const std::string body = oracle::ReadText(kPrograms + file);
  ASSERT_FALSE(body.empty()) << file;
  const std::vector<SResult> results = ResultsOf(body);
  ASSERT_FALSE(results.empty()) << file << ": no results line";
  const std::string program = file.substr(0, file.find('.'));
  const std::vector<unsigned> expected =
      HostBytes(std::string(target.name) + "_" + program, results, body);
  for (const char* level : {"-O0", ""}) {
    const std::string stem =
        std::string(target.name) + "_" + program + "_" + (*level ? level + 1 : "default");
    const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "user_" + stem);
    std::ostringstream text;
    text << target.prelude << "typedef long i32;\ntypedef unsigned long u32;\n"
         << Declarations(results, target.results) << "unsigned char done @ 0x" << std::hex
         << target.done << std::dec << ";\n"
         << body << "void main(void) {\n  compute();\n  done = 1;\n  while (1) {\n  }\n}\n";
    platform::WriteFileAtomically(folder + "/main.c", text.str());
    std::vector<unsigned> addresses{target.done};
    unsigned at = target.results;
    for (const SResult& result : results)
      for (unsigned i = 0; i < result.bytes; ++i) addresses.push_back(at++);
    oracle::SimulationResult run;
    const std::string failed = CompileLinkAndRun(target, folder, level, 400000, addresses, &run);
    ASSERT_TRUE(failed.empty()) << stem << ": " << failed;
    EXPECT_EQ(run.memory[target.done], 1u) << stem << ": the program did not finish";
    std::vector<unsigned> got;
    for (size_t i = 1; i < addresses.size(); ++i) got.push_back(run.memory[addresses[i]]);
    EXPECT_EQ(got, expected) << stem;
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const std::string file = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).name) + "_" + file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Families, UserProgramsInGpsim,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::ValuesIn(kFiles)),
                         CaseName);

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
