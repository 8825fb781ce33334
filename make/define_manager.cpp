/*
 * Keeps command line definitions apart from the active ones that lookups read. Define and
 * DefineValue take effect only at the next Reset, which also drops whatever a scan added or
 * removed.
 */
#include "define_manager.h"

#include <algorithm>

namespace tarvix {
namespace make {

void SDefineManager::Define(const std::string& name) {
  SDefine d;
  d.name = name;
  command_line_.push_back(d);
}

void SDefineManager::DefineValue(const std::string& name, int32_t value) {
  SDefine d;
  d.name = name;
  d.value = value;
  command_line_.push_back(d);
}

void SDefineManager::Reset() { active_ = command_line_; }

bool SDefineManager::IsDefined(const std::string& name) const {
  for (const SDefine& d : active_)
    if (d.name == name) return true;
  return false;
}

// The first match wins: with A=1 from the command line and A=2 added later, this returns 1.
int32_t SDefineManager::ValueOf(const std::string& name) const {
  for (const SDefine& d : active_)
    if (d.name == name) return d.is_text ? -1 : d.value;
  return 0;
}

void SDefineManager::Undefine(const std::string& name) {
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [&](const SDefine& d) { return d.name == name; }),
                active_.end());
}

}  // namespace make
}  // namespace tarvix
