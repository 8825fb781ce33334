// What the source grammar does with the vendor's constructs it recognises:
// each action is given the matched text and queues its rewrite.
#pragma once

#include <string>
#include <vector>

#include "register_table.h"

namespace dialectfix {

// The file name of an angle-bracket include.
void ht_include_action(const char* first, const char* last);
// A whole two-word or three-word interrupt declaration with its name.
void ht_inter_action(const char* first, const char* last);
void ht_inter_low_action(const char* first, const char* last);
// A plain name.
void ht_id_action(const char* first, const char* last);

// The register whose member a bit name becomes, among the registers whose
// bits hold it; null when the choice is not clear.
const register_entry* choose_bit_register(const std::string& name, const std::vector<register_entry>& candidates);

struct source_parse_outcome {
  bool hit = false;
  bool full = false;
  size_t length = 0;
  const char* stop = nullptr;
};

// Parses a NUL-terminated source with a new grammar object; the caller sets
// the converter state first.
source_parse_outcome parse_source(const char* text);

}  // namespace dialectfix
