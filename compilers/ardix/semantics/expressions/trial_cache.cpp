#include "semantics/expressions/trial_cache.h"

#include <map>
#include <memory>
#include <tuple>

#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

using Key = std::tuple<const ParseNode*, const ParseNode*, uint32_t, const void*, uint16_t, uint8_t>;

struct Cache {
  std::map<Key, std::unique_ptr<COperand>> answers;
  long count = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

const COperand* TrialTranslation(NodeRange range, const COpResult& descriptor) {
  Cache& cache = TheCache();
  const ParseNode* last = range.empty() ? nullptr : &*(range.last - 1);
  Key key{&*range.first, last, descriptor.kind, descriptor.data_type, descriptor.pointer_level,
          descriptor.flag2};
  auto found = cache.answers.find(key);
  if (found != cache.answers.end()) return found->second.get();
  ++cache.count;
  // The trial's temporaries and slots go into a scope of their own that is
  // dropped with the trial's code.
  CScope* saved = CurrentScope();
  CScope* trial = new CScope(AllocObjectId(), saved);
  SetCurrentScope(trial);
  COpResult wanted = descriptor;
  COperand* operand = TranslateNode(range, &wanted, false);
  SetCurrentScope(saved);
  std::unique_ptr<COperand> shape;
  if (operand) {
    shape = std::make_unique<COperand>(*operand);
    shape->ClearCode(0);
    shape->var = nullptr;  // it may have been one of the trial's own
    delete operand;
  }
  delete trial;
  const COperand* answer = shape.get();
  cache.answers[key] = std::move(shape);
  return answer;
}

void ClearTrialTranslations() { TheCache().answers.clear(); }

long TrialTranslationCount() { return TheCache().count; }

}  // namespace ardix
}  // namespace tarvix
