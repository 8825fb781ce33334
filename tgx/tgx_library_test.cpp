// Runs the built libtgx.so through dlopen, as its callers do.
#include "tgx/tgx_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "tgx/tgx_buffer.h"

namespace tarvix {
namespace tgx {
namespace {

// The trailing slash matters: file names are appended to this directly.
const std::string kTestData = TARVIX_SOURCE_DIR "/tgx/testdata/";

// Each test gets a freshly loaded library and a folder of its own for the files it writes.
class TgxLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(lib_.Load(TARVIX_BIN_DIR, &error)) << error;
    // The process id and the test's name keep runs that happen at the same time from writing into
    // each other's files.
    folder_ = std::string(TARVIX_TEST_TMP) + "/tgx_library_test_" + std::to_string(getpid()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // mkdir makes one level at a time, so the parent comes first. The results are not checked
    // because either folder may already exist.
    mkdir(TARVIX_TEST_TMP, 0755);
    mkdir(folder_.c_str(), 0755);
  }

  // Returns the full path because the expected error texts embed it. The check is an EXPECT since
  // gtest's ASSERT macros work only in functions that return void.
  std::string WriteFile(const std::string& name, const std::string& contents) {
    std::string path = folder_ + "/" + name;
    EXPECT_TRUE(platform::WriteFileAtomically(path, contents));
    return path;
  }

  TgxLibrary lib_;
  std::string folder_;
};

TEST_F(TgxLibraryTest, LoadingFromAFolderWithoutTheLibraryFails) {
  TgxLibrary other;
  std::string error;
  EXPECT_FALSE(other.Load(folder_, &error));
  EXPECT_FALSE(other.IsLoaded());
  EXPECT_FALSE(error.empty());
}

TEST_F(TgxLibraryTest, FormatVersionOnlyGivesTheSeventyByteBlock) {
  std::string path = WriteFile("v.tgx", "FileFormatVersion = \"1.0\"\n");
  char error[TGX_ERROR_TEXT_SIZE];
  // Filling the array with a letter shows that the empty text on success is written by the library
  // and was not there before.
  std::memset(error, 'x', sizeof error);
  void* block = nullptr;
  ASSERT_TRUE(lib_.parse_tgx()(TGX_RESERVED_ARGUMENT, path.c_str(), &block, error));
  EXPECT_EQ(error[0], '\0');
  ASSERT_NE(block, nullptr);
  // The block starts with the text length in four bytes, low byte first, followed by the three
  // characters without a terminating zero. The flags sit five bytes apart, each after its
  // four-byte value. All offsets past the text depend on its length: a version of four characters
  // would move them up by one.
  std::vector<uint8_t> expected(70, 0);
  expected[0] = 3;
  std::memcpy(&expected[4], "1.0", 3);
  expected[31] = expected[36] = expected[41] = 1;  // the three absent flags
  EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + 70),
            expected);
  TargetDescription d;
  EXPECT_TRUE(DecodeTgxBuffer(block, 70, &d));
  EXPECT_EQ(d.formatVersion, "1.0");

  // A second parse hands back a block of its own with the same contents.
  void* again = nullptr;
  // A null error array is allowed and must not change the result.
  ASSERT_TRUE(lib_.parse_tgx()(TGX_RESERVED_ARGUMENT, path.c_str(), &again, nullptr));
  EXPECT_NE(again, block);
  EXPECT_EQ(std::memcmp(again, block, 70), 0);
  lib_.clean()(block);
  lib_.clean()(again);
  lib_.clean()(nullptr);
}

TEST_F(TgxLibraryTest, ExampleOfTheCorpusDecodes) {
  TargetDescription d;
  std::string error;
  // Here the description passes through the flat block and the decoder, so this also covers the
  // encoding that the grammar tests bypass.
  ASSERT_TRUE(lib_.ParseTgx(kTestData + "example.tgx", &d, &error)) << error;
  EXPECT_EQ(d.coreType, "PIC18F");
  EXPECT_EQ(d.instructionSet, PIC18);
  EXPECT_EQ(d.configRegisters.at(0).settings.at(1).name, "HS");
  EXPECT_EQ(d.peripherals, std::vector<std::string>{"TIMER1"});
}

// expected.txt lists how each .tgx file of the corpus reads.
TEST_F(TgxLibraryTest, CorpusFilesReadAsListed) {
  std::string manifest;
  ASSERT_TRUE(platform::ReadWholeFile(kTestData + "expected.txt", &manifest));
  size_t cases = 0;
  size_t start = 0;
  // Each entry is a file name, a TAB, and either ok or the line and column of the error. Blank
  // lines and those starting with '#' are skipped, and the last line may lack its line end.
  while (start < manifest.size()) {
    size_t end = manifest.find('\n', start);
    if (end == std::string::npos) end = manifest.size();
    std::string line = manifest.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string path = kTestData + line.substr(0, tab);
    const std::string want = line.substr(tab + 1);
    char error[TGX_ERROR_TEXT_SIZE] = "stale";
    void* block = nullptr;
    bool ok = lib_.parse_tgx()(TGX_RESERVED_ARGUMENT, path.c_str(), &block, error);
    // A listed position such as 3:5 is expanded to the full text, "error in <path>:3:5", before
    // comparing.
    EXPECT_EQ(ok ? "ok" : std::string(error), want == "ok" ? want : "error in " + path + ":" + want);
    // After a failure block is still null, which clean accepts, so no branch is needed.
    lib_.clean()(block);
    ++cases;
  }
  // Without this check a manifest holding only comments would pass with nothing tested.
  EXPECT_GT(cases, 0u);
}

TEST_F(TgxLibraryTest, ParseFailuresAndTheirTexts) {
  const std::string body = "FileFormatVersion = \"1\"\nConfigure Core { Type = A; }\n\tbad\n";
  std::string crlf;
  // The same text with CR LF line ends must give the same position as the LF version.
  for (char c : body) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Case {
    std::string path;
    std::string text;
  };
  const std::string lf_path = WriteFile("lf.tgx", body);
  const std::string crlf_path = WriteFile("crlf.tgx", crlf);
  const std::string first_bad = WriteFile("first.tgx", "// comment\n\n  Bad Section\n");
  const Case cases[] = {
      {lf_path, "error in " + lf_path + ":3:5"},
      {crlf_path, "error in " + crlf_path + ":3:5"},
      {first_bad, "error in " + first_bad + ":1:1"},
      {"no/such/file.tgx", "could not open input file 'no/such/file.tgx'"},
      {folder_, "could not open input file '" + folder_ + "'"},
  };
  for (const Case& c : cases) {
    for (auto parse : {lib_.parse_tgx(), lib_.parse_cfg()}) {
      // The configuration parser takes part only in the missing-file case; the listed positions
      // come from the .tgx grammar.
      if (parse == lib_.parse_cfg() && c.path != "no/such/file.tgx") continue;
      char error[TGX_ERROR_TEXT_SIZE] = "stale";
      // A made-up pointer value, compared but never followed, shows whether a failing call writes
      // to its result.
      void* block = reinterpret_cast<void*>(0x1234);
      EXPECT_FALSE(parse(TGX_RESERVED_ARGUMENT, c.path.c_str(), &block, error));
      EXPECT_EQ(std::string(error), c.text);
      EXPECT_EQ(block, reinterpret_cast<void*>(0x1234));  // left as it was
      EXPECT_FALSE(parse(TGX_RESERVED_ARGUMENT, c.path.c_str(), &block, nullptr));
    }
  }
  for (auto parse : {lib_.parse_tgx(), lib_.parse_cfg()}) {
    char error[TGX_ERROR_TEXT_SIZE] = "stale";
    void* block = nullptr;
    EXPECT_FALSE(parse(TGX_RESERVED_ARGUMENT, nullptr, &block, error));
    EXPECT_STREQ(error, "NULL passed as input file name");
    EXPECT_FALSE(parse(TGX_RESERVED_ARGUMENT, nullptr, &block, nullptr));
    EXPECT_EQ(block, nullptr);
  }
}

// The error array has no size in the interface: every text is cut to 255
// characters and its zero, whatever path or name it embeds.
TEST_F(TgxLibraryTest, LongTextsAreCutToTheArray) {
  const std::string long_name(600, 'n');
  // The 16 extra bytes hold '#' and lie past the size the interface promises; a change in any of
  // them means the library wrote too far.
  char error[TGX_ERROR_TEXT_SIZE + 16];
  std::memset(error, '#', sizeof error);
  void* block = nullptr;
  EXPECT_FALSE(lib_.parse_tgx()(TGX_RESERVED_ARGUMENT, long_name.c_str(), &block, error));
  // 255 characters put the terminating zero at index 255, the last byte of the promised array.
  EXPECT_EQ(std::strlen(error), 255u);
  EXPECT_EQ(std::string(error, 27), "could not open input file '");
  for (size_t i = TGX_ERROR_TEXT_SIZE; i < sizeof error; ++i) EXPECT_EQ(error[i], '#');

  std::memset(error, '#', sizeof error);
  std::string map = WriteFile("map.txt", "A \"a.tgx\"\n");
  char* file = nullptr;
  EXPECT_FALSE(lib_.tgx_from_name()(TGX_RESERVED_ARGUMENT, map.c_str(), long_name.c_str(), &file,
                                    error));
  EXPECT_EQ(std::strlen(error), 255u);
  EXPECT_EQ(error[TGX_ERROR_TEXT_SIZE], '#');
}

TEST_F(TgxLibraryTest, DeviceLookUp) {
  const std::string map = kTestData + "map.txt";
  for (const char* name : {"PIC18F8720", "pic18f8720", "Pic18F8720"}) {
    char error[TGX_ERROR_TEXT_SIZE] = "untouched";
    char* file = nullptr;
    ASSERT_TRUE(lib_.tgx_from_name()(TGX_RESERVED_ARGUMENT, map.c_str(), name, &file, error));
    EXPECT_EQ(std::memcmp(file, "PIC18F8720.tgx", 15), 0);  // with its zero byte
    // Unlike the parse calls, a successful lookup does not clear the error text.
    EXPECT_STREQ(error, "untouched");
    lib_.clean()(file);
  }
  struct Case {
    std::string map;
    std::string name;
    std::string error;
  };
  // The first name is a mapped name without its last digit, so only a match of the whole name
  // counts. The second holds printf directives and must come back letter for letter, so a name may
  // never serve as a format string.
  const Case cases[] = {
      {map, "PIC18F872", "failed to find mapping for 'PIC18F872'"},
      {map, "%s%d%n", "failed to find mapping for '%s%d%n'"},
      {folder_ + "/none.txt", "A", "failed to open map file '" + folder_ + "/none.txt'"},
  };
  for (const Case& c : cases) {
    char error[TGX_ERROR_TEXT_SIZE] = "";
    char* file = reinterpret_cast<char*>(0x1234);
    EXPECT_FALSE(
        lib_.tgx_from_name()(TGX_RESERVED_ARGUMENT, c.map.c_str(), c.name.c_str(), &file, error));
    EXPECT_EQ(std::string(error), c.error);
    EXPECT_EQ(file, reinterpret_cast<char*>(0x1234));
  }
  std::string file_name, error;
  ASSERT_TRUE(lib_.TgxFromName(map, "example", &file_name, &error)) << error;
  TargetDescription d;
  // The map gives a bare file name, so the caller puts the folder in front before parsing.
  EXPECT_TRUE(lib_.ParseTgx(kTestData + file_name, &d, &error)) << error;
}

TEST_F(TgxLibraryTest, ConfigurationFiles) {
  ConfigDescription d;
  std::string error;
  ASSERT_TRUE(lib_.ParseCfg(kTestData + "example.cfg", &d, &error)) << error;
  ASSERT_EQ(d.configGroups.size(), 3u);
  EXPECT_EQ(d.configGroups[1],
            (ConfigGroupDescription{"OSC", "Oscillator Selection bits",
                                    {{"LP", "LP oscillator"}, {"HS", "HS oscillator"}}}));
  EXPECT_EQ(d.configGroups[2].settingName, "WDT");

  // An empty file is a valid configuration: the call succeeds, clears the error text, and the
  // block begins with four zero bytes.
  std::string empty = WriteFile("empty.cfg", "");
  void* block = nullptr;
  char text[TGX_ERROR_TEXT_SIZE] = "stale";
  ASSERT_TRUE(lib_.parse_cfg()(TGX_RESERVED_ARGUMENT, empty.c_str(), &block, text));
  EXPECT_STREQ(text, "");
  const uint8_t zero[4] = {0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block, zero, 4), 0);
  lib_.clean()(block);

  std::string bad = WriteFile("bad.cfg", "// a\nno line end");
  EXPECT_FALSE(lib_.ParseCfg(bad, &d, &error));
  EXPECT_EQ(error, "error in " + bad + ":2:1");
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
