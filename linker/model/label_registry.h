// The labels of the link: the LABEL or FUNCTION_BEGIN opcode that defines
// each label id, and the table of global label names.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tarvix {
namespace linker {

class COPCODE;
class LABEL_USER;

class CLabelRegistry {
 public:
  // False when the id is taken already.
  bool Register(uint32_t id, COPCODE* definition);
  // Removes the entry when it still names this definition.
  void Unregister(uint32_t id, const COPCODE* definition);
  COPCODE* Find(uint32_t id) const;
  bool RegisterName(const std::string& name, uint32_t id);
  bool FindName(const std::string& name, uint32_t* id) const;
  void UnregisterName(const std::string& name, uint32_t id);

 private:
  std::map<uint32_t, COPCODE*> labels_;
  std::map<std::string, uint32_t> names_;
};

CLabelRegistry& LabelRegistry();
void ResetLabelRegistry();

// The definition a label user aims at, by its name first, else its id;
// throws when there is none.
COPCODE* FindTargetLabel(const LABEL_USER& user);

}  // namespace linker
}  // namespace tarvix
