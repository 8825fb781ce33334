#include "container/object_key.h"

#include <cstdlib>
#include <cstring>

namespace tarvix {
namespace container {

#define TARVIX_DEFAULT_OBJECT_KEY "Tarvix.object-container.default-key.v113!"
static_assert(sizeof(TARVIX_DEFAULT_OBJECT_KEY) == kObjectKeyLength + 1,
              "the default key holds exactly 41 characters");
const char kDefaultObjectKey[kObjectKeyLength + 1] = TARVIX_DEFAULT_OBJECT_KEY;

bool ObjectKeyFromSetting(const char* value, std::string* key, std::string* error) {
  if (value == nullptr || *value == '\0') {
    *key = kDefaultObjectKey;
    return true;
  }
  size_t length = std::strlen(value);
  if (length != kObjectKeyLength) {
    *error = std::string(kObjectKeySetting) + " must hold " +
             std::to_string(kObjectKeyLength) + " characters, it holds " +
             std::to_string(length);
    return false;
  }
  *key = value;
  return true;
}

bool ReadObjectKey(std::string* key, std::string* error) {
  return ObjectKeyFromSetting(std::getenv(kObjectKeySetting), key, error);
}

}  // namespace container
}  // namespace tarvix
