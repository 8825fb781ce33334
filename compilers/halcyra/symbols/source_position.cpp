#include "symbols/source_position.h"

#include "driver/position_map.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

SSourcePosition get_source_position(const my_position_iterator& position) {
  SSourcePosition answer;
  if (position.map) {
    SourcePosition mapped = position.map->find_position(position.line);
    if (mapped.file) answer.file = *mapped.file;
    answer.line = mapped.line;
    return answer;
  }
  if (position.file_name) answer.file = std::string(position.file_name);
  answer.line = position.line;
  return answer;
}

std::string position_to_string(const my_position_iterator& position) {
  SSourcePosition place = get_source_position(position);
  if (!place.file) return "NULL";
  return *place.file + ":" + std::to_string(place.line);
}

// Asked for every operand and label a parse makes: the file's name is looked
// up where the map keeps it, without a copy.
SSourceLocation get_source_location(const my_position_iterator& position, const CScope& scope) {
  SSourceLocation location;
  const char* file = position.file_name;
  location.line = position.line;
  if (position.map) {
    SourcePosition mapped = position.map->find_position(position.line);
    file = mapped.file ? mapped.file->c_str() : nullptr;
    location.line = mapped.line;
  }
  if (file) location.file = scope.find_file_id(file);
  return location;
}

}  // namespace halcyra
}  // namespace tarvix
