// Where a parse position stands in the source as written: through the
// file's position map when the text came with line markers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <boost/optional.hpp>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

class CScope;

struct SSourcePosition {
  boost::optional<std::string> file;
  uint32_t line = 0;
};

// The file number the scope's file lists give the name (0: unknown) and
// the source line; operands and labels carry their place so.
struct SSourceLocation {
  uint32_t file = 0;
  uint32_t line = 0;
};

SSourcePosition get_source_position(const my_position_iterator& position);
// The source line of the position, with in `file` its file's name where the
// position map or the iterator keeps it (null for none): no copy is made.
uint32_t find_source_line(const my_position_iterator& position, const char** file);
// "file:line", or "NULL" without a file name.
std::string position_to_string(const my_position_iterator& position);
SSourceLocation get_source_location(const my_position_iterator& position, const CScope& scope);

}  // namespace halcyra
}  // namespace tarvix
