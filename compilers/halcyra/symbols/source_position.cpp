/*
 * Resolves a parse position to a line and, where one is known, a file. The other functions get
 * both from find_source_line, which asks the position map first and falls back to the iterator's
 * own name and line.
 */
#include "symbols/source_position.h"

#include "driver/position_map.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

SSourcePosition get_source_position(const my_position_iterator& position) {
  SSourcePosition answer;
  const char* file = nullptr;
  answer.line = find_source_line(position, &file);
  if (file) answer.file = std::string(file);
  return answer;
}

std::string position_to_string(const my_position_iterator& position) {
  SSourcePosition place = get_source_position(position);
  // Without a file name the line number is dropped too.
  if (!place.file) return "NULL";
  return *place.file + ":" + std::to_string(place.line);
}

uint32_t find_source_line(const my_position_iterator& position, const char** file) {
  if (position.map) {
    const SourcePosition mapped = position.map->find_position(position.line);
    *file = mapped.file ? mapped.file->c_str() : nullptr;
    return mapped.line;
  }
  *file = position.file_name;
  return position.line;
}

// Asked for every operand and label a parse makes.
SSourceLocation get_source_location(const my_position_iterator& position, const CScope& scope) {
  SSourceLocation location;
  const char* file = nullptr;
  location.line = find_source_line(position, &file);
  // With no name the file number stays 0, yet the line is kept.
  if (file) location.file = scope.find_file_id(file);
  return location;
}

}  // namespace halcyra
}  // namespace tarvix
