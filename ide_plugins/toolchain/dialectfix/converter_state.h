// The converter's process-wide state: set by the exports before each parse,
// filled by the source grammar's actions. One caller at a time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dialectfix {

// One queued rewrite of the text being parsed.
struct replacement {
  const char* position = nullptr;  // first character replaced
  size_t length = 0;               // characters replaced, the whole match
  std::string text;                // written in their place
};

struct converter_state {
  bool detect_only = false;            // no rewrite is queued, no file read
  bool dialect_found = false;          // the source includes a vendor device header
  const char* target_name = nullptr;   // owned by the caller of the conversion
  std::vector<replacement> replacement_list;
};
converter_state& converter();

}  // namespace dialectfix
