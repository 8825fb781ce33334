// The compiler's own reader of the target files: the map of targets to
// their description files, and the configuration fields of the selected
// target's description. Each file is read at most once per process.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

struct ConfigSetting {
  int64_t value = 0;
  std::string name;
  std::string text;
};

// One configuration field of the target.
struct ConfigElement {
  int32_t address = 0;
  int64_t mask = 0;
  std::vector<ConfigSetting> settings;
};

using tgx_map_table = std::map<std::string, std::string>;
using tgx_config_table = std::map<std::string, ConfigElement>;

// Parses a map text into `map` (entries before a failing point stay).
// True when the whole text is entries.
bool parse_tgx_map_text(const std::string& text, tgx_map_table* map);
// Parses a description text into `config`: only well-formed TargetConfig
// blocks count; any text parses.
bool parse_tgx_text(const std::string& text, tgx_config_table* config);

// Looks the current target setting up in config/map.txt of the program's
// folder (read once). False with an error text when this call failed to
// read the map; true with an error text for a target the map does not hold.
// A target found under another letter case takes the map's spelling.
bool find_target_tgx(std::string* tgx_file_name, std::string* error_text);
// The configuration fields of the target, read at the first call; null
// after a failure, which only the first call reports (at `at`).
const tgx_config_table* load_tgx(const my_position_iterator& at);
// Forgets both files (tests that change the program folder).
void forget_target_map();

}  // namespace halcyra
}  // namespace tarvix
