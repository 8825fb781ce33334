#include "codegen/operations/assignment.h"

#include <cstring>

#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/aggregate_copy.h"
#include "codegen/operations/call.h"
#include "codegen/operations/rom_read.h"
#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/resolved_operand.h"
#include "ir/bit_lowering.h"
#include "ir/call_resolution.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/call_operation.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/constant.h"
#include "symbols/datatype.h"
#include "symbols/enum_element.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

bool Generated(const OperandPtr& operand, const IOperation::ContextPtr& context,
               const IOperation::ScopePtr& scope, bool written, const DatatypePtr& expected) {
  return operand && operand->generate(context, scope, written, expected) &&
         Resolved(operand) && CheckIdentifierResolved(Resolved(operand), scope);
}

std::shared_ptr<CVar> VarOf(const OperandPtr& operand) {
  auto variable = std::dynamic_pointer_cast<CVarOperand>(operand);
  return variable ? variable->GetVar() : nullptr;
}

std::string TypeText(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

// Generates a new operation and keeps its code operand among the
// assignment's operands; its result, or empty.
OperandPtr Nested(IOperation& owner, const OperationPtr& nested,
                  const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
                  bool written, uint32_t file, uint16_t line) {
  OperandPtr result = nested->generate(context, scope, written, nullptr);
  if (!result) return nullptr;
  owner.AddOperand(MakeCodeOperandTyped(nested, result->get_type(), file, line));
  return result;
}

// Return types and parameter types, in order, both equal.
bool SameSignature(const DatatypePtr& returned, const std::vector<DatatypePtr>& params,
                   const CFPtrType& pointer) {
  DatatypePtr expected = pointer.get_return_type();
  if (!returned || !expected || !returned->is_equal(*expected)) return false;
  std::vector<std::shared_ptr<CVar>> wanted = pointer.get_params();
  if (params.size() != wanted.size()) return false;
  for (size_t i = 0; i < params.size(); ++i) {
    DatatypePtr b = wanted[i] ? wanted[i]->get_type() : nullptr;
    if (!params[i] || !b || !params[i]->is_equal(*b)) return false;
  }
  return true;
}

std::vector<DatatypePtr> ParamTypes(const CFunction& function) {
  std::vector<DatatypePtr> types;
  for (const ParamPtr& param : function.get_params())
    types.push_back(param ? param->get_type() : nullptr);
  return types;
}

std::vector<DatatypePtr> ParamTypes(const CFPtrType& pointer) {
  std::vector<DatatypePtr> types;
  for (const auto& param : pointer.get_params()) types.push_back(param ? param->get_type() : nullptr);
  return types;
}

std::string SignatureName(const DatatypePtr& returned, const std::vector<DatatypePtr>& params) {
  for (const DatatypePtr& type : params)
    if (!type) return "?";
  return returned ? make_fptr_type_name(*returned, params) : std::string("?");
}

// A declared pointer's type may be unnamed: its name is then made from its
// signature.
std::string NameOf(const DatatypePtr& type) {
  std::string name = type->get_name();
  auto pointer = std::dynamic_pointer_cast<CFPtrType>(type);
  if (name.empty() && pointer) name = SignatureName(pointer->get_return_type(), ParamTypes(*pointer));
  return name;
}

// An enumeration by its name; one without a name by its first element.
std::string EnumName(const IDatatype& type, const CEnumType& enumeration) {
  const std::string name = type.get_name();
  if (!name.empty()) return name;
  const auto elements = enumeration.get_impl()->get_elements();
  if (elements.empty()) return "enum {}";
  return "enum {" + elements.front()->get_name() + (elements.size() > 1 ? ", ...}" : "}");
}

// Said once at its place: the elements of an initialiser list are checked
// at their declaration's, and a repeat the message queue drops would
// still be counted.
void ReportOnce(const my_position_iterator& at, const IOperation::ScopePtr& scope,
                const std::string& text) {
  if (first_report_in_unit(scope, "reported " + iterator_position_text(at) + text))
    report_error_at(at, text.c_str());
}

// A function pointer takes a pointer of its own type, or a function whose
// signature makes that type; two enumerations must be one. Reported, and
// the copy is made all the same.
void CheckAssignedTypes(const my_position_iterator& at, const OperandPtr& written,
                        const OperandPtr& target, const OperandPtr& source,
                        const IOperation::ScopePtr& scope) {
  const DatatypePtr to = target->get_type(), from = source->get_type();
  if (!to || !from) return;
  if (to->get_kind() == kFPtrKind) {
    std::string other;
    auto pointer = std::dynamic_pointer_cast<CFPtrType>(to);
    if (auto variable = VarOf(source)) {
      DatatypePtr own = variable->get_type();
      // A member read in place: the operand has the member's type.
      if (own && own->as_scope() && from->get_kind() == kFPtrKind) own = from;
      auto own_pointer = std::dynamic_pointer_cast<CFPtrType>(own);
      // Unnamed pointer types are compared by their signatures.
      if (!own || own->get_kind() != kFPtrKind)
        other = NameOf(from);
      else if (pointer && own_pointer &&
               !SameSignature(own_pointer->get_return_type(), ParamTypes(*own_pointer), *pointer))
        other = NameOf(own);
    } else if (pointer && written && written->get_kind() == kIdOperand) {
      // A function named as the value takes the target's type on
      // generation; its own signature decides.
      auto functions = scope->find_functions(written->get_name(), true);
      const FunctionPtr function = functions.empty() ? nullptr : functions.front();
      if (function &&
          !SameSignature(function->get_return_type(), ParamTypes(*function), *pointer))
        other = SignatureName(function->get_return_type(), ParamTypes(*function));
    }
    if (!other.empty()) {
      ReportOnce(at, scope, "incompatible types " + NameOf(to) + " and " + other);
    }
  }
  auto left_enum = to->as_enum(), right_enum = from->as_enum();
  // A qualified view of one enumeration is another object of the same enum.
  if (left_enum && right_enum && left_enum->get_id() != right_enum->get_id() &&
      !left_enum->is_same_enum(*right_enum)) {
    ReportOnce(at, scope,
               "incompatible enum types " + EnumName(*to, *left_enum) + " and " +
                   EnumName(*from, *right_enum));
  }
}

// A numeric constant into a float variable: the header has no floating
// kernels, so its single-precision bits are stored through an "unsigned
// long" view of the variable.
OperandPtr StoreFloatingConstant(IOperation& operation, const IOperation::ContextPtr& context,
                                 const IOperation::ScopePtr& scope, const OperandPtr& target,
                                 const OperandPtr& source) {
  bool is_constant = false;
  const const_value constant = source->get_const_value(&is_constant);
  const double* real = boost::get<double>(&constant);
  const int64_t* integer = boost::get<int64_t>(&constant);
  float single = 0.0f;
  if (real) {
    single = float(*real);
  } else if (integer) {
    const DatatypePtr type = source->get_type();
    single = type && type->get_size() == 1 ? (*integer != 0 ? 1.0f : 0.0f) : float(*integer);
  }
  int32_t bits = 0;
  std::memcpy(&bits, &single, sizeof bits);
  DatatypePtr word = scope->find_type("unsigned long", true);
  if (!word) return nullptr;
  uint32_t unused = 0;
  auto store = std::make_shared<CAssignOperation>(
      MakeVarOperandTyped(VarOf(target), word, true, target->get_source_file(),
                          target->get_source_line(), target->get_offset(&unused)),
      MakeNumOperand(int64_t(bits), word, source->get_source_file(), source->get_source_line()));
  OperandPtr stored = store->generate(context, scope, false, nullptr);
  if (!stored) return nullptr;
  OperandPtr result = MakeCodeOperandTyped(store, target->get_type(), operation.get_source_file(),
                                           operation.get_source_line());
  operation.AddOperand(result);
  return result;
}

bool IsDataPointer(const DatatypePtr& type) {
  return type->is_pointer() && !type->is_reference() && !type->is_fptr() &&
         type->get_kind() != kFPtrKind;
}

// The type of an integer read at run time, empty for anything else (a
// constant is stored as written).
DatatypePtr IntegerValueType(const OperandPtr& operand) {
  if (!operand) return nullptr;
  bool is_constant = false;
  operand->get_const_value(&is_constant);
  if (is_constant) return nullptr;
  DatatypePtr type = operand->get_type();
  if (type && operand->is_indirect()) type = type->get_pointee_type();
  if (!type || type->get_kind() != kPlainKind || type->is_pointer() || type->is_reference() ||
      type->get_size() < 8)
    return nullptr;
  return type;
}

// An integer of one of the widths the copies convert between; a bit or a
// bool takes a value's truth, not its bytes.
bool IsIntegerTarget(const DatatypePtr& type) {
  if (type->is_pointer() || type->is_reference() || type->is_container()) return false;
  const uint16_t kind = type->get_kind();
  const uint16_t bits = type->get_size();
  return (kind == kPlainKind || kind == kEnumKind) &&
         (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

DatatypePtr UnsignedOfSize(const IOperation::ScopePtr& scope, uint16_t bits) {
  switch (bits) {
    case 8: return scope->find_type("unsigned char", true);
    case 16: return scope->find_type("unsigned short", true);
    case 24: return scope->find_type("unsigned int24", true);
    case 32: return scope->find_type("unsigned long", true);
    default: return nullptr;
  }
}

// The value of a store through a pointer, which a chained assignment or a
// condition reads: the source in the element's type, for the object itself
// is only reached again through the indirect address, which the next
// access moves. A constant converts now, a wider value is read in its low
// bytes, a narrower one widens into a temporary. Empty when the source is
// neither a variable nor a number, or the element no integer.
OperandPtr StoredValue(IOperation& operation, const OperandPtr& source,
                       const DatatypePtr& element, const IOperation::ContextPtr& context,
                       const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  if (!element || !IsIntegerTarget(value_type_of(element))) return nullptr;
  const DatatypePtr own = source->get_type();
  if (!own || own->is_container() || own->get_kind() == kFloatingKind) return nullptr;
  bool is_constant = false;
  const const_value constant = source->get_const_value(&is_constant);
  if (is_constant && source->get_kind() == kNumOperand)
    return MakeTypedValueOperand(convert_constant(constant, element), element, file, line);
  auto variable = VarOf(source);
  if (!variable || source->is_indirect()) return nullptr;
  if (own->is_equal(*element)) return source;
  uint32_t unused = 0;
  if (own->get_size() >= element->get_size())
    return MakeVarOperandTyped(variable, element, false, file, line, source->get_offset(&unused));
  my_position_iterator at = MakeDeclRecord(scope, file, line);
  auto temporary = scope->add_temp_var(SourceRange{at, at}, element);
  if (!temporary) return nullptr;
  auto widen = std::make_shared<CAssignOperation>(
      MakeVarOperand(temporary, true, file, line),
      MakeVarOperandTyped(variable, own, false, file, line, source->get_offset(&unused)));
  return Nested(operation, widen, context, scope, false, file, line);
}

}  // namespace

OperandPtr generate_assign_operator_call(IOperation& operation,
                                         const IOperation::ContextPtr& context,
                                         const IOperation::ScopePtr& scope) {
  auto& assign = dynamic_cast<CBinaryLValueOperation&>(operation);
  OperandPtr left = Resolved(assign.GetLeft()), right = Resolved(assign.GetRight());
  my_position_iterator at = MakeDeclRecordAt(scope, *assign.GetLeft());
  const std::string name = operation.get_name();
  CheckAssignedTypes(at, assign.GetRight(), left, right, scope);
  // The functions are chosen by value types: a const object (written only
  // by its initialiser) or a const source takes the plain type's function.
  std::vector<TemplateArgumentValue> types{PlainType(scope, value_type_of(left->get_type()))};
  SOperatorFunction found;
  std::shared_ptr<CFunction> function;
  std::string missing;
  bool is_constant = false;
  const_value constant = right->get_const_value(&is_constant);
  if (is_constant) {
    // A constant source travels as a template argument: the function
    // takes the target alone and builds the value from its literal.
    DatatypePtr target_type = left->get_type();
    const int64_t* number = boost::get<int64_t>(&constant);
    DatatypePtr source_type = right->get_type();
    if (number && name != "operator=" && target_type && target_type->is_pointer() &&
        !(source_type && source_type->is_pointer())) {
      DatatypePtr element = target_type->get_pointee_type();
      if (element) constant = *number * int64_t(element->get_size() >> 3);
    }
    types.push_back(constant);
    found.arguments = {left};
    function = find_operator_function(&found, at, context, name, scope, types, 0);
    missing = "could not find function '" + name + "(" + TypeText(left->get_type()) + ")'";
  } else {
    DatatypePtr right_type = PlainType(scope, value_type_of(right->get_type()));
    // A void function's call has no value: the empty general operator=
    // would take it and the store would silently vanish.
    if (right_type && !right_type->is_container() && !right_type->is_pointer() &&
        right_type->get_size() == 0 && right_type->get_text(0) == "void") {
      report_error_at(at, "void value can not be assigned");
      return nullptr;
    }
    const DatatypePtr left_type = boost::get<DatatypePtr>(types[0]);
    // A pointer takes another data pointer's value as it is (void * and
    // back, a cast between pointer types): the source is read as a pointer
    // of the target's type.
    OperandPtr source = right;
    if (right_type && left_type && !right_type->is_equal(*left_type) && IsDataPointer(left_type) &&
        IsDataPointer(right_type) && right_type->get_size() == left_type->get_size() &&
        right_type->is_rom() == left_type->is_rom())
      if (std::shared_ptr<CVar> variable = VarOf(right)) {
        uint32_t unused = 0;
        source = MakeVarOperandTyped(variable, left->get_type(), false, right->get_source_file(),
                                     right->get_source_line(), right->get_offset(&unused));
        right_type = left_type;
      }
    // A pointer converted to an integer is its address, an unsigned number
    // of the pointer's width that the copy widens or cuts: no function
    // takes the pointer type itself.
    if (right_type && left_type && right_type->is_pointer() && !right_type->is_reference() &&
        IsIntegerTarget(left_type))
      if (std::shared_ptr<CVar> variable = VarOf(right))
        if (DatatypePtr address = UnsignedOfSize(scope, right_type->get_size())) {
          uint32_t unused = 0;
          source = MakeVarOperandTyped(variable, address, false, right->get_source_file(),
                                       right->get_source_line(), right->get_offset(&unused));
          right_type = PlainType(scope, address);
        }
    if (right_type && !right_type->is_equal(*left_type)) types.push_back(right_type);
    found.arguments = {left, source};
    // A copy between two types converts the value, which no floating kernel
    // does; a floating value of one type copies its bytes.
    function = types.size() == 2
                   ? find_value_operator_function(&found, at, context, name, scope, types, 1)
                   : find_operator_function(&found, at, context, name, scope, types, 1);
    if (!function && types.size() == 1) {
      types.push_back(types[0]);
      function = find_operator_function(&found, at, context, name, scope, types, 0);
    }
    missing = "could not find function '" + name + "(" + TypeText(left->get_type()) + ", " +
              TypeText(right->get_type()) + ")'";
  }
  if (!function) {
    report_error_at(at, missing.c_str());
    return nullptr;
  }
  // The functions write through the target: a member or element target (or
  // source) is reached at its offset inside the variable.
  OperandPtr code =
      MakeTypedCodeOperand(left->get_type(), operation.get_source_file(), operation.get_source_line());
  if (!expand_operator_function(found, name, code, scope, at, operation.get_source_file(),
                                operation.get_source_line()))
    return nullptr;
  // The value of the assignment is the target, carrying the copy's code.
  if (auto target = VarOf(left)) {
    uint32_t unused = 0;
    OperandPtr value = MakeVarOperandTyped(target, left->get_type(), false,
                                           operation.get_source_file(),
                                           operation.get_source_line(), left->get_offset(&unused));
    value->set_code(code->get_code());
    return value;
  }
  return code;
}

namespace {

// The store itself; `field` is set to the target when it is a bit field.
OperandPtr GenerateStore(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, OperandPtr* field) {
  auto& assign = dynamic_cast<CBinaryLValueOperation&>(operation);
  OperandPtr right = assign.GetRight(), left = assign.GetLeft();
  if (!left || !right) return nullptr;
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  if (left->get_kind() == kPostFixOperand) {
    report_error_at(MakeDeclRecordAt(scope, *left), "left operand must be l-value");
    return nullptr;
  }
  DatatypePtr declared = left->get_type();
  if (declared && declared->is_lazy()) {
    if (!Generated(right, context, scope, false, nullptr)) return nullptr;
    // What a pointer reaches has the pointee's type: the operand's own
    // type is the pointer's.
    OperandPtr source = Resolved(right);
    DatatypePtr deduced = source->get_type();
    if (deduced && source->is_indirect()) deduced = deduced->get_pointee_type();
    if (!deduced) return nullptr;
    if (auto variable = VarOf(left)) variable->set_type(deduced);
    left->set_type(deduced);
    if (!Generated(left, context, scope, true, nullptr)) return nullptr;
  } else {
    if (!Generated(left, context, scope, true, nullptr)) return nullptr;
    OperandPtr target = Resolved(left);
    DatatypePtr type = target->get_type();
    if (!type) return nullptr;
    if (target->is_indirect()) {
      type = type->get_pointee_type();
      if (!type) return nullptr;
    }
    // The value's operation may work in the target's type.
    const OperationPtr stored =
        right->get_kind() == kCodeOperand ? right->get_operation() : nullptr;
    SNarrowingOffer offer(stored.get(), type);
    const bool plain_target = !target->is_indirect() && VarOf(target) &&
                              target->get_bitfield_width() == 0 && !type->is_rom();
    SReturnTargetOffer returned(
        plain_target && dynamic_cast<const CCallOperation*>(stored.get()) ? stored.get() : nullptr,
        type);
    if (!Generated(right, context, scope, false, type)) return nullptr;
    // An array member goes into a pointer as its first element's address.
    if (type->is_pointer() && !type->is_reference() &&
        ArrayViewPointerType(scope, Resolved(right))) {
      OperandPtr address = MakeCodeOperand(std::make_shared<CAddressOperation>(right),
                                           right->get_source_file(), right->get_source_line());
      if (!address->generate(context, scope, false, nullptr)) return nullptr;
      right = address;
      assign.SetRight(right);
    }
    // An integer goes into a pointer as C converts it, unscaled: a constant
    // is stored as written, and so is a value known only at run time.
    // The value is first brought to the pointer's width as an integer,
    // which the pointer then holds as it is.
    DatatypePtr integer;
    if (IsDataPointer(type) && (integer = IntegerValueType(Resolved(right))))
      if (DatatypePtr wide = scope->find_integer_type(type->get_size(), integer->is_signed())) {
        const uint32_t at_file = right->get_source_file();
        const uint16_t at_line = right->get_source_line();
        OperandPtr widened =
            MakeCodeOperand(std::make_shared<CCastOperation>(right, wide), at_file, at_line);
        OperandPtr held =
            MakeCodeOperand(std::make_shared<CCastOperation>(widened, type), at_file, at_line);
        if (!held->generate(context, scope, false, nullptr)) return nullptr;
        right = held;
        assign.SetRight(right);
      }
  }
  WarnUninitialisedUse(Resolved(right), scope);
  CheckWritableOperand(Resolved(left), scope, left);

  if (OperandPtr bit = GenBitRValue(&operation, right, scope)) {
    operation.AddOperand(right);
    right = bit;
    assign.SetRight(right);
  }
  SBitfieldStore first(&operation, scope);
  if (OperandPtr bit = GenBitLValue(first, left, scope)) {
    left = bit;
    assign.SetLeft(left);
  }
  if (OperandPtr field = GenBitfieldRValue(&operation, right, scope)) {
    operation.AddOperand(right);
    right = field;
    assign.SetRight(right);
  }
  SBitfieldStore second(&operation, scope);
  if (OperandPtr temporary = GenBitfieldLValue(second, left, scope)) {
    *field = left;
    left = temporary;
    assign.SetLeft(left);
  }

  OperandPtr target = Resolved(left), source = Resolved(right);
  if (target->is_indirect() && source->is_indirect()) {
    my_position_iterator at = MakeDeclRecordAt(scope, *left);
    auto temporary =
        scope->add_temp_var(SourceRange{at, at}, source->get_type()->get_pointee_type());
    auto load = std::make_shared<CAssignOperation>(
        MakeVarOperand(temporary, true, right->get_source_file(), right->get_source_line()),
        assign.GetRight());
    OperandPtr loaded = load->generate(context, scope, false, nullptr);
    if (!loaded) return nullptr;
    auto store = std::make_shared<CAssignOperation>(
        assign.GetLeft(), MakeCodeOperandTyped(load, loaded->get_type(), file, line));
    return Nested(operation, store, context, scope, false, file, line);
  }
  if (source->is_indirect()) {
    OperandPtr result = Nested(operation,
                               std::make_shared<CDerefFromOperation>(assign.GetLeft(), assign.GetRight()),
                               context, scope, false, file, line);
    if (result)
      if (auto variable = VarOf(target)) variable->set_initialised(true);
    return result;
  }
  if (target->is_indirect()) {
    OperandPtr pointer = assign.GetLeft();
    if (!target->get_type() || !target->get_type()->is_pointer()) {
      auto address = std::make_shared<CAddressOperation>(assign.GetLeft());
      OperandPtr taken = address->generate(context, scope, false, nullptr);
      if (!taken) return nullptr;
      pointer = MakeCodeOperandTyped(address, taken->get_type(), file, line);
    }
    OperandPtr stored =
        Nested(operation, std::make_shared<CDerefToOperation>(pointer, assign.GetRight()),
               context, scope, true, file, line);
    if (!stored) return nullptr;
    const DatatypePtr reached = target->get_type();
    OperandPtr value = StoredValue(
        operation, source, reached && reached->is_pointer() ? reached->get_pointee_type() : reached,
        context, scope, file, line);
    return value ? value : stored;
  }
  if (OperandPtr done = operation.GetResult()) return done;

  // Only the very same part of one variable, read as the same type, is a
  // copy onto itself: two members (or elements) of one variable share its
  // id and differ by their offsets, and a narrowing view changes the value.
  auto target_var = VarOf(target), source_var = VarOf(source);
  const DatatypePtr target_type = target->get_type(), source_type = source->get_type();
  if (target_var && source_var && target_var->get_id() == source_var->get_id() &&
      target->get_offset() == source->get_offset() && target_type && source_type &&
      target_type->is_equal(*source_type)) {
    operation.AddOperand(assign.GetRight());
    operation.AddOperand(assign.GetLeft());
    return source;
  }
  if (IsAggregateCopy(target, source)) {
    operation.AddOperand(assign.GetRight());
    operation.AddOperand(assign.GetLeft());
    return CopyAggregate(operation, target, source, context, scope);
  }
  const bool target_rom = target->get_type() && target->get_type()->is_rom();
  const bool source_rom = source->get_type() && source->get_type()->is_rom();
  if (target_var && target_rom && source->get_kind() == kNumOperand) {
    bool is_constant = false;
    const_value value = source->get_const_value(&is_constant);
    if (const int64_t* number = boost::get<int64_t>(&value)) {
      OperandPtr result = MakeTypedCodeOperand(target->get_type(), file, line);
      // A rom string is referred to by its object's id; the link numbers
      // the objects of every unit and puts the number in its place.
      uint32_t id = 0;
      const bool object = FindRomObjectId(assign.GetRight(), scope, &id);
      result->set_code(StoreRomNumber(object, object ? id : uint32_t(*number),
                                      target_var->get_id(), file, line));
      operation.AddOperand(result);
      return result;
    }
  }
  if (target_var && target->get_type() && target->get_type()->get_kind() == kFloatingKind &&
      source->get_kind() == kNumOperand)
    return StoreFloatingConstant(operation, context, scope, target, source);
  if (target_rom != source_rom) {
    my_position_iterator at = MakeDeclRecord(scope, file, line);
    report_warning_at(at, target_rom ? "ram object assigned to a rom object"
                                     : "rom object assigned to a ram object");
  }
  OperandPtr result = generate_assign_operator_call(operation, context, scope);
  if (!result) return nullptr;
  if (auto variable = VarOf(result)) variable->set_initialised(true);
  operation.AddOperand(assign.GetRight());
  operation.AddOperand(assign.GetLeft());
  operation.AddOperand(result);
  return result;
}

}  // namespace

OperandPtr generate_assign(IOperation& operation, const IOperation::ContextPtr& context,
                           const IOperation::ScopePtr& scope, bool, const OperandPtr&) {
  OperandPtr field;
  OperandPtr result = GenerateStore(operation, context, scope, &field);
  // A bit field's store merges its bits from a temporary shifted into
  // their place: the assignment's value is the field, read by its bits.
  if (result && field) return Resolved(field);
  return result;
}

void install_assignment_generator() {
  SetOperationGenerator<CAssignOperation>(&generate_assign);
}

}  // namespace halcyra
}  // namespace tarvix
