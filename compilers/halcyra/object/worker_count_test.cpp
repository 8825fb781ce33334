// The objects a compiler run writes do not depend on how many files it
// compiles at once, once the ids are renumbered by first appearance.
#include <gtest/gtest.h>

#include "container/object_envelope.h"
#include "container/object_key.h"
#include "object/image_decoder.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

std::string Renumbered(const std::string& path) {
  std::string file;
  EXPECT_TRUE(platform::ReadWholeFile(path, &file)) << path;
  std::string key;
  std::string error;
  EXPECT_TRUE(container::ReadObjectKey(&key, &error)) << error;
  size_t offset = 0;
  std::string image;
  uint16_t version = 0;
  EXPECT_EQ(container::ReadNextContainer(file, &offset, key, &image, &version),
            container::EnvelopeStatus::kImage)
      << path;
  SDecodedImage decoded;
  EXPECT_TRUE(DecodeImage(image, &decoded, &error)) << path << ": " << error;
  return RenumberedText(decoded);
}

TEST(WorkerCount, OneWorkerAndEightWriteEqualObjects) {
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  std::map<std::string, std::string> objects[2];
  const char* counts[] = {"-s1", "-s8"};
  for (int run = 0; run < 2; ++run) {
    std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, std::string("halcyra-objects") + counts[run]);
    std::vector<std::string> command = {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", counts[run]};
    for (const char* name : names) {
      ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + name + ".c",
                                                std::string("int ") + name + ";\n"));
      command.push_back(std::string(name) + ".c");
    }
    platform::ProcessOptions options;
    options.working_folder = folder;
    options.stdout_path = folder + "/out.txt";
    options.stderr_to_stdout = true;
    platform::ProcessResult result = platform::RunProgram(command, 120000, options);
    std::string text;
    platform::ReadWholeFile(folder + "/out.txt", &text);
    ASSERT_EQ(result.exit_code, 0) << text;
    for (const char* name : names)
      objects[run][name] = Renumbered(folder + "/" + name + ".obj");
  }
  for (const char* name : names) EXPECT_EQ(objects[0][name], objects[1][name]) << name;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
