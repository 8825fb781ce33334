/*
 * Defines the rules for memory sizes, address lists and peripheral blocks. The specific blocks
 * accept one fixed item and yield its numbers, while the generic block passes over an ASCII body
 * and yields just the name after Configure.
 */
#include "tgx/grammar_memory_sections.h"

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

using qi::lit;

grammar_program_memory::grammar_program_memory() : grammar_program_memory::base_type(start) {
  // "AddressRange = 0x0 -> 0x7FFF;" yields the pair (0, 32767) in the order written; the two ends
  // are not compared.
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("ProgramMemory") >> lit('{') >>
          TGX_KEYWORD("AddressRange") >> lit('=') >> number >> lit("->") >> number >> lit(';') >>
          lit('}');
}

grammar_access_bank::grammar_access_bank() : grammar_access_bank::base_type(start) {
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("AccessBank") >> lit('{') >>
          TGX_KEYWORD("SplitAddr") >> lit('=') >> number >> lit(';') >> lit('}');
}

grammar_stack_hardware::grammar_stack_hardware() : grammar_stack_hardware::base_type(start) {
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("StackHardware") >> lit('{') >>
          TGX_KEYWORD("StackDepth") >> lit('=') >> number >> lit(';') >> lit('}');
}

grammar_eeprom::grammar_eeprom() : grammar_eeprom::base_type(start) {
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("EEPROM") >> lit('{') >> TGX_KEYWORD("Size") >>
          lit('=') >> number >> lit(';') >> lit('}');
}

grammar_address::grammar_address() : grammar_address::base_type(start) {
  start = TGX_KEYWORD("Address") >> lit('=') >> (number % lit(',')) >> lit(';');
}

grammar_configure_block::grammar_configure_block() : grammar_configure_block::base_type(start) {
  block_name = byte_if<IsAsciiLetter>() >> *byte_if<IsBlockNamePart>();
  // The body is not interpreted: braces do not nest and comments are not
  // comments there, so the first '}' ends the block.
  body = lit('{') >> *byte_if<IsAsciiNotCloseBrace>() >> lit('}');
  // body has no attribute, so block_name alone is yielded. Both are lexemes: the skipper runs
  // before them, never within, and a body byte of 0x80 or above fails the block.
  start = TGX_KEYWORD("Configure") >> qi::lexeme[block_name] >> qi::lexeme[body];
}

}  // namespace tgx
}  // namespace tarvix
