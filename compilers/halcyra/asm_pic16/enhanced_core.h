// Whether halcyra_pic16 builds for the enhanced 14-bit core: the driver
// decides it from -16x or the device's description before compilation
// starts. The assembler asks each time a core-dependent word is tried, so
// a grammar built earlier still follows the answer.
#pragma once

namespace tarvix {
namespace halcyra {
namespace pic16 {

bool is_enhanced_core();

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
