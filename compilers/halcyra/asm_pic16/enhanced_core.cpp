#include "asm_pic16/enhanced_core.h"

#include "driver/settings.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

// The settings are written on the main thread before any worker starts and
// only read afterwards, so reading them here needs no lock.
bool is_enhanced_core() { return settings().enhanced_core; }

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
