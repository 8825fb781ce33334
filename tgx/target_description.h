// The data of one PIC device as a .tgx file describes it. The parser fills
// it, the flat buffer carries it across the library boundary, and every
// program that loads libtgx.so decodes the buffer back into it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {
namespace tgx {

enum EInstrSet : uint32_t {
  kInstrSetNone = 0,
  PIC16 = 1,
  PIC16_EXT = 2,  // enhanced 14-bit core
  PIC18 = 3,
  PIC18_EXT = 4,
};

// Whether a device of the instruction set is one the PIC12/16 tools build
// for (pic16), or the PIC18 tools.
inline bool IsOfFamily(uint32_t instruction_set, bool pic16) {
  return pic16 ? instruction_set == PIC16 || instruction_set == PIC16_EXT
               : instruction_set == PIC18 || instruction_set == PIC18_EXT;
}

// A number that a section may or may not have set.
struct OptionalValue {
  uint32_t value = 0;
  uint8_t absent = 1;

  void Set(uint32_t v) {
    value = v;
    absent = 0;
  }
  bool present() const { return absent == 0; }
  bool operator==(const OptionalValue& o) const { return value == o.value && absent == o.absent; }
};

using NameList = std::vector<std::string>;

struct ConfigSetting {
  uint32_t value = 0;  // bits that select this option
  std::string name;
  std::string description;
  bool operator==(const ConfigSetting& o) const {
    return value == o.value && name == o.name && description == o.description;
  }
};

// One named bit field of the configuration word at regAddr.
struct TargetConfig {
  std::string name;
  uint32_t regAddr = 0;
  uint32_t bitMask = 0;
  std::vector<ConfigSetting> settings;
  bool operator==(const TargetConfig& o) const {
    return name == o.name && regAddr == o.regAddr && bitMask == o.bitMask &&
           settings == o.settings;
  }
};

// A pin port: the letter of a PORT section, empty for GPIO; one name list
// per pin in the order written.
struct Port {
  std::string name;
  std::vector<NameList> pinNames;
  bool operator==(const Port& o) const { return name == o.name && pinNames == o.pinNames; }
};

struct SfRegisterInfo {
  std::string name;
  std::string description;
  std::string description2;
  std::vector<uint32_t> addresses;  // home address first, then mirrors
  std::vector<NameList> bitNames;   // first list names bit 7, then bit 6, ...
  bool operator==(const SfRegisterInfo& o) const {
    return name == o.name && description == o.description && description2 == o.description2 &&
           addresses == o.addresses && bitNames == o.bitNames;
  }
};

struct GpRegisterInfo {
  std::string description;
  std::string description2;
  std::vector<uint32_t> addresses;
  OptionalValue size;
  bool operator==(const GpRegisterInfo& o) const {
    return description == o.description && description2 == o.description2 &&
           addresses == o.addresses && size == o.size;
  }
};

struct PinGroup {
  std::string name;
  std::vector<std::string> members;  // an entry may be "-"
  bool operator==(const PinGroup& o) const { return name == o.name && members == o.members; }
};

// Field order is the order of the flat buffer.
struct TargetDescription {
  std::string formatVersion;
  std::string coreType;
  uint32_t instructionSet = kInstrSetNone;
  std::vector<TargetConfig> configRegisters;
  uint32_t programMemoryStart = 0;
  uint32_t programMemoryEnd = 0;  // inclusive
  OptionalValue accessBankSplit;
  OptionalValue stackDepth;
  OptionalValue eepromSize;
  Port gpio;
  std::vector<Port> ports;
  std::vector<SfRegisterInfo> sfRegisters;
  std::vector<GpRegisterInfo> gpRegisters;
  std::vector<PinGroup> groups;
  std::vector<std::string> peripherals;  // names of generic Configure blocks

  bool operator==(const TargetDescription& o) const {
    return formatVersion == o.formatVersion && coreType == o.coreType &&
           instructionSet == o.instructionSet && configRegisters == o.configRegisters &&
           programMemoryStart == o.programMemoryStart && programMemoryEnd == o.programMemoryEnd &&
           accessBankSplit == o.accessBankSplit && stackDepth == o.stackDepth &&
           eepromSize == o.eepromSize && gpio == o.gpio && ports == o.ports &&
           sfRegisters == o.sfRegisters && gpRegisters == o.gpRegisters && groups == o.groups &&
           peripherals == o.peripherals;
  }
};

// ---- Configuration files (tgxParseCfg) -------------------------------------

struct ConfigOption {
  std::string name;
  std::string comment;
  bool operator==(const ConfigOption& o) const { return name == o.name && comment == o.comment; }
};

struct ConfigGroupDescription {
  std::string settingName;
  std::string description;
  std::vector<ConfigOption> options;
  bool operator==(const ConfigGroupDescription& o) const {
    return settingName == o.settingName && description == o.description && options == o.options;
  }
};

struct ConfigDescription {
  std::vector<ConfigGroupDescription> configGroups;
};

}  // namespace tgx
}  // namespace tarvix
