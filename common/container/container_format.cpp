#include "container/container_format.h"

#include <cstring>

namespace tarvix {
namespace container {

const char* TagName(uint8_t tag) {
  static const char* const kNames[] = {
      "",           "OBJ_HEADER",     "_END", "FUN_START",   "FILE_SECTION",
      "VAR_SECTION", "STRUCT_SECTION", "OPCODE", "SCOPE_START", "CODE",
      "ROM_SECTION", "",               "USER_DATA", "CLOCK_FREQ", "",
  };
  return tag < sizeof kNames / sizeof kNames[0] ? kNames[tag] : "";
}

const BuiltinType kBuiltinTypes[] = {
    {"void", 0xF0000000},
    {"unsigned char", 0xF0000001},
    {"signed char", 0xF0000002},
    {"char", 0xF0000003},
    {"unsigned short", 0xF0000007},
    {"unsigned int", 0xF0000007},
    {"signed short", 0xF0000009},
    {"short", 0xF0000009},
    {"signed int", 0xF0000009},
    {"int", 0xF0000009},
    {"unsigned long", 0xF000000A},
    {"signed long", 0xF000000C},
    {"long", 0xF000000C},
    {"bit", 0xF000000D},
    {"bool", 0xF000000D},
    {"rom unsigned char", 0xF000000F},
    {"rom signed char", 0xF0000010},
    {"rom char", 0xF0000011},
    {"rom unsigned short", 0xF0000015},
    {"rom unsigned int", 0xF0000015},
    {"rom signed short", 0xF0000017},
    {"rom short", 0xF0000017},
    {"rom signed int", 0xF0000017},
    {"rom int", 0xF0000017},
    {"rom unsigned long", 0xF0000018},
    {"rom signed long", 0xF000001A},
    {"rom long", 0xF000001A},
    {"rom bool", 0xF000001B},
    {"float", 0xF000001E},
};
const size_t kBuiltinTypeCount = sizeof kBuiltinTypes / sizeof kBuiltinTypes[0];

uint32_t BuiltinTypeId(const char* name) {
  for (const BuiltinType& type : kBuiltinTypes)
    if (std::strcmp(type.name, name) == 0) return type.id;
  return 0;
}

}  // namespace container
}  // namespace tarvix
