/*
 * Keeps the one settings object, made on first use, and ties the listing width to the core family.
 */
#include "linker/model/linker_settings.h"

namespace tarvix {
namespace linker {

LinkerSettings& Settings() {
  static LinkerSettings settings;
  return settings;
}

void SetCoreFamily(int family) {
  Settings().core_family = family;
  Settings().listing_code_width = family == kPic18 ? 4 : 2;
}

}  // namespace linker
}  // namespace tarvix
