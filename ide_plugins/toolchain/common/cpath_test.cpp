/*
 * Runs CPath over a table of path spellings and over one very long path, comparing each part it
 * hands out.
 */
#include "cpath.h"

#include <gtest/gtest.h>

TEST(CPathTest, TakesPathsApart) {
  struct Case {
    const char* text;
    const char* drive_and_folder;
    // Set only when a folder is present and does not start at the root, so "main" expects 0 here
    // and false for absolute as well.
    int relative;
    const char* title;
    const char* extension;
    const char* file_name;
    const char* full_path;
    bool absolute;
  } cases[] = {
      {"/src/main.cpp", "/src/", 0, "main", "cpp", "main.cpp", "/src/main.cpp", true},
      {"C:\\src\\main.cpp", "C:/src/", 0, "main", "cpp", "main.cpp", "C:/src/main.cpp", true},
      {"src/main.c", "src/", 1, "main", "c", "main.c", "src/main.c", false},
      {"src\\main.c", "src/", 1, "main", "c", "main.c", "src/main.c", false},
      {"\\tools\\x.exe", "/tools/", 0, "x", "exe", "x.exe", "/tools/x.exe", true},
      {"main", "", 0, "main", "", "main", "main", false},
      {"archive.tar.gz", "", 0, "archive.tar", "gz", "archive.tar.gz", "archive.tar.gz", false},
      {"\"/my files/a b.c\"", "/my files/", 0, "a b", "c", "a b.c", "/my files/a b.c", true},
      {"/only/folder/", "/only/folder/", 0, "", "", "", "/only/folder/", true},
      {"/dir/.hidden", "/dir/", 0, "", "", "", "/dir/", true},
      {"", "", 0, "", "", "", "", false},
  };
  // Each check prints the input text, since the line number alone would not tell which row failed.
  for (const auto& c : cases) {
    CPath p(c.text);
    EXPECT_STREQ(c.drive_and_folder, p.GetDriveAndFolder()) << c.text;
    EXPECT_EQ(c.relative, p.IsRelative()) << c.text;
    EXPECT_STREQ(c.title, p.GetTitle()) << c.text;
    EXPECT_STREQ(c.extension, p.GetExtension()) << c.text;
    EXPECT_STREQ(c.file_name, p.GetFileName()) << c.text;
    EXPECT_STREQ(c.full_path, p.GetFullPath()) << c.text;
    EXPECT_EQ(c.absolute, p.IsAbsolute()) << c.text;
  }
}

// The folder is 302 characters long, beyond the 260 of the Windows MAX_PATH, so a fixed buffer of
// that size would cut it.
TEST(CPathTest, LongPathsHaveNoLimit) {
  std::string folder = "/" + std::string(300, 'd') + "/";
  CPath p((folder + "f.obj").c_str());
  EXPECT_STREQ(folder.c_str(), p.GetDriveAndFolder());
  EXPECT_STREQ("f.obj", p.GetFileName());
}
