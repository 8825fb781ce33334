// The flat form of a parse result: the one block libtgx.so hands to its
// callers. Numbers are 4 bytes little-endian, a text is its length and its
// bytes, a list its count and its elements; nothing is aligned or padded.
// Writer and reader live side by side so the layout is defined once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tgx/target_description.h"

namespace tarvix {
namespace tgx {

// Exact byte count of the flat form.
size_t FlatSize(const TargetDescription& description);
size_t FlatSize(const ConfigDescription& description);

// Writes the flat form to out (at least FlatSize bytes) and returns the
// position after the last byte written.
uint8_t* WriteFlat(const TargetDescription& description, uint8_t* out);
uint8_t* WriteFlat(const ConfigDescription& description, uint8_t* out);

// Reads a block returned by tgxParseTgx into a fresh description. The block
// carries no size of its own, so this form trusts it to be complete; use the
// sized form for a block of known length. False when the block is malformed.
bool DecodeTgxBuffer(const void* buffer, TargetDescription* description);
bool DecodeTgxBuffer(const void* buffer, size_t size, TargetDescription* description);

// The same for a block returned by tgxParseCfg.
bool DecodeCfgBuffer(const void* buffer, ConfigDescription* description);
bool DecodeCfgBuffer(const void* buffer, size_t size, ConfigDescription* description);

}  // namespace tgx
}  // namespace tarvix
