// The cipher key of the object container. Every compiler and the linker take
// it from here so that they always agree.
#pragma once

#include <cstddef>
#include <string>

namespace tarvix {
namespace container {

constexpr size_t kObjectKeyLength = 41;
constexpr const char* kObjectKeySetting = "TARVIX_OBJ_KEY";
// Used when the setting is absent or empty.
extern const char kDefaultObjectKey[kObjectKeyLength + 1];

// The key a setting value gives: the default for a null or empty value, the
// value itself when it holds exactly 41 characters. Any other length is a
// mistake in the setting (a key that differs between writer and reader would
// make every object unreadable), so it is refused with a message.
bool ObjectKeyFromSetting(const char* value, std::string* key, std::string* error);

// The key from the environment variable TARVIX_OBJ_KEY.
bool ReadObjectKey(std::string* key, std::string* error);

}  // namespace container
}  // namespace tarvix
