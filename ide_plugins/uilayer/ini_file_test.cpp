/*
 * Drives the private-profile calls against real files and compares either the value read back or
 * the exact bytes left on disk. TestFile prepares a file under the test folder, the call under
 * test works on its path, and Get or Read fetches the outcome. Byte comparison matters for the
 * write tests, since a lost comment or changed line end would not show up in a value lookup.
 */
#include "ini_file.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

// Deletes any leftover from an earlier run first. Empty contents leave no file at all, which is
// how tests ask for a missing one.
std::string TestFile(const std::string& name, const std::string& contents) {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/ini_file_test";
  tarvix::platform::RunProgram({"/bin/mkdir", "-p", folder}, 10000);
  std::string path = folder + "/" + name;
  tarvix::platform::DeleteFile(path);
  if (!contents.empty()) {
    EXPECT_TRUE(tarvix::platform::WriteFileAtomically(path, contents));
  }
  return path;
}

std::string Read(const std::string& path) {
  std::string text;
  tarvix::platform::ReadWholeFile(path, &text);
  return text;
}

// The default is a marker no test file contains, so a missing key can be told from an empty value.
std::string Get(const std::string& file, const char* section, const char* key, const char* def = "<default>") {
  char buffer[260];
  GetPrivateProfileString(section, key, def, buffer, sizeof buffer, file.c_str());
  return buffer;
}

}  // namespace

TEST(IniFileTest, ReadsWithoutRegardToCaseAndStripsOneQuotePair) {
  std::string f = TestFile("read.ini",
                           "; settings\r\n[Tools]\r\nCompiler = \"C:\\a b\\cc.exe\" \r\n"
                           "Quoted=\"\"twice\"\"\r\nCount=12abc\r\nNeg=-7\r\nWord=abc\r\n[Other]\r\nCount=3\r\n");
  EXPECT_EQ("C:\\a b\\cc.exe", Get(f, "tools", "COMPILER"));
  // Two quote pairs go in and one comes off: ""twice"" reads as "twice".
  EXPECT_EQ("\"twice\"", Get(f, "Tools", "Quoted"));
  EXPECT_EQ("<default>", Get(f, "Tools", "Missing"));
  EXPECT_EQ("<default>", Get(f, "Nowhere", "Count"));
  struct Case {
    const char* section;
    const char* key;
    int expected;
  } ints[] = {{"TOOLS", "count", 12}, {"Tools", "Neg", -7}, {"Tools", "Word", 0}, {"Other", "Count", 3},
              {"Tools", "Missing", 99}};
  // The fallback 99 shows only for a missing key. Word=abc exists but has no leading digits, so it
  // gives 0.
  for (const auto& c : ints)
    EXPECT_EQ(c.expected, static_cast<int>(GetPrivateProfileInt(c.section, c.key, 99, f.c_str()))) << c.key;
  EXPECT_EQ("<default>", Get(TestFile("missing.ini", ""), "Tools", "Count"));
}

TEST(IniFileTest, WriteChangesOnlyItsOwnLine) {
  const std::string before =
      "; keep me\r\n[Tools]\r\n  Count = 1 ; not a comment\r\n# also kept\r\nOther=x\r\n\r\n[Next]\r\nA=b";
  std::string f = TestFile("write.ini", before);
  ASSERT_TRUE(WritePrivateProfileString("tools", "count", "2", f.c_str()));
  // The indentation and the text after the semicolon go too, because the whole line is rewritten
  // as Count=2.
  EXPECT_EQ("; keep me\r\n[Tools]\r\nCount=2\r\n# also kept\r\nOther=x\r\n\r\n[Next]\r\nA=b", Read(f));
  ASSERT_TRUE(WritePrivateProfileString("Tools", "New", "v", f.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("Next", "C", "d", f.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("Added", "K", "1", f.c_str()));
  // New=v lands before the blank line that closes [Tools]. A=b had no line end, so it gains one
  // before C=d follows, and added lines use the file's CRLF.
  EXPECT_EQ("; keep me\r\n[Tools]\r\nCount=2\r\n# also kept\r\nOther=x\r\nNew=v\r\n\r\n[Next]\r\nA=b\r\nC=d\r\n"
            "[Added]\r\nK=1\r\n",
            Read(f));
  ASSERT_TRUE(WritePrivateProfileString("Tools", "Other", nullptr, f.c_str()));
  EXPECT_EQ("<default>", Get(f, "Tools", "Other"));
  EXPECT_EQ("2", Get(f, "Tools", "Count"));
}

TEST(IniFileTest, WriteCreatesAMissingFileWithLfLines) {
  std::string f = TestFile("new.ini", "");
  ASSERT_TRUE(WritePrivateProfileString("Tool State", "Compile", "1", f.c_str()));
  EXPECT_EQ("[Tool State]\nCompile=1\n", Read(f));
  // The folder does not exist, so the write has to report failure.
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", (std::string(TARVIX_TEST_TMP) + "/no/such/dir/x.ini").c_str()));
}
