#include "codegen/operations/call.h"

#include "codegen/lowering/operator_expansion.h"
#include "codegen/optimiser.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/resolved_operand.h"
#include "ir/call_resolution.h"
#include "ir/generated_code.h"
#include "ir/indirect_address.h"
#include "ir/inline_support.h"
#include "ir/label.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "ir/operations/statement_operations.h"
#include "symbols/function.h"
#include "symbols/source_position.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

std::shared_ptr<CVar> VarOf(const OperandPtr& operand) {
  auto variable = std::dynamic_pointer_cast<CVarOperand>(operand);
  return variable ? variable->GetVar() : nullptr;
}

std::string TypeText(const DatatypePtr& type) { return type ? type->get_text(0) : "?"; }

DatatypePtr ValueType(const DatatypePtr& type) {
  if (type && type->is_reference() && type->get_pointee_type()) return type->get_pointee_type();
  return type;
}

// "failed to resolve function 'f(int)'", then the functions of the name.
void ReportUnresolved(const CCallOperation& call, const my_position_iterator& at,
                      const IOperation::ScopePtr& scope) {
  const std::string name = call.GetCalleeName();
  std::string text = "failed to resolve function '" + name + "(";
  const std::vector<OperandPtr> arguments = call.GetArguments();
  for (size_t i = 0; i < arguments.size(); ++i) {
    OperandPtr value = Resolved(arguments[i]);
    DatatypePtr type = value ? value->get_type() : nullptr;
    if (value && type && value->is_indirect()) type = type->get_pointee_type();
    text += (i ? ", " : "") + TypeText(type);
  }
  text += ")'";
  std::vector<FunctionPtr> candidates = scope->find_functions(name, true);
  if (!candidates.empty()) {
    text += ", possible candidates:\n";
    for (const FunctionPtr& candidate : candidates) {
      if (!candidate) continue;
      text += "\t" + name + "(";
      std::vector<ParamPtr> params = candidate->get_params();
      for (size_t i = 0; i < params.size(); ++i)
        text += (i ? ", " : "") + TypeText(params[i] ? params[i]->get_type() : nullptr);
      text += ")\n";
    }
  }
  report_error_at(at, text.c_str());
}

// Generates an assignment and keeps its code among the call's operands;
// the assignment's result, or empty.
OperandPtr Assign(IOperation& call, const OperandPtr& target, const OperandPtr& source,
                  const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
                  uint32_t file, uint16_t line) {
  auto assignment = std::make_shared<CAssignOperation>(target, source);
  OperandPtr result = assignment->generate(context, scope, false, nullptr);
  if (!result) return nullptr;
  if (CheckIdentifierResolved(result, scope))
    call.AddOperand(MakeCodeOperandTyped(assignment, result->get_type(), file, line));
  return result;
}

// An array element at a run-time index is read into a temporary of the
// caller; a reference parameter takes the element itself: the same index,
// made again, whose address is the element's. Empty for any other argument.
OperandPtr IndexedElement(const OperandPtr& argument, const OperandPtr& value) {
  OperationPtr operation = argument ? argument->get_operation() : nullptr;
  auto* index = dynamic_cast<CIndexOperation*>(operation.get());
  VarPtr variable = VarOf(value);
  if (!index || !variable || !is_temp_var_id(variable->get_id())) return nullptr;
  auto again = std::make_shared<CIndexOperation>(index->GetOperand(), index->GetIndexes());
  return MakeCodeOperand(again, argument->get_source_file(), argument->get_source_line());
}

// The address of the object a plain reference argument names when it is
// no variable of its own (an element at a run-time index, what a pointer
// reaches): kept in a pointer temporary of the caller, whose operand, typed
// as the pointer, it answers; empty on failure.
OperandPtr KeptObjectAddress(IOperation& call, const OperandPtr& argument,
                             const OperandPtr& element, const DatatypePtr& param_type,
                             const IOperation::ContextPtr& context,
                             const IOperation::ScopePtr& scope, const my_position_iterator& at,
                             uint32_t file, uint16_t line) {
  DatatypePtr pointer = PassedPointerType(scope, param_type);
  VarPtr slot = pointer ? scope->add_temp_var(SourceRange{at, at}, pointer) : nullptr;
  if (!slot) return nullptr;
  if (element) {
    OperandPtr address = MakeCodeOperand(std::make_shared<CAddressOperation>(element), file, line);
    if (!Assign(call, MakeVarOperandTyped(slot, pointer, true, file, line), address, context,
                scope, file, line))
      return nullptr;
  } else {
    // The argument's code points the indirect address at the object.
    call.AddOperand(argument);
    OperandPtr saved = SaveIndirectAddress(slot, nullptr, context, scope, at, file, line);
    if (!saved) return nullptr;
    call.AddOperand(saved);
  }
  slot->set_initialised(true);
  return MakeVarOperandTyped(slot, pointer, false, file, line);
}

OperandPtr GenerateInlineCall(CCallOperation& call, const FunctionPtr& callee,
                              const IOperation::ContextPtr& context,
                              const IOperation::ScopePtr& scope, const my_position_iterator& at) {
  const uint32_t file = call.get_source_file();
  const uint16_t line = call.get_source_line();
  const std::vector<OperandPtr> arguments = call.GetArguments();
  const std::vector<ParamPtr> params = callee->get_params();
  if (arguments.size() != params.size()) {
    std::string text = "wrong number of parameters in a call to " + call.GetCalleeName();
    report_error_at(at, text.c_str());
    return nullptr;
  }
  // A reference parameter stands for the argument's variable itself; a
  // by-value parameter gets a copy of its own, so the callee's writes to
  // it stay away from the caller's variable.
  SOperatorFunction found;
  found.function = callee;
  found.arguments.resize(arguments.size());
  // A reference the caller received itself, an element at a run-time
  // index and what a pointer reaches stand for an object reached through
  // its address: the body works on a copy, written back after it.
  std::vector<std::pair<VarPtr, OperandPtr>> write_backs;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const OperandPtr& argument = arguments[i];
    OperandPtr value = Resolved(argument);
    VarPtr parameter = params[i] ? params[i]->get_var() : nullptr;
    DatatypePtr type = callee->get_param_type(uint32_t(i));
    if (!parameter || !type || !value) {
      report_internal_error_at(at, ("can't process operand " + argument->print(0)).c_str());
      continue;
    }
    VarPtr variable = VarOf(value);
    const bool writes = type->is_reference() && !ReferencesConst(type);
    OperandPtr element = writes ? IndexedElement(argument, value) : nullptr;
    if (type->is_reference() && variable && !element) {
      found.pairs.emplace_back(variable->get_id(), int32_t(i));
      found.arguments[i] = value;
      call.AddOperand(argument);
      continue;
    }
    WarnUninitialisedUse(value, scope);
    auto copy = std::make_shared<CVar>(parameter->get_pos(), parameter->get_name().c_str(),
                                       ValueType(type));
    copy = scope->add_var(copy);
    if (!copy) return nullptr;
    OperandPtr source = argument;
    if (writes) {
      OperandPtr pointer = PassedAddressOf(argument);
      if (!pointer && (element || value->is_indirect())) {
        pointer = KeptObjectAddress(call, argument, element, type, context, scope, at, file, line);
        if (!pointer) return nullptr;
        source = MakeCodeOperand(std::make_shared<CDerefOperation>(pointer), file, line);
      }
      if (pointer) write_backs.emplace_back(copy, pointer);
    }
    found.pairs.emplace_back(copy->get_id(), int32_t(i));
    found.arguments[i] = MakeVarOperand(copy, false, file, line);
    if (!Assign(call, MakeVarOperand(copy, true, file, line), source, context, scope, file,
                line))
      return nullptr;
    copy->set_initialised(true);
  }
  DatatypePtr return_type = callee->get_return_type();
  VarPtr result_var;
  if (return_type && return_type->get_size() != 0)
    result_var = scope->add_temp_var(SourceRange{at, at}, return_type);

  OperandPtr code = MakeTypedCodeOperand(nullptr, file, line);
  if (!expand_operator_function(found, call.GetCalleeName(), code, scope, at, file, line, false))
    return nullptr;
  const SCloneMap& parameters = found.parameters;

  // Each return of the body leaves it by a jump to one label behind it.
  my_position_iterator body = callee->get_source_range().begin;
  if (boost::optional<SourceRange> range = callee->get_body_range()) body = range->begin;
  const SSourceLocation place = get_source_location(body, *callee);
  std::shared_ptr<CLabel> end;
  InstrList list = code->get_code();
  for (SInstr& record : list) {
    if (record.code != 200 && record.code != 201) continue;
    if (!end) {
      end = scope->add_label(std::make_shared<CLabel>("$inline_end"));
      end->SetAddress(place.file, place.line);
    }
    record.code = 199;
    record.kind = 0;
    record.operand = end->Reference();
    record.extra = 0;
  }
  if (end) code->set_code(list);

  if (result_var) {
    VarPtr inline_ret = callee->find_var("$inline_ret", false);
    uint32_t clone = 0;
    if (inline_ret && parameters.Find(inline_ret->get_id(), &clone)) {
      SCloneMap returned;
      returned.Set(clone, result_var->get_id());
      InstrList renamed;
      copy_code_remapped(returned, &renamed, code->get_code());
      OperandPtr fresh = MakeTypedCodeOperand(nullptr, file, line);
      fresh->set_code(std::move(renamed));
      code = fresh;
    }
  }
  call.AddOperand(code);
  if (end) {
    auto placement = std::make_shared<CLabelOperation>(end, place.file, place.line);
    if (!placement->generate(context, scope, false, nullptr)) return nullptr;
    OperandPtr placed = MakeCodeOperand(placement, place.file, place.line);
    if (!settings().debug_inline) StampCodePosition(placed, file, line);
    call.AddOperand(placed);
  }
  for (const auto& back : write_backs) {
    OperandPtr pointer = MakeVarOperandTyped(VarOf(back.second), back.second->get_type(), false,
                                             file, line);
    OperandPtr object = MakeCodeOperand(std::make_shared<CDerefOperation>(pointer), file, line);
    if (!Assign(call, object, MakeVarOperand(back.first, false, file, line), context, scope, file,
                line))
      return nullptr;
  }
  if (result_var) {
    OperandPtr result = MakeVarOperandTyped(result_var, result_var->get_type(), false, file, line);
    result_var->set_initialised(true);
    call.AddOperand(result);
    return result;
  }
  return MakeTypedCodeOperand(return_type, file, line);
}

// A reference to a function pointer calls through the pointer's own type:
// the call names that type, and the object holds no reference types.
DatatypePtr PointerTypeOf(const DatatypePtr& type) {
  if (!type || !type->is_reference()) return type;
  DatatypePtr pointee = type->get_pointee_type();
  return pointee ? pointee : type;
}

// A call through a function pointer: a callee expression of a
// function-pointer type, or a variable of one named like the call. The
// pointer is read as an "unsigned char" while its variable keeps its type.
// False when the callee expression fails; true with nothing set when the
// call names no pointer.
bool ResolvePointerCallee(CCallOperation& call, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope, const my_position_iterator& at) {
  const uint32_t file = call.get_source_file();
  const uint16_t line = call.get_source_line();
  std::shared_ptr<CScope> global = scope->get_global_scope();
  DatatypePtr byte = (global ? global : scope)->find_type("unsigned char", true);
  if (!byte) return false;
  OperandPtr callee = call.GetCallee();
  if (callee) {
    if (!callee->generate(context, scope, false, nullptr)) return false;
    OperandPtr value = Resolved(callee);
    DatatypePtr type = value ? value->get_type() : nullptr;
    // An element reached through the pointer register has the pointer's
    // type; the callee is the element.
    if (type && value->is_indirect()) type = type->get_pointee_type();
    type = PointerTypeOf(type);
    if (!type || !type->is_fptr()) {
      std::string text = (type ? type->get_text(0) : std::string("expression")) +
                         " can not be used as a function pointer";
      report_error_at(at, text.c_str());
      return false;
    }
    auto pointer_type = std::dynamic_pointer_cast<CFPtrType>(type);
    if (pointer_type) call.SetReturnType(pointer_type->get_return_type());
    // A pointer variable is read in place; any other callee (the value of a
    // call, say, whose code must run first) is kept in a temporary of its
    // own type.
    VarPtr variable = callee->get_kind() == kVarOperand ? VarOf(value) : nullptr;
    uint16_t offset = 0;
    if (variable) {
      uint32_t holder = 0;
      offset = value->get_offset(&holder);
    } else {
      variable = scope->add_temp_var(SourceRange{at, at}, type);
      if (!variable) return false;
      // Both sides of the copy keep the pointer type: a byte target would
      // take the general, empty operator= of two different types.
      auto keep = std::make_shared<CAssignOperation>(
          MakeVarOperandTyped(variable, type, true, file, line), callee);
      OperandPtr kept = keep->generate(context, scope, false, nullptr);
      if (!kept) return false;
      call.AddOperand(MakeCodeOperandTyped(keep, kept->get_type(), file, line));
      variable->set_initialised(true);
    }
    call.SetPointerCall(variable, MakeVarOperandTyped(variable, byte, false, file, line, offset),
                        type);
    return true;
  }
  VarPtr variable = scope->find_var(call.GetCalleeName(), true);
  DatatypePtr type = PointerTypeOf(variable ? variable->get_type() : nullptr);
  if (!type || !type->is_fptr()) return true;
  if (auto pointer_type = std::dynamic_pointer_cast<CFPtrType>(type))
    call.SetReturnType(pointer_type->get_return_type());
  call.SetPointerCall(variable, MakeVarOperandTyped(variable, byte, false, file, line), type);
  return true;
}

// True when the argument's code calls a function (directly or through a
// pointer).
bool ArgumentCalls(const OperandPtr& argument) {
  InstrList code;
  AppendGeneratedCode(argument, &code);
  for (const SInstr& record : code)
    if (record.code == instr::INSTR_CALL) return true;
  return false;
}

// The rom pointer type parameter `index` has in every function the call
// may reach (a resolved callee, else the functions of its name with `count`
// parameters and the function-pointer variable it names or calls through)
// that has a pointer there; empty when none has a rom pointer or one has a
// RAM one.
DatatypePtr RomParameterType(const CCallOperation& call, const IOperation::ScopePtr& scope,
                             size_t index, size_t count) {
  std::vector<DatatypePtr> types;
  std::vector<FunctionPtr> functions;
  const std::string name = call.GetCalleeName();
  if (FunctionPtr callee = call.GetFunction()) functions.push_back(callee);
  else if (!name.empty()) functions = scope->find_functions(name, true);
  for (const FunctionPtr& function : functions)
    if (function && function->get_params().size() == count)
      types.push_back(function->get_param_type(uint32_t(index)));
  VarPtr variable = VarOf(call.GetCallee());
  if (!variable && !call.GetFunction() && !name.empty()) variable = scope->find_var(name, true);
  auto pointer = variable ? std::dynamic_pointer_cast<CFPtrType>(variable->get_type()) : nullptr;
  if (pointer && pointer->get_params().size() == count && pointer->get_params()[index])
    types.push_back(pointer->get_params()[index]->get_type());
  DatatypePtr rom;
  for (const DatatypePtr& type : types) {
    if (!type || !type->is_pointer()) continue;
    if (!type->is_rom()) return nullptr;
    rom = type;
  }
  return rom;
}

}  // namespace

OperandPtr generate_call(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, bool written) {
  auto& call = dynamic_cast<CCallOperation&>(operation);
  const uint32_t file = call.get_source_file();
  const uint16_t line = call.get_source_line();
  const my_position_iterator at = MakeDeclRecord(scope, file, line);
  OperandPtr callee_operand = call.GetCallee();
  if (callee_operand && callee_operand->get_kind() == kStringOperand) {
    report_error_at(at, "string can not be used as a function pointer");
    return nullptr;
  }
  const std::vector<OperandPtr> arguments = call.GetArguments();
  for (size_t i = 0; i < arguments.size(); ++i) {
    const OperandPtr& argument = arguments[i];
    // A string literal for a rom pointer parameter is a rom string, as it
    // is in a rom pointer's initialiser; it is resolved before the callee
    // is chosen, so the choice sees the rom pointer it makes.
    DatatypePtr expected;
    if (argument && argument->get_kind() == kStringOperand)
      expected = RomParameterType(call, scope, i, arguments.size());
    if (!argument || !argument->generate(context, scope, false, expected)) return nullptr;
    if (!CheckIdentifierResolved(argument, scope)) return nullptr;
  }
  FunctionPtr callee = call.GetFunction();
  if (!callee) {
    callee = ResolveCallTarget(call, at, context, scope, arguments);
    if (callee) {
      call.SetReturnType(callee->get_return_type());
      call.SetFunction(callee);
    }
  }
  if (!callee && !call.GetPointerVar() && !ResolvePointerCallee(call, context, scope, at))
    return nullptr;
  if (!callee && !call.GetPointerVar()) {
    // A function whose return type was refused (reported) was never made.
    if (scope->find_functions(call.GetCalleeName(), true).empty() &&
        RefusedQuietly(scope, call.GetCalleeName()))
      return nullptr;
    ReportUnresolved(call, at, scope);
    return nullptr;
  }
  if (callee && callee->is_inline()) return GenerateInlineCall(call, callee, context, scope, at);

  // The parameter types, the object id the argument temporaries carry and
  // the one the call names: the function's for a direct call; for a call
  // through a pointer the pointer variable's and its type's.
  std::vector<DatatypePtr> param_types;
  std::vector<VarPtr> param_vars;
  uint32_t mark = 0, target = 0;
  std::shared_ptr<CFPtrType> pointer_type;
  if (callee) {
    for (size_t i = 0; i < callee->get_params().size(); ++i)
      param_types.push_back(callee->get_param_type(uint32_t(i)));
    for (const ParamPtr& param : callee->get_params())
      param_vars.push_back(param ? param->get_var() : nullptr);
    mark = target = callee->get_id();
  } else {
    pointer_type = std::dynamic_pointer_cast<CFPtrType>(call.GetPointerType());
    if (!pointer_type) return nullptr;
    for (const VarPtr& param : pointer_type->get_params())
      param_types.push_back(param ? param->get_type() : nullptr);
    param_vars = pointer_type->get_params();
    mark = call.GetPointerVar()->get_id();
    target = pointer_type->get_id();
  }
  if (arguments.size() != param_types.size()) {
    // A call through a pointer expression has no name of its own: the
    // pointer variable names it.
    std::string name = call.GetCalleeName();
    if (name.empty() && call.GetPointerVar()) name = call.GetPointerVar()->get_name();
    std::string text = "wrong number of parameters in a call to " + name;
    report_error_at(at, text.c_str());
    return nullptr;
  }
  // The parameters live in fixed memory: an argument that calls a function
  // may reach the callee (itself or through its own callees) and write the
  // parameters passed before it. The arguments that call are passed first;
  // when several do, all but the last go into temporaries of the caller
  // first and from there into their parameters with the others.
  std::vector<size_t> calling;
  for (size_t i = 0; i < arguments.size(); ++i)
    if (ArgumentCalls(arguments[i])) calling.push_back(i);
  std::vector<VarPtr> saved(arguments.size());
  for (size_t k = 0; k + 1 < calling.size(); ++k) {
    const size_t i = calling[k];
    if (!param_types[i]) return nullptr;
    DatatypePtr held = ValueType(param_types[i]);
    VarPtr temp = scope->add_temp_var(SourceRange{at, at}, held);
    if (!temp) return nullptr;
    if (!Assign(call, MakeVarOperandTyped(temp, held, true, file, line), arguments[i], context,
                scope, file, line))
      return nullptr;
    temp->set_initialised(true);
    saved[i] = temp;
  }
  std::vector<size_t> order;
  if (!calling.empty()) order.push_back(calling.back());
  for (size_t i = 0; i < arguments.size(); ++i)
    if (calling.empty() || i != calling.back()) order.push_back(i);
  std::vector<OperandPtr> copy_backs;
  for (size_t i : order) {
    const OperandPtr& argument = arguments[i];
    DatatypePtr type = param_types[i];
    if (!type) return nullptr;
    const bool reference = type->is_reference();
    // A const reference is only read through: it binds to a const object.
    const bool read_only = reference && ReferencesConst(type);
    const bool address =
        (!callee || ReceivesAddresses(*callee)) && PassesAddress(param_vars[i].get());
    WarnUninitialisedUse(argument, scope);
    // A const argument may be passed by value; only a reference writes it.
    if (reference && !read_only) CheckWritableOperand(Resolved(argument), scope);
    OperandPtr value = Resolved(argument);
    VarPtr variable = reference ? VarOf(value) : nullptr;
    // A reference the caller received itself is given on as it came, or
    // read for a const one.
    OperandPtr received = address || read_only ? PassedAddressOf(argument) : nullptr;
    // An element at a run-time index is no object of its own to copy back
    // into: a reference that takes a copy refuses it.
    OperandPtr element = reference && !read_only ? IndexedElement(argument, value) : nullptr;
    if (element && !address) variable = nullptr;
    // Nor is an expression's value (a sum, a cast, a call's result), which
    // a temporary holds.
    if (reference && !read_only && variable && !element && is_temp_var_id(variable->get_id()))
      variable = nullptr;
    if (reference && !variable && !received) {
      std::string text = "can't convert parameter " + std::to_string(i + 1) + " from " +
                         TypeText(value ? value->get_type() : nullptr) + " to " +
                         TypeText(type);
      report_error_at(at, text.c_str());
      if (address) continue;
    }
    if (address) {
      DatatypePtr pointer = PassedPointerType(scope, type);
      VarPtr slot = pointer ? scope->add_temp_var(SourceRange{at, at}, pointer) : nullptr;
      if (!slot) return nullptr;
      slot->set_param_binding(int32_t(mark), uint8_t(i));
      OperandPtr passed = MakeVarOperandTyped(slot, pointer, true, file, line);
      OperandPtr source = received;
      if (!source && element) {
        source = MakeCodeOperand(std::make_shared<CAddressOperation>(element), file, line);
      } else if (!source) {
        source = MakeCodeOperand(std::make_shared<CAddressOperation>(argument), file, line);
        // The callee may write the object through the address.
        variable->set_initialised(true);
      }
      if (!Assign(call, passed, source, context, scope, file, line)) return nullptr;
      continue;
    }
    VarPtr slot = scope->add_temp_var(SourceRange{at, at}, type);
    if (!slot) return nullptr;
    slot->set_param_binding(int32_t(mark), uint8_t(i));
    DatatypePtr held = ValueType(type);
    OperandPtr passed = MakeVarOperandTyped(slot, held, true, file, line);
    OperandPtr source =
        saved[i] ? MakeVarOperandTyped(saved[i], held, false, file, line) : argument;
    if (!Assign(call, passed, source, context, scope, file, line)) return nullptr;
    // Nothing is written through a const reference: nothing comes back.
    if (!reference || read_only || !variable) continue;
    uint32_t holder = 0;
    auto back = std::make_shared<CAssignOperation>(
        MakeVarOperandTyped(variable, value->get_type(), true, file, line,
                            value->get_offset(&holder)),
        MakeVarOperandTyped(slot, held, false, file, line));
    OperandPtr written_back = back->generate(context, scope, false, nullptr);
    if (!written_back) return nullptr;
    copy_backs.push_back(MakeCodeOperandTyped(back, written_back->get_type(), file, line));
  }
  DatatypePtr return_type = call.GetReturnType();
  OperandPtr result;
  if (return_type && return_type->get_size() != 0) {
    // Every function-pointer type returns through the one "$ret" of the
    // outermost scope.
    std::shared_ptr<CScope> global = scope->get_global_scope();
    VarPtr ret = callee ? callee->find_var("$ret", false)
                        : (global ? global->find_var("$ret", true) : nullptr);
    if (!ret) {
      report_internal_error_at(at, "couldn't find $ret variable for called function");
      return nullptr;
    }
    result = MakeVarOperandTyped(ret, return_type, written, file, line);
  } else {
    result = MakeTypedCodeOperand(return_type, file, line);
  }
  InstrList code = result->get_code();
  if (callee) {
    emit_call(&code, 0, target, file, line);
    if (is_value_routine(callee)) code.back().reserved = kValueRoutineCall;
  } else {
    // The pointer's value travels in a temporary of its own mark.
    std::shared_ptr<CScope> global = scope->get_global_scope();
    DatatypePtr byte = (global ? global : scope)->find_type("unsigned char", true);
    VarPtr value = byte ? scope->add_temp_var(SourceRange{at, at}, byte) : nullptr;
    if (!value) return nullptr;
    value->set_param_binding(int32_t(target), 255);
    if (!Assign(call, MakeVarOperandTyped(value, byte, true, file, line), call.GetCallee(),
                context, scope, file, line))
      return nullptr;
    emit_call(&code, 4, target, file, line);
  }
  result->set_code(std::move(code));
  call.AddOperand(result);
  for (const OperandPtr& back : copy_backs) call.AddOperand(back);
  if (result->get_kind() == kVarOperand) {
    const DatatypePtr target = SReturnTargetOffer::For(&call);
    if (target && return_type->is_equal(*target))
      return MakeVarOperandTyped(VarOf(result), return_type, written, file, line);
    // The value leaves "$ret" at once: another call of the same function
    // (or through any function pointer) in the same expression writes it
    // again before this value is used, as in f(1) + f(2) * 10.
    VarPtr value = scope->add_temp_var(SourceRange{at, at}, return_type);
    if (!value) return nullptr;
    OperandPtr kept =
        Assign(call, MakeVarOperandTyped(value, return_type, true, file, line),
               MakeVarOperandTyped(VarOf(result), return_type, false, file, line), context, scope,
               file, line);
    if (!kept) return nullptr;
    value->set_initialised(true);
    return MakeVarOperandTyped(value, return_type, written, file, line);
  }
  return result;
}

void install_call_generator() {
  SetOperationGenerator<CCallOperation>(
      [](IOperation& operation, const IOperation::ContextPtr& context,
         const IOperation::ScopePtr& scope, bool written,
         const OperandPtr&) { return generate_call(operation, context, scope, written); });
}

}  // namespace halcyra
}  // namespace tarvix
