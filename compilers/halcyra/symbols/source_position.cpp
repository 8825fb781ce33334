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

SSourceLocation get_source_location(const my_position_iterator& position, const CScope& scope) {
  SSourcePosition place = get_source_position(position);
  SSourceLocation location;
  location.line = place.line;
  if (place.file) location.file = scope.find_file_id(place.file->c_str());
  return location;
}

}  // namespace halcyra
}  // namespace tarvix
