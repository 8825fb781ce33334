// The whole .tgx file: one or more sections, tried in a fixed order, each
// stored into the TargetDescription as soon as it is recognised.
#pragma once

#include "tgx/grammar_config_sections.h"
#include "tgx/grammar_memory_sections.h"
#include "tgx/grammar_pin_sections.h"
#include "tgx/grammar_target_sections.h"

namespace tarvix {
namespace tgx {

struct grammar_target_description : qi::grammar<TextIterator, grammar_skipper> {
  explicit grammar_target_description(TargetDescription* description);

  TargetDescription* description;

  grammar_tgx_identifier identifier;
  grammar_number number;
  grammar_config_reg_addr config_reg_addr;
  grammar_config_bit_mask config_bit_mask;
  grammar_config_settings config_settings;
  grammar_bit_names bit_names;
  grammar_file_format_version file_format_version;
  grammar_core core;
  grammar_description description_section;
  grammar_instruction_set instruction_set;
  grammar_program_memory program_memory;
  grammar_access_bank access_bank;
  grammar_stack_hardware stack_hardware;
  grammar_eeprom eeprom;
  grammar_address address;
  grammar_configure_block configure_block;
  grammar_port port;
  grammar_gpio gpio;
  grammar_group group;

  qi::rule<TextIterator, TargetConfig(), grammar_skipper> target_config;
  qi::rule<TextIterator, SfRegisterInfo(), grammar_skipper> register_sf;
  qi::rule<TextIterator, GpRegisterInfo(), grammar_skipper> register_gp;
  qi::rule<TextIterator, grammar_skipper> start;
};

}  // namespace tgx
}  // namespace tarvix
