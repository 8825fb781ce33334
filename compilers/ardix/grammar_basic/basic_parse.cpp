#include "grammar_basic/basic_parse.h"

#include <memory>

#include "driver/source_scanner.h"
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_cpp/parse_runner.h"

namespace tarvix {
namespace ardix {

namespace basic {

BasicGrammarDefinition::BasicGrammarDefinition() {
  DefineWordRules(*this);
  DefineExpressionRules(*this);
  DefinePrimaryRules(*this);
  DefineDeclarationRules(*this);
  DefineFunctionRules(*this);
  DefineStatementRules(*this);
  DefineUnitRules(*this);
}

namespace {

// The grammar object of one parse: its definition is built at its first
// parse, and the remembered outcomes go with it, since they hold only for
// one text.
class basic_grammar {
 public:
  const BasicGrammarDefinition& definition() {
    if (!definition_) definition_ = std::make_unique<BasicGrammarDefinition>();
    return *definition_;
  }

 private:
  std::unique_ptr<BasicGrammarDefinition> definition_;
};

// BASIC comments for the time of one parse.
struct BasicComments {
  BasicComments() { BasicCommentSkipping = true; }
  ~BasicComments() { BasicCommentSkipping = false; }
};

}  // namespace
}  // namespace basic

UnitParse ParseBasicText(const char* first, const char* last, const SourcePosition& start,
                         BasicStartRule rule) {
  basic::BasicComments comments;
  return RunGrammarParse(first, last, start, [rule](CppScanner& scan) {
    basic::basic_grammar grammar;
    const basic::BasicGrammarDefinition& g = grammar.definition();
    switch (rule) {
      case BasicStartRule::kExpression: return g.expression.parse(scan);
      case BasicStartRule::kStatements: return g.statement_list.parse(scan);
      default: return g.entry.parse(scan);
    }
  });
}

UnitParse ParseBasicUnit(const char* first, const char* last, const SourcePosition& start) {
  return ParseBasicText(first, last, start, BasicStartRule::kUnit);
}

}  // namespace ardix
}  // namespace tarvix
