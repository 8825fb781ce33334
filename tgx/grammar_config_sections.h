// The three sections of a TargetConfig block and the BitNames section of a
// RegisterSF block.
#pragma once

#include <vector>

#include "tgx/grammar_number.h"

namespace tarvix {
namespace tgx {

// Yields the number as a 32-bit pattern: "ConfigRegAddr = 0x10;" gives 16.
struct grammar_config_reg_addr : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_config_reg_addr();
  // Held as a member because the rules refer to it rather than copy it, so it must live as long as
  // start does.
  grammar_number number;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

// Takes the same number forms as the address: "ConfigBitMask = 0Fh;" gives 15.
struct grammar_config_bit_mask : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_config_bit_mask();
  grammar_number number;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

// One option: value, name, description.
struct grammar_config_setting : qi::grammar<TextIterator, ConfigSetting(), grammar_skipper> {
  grammar_config_setting();
  grammar_number number;
  grammar_quoted_text quoted_text;
  qi::rule<TextIterator, ConfigSetting(), grammar_skipper> start;
};

// At least one setting is needed; an empty list fails the section.
struct grammar_config_settings
    : qi::grammar<TextIterator, std::vector<ConfigSetting>(), grammar_skipper> {
  grammar_config_settings();
  grammar_config_setting config_setting;
  qi::rule<TextIterator, std::vector<ConfigSetting>(), grammar_skipper> start;
};

// One name list per quoted string, in file order: "C|CARRY", "DC" yields two lists, the first with
// two names.
struct grammar_bit_names : qi::grammar<TextIterator, std::vector<NameList>(), grammar_skipper> {
  grammar_bit_names();
  grammar_name_list name_list;
  qi::rule<TextIterator, std::vector<NameList>(), grammar_skipper> start;
};

}  // namespace tgx
}  // namespace tarvix
