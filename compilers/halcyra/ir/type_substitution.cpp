/*
 * Replaces types in place on the operands reachable from a scope. The scope walk hands operands
 * and operations to two mutually recursive functions, which descend through code operands. One set
 * of visited operations serves a whole walk, so an operation listed both as a unit and under a
 * code operand is processed once. The map is only borrowed and must outlive the walk.
 */
#include "ir/type_substitution.h"

#include <set>

#include "ir/operands/operand.h"
#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

namespace {

class Substitution {
 public:
  explicit Substitution(const CScope::TypeMap& map) : map_(map) {}

  void Scope(const std::shared_ptr<CScope>& scope) {
    // Units not made yet are those of a copy whose types are all plain
    // (no map holds one): making them here would only cost the copy.
    if (!scope || scope->has_deferred_units()) return;
    for (const SUnit& unit : scope->get_units()) {
      switch (unit.kind) {
        case kOperandUnit:
          Operand(unit.operand);
          break;
        case kOperationUnit:
          Operation(unit.operation);
          break;
        case kScopeUnit:
        case kFunctionUnit:
          Scope(unit.scope);
          break;
        case kPragmaUnit:
          break;
      }
    }
  }

 private:
  void Operand(const OperandPtr& operand) { retarget_operand(operand, map_, &seen_); }

  void Operation(const std::shared_ptr<IOperation>& operation) {
    retarget_operation(operation, map_, &seen_);
  }

  const CScope::TypeMap& map_;
  std::set<const IOperation*> seen_;
};

}  // namespace

DatatypePtr mapped_type(const CScope::TypeMap& map, const DatatypePtr& type) {
  if (!type) return nullptr;
  // An entry paired with an empty type looks to the caller like no entry, so the operand keeps its
  // type.
  for (const auto& entry : map)
    if (entry.first == type) return entry.second;
  return nullptr;
}

void retarget_operand(const OperandPtr& operand, const CScope::TypeMap& map,
                      std::set<const IOperation*>* seen, const OperandHook& before) {
  if (!operand) return;
  if (before) before(operand);
  // The result is not looked up again here: with T to U and U to int in the map, one visit turns T
  // into U.
  if (DatatypePtr mapped = mapped_type(map, operand->get_type())) operand->set_type(mapped);
  if (operand->get_kind() == kCodeOperand)
    retarget_operation(operand->get_operation(), map, seen, before);
}

void retarget_operation(const std::shared_ptr<IOperation>& operation, const CScope::TypeMap& map,
                        std::set<const IOperation*>* seen, const OperandHook& before) {
  // An operation reached through two code operands is visited once.
  if (!operation || !seen->insert(operation.get()).second) return;
  for (const OperandPtr& operand : operation->get_operands())
    retarget_operand(operand, map, seen, before);
}

void substitute_types(const std::shared_ptr<CScope>& scope, const CScope::TypeMap& map) {
  if (map.empty()) return;
  Substitution(map).Scope(scope);
}

}  // namespace halcyra
}  // namespace tarvix
