/*
 * Recognises the records that carry a configuration word's default value among a device's ordinary
 * configuration settings, and looks one up by the word's address. The lookup scans the
 * description's registers in order and relies on the recognition test before it reads a value.
 */
#include "tgx/config_defaults.h"

#include <cstring>

namespace tarvix {
namespace tgx {

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to its source file.
const char kConfigDefaultPrefix[] = "CONFIG_DEFAULT_";

bool IsConfigWordDefault(const TargetConfig& config) {
  // All three conditions must hold. The comparison covers only the prefix, so
  // CONFIG_DEFAULT_300001 matches whatever follows it, and a name shorter than the prefix does not
  // match. The size test guarantees that front() has an element to return in the lookup below.
  return config.bitMask == 0 &&
         config.name.compare(0, std::strlen(kConfigDefaultPrefix), kConfigDefaultPrefix) == 0 &&
         config.settings.size() == 1;
}

// The first matching record wins. When none matches, *value is left as it was, so a caller must
// check the result or set a fallback beforehand.
bool FindConfigWordDefault(const TargetDescription& description, uint32_t address,
                           uint32_t* value) {
  for (const TargetConfig& config : description.configRegisters) {
    // An ordinary setting can share the word's address, so the address alone is not enough.
    if (config.regAddr == address && IsConfigWordDefault(config)) {
      *value = config.settings.front().value;
      return true;
    }
  }
  return false;
}

}  // namespace tgx
}  // namespace tarvix
