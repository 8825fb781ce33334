// x++ through a pointer: an object wider than a byte keeps the file-select
// register in an "unsigned short" temporary across its load and store; a
// byte needs none. A post-fix on an unknown name fails with its message.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

std::string Compile(const std::string& folder, const std::string& source, int* exit_code) {
  platform::WriteFileAtomically(folder + "/t.c", source);
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/out.txt";
  options.stderr_to_stdout = true;
  platform::ProcessResult result = platform::RunProgram(
      {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t", "PIC18F452", "-dump", "t.c"},
      120000, options);
  *exit_code = result.outcome == platform::ProcessOutcome::Exited ? result.exit_code : -1;
  std::string output;
  platform::ReadWholeFile(folder + "/out.txt", &output);
  return output;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PostFix, ThroughAPointerOnlyAWideObjectKeepsFsr) {
  const struct {
    const char* type;
    size_t saves;
  } cases[] = {{"unsigned char", 0}, {"int", 1}, {"long", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("postfix_") + c.type);
    int exit_code = -1;
    const std::string output =
        Compile(folder,
            std::string(c.type) + " v; " + c.type + " old;\n" +
                "void main(void) { " + c.type + " *p; p = &v; old = (*p)++; while (1) {} }\n",
            &exit_code);
    ASSERT_EQ(exit_code, 0) << output;
    // The temporary of the saved register, in main's part of the dump
    // (the operator functions follow it).
    const size_t at = output.find("\nmain\n");
    ASSERT_NE(at, std::string::npos) << output;
    const std::string main_lines = output.substr(at, output.find("\noperator", at) - at);
    EXPECT_EQ(Count(main_lines, "(type: unsigned short "), c.saves) << main_lines;
  }
}

TEST(PostFix, AnUnknownNameFailsWithItsMessage) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "postfix_unknown");
  int exit_code = -1;
  const std::string output =
      Compile(folder, "int r;\nvoid main(void) { r = nowhere++; while (1) {} }\n", &exit_code);
  EXPECT_EQ(exit_code, 1);
  EXPECT_NE(output.find("t.c(2):  error: unknown identifier 'nowhere'"), std::string::npos)
      << output;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
