#include "linker/writers/hex_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <sstream>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

struct Word {
  uint32_t address;  // program-memory address of the core
  uint16_t value;
};

struct HexCase {
  const char* name;
  int core;
  std::vector<Word> words;
  bool hexela;
  std::string text;
};

class HexImageTest : public LinkTest {
 protected:
  // The image of data words placed at their addresses, as the link writes it.
  std::string Write(const HexCase& c) {
    Reset(c.core);
    std::vector<std::unique_ptr<COPCODE>> owned;
    std::vector<COPCODE*> elements;
    for (const Word& w : c.words) {
      owned.emplace_back(new DIRECTIVE_DW(PosOperand(kPos), w.value));
      owned.back()->Place(w.address);
      elements.push_back(owned.back().get());
    }
    CHexImage image;
    EXPECT_TRUE(BuildHexImage(image, elements)) << c.name;
    std::ostringstream out;
    WriteHexImage(image, out, c.hexela);
    return out.str();
  }
};

TEST_F(HexImageTest, Records) {
  const HexCase cases[] = {
      {"empty", kPic18, {}, false, ":00000001FF\n"},
      {"first word", kPic18, {{0, 0x000B}}, false, ":020000000B00F3\n:00000001FF\n"},
      {"hexela", kPic18, {{0, 0x000B}}, true, ":020000040000FA\n:020000000B00F3\n:00000001FF\n"},
      {"configuration above 64K", kPic18, {{0, 0x000B}, {0x300000, 0xFA22}}, false,
       ":020000040000FA\n:020000000B00F3\n:020000040030CA\n:0200000022FAE2\n:00000001FF\n"},
      {"16-byte boundary", kPic18, {{0x0E, 0x2211}, {0x10, 0x4433}}, false,
       ":02000E001122BD\n:02001000334477\n:00000001FF\n"},
      {"14-bit word address", kPic16, {{0x10, 0x3FFF}}, false, ":02002000FF3FA0\n:00000001FF\n"},
      {"full record then the next", kPic16,
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}, false,
       ":1000000001000200030004000500060007000800CC\n:020010000900E5\n:00000001FF\n"},
  };
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "hex_image_" + std::to_string(::getpid()));
  int n = 0;
  for (const HexCase& c : cases) {
    const std::string text = Write(c);
    EXPECT_EQ(c.text, text) << c.name;
    // Independent readers take every file.
    const std::string path = folder + "/case" + std::to_string(n++) + ".hex";
    ASSERT_TRUE(platform::WriteFileAtomically(path, text));
    const std::string device = c.core == kPic18 ? "p18f452" : "p16f877a";
    oracle::ToolResult listing = oracle::Disassemble(path, device);
    if (listing.error.rfind("cannot start", 0) == 0) continue;
    EXPECT_TRUE(listing.ok) << c.name << listing.error << listing.output;
    // objcopy refuses an image without data as having no sections.
    if (c.words.empty()) continue;
    platform::ProcessOptions options;
    options.stdout_path = folder + "/objcopy.out";
    options.stderr_to_stdout = true;
    options.search_path = true;
    EXPECT_EQ(0, platform::RunProgram({"objcopy", "-I", "ihex", "-O", "binary", path, path + ".bin"}, 60000, options)
                     .exit_code)
        << c.name;
    if (c.words.back().address < 0x8000) {
      oracle::SimulationResult run = oracle::Simulate(path, device, 1, {});
      EXPECT_TRUE(run.ok) << c.name << run.error;
    }
  }
}

TEST_F(HexImageTest, WordsOfTheDisassemblyAreTheImage) {
  const HexCase c{"words", kPic16, {{0, 0x3001}, {1, 0x0080}, {0x7FF, 0x2800}}, false, ""};
  const std::string text = Write(c);
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "hex_words_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/w.hex", text));
  oracle::ToolResult listing = oracle::Disassemble(folder + "/w.hex", "p16f877a");
  if (listing.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << "gputils missing";
  const std::map<unsigned, unsigned> words = oracle::DisassembledWords(listing.output);
  EXPECT_EQ(0x3001u, words.at(0));
  EXPECT_EQ(0x0080u, words.at(1));
  EXPECT_EQ(0x2800u, words.at(0x7FF));
}

TEST_F(HexImageTest, OverlappingBytesAreReportedAndKeepTheFirstElement) {
  Reset(kPic18);
  DIRECTIVE_DW first(PosOperand(kPos), 0x2211), second(PosOperand(kPos), 0x4433);
  first.Place(0x10);
  second.Place(0x11);
  CHexImage image;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(BuildHexImage(image, {&first, &second}));
  EXPECT_EQ("Internal Error: Overlapping code at address:0x00000011\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(0x22, image.bytes.at(0x11));
  EXPECT_EQ(0x44, image.bytes.at(0x12));
}

TEST_F(HexImageTest, CoreWithoutEncodingsGivesOnlyTheEndRecord) {
  const HexCase c{"extended core", kPic18Ext, {{0, 0x000B}}, false, ":00000001FF\n"};
  EXPECT_EQ(c.text, Write(c));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
