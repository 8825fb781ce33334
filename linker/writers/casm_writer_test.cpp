/*
 * Checks the CASM writer by comparing whole outputs, and the file access rule against real files
 * and links. The writer tests place data words through the fixture, supply source texts from
 * memory and compare what Casm returns; the last test builds an allowed and a disallowed folder on
 * disk and asks CasmSourceFiles for names in both.
 */
#include "linker/writers/casm_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <sstream>

#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/object_model.h"
#include "linker/model/text_helpers.h"
#include "linker/opcodes/marker_opcodes.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

// Expected in each writer test, since the heading is printed even with no code below it.
const char kNoSourceSection[] =
    "////////////////////////////////////////\n// Code with no source :-)\n////////////////////////////////////////\n";

// A name not in files counts as a missing source, so a test chooses which files are readable.
class FakeSources : public CasmSources {
 public:
  bool Read(const std::string& name, std::string* text) override {
    auto found = files.find(name);
    if (found == files.end()) return false;
    *text = found->second;
    return true;
  }
  std::map<std::string, std::string> files;
};

// elements_ borrows from owned_ and keeps the order of the Word calls, which is the order the
// writer receives.
class CasmWriterTest : public LinkTest {
 protected:
  void SetUp() override {
    Reset(kPic16);
    SetListingCodeWidth(2);
  }
  // A data word of one program-memory unit at the address, from the line.
  COPCODE* Word(uint32_t file, uint16_t line, uint32_t address, int32_t value) {
    owned_.emplace_back(new DIRECTIVE_DW(PosOperand(SourcePos{file, line}), value));
    owned_.back()->Place(address);
    elements_.push_back(owned_.back().get());
    return owned_.back().get();
  }
  void Source(uint32_t id, const std::string& path) {
    files_.emplace_back(new CObjSrcFile);
    files_.back()->id = id;
    files_.back()->path = path;
  }
  std::string Casm(CasmSources& sources) {
    std::ostringstream out;
    // The writer announces itself on std::cout; capturing lets a test check that apart from the
    // returned text.
    testing::internal::CaptureStdout();
    WriteCasmFile(out, elements_, files_, sources);
    console_ = testing::internal::GetCapturedStdout();
    return out.str();
  }

  std::vector<std::unique_ptr<COPCODE>> owned_;
  std::vector<COPCODE*> elements_;
  std::list<std::unique_ptr<CObjSrcFile>> files_;
  std::string console_;
};

TEST_F(CasmWriterTest, SourceLinesWithTheirCode) {
  Source(7, "three.c");
  Word(7, 2, 0x10, 1);
  Word(7, 2, 0x11, 2);
  FakeSources sources;
  sources.files["three.c"] = "a\nb\nc\n";
  EXPECT_EQ(std::string("a\nb\n") + "0010  0001  \tDW 0x0001\n" + "0011  0002  \tDW 0x0002\n" + "\n" +
                "c\n" + "\n" + kNoSourceSection,
            Casm(sources));
  EXPECT_EQ("Building CASM file\n", console_);
}

TEST_F(CasmWriterTest, CodeWithoutSourceIsSplitAtGaps) {
  // The first word ends at 0x11, so 0x13 leaves two free units and gets an empty line, while 0x12
  // leaves one and gets none.
  const struct {
    uint32_t second;
    std::string gap;
  } cases[] = {{0x13, "\n"}, {0x12, ""}};
  for (const auto& c : cases) {
    // Both lists are emptied together, as elements_ would otherwise point at freed words.
    owned_.clear();
    elements_.clear();
    Word(0xFFFFFFFF, 0, 0x10, 1);
    Word(0xFFFFFFFF, 0, c.second, 2);
    FakeSources sources;
    EXPECT_EQ(std::string(kNoSourceSection) + "0010  0001  \tDW 0x0001\n" + c.gap + HexText(c.second, 4, false) +
                  "  0002  \tDW 0x0002\n",
              Casm(sources))
        << c.second;
  }
}

TEST_F(CasmWriterTest, MissingFilesGiveTheirCodeToTheNoSourceSection) {
  Source(1, "gone.c");
  Source(2, "unused.c");
  Word(1, 1, 0x20, 5);
  Word(3, 1, 0x21, 6);  // a file the table does not list
  FakeSources sources;
  // Readable, but without code, so its text must not appear in the output.
  sources.files["unused.c"] = "x\n";
  EXPECT_EQ(std::string(kNoSourceSection) + "0020  0005  \tDW 0x0005\n", Casm(sources));
}

// Only regular files under the allowed folders, links resolved, are copied.
TEST_F(CasmWriterTest, SourceFilesOnlyFromTheAllowedFolders) {
  const std::string root = oracle::FreshFolder(TARVIX_TEST_TMP, "casm_" + std::to_string(::getpid()));
  const std::string allowed = oracle::FreshFolder(root, "project");
  const std::string outside = oracle::FreshFolder(root, "elsewhere");
  ASSERT_TRUE(platform::WriteFileAtomically(allowed + "/main.c", "int x;\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(outside + "/secret.txt", "secret\n"));
  // One link leads out of the allowed folder and the next one into it, so judging by the name
  // instead of the resolved target would fail both cases.
  ASSERT_EQ(0, ::symlink((outside + "/secret.txt").c_str(), (allowed + "/link.c").c_str()));
  ASSERT_EQ(0, ::symlink((allowed + "/main.c").c_str(), (outside + "/in.c").c_str()));
  CasmSourceFiles sources({allowed});
  std::string text;
  const struct {
    std::string name;
    bool copied;
  } cases[] = {
      {allowed + "/main.c", true},
      {allowed + "/../project/main.c", true},
      {outside + "/in.c", true},  // the real file lies in the folder
      {outside + "/secret.txt", false},
      {allowed + "/link.c", false},
      {allowed, false},  // a folder
      {allowed + "/none.c", false},
      {"C:\\project\\main.c", false},
      {"c:/project/main.c", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.copied, sources.Read(c.name, &text)) << c.name;
  // The loop reuses text for all names, so main.c is read once more before its content is
  // compared.
  ASSERT_TRUE(sources.Read(allowed + "/main.c", &text));
  EXPECT_EQ("int x;\n", text);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
