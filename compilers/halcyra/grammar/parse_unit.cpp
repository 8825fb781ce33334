/*
 * Runs the top-level grammar over one unit's text and judges success by where the iterator
 * stopped, not by the grammar's own result.
 */
#include "grammar/parse_unit.h"

#include "grammar/declaration/declaration_parser.h"
#include "grammar/grammar_common.h"
#include "grammar/parse_stack_guard.h"

namespace tarvix {
namespace halcyra {

bool parse_translation_unit(my_position_iterator& first, const char* end,
                            const std::shared_ptr<CGlobal_Scope>& scope,
                            const std::atomic<bool>& abort_flag) {
  // Initialisers are parsed again through the symbol model.
  register_declaration_parser();
  // A guard still exhausted from an earlier unit on this thread would refuse every guarded rule of
  // this one.
  reset_parse_stack_guard();
  grammar_common grammar(scope);
  grammar_skipper skipper;
  const my_position_iterator last = end_of(first, end);
  qi::phrase_parse(first, last, grammar, skipper);
  return first == last && !abort_flag.load();
}

}  // namespace halcyra
}  // namespace tarvix
