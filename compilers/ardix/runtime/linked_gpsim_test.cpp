// Programs compiled by the Ardix compilers and linked with the installed
// run-time library for the PIC18F452, run in gpsim: '*', '/' and '%' on 8,
// 16 and 32 bits, signed and unsigned, against the PIC-width reference; the
// heap against the linker's statistics. Results sit at fixed addresses so
// that gpsim reads them without the linker's listing.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/arithmetic_reference.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace runtime_test {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct Build {
  std::string hex;     // the program, when it was linked
  std::string stat;    // the linker's statistics file
  std::string skip;    // why the run cannot take place yet
  std::string failure;
};

std::string RunTool(const std::vector<std::string>& argv, const std::string& folder, int* exit_code) {
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/tool.txt";
  options.stderr_to_stdout = true;
  platform::ProcessResult result = platform::RunProgram(argv, 120000, options);
  *exit_code = result.exit_code;
  std::string output;
  platform::ReadWholeFile(folder + "/tool.txt", &output);
  return output;
}

// Compiles `source` as main.<extension> with `compiler` and links it with
// libc.pic18.lib from the library folder, as the IDE's build does.
// Index size 2 compiles with -idx 2 and links from the library folder's
// large/.
Build CompileAndLink(const std::string& stem, const std::string& compiler, const std::string& extension,
                     const std::string& source, int index_size = 1) {
  const std::string idx = std::to_string(index_size);
  Build build;
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, stem);
  platform::WriteFileAtomically(folder + "/main." + extension, source);
  int exit_code = -1;
  std::string output = RunTool({kBin + "/" + compiler, "-t", "PIC18F452", "-idx", idx, "main." + extension}, folder,
                           &exit_code);
  if (exit_code != 0) {
    // The '*' of 16- and 32-bit operands waits for its code selection.
    if (output.find("invalid operand '*'") != std::string::npos)
      build.skip = compiler + " does not select '*' for these operands yet";
    else
      build.failure = compiler + " failed:\n" + output;
    return build;
  }
  output = RunTool({kBin + "/lintrel_picmicro", "-ld", kBin + (index_size == 2 ? "/lib/large/" : "/lib/"),
                    "libc.pic18.lib", "main.obj", "-t", "PIC18F452", "-idx", idx, "-d", folder + "/", "-p", "main"},
                   folder, &exit_code);
  if (platform::FileExists(folder + "/main.hex") && exit_code == 0) {
    build.hex = folder + "/main.hex";
    platform::ReadWholeFile(folder + "/main.stat", &build.stat);
  } else if (output.find("is not available in this linker yet") != std::string::npos) {
    build.skip = "lintrel_picmicro cannot write a HEX file yet:\n" + output;
  } else {
    build.failure = "lintrel_picmicro failed:\n" + output;
  }
  return build;
}

// Little-endian values of `bytes` bytes at the addresses, after `cycles`.
std::map<unsigned, uint64_t> RunAndRead(const Build& build, unsigned long cycles,
                                        const std::map<unsigned, unsigned>& places, std::string* error) {
  std::vector<unsigned> addresses;
  for (const auto& place : places)
    for (unsigned i = 0; i < place.second; ++i) addresses.push_back(place.first + i);
  oracle::SimulationResult run = oracle::Simulate(build.hex, "p18f452", cycles, addresses);
  std::map<unsigned, uint64_t> values;
  if (!run.ok) {
    *error = run.error;
    return values;
  }
  for (const auto& place : places) {
    uint64_t value = 0;
    for (unsigned i = place.second; i-- > 0;) value = value << 8 | (run.memory[place.first + i] & 0xFF);
    values[place.first] = value;
  }
  return values;
}

#define BUILD_OR_SKIP(build)                        \
  do {                                              \
    if (!(build).skip.empty()) GTEST_SKIP() << (build).skip; \
    ASSERT_TRUE((build).failure.empty()) << (build).failure; \
  } while (0)

const char* const kCompilers[] = {"ardix_pic18", "ardix++_pic18"};

std::string Extension(const std::string& compiler) { return compiler == "ardix_pic18" ? "c" : "cpp"; }

// Every byte pair through the operators, unsigned and signed, each operation
// summed at its own fixed address (s1 at 0x300 + 4k, s2 at 0x302 + 4k).
struct ByteOperation {
  const char* statement;
  Reference reference;
};
const ByteOperation kByteOperations[] = {
    {"q = a * b;", kMul},
    {"q = __mul_8_8(a, b);", kMul},
    {"q = a / b;", kDiv},
    {"q = a % b;", kRem},
    {"sa = a; sb = b; sq = sa / sb; q = sq;", kSignedDiv},
    {"sa = a; sb = b; sq = sa % sb; q = sq;", kSignedRem},
};

class LinkedPrograms : public ::testing::TestWithParam<const char*> {};

TEST_P(LinkedPrograms, EveryBytePairGivesTheReference) {
  const std::string compiler = GetParam();
  std::ostringstream source;
  source << "#include <ardix.h>\nunsigned char a, b, q;\nsigned char sa, sb, sq;\n"
         << "unsigned char done @ 0x3F0;\n";
  const size_t count = sizeof kByteOperations / sizeof kByteOperations[0];
  for (size_t k = 0; k < count; ++k)
    source << "unsigned short s1_" << k << " @ " << 0x300 + 4 * k << ";\nunsigned short s2_" << k << " @ "
           << 0x302 + 4 * k << ";\n";
  source << "void main(void)\n{\n    a = 0;\n    do {\n        b = 0;\n        do {\n";
  for (size_t k = 0; k < count; ++k)
    source << "            " << kByteOperations[k].statement << "\n            s1_" << k << " = s1_" << k
           << " + q;\n            s2_" << k << " = s2_" << k << " + s1_" << k << ";\n";
  source << "            b++;\n        } while (b != 0);\n        asm clrwdt\n        a++;\n"
         << "    } while (a != 0);\n    done = 1;\n    while (1) {\n        asm clrwdt\n    }\n}\n";
  Build build = CompileAndLink("linked_bytes_" + Extension(compiler), compiler, Extension(compiler), source.str());
  BUILD_OR_SKIP(build);
  std::map<unsigned, unsigned> places{{0x3F0, 1}};
  for (size_t k = 0; k < count; ++k) places[unsigned(0x300 + 4 * k)] = 2, places[unsigned(0x302 + 4 * k)] = 2;
  std::string error;
  std::map<unsigned, uint64_t> values = RunAndRead(build, 120000000, places, &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(values[0x3F0], 1u) << "the program did not finish";
  for (size_t k = 0; k < count; ++k) {
    Sums want;
    for (uint64_t a = 0; a < 256; ++a)
      for (uint64_t b = 0; b < 256; ++b) want.Add(kByteOperations[k].reference(a, b, 8), 0xFFFF);
    EXPECT_EQ(values[unsigned(0x300 + 4 * k)], want.s1) << kByteOperations[k].statement;
    EXPECT_EQ(values[unsigned(0x302 + 4 * k)], want.s2) << kByteOperations[k].statement;
  }
}

// The edge values and the seeded sample at 16 and 32 bits through the
// operators; '*' in a program of its own.
struct WideOperation {
  const char* name;
  const char* statement;
  Reference reference;
};
// MUL stands for the multiply routine of the width.
const WideOperation kWideOperations[] = {
    {"mul", "z = x * y;", kMul},
    {"mul_routine", "z = MUL(x, y);", kMul},
    {"div", "z = x / y;", kDiv},
    {"rem", "z = x % y;", kRem},
    {"signed_div", "sx = x; sy = y; sz = sx / sy; z = sz;", kSignedDiv},
    {"signed_rem", "sx = x; sy = y; sz = sx % sy; z = sz;", kSignedRem},
};

TEST_P(LinkedPrograms, WideOperandsGiveTheReference) {
  const std::string compiler = GetParam();
  std::string skipped;
  int runs = 0;
  for (int bits : {16, 32}) {
    for (const WideOperation& op : kWideOperations) {
      SCOPED_TRACE(std::string(op.name) + " at " + std::to_string(bits) + " bits");
      const std::string type = bits == 16 ? "short" : "long";
      std::string statement = op.statement;
      if (statement.find("MUL") != std::string::npos)
        statement.replace(statement.find("MUL"), 3, bits == 16 ? "__mul_16_16" : "__mul_32_32");
      std::ostringstream source;
      source << "#include <ardix.h>\nunsigned " << type << " x, y, z;\nsigned " << type << " sx, sy, sz;\n"
             << "unsigned long s1 @ 0x300;\nunsigned long s2 @ 0x304;\nunsigned char done @ 0x3F0;\n"
             << "void check(void)\n{\n    " << statement << "\n    s1 = s1 + z;\n    s2 = s2 + s1;\n}\n";
      Sums want;
      source << WidePairsSource(MakeWideValues(bits), "unsigned " + type, op.reference, bits, &want)
             << "void main(void)\n{\n    run_pairs();\n    done = 1;\n    while (1) {\n        asm clrwdt\n"
             << "    }\n}\n";
      Build build = CompileAndLink("linked_" + std::string(op.name) + std::to_string(bits) + "_" + Extension(compiler),
                                   compiler, Extension(compiler), source.str());
      if (!build.skip.empty()) {
        skipped += std::string(op.name) + " at " + std::to_string(bits) + " bits: " + build.skip + "\n";
        continue;
      }
      ++runs;
      ASSERT_TRUE(build.failure.empty()) << build.failure;
      std::string error;
      std::map<unsigned, uint64_t> values = RunAndRead(build, 8000000, {{0x300, 4}, {0x304, 4}, {0x3F0, 1}}, &error);
      ASSERT_TRUE(error.empty()) << error;
      ASSERT_EQ(values[0x3F0], 1u) << "the program did not finish";
      EXPECT_EQ(values[0x300], want.s1);
      EXPECT_EQ(values[0x304], want.s2);
    }
  }
  if (runs == 0) GTEST_SKIP() << skipped;
  if (!skipped.empty()) std::printf("not run:\n%s", skipped.c_str());
}

// The heap the linker reserves, through the library: the free bytes after
// start-up plus one header per block of at most 128 bytes is the heap size
// of the statistics file, and alloc hands out all of them; in Ardix++, new
// and delete take and give back a block. Both library files, each with its
// index size.
TEST_P(LinkedPrograms, TheHeapHandsOutTheReservedRun) {
  const std::string compiler = GetParam();
  const bool cpp = compiler == "ardix++_pic18";
  std::ostringstream source;
  source << "#include <ardix.h>\n"
         << "unsigned short heap_free @ 0x300;\nunsigned char heap_big @ 0x302;\n"
         << "unsigned short handed @ 0x304;\nunsigned short left_free @ 0x306;\n"
         << "unsigned short new_free @ 0x308;\nunsigned short deleted_free @ 0x30A;\n"
         << "unsigned char done @ 0x3F0;\nunsigned short info_free;\nunsigned char info_big;\n"
         << "unsigned char *block;\n"
         << "void main(void)\n{\n"
         << "    ___get_heap_info(&heap_free, &heap_big);\n";
  if (cpp)
    source << "    block = new unsigned char[20];\n    ___get_heap_info(&new_free, &info_big);\n"
           << "    delete block;\n    ___get_heap_info(&deleted_free, &info_big);\n";
  source << "    handed = 0;\n    info_big = heap_big;\n    while (info_big != 0) {\n"
         << "        block = (unsigned char *)alloc(info_big);\n        handed = handed + info_big;\n"
         << "        ___get_heap_info(&info_free, &info_big);\n    }\n"
         << "    ___get_heap_info(&left_free, &info_big);\n    done = 1;\n"
         << "    while (1) {\n        asm clrwdt\n    }\n}\n";
  for (int index_size : {1, 2}) {
    SCOPED_TRACE("index size " + std::to_string(index_size));
    Build build = CompileAndLink("linked_heap_" + Extension(compiler) + std::to_string(index_size), compiler,
                                 Extension(compiler), source.str(), index_size);
    BUILD_OR_SKIP(build);
    unsigned first = 0, size = 0;
    size_t at = build.stat.find("#HEAP_BLOCK: 0, ");
    ASSERT_NE(at, std::string::npos) << build.stat;
    ASSERT_EQ(std::sscanf(build.stat.c_str() + at, "#HEAP_BLOCK: 0, %u, %u;", &first, &size), 2) << build.stat;
    ASSERT_GT(size, 0u) << build.stat;
    std::string error;
    std::map<unsigned, uint64_t> values = RunAndRead(
        build, 4000000, {{0x300, 2}, {0x302, 1}, {0x304, 2}, {0x306, 2}, {0x308, 2}, {0x30A, 2}, {0x3F0, 1}}, &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(values[0x3F0], 1u) << "the program did not finish";
    const unsigned blocks = (size + 127) / 128;
    EXPECT_EQ(values[0x300] + blocks, size);
    EXPECT_EQ(values[0x302], size >= 128 ? 127u : size - 1);
    EXPECT_EQ(values[0x304], values[0x300]);
    EXPECT_EQ(values[0x306], 0u);
    if (cpp) {
      EXPECT_EQ(values[0x308], values[0x300] - 21);
      EXPECT_EQ(values[0x30A], values[0x300]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Compilers, LinkedPrograms, ::testing::ValuesIn(kCompilers),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "ardix_pic18" ? "C" : "Cpp";
                         });

}  // namespace
}  // namespace runtime_test
}  // namespace ardix
}  // namespace tarvix
