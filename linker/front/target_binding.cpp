#include "linker/front/target_binding.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <boost/algorithm/string/predicate.hpp>

#include "linker/model/linker_settings.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "tgx/tgx_library.h"

namespace tarvix {
namespace linker {

namespace {

std::string WithoutPrefix(const std::string& device_name) {
  for (const char* prefix : {"rfPIC", "PIC"}) {
    const std::string p(prefix);
    if (device_name.compare(0, p.size(), p) == 0) return device_name.substr(p.size());
  }
  return device_name;
}

void TakeOverRegisters(const tgx::TargetDescription& description) {
  std::vector<TargetSfr> sfrs;
  for (const tgx::SfRegisterInfo& info : description.sfRegisters) sfrs.push_back({info.name, info.addresses});
  std::vector<TargetGpr> gprs;
  for (const tgx::GpRegisterInfo& info : description.gpRegisters)
    if (info.size.present()) gprs.push_back({info.addresses, info.size.value, 0});
  CRegisterFile& file = RegisterFile();
  file.AddTargetSfrs(sfrs);
  file.AddTargetGprs(gprs);
  file.CreateRegisterVars();
  // Bank selection on the 14-bit cores writes one select bit for two banks
  // and two for four: the count comes from the registers the device has.
  Settings().ram_bank_count = static_cast<int>(file.HighestBank()) + 1;
}

// Whether the line's first word (words end at white space) is the name,
// letters of either case alike: a cheap test that passes every line whose
// device the table's parse below would take.
bool FirstWordIs(const std::string& line, const std::string& name) {
  const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  size_t at = 0;
  while (at < line.size() && is_space(line[at])) ++at;
  size_t end = at;
  while (end < line.size() && !is_space(line[end])) ++end;
  if (end - at != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (upper(line[at + i]) != upper(name[i])) return false;
  return true;
}

// The COFF processor id of the device from the table beside map.txt (one
// "DEVICE 0xID" line per device); 0 when the table or the device is missing,
// and the debug file then names no processor.
uint32_t ReadCoffProcessorType(const std::string& path, const std::string& device_name) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!FirstWordIs(line, device_name)) continue;
    std::istringstream fields(line);
    std::string name, id;
    if (!(fields >> name >> id) || !boost::algorithm::iequals(name, device_name)) continue;
    try {
      return static_cast<uint32_t>(std::stoul(id, nullptr, 0));
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

}  // namespace

bool PrepareTarget(const std::string& device_name, const std::string& folder_prefix) {
  const std::string bare = WithoutPrefix(device_name);
  SetCoreFamily(bare.size() >= 3 && bare.compare(0, 2, "18") == 0 ? kPic18 : kPic16);
  try {
    return BindTargetDescription(device_name, folder_prefix);
  } catch (const std::exception&) {
    return false;
  }
}

bool BindTargetDescription(const std::string& device_name, const std::string& folder_prefix) {
  std::string prefix = folder_prefix;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  tgx::TgxLibrary library;
  if (!library.Load(prefix)) {
    std::cerr << "missing or corrupted " << tgx::kTgxLibraryFileName << " file" << std::endl;
    return false;
  }
  std::string file_name;
  std::string error;
  if (!library.TgxFromName(prefix + "config/map.txt", device_name, &file_name, &error)) {
    std::cerr << "Error reading map.txt: " << error << std::endl;
    return false;
  }
  tgx::TargetDescription description;
  if (!library.ParseTgx(prefix + "config/" + file_name, &description, &error)) {
    std::cerr << error << std::endl;
    return false;
  }
  if (description.instructionSet >= tgx::PIC16 && description.instructionSet <= tgx::PIC18_EXT)
    SetCoreFamily(static_cast<int>(description.instructionSet));
  Settings().coff_processor_type = ReadCoffProcessorType(prefix + "config/coff_processors.txt", device_name);
  Settings().program_memory_start = description.programMemoryStart;
  Settings().program_memory_end = description.programMemoryEnd;
  // A second binding of the same run starts from an empty map.
  ResetRomMap();
  RomMap().AddRegion(description.programMemoryStart, description.programMemoryEnd, kRomOrdinary);
  Settings().hardware_stack_depth = description.stackDepth.present() ? description.stackDepth.value : 0;
  if (Core() == kPic18 || Core() == kPic18Ext) {
    if (!description.accessBankSplit.present()) return false;
    RegisterFile().set_access_bank_limit(description.accessBankSplit.value);
  }
  TakeOverRegisters(description);
  return true;
}

}  // namespace linker
}  // namespace tarvix
