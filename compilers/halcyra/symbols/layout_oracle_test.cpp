// Aggregate sizes and member offsets against the host C compiler: each
// layout is written once as a short text, built through the symbol model
// and printed as C aggregates of fixed-width types without padding (int24
// as three bytes), the bit fields laid out by the host.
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
    // A whole member after bit fields starts on the next byte; a field
    // that does not fit in the rest of its byte starts the next one.
    "s{c:3 c:2 c}",
    "s{c:5 c:5 c}",
    "s{c:3 c:5 c:4 i}",
    "s{i c:1 c:7 c:1 l}",
    "u{c:3 i c:7}",
    "s{c:4 s{c:2 c} c:4 c:4 t}",
    "s{c:2 c:2 c:2 c:2 c:1 c[2]}",
};

TEST(LayoutOracle, AggregateSizesAndOffsetsAgreeWithTheHostsCAggregates) {
  auto global = make_global_scope(kNowhere);
  std::ostringstream program;
  program << "#include <stdint.h>\n#include <stdio.h>\n"
          << "typedef struct __attribute__((packed)) { uint8_t b[3]; } int24;\n";
  test::LayoutBuilder builder(global, &program);
  // Per layout: the size, then the bit offset of each whole member.
  std::vector<std::vector<unsigned>> built;
  std::ostringstream prints;
  for (const char* layout : kLayouts) {
    size_t at = 0;
    auto aggregate = builder.Aggregate(layout, at);
    std::vector<unsigned> ours{aggregate.first->get_size()};
    prints << "  printf(\"%u \", (unsigned)(8 * sizeof(" << aggregate.second << ")));\n";
    auto scope = aggregate.first->as_scope();
    for (const auto& member : scope->get_members()) {
      if (member->get_explicit_size() != 0) continue;
      uint16_t bits = 0;
      scope->get_member_type_by_name(member->get_name(), &bits);
      ours.push_back(bits);
      prints << "  printf(\"%u \", (unsigned)(8 * offsetof(" << aggregate.second << ", "
             << member->get_name() << ")));\n";
    }
    prints << "  printf(\"\\n\");\n";
    built.push_back(ours);
  }
  program << "#include <stddef.h>\nint main(void) {\n" << prints.str();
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
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    std::istringstream numbers(line);
    std::vector<unsigned> expected;
    for (unsigned n = 0; numbers >> n;) expected.push_back(n);
    EXPECT_EQ(built[i], expected) << kLayouts[i];
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
