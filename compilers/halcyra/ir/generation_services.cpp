// What the intermediate representation calls of the code generation: the
// generation of code, variable, assembly and string operands and
// the copy of branch scopes.
#include <mutex>
#include <string>

#include "driver/print_manager.h"
#include "ir/clone_map.h"
#include "ir/generated_code.h"
#include "ir/object_id.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "symbols/variable.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"
#include "ir/type_substitution.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

bool GenerateCodeOperand(const std::shared_ptr<CCodeOperand>& operand,
                         const std::shared_ptr<IContext>& context,
                         const std::shared_ptr<CScope>& scope, bool write,
                         const DatatypePtr& expected) {
  OperationPtr operation = operand->get_operation();
  if (!operation) return true;  // code made directly by a generator
  if (operation->GetResult()) return true;
  // && and || test their left operand before the right one runs, and ?:
  // runs one branch: the generators installed for those classes build the
  // branches themselves, so every operation is generated alike here.
  OperandPtr result = operation->generate(context, scope, write, nullptr);
  (void)expected;
  if (!result) return false;
  DatatypePtr type = operand->get_type();
  const DatatypePtr offered = SNarrowingOffer::For(operation.get());
  if (offered && type && result->get_type() && result->get_type()->is_equal(*offered) &&
      !result->is_indirect() && result->get_type()->get_size() < type->get_size()) {
    // Worked in the narrower type offered: the operand has the result's type.
    operand->set_type(result->get_type());
    return true;
  }
  if (type) {
    if (result->is_indirect()) {
      std::shared_ptr<CScope> owner = type->get_parent() ? type->get_parent() : scope;
      result->set_type(owner->create_pointer_type(type, false, true));
    } else {
      result->set_type(type);
    }
  } else {
    operand->set_type(result->get_type());
  }
  return true;
}

// A whole array used as a value stands for its address, computed once into
// a temporary the operand then refers to; scalars and elements need nothing.
bool GenerateArrayAddress(const std::shared_ptr<CVarOperand>& operand,
                          const std::shared_ptr<IContext>& context,
                          const std::shared_ptr<CScope>& scope, bool write) {
  std::shared_ptr<CVar> variable = operand->GetVar();
  if (!variable) return true;
  if (variable->GetDimensions().empty() || operand->is_array_element()) return true;
  if (operand->addr_of_applied_known()) return operand->get_addr_of_applied();
  auto address = std::make_shared<CAddressOperation>(OperandPtr(operand));
  OperandPtr code_operand =
      MakeCodeOperand(address, operand->get_source_file(), operand->get_source_line());
  if (!code_operand->generate(context, scope, write, nullptr)) {
    operand->set_addr_of_applied(false);
    return false;
  }
  InstrList code = operand->get_code();
  AppendGeneratedCode(code_operand, &code);
  operand->set_code(std::move(code));
  auto holder = std::dynamic_pointer_cast<CVarOperand>(code_operand->get_value_operand());
  if (!holder || !holder->GetVar()) {
    std::string text = "failed to handle address of " + variable->get_name();
    report_internal_error("", text.c_str());
    operand->set_addr_of_applied(false);
    return false;
  }
  // The temporary points at the array's first element, volatile as the
  // array is: a call given the array takes f(volatile u8 *).
  if (variable->is_volatile() || variable->is_written_volatile())
    holder->GetVar()->set_written_volatile(true);
  std::vector<uint16_t> rows = variable->GetDimensions();
  operand->set_dimensions(Dimensions(rows.begin(), rows.end()));
  operand->SetVar(holder->GetVar());
  operand->set_type(holder->get_type());
  operand->set_addr_of_applied(true);
  return true;
}

void AdoptInstanceType(const OperandPtr& operand, const std::shared_ptr<CScope>& scope) {
  // Only a scope can be a placeholder, or a typedef of one: other operands
  // skip the map's copy and its lock, which every variable operand would
  // otherwise take.
  const DatatypePtr type = operand ? operand->get_type() : nullptr;
  if (std::dynamic_pointer_cast<CScope>(type) ||
      (type && type->is_alias() && std::dynamic_pointer_cast<CScope>(type->resolve(false))))
    if (std::shared_ptr<CScope> global = scope ? scope->get_global_scope() : nullptr)
      if (DatatypePtr instance = mapped_type(global->get_type_map(), type))
        operand->set_type(instance);
}

bool GenerateVarOperand(const std::shared_ptr<CVarOperand>& operand,
                        const std::shared_ptr<IContext>& context,
                        const std::shared_ptr<CScope>& scope, bool write, const DatatypePtr&) {
  AdoptInstanceType(operand, scope);
  // An operand made while its variable's type was still to be decided by
  // its first assignment takes the type that assignment gave it.
  if (DatatypePtr type = operand->get_type())
    if (type->is_lazy())
      if (std::shared_ptr<CVar> variable = operand->GetVar())
        if (DatatypePtr decided = variable->get_type())
          if (!decided->is_lazy()) operand->set_type(decided);
  return GenerateArrayAddress(operand, context, scope, write);
}

namespace {

std::mutex& AssemblerLock() {
  static std::mutex lock;
  return lock;
}

AsmAssembler& Assembler() {
  static AsmAssembler assembler;
  return assembler;
}

// A variable an assembly statement sets whole-byte (movwf, clrf, setf,
// the target of movff) holds a value from there on, as after an
// assignment: the system header's operators read their operands into
// locals that way. Statements that read the variable as well leave it as
// it was.
void NoteAsmWrites(const InstrList& code, const std::shared_ptr<CScope>& scope) {
  if (!scope) return;
  auto note = [&scope](uint32_t id) {
    if (std::shared_ptr<CVar> variable = scope->find_var_by_id(id, true))
      variable->set_initialised(true);
  };
  for (const SInstr& record : code) {
    if (record.code == instr::INSTR_MEM1_TO_MEM2) {
      note(record.operand2);
    } else if (record.kind == kModeVariable &&
               (record.code == instr::INSTR_W_TO_MEM || record.code == instr::INSTR_CLR_MEM ||
                record.code == instr::INSTR_SET_MEM)) {
      note(record.operand);
    }
  }
}

}  // namespace

void SetAsmAssembler(AsmAssembler assembler) {
  std::lock_guard<std::mutex> hold(AssemblerLock());
  Assembler() = std::move(assembler);
}

bool GenerateAsmOperand(const std::shared_ptr<CAsmOperand>& operand,
                        const std::shared_ptr<IContext>& context,
                        const std::shared_ptr<CScope>& scope) {
  AsmAssembler assembler;
  {
    std::lock_guard<std::mutex> hold(AssemblerLock());
    assembler = Assembler();
  }
  if (!operand || !assembler) return false;
  if (!assembler(context, operand->get_begin(), operand->get_end(), scope, operand)) return false;
  NoteAsmWrites(operand->get_code(), scope);
  return true;
}

// A literal in RAM stands for the pointer to its characters, which the
// global section sets.
bool GenerateStringOperand(const std::shared_ptr<CStringOperand>& operand,
                           const std::shared_ptr<IContext>& context,
                           const std::shared_ptr<CScope>& scope, const DatatypePtr&) {
  auto global_scope = scope ? scope->get_global_scope() : nullptr;
  auto global = global_scope ? global_scope->as_global_scope() : nullptr;
  if (!operand || !global) return false;
  OperationPtr assignment = global->add_global_string(
      context, MakeDeclRecordAt(global, *operand), operand->get_name());
  // The pointer's assignment writes its left operand: an lvalue operation.
  auto written = std::dynamic_pointer_cast<CBinaryLValueOperation>(assignment);
  auto pointer = written ? std::dynamic_pointer_cast<CVarOperand>(written->GetLeft()) : nullptr;
  if (!pointer || !pointer->GetVar()) return false;
  operand->set_resolved(MakeVarOperand(pointer->GetVar(), false, operand->get_source_file(),
                                       operand->get_source_line()));
  return true;
}

namespace {

// The copy of one unit of a branch into its copy; false for a unit the
// copy leaves out (an inactive scope).
bool CopyUnit(SUnit& unit, SCloneMap& clones, const IOperation::ScopePtr& copy) {
  switch (unit.kind) {
    case kOperandUnit:
      unit.operand = CloneOperand(unit.operand, clones, copy);
      break;
    case kOperationUnit:
      if (unit.operation) unit.operation = unit.operation->clone(clones, copy);
      break;
    case kScopeUnit:
      unit.scope = copy_branch_scope(unit.scope, clones, copy);
      if (!unit.scope) return false;
      break;
    default:
      break;
  }
  return true;
}

// The units of a branch's copy, made as the whole clone that copied the
// branch would have made them, from the clone map as it was then.
class CDeferredBranchUnits final : public IDeferredUnits {
 public:
  CDeferredBranchUnits(IOperation::ScopePtr source, const SCloneMap& clones,
                       const SDeferredCopy& deferred)
      : source_(std::move(source)), clones_(clones), deferred_(deferred) {}

  std::vector<SUnit> make_units(const std::shared_ptr<CScope>& copy) override {
    const ScopedCopiedIds ids(deferred_.shift);
    const ScopedWholeClone whole(deferred_);
    std::vector<SUnit> units;
    for (SUnit unit : source_->get_units())
      if (CopyUnit(unit, clones_, copy)) units.push_back(std::move(unit));
    // The first copy of the source, made whole, took no new id: neither
    // may this part of a later one.
    if (ids.new_ids() != 0) report_internal_error("", "a branch copied later took new ids");
    return units;
  }

 private:
  const IOperation::ScopePtr source_;
  SCloneMap clones_;
  const SDeferredCopy deferred_;
};

}  // namespace

IOperation::ScopePtr copy_branch_scope(const IOperation::ScopePtr& branch, SCloneMap& clones,
                                       const IOperation::ScopePtr& scope) {
  if (!branch || !branch->is_active()) return nullptr;
  // A branch is also a unit of the scope around it: one copy for both.
  if (auto made = WholeCloneCopy(branch.get())) return std::static_pointer_cast<CScope>(made);
  auto copy = make_type<CScope>(*branch, scope ? scope : branch->get_parent());
  RecordWholeClone(branch.get(), copy);
  // The copy made its variables and labels in the source's id order; the
  // code copied below finds them through the clone map.
  auto record = [&clones](const auto& from, const auto& to) {
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
      clones.Set(from[i].first, to[i].first);
  };
  record(branch->get_vars(), copy->get_vars());
  record(branch->get_labels(), copy->get_labels());
  if (const SDeferredCopy* deferred = WholeCloneDeferral()) {
    copy->defer_units(std::make_shared<CDeferredBranchUnits>(branch, clones, *deferred));
    return copy;
  }
  const ScopedCloneUnits units(branch.get());
  for (SUnit unit : branch->get_units())
    if (CopyUnit(unit, clones, copy)) copy->add_unit(unit);
  return copy;
}

}  // namespace halcyra
}  // namespace tarvix
