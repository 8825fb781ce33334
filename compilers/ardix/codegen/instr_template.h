// A read-only instruction template as the build compiles it from the
// template files: its records and their count, named for look-up.
#pragma once

#include <cstdint>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

struct InstrTemplate {
  const char* name;
  const SInstr* records;
  uint16_t count;
};

namespace templates {
// A compiled template by name; null when there is none.
const InstrTemplate* FindTemplate(const char* name);
}  // namespace templates

}  // namespace ardix
}  // namespace tarvix
