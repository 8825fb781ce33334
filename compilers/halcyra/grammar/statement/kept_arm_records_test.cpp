// The arm and body records kept from one compile to the next: written for
// the text ahead of the source, found again only for the same text and
// command line, never for an arm that holds a word of the source, and never
// from a file that is not whole or not the user's own.
#include "grammar/statement/kept_arm_records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kLead =
    "#line 1 \"system.h\"\n"
    "void f(char a) {\n"
    " if (sizeof(a) == 2) { asm { movf _a, 0 } }\n"
    " if (sizeof(a) == 4) { total = a; }\n"
    "}\n";
const std::string kSource = "#line 1 \"main.c\"\nint total;\nvoid main(void) { }\n";

class KeptArms : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_ = std::string(TARVIX_TEST_TMP) + "/kept_arms/" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    platform::RunProgram({"/bin/rm", "-rf", cache_}, 5000);
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
    set_kept_arm_records_options("-t PIC18F452");
    text_ = kLead + kSource;
  }
  void TearDown() override { unsetenv("XDG_CACHE_HOME"); }

  const char* at(const std::string& part) const { return text_.data() + text_.find(part); }
  const char* first_arm() const { return at("{ asm"); }
  const char* first_arm_end() const { return at(" }\n if (sizeof(a) == 4)") + 2; }

  // One compile that reads the first arm and keeps it.
  void keep_first_arm(bool keep = true) {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
    keep_arm(first_arm(), first_arm_end(), 7, nullptr, {});
    records.keep(keep);
  }

  void keep_first_arm_here() { keep_arm(first_arm(), first_arm_end(), 7, nullptr, {}); }

  bool found_first_arm(const char** end = nullptr, uint32_t* ids = nullptr) {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
    const char* stop = nullptr;
    uint32_t taken = 0;
    const bool found = find_kept_arm(first_arm(), nullptr, &stop, &taken);
    if (end) *end = stop;
    if (ids) *ids = taken;
    return found;
  }

  std::string record_file() const {
    const std::string folder = kept_arm_records_folder();
    std::string list;
    platform::RunProgram({"/bin/sh", "-c", "ls " + folder + " > " + cache_ + "/list.txt"}, 5000);
    std::ifstream in(cache_ + "/list.txt");
    std::string name;
    std::getline(in, name);
    return name.empty() ? std::string() : folder + "/" + name;
  }

  std::string cache_;
  std::string text_;
};

TEST_F(KeptArms, ALaterCompileOfTheSameTextFindsTheArm) {
  keep_first_arm();
  const std::string file = record_file();
  ASSERT_FALSE(file.empty());
  struct stat st;
  ASSERT_EQ(stat(kept_arm_records_folder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  const char* end = nullptr;
  uint32_t ids = 0;
  ASSERT_TRUE(found_first_arm(&end, &ids));
  EXPECT_EQ(end, first_arm_end());
  EXPECT_EQ(ids, 7u);
  // Outside a compile's records nothing is found.
  EXPECT_FALSE(find_kept_arm(first_arm(), nullptr, &end, &ids));
}

TEST_F(KeptArms, OnlyTheSameTextAndCommandLineFindIt) {
  keep_first_arm();
  // Another command line.
  set_kept_arm_records_options("-t PIC18F4520");
  EXPECT_FALSE(found_first_arm());
  set_kept_arm_records_options("-t PIC18F452");
  EXPECT_TRUE(found_first_arm());
  // Another text ahead of the source, though the arm's own text is the same.
  text_ = "int lead;\n" + text_;
  EXPECT_FALSE(found_first_arm());
}

TEST_F(KeptArms, ArmsHoldingAWordOfTheSourceAreNeitherKeptNorFound) {
  {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
    // "total" is a word of the source (a global it declares).
    const char* arm = at("{ total");
    keep_arm(arm, at("; }\n}") + 3, 5, nullptr, {});
    keep_arm(first_arm(), first_arm_end(), 7, nullptr, {});
    records.keep(true);
  }
  ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
  const char* end = nullptr;
  uint32_t ids = 0;
  EXPECT_FALSE(find_kept_arm(at("{ total"), nullptr, &end, &ids));
  EXPECT_TRUE(find_kept_arm(first_arm(), nullptr, &end, &ids));
}

TEST_F(KeptArms, ABodyPassedOverIsFoundWithItsLineEnds) {
  const char* body = at("{\n if (sizeof(a) == 2)");
  const char* body_end = at("}\n#line 1 \"main.c\"") + 1;
  {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
    keep_body(body, body_end, 3, false);
    keep_first_arm_here();
    records.keep(true);
  }
  {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
    const char* end = nullptr;
    uint32_t lines = 0;
    bool after_cr = true;
    ASSERT_TRUE(find_kept_body(body, &end, &lines, &after_cr));
    EXPECT_EQ(end, body_end);
    EXPECT_EQ(lines, 3u);
    EXPECT_FALSE(after_cr);
    // The arms' records are kept beside the bodies'.
    uint32_t ids = 0;
    EXPECT_TRUE(find_kept_arm(first_arm(), nullptr, &end, &ids));
  }
  text_ = "int lead;\n" + text_;
  ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
  const char* end = nullptr;
  uint32_t lines = 0;
  bool after_cr = false;
  EXPECT_FALSE(find_kept_body(at("{\n if (sizeof(a) == 2)"), &end, &lines, &after_cr));
}

TEST_F(KeptArms, ASourceNamingTheArmsWordsFindsNothing) {
  keep_first_arm();
  text_ = kLead + "#line 1 \"main.c\"\nunsigned char movf;\n";
  EXPECT_FALSE(found_first_arm());
}

TEST_F(KeptArms, NothingIsWrittenOrReadWithoutCause) {
  // A compile that was not told to keep its records (stopped, failed).
  keep_first_arm(false);
  EXPECT_TRUE(record_file().empty());
  // A text with no line marker of the source: no part ahead of it.
  {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "other.c");
    keep_arm(first_arm(), first_arm_end(), 7, nullptr, {});
    records.keep(true);
  }
  EXPECT_TRUE(record_file().empty());
  // A dropped record is gone for the next compile too.
  keep_first_arm();
  {
    ScopedKeptArmRecords records(text_.data(), text_.size(), "main.c");
    drop_kept_arm(first_arm());
    records.keep(true);
  }
  EXPECT_FALSE(found_first_arm());
}

TEST_F(KeptArms, AFileNotWholeOrNotPrivateIsNotRead) {
  keep_first_arm();
  const std::string file = record_file();
  ASSERT_FALSE(file.empty());
  std::string contents;
  ASSERT_TRUE(platform::ReadWholeFile(file, &contents));
  // A changed number fails the file's check sum.
  std::string changed = contents;
  const size_t ids = changed.find(" 7\n");
  ASSERT_NE(ids, std::string::npos);
  changed[ids + 1] = '9';
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << changed; }
  EXPECT_FALSE(found_first_arm());
  // Cut short.
  {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << contents.substr(0, contents.size() / 2);
  }
  EXPECT_FALSE(found_first_arm());
  // Whole again, but in a folder others may enter.
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << contents; }
  ASSERT_TRUE(found_first_arm());
  chmod(kept_arm_records_folder().c_str(), 0755);
  EXPECT_FALSE(found_first_arm());
  chmod(kept_arm_records_folder().c_str(), 0700);
  // A file others may write.
  chmod(file.c_str(), 0622);
  EXPECT_FALSE(found_first_arm());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
