#include "semantics/expressions/trial_cache.h"

#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "codegen/optimizer/optimization_level.h"
#include "driver/diagnostics.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

using Key = std::tuple<const ParseNode*, const ParseNode*, uint32_t, const void*, uint16_t, uint8_t>;

struct Cache {
  std::map<Key, std::unique_ptr<COperand>> answers;
  long count = 0;
  int depth = 0;                // trials under way
  CScope* outside = nullptr;    // the scope the outermost trial left
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// An operand of the same class with every field as it is; null for a
// class not copied here.
std::unique_ptr<COperand> ExactCopy(const COperand& from) {
  std::unique_ptr<COperand> to;
  const std::type_info& type = typeid(from);
  if (type == typeid(COperand)) to.reset(new COperand(from));
  else if (type == typeid(CVarOperand))
    to.reset(new CVarOperand(from.var, from.data_type, from.byte_offset, from.pointer_level));
  else if (type == typeid(CConstOperand))
    to.reset(new CConstOperand(from.value, from.data_type, from.byte_offset));
  else if (type == typeid(CCodeOperand))
    to.reset(new CCodeOperand(from.data_type, from.byte_offset));
  else
    return nullptr;
  to->work_word1 = from.work_word1;
  to->work_word2 = from.work_word2;
  to->text = from.text;
  to->var = from.var;
  to->value = from.value;
  to->list1 = from.list1;
  to->list2 = from.list2;
  to->list3 = from.list3;
  to->byte_offset = from.byte_offset;
  to->data_type = from.data_type;
  to->pointer_level = from.pointer_level;
  to->access_flag1 = from.access_flag1;
  to->access_flag2 = from.access_flag2;
  to->boolean_flag = from.boolean_flag;
  to->written_type = from.written_type;
  to->scratch_word = from.scratch_word;
  to->array_flag = from.array_flag;
  to->work_flag1 = from.work_flag1;
  to->work_flag2 = from.work_flag2;
  to->work_flag3 = from.work_flag3;
  to->kind = from.kind;
  to->counter = from.counter;
  return to;
}

bool SameFields(const COperand& a, const COperand& b) {
  return typeid(a) == typeid(b) && a.work_word1 == b.work_word1 && a.work_word2 == b.work_word2 && a.text == b.text &&
         a.var == b.var && a.value == b.value && a.byte_offset == b.byte_offset &&
         a.data_type == b.data_type && a.pointer_level == b.pointer_level &&
         a.access_flag1 == b.access_flag1 && a.access_flag2 == b.access_flag2 &&
         a.boolean_flag == b.boolean_flag && a.written_type == b.written_type &&
         a.scratch_word == b.scratch_word && a.array_flag == b.array_flag &&
         a.work_flag1 == b.work_flag1 && a.work_flag2 == b.work_flag2 &&
         a.work_flag3 == b.work_flag3 && a.kind == b.kind && a.counter == b.counter;
}

bool SameResult(const COpResult& a, const COpResult& b) {
  return a.kind == b.kind && a.data_type == b.data_type && a.pointer_level == b.pointer_level &&
         a.target1 == b.target1 && a.target2 == b.target2 && a.flag1 == b.flag1 &&
         a.flag2 == b.flag2 && a.flag3 == b.flag3;
}

// The fields of a record that can hold an object id.
constexpr int kIdFields = 4;
uint32_t* IdField(SInstr& r, int k) {
  switch (k) {
    case 0: return &r.operand;
    case 1: return &r.extra;
    case 2: return &r.operand2;
    default: return &r.extra2;
  }
}

// What the state outside the trials holds: a translation that changed it
// is no answer to give again.
struct Outside {
  std::vector<size_t> sizes;
  int errors = 0, warnings = 0;
  long trials = 0;

  static Outside Now(const Cache& cache) {
    Outside o;
    for (CVarContainer* c = cache.outside; c; c = c->parent) {
      o.sizes.push_back(c->variables.size());
      if (auto* scope = dynamic_cast<CScope*>(c)) o.sizes.push_back(scope->types.size());
    }
    if (CGlobalScope* global = GlobalScope()) {
      o.sizes.push_back(global->functions.size());
      o.sizes.push_back(global->const_objects.size());
      o.sizes.push_back(global->templates.size());
      o.sizes.push_back(global->files.size());
    }
    o.errors = ErrorCount;
    o.warnings = WarningCount;
    o.trials = cache.count;
    return o;
  }
  bool operator==(const Outside& o) const {
    return sizes == o.sizes && errors == o.errors && warnings == o.warnings && trials == o.trials;
  }
};

// One argument translated in trials: the first run's operand and the ids
// it took; after a second run that gave the same, which fields of its
// records held ids it took.
struct Argument {
  uint32_t base = 0;   // the last id before the first run
  uint32_t taken = 0;  // ids the run took
  std::unique_ptr<COperand> operand;
  COpResult wanted;    // the descriptor as the run left it
  std::vector<uint8_t> id_fields[3];  // per record of lists 1 to 3, one bit per field
  bool verified = false;
  bool refused = false;
};

using ArgumentKey = std::tuple<const ParseNode*, const ParseNode*, uint32_t, const void*, uint16_t,
                               uint32_t, uint32_t, uint8_t, uint8_t, uint8_t, int>;

// The answers kept, the latest used last; the oldest go once they hold
// more records than kKeptRecords.
constexpr size_t kKeptRecords = size_t(1) << 20;
struct Arguments {
  std::list<std::pair<ArgumentKey, Argument>> entries;
  std::map<ArgumentKey, std::list<std::pair<ArgumentKey, Argument>>::iterator> by_key;
  size_t records = 0;

  static size_t Records(const Argument& a) {
    return a.operand ? a.operand->list1.size() + a.operand->list2.size() + a.operand->list3.size()
                     : 0;
  }
  Argument* Find(const ArgumentKey& key) {
    auto it = by_key.find(key);
    if (it == by_key.end()) return nullptr;
    entries.splice(entries.end(), entries, it->second);
    return &it->second->second;
  }
  Argument* Add(const ArgumentKey& key, Argument a) {
    records += Records(a);
    entries.emplace_back(key, std::move(a));
    by_key[key] = std::prev(entries.end());
    while (records > kKeptRecords && entries.size() > 1) {
      records -= Records(entries.front().second);
      by_key.erase(entries.front().first);
      entries.pop_front();
    }
    return &entries.back().second;
  }
  void Clear() {
    entries.clear();
    by_key.clear();
    records = 0;
  }
};

Arguments& TheArguments() {
  static Arguments arguments;
  return arguments;
}

// Whether `second`, made `shift` ids after `first`, is `first` with the ids
// its run took moved by `shift`; marks the fields that hold them.
bool SameCode(const InstrList& first, const InstrList& second, uint32_t base, uint32_t taken,
              uint32_t shift, std::vector<uint8_t>* id_fields) {
  if (first.size() != second.size()) return false;
  id_fields->assign(first.size(), 0);
  for (size_t i = 0; i < first.size(); ++i) {
    SInstr a = first[i], b = second[i];
    for (int k = 0; k < kIdFields; ++k) {
      uint32_t* x = IdField(a, k);
      uint32_t* y = IdField(b, k);
      if (*x == *y) continue;
      if (*x <= base || *x > base + taken || *y != *x + shift) return false;
      (*id_fields)[i] |= uint8_t(1u << k);
      *y = *x;
    }
    if (a.code != b.code || a.kind != b.kind || a.file_id != b.file_id || a.line != b.line ||
        a.byte_index != b.byte_index || a.byte_index2 != b.byte_index2 ||
        a.reserved != b.reserved)
      return false;
  }
  return true;
}

// Whether a run's operand can be given again: one of a class copied here
// whose variable and types were there before the run.
bool Keepable(const COperand* operand, uint32_t base) {
  if (!operand || !ExactCopy(*operand)) return false;
  // A variable of the run's own, or a temporary, may be gone by the next.
  if (operand->var && (operand->var->id > base ||
                       (operand->var->name.empty() && !operand->var->IsReturnValue())))
    return false;
  for (const CDataType* type : {operand->data_type, operand->written_type})
    if (type && type->id > base) return false;
  return true;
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
  if (cache.depth++ == 0) cache.outside = saved;
  COperand* operand = TranslateNode(range, &wanted, false);
  if (--cache.depth == 0) cache.outside = nullptr;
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

COperand* TranslateArgument(NodeRange range, COpResult* wanted) {
  Cache& cache = TheCache();
  if (cache.depth == 0 || range.empty()) return TranslateNode(range, wanted, false);
  ArgumentKey key{&*range.first,     &*(range.last - 1), wanted->kind,  wanted->data_type,
                  wanted->pointer_level, wanted->target1, wanted->target2, wanted->flag1,
                  wanted->flag2,     wanted->flag3,      GetOptimizationLevel()};
  Arguments& arguments = TheArguments();
  Argument* known = arguments.Find(key);
  const uint32_t base = LastObjectId();
  if (known && known->verified) {
    std::unique_ptr<COperand> given = ExactCopy(*known->operand);
    const uint32_t shift = base - known->base;
    InstrList* lists[3] = {&given->list1, &given->list2, &given->list3};
    for (int l = 0; l < 3; ++l)
      for (size_t i = 0; i < lists[l]->size(); ++i)
        if (uint8_t fields = known->id_fields[l][i])
          for (int k = 0; k < kIdFields; ++k)
            if (fields & (1u << k)) *IdField((*lists[l])[i], k) += shift;
    SkipObjectIds(known->taken);
    *wanted = known->wanted;
    return given.release();
  }
  if (known && known->refused) return TranslateNode(range, wanted, false);
  const Outside before = Outside::Now(cache);
  COperand* operand = TranslateNode(range, wanted, false);
  const uint32_t taken = LastObjectId() - base;
  known = arguments.Find(key);  // the run may have pushed it out
  if (!Keepable(operand, base) || !(Outside::Now(cache) == before)) {
    if (known) known->refused = true;
    else {
      Argument refused;
      refused.refused = true;
      arguments.Add(key, std::move(refused));
    }
    return operand;
  }
  if (!known) {
    Argument first;
    first.base = base;
    first.taken = taken;
    first.operand = ExactCopy(*operand);
    first.wanted = *wanted;
    arguments.Add(key, std::move(first));
    return operand;
  }
  const uint32_t shift = base - known->base;
  const COperand& was = *known->operand;
  known->verified = taken == known->taken && SameResult(*wanted, known->wanted) &&
                    SameFields(was, *operand) &&
                    SameCode(was.list1, operand->list1, known->base, taken, shift,
                             &known->id_fields[0]) &&
                    SameCode(was.list2, operand->list2, known->base, taken, shift,
                             &known->id_fields[1]) &&
                    SameCode(was.list3, operand->list3, known->base, taken, shift,
                             &known->id_fields[2]);
  known->refused = !known->verified;
  return operand;
}

void ClearTrialTranslations() {
  TheCache().answers.clear();
  TheArguments().Clear();
}

long TrialTranslationCount() { return TheCache().count; }

}  // namespace ardix
}  // namespace tarvix
