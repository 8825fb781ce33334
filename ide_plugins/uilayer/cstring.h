// 8-bit text and text containers as the plug-ins and their host share them:
// one definition in libuilayer.so, so that a CString made on one side of a
// library boundary can be assigned on the other.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "types.h"

namespace uilayer {
// ASCII-only letter case: texts are 8-bit and must not change with the locale.
char AsciiUpper(char c);
char AsciiLower(char c);
int CompareNoCase(const char* a, const char* b);
bool EqualNoCase(const std::string& a, const std::string& b);
// A printf format with the 64-bit size prefix of the plug-ins' texts ("%I64d")
// turned into the C library's ("%lld").
std::string PortableFormat(const char* format);
std::string FormatV(const char* format, va_list args);
}  // namespace uilayer

class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text ? text : "") {}
  CString(const std::string& text) : text_(text) {}
  CString(char c, int count = 1) : text_(count > 0 ? static_cast<size_t>(count) : 0, c) {}
  CString(const char* text, int length) : text_(text ? std::string(text, static_cast<size_t>(length)) : "") {}

  CString& operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
  }
  CString& operator=(const std::string& text) {
    text_ = text;
    return *this;
  }
  CString& operator=(char c) {
    text_.assign(1, c);
    return *this;
  }

  operator const char*() const { return text_.c_str(); }
  const char* GetString() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  char GetAt(int index) const { return text_.at(static_cast<size_t>(index)); }
  void SetAt(int index, char c) { text_.at(static_cast<size_t>(index)) = c; }
  char operator[](int index) const { return GetAt(index); }

  CString& operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text) text_ += text;
    return *this;
  }
  CString& operator+=(char c) {
    text_ += c;
    return *this;
  }

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;

  // printf formatting; "%I64d"/"%I64u"/"%I64x" take 64-bit values.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);
  // Loads a string resource of the current resource source.
  BOOL LoadString(UINT id);

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* set) const;
  CString& MakeUpper();
  CString& MakeLower();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  int Replace(const char* old_text, const char* new_text);
  int Replace(char old_char, char new_char);
  int Remove(char c);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  // A writable buffer of at least min_length characters; ReleaseBuffer takes
  // the text up to the first NUL (or new_length characters) back.
  char* GetBuffer(int min_length);
  void ReleaseBuffer(int new_length = -1);

 private:
  std::string text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator<(const CString& a, const CString& b);

// Positions in a CStringList: an opaque node pointer, null past the end.
struct __POSITION;
typedef __POSITION* POSITION;

class CStringList {
 public:
  CStringList() = default;
  ~CStringList();
  CStringList(const CStringList&) = delete;
  CStringList& operator=(const CStringList&) = delete;

  int GetCount() const { return count_; }
  int GetSize() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  POSITION AddTail(const char* text);
  POSITION AddHead(const char* text);
  void AddTail(const CStringList* other);
  POSITION GetHeadPosition() const;
  POSITION GetTailPosition() const;
  CString& GetNext(POSITION& position);
  const CString& GetNext(POSITION& position) const;
  CString& GetPrev(POSITION& position);
  CString& GetAt(POSITION position);
  const CString& GetAt(POSITION position) const;
  void SetAt(POSITION position, const char* text);
  CString& GetHead();
  CString& GetTail();
  CString RemoveHead();
  CString RemoveTail();
  void RemoveAt(POSITION position);
  void RemoveAll();
  // Exact, case-sensitive comparison, as the container compares.
  POSITION Find(const char* text, POSITION start_after = nullptr) const;
  POSITION FindIndex(int index) const;
  POSITION InsertBefore(POSITION position, const char* text);
  POSITION InsertAfter(POSITION position, const char* text);

 private:
  struct Node;
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int count_ = 0;
};

class CStringArray {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  void SetSize(int size) { items_.resize(static_cast<size_t>(size < 0 ? 0 : size)); }
  int Add(const char* text) {
    items_.emplace_back(text);
    return GetSize() - 1;
  }
  const CString& GetAt(int index) const { return items_.at(static_cast<size_t>(index)); }
  void SetAt(int index, const char* text) { items_.at(static_cast<size_t>(index)) = text; }
  CString& ElementAt(int index) { return items_.at(static_cast<size_t>(index)); }
  CString& operator[](int index) { return ElementAt(index); }
  const CString& operator[](int index) const { return GetAt(index); }
  void InsertAt(int index, const char* text, int count = 1);
  void RemoveAt(int index, int count = 1);
  void RemoveAll() { items_.clear(); }

 private:
  std::vector<CString> items_;
};
