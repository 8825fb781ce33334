#include "linker/writers/map_file.h"

#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

void WriteMemoryUsageReport(std::ostream& out) {
  out << "Memory Usage Report\n" << "===================\n";
  RegisterFile().WriteRamUsage(out);
  RomMap().WriteUsage(out);
}

void WriteMapFile(std::ostream& out) {
  out << "\nMap File\n\n" << "Program Memory usage\n" << "====================\n\n";
  RomMap().WriteBlockList(out);
  out << "\n" << "Register usage\n" << "==============\n\n";
  VarTable().WriteRamMap(out);
  out << "\n\n";
  WriteMemoryUsageReport(out);
}

}  // namespace linker
}  // namespace tarvix
