/*
 * Resets the caller's description, builds a grammar around the pointer to it, and runs that
 * grammar over the text with the skipper that belongs to the format. Both formats share one run,
 * which counts as a success only when the text is used up to its last byte. Configuration text is
 * tidied afterwards, and only on success, so a failed parse leaves groups as the grammar stored
 * them.
 */
#include "tgx/tgx_parser.h"

#include "tgx/grammar_config_file.h"
#include "tgx/grammar_target_description.h"

namespace tarvix {
namespace tgx {

namespace {

// Runs a whole-file grammar; the phrase parse removes trailing skippable
// text, so a matched grammar stops where the unreadable text begins.
template <typename Grammar, typename Skipper>
ParseOutcome RunWholeText(const std::string& text, const Grammar& grammar,
                          const Skipper& skipper) {
  ParseOutcome outcome;
  TextIterator begin = text.data();
  TextIterator end = begin + text.size();
  TextIterator first = begin;
  bool matched = qi::phrase_parse(first, end, grammar, skipper);
  outcome.ok = matched && first == end;
  // A grammar that matches 7 of 10 bytes gives ok false and offset 7; on success the offset is the
  // text's size.
  outcome.stop_offset = matched ? static_cast<size_t>(first - begin) : 0;
  return outcome;
}

}  // namespace

ParseOutcome ParseTgxText(const std::string& text, TargetDescription* description) {
  *description = TargetDescription();
  grammar_skipper skipper;
  grammar_target_description grammar(description);
  return RunWholeText(text, grammar, skipper);
}

ParseOutcome ParseCfgText(const std::string& text, ConfigDescription* description) {
  *description = ConfigDescription();
  grammar_spacer spacer;
  grammar_config_file grammar(description);
  ParseOutcome outcome = RunWholeText(text, grammar, spacer);
  if (outcome.ok) TidyConfigDescription(description);
  return outcome;
}

void TidyConfigDescription(ConfigDescription* description) {
  auto& groups = description->configGroups;
  std::vector<ConfigGroupDescription> kept;
  for (auto& group : groups) {
    bool seen = false;
    for (const auto& k : kept) {
      if (k.settingName == group.settingName) {
        seen = true;
        break;
      }
    }
    // Later names are compared with those in kept, so emptying this entry of groups disturbs
    // nothing.
    if (!seen) kept.push_back(std::move(group));
  }
  for (auto& group : kept) {
    std::string& d = group.description;
    while (!d.empty() && (d.back() == ':' || d.back() == ' ' || d.back() == '\t')) d.pop_back();
  }
  groups = std::move(kept);
}

}  // namespace tgx
}  // namespace tarvix
