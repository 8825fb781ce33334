// Private-profile INI files, our own reader and writer. Sections and keys
// match without regard to case; a value loses one pair of enclosing quotes;
// a write changes only its own line and keeps every other byte of the file.
#pragma once

#include <string>
#include <vector>

#include "types.h"

namespace uilayer {

// An INI text held as its lines, each with its own line end.
class IniText {
 public:
  IniText() = default;
  explicit IniText(const std::string& text);

  // The raw value (blanks around it trimmed, quotes kept); false when the
  // section or key is missing.
  bool Find(const std::string& section, const std::string& key, std::string* value) const;
  bool HasSection(const std::string& section) const;
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(const std::string& section) const;
  // Sets a key, adding the section and key where missing.
  void Set(const std::string& section, const std::string& key, const std::string& value);
  void Remove(const std::string& section, const std::string& key);
  void RemoveSection(const std::string& section);
  std::string Text() const;

 private:
  struct Line {
    std::string body;  // without the line end
    std::string end;   // "\n", "\r\n" or "" for a last line without one
  };
  // Index of the section's header line, or -1.
  int SectionLine(const std::string& section) const;
  // Index one past the section's last line.
  size_t SectionEnd(int header) const;
  int KeyLine(int header, const std::string& key) const;
  std::string NewLineEnd() const;

  std::vector<Line> lines_;
};

// One pair of enclosing double or single quotes removed.
std::string StripQuotes(const std::string& value);
// A leading signed decimal ("12abc" gives 12); 0 when there is none.
long LeadingDecimal(const std::string& text);

// Reads a whole INI file; a missing file reads as empty.
IniText ReadIniFile(const std::string& path);
// Replaces the file by the text through a temporary name in its folder.
bool WriteIniFile(const std::string& path, const IniText& ini);

}  // namespace uilayer

// The platform's private-profile calls over our INI reader and writer.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* default_value,
                              char* buffer, DWORD size, const char* file);
UINT GetPrivateProfileInt(const char* section, const char* key, int default_value, const char* file);
// A null value removes the key; a null key removes the section.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);
