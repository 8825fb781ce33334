// One declaration at file or block level: a typedef, a template
// definition, or storage words, a data type and its declarators with their
// initialisers, up to the semicolons. Its variables are entered into the
// scope as soon as the declaration has been read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/declaration_actions.h"
#include "grammar/declaration/grammar_enum.h"
#include "grammar/declaration/grammar_fptr_decl.h"
#include "grammar/expression/grammar_expression.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_string.h"
#include "grammar/types/grammar_storage_class.h"
#include "grammar/types/grammar_template.h"
#include "grammar/types/grammar_typedef.h"

namespace tarvix {
namespace halcyra {

class CVar;

using declaration_locals = qi::locals<position_range, std::vector<std::shared_ptr<CVar>>,
                                      DatatypePtr, qualifier_words, bool>;

struct grammar_declaration
    : qi::grammar<my_position_iterator, void(scope_arg), grammar_skipper, declaration_locals> {
  // The look-up list is referred to and must outlive the grammar.
  explicit grammar_declaration(const lookup_list& lookup);
  grammar_declaration(const grammar_declaration&) = delete;
  grammar_declaration& operator=(const grammar_declaration&) = delete;

  const lookup_list& lookup;
  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  const grammar_string& string = shared_grammar_string();
  const grammar_storage_class& storage_class = shared_grammar_storage_class();
  // Built before every grammar that is handed it.
  grammar_enum enums;
  // Holds the data-type grammar (with its declarator grammar) of the
  // declarations.
  grammar_expression expression;
  grammar_typedef typedefs;
  grammar_template templates;
  grammar_fptr_decl fptr;

  using var_list = std::vector<std::shared_ptr<CVar>>;

  // pos, vars, type, words, volatile among the leading words
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper, declaration_locals> start;
  // pos, the variable just read, the scope its initialiser is tried in
  qi::rule<my_position_iterator, var_list(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<position_range, std::shared_ptr<CVar>, scope_arg>>
      decl;
  qi::rule<my_position_iterator, init_entries(scope_arg, DatatypePtr), grammar_skipper,
           qi::locals<position_range>>
      init_list;
  qi::rule<my_position_iterator, void(scope_arg, DatatypePtr, init_entries&), grammar_skipper,
           qi::locals<position_range>>
      init_item;
  qi::rule<my_position_iterator, void(scope_arg, DatatypePtr, qualifier_words), grammar_skipper>
      fptr_var;
  // The names of the last declaration passed over for its refused type.
  std::vector<std::string> refused_names;

  // Set by the grammar that reads blocks: a refused declaration there takes
  // the rest of its block along, where its variables would be in scope.
  bool in_block = false;
};

}  // namespace halcyra
}  // namespace tarvix
