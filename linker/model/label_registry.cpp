/*
 * Maps label ids to the opcodes that define them, and global names to ids, so a lookup by name
 * takes two steps. Opcodes are held by plain pointer and not owned, so a definition has to be
 * unregistered before it goes away. FindTargetLabel joins both maps for a label user.
 */
#include "linker/model/label_registry.h"

#include <memory>

#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

namespace {

std::unique_ptr<CLabelRegistry>& Instance() {
  static std::unique_ptr<CLabelRegistry> registry(new CLabelRegistry);
  return registry;
}

}  // namespace

bool CLabelRegistry::Register(uint32_t id, COPCODE* definition) {
  // emplace leaves an existing entry alone, so the first definition of an id stays.
  return labels_.emplace(id, definition).second;
}

void CLabelRegistry::Unregister(uint32_t id, const COPCODE* definition) {
  auto it = labels_.find(id);
  // An opcode whose registration was refused must not remove the entry of the one that holds the
  // id.
  if (it != labels_.end() && it->second == definition) labels_.erase(it);
}

COPCODE* CLabelRegistry::Find(uint32_t id) const {
  auto it = labels_.find(id);
  return it == labels_.end() ? nullptr : it->second;
}

bool CLabelRegistry::RegisterName(const std::string& name, uint32_t id) {
  return names_.emplace(name, id).second;
}

bool CLabelRegistry::FindName(const std::string& name, uint32_t* id) const {
  auto it = names_.find(name);
  if (it == names_.end()) return false;
  *id = it->second;
  return true;
}

void CLabelRegistry::UnregisterName(const std::string& name, uint32_t id) {
  auto it = names_.find(name);
  if (it != names_.end() && it->second == id) names_.erase(it);
}

CLabelRegistry& LabelRegistry() { return *Instance(); }
// Destroys the old registry, so a reference taken before this call must not be used after it.
void ResetLabelRegistry() { Instance().reset(new CLabelRegistry); }

COPCODE* FindTargetLabel(const LABEL_USER& user) {
  const std::string name = user.GetLabelName();
  uint32_t id = user.GetLabelId();
  uint32_t named = 0;
  // A name that is not registered leaves the user's own id in force; an id of 0 means there is
  // none to look up.
  if (!name.empty() && LabelRegistry().FindName(name, &named)) id = named;
  COPCODE* found = id != 0 ? LabelRegistry().Find(id) : nullptr;
  if (found) return found;
  if (!name.empty()) throw CGeneralException("Internal Error: Unable to resolve label :" + name);
  throw CGeneralException("Internal Error: Unable to resolve label ID:" + std::to_string(id) + " - " +
                          HexText(id, 8, true));
}

}  // namespace linker
}  // namespace tarvix
