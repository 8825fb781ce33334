/*
 * Translates a node range once for its shape, with the code cleared, and remembers the answer
 * under the nodes and the wanted result, so that asking again costs a lookup.
 */
#include "semantics/trial_cache.h"

#include <map>
#include <memory>
#include <tuple>

#include "model/operand.h"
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
  COpResult wanted = descriptor;
  COperand* operand = TranslateNode(range, &wanted, false);
  std::unique_ptr<COperand> shape;
  if (operand) {
    shape = std::make_unique<COperand>(*operand);
    shape->ClearCode(0);
    delete operand;
  }
  const COperand* answer = shape.get();
  // A failed translation is stored as null and so is not tried again. The cache owns the answer
  // that callers get.
  cache.answers[key] = std::move(shape);
  return answer;
}

// The keys hold node addresses, so the answers mean nothing once the tree is gone. The count runs
// on.
void ClearTrialTranslations() { TheCache().answers.clear(); }

long TrialTranslationCount() { return TheCache().count; }

}  // namespace ardix
}  // namespace tarvix
