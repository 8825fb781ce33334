/*
 * Reads .tgx text, sections in any order, and stores each into the caller's TargetDescription as
 * soon as it has matched. A section is first read into a value of its own, which the action bound
 * to it then hands over. Single values are overwritten by a later section, while registers, ports,
 * groups and peripherals are appended. What was stored stays when a later section fails, so the
 * target may hold a partial result.
 */
#include "tgx/grammar_target_description.h"

#include <utility>

#include <boost/phoenix/bind/bind_function.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

namespace {

// The stores take over the attribute a section was read into: it is the
// action's own, dropped once the action has run.

// ---- Register block items: each replaces what an earlier one set ------------

void SetName(SfRegisterInfo& r, const std::string& name) { r.name = name; }
template <typename Register>
void SetDescription(Register& r, const DescriptionTexts& texts) {
  r.description = texts.first;
  r.description2 = texts.second;
}
template <typename Register>
void SetAddresses(Register& r, std::vector<uint32_t>& addresses) {
  r.addresses = std::move(addresses);
}
void SetBitNames(SfRegisterInfo& r, std::vector<NameList>& names) { r.bitNames = std::move(names); }
void SetSize(GpRegisterInfo& r, uint32_t size) { r.size.Set(size); }

// ---- Top-level stores ----------------------------------------------------------

void StoreFormatVersion(TargetDescription* d, const std::string& text) { d->formatVersion = text; }
void StoreTargetConfig(TargetDescription* d, TargetConfig& c) {
  d->configRegisters.push_back(std::move(c));
}
void StoreCore(TargetDescription* d, const std::string& type) { d->coreType = type; }
void StoreProgramMemory(TargetDescription* d, const AddressRange& range) {
  d->programMemoryStart = range.first;
  d->programMemoryEnd = range.second;
}
void StoreAccessBank(TargetDescription* d, uint32_t split) { d->accessBankSplit.Set(split); }
void StoreStackDepth(TargetDescription* d, uint32_t depth) { d->stackDepth.Set(depth); }
void StoreEepromSize(TargetDescription* d, uint32_t size) { d->eepromSize.Set(size); }
void StorePort(TargetDescription* d, Port& p) { d->ports.push_back(std::move(p)); }
// Unlike a PORT block, a later GPIO block replaces the earlier one.
void StoreGpio(TargetDescription* d, const Port& p) { d->gpio = p; }
void StoreInstructionSet(TargetDescription* d, uint32_t set) { d->instructionSet = set; }
void StorePeripheral(TargetDescription* d, const std::string& name) {
  d->peripherals.push_back(name);
}
// Runs only after the closing brace has matched, so a half-read register is never stored.
void StoreSfRegister(TargetDescription* d, SfRegisterInfo& r) {
  d->sfRegisters.push_back(std::move(r));
}
void StoreGpRegister(TargetDescription* d, GpRegisterInfo& r) {
  d->gpRegisters.push_back(std::move(r));
}
void StoreGroup(TargetDescription* d, PinGroup& g) { d->groups.push_back(std::move(g)); }

}  // namespace

// The actions built here write through target, so it must be non-null and outlive every parse.
grammar_target_description::grammar_target_description(TargetDescription* target)
    : grammar_target_description::base_type(start), description(target) {
  using qi::_1;
  using qi::_val;
  using qi::lit;
  namespace phx = boost::phoenix;

  // The three sections are required, once each and in this order; the values fill name, regAddr,
  // bitMask and settings by position.
  target_config = TGX_KEYWORD("TargetConfig") >> qi::lexeme[identifier] >> lit('{') >>
                  config_reg_addr >> config_bit_mask >> config_settings >> lit('}');

  // Items may come in any order and number. With actions on the parts, the attribute is not filled
  // automatically, so each item has to set its own field.
  register_sf =
      TGX_KEYWORD("RegisterSF") >> qi::lexeme[identifier][phx::bind(&SetName, _val, _1)] >>
      lit('{') >>
      *(description_section[phx::bind(&SetDescription<SfRegisterInfo>, _val, _1)] |
        address[phx::bind(&SetAddresses<SfRegisterInfo>, _val, _1)] |
        bit_names[phx::bind(&SetBitNames, _val, _1)]) >>
      lit('}');

  // The size in brackets is required, and BitNames is not an item here: a block holding it does
  // not match.
  register_gp = TGX_KEYWORD("RegisterGP") >> lit('[') >>
                number[phx::bind(&SetSize, _val, _1)] >> lit(']') >> lit('{') >>
                *(description_section[phx::bind(&SetDescription<GpRegisterInfo>, _val, _1)] |
                  address[phx::bind(&SetAddresses<GpRegisterInfo>, _val, _1)]) >>
                lit('}');

  // The generic Configure block comes after every specific one, so that it
  // takes only what they leave, malformed specific blocks included.
  TargetDescription* d = description;
  // At least one section is needed, so empty text fails. After that the loop succeeds wherever the
  // first unreadable section stands, and the iterator tells whether all text was read. "Configure
  // EEPROM { Size = ; }" fails eeprom and falls to configure_block, which records EEPROM as a
  // peripheral.
  start = +(file_format_version[phx::bind(&StoreFormatVersion, d, _1)] |
            target_config[phx::bind(&StoreTargetConfig, d, _1)] |
            core[phx::bind(&StoreCore, d, _1)] |
            program_memory[phx::bind(&StoreProgramMemory, d, _1)] |
            access_bank[phx::bind(&StoreAccessBank, d, _1)] |
            stack_hardware[phx::bind(&StoreStackDepth, d, _1)] |
            eeprom[phx::bind(&StoreEepromSize, d, _1)] |
            port[phx::bind(&StorePort, d, _1)] |
            gpio[phx::bind(&StoreGpio, d, _1)] |
            instruction_set[phx::bind(&StoreInstructionSet, d, _1)] |
            configure_block[phx::bind(&StorePeripheral, d, _1)] |
            register_sf[phx::bind(&StoreSfRegister, d, _1)] |
            register_gp[phx::bind(&StoreGpRegister, d, _1)] |
            group[phx::bind(&StoreGroup, d, _1)]);
}

}  // namespace tgx
}  // namespace tarvix
