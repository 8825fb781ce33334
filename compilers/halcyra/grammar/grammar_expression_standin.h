// Stand-in for the constant-expression grammar until it lands: a constant
// expression is one integer constant. Same rule name and arguments as the
// real grammar, so its callers stay as they are.
#pragma once

#include <cstdint>
#include <memory>

#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

class CScope;

struct grammar_expression_num
    : qi::grammar<my_position_iterator, int64_t(std::shared_ptr<CScope>), grammar_skipper> {
  grammar_expression_num();
  grammar_expression_num(const grammar_expression_num&) = delete;
  grammar_expression_num& operator=(const grammar_expression_num&) = delete;

  grammar_literal literal;
  qi::rule<my_position_iterator, int64_t(std::shared_ptr<CScope>), grammar_skipper> stat;
};

}  // namespace halcyra
}  // namespace tarvix
