// The expression rules of the C grammar: the same ladder as the C/C++
// grammar's.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/expression_ladder.h"

namespace tarvix {
namespace ardix {
namespace c_only {

void DefineExpressionRules(COnlyGrammarDefinition& g) { DefineExpressionLadder(g); }

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
