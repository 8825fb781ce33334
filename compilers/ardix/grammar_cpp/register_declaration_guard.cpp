#include "grammar_cpp/register_declaration_guard.h"

#include <string>

#include "grammar_cpp/name_table_parser.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

class Reader {
 public:
  Reader(const char* first, const char* last) : p_(first), last_(last) {}

  void SkipBlanks() {
    while (p_ != last_ && IsBlank(*p_)) ++p_;
  }
  bool At(char c) const { return p_ != last_ && *p_ == c; }
  bool AtOneOf(const char* set) const {
    if (p_ == last_) return false;
    for (const char* c = set; *c; ++c)
      if (*p_ == *c) return true;
    return false;
  }
  const char* Place() const { return p_; }
  void Step() { ++p_; }

  // The next word, without the blanks before it; empty where none stands.
  std::string Word() {
    SkipBlanks();
    const char* start = p_;
    while (p_ != last_ && IsWordTail(*p_)) ++p_;
    return std::string(start, p_);
  }
  // A word equal to one of the list (null-terminated) is taken; anything
  // else leaves the reader where it was.
  bool TakeWord(const char* const* words) {
    const char* start = p_;
    std::string word = Word();
    for (const char* const* w = words; *w; ++w)
      if (word == *w) return true;
    p_ = start;
    return false;
  }
  // "0x" with hexadecimal digits, "0", or a decimal run without a leading
  // zero; no word character may follow.
  bool TakeNumber() {
    SkipBlanks();
    if (p_ == last_ || !IsDigit(*p_)) return false;
    if (*p_ == '0' && last_ - p_ > 1 && (p_[1] == 'x' || p_[1] == 'X')) {
      p_ += 2;
      if (p_ == last_ || !IsHexDigit(*p_)) return false;
      while (p_ != last_ && IsHexDigit(*p_)) ++p_;
    } else if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != last_ && IsDigit(*p_)) ++p_;
    }
    return p_ == last_ || !IsWordTail(*p_);
  }

 private:
  const char* p_;
  const char* last_;
};

// True when an entry of the table is a prefix of the name (the name itself
// included): the name tables are read by longest prefix.
bool SomeEntryBegins(const NameTable& table, const std::string& name) {
  std::string key;
  for (char c : name) {
    key.push_back(c);
    if (!table.HasPrefix(key)) return false;
    if (table.Contains(key)) return true;
  }
  return false;
}

const char* const kVolatile[] = {"volatile", nullptr};
const char* const kSign[] = {"unsigned", "signed", nullptr};
const char* const kBaseType[] = {"char", "short", "int", "long", "bit", "bool", nullptr};

}  // namespace

bool IsRegisterDeclaration(const char* first, const char* last, const NameTable& keywords) {
  Reader reader(first, last);
  reader.TakeWord(kVolatile);
  reader.TakeWord(kSign);
  if (!reader.TakeWord(kBaseType)) return false;
  std::string name = reader.Word();
  if (name.empty() || IsDigit(name[0])) return false;
  const NameTable* const tables[] = {&keywords,           &type_names,
                                     &enum_names,         &enumerator_names,
                                     &template_type_names, &template_value_names};
  for (const NameTable* table : tables)
    if (SomeEntryBegins(*table, name)) return false;
  reader.SkipBlanks();
  if (!reader.At('@')) return false;
  reader.Step();
  if (!reader.TakeNumber()) return false;
  reader.SkipBlanks();
  if (reader.At('.')) {
    reader.Step();
    if (!reader.TakeNumber()) return false;
    reader.SkipBlanks();
  }
  return reader.At(';');
}

bool IsLoneNumber(const char* first, const char* last, const char** number_end) {
  Reader reader(first, last);
  if (!reader.TakeNumber()) return false;
  *number_end = reader.Place();
  reader.SkipBlanks();
  return reader.AtOneOf(";,.)]}:");
}

}  // namespace ardix
}  // namespace tarvix
