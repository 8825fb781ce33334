// Initial values of a declared variable: one expression, a string, or a
// brace list element by element (rows, members, nested lists); rom
// variables refer to a constant data object of the unit instead.
#include <vector>

#include "codegen/operation.h"
#include "codegen/links/operator_links.h"
#include "driver/driver_environment.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

// A brace or comma of the initializer's own text: a character constant
// ('{', '}' or ',') reaches here as a constant whose text is that
// character, and is a value, not punctuation.
bool IsPunctuation(const ParseNode& node, char c) {
  return node.id != int_constant_ID && node.id != char_literal_ID && TextStartsWith(node, c);
}

constexpr uint16_t kNoMember = 0xFFFF;

bool IsAggregate(const CVar* var) {
  return var->GetDataType() && var->GetDataType()->IsStructType() && var->GetPointerLevel() == 0;
}

uint32_t ElementCount(const DimensionList& dims) {
  uint32_t count = 1;
  for (uint16_t d : dims) count *= d;
  return count;
}

// The byte an object of class type keeps for its class; a pointer has none,
// and an array's elements step over their own.
uint16_t FirstMemberOffset(const CVar* var) {
  const CDataType* type = var->GetDataType();
  return type && type->GetKind() == kKindClass && var->GetPointerLevel() == 0 &&
                 var->GetDimensions().empty()
             ? 1
             : 0;
}

bool AppendAssignment(COperand* value, COperand* target, const ParseNode& at, COperand* code) {
  const int errors_before = ErrorCount;
  COperand* generated = GenerateAssignment(value, target, at);
  if (!generated) {
    ReportInternalErrorUnlessReported(errors_before, at,
                                      "failed to generate assignment expression");
    return false;
  }
  MoveAllToList1(code, generated);
  delete generated;
  return true;
}

COperand* EnsureCode(COperand* code) { return code ? code : NewCodeOperand(); }

// ---- rom variables -------------------------------------------------------

// One byte of a rom object: the low byte of an integer constant, an
// enumerator or an expression that folds to a constant. A name that a
// nearer variable takes from an enumerator is that variable, no constant.
bool RomElementByte(ParseNodeIterator it, uint8_t* byte) {
  int64_t value = 0;
  const std::string name = TrimmedText(*it);
  if (IsIntConstNode(*it, &value)) {
  } else if (!VariableHidingEnumerator(name) &&
             CurrentScope()->FindEnumElement(name, nullptr, &value, nullptr)) {
  } else {
    COpResult free_result;
    free_result.InitKind(kResultFromOperands);
    COperand* operand = TranslateNode(NodeRange{it, it + 1}, &free_result, false);
    bool constant = operand && operand->kind == kOperandConst;
    if (constant) value = operand->GetConstValue();
    delete operand;
    if (!constant) return false;
  }
  *byte = uint8_t(value);
  return true;
}

bool RomListBytes(NodeRange list, std::vector<uint8_t>* bytes) {
  auto it = list.first;
  if (it != list.last && IsPunctuation(*it, '{')) ++it;
  for (;;) {
    if (it == list.last) return false;
    uint8_t byte = 0;
    if (!RomElementByte(it, &byte)) return false;
    bytes->push_back(byte);
    ++it;
    if (it == list.last) return false;
    if (IsPunctuation(*it, '}')) return true;
    if (!IsPunctuation(*it, ',')) return false;
    ++it;
  }
}

COperand* InitializeRom(NodeRange initializer, CVar* var, COperand* code) {
  const ParseNode& at = *initializer.first;
  const DimensionList& dims = var->GetDimensions();
  bool pointer = var->GetOwnPointerLevel() == 1 && dims.empty();
  if (!pointer && dims.size() != 1) {
    ReportError(at, "only 8 bit pointers or one-dimensional arrays can have 'rom' storage type");
    return Fail(code);
  }
  std::vector<uint8_t> bytes;
  bool string = false;
  if (at.id == string_literal_ID) {
    if (!GetStringLiteralBytes(at, &bytes)) {
      ReportInternalError(at, "can't get string data");
      return Fail(code);
    }
    string = true;
  } else if (at.id == initializer_helper_ID) {
    if (!RomListBytes(ChildrenOf(at), &bytes)) {
      ReportError(at, "error in rom object initialization");
      return Fail(code);
    }
  } else if (!RomInitializerBytes(initializer, &bytes)) {
    ReportError(at, "error in rom object initialization");
    return Fail(code);
  }
  if (!dims.empty() && dims.back() == 0) {
    DimensionList sized = dims;
    sized.back() = uint16_t(bytes.size());
    var->SetDimensions(&sized, at.start.file.c_str(), at.start.line);
  } else if (!dims.empty() && bytes.size() > dims.back() + (string ? 1u : 0u)) {
    ReportError(at, "too many initializers");
    return Fail(code);
  }
  CConstObj* object = GlobalScope()->AddConstObj(bytes.data(), int(bytes.size()), string);
  if (!object) return Fail(code);
  code = EnsureCode(code);
  code->list1.push_back(MakeInstrAt(INSTR_ADDR_TO_W, kRecordConstant, object->id, at));
  code->list1.push_back(MakeInstrAt(INSTR_W_TO_MEM, kRecordRegister, var->id, at));
  return code;
}

// ---- brace lists ---------------------------------------------------------

COperand* InitializeFromString(const ParseNode& literal, CVar* var, COperand* code,
                               uint32_t bit_offset, int dims_stepped_into);

// A member or a row seen as a variable of its own, removed again after use.
struct Temporary {
  CVar* var = nullptr;
  ~Temporary() {
    if (var) CurrentScope()->RemoveVar(var);
  }
};

// Whether the brace lists of the declaration being initialised zero what
// they leave out: an automatic local of C or C++ lies in memory an earlier
// call may have left bytes in. (Set by the outermost InitializeVariable.)
int initializing_depth = 0;
bool zero_left_out = false;

// One byte of `var`, `byte` bytes in, set to zero.
bool ZeroByte(CVar* var, uint32_t byte, const ParseNode& at, COperand** code) {
  COperand* target = NewVarOperand(var, GetUnsignedCharType(), uint16_t(byte * 8));
  target->pointer_level = 0;
  target->access_flag1 = 1;
  *code = EnsureCode(*code);
  return AppendAssignment(NewConstOperand(0, GetUnsignedCharType(), 0), target, at, *code);
}

// The members and elements a brace list of an automatic local leaves out
// start at zero: those of a structure or class past the `count` the list
// gave (`running` bytes of them), the elements of an array past its first
// `running` bytes. A union keeps the bytes of its other members as they
// are, and an array of bits is left alone.
bool ZeroRest(CVar* var, bool aggregate, uint32_t running, uint32_t count, uint16_t offset,
              const ParseNode& at, COperand** code) {
  CDataType* type = var->GetDataType();
  if (!zero_left_out || !type || type->GetBitSize() == 1) return true;
  if (aggregate) {
    if (type->GetKind() == kKindUnion) return true;
    for (uint32_t k = count;; ++k) {
      CVar* member = type->GetMemberByIndex(uint16_t(k));
      if (!member) return true;
      const uint16_t bits = type->GetMemberOffset(uint16_t(k));
      if (member->IsStatic() || bits == kNoMember || bits % 8 != 0 || bits / 8u < running)
        continue;
      for (uint32_t i = 0; i < member->GetBitSize() / 8u; ++i)
        if (!ZeroByte(var, bits / 8u + offset + i, at, code)) return false;
    }
  }
  if (var->GetDimensions().empty() || var->GetElementBitSize() % 8 != 0) return true;
  for (uint32_t byte = running; byte < var->GetBitSize() / 8u; ++byte)
    if (!ZeroByte(var, byte + offset, at, code)) return false;
  return true;
}

COperand* InitializeList(NodeRange list, CVar* var, COperand* code, uint16_t offset) {
  CDataType* type = var->GetDataType();
  const DimensionList& dims = var->GetDimensions();
  bool aggregate = dims.empty() && IsAggregate(var);
  bool open_dimension = false;
  for (uint16_t d : dims) open_dimension = open_dimension || d == 0;
  uint32_t size = var->GetBitSize() / 8;
  uint32_t running = 0;
  uint32_t count = 0;
  auto it = list.first;
  if (it != list.last && IsPunctuation(*it, '{')) ++it;
  while (it != list.last && !IsPunctuation(*it, '}')) {
    const ParseNode& element = *it;
    // Room for one more element?
    if ((!dims.empty() && running >= size && !open_dimension) ||
        (dims.empty() && !aggregate && count > 0) ||
        (aggregate && (type->GetMemberOffset(uint16_t(count)) == kNoMember ||
                       !type->GetMemberByIndex(uint16_t(count))))) {
      ReportError(element, "too many initializers");
      return Fail(code);
    }
    uint32_t element_bytes = 0;
    if (aggregate && (element.id == string_literal_ID || element.id == initializer_helper_ID)) {
      // The member seen as a variable of its own, at its bytes.
      Temporary member;
      CDataType* member_type = type->GetMemberType(uint16_t(count));
      member.var = CurrentScope()->AddTempVarFor(var, member_type,
                                                 type->GetMemberPointerLevel(uint16_t(count)));
      if (!member.var) return Fail(code);
      if (const DimensionList* member_dims = type->GetMemberDimensions(uint16_t(count)))
        if (!member_dims->empty()) member.var->SetDimensions(member_dims, nullptr, 0);
      uint16_t at = uint16_t(type->GetMemberOffset(uint16_t(count)) / 8 +
                             FirstMemberOffset(member.var) + offset);
      code = EnsureCode(code);
      if (element.id == string_literal_ID)
        code = InitializeFromString(element, member.var, code, uint32_t(at) * 8, 0);
      else
        code = InitializeVariable(ChildrenOf(element), member.var, code, at);
      if (!code) return nullptr;
      element_bytes = member.var->GetBitSize() / 8;
    } else if (element.id == string_literal_ID) {
      if (dims.empty() && var->GetPointerLevel() == 0) {
        ReportInternalError(element, "complex initialisation failed");
        return Fail(code);
      }
      code = InitializeFromString(element, var, EnsureCode(code), (running + offset) * 8, 1);
      if (!code) return nullptr;
      element_bytes = var->GetOwnPointerLevel() || dims.empty()
                          ? uint32_t(var->GetElementBitSize() / 8)
                          : uint32_t(var->GetElementBitSize() / 8) * dims.back();
    } else if (element.id == initializer_helper_ID && !dims.empty()) {
      // A row (or one element) seen as a variable of its own.
      Temporary row;
      DimensionList rest(dims.begin() + 1, dims.end());
      row.var = CurrentScope()->AddTempVarFor(var, type, var->GetOwnPointerLevel());
      if (!row.var) return Fail(code);
      if (!rest.empty()) row.var->SetDimensions(&rest, nullptr, 0);
      uint16_t at = uint16_t(running + FirstMemberOffset(row.var) + offset);
      code = InitializeVariable(ChildrenOf(element), row.var, EnsureCode(code), at);
      if (!code) return nullptr;
      element_bytes = row.var->GetBitSize() / 8;
    } else {
      // First as a value of the variable's own type, quietly: an aggregate
      // may take a whole object; otherwise the element of the member due.
      const uint16_t level = var->GetOwnPointerLevel();
      COperand* value = nullptr;
      COperand* target = nullptr;
      bool fits = false;
      {
        MessagesMuted muted;
        COpResult wanted(type, level);
        value = TranslateNode(NodeRange{it, it + 1}, &wanted, false);
      }
      if (value) {
        value->FlattenCode();
        target = NewVarOperand(var, type, uint16_t((running + offset) * 8));
        target->pointer_level = level;
        target->access_flag1 = 1;
        element_bytes = target->GetBitSize() / 8;
        bool conversion = false;
        if (aggregate) {
          MessagesMuted muted;  // the member's check below speaks for it
          fits = CheckOperandTypesAt(element, value, target, "=", &conversion);
        } else {
          fits = CheckOperandTypesAt(element, value, target, "=", &conversion);
        }
      }
      if (!fits && aggregate) {
        delete value;
        delete target;
        const uint16_t index = uint16_t(count);
        CDataType* member_type = type->GetMemberType(index);
        const uint16_t member_level = type->GetMemberPointerLevel(index);
        COpResult wanted(member_type, member_level);
        value = TranslateNode(NodeRange{it, it + 1}, &wanted, false);
        if (!value) return Fail(code);
        value->FlattenCode();
        target = NewVarOperand(var, member_type,
                               uint16_t(type->GetMemberOffset(index) + offset * 8u));
        target->pointer_level = member_level;
        target->access_flag1 = 1;
        element_bytes = target->GetBitSize() / 8;
        bool conversion = false;
        if (!CheckOperandTypesAt(element, value, target, "=", &conversion)) {
          CheckOperandTypesAt(element, value, target, "=", nullptr);
          return Fail(code, Fail(value, target));
        }
      } else if (!fits) {
        // A value that does not fit says why; a failed translation is
        // reported by its own messages.
        if (value) CheckOperandTypesAt(element, value, target, "=", nullptr);
        delete target;
        return Fail(code, value);
      }
      code = EnsureCode(code);
      if (!AppendAssignment(value, target, element, code)) return Fail(code);
    }
    running += element_bytes;
    ++count;
    ++it;
    if (it == list.last) break;
    if (IsPunctuation(*it, '}')) break;
    if (!IsPunctuation(*it, ',')) {
      ReportError(*it, "unexpected token '" + BoundedText(TrimmedText(*it)) + "'");
      return Fail(code);
    }
    ++it;
  }
  if (!ZeroRest(var, aggregate, running, count, offset, *list.first, &code)) return Fail(code);
  if (!dims.empty()) {
    if (dims.back() == 0 || (open_dimension && dims.size() > 1)) {
      if (dims.size() > 1) {
        ReportError(*list.first, "can't initialize multy dimensional array with empty dimension");
        return Fail(code);
      }
      DimensionList sized = dims;
      sized.back() = uint16_t(count);
      var->SetDimensions(&sized, nullptr, 0);
    } else if (ElementCount(dims) < count) {
      ReportError(*list.first, "too many initializers");
      return Fail(code);
    }
  }
  return EnsureCode(code);
}

COperand* InitializeFromString(const ParseNode& literal, CVar* var, COperand* code,
                               uint32_t bit_offset, int dims_stepped_into) {
  CDataType* type = var->GetDataType();
  if (IsAggregate(var)) {
    const char* kind = type->GetKind() == kKindUnion   ? "union"
                       : type->GetKind() == kKindClass ? "class"
                                                       : "struct";
    ReportError(literal, std::string("can't assign string to '") + kind + "' variable");
    return Fail(code);
  }
  std::vector<uint8_t> bytes;
  if (!GetStringLiteralBytes(literal, &bytes)) {
    ReportInternalError(literal, "can't get string data");
    return Fail(code);
  }
  const DimensionList& dims = var->GetDimensions();
  code = EnsureCode(code);
  if (var->GetOwnPointerLevel() > 0) {
    if (int(dims.size()) != dims_stepped_into) {
      ReportError(literal, "incompatible initializer type");
      return Fail(code);
    }
    CDataType* element = nullptr;
    if (var->GetOwnPointerLevel() == 1) {
      uint16_t bits = type->GetBitSize();
      if (bits == 0) {
        ReportError(literal, "array of 'void' members can't get assigned to a string");
        return Fail(code);
      }
      if (bits == 1) {
        ReportError(literal, "array of 1-bit long members can't get assigned to a string");
        return Fail(code);
      }
      element = GlobalScope()->FindIntegerType(bits, false, false);
    } else {
      element = GetPointerDataType();
    }
    CScope* home = var->IsStatic() ? static_cast<CScope*>(GlobalScope()) : CurrentScope();
    CVar* hidden = home->AddTempVar(element, 0);
    DimensionList length{uint16_t(bytes.size())};
    hidden->SetDimensions(&length, nullptr, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
      COperand* value = NewConstOperand(bytes[i], GetUnsignedCharType(), 0);
      COperand* target = NewVarOperand(hidden, nullptr, uint16_t(i * element->GetBitSize()));
      target->SetPointerLevel(target->pointer_level - 1);  // one element, not the array
      if (!AppendAssignment(value, target, literal, code)) return Fail(code);
    }
    hidden->assigned = true;
    CVarAddrOperation address(NewVarOperand(hidden, nullptr, 0), nullptr, 0);
    COperand* pointer = GenerateInto(&address, literal);
    delete address.operand;
    if (!pointer) {
      ReportError(literal, "failed to generate expression");
      return Fail(code);
    }
    COperand* target = NewVarOperand(var, nullptr, uint16_t(bit_offset));
    if (!AppendAssignment(pointer, target, literal, code)) return Fail(code);
    return code;
  }
  if (dims.empty()) {
    ReportError(literal, "incompatible initializer type");
    return Fail(code);
  }
  // Only the bytes the array (or the row) holds are stored.
  uint16_t element_bits = var->GetElementBitSize();
  uint32_t room = dims_stepped_into >= int(dims.size()) ? 1 : dims.back();
  if (dims_stepped_into == 0) room = ElementCount(dims);
  if (room && bytes.size() > room) {
    ReportError(literal, "too many initializers");
    return Fail(code);
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    COperand* value = NewConstOperand(bytes[i], GetUnsignedCharType(), 0);
    COperand* target = NewVarOperand(var, nullptr, uint16_t(i * element_bits + bit_offset));
    target->SetPointerLevel(target->pointer_level - 1);  // one element, not the array
    if (!AppendAssignment(value, target, literal, code)) return Fail(code);
  }
  return code;
}

}  // namespace

bool RomInitializerBytes(NodeRange initializer, std::vector<uint8_t>* bytes) {
  if (initializer.empty()) return false;
  if (IsPunctuation(*initializer.first, '{')) return RomListBytes(initializer, bytes);
  // One value, as a RAM table takes it: the first byte.
  uint8_t byte = 0;
  if (initializer.first + 1 != initializer.last || !RomElementByte(initializer.first, &byte))
    return false;
  bytes->push_back(byte);
  return true;
}

COperand* InitializeVariable(NodeRange initializer, CVar* var, COperand* code,
                             uint16_t byte_offset) {
  struct Depth {
    Depth(const CVar* var) {
      if (initializing_depth++ == 0)
        zero_left_out = CurrentVariant().front_end != FrontEnd::Basic &&
                        CurrentScope() != GlobalScope() && !var->IsStatic();
    }
    ~Depth() { --initializing_depth; }
  } depth(var);
  if (initializer.empty()) return Fail(code);
  const ParseNode& first = *initializer.first;
  if (var->IsInLinearAddressRange()) {
    ReportError(first, "initialization of variables located in linear address range is not "
                       "supported (variable '" +
                           BoundedText(var->GetOriginalName()) + "')");
    return Fail(code);
  }
  // A rom pointer set from an expression (another rom pointer, a rom
  // array's name) takes its value as an assignment would; strings and
  // lists make the rom object the pointer starts at.
  const bool rom_pointer_value = var->GetOwnPointerLevel() == 1 && var->GetDimensions().empty() &&
                                 first.id != string_literal_ID &&
                                 first.id != initializer_helper_ID && !IsPunctuation(first, '{');
  if (IsRomType(var->GetDataType()) && !rom_pointer_value)
    return InitializeRom(initializer, var, code);
  if (first.id == initializer_helper_ID)
    return InitializeVariable(ChildrenOf(first), var, code, byte_offset);
  if (first.id == string_literal_ID)
    return InitializeFromString(first, var, code, uint32_t(byte_offset) * 8, 0);
  if (IsPunctuation(first, '{')) return InitializeList(initializer, var, code, byte_offset);
  // One value would be stored over the array as though it were a pointer.
  if (!var->GetDimensions().empty()) {
    ReportError(first, "can't initialize array '" + BoundedText(var->GetOriginalName()) +
                           "' with a single value");
    return Fail(code);
  }

  COperand* target = NewVarOperand(var, nullptr, uint16_t(byte_offset * 8));
  COpResult wanted(var->GetDataType(), var->GetOwnPointerLevel());
  COperand* value = TranslateNode(initializer, &wanted, false);
  if (!value) {
    delete target;
    return Fail(code);
  }
  value->FlattenCode();
  // As a plain assignment: a pointer that starts at what new made knows
  // how many objects delete has to destroy.
  if (byte_offset == 0) TakeAllocationSizes(var, value);
  target->access_flag1 = 1;
  if (!CheckOperandTypesAt(first, value, target, "=", nullptr)) {
    delete target;
    return Fail(code, value);
  }
  WarnUninitializedLocal(value, first);
  code = EnsureCode(code);
  if (!AppendAssignment(value, target, first, code)) return Fail(code);
  return code;
}

}  // namespace ardix
}  // namespace tarvix
