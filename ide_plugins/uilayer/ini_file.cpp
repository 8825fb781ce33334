/*
 * Reads and edits INI text as a list of lines, and builds the Windows private-profile calls on top
 * of it. Each line keeps its body apart from its line end, so comments, blank lines and unknown
 * text survive an edit and Text() gives untouched lines back exactly. Lookups go from a section's
 * header to the lines before the next header and ignore case. The profile calls keep nothing
 * between calls: each reads the file anew, and a write does its reading, editing and saving under
 * one lock.
 */
#include "ini_file.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "cstring.h"
#include "platform/platform.h"

namespace uilayer {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool IsComment(const std::string& trimmed) { return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#'); }

// The name of a section header line, or false.
bool HeaderName(const std::string& body, std::string* name) {
  std::string t = Trim(body);
  if (t.size() < 2 || t[0] != '[') return false;
  // The name ends at the first ']' and the rest of the line is ignored, so "[a] ; note" names
  // section "a". "[]" counts as a header with an empty name.
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

// Key and raw value of a key line, or false.
bool KeyValue(const std::string& body, std::string* key, std::string* value) {
  std::string t = Trim(body);
  if (t.empty() || IsComment(t) || t[0] == '[') return false;
  // Only the first '=' splits the line: "a=b=c" gives key "a" and value "b=c". A ';' after the
  // value is not a comment and stays part of it.
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  *key = Trim(t.substr(0, eq));
  if (value) *value = Trim(t.substr(eq + 1));
  return true;
}





}  // namespace

// One writer at a time in this process, so that two writes of one file
// never lose each other's lines.
std::mutex g_write_mutex;

// Splits without losing a byte: "a\r\nb" becomes "a" with end "\r\n" and "b" with an empty end.
// Text that ends in a newline gets no extra empty line.
IniText::IniText(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    Line line;
    if (nl == std::string::npos) {
      line.body = text.substr(start);
      start = text.size();
    } else {
      line.body = text.substr(start, nl - start);
      line.end = "\n";
      start = nl + 1;
    }
    if (!line.body.empty() && line.body.back() == '\r') {
      line.body.pop_back();
      line.end = "\r" + line.end;
    }
    lines_.push_back(line);
  }
}

// With duplicate sections the first one wins, so lookups and edits do not reach the later ones.
// Returns -1 when there is none.
int IniText::SectionLine(const std::string& section) const {
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (HeaderName(lines_[i].body, &name) && EqualNoCase(name, section)) return static_cast<int>(i);
  return -1;
}

// Returns the index just past the section: the next header, or the line count for the last
// section.
size_t IniText::SectionEnd(int header) const {
  std::string name;
  size_t i = static_cast<size_t>(header) + 1;
  while (i < lines_.size() && !HeaderName(lines_[i].body, &name)) ++i;
  return i;
}

int IniText::KeyLine(int header, const std::string& key) const {
  // Accepts the -1 of a failed SectionLine, so callers can chain the two calls without a check
  // between them.
  if (header < 0) return -1;
  std::string k;
  for (size_t i = static_cast<size_t>(header) + 1, end = SectionEnd(header); i < end; ++i)
    if (KeyValue(lines_[i].body, &k, nullptr) && EqualNoCase(k, key)) return static_cast<int>(i);
  return -1;
}

bool IniText::Find(const std::string& section, const std::string& key, std::string* value) const {
  int line = KeyLine(SectionLine(section), key);
  if (line < 0) return false;
  std::string k;
  return KeyValue(lines_[static_cast<size_t>(line)].body, &k, value);
}

bool IniText::HasSection(const std::string& section) const { return SectionLine(section) >= 0; }

std::vector<std::string> IniText::Sections() const {
  std::vector<std::string> out;
  std::string name;
  for (const Line& l : lines_)
    if (HeaderName(l.body, &name)) out.push_back(name);
  return out;
}

std::vector<std::string> IniText::Keys(const std::string& section) const {
  std::vector<std::string> out;
  int header = SectionLine(section);
  if (header < 0) return out;
  std::string k;
  for (size_t i = static_cast<size_t>(header) + 1, end = SectionEnd(header); i < end; ++i)
    if (KeyValue(lines_[i].body, &k, nullptr)) out.push_back(k);
  return out;
}

// Takes the first line end in the text, so lines added to a "\r\n" file match it; empty or
// single-line text falls back to "\n".
std::string IniText::NewLineEnd() const {
  for (const Line& l : lines_)
    if (!l.end.empty()) return l.end;
  return "\n";
}

void IniText::Set(const std::string& section, const std::string& key, const std::string& value) {
  std::string end = NewLineEnd();
  int header = SectionLine(section);
  if (header < 0) {
    // The last line may have no line end; without one the new header would be joined to it.
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
    lines_.push_back({"[" + section + "]", end});
    lines_.push_back({key + "=" + value, end});
    return;
  }
  int line = KeyLine(header, key);
  if (line >= 0) {
    std::string k;
    // Keeps the key's spelling from the file, though not its spacing: setting "key" to 2 on the
    // line "  Key = 1" leaves "Key=2".
    KeyValue(lines_[static_cast<size_t>(line)].body, &k, nullptr);
    lines_[static_cast<size_t>(line)].body = k + "=" + value;
    return;
  }
  // After the section's last non-blank line, so that a blank line before the
  // next section stays where it is.
  size_t at = SectionEnd(header);
  while (at > static_cast<size_t>(header) + 1 && Trim(lines_[at - 1].body).empty()) --at;
  if (at == lines_.size() && !lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
  lines_.insert(lines_.begin() + static_cast<long>(at), Line{key + "=" + value, end});
}

void IniText::Remove(const std::string& section, const std::string& key) {
  int line = KeyLine(SectionLine(section), key);
  if (line >= 0) lines_.erase(lines_.begin() + line);
}

void IniText::RemoveSection(const std::string& section) {
  int header = SectionLine(section);
  if (header < 0) return;
  // The range runs to the next header, so comments and blank lines inside the section go with it.
  // Both bounds are worked out before the erase moves any line.
  lines_.erase(lines_.begin() + header, lines_.begin() + static_cast<long>(SectionEnd(header)));
}

std::string IniText::Text() const {
  std::string out;
  for (const Line& l : lines_) out += l.body + l.end;
  return out;
}

std::string StripQuotes(const std::string& value) {
  // Removes one matching pair at most; the size check keeps a lone quote from counting as both
  // ends.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    return value.substr(1, value.size() - 2);
  return value;
}

long LeadingDecimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The sign is stepped over whether it is '-' or '+'. Reading stops at the first non-digit, so
  // "-12abc" gives -12 and text without digits gives 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

IniText ReadIniFile(const std::string& path) {
  std::string text;
  // A file that cannot be read looks like an empty one, so lookups in it end in the caller's
  // default.
  if (!tarvix::platform::ReadWholeFile(path, &text)) return IniText();
  return IniText(text);
}

bool WriteIniFile(const std::string& path, const IniText& ini) {
  return tarvix::platform::WriteFileAtomically(path, ini.Text());
}

}  // namespace uilayer

namespace {

// Copies a text or a double-NUL list into the caller's buffer; returns the
// characters copied, less the final NUL.
DWORD CopyOut(const std::string& text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  // One place is kept for the final NUL: "hello" in a buffer of 4 becomes "hel" and returns 3.
  size_t n = std::min<size_t>(text.size(), size - 1);
  memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<DWORD>(n);
}

DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  if (!buffer || size < 2) return 0;
  size_t at = 0;
  for (const std::string& name : names) {
    // The 2 covers the name's own NUL and the one that closes the list. With size 6, "ab" and "c"
    // just fit and 5 is returned; a name that does not fit is left out whole, along with those
    // after it.
    if (at + name.size() + 2 > size) break;
    memcpy(buffer + at, name.c_str(), name.size() + 1);
    at += name.size() + 1;
  }
  buffer[at] = '\0';
  return static_cast<DWORD>(at);
}

}  // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* default_value,
                              char* buffer, DWORD size, const char* file) {
  uilayer::IniText ini = uilayer::ReadIniFile(file ? file : "");
  // A null section lists the sections and a null key lists the section's keys. The section is
  // tested first, so it decides when both are null.
  if (!section) return CopyList(ini.Sections(), buffer, size);
  if (!key) return CopyList(ini.Keys(section), buffer, size);
  std::string value;
  // A key that is present but empty returns an empty string, not the default.
  if (ini.Find(section, key, &value)) return CopyOut(uilayer::StripQuotes(value), buffer, size);
  return CopyOut(default_value ? default_value : "", buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int default_value, const char* file) {
  if (!section || !key) return static_cast<UINT>(default_value);
  uilayer::IniText ini = uilayer::ReadIniFile(file ? file : "");
  std::string value;
  if (!ini.Find(section, key, &value)) return static_cast<UINT>(default_value);
  // The default is for a missing key only; a value without leading digits gives 0. A negative
  // number comes back as its unsigned equivalent, which a cast to int restores.
  return static_cast<UINT>(uilayer::LeadingDecimal(uilayer::StripQuotes(value)));
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
  if (!section || !file || !*file) return FALSE;
  // Held from the read to the save, since another writer in between would have its change
  // overwritten by this older copy.
  std::lock_guard<std::mutex> g(uilayer::g_write_mutex);
  uilayer::IniText ini = uilayer::ReadIniFile(file);
  // A null key removes the whole section and a null value removes one key. The key is tested
  // first, so a null key removes the section whatever the value is.
  if (!key)
    ini.RemoveSection(section);
  else if (!value)
    ini.Remove(section, key);
  else
    ini.Set(section, key, value);
  return uilayer::WriteIniFile(file, ini) ? TRUE : FALSE;
}
