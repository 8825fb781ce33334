// Parsing a text in memory into a target description or a configuration
// description: the core of tgxParseTgx and tgxParseCfg without the file and
// the flat buffer, so tests can call it directly.
#pragma once

#include <cstddef>
#include <string>

#include "tgx/target_description.h"

namespace tarvix {
namespace tgx {

struct ParseOutcome {
  bool ok = false;
  // Where parsing stopped when it failed: the start of the text when not
  // even the first element matched, otherwise the first byte after the last
  // element read and the skippable text behind it.
  size_t stop_offset = 0;
};

ParseOutcome ParseTgxText(const std::string& text, TargetDescription* description);

// Parses and tidies: of groups with equal settingName only the first stays,
// and trailing ':', spaces and TABs are cut from each description.
ParseOutcome ParseCfgText(const std::string& text, ConfigDescription* description);
void TidyConfigDescription(ConfigDescription* description);

}  // namespace tgx
}  // namespace tarvix
