/*
 * Runs one parse of C or C++ text from a chosen start rule and keeps a count of the work it took.
 * ParseCppText hands RunGrammarParse a callback that builds the grammar, applies the start rule to
 * the scanner and returns the tree match. The count outlives the grammar in a file-level variable,
 * which the next parse overwrites, so read it before parsing again.
 */
#include "grammar_cpp/cpp_parse.h"

#include <memory>

#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/parse_runner.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

namespace {
unsigned long long last_unary_tries = 0;
}  // namespace

unsigned long long LastCppUnaryTries() { return last_unary_tries; }

// Spirit rules refer to each other by reference, so a group can use rules that a later call
// defines.
CppGrammarDefinition::CppGrammarDefinition() {
  DefineWordRules(*this);
  DefineLiteralRules(*this);
  DefineExpressionRules(*this);
  DefineUnaryRules(*this);
  DefinePrimaryRules(*this);
  DefineDatatypeRules(*this);
  DefineFunctionRules(*this);
  DefineDeclarationRules(*this);
  DefineStatementRules(*this);
  DefinePragmaRules(*this);
  DefineUnitRules(*this);
}

namespace {

// The grammar object of one parse; its definition is built at its first
// parse and goes with it.
class expr_grammar {
 public:
  const CppGrammarDefinition& definition() {
    if (!definition_) definition_ = std::make_unique<CppGrammarDefinition>();
    return *definition_;
  }

 private:
  std::unique_ptr<CppGrammarDefinition> definition_;
};

}  // namespace

UnitParse ParseCppText(const char* first, const char* last, const SourcePosition& start,
                       CppStartRule rule) {
  return RunGrammarParse(first, last, start, [rule](CppScanner& scan) {
    // Local to the callback, so no rule state passes from one text to the next.
    expr_grammar grammar;
    const CppGrammarDefinition& g = grammar.definition();
    // Starts as a failed match, which stands unless a case below assigns a result.
    CppTreeMatch hit;
    switch (rule) {
      case CppStartRule::kUnit:
        hit = g.entry.parse(scan);
        break;
      case CppStartRule::kExpression:
        hit = g.expression.parse(scan);
        break;
      case CppStartRule::kStorageSpecifier:
        hit = g.storage_specifier.parse(scan);
        break;
      case CppStartRule::kFixedAddress:
        hit = g.fixaddr_constant.parse(scan);
        break;
    }
    // Copied while the grammar still exists, and also when the start rule did not match.
    last_unary_tries = g.unary_failures.tries;
    return hit;
  });
}

UnitParse ParseCppUnit(const char* first, const char* last, const SourcePosition& start) {
  return ParseCppText(first, last, start, CppStartRule::kUnit);
}

}  // namespace ardix
}  // namespace tarvix
