// STAND-IN for the Halcyra lexical and top-level grammar: the parse
// iterator, the indexer, the target map lookup and the top-level grammar,
// with the interfaces the driver calls. The grammar issues replace this file
// and grammar_standin.cpp; the driver keeps calling the same names.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvix {
namespace halcyra {

class PosMap;

// The parse iterator of all grammars: a place in the preprocessed text, the
// file being parsed, the line of that place in the preprocessed text and the
// file's position map (null when the file was not indexed).
struct my_position_iterator {
  const char* position = nullptr;
  const char* file_name = nullptr;  // may be null
  uint32_t line = 1;
  PosMap* map = nullptr;
};

// Indexer: reads the line markers of the whole text into the map. True when
// it matched up to the end of the text.
bool run_indexer(const my_position_iterator& begin, const char* end);

// The scope a translation unit is parsed into (the symbol model's).
class CGlobal_Scope;

// Top-level grammar with its skipper: parses one translation unit from
// first; first is left where the parse stopped. True when the end was
// reached. Stops soon after the abort flag is set.
bool parse_translation_unit(my_position_iterator& first, const char* end,
                            const std::shared_ptr<CGlobal_Scope>& scope,
                            const std::atomic<bool>& abort_flag);

// Looks the current target setting up in config/map.txt of the program's
// folder (read once). False with an error text when the map cannot be read;
// true with an error text for a target the map does not hold.
bool find_target_tgx(std::string* tgx_file_name, std::string* error_text);
// Forgets the map read (tests that change the program folder).
void forget_target_map();

}  // namespace halcyra
}  // namespace tarvix
