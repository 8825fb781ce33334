/*
 * Reads device maps and looks names up in them. ParseDeviceMap collects the entries up to the
 * first malformed one, for FindDevice to search, while FindDeviceInText reads entry by entry and
 * stops at the first match; both use the same entry rule, so they agree.
 */
#include "tgx/grammar_device_map.h"

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

grammar_device_map::grammar_device_map() : grammar_device_map::base_type(start) {
  device_name = qi::raw[+byte_if<IsMapNameChar>()];
  entry = qi::lexeme[device_name] >> qi::lexeme[quoted_text];
  start = *entry;
}

std::vector<MapEntry> ParseDeviceMap(const std::string& text) {
  std::vector<MapEntry> map;
  grammar_device_map grammar;
  TextIterator first = text.data();
  // The repetition succeeds even with no entry, so text malformed from its start simply gives an
  // empty map.
  qi::phrase_parse(first, text.data() + text.size(), grammar, white_space_parser(), map);
  return map;
}

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}
}  // namespace

bool FindDeviceInText(const std::string& text, const std::string& name, MapEntry* found) {
  grammar_device_map grammar;
  TextIterator first = text.data();
  const TextIterator last = text.data() + text.size();
  while (true) {
    // A fresh entry each time: the rules append to the strings they fill.
    MapEntry entry;
    // Each success moves first past one entry, so the next pass resumes there. End of text and a
    // malformed entry both end the search with found untouched.
    if (!qi::phrase_parse(first, last, grammar.entry, white_space_parser(), entry)) return false;
    if (EqualIgnoringCase(entry.deviceName, name)) {
      *found = std::move(entry);
      return true;
    }
  }
}

const MapEntry* FindDevice(const std::vector<MapEntry>& map, const std::string& name) {
  // The pointer leads into map, so it holds only while the vector lives unchanged.
  for (const auto& entry : map)
    if (EqualIgnoringCase(entry.deviceName, name)) return &entry;
  return nullptr;
}

}  // namespace tgx
}  // namespace tarvix
