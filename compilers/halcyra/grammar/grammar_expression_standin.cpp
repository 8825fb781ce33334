/*
 * Reads one integer literal as the value, leaving the scope argument unused.
 */
#include "grammar/grammar_expression_standin.h"

namespace tarvix {
namespace halcyra {

grammar_expression_num::grammar_expression_num() : grammar_expression_num::base_type(stat) {
  stat %= literal.integer_const;
}

}  // namespace halcyra
}  // namespace tarvix
