// The expression rules of the C/C++ grammar.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/expression_ladder.h"

namespace tarvix {
namespace ardix {

void DefineExpressionRules(CppGrammarDefinition& g) { DefineExpressionLadder(g); }

}  // namespace ardix
}  // namespace tarvix
