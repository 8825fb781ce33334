#include "cstring.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "module.h"

namespace uilayer {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int CompareNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(AsciiLower(*a));
    unsigned char y = static_cast<unsigned char>(AsciiLower(*b));
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string PortableFormat(const char* format) {
  std::string out;
  for (const char* p = format; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') {
      out += "%%";
      ++p;
      continue;
    }
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4' && !out.empty()) {
      // Only inside a conversion: look back for the '%' that opened it.
      size_t percent = out.rfind('%');
      bool in_spec = percent != std::string::npos &&
                     out.find_first_not_of("0123456789.-+ #*", percent + 1) == std::string::npos;
      if (in_spec) {
        out += "ll";
        p += 2;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string FormatV(const char* format, va_list args) {
  std::string fmt = PortableFormat(format ? format : "");
  va_list copy;
  va_copy(copy, args);
  int n = vsnprintf(nullptr, 0, fmt.c_str(), copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n) + 1, '\0');
  vsnprintf(&out[0], out.size(), fmt.c_str(), args);
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace uilayer

int CString::Compare(const char* other) const { return strcmp(text_.c_str(), other ? other : ""); }
int CString::CompareNoCase(const char* other) const {
  return uilayer::CompareNoCase(text_.c_str(), other ? other : "");
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  text_ = uilayer::FormatV(format, args);
  va_end(args);
}

void CString::FormatV(const char* format, va_list args) { text_ = uilayer::FormatV(format, args); }

BOOL CString::LoadString(UINT id) {
  const char* text = uilayer::FindStringResource(id);
  if (!text) return FALSE;
  text_ = text;
  return TRUE;
}

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  return CString(text_.substr(0, static_cast<size_t>(count)));
}
CString CString::Right(int count) const {
  if (count <= 0) return CString();
  if (static_cast<size_t>(count) >= text_.size()) return *this;
  return CString(text_.substr(text_.size() - static_cast<size_t>(count)));
}
CString CString::Mid(int first) const { return Mid(first, GetLength()); }
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || static_cast<size_t>(first) >= text_.size()) return CString();
  return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}
int CString::Find(char c, int start) const {
  if (start < 0 || static_cast<size_t>(start) > text_.size()) return -1;
  size_t at = text_.find(c, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || static_cast<size_t>(start) > text_.size()) return -1;
  size_t at = text_.find(sub, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
int CString::ReverseFind(char c) const {
  size_t at = text_.rfind(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
int CString::FindOneOf(const char* set) const {
  size_t at = text_.find_first_of(set ? set : "");
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
CString& CString::MakeUpper() {
  for (char& c : text_) c = uilayer::AsciiUpper(c);
  return *this;
}
CString& CString::MakeLower() {
  for (char& c : text_) c = uilayer::AsciiLower(c);
  return *this;
}
static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < text_.size() && IsBlank(text_[i])) ++i;
  text_.erase(0, i);
  return *this;
}
CString& CString::TrimRight() {
  size_t n = text_.size();
  while (n > 0 && IsBlank(text_[n - 1])) --n;
  text_.resize(n);
  return *this;
}
CString& CString::Trim() { return TrimRight().TrimLeft(); }
int CString::Replace(const char* old_text, const char* new_text) {
  if (!old_text || !*old_text) return 0;
  std::string replacement = new_text ? new_text : "";
  size_t old_len = strlen(old_text);
  int count = 0;
  for (size_t at = text_.find(old_text); at != std::string::npos; at = text_.find(old_text, at)) {
    text_.replace(at, old_len, replacement);
    at += replacement.size();
    ++count;
  }
  return count;
}
int CString::Replace(char old_char, char new_char) {
  int count = 0;
  for (char& c : text_)
    if (c == old_char) {
      c = new_char;
      ++count;
    }
  return count;
}
int CString::Remove(char c) {
  size_t before = text_.size();
  text_.erase(std::remove(text_.begin(), text_.end(), c), text_.end());
  return static_cast<int>(before - text_.size());
}
int CString::Insert(int index, const char* text) {
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) > text_.size()) index = GetLength();
  text_.insert(static_cast<size_t>(index), text ? text : "");
  return GetLength();
}
int CString::Delete(int index, int count) {
  if (index >= 0 && count > 0 && static_cast<size_t>(index) < text_.size())
    text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}
char* CString::GetBuffer(int min_length) {
  if (min_length > 0 && text_.size() < static_cast<size_t>(min_length)) text_.resize(static_cast<size_t>(min_length));
  return &text_[0];
}
void CString::ReleaseBuffer(int new_length) {
  if (new_length < 0) {
    text_.resize(strlen(text_.c_str()));
  } else if (static_cast<size_t>(new_length) <= text_.size()) {
    text_.resize(static_cast<size_t>(new_length));
  }
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) { return CString(a.str() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.str() == (b ? b : ""); }
bool operator==(const char* a, const CString& b) { return b == a; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }

// ---- CStringList -------------------------------------------------------------

struct CStringList::Node {
  CString text;
  Node* prev = nullptr;
  Node* next = nullptr;
};



namespace {
template <typename N>
N* NodeOf(POSITION p) {
  return reinterpret_cast<N*>(p);
}
}  // namespace

CStringList::~CStringList() { RemoveAll(); }

POSITION CStringList::AddTail(const char* text) {
  Node* n = new Node;
  n->text = text;
  n->prev = tail_;
  if (tail_) tail_->next = n; else head_ = n;
  tail_ = n;
  ++count_;
  return reinterpret_cast<POSITION>(n);
}

POSITION CStringList::AddHead(const char* text) {
  Node* n = new Node;
  n->text = text;
  n->next = head_;
  if (head_) head_->prev = n; else tail_ = n;
  head_ = n;
  ++count_;
  return reinterpret_cast<POSITION>(n);
}

void CStringList::AddTail(const CStringList* other) {
  if (!other) return;
  for (Node* n = other->head_; n; n = n->next) AddTail(n->text);
}

POSITION CStringList::GetHeadPosition() const { return reinterpret_cast<POSITION>(head_); }
POSITION CStringList::GetTailPosition() const { return reinterpret_cast<POSITION>(tail_); }

CString& CStringList::GetNext(POSITION& position) {
  Node* n = NodeOf<Node>(position);
  position = reinterpret_cast<POSITION>(n->next);
  return n->text;
}
const CString& CStringList::GetNext(POSITION& position) const {
  Node* n = NodeOf<Node>(position);
  position = reinterpret_cast<POSITION>(n->next);
  return n->text;
}
CString& CStringList::GetPrev(POSITION& position) {
  Node* n = NodeOf<Node>(position);
  position = reinterpret_cast<POSITION>(n->prev);
  return n->text;
}
CString& CStringList::GetAt(POSITION position) { return NodeOf<Node>(position)->text; }
const CString& CStringList::GetAt(POSITION position) const { return NodeOf<Node>(position)->text; }
void CStringList::SetAt(POSITION position, const char* text) { NodeOf<Node>(position)->text = text; }

CString& CStringList::GetHead() {
  if (!head_) throw std::out_of_range("empty list");
  return head_->text;
}
CString& CStringList::GetTail() {
  if (!tail_) throw std::out_of_range("empty list");
  return tail_->text;
}
CString CStringList::RemoveHead() {
  CString text = GetHead();
  RemoveAt(GetHeadPosition());
  return text;
}
CString CStringList::RemoveTail() {
  CString text = GetTail();
  RemoveAt(GetTailPosition());
  return text;
}

void CStringList::RemoveAt(POSITION position) {
  Node* n = NodeOf<Node>(position);
  if (!n) return;
  if (n->prev) n->prev->next = n->next; else head_ = n->next;
  if (n->next) n->next->prev = n->prev; else tail_ = n->prev;
  delete n;
  --count_;
}

void CStringList::RemoveAll() {
  while (head_) {
    Node* next = head_->next;
    delete head_;
    head_ = next;
  }
  tail_ = nullptr;
  count_ = 0;
}

POSITION CStringList::Find(const char* text, POSITION start_after) const {
  Node* n = start_after ? NodeOf<Node>(start_after)->next : head_;
  for (; n; n = n->next)
    if (n->text == text) return reinterpret_cast<POSITION>(n);
  return nullptr;
}

POSITION CStringList::FindIndex(int index) const {
  if (index < 0) return nullptr;
  Node* n = head_;
  while (n && index-- > 0) n = n->next;
  return reinterpret_cast<POSITION>(n);
}

POSITION CStringList::InsertBefore(POSITION position, const char* text) {
  Node* at = NodeOf<Node>(position);
  if (!at) return AddHead(text);
  Node* n = new Node;
  n->text = text;
  n->next = at;
  n->prev = at->prev;
  if (at->prev) at->prev->next = n; else head_ = n;
  at->prev = n;
  ++count_;
  return reinterpret_cast<POSITION>(n);
}

POSITION CStringList::InsertAfter(POSITION position, const char* text) {
  Node* at = NodeOf<Node>(position);
  if (!at) return AddTail(text);
  Node* n = new Node;
  n->text = text;
  n->prev = at;
  n->next = at->next;
  if (at->next) at->next->prev = n; else tail_ = n;
  at->next = n;
  ++count_;
  return reinterpret_cast<POSITION>(n);
}

// ---- CStringArray ------------------------------------------------------------

void CStringArray::InsertAt(int index, const char* text, int count) {
  if (index < 0 || count <= 0) return;
  if (static_cast<size_t>(index) > items_.size()) items_.resize(static_cast<size_t>(index));
  items_.insert(items_.begin() + index, static_cast<size_t>(count), CString(text));
}

void CStringArray::RemoveAt(int index, int count) {
  if (index < 0 || count <= 0 || static_cast<size_t>(index) >= items_.size()) return;
  size_t end = std::min(items_.size(), static_cast<size_t>(index) + static_cast<size_t>(count));
  items_.erase(items_.begin() + index, items_.begin() + static_cast<long>(end));
}
