// Small C programs of tests/programs translated by the real translation and
// code selection, their global code and main run in gpsim: every checked
// global must hold what the same program computes on the host, with int as
// 16 bits (each intermediate lives in a variable of its own width, so host
// C and the PIC agree on the value).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/harness/gpsim_harness.h"
#include "platform/platform.h"
#include "semantics/translation_test_support.h"
#include "support/gputils_oracle.h"
#include "support/host_reference.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Translate;
using testing_support::TranslateOptions;

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/programs/";

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The arithmetic routines as the run-time library's header declares them;
// the harness answers their calls with its own gpasm routines.
const char kRoutineDeclarations[] =
    "unsigned char __mul_8_8(unsigned char a, unsigned char b);\n"
    "unsigned int __mul_16_16(unsigned int a, unsigned int b);\n"
    "unsigned long __mul_32_32(unsigned long a, unsigned long b);\n"
    "unsigned char __div_8_8(unsigned char a, unsigned char b);\n"
    "unsigned int __div_16_16(unsigned int a, unsigned int b);\n"
    "unsigned long __div_32_32(unsigned long a, unsigned long b);\n"
    "unsigned char __rem_8_8(unsigned char a, unsigned char b);\n"
    "unsigned int __rem_16_16(unsigned int a, unsigned int b);\n"
    "unsigned long __rem_32_32(unsigned long a, unsigned long b);\n";

// Translates the program with the given pointer and index sizes, runs its
// main in gpsim and compares every checked global with the host's value.
// `placed` puts globals at chosen data addresses. `run` names the run's
// folders, apart from those of any other test running at the same time.
void ExpectGlobalsOfTheHost(const std::string& run, const std::string& stem, int pointer_size,
                            int index_size, const std::map<std::string, uint32_t>& placed = {}) {
  SCOPED_TRACE(stem + " -sp " + std::to_string(pointer_size) + " -idx " +
               std::to_string(index_size));
  const std::string folder_name = run + "_" + stem + "_" + std::to_string(pointer_size) +
                                  std::to_string(index_size) + (placed.empty() ? "" : "_placed");
  std::string source = ReadText(kPrograms + stem + ".c");
  std::vector<std::string> names = oracle::CheckedNames(source);
  ASSERT_FALSE(names.empty()) << stem;
  std::map<std::string, uint64_t> expected = oracle::HostValues(
      oracle::FreshFolder(TARVIX_TEST_TMP, folder_name + "_host"), source, names);
  ASSERT_EQ(expected.size(), names.size()) << "the host build of " << stem << " failed";

  TranslateOptions real;
  real.fake_generator = false;
  real.pointer_size = pointer_size;
  real.index_size = index_size;
  auto t = Translate(kRoutineDeclarations + source, real);
  ASSERT_EQ(t->errors, 0) << t->messages;
  // The unit's global code (initial values) runs first, then main's.
  InstrList body;
  for (const InstrList* code : {&t->global()->code, &t->Function("main")->code})
    for (const SInstr& r : *code)
      if ((r.code < 256 || r.code == INSTR_LABEL) && r.code != INSTR_RETURN) body.push_back(r);
  std::map<uint32_t, uint32_t> fixed;
  for (const auto& at : placed) {
    CVar* var = t->Var(at.first);
    ASSERT_NE(var, nullptr) << at.first;
    fixed[var->id] = at.second;
  }
  ExecutionHarness harness(body, fixed, {});
  ASSERT_TRUE(harness.Ok()) << harness.Error();
  MachineState state;
  std::string error;
  ASSERT_TRUE(harness.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, folder_name), &state,
                                 &error))
      << error;
  for (const std::string& name : names) {
    CVar* var = t->Var(name);
    ASSERT_NE(var, nullptr) << name;
    unsigned bytes = (var->GetBitSize() + 7) / 8;
    uint64_t mask = bytes >= 8 ? ~0ULL : (1ULL << (8 * bytes)) - 1;
    // A host long is wider than the PIC's: its bytes beyond the variable's are cut.
    EXPECT_EQ(harness.Value(state, var->id) & mask, expected[name] & mask)
        << stem << ": " << name;
  }
}

class ProgramInGpsim : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramInGpsim, GlobalsEqualTheHosts) {
  ExpectGlobalsOfTheHost("program", GetParam(), 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramInGpsim,
                         ::testing::Values("bytes", "words", "loops", "control", "initialisers",
                                           "compound", "arrays", "members", "muldiv", "wide_index",
                                           "operand_expressions", "ptrdiff", "ptrdiff_div", "struct_steps", "enums",
                                           "ptrdiff_paths"));

// Addresses, indexes and dereferences under both data pointer sizes and
// both index sizes; wide elements under 16-bit indexes scale the index
// with a 16-bit product.
TEST(ProgramInGpsimSizes, AccessCodeUnderPointerAndIndexSizes) {
  for (int pointer_size : {1, 2}) {
    for (int index_size : {1, 2}) {
      ExpectGlobalsOfTheHost("sizes", "arrays", pointer_size, index_size);
      ExpectGlobalsOfTheHost("sizes", "members", pointer_size, index_size);
    }
    ExpectGlobalsOfTheHost("sizes", "byte_arrays", pointer_size, 2);
  }
  // 16-bit elements past index 127: the product needs all 16 bits.
  ExpectGlobalsOfTheHost("sizes", "wide_index", 2, 2);
  // Pointer differences from 8-bit pointers are read as ints too.
  ExpectGlobalsOfTheHost("sizes", "ptrdiff", 1, 1);
  ExpectGlobalsOfTheHost("sizes", "ptrdiff", 2, 2);
  ExpectGlobalsOfTheHost("sizes", "ptrdiff_div", 1, 1);
  ExpectGlobalsOfTheHost("sizes", "ptrdiff_paths", 1, 1);
  // With 16-bit indexes an array may cross a 256-byte page: the index
  // carries into FSR0H.
  ExpectGlobalsOfTheHost("sizes", "byte_arrays", 2, 2, {{"a", 0x1FC}});
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
