// The map file (.map): program memory blocks, the RAM map, then the memory
// usage report.
#pragma once

#include <ostream>

namespace tarvix {
namespace linker {

// "Memory Usage Report": the RAM lines, then the ROM line; throws when the
// code overfills the ROM.
void WriteMemoryUsageReport(std::ostream& out);
void WriteMapFile(std::ostream& out);

}  // namespace linker
}  // namespace tarvix
