/*
 * Checks CString and CStringList through their public methods: 64-bit printf prefixes, ASCII-only
 * letter case, slicing and raw buffers, and list edits by position. The tests build their own
 * strings and lists, so none relies on what another left behind.
 */
#include "cstring.h"

#include <gtest/gtest.h>

TEST(CStringTest, FormatMapsTheSixtyFourBitPrefix) {
  struct Case {
    const char* format;
    long long value;
    const char* expected;
  } cases[] = {
      {"%I64d", -5000000000LL, "-5000000000"},
      {"[%8I64d]", 42, "[      42]"},
      {"%I64u%%", 7, "7%"},
      {"%I64x", 0x1FFFFFFFFLL, "1ffffffff"},
  };
  for (const auto& c : cases) {
    CString s;
    s.Format(c.format, c.value);
    EXPECT_STREQ(c.expected, s) << c.format;
  }
  CString mixed;
  mixed.Format("%s=%d (%c)", "RB0", 12, 'x');
  EXPECT_STREQ("RB0=12 (x)", mixed);
}

TEST(CStringTest, CaseFoldingIsAsciiOnly) {
  CString s("Ab\xC4z");
  s.MakeUpper();
  EXPECT_STREQ("AB\xC4Z", s);
  EXPECT_EQ(0, CString("PIC18F452").CompareNoCase("pic18f452"));
  // These bytes are one letter's two cases in Latin-1, yet must differ, since only ASCII letters
  // are folded.
  EXPECT_NE(0, CString("\xE4").CompareNoCase("\xC4"));
}

TEST(CStringTest, PiecesAndBuffers) {
  CString s("archive.tar.gz");
  // The last dot is at 11, so Mid(12) leaves "gz".
  EXPECT_STREQ("gz", s.Mid(s.ReverseFind('.') + 1));
  EXPECT_STREQ("archive", s.Left(s.Find('.')));
  EXPECT_STREQ("", s.Mid(100));
  char* buffer = s.GetBuffer(260);
  strcpy(buffer, "short");
  s.ReleaseBuffer();
  EXPECT_EQ(5, s.GetLength());
  EXPECT_EQ(2, CString("a\"b\"").Replace("\"", "\\\""));
}

TEST(CStringListTest, KeepsOrderAndRemovesInPlace) {
  CStringList list;
  list.AddTail("b");
  list.AddHead("a");
  POSITION c = list.AddTail("c");
  list.InsertBefore(c, "x");
  list.RemoveAt(list.Find("x"));
  std::string joined;
  // GetNext returns the current text and moves p on, so the loop header has no step; p becomes
  // null after the tail.
  for (POSITION p = list.GetHeadPosition(); p;) joined += list.GetNext(p);
  EXPECT_EQ("abc", joined);
  EXPECT_EQ(3, list.GetCount());
  EXPECT_STREQ("a", list.RemoveHead());
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(nullptr, list.GetHeadPosition());
}
