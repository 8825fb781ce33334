/*
 * Builds the code that constructs and destroys objects and appends it to the code operand the
 * caller passes in; the returned operand takes that one's place. A method is looked up by the
 * class name, the object's address is stored in a temporary pointer that belongs to the called
 * method, and then the call is generated between a pair of scope markers. A virtual destructor
 * takes another path: its entry is read through the object at run time and called indirectly.
 * Constructors with arguments go through overload matching and the ordinary function call
 * translation. The model reaches these functions through a services object that has to be
 * installed first.
 */
#include "semantics/object_lifetime.h"

#include <string>
#include <vector>

#include "codegen/operation.h"
#include "codegen/links/operator_links.h"
#include "driver/diagnostics.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/function_definition.h"
#include "semantics/expressions/calls.h"
#include "codegen/address_operations.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/template_translation.h"
#include "semantics/statements/statement_support.h"

namespace tarvix {
namespace ardix {

namespace {

std::string ClassName(const CDataType* type) { return WithoutTypeKeyword(type->GetText(0)); }

// Looks the method up with a single argument, a pointer to the type, so that a constructor needing
// more arguments is not taken for the default one. The variable exists just for this lookup and
// never enters a scope.
CFunction* FindObjectMethod(CDataType* type, bool destructor) {
  CVar this_var(0, "this", type, 1);
  std::vector<CVar*> args{&this_var};
  std::string name = ClassName(type);
  return type->FindMethod(destructor ? "~" + name : name, args, destructor);
}

uint32_t FileId(const char* file) {
  if (!file) return kNoFileId;
  int64_t id = GlobalScope()->GetFileId(file);
  // A negative id means the file is unknown; the plain cast would turn it into a huge but ordinary
  // looking id.
  return id < 0 ? kNoFileId : uint32_t(id);
}

// A node-free position for the generation seam.
COperand* Generate(COperation* operation, const char* file, int line) {
  // The result may be a new operand or one of the operation's own. Just its code is wanted here,
  // so the code moves into a fresh operand and the result itself is dropped below.
  COperand* generated = GenerateOperation(operation, int32_t(FileId(file)), uint16_t(line));
  if (!generated) return nullptr;
  COperand* code = NewCodeOperand();
  MoveAllToList1(code, generated);
  // Callers delete the operands they gave to the operation. If the result is one of those,
  // deleting it here as well would free it twice, so it is compared with the operands of both
  // operation shapes first.
  bool own = false;
  if (auto* two = dynamic_cast<C2OpOperation*>(operation))
    own = generated == two->left || generated == two->right;
  else if (auto* one = dynamic_cast<C1OpOperation*>(operation))
    own = generated == one->operand;
  if (!own) delete generated;
  return code;
}

// Moves the code of `part` to the end of `code`; false where there is none.
bool AppendPart(COperand* code, COperand* part) {
  // A null part leaves the code as it was, and the caller decides whether that is a failure. A
  // part that is there is used up: it is deleted once its code has moved.
  if (!part) return false;
  MoveAllToList1(code, part);
  delete part;
  return true;
}

// The code of `target = value` for two whole variables; null where it fails.
COperand* GenerateAssignVar(CVar* value_var, CVar* target_var, const char* file, int line) {
  // The operation takes the value first and the target second. Both operands stay owned by this
  // function, which relies on Generate sparing them even when one of them is the result.
  COperand* value = NewVarOperand(value_var, nullptr, 0);
  COperand* target = NewVarOperand(target_var, nullptr, 0);
  CAssignOperation assign(value, target, nullptr, false);
  COperand* part = Generate(&assign, file, line);
  delete value;
  delete target;
  return part;
}

// this = the object's address (a pointer variable plus the whole bytes of
// the offset, or the variable's address at the offset).
COperand* BindThis(CVar* this_var, CVar* var, uint16_t bit_offset, const char* file, int line) {
  COperand* code = NewCodeOperand();
  // A pointer variable already holds an address, so its value is copied and the offset is added
  // afterwards. For any other variable the offset goes into the operand whose address is taken.
  if (var->GetPointerLevel() != 0) {
    if (!AppendPart(code, GenerateAssignVar(var, this_var, file, line))) return Fail(code);
    // The offset is in bits and the pointer counts bytes: 24 bits add 3. Below 8 there is no whole
    // byte to add, and no addition is generated.
    if (bit_offset >= 8) {
      COperand* step = NewConstOperand(bit_offset / 8, GetUnsignedCharType(), 0);
      COperand* pointer = NewVarOperand(this_var, nullptr, 0);
      CPlusassignOperation add(step, pointer, nullptr, false);
      COperand* part = Generate(&add, file, line);
      delete step;
      delete pointer;
      if (!AppendPart(code, part)) return Fail(code);
    }
    return code;
  }
  COperand* object = NewVarOperand(var, nullptr, bit_offset);
  COpResult pointer_result(this_var->GetDataType(), 1);  // the address lands in a temporary
  CVarAddrOperation address(object, &pointer_result, 0);
  // The address is a value: the generated operand itself, not only its code.
  COperand* pointer = GenerateOperation(&address, int32_t(FileId(file)), uint16_t(line));
  // The operation may have exchanged its operand, and its result may be that operand or the
  // original one. The comparisons make sure that whatever is not the result is deleted once, while
  // the result lives on for the assignment below.
  if (address.operand != object && address.operand != pointer) delete address.operand;
  if (object != pointer) delete object;
  if (!pointer) return Fail(code);
  COperand* target = NewVarOperand(this_var, nullptr, 0);
  CAssignOperation assign(pointer, target, nullptr, false);
  COperand* part = Generate(&assign, file, line);
  delete pointer;
  delete target;
  if (!AppendPart(code, part)) return Fail(code);
  return code;
}

// The call of a method whose "this" is bound, built like every other call
// of the translation; false where it cannot be generated.
bool AppendMethodCall(COperand* code, CFunction* method, const char* file, int line) {
  COpResult call_result(method->GetReturnType(), 0);
  CCallOperation call(nullptr, &call_result, method->id, false);
  COperand* part = Generate(&call, file, line);
  if (!AppendPart(code, part)) return false;
  // Marked as called after the call has been generated, so a failed attempt leaves the method's
  // mark alone.
  method->SetCalled();
  return true;
}

// Lets the model, which sees just the TranslatorServices interface, reach the functions below.
// Destructor calls that come this way allow the virtual path.
class ObjectLifetimeServices : public TranslatorServices {
 public:
  COperand* GenerateDestructorCall(CVar* this_var, CDataType* type, uint16_t bit_offset,
                                   COperand* code, const char* file, int line) override {
    return DestroyObject(this_var, type, bit_offset, code, file, line, true);
  }
  COperand* GenerateConstructorCall(CVar* this_var, CDataType* type, uint16_t bit_offset,
                                    COperand* code, const char* file, int line) override {
    return ConstructObject(this_var, type, bit_offset, code, file, line);
  }
  // FSR0H takes the pointer's high byte (no code with 8-bit pointers).
  COperand* GenerateHighPointerCode(CVar* pointer, const char* file, int line) override {
    COperand* operand = NewVarOperand(pointer, nullptr, 0);
    CSetHiPtrValueOperation high(operand, 1);
    COperand* code = Generate(&high, file, line);
    delete operand;
    return code;
  }
  void OptimizeBuiltMethod(CFunction* method, const std::function<void()>& append_exit,
                           const std::function<void()>& close) override {
    FunctionBodySteps steps;
    steps.append_function_exit = append_exit;
    steps.close_function = close;
    RunFunctionBodyPasses(method, steps);
  }
};

// Has static storage, since the translator keeps a plain pointer to it for as long as a scope
// object has it installed.
ObjectLifetimeServices g_services;

}  // namespace

COperand* CallObjectMethod(CDataType* type, CVar* var, uint16_t bit_offset, COperand* code,
                           bool destructor, const char* file, int line) {
  CFunction* method = FindObjectMethod(type, destructor);
  if (!method) return code;
  CScope* saved = CurrentScope();
  // Added to the enclosing scope before the nested one is opened, so the pointer is not among the
  // temporaries of the nested scope.
  CVar* this_var = saved->AddTempVar(type, 1);
  if (!this_var) {
    ReportInternalErrorAt(file ? file : "", line, "can't create temporary variable");
    delete code;
    return nullptr;
  }
  // Ties the temporary to the called method, which will find its "this" there.
  this_var->function_id = method->id;
  // Temporaries made while the address is bound and the call is generated land in this scope, and
  // the two markers around the code carry its id.
  auto* nested = new CScope(AllocObjectId(), saved);
  SetCurrentScope(nested);
  COperand* call = BindThis(this_var, var, bit_offset, file, line);
  if (call && !AppendMethodCall(call, method, file, line)) call = Fail(call);
  if (call) {
    // The opening marker goes in front of code that already exists, because nothing is marked when
    // the generation fails.
    call->list1.insert(call->list1.begin(),
                       MakeInstr(INSTR_SCOPE_OPEN, 0, nested->id, 0, kNoFileId, kNoSourceLine));
    call->list1.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, nested->id, 0, kNoFileId, kNoSourceLine));
  }
  // Done on failure too: the nested scope has to be merged and the old one made current again
  // before the error return, or later declarations would go into a deleted scope.
  saved->MergeScope(nested, true);
  delete nested;
  SetCurrentScope(saved);
  if (!call) {
    ReportErrorAt(file ? file : "", line, "failed to generate expression");
    delete code;
    return nullptr;
  }
  // The caller may start with no code at all; an operand is made once there is something to put
  // into it.
  if (!code) code = NewCodeOperand();
  MoveAllToList1(code, call);
  delete call;
  return code;
}

COperand* ConstructObject(CVar* var, CDataType* type, uint16_t bit_offset, COperand* code,
                          const char* file, int line) {
  if (!type || !type->IsStructType()) return code;
  // The bases are handled here just for a type without a default constructor of its own. The
  // recursion applies the same rule to a base, so a base without one passes on to its own bases.
  if (!FindObjectMethod(type, false)) {
    if (std::vector<CDataType*>* bases = type->GetBases()) {
      for (CDataType* base : *bases) {
        code = ConstructObject(var, base, bit_offset, code, file, line);
        if (!code) return nullptr;
      }
    }
  }
  return CallObjectMethod(type, var, bit_offset, code, false, file, line);
}

COperand* DestroyObject(CVar* var, CDataType* type, uint16_t bit_offset, COperand* code,
                        const char* file, int line, bool allow_virtual) {
  if (!type || !type->IsStructType()) return code;
  CFunction* destructor = FindObjectMethod(type, true);
  // The slot stays -1 when there is no destructor or it is not virtual. Both cases take the direct
  // call below, which returns the code unchanged if no destructor is found. Past that point the
  // destructor is known to exist.
  int slot = destructor && destructor->virtual_marker ? type->GetVirtualMethodIndex(destructor)
                                                       : -1;
  if (!allow_virtual || slot < 0)
    return CallObjectMethod(type, var, bit_offset, code, true, file, line);

  // Through the table: W gets the slot's entry, then the virtual call.
  uint32_t file_id = FileId(file);
  if (!code) code = NewCodeOperand();
  // The destructor is known only at run time: like every call through the
  // slots, its "this" is a parameter of an unnamed pointer of the method's
  // type, and takes the object's own address (an element of an array, a
  // member object: the pointer plus the offset, or the variable's address),
  // which also leads to the table.
  CVar* callee = GlobalScope()->AddTempVar(destructor->virtual_marker, 0);
  CVar* object = CurrentScope()->AddTempVar(type, 1);
  if (!callee || !object) {
    ReportInternalErrorAt(file ? file : "", line, "can't create temporary variable");
    delete code;
    return nullptr;
  }
  // Ties the pointer to the unnamed callee as its parameter 0. It is marked as assigned by hand
  // because the assignment is generated directly by BindThis.
  object->function_id = callee->id;
  object->param_number = 0;
  object->assigned = true;
  if (!AppendPart(code, BindThis(object, var, bit_offset, file, line))) return Fail(code);
  // The new pointer already includes the offset, so the rest works from it with offset 0; using
  // the old offset again would count it twice.
  var = object;
  bit_offset = 0;
  CSetHiPtrValueOperation high(NewVarOperand(var, nullptr, 0), 1);
  COperand* high_code = Generate(&high, file, line);
  delete high.operand;
  // The result is not checked: with 8-bit pointers there is no high byte to set and no code comes
  // back, which is no failure.
  AppendPart(code, high_code);
  CVar* fsr = CurrentScope()->FindVar("$FSR", nullptr, true, nullptr);
  if (fsr) AppendPart(code, GenerateAssignVar(var, fsr, file, line));
  auto record = [&](uint32_t instr, uint8_t kind, uint32_t operand) {
    code->list1.push_back(MakeInstr(instr, kind, operand, 0, file_id, uint16_t(line)));
  };
  const uint32_t kIndf = 0xFF000002, kFsr = 0xFF000003;
  // The object's byte under FSR is the distance from there to its table, and adding it moves FSR
  // to slot 0. With the object at 0x20, a 5 stored there and slot 2, FSR goes from 0x20 to 0x25
  // and then to 0x27, and W is loaded from 0x27.
  record(INSTR_MEM_TO_W, kRecordRegister, kIndf);
  record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kFsr);
  // Slot 0 needs no step and slot 1 takes a single increment. From 2 on the number goes through W,
  // which is free again because its old value has already been added to FSR.
  if (slot == 1) {
    record(INSTR_INC_MEM, kRecordRegister, kFsr);
  } else if (slot > 1) {
    record(INSTR_NUM_TO_W, kRecordConstant, uint32_t(slot));
    record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kFsr);
  }
  // W must keep this entry until the virtual call, so nothing that changes W may be put in
  // between.
  record(INSTR_MEM_TO_W, kRecordRegister, kIndf);
  COperand* object_operand = NewVarOperand(var, nullptr, 0);
  CVirtualCallOperation call(object_operand, nullptr, destructor->virtual_marker);
  COperand* part = Generate(&call, file, line);
  delete object_operand;
  if (!AppendPart(code, part)) return Fail(code);
  return code;
}

ObjectLifetimeServicesScope::ObjectLifetimeServicesScope() { SetTranslatorServices(&g_services); }
// Sets null and does not bring back an earlier value, so two of these objects should not overlap:
// the end of one leaves the other without services.
ObjectLifetimeServicesScope::~ObjectLifetimeServicesScope() { SetTranslatorServices(nullptr); }

// The declaration translation's entry points.
COperand* ConstructDefault(CVar* var, uint16_t bit_offset, COperand* code,
                           const ParseNode& where) {
  return ConstructObject(var, var->GetDataType(), bit_offset, code, where.start.file.c_str(),
                         int(NodeLine(where)));
}

COperand* ConstructWithArguments(CVar* var, ParseNodeIterator arguments, ParseNodeIterator end,
                                 COperand* code, const ParseNode& where, uint32_t count) {
  CDataType* type = var->GetDataType();
  if (!type || !type->IsStructType() || arguments == end) return code;
  // Anything that is not an argument list or a template argument list, such as an initialiser
  // after '=', leaves the code unchanged.
  if (!TextStartsWith(*arguments, '(') && !TextStartsWith(*arguments, '<')) return code;
  const std::string name = ClassName(type);
  const std::string file = where.start.file;
  const int line = int(NodeLine(where));
  // Marks the opening parenthesis of the arguments. In the template form the list in angle
  // brackets comes first, and the template call sets this position itself.
  ParseNodeIterator open = arguments;
  std::vector<CFunction*> constructors;
  if (TextStartsWith(*arguments, '<')) {
    CFunction* instance = CompileTemplateCall(name, arguments + 1, end, where, &open);
    if (!instance) return Fail(code);
    constructors.push_back(instance);
  } else {
    constructors = GlobalScope()->FindFunctions(name, type);
  }
  if (constructors.empty()) {
    ReportError(where, "no appropriate constructor available for '" +
                           BoundedText(var->GetOriginalName()) + "'");
    return code;
  }
  if (open + 1 == end) return Fail(code);
  CFunction* chosen = nullptr;
  // Two different outcomes: false means that the matching itself failed, while true with nothing
  // chosen means that no constructor fits, which is reported here.
  if (!MatchOverloads(&constructors, open + 1, end, &chosen)) return Fail(code);
  if (!chosen) {
    ReportError(where, "arguments of '" + BoundedText(name) +
                           "' don't match the parameters of call");
    return Fail(code);
  }

  // Each element of an array of objects is built by the same constructor
  // from the same arguments, evaluated again for every element, in order.
  for (uint32_t element = 0; element < count; ++element) {
    // The object is the constructor's hidden first parameter; the arguments
    // follow it, all inside one block scope.
    NestedScope nested;
    nested.Enter();
    CVar* this_var = nested.saved()->AddTempVar(type, 1);
    if (!this_var) {
      ReportInternalError(where, "can't create temporary variable");
      return Fail(code);
    }
    this_var->function_id = chosen->id;
    this_var->param_number = 0;
    // The offset of the element in bits: for a type of 24 bits, element 2 starts at bit 48, which
    // is 6 bytes into the array.
    COperand* call = BindThis(this_var, var, uint16_t(element * type->GetBitSize()),
                              file.c_str(), line);
    if (!call) {
      ReportError(where, "failed to generate expression");
      return Fail(code);
    }
    // Starts again at the parenthesis for each element, since the call translation receives the
    // position by pointer and may move it.
    ParseNodeIterator position = open;
    // The code that binds "this" is handed in as the start of the call's code, so it comes ahead
    // of the arguments.
    COperand* produced = TranslateFunctionCall(&position, end, call, chosen, nullptr, name,
                                               nullptr, false, where, nullptr, false, this_var);
    if (!produced) return Fail(code);
    produced = WrapInScopeMarkers(produced, nullptr);
    nested.Leave();
    if (!code) code = NewCodeOperand();
    MoveAllToList1(code, produced);
    code->MoveCodeFrom(produced);
    delete produced;
  }
  return code;
}

}  // namespace ardix
}  // namespace tarvix
