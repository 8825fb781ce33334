#include "codegen/operations/rom_read.h"

#include <string>

#include "driver/print_manager.h"
#include "ir/instr_list.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/resolved_operand.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_family.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

const char kRomGet[] = "__rom_get";

// The byte __rom_get takes for the pointer: a rom pointer variable's own
// (its offset picks it out of an array or a structure), or, for a rom
// string standing for itself, its object number in a temporary, loaded by
// the object's id, which the link replaces with the number; a constant
// pointer is the number itself. Empty after the report.
OperandPtr ObjectNumber(IOperation& operation, const IOperation::ScopePtr& scope,
                        const OperandPtr& source, const DatatypePtr& byte,
                        const my_position_iterator& at) {
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  const OperandPtr pointer = Resolved(source);
  if (auto holder = std::dynamic_pointer_cast<CVarOperand>(pointer)) {
    if (holder->GetVar()) {
      uint32_t unused = 0;
      return MakeVarOperandTyped(holder->GetVar(), byte, false, file, line,
                                 pointer->get_offset(&unused));
    }
  }
  uint32_t id = 0;
  if (!FindRomObjectId(source, scope, &id)) {
    // A rom pointer's value is the number of the object it stands for, so
    // a constant one names that object: its byte, as a pointer holds it.
    bool is_constant = false;
    const const_value value = pointer->get_const_value(&is_constant);
    const int64_t* number = boost::get<int64_t>(&value);
    if (is_constant && number) return MakeNumOperand(*number & 0xFF, byte, file, line);
    report_error_at(at, "rom pointer must be a variable, a constant or a rom string");
    return nullptr;
  }
  auto temporary = scope->add_temp_var(SourceRange{at, at}, byte);
  if (!temporary) return nullptr;
  OperandPtr code = MakeTypedCodeOperand(byte, file, line);
  code->set_code(StoreRomNumber(true, id, temporary->get_id(), file, line));
  operation.AddOperand(code);
  temporary->set_initialised(true);
  return MakeVarOperandTyped(temporary, byte, false, file, line);
}

}  // namespace

InstrList StoreRomNumber(bool object, uint32_t value, uint32_t variable_id, uint32_t file,
                         uint16_t line) {
  SInstr load;
  load.code = object ? 174 : 64;  // the object's address (its number) into W, or movlw
  load.kind = kModeLiteral;
  load.operand = value;
  load.file_id = file;
  load.line = line;
  SInstr store = load;
  store.code = 102;  // movwf
  store.kind = kModeVariable;
  store.operand = variable_id;
  return InstrList{load, store};
}

bool FindRomObjectId(const OperandPtr& operand, const IOperation::ScopePtr& scope, uint32_t* id) {
  if (!operand || !scope) return false;
  if (operand->get_kind() == kCodeOperand) {
    auto cast = std::dynamic_pointer_cast<CCastOperation>(operand->get_operation());
    return cast && cast->GetTargetType() && cast->GetTargetType()->is_rom() &&
           FindRomObjectId(cast->GetOperand(), scope, id);
  }
  if (operand->get_kind() != kStringOperand) return false;
  auto global_scope = scope->get_global_scope();
  auto global = global_scope ? global_scope->as_global_scope() : nullptr;
  if (!global) return false;
  // The literal was entered when it was generated: this finds its entry.
  std::string message;
  global->add_rom_string(operand->get_name(), &message, id);
  return message.empty();
}

OperandPtr generate_rom_read(IOperation& operation, const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, bool written,
                             const OperandPtr& source, const OperandPtr& index) {
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  const my_position_iterator at = MakeDeclRecord(scope, file, line);
  const OperandPtr pointer = Resolved(source);
  if (written) {
    std::string text = "rom object '" + pointer->print(0) + "' can't be an L-value";
    report_error_at(at, text.c_str());
    return nullptr;
  }
  auto global = scope->get_global_scope();
  DatatypePtr byte = global ? global->find_type("unsigned char", true) : nullptr;
  DatatypePtr character = global ? global->find_type("char", true) : nullptr;
  if (!byte || !character) {
    report_internal_error_at(at, "missing type 'unsigned char'");
    return nullptr;
  }
  OperandPtr number = ObjectNumber(operation, scope, source, byte, at);
  if (!number) return nullptr;
  auto call = std::make_shared<CCallOperation>(MakeIdOperand(kRomGet, file, line),
                                               std::vector<TemplateArgument>(), file, line);
  call->AddArgument(number);
  call->AddArgument(index);
  OperandPtr called = call->generate(context, scope, false, nullptr);
  if (!called) return nullptr;
  operation.AddOperand(MakeCodeOperandTyped(call, called->get_type(), file, line));

  auto temporary = scope->add_temp_var(SourceRange{at, at}, character);
  if (!temporary) return nullptr;
  OperandPtr value = MakeVarOperand(temporary, false, file, line);
  if (!value->generate(context, scope, false, nullptr)) return nullptr;
  // The routine leaves the byte in W.
  SInstr store;
  store.code = 102;  // movwf
  store.kind = kModeVariable;
  store.operand = temporary->get_id();
  store.file_id = file;
  store.line = line;
  InstrList code = value->get_code();
  code.push_back(store);
  value->set_code(std::move(code));
  temporary->set_initialised(true);
  operation.AddOperand(value);
  return value;
}

}  // namespace halcyra
}  // namespace tarvix
