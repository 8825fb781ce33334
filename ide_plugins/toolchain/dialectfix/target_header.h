// Reads the Ardix compiler's header for the target device into the register
// table: a first pass records the register declarations, a second the bit
// names of each register's Bits section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dialectfix {

// Parse state shared by the grammar's actions, one per process.
struct header_state {
  std::string section_name;  // register the current Bits section belongs to
  std::string define_name;   // name of the last "#define"; never emptied
  uint16_t header_pass = 0;  // 0: declarations, 1: bits
};
header_state& target_header_state();

struct header_parse_outcome {
  bool hit = false;   // matched
  bool full = false;  // whole text consumed
  size_t length = 0;
  const char* stop = nullptr;
};

// Parses a NUL-terminated text with a new grammar object. The byte before
// the text must be readable: a comment's line start is judged by it.
header_parse_outcome parse_target_header(const char* text);

// Empties the section, then parses the text twice (passes 0 and 1) into the
// table; the table is not emptied here.
void read_target_header(const std::string& text);

// The header of the target named by the converter's target name, in the
// folder include beside the host program, its name matched without regard to
// case. Empties the table first; a header that cannot be found or read
// leaves it empty.
void load_target_header();

// Where the header of a target lies; empty when there is none.
std::string target_header_path(const std::string& program_path, const std::string& target);

}  // namespace dialectfix
