/*
 * Skips a function body while recording its extent: the opening brace creates a scope, `inner`
 * consumes the text, and the closing brace completes the scope or its absence yields null after a
 * report.
 */
#include "grammar/function/block_standin.h"

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

scope_arg open_block_standin(const position_range& at, const scope_arg& scope) {
  if (!scope) return nullptr;
  auto block = std::make_shared<CScope>(SourceRange{at.begin(), at.end()}, "code block", scope,
                                        kNoContainer);
  // The scope is registered at the opening brace, so it stays among the units even if the closing
  // one is missing.
  SUnit unit;
  unit.kind = kScopeUnit;
  unit.scope = block;
  scope->add_unit(unit);
  return block;
}

void close_block_standin(const scope_arg& block, const position_range& brace) {
  if (block) block->set_body_range(SourceRange{brace.begin(), brace.end()});
}

scope_arg missing_block_end_standin(const position_range& brace) {
  report_error_at(brace.begin(), "missing closing curly bracket (1)");
  return nullptr;
}

grammar_block_standin::grammar_block_standin(const lookup_list&)
    : grammar_block_standin::base_type(start) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_r1;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  // A backslash takes the next character with it, so \" does not end the literal. An unterminated
  // quote fails here and `inner` then reads it as an ordinary character.
  literal_text = (lit('"') >> *((lit('\\') >> char_) | (char_ - '"' - '\n')) >> lit('"')) |
                 (lit('\'') >> *((lit('\\') >> char_) | (char_ - '\'' - '\n')) >> lit('\''));
  balanced = lit('{') >> inner >> lit('}');
  inner = *(balanced | qi::lexeme[literal_text] | (char_ - '{' - '}'));
  start = block(_r1)[_val = _1];
  block = raw[lit('{')][_a = _1] >> eps[_b = phx::bind(&open_block_standin, _a, _r1)] >> inner >>
          (raw[lit('}')][phx::bind(&close_block_standin, _b, _1), _val = _b] |
           eps[_val = phx::bind(&missing_block_end_standin, _a)]);
}

}  // namespace halcyra
}  // namespace tarvix
