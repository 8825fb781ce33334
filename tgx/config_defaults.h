// The default value of each configuration word (what gpasm assumes when no
// setting names a field). The device-data generator records it in the .tgx
// as a TargetConfig block of its own per word:
//
//   TargetConfig CONFIG_DEFAULT_<address in hex> {
//     ConfigRegAddr = <address>; ConfigBitMask = 0;
//     ConfigSettings = <default value>, "DEFAULT", "gpasm default";
//   }
//
// Its empty mask keeps it out of every setting: selecting it changes no bit.
#pragma once

#include <cstdint>

#include "tgx/target_description.h"

namespace tarvix {
namespace tgx {

extern const char kConfigDefaultPrefix[];  // "CONFIG_DEFAULT_"

// Whether a TargetConfig is a word's default record rather than a setting.
bool IsConfigWordDefault(const TargetConfig& config);
// The recorded default of the word at `address`; false when none is given.
bool FindConfigWordDefault(const TargetDescription& description, uint32_t address,
                           uint32_t* value);

}  // namespace tgx
}  // namespace tarvix
