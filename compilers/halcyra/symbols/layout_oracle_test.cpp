// Aggregate sizes against the host C compiler: each layout is written once
// as a short text, built through the symbol model and printed as packed C
// aggregates of fixed-width types (int24 as three bytes, no padding).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "symbols/scope.h"
#include "symbols/layout_builder.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// Members: c unsigned char, i int, l long, t int24, s{...} struct, u{...}
// union; each may carry dimensions [n].
const char* const kLayouts[] = {
    "s{c i}",
    "u{c i}",
    "s{}",
    "s{t l c}",
    "u{t l c[5]}",
    "s{i[3] l[2][3]}",
    "s{c s{i t}[2] u{l c}}",
    "u{s{c c c} i t[2]}",
    "s{u{s{c i} l}[3] t}",
    "s{s{}[4] c}",
};

TEST(LayoutOracle, AggregateSizesAgreeWithPackedCAggregates) {
  auto global = make_global_scope(kNowhere);
  std::ostringstream program;
  program << "#include <stdint.h>\n#include <stdio.h>\n"
          << "typedef struct __attribute__((packed)) { uint8_t b[3]; } int24;\n";
  test::LayoutBuilder builder(global, &program);
  std::vector<std::pair<uint16_t, std::string>> built;
  for (const char* layout : kLayouts) {
    size_t at = 0;
    auto aggregate = builder.Aggregate(layout, at);
    built.emplace_back(aggregate.first->get_size(), aggregate.second);
  }
  program << "int main(void) {\n";
  for (const auto& entry : built)
    program << "  printf(\"%u\\n\", (unsigned)(8 * sizeof(" << entry.second << ")));\n";
  program << "  return 0;\n}\n";

  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "halcyra_layout_oracle");
  const std::string c_file = folder + "/layout.c", exe = folder + "/layout";
  const std::string out = folder + "/layout.txt";
  ASSERT_TRUE(platform::WriteFileAtomically(c_file, program.str()));
  platform::ProcessOptions options;
  options.search_path = true;
  platform::ProcessResult compiled =
      platform::RunProgram({"cc", "-O0", "-o", exe, c_file}, 120000, options);
  ASSERT_EQ(compiled.exit_code, 0) << compiled.error << program.str();
  platform::ProcessOptions run;
  run.stdout_path = out;
  ASSERT_EQ(platform::RunProgram({exe}, 60000, run).exit_code, 0);
  std::ifstream lines(out);
  for (size_t i = 0; i < built.size(); ++i) {
    unsigned expected = 0;
    ASSERT_TRUE(lines >> expected);
    EXPECT_EQ(built[i].first, expected) << kLayouts[i];
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
