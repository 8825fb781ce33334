// The steps of one declarator that fill its parts while it is read.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/declaration/grammar_element.h"

namespace tarvix {
namespace halcyra {

// A new declarator starts at `at` with nothing written yet.
void begin_element(element_parts& parts, const position_range& at);
void set_element_type(element_parts& parts, const DatatypePtr& type);
void set_element_name(element_parts& parts, const std::string& name);
void add_element_dimension(element_parts& parts, int64_t count);
// Part 1 or 2 of the fixed address: the low 32 bits of a number, or a name.
void set_address_number(element_parts& parts, int part, int64_t value);
void set_address_name(element_parts& parts, int part, const std::string& name);
void set_element_width(element_parts& parts, int64_t width);

}  // namespace halcyra
}  // namespace tarvix
