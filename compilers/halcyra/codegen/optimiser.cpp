#include "codegen/optimiser.h"

#include "ir/id_fields.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::atomic<uint32_t> optimised_instructions{0};
std::atomic<uint32_t> optimised_registers{0};

namespace instr_ptr_list_maker {

void apply(InstrPtrList& list, const SUnit& unit) {
  switch (unit.kind) {
    case kOperandUnit:
      list_operand(list, unit.operand);
      break;
    case kOperationUnit:
      list_operation(list, unit.operation);
      break;
    case kScopeUnit:
    case kFunctionUnit:
      list_scope(list, unit.scope);
      break;
    default:
      throw std::string("unexpected call of instr_ptr_list_maker::operator()");
  }
}

void list_scope(InstrPtrList& list, const std::shared_ptr<CScope>& scope) {
  if (!scope || !scope->is_active()) return;
  for (const SUnit& unit : scope->get_units()) apply(list, unit);
}

void list_operation(InstrPtrList& list, const OperationPtr& operation) {
  if (!operation) return;
  for (const OperandPtr& operand : operation->get_operands()) list_operand(list, operand);
}

void list_operand(InstrPtrList& list, const OperandPtr& operand) {
  if (!operand) return;
  if (operand->get_kind() == kCodeOperand) list_operation(list, operand->get_operation());
  operand->visit_code([&](InstrList& code) {
    for (SInstr& record : code) list.push_back(&record);
  });
}

}  // namespace instr_ptr_list_maker

namespace {

constexpr uint32_t kMovlw = 64, kAddrLo = 174, kAddrHi = 182, kMovwf = 102, kMovfW = 96,
                   kAddwfF = 99, kAddwfcF = 98, kAddwfW = 160, kAddwfcW = 97, kMark = 284;

bool In(uint32_t code, uint32_t first, uint32_t last) { return code >= first && code <= last; }

bool IsBarrier(uint32_t c) {
  if (!In(c, 3, 255) && !In(c, 8192, 61439)) return true;
  return In(c, 107, 108) || In(c, 116, 117) || In(c, 119, 120) || In(c, 122, 126) || c == 129 ||
         In(c, 132, 135) || In(c, 171, 172) || In(c, 193, 196) || In(c, 198, 201) ||
         In(c, 205, 214);
}

bool IsLoad(uint32_t c) { return c == kMovlw || c == kAddrLo || c == kAddrHi; }

struct SLocation {
  uint32_t id;
  uint16_t byte_index;
  bool operator==(const SLocation& o) const { return id == o.id && byte_index == o.byte_index; }
  bool operator!=(const SLocation& o) const { return !(*this == o); }
};

SLocation At(const SInstr& record) { return SLocation{record.operand, record.byte_index}; }
bool IsVar(const SInstr& record) { return record.kind == kModeVariable; }

// Every variable field of the table counts, a movff destination included.
bool Uses(const SInstr& record, const SLocation& location) {
  bool used = false;
  SInstr copy = record;
  ForEachIdField(copy, [&](const SIdField& field) {
    if (field.kind == EIdKind::kVariable && *field.id == location.id &&
        *field.byte_index == location.byte_index)
      used = true;
  });
  return used;
}

bool UsedBetween(const InstrPtrList& list, const SLocation& location, size_t from, size_t to) {
  for (size_t p = from; p < to && p < list.size(); ++p)
    if (Uses(*list[p], location)) return true;
  return false;
}

bool IsPseudoJump(uint32_t c) { return In(c, 7, 10); }

class COptimiser {
 public:
  COptimiser(const std::shared_ptr<CScope>& scope, const InstrPtrList& list)
      : scope_(scope), list_(list) {}

  bool Removable(uint32_t id) const { return is_unbound_temp_var(id, scope_); }

  bool PatternA(size_t s, size_t e) {
    bool changed = false;
    for (size_t j = s; j + 2 < e; ++j) {
      SInstr &load = *list_[j], &store = *list_[j + 1], &read = *list_[j + 2];
      if (!IsLoad(load.code) || store.code != kMovwf || read.code != kMovfW) continue;
      if (!IsVar(store) || !IsVar(read) || At(store) != At(read)) continue;
      if (!Removable(store.operand) || UsedBetween(list_, At(store), j + 3, list_.size()))
        continue;
      store.code = 0;
      read.code = 0;
      Count(2, 1);
      changed = true;
    }
    return changed;
  }

  bool PatternB(size_t s, size_t e) {
    bool changed = false;
    for (size_t i = s; i + 3 < e; ++i) {
      SInstr &first = *list_[i], &store = *list_[i + 1], &read = *list_[i + 2];
      if (first.code != kMovfW || store.code != kMovwf || read.code != kMovfW) continue;
      if (!IsVar(store) || !IsVar(read) || At(store) != At(read)) continue;
      if (!Removable(store.operand) || UsedBetween(list_, At(store), 0, i) ||
          UsedBetween(list_, At(store), i + 3, list_.size()))
        continue;
      store.code = 0;
      read.code = 0;
      Count(2, 1);
      changed = true;
    }
    return changed;
  }

  bool PatternC(size_t s, size_t e) {
    bool changed = false;
    for (size_t j = s; j + 1 < e; ++j) {
      SInstr &add = *list_[j], &read = *list_[j + 1];
      if ((add.code != kAddwfF && add.code != kAddwfcF) || read.code != kMovfW) continue;
      if (!IsVar(add) || !IsVar(read) || At(add) != At(read)) continue;
      if (!Removable(add.operand) || UsedBetween(list_, At(add), j + 2, list_.size())) continue;
      add.code = add.code == kAddwfF ? kAddwfW : kAddwfcW;
      read.code = 0;
      Count(1, 0);
      changed = true;
    }
    return changed;
  }

  // The moved store must not pass a read or write of the new target nor a
  // pseudo-jump that leaves the window.
  bool PatternD(size_t s, size_t e) {
    bool changed = false;
    for (size_t i = s; i + 3 < e; ++i) {
      SInstr &load = *list_[i], &store = *list_[i + 1];
      if (!IsLoad(load.code) || store.code != kMovwf || !IsVar(store)) continue;
      if (!Removable(store.operand)) continue;
      const SLocation temp = At(store);
      for (size_t j = i + 2; j + 1 < e; ++j) {
        SInstr &read = *list_[j], &copy = *list_[j + 1];
        if (read.code != kMovfW || !IsVar(read) || At(read) != temp) continue;
        if (copy.code != kMovwf || !IsVar(copy) || At(copy) == temp) continue;
        const SLocation target = At(copy);
        if (UsedBetween(list_, temp, i + 2, j) || UsedBetween(list_, temp, j + 2, list_.size()))
          continue;
        if (UsedBetween(list_, target, i + 2, j) || PseudoJumpBetween(i + 2, j)) continue;
        VarPtr variable = scope_->find_var_by_id(target.id, true);
        if (!variable || variable->has_numeric_address()) continue;
        store.operand = target.id;
        store.byte_index = target.byte_index;
        read.code = 0;
        copy.code = 0;
        Count(2, 0);
        changed = true;
        break;  // the store now names another location
      }
    }
    return changed;
  }

 private:
  bool PseudoJumpBetween(size_t from, size_t to) const {
    for (size_t p = from; p < to; ++p)
      if (IsPseudoJump(list_[p]->code)) return true;
    return false;
  }
  static void Count(uint32_t instructions, uint32_t registers) {
    optimised_instructions.fetch_add(instructions);
    optimised_registers.fetch_add(registers);
  }

  const std::shared_ptr<CScope>& scope_;
  const InstrPtrList& list_;
};

}  // namespace

std::vector<std::pair<uint32_t, uint32_t>> find_basic_blocks(const InstrPtrList& list) {
  std::vector<std::pair<uint32_t, uint32_t>> blocks;
  size_t p = 0;
  while (p < list.size()) {
    if (IsBarrier(list[p]->code) || p + 1 == list.size()) {
      ++p;
      continue;
    }
    size_t q = p + 1;
    while (q < list.size() && !IsBarrier(list[q]->code)) ++q;
    blocks.emplace_back(uint32_t(p), uint32_t(q));
    p = q < list.size() ? q + 1 : p + 1;
  }
  return blocks;
}

bool optimise_blocks(const std::shared_ptr<CScope>& scope, const InstrPtrList& list, int level) {
  COptimiser optimiser(scope, list);
  bool changed = false;
  for (const auto& block : find_basic_blocks(list)) {
    changed |= optimiser.PatternA(block.first, block.second);
    changed |= optimiser.PatternB(block.first, block.second);
    changed |= optimiser.PatternC(block.first, block.second);
    if (level >= 2) changed |= optimiser.PatternD(block.first, block.second);
  }
  return changed;
}

bool optimise_instruction_list(const InstrPtrList& pointers, const std::shared_ptr<CScope>& scope,
                               int level) {
  if (level <= 0) return false;
  bool changed = false;
  for (;;) {
    InstrPtrList working;
    for (SInstr* record : pointers)
      if (record->code != kMark) working.push_back(record);
    if (!optimise_blocks(scope, working, level)) return changed;
    changed = true;
  }
}

}  // namespace halcyra
}  // namespace tarvix
