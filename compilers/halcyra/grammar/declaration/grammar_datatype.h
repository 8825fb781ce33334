// The type part of a declaration, cast, sizeof argument or template
// argument: qualifier words, plain types, enums, struct and union phrases
// with their bodies, and the pointer and reference marks after a type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/container_actions.h"
#include "grammar/declaration/grammar_element.h"
#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"
#include "grammar/types/grammar_memory_qualifier.h"
#include "grammar/types/grammar_plaintype.h"

namespace tarvix {
namespace halcyra {

struct grammar_enum;

struct grammar_datatype
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> {
  grammar_datatype(const lookup_list& lookup, grammar_enum& enums);
  grammar_datatype(const grammar_datatype&) = delete;
  grammar_datatype& operator=(const grammar_datatype&) = delete;

  const lookup_list& lookup;
  grammar_enum& enums;
  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  grammar_element element;
  grammar_plaintype plaintype;
  const grammar_memory_qualifier& memory = shared_grammar_memory_qualifier();

  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> start;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper, qi::locals<bool>>
      datatype;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper,
           qi::locals<qualifier_words>>
      naked_datatype;
  // scope, qualifier words (the caller's), template parameters, is-template
  qi::rule<my_position_iterator, DatatypePtr(scope_arg, const qualifier_words&, TemplateParams, bool),
           grammar_skipper,
           qi::locals<position_range, scope_arg, uint32_t, std::string, unsigned, bool>>
      container;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr>>
      container_body;
  // a declarator's position, the member type, volatile among its leading words
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr, bool>>
      member;
  // container, the member's return type; the name position, the name,
  // the parameter types, a parameter type, the return type with its marks,
  // an array's dimensions
  qi::rule<my_position_iterator, void(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<position_range, std::string, std::vector<DatatypePtr>, DatatypePtr,
                      DatatypePtr, element_parts>>
      fptr_member;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<PointerLevels, bool>>
      transform;
  // A template argument's type: volatile among its leading words is kept
  // in it, so that "cb<volatile u8 *>" is an instance apart from "cb<u8 *>".
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper, qi::locals<bool>>
      argument_type;
  // scope, container; the '<', an argument type
  qi::rule<my_position_iterator, void(scope_arg, scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr>>
      targs;
  qi::rule<my_position_iterator, grammar_skipper> kw_const, kw_volatile, kw_struct, kw_union,
      kw_enum;
  qi::rule<my_position_iterator, position_range(), grammar_skipper> here;

  // Set when the container just read was refused for an argument type
  // refused with its report: the empty type it gives is no failure.
  bool refused_argument = false;
  // Set when the type just read had volatile written after it ("u8
  // volatile v"): the grammar that reads the declaration marks what it
  // declares as it does for a leading volatile.
  bool volatile_after_type = false;
  // Set when the type just read is the name of a type parameter that the
  // instance being read binds to a volatile argument ("T" for volatile u8
  // or volatile u8 *): the name stands for the plain type, and a local or
  // member declared with it, or a cast to it, is written volatile, as a
  // parameter of that type is.
  bool volatile_argument_named = false;
};

}  // namespace halcyra
}  // namespace tarvix
