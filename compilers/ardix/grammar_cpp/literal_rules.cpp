// Integer, character, boolean, floating and string constants.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/small_grammars.h"

namespace tarvix {
namespace ardix {

void DefineLiteralRules(CppGrammarDefinition& g) {
  static const int_constant_grammar int_constants;
  static const float_constant_grammar float_constants;
  static const string_literal_grammar string_literals;
  g.int_constant = int_constants;
  g.float_constant = float_constants;
  g.string_literal = string_literals;
}

}  // namespace ardix
}  // namespace tarvix
