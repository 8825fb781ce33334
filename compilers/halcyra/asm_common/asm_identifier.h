// Names and quoted texts of assembly statements. They only deliver the
// text; the grammar that uses them decides what it means.
#pragma once

#include <string>

#include "asm_common/asm_skipper.h"

namespace tarvix {
namespace halcyra {

// "_$ret", or an ASCII letter or "_" followed by letters, digits and "_".
struct grammar_asm_identifier : qi::grammar<asm_iterator, std::string(), asm_skipper> {
  grammar_asm_identifier();
  grammar_asm_identifier(const grammar_asm_identifier&) = delete;
  grammar_asm_identifier& operator=(const grammar_asm_identifier&) = delete;

  qi::rule<asm_iterator, std::string(), asm_skipper> start;
};

// A text between double quotes, ASCII only, taken as written.
struct grammar_asm_string : qi::grammar<asm_iterator, std::string(), asm_skipper> {
  grammar_asm_string();
  grammar_asm_string(const grammar_asm_string&) = delete;
  grammar_asm_string& operator=(const grammar_asm_string&) = delete;

  qi::rule<asm_iterator, std::string(), asm_skipper> start;
};

}  // namespace halcyra
}  // namespace tarvix
