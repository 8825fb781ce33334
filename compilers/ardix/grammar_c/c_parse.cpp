#include "grammar_c/c_parse.h"

#include <memory>

#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/parse_runner.h"

namespace tarvix {
namespace ardix {

namespace c_only {

COnlyGrammarDefinition::COnlyGrammarDefinition() {
  DefineWordRules(*this);
  DefineExpressionRules(*this);
  DefineUnaryRules(*this);
  DefinePrimaryRules(*this);
  DefineDatatypeRules(*this);
  DefineFunctionRules(*this);
  DefineDeclarationRules(*this);
  DefineStatementRules(*this);
  DefineUnitRules(*this);
}

namespace {

// The grammar object of one parse; its definition is built at its first
// parse and goes with it, and with it the remembered outcomes of the
// look-aheads, which hold only for one text.
class expr_grammar {
 public:
  const COnlyGrammarDefinition& definition() {
    if (!definition_) definition_ = std::make_unique<COnlyGrammarDefinition>();
    return *definition_;
  }

 private:
  std::unique_ptr<COnlyGrammarDefinition> definition_;
};

unsigned long long last_unary_tries = 0;

}  // namespace
}  // namespace c_only

unsigned long long LastCUnaryTries() { return c_only::last_unary_tries; }

UnitParse ParseCText(const char* first, const char* last, const SourcePosition& start,
                     CStartRule rule) {
  return RunGrammarParse(first, last, start, [rule](CppScanner& scan) {
    c_only::expr_grammar grammar;
    const c_only::COnlyGrammarDefinition& g = grammar.definition();
    CppTreeMatch hit = rule == CStartRule::kUnit ? g.entry.parse(scan) : g.expression.parse(scan);
    c_only::last_unary_tries = g.unary_failures.tries;
    return hit;
  });
}

UnitParse ParseCUnit(const char* first, const char* last, const SourcePosition& start) {
  return ParseCText(first, last, start, CStartRule::kUnit);
}

}  // namespace ardix
}  // namespace tarvix
