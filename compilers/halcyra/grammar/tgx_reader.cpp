/*
 * Finds the selected target's description file through the map, then reads that file's
 * configuration fields into one table shared by the process. load_tgx drives both steps: it calls
 * find_target_tgx first and takes the configuration lock only after that call has released the map
 * lock, so the two are never held together. Each file has a flag that is set before its read, so a
 * failed read is not tried again until forget_target_map clears the flags.
 */
#include "grammar/tgx_reader.h"

#include <mutex>

#include <boost/thread/shared_mutex.hpp>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "grammar/tgx_grammar.h"
#include "platform/platform.h"

namespace tarvix {
namespace halcyra {

namespace {

std::mutex g_map_lock;
bool g_map_attempted = false;
tgx_map_table g_tgx_map;

boost::shared_mutex g_config_lock;
bool g_config_attempted = false;
bool g_config_loaded = false;
tgx_config_table g_tgx_config;

// Folds ASCII letters only; other bytes must match exactly, whatever the locale.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool parse_tgx_map_text(const std::string& text, tgx_map_table* map) {
  grammar_tgx_map grammar(map);
  map_skipper skipper;
  const char* first = text.data();
  const char* last = first + text.size();
  // phrase_parse also succeeds when it stops early, so the end check is what turns down leftover
  // text; blanks and comments after the last entry are skipped before it.
  return qi::phrase_parse(first, last, grammar, skipper) && first == last;
}

bool parse_tgx_text(const std::string& text, tgx_config_table* config) {
  grammar_tgx grammar(config);
  map_skipper skipper;
  const char* first = text.data();
  const char* last = first + text.size();
  return qi::phrase_parse(first, last, grammar, skipper) && first == last;
}

bool find_target_tgx(std::string* tgx_file_name, std::string* error_text) {
  std::lock_guard<std::mutex> hold(g_map_lock);
  if (!g_map_attempted) {
    g_map_attempted = true;
    std::string path = module_folder() + "config/map.txt";
    std::string text;
    if (!platform::ReadTextFile(path, &text)) {
      *error_text = "could not open TGX map file '" + path + "'";
      return false;
    }
    if (!parse_tgx_map_text(text, &g_tgx_map)) {
      *error_text = "failed to parse TGX map file '" + path + "'";
      return false;
    }
  }
  // A reference, so the assignment below changes the setting itself: "pic18f452" becomes
  // "PIC18F452" when the map spells it so.
  std::string& target = settings().target_name;
  auto found = g_tgx_map.find(target);
  if (found == g_tgx_map.end()) {
    // Reached only without an exact match; of several names differing in case, the first in map
    // order wins.
    for (auto it = g_tgx_map.begin(); it != g_tgx_map.end(); ++it)
      if (SameIgnoringCase(it->first, target)) {
        found = it;
        break;
      }
  }
  if (found == g_tgx_map.end()) {
    *error_text = "invalid target '" + target + "' (not found in TGX map file)";
    return true;
  }
  target = found->first;
  *tgx_file_name = found->second;
  error_text->clear();
  return true;
}

const tgx_config_table* load_tgx(const my_position_iterator& at) {
  std::string file_name;
  std::string error;
  // Failures of the lookup leave the configuration flag unset, so a later call with a target the
  // map holds still reads its description.
  if (!find_target_tgx(&file_name, &error) || !error.empty()) {
    report_error_at(at, error.c_str());
    return nullptr;
  }
  std::string path = module_folder() + "config/" + file_name;
  boost::unique_lock<boost::shared_mutex> hold(g_config_lock);
  // After a failed read this gives null without a second message.
  if (g_config_attempted) return g_config_loaded ? &g_tgx_config : nullptr;
  g_config_attempted = true;
  std::string text;
  if (!platform::ReadTextFile(path, &text)) {
    report_error_at(at, "could not open TGX file '", path.c_str(), "'");
    return nullptr;
  }
  if (!parse_tgx_text(text, &g_tgx_config)) {
    report_error_at(at, "failed to parse TGX file '", path.c_str(), "'");
    return nullptr;
  }
  g_config_loaded = true;
  return &g_tgx_config;
}

void forget_target_map() {
  {
    std::lock_guard<std::mutex> hold(g_map_lock);
    g_map_attempted = false;
    g_tgx_map.clear();
  }
  boost::unique_lock<boost::shared_mutex> hold(g_config_lock);
  g_config_attempted = false;
  g_config_loaded = false;
  g_tgx_config.clear();
}

}  // namespace halcyra
}  // namespace tarvix
