// The value of a -d option: a name, optionally '=' and a decimal number.
#pragma once

#include <cstdint>
#include <string>

namespace tarvix {
namespace make {

// False when the whole value is no definition (NAME=abc, 1X).
bool ParseDefinitionValue(const std::string& value, std::string* name, bool* has_number,
                          int32_t* number);

}  // namespace make
}  // namespace tarvix
