// Memory and stack dimensions, register address lists, and the generic
// Configure block that records only the name of a peripheral.
#pragma once

#include <utility>
#include <vector>

#include "tgx/grammar_number.h"

namespace tarvix {
namespace tgx {

using AddressRange = std::pair<uint32_t, uint32_t>;  // first, last (inclusive)

struct grammar_program_memory : qi::grammar<TextIterator, AddressRange(), grammar_skipper> {
  grammar_program_memory();
  grammar_number number;
  qi::rule<TextIterator, AddressRange(), grammar_skipper> start;
};

struct grammar_access_bank : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_access_bank();
  grammar_number number;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

struct grammar_stack_hardware : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_stack_hardware();
  grammar_number number;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

struct grammar_eeprom : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_eeprom();
  grammar_number number;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

struct grammar_address : qi::grammar<TextIterator, std::vector<uint32_t>(), grammar_skipper> {
  grammar_address();
  grammar_number number;
  qi::rule<TextIterator, std::vector<uint32_t>(), grammar_skipper> start;
};

// "Configure", a block name, then a body read raw up to the first '}'.
// Yields the block name.
struct grammar_configure_block : qi::grammar<TextIterator, std::string(), grammar_skipper> {
  grammar_configure_block();
  qi::rule<TextIterator, std::string()> block_name;
  qi::rule<TextIterator> body;
  qi::rule<TextIterator, std::string(), grammar_skipper> start;
};

}  // namespace tgx
}  // namespace tarvix
