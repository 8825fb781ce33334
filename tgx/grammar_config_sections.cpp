/*
 * Defines the rules for the TargetConfig sections and the BitNames list, each a keyword, '=', its
 * values and a closing ';'. Only the values carry attributes, so they alone reach the result.
 */
#include "tgx/grammar_config_sections.h"

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

using qi::lit;

grammar_config_reg_addr::grammar_config_reg_addr() : grammar_config_reg_addr::base_type(start) {
  start = TGX_KEYWORD("ConfigRegAddr") >> lit('=') >> number >> lit(';');
}

grammar_config_bit_mask::grammar_config_bit_mask() : grammar_config_bit_mask::base_type(start) {
  start = TGX_KEYWORD("ConfigBitMask") >> lit('=') >> number >> lit(';');
}

grammar_config_setting::grammar_config_setting() : grammar_config_setting::base_type(start) {
  start = number >> lit(',') >> qi::lexeme[quoted_text] >> lit(',') >> qi::lexeme[quoted_text];
}

grammar_config_settings::grammar_config_settings() : grammar_config_settings::base_type(start) {
  // Each setting takes exactly three values, so the shared comma is unambiguous: 1, "ON", "On", 0,
  // "OFF", "Off" gives two settings.
  start = TGX_KEYWORD("ConfigSettings") >> lit('=') >> (config_setting % lit(',')) >> lit(';');
}

grammar_bit_names::grammar_bit_names() : grammar_bit_names::base_type(start) {
  start = TGX_KEYWORD("BitNames") >> lit('=') >> (name_list % lit(',')) >> lit(';');
}

}  // namespace tgx
}  // namespace tarvix
