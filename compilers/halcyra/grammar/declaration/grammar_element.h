// One declarator after the base type: pointer and reference marks, the
// name, then array dimensions and a fixed address, or a bit-field width.
// The variable it makes is entered into no scope; the caller decides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_skipper.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

struct grammar_datatype;
struct grammar_expression_num;

// What one declarator wrote, collected while it is read. Values stay as
// written (64 bits) so that sizes out of range are seen, not truncated.
struct element_parts {
  position_range pos;
  std::string name;
  std::vector<int64_t> dims;
  AddressValue addr = kNoAddress;
  AddressValue addr2 = kNoAddress;
  int64_t width = 0;
  DatatypePtr vtype;
};

// The variable the declarator describes, or empty after a message.
std::shared_ptr<CVar> make_element_var_impl(const lookup_list& lookup, const scope_arg& scope,
                                            const element_parts& parts);

struct grammar_element
    : qi::grammar<my_position_iterator, std::shared_ptr<CVar>(scope_arg, DatatypePtr),
                  grammar_skipper> {
  // The data-type grammar must outlive this one.
  grammar_element(const lookup_list& lookup, grammar_datatype& datatypes);
  ~grammar_element();
  grammar_element(const grammar_element&) = delete;
  grammar_element& operator=(const grammar_element&) = delete;

  const lookup_list& lookup;
  grammar_datatype& datatypes;
  const grammar_identifier& identifier = shared_grammar_identifier();
  // Held apart: the constant-expression grammar itself holds a data-type
  // grammar, which holds this one.
  std::unique_ptr<grammar_expression_num> num;

  qi::rule<my_position_iterator, std::shared_ptr<CVar>(scope_arg, DatatypePtr), grammar_skipper>
      start;
  qi::rule<my_position_iterator, std::shared_ptr<CVar>(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<element_parts>>
      elem;
  qi::rule<my_position_iterator, void(scope_arg, element_parts&), grammar_skipper> dimensions,
      address, bitfield;
};

}  // namespace halcyra
}  // namespace tarvix
