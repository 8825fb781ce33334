// Object ids of one compiled unit: every named object takes the next one.
#pragma once

#include <cstdint>

namespace tarvix {
namespace ardix {

// Ids with a meaning of their own.
constexpr uint32_t kNoObjectId = 0xFFFFFFFF;
constexpr uint32_t kRegisterStatusId = 0xFF000001;
constexpr uint32_t kRegisterIndfId = 0xFF000002;
constexpr uint32_t kRegisterFsrId = 0xFF000003;
constexpr uint32_t kFirstRegisterId = 0xFF000001;
constexpr uint32_t kLastRegisterId = 0xFF000015;

// Increments the unit's counter and returns the new value; the first id
// after a reset is 1.
uint32_t AllocObjectId();
// The driver calls this before each compiled file.
void ResetObjectIdCounter();
// Counts the resets, so that ids remembered across them are not mistaken
// for the new unit's.
uint64_t ObjectIdGeneration();
// The last id handed out.
uint32_t LastObjectId();
// Hands out `count` ids at once, as `count` calls of AllocObjectId would.
void SkipObjectIds(uint32_t count);

}  // namespace ardix
}  // namespace tarvix
