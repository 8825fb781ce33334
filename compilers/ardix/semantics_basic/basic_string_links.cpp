/*
 * Generates the PIC instruction records for assigning, comparing and concatenating strings.
 * InstallBasicStringLinks registers four wrapped links; the wrapper runs a link and then puts the
 * operands' own code ahead of the records it made. A link returns null with *handled still false
 * when the operands are not its business, and null with *handled set when they are but it can
 * produce no code. The links collect their output in a Records object, which stamps the source
 * position on the records, and return it as the code list of an operand. Lengths and loop counts
 * are settled at compile time, so copies and comparisons come out unrolled byte by byte.
 */
#include "semantics_basic/basic_string_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "codegen/instr_codes.h"
#include "codegen/links/operator_links.h"
#include "codegen/links/string_links.h"
#include "codegen/operation.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/translation_context.h"
#include "semantics_basic/basic_type_resolution.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsLiteral(const COperand* operand) { return operand && operand->kind == kOperandString; }

// Tests the type alone, so an operand that passes may still have no variable behind it; the links
// check GetVar() separately before they address its bytes.
bool IsStringVariable(const COperand* operand) {
  return operand && !IsLiteral(operand) && IsStringType(operand->data_type);
}

// Characters beside numbers or each other go to the number operations.
bool NoWholeString(const COperand* first, const COperand* second) {
  // A true result makes the comparison and concatenation links decline with *handled left false.
  return !IsWholeString(first) && !IsWholeString(second);
}

// The literal's text up to its first zero byte.
std::string LiteralText(const COperand* operand) {
  std::string text = operand->text;
  size_t zero = text.find('\0');
  return zero == std::string::npos ? text : text.substr(0, zero);
}

// The records of one link at the operation's source position.
class Records {
 public:
  Records(int32_t file_id, uint16_t line) : file_id_(uint32_t(file_id)), line_(line) {}

  // The other adders end up here. The extra field is set after MakeInstr; it holds a bit number
  // for the bit instructions and a label for the branches on Z.
  void Add(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index = 0,
           uint32_t extra = 0) {
    SInstr record = MakeInstr(code, kind, operand, byte_index, file_id_, line_);
    record.extra = extra;
    list_.push_back(record);
  }
  void Literal(uint32_t code, uint8_t value) { Add(code, kRecordConstant, value); }
  // A byte of a variable operand: its own offset counts.
  void Byte(uint32_t code, const COperand* variable, uint16_t index, uint32_t extra = 0) {
    // The variable must exist, since GetVar() is dereferenced unchecked. byte_offset is divided by
    // 8 to get bytes: an offset of 16 with index 1 addresses byte 16 / 8 + 1 = 3 of the variable.
    Add(code, kRecordRegister, variable->GetVar()->id,
        uint16_t(variable->byte_offset / 8 + index), extra);
  }
  // GOTO (199) and labels (272) carry the label as their operand, the
  // branches on Z (193, 194) in their extra field.
  void Jump(uint32_t code, uint32_t label) {
    if (code == INSTR_GOTO_IF_Z || code == INSTR_GOTO_IF_NOT_Z)
      Add(code, 0, 0, 0, label);
    else
      Add(code, 0, label);
  }

  // The operands' own code goes first, in the operation's order.
  void TakeOperandCode(C2OpOperation* operation) {
    COperand* parts[2] = {operation->left, operation->right};
    // With order_flag set, the code of the right operand is emitted before that of the left.
    if (operation->order_flag) std::swap(parts[0], parts[1]);
    InstrList before;
    for (COperand* part : parts) {
      if (!part) continue;
      for (InstrList* list : {&part->list1, &part->list2, &part->list3}) {
        before.insert(before.end(), list->begin(), list->end());
        // Emptying the list as it is taken keeps the code from being emitted a second time, also
        // when both sides are the same operand.
        list->clear();
      }
    }
    // Inserted at the front, so records already collected here still run after the operands have
    // been computed.
    list_.insert(list_.begin(), before.begin(), before.end());
  }

  const InstrList& list() const { return list_; }

  COperand* ToCode() {
    COperand* code = NewCodeOperand();
    code->list1 = list_;
    return code;
  }

 private:
  uint32_t file_id_;
  uint16_t line_;
  InstrList list_;
};

// Size of the whole variable in bytes, for example 80 bits give 10. An operand without a variable
// gives 0, which callers have to expect.
uint16_t SizeOf(const COperand* variable) {
  const CVar* var = variable->GetVar();
  return var ? uint16_t(var->GetBitSize() / 8) : 0;
}

CDataType* ByteType() { return GlobalScope()->FindIntegerType(8, false, false); }

CDataType* StringType() { return CurrentScope()->FindDataType("string", nullptr); }

// ---- assignment ----------------------------------------------------------

// A byte array (its address) or a pointer to bytes.
bool IsBytePointer(const COperand* operand) {
  // Strings are excluded although their elements may be bytes too: AssignString copies those
  // directly from variable to variable instead of through FSR.
  return operand && !IsLiteral(operand) && operand->GetPointerLevel() == 1 && operand->data_type &&
         operand->data_type->GetBitSize() == 8 && !IsStringType(operand->data_type);
}

// FSR addresses the bytes the pointer points at. The PIC18 takes the
// pointer's high byte into FSR0H; the 14-bit cores take it as any access
// through a pointer there does (IRP on the mid-range core).
bool LoadFsrFromPointer(COperand* pointer, Records* records, int32_t file_id, uint16_t line) {
  const ModelSettings& model = GetModelSettings();
  auto load_high = GetVariantRoutines().LoadPointerHigh;
  if (model.Pic16Build && load_high && WidePointers()) {
    std::vector<SInstr> high;
    // These records are a template: those that select the left operand are pointed at the
    // pointer's own bytes below, and the rest are taken over unchanged. Labels are left out of the
    // replacement because their operand is a label number, not a choice of operand.
    if (!load_high(&high, false)) return false;
    for (const SInstr& r : high) {
      if (r.kind == kRecordSelector && r.operand == kSelectLeft && r.code != INSTR_LABEL)
        records->Byte(r.code, pointer, r.byte_index, r.extra);
      else
        records->Add(r.code, r.kind, r.operand, r.byte_index, r.extra);
    }
  } else {
    // The generated operand serves just as a carrier for its records, so it is deleted once they
    // have been copied.
    CSetHiPtrValueOperation set_high(pointer, 1);
    COperand* high = set_high.generate(file_id, line);
    if (!high) return false;
    for (const SInstr& r : high->list1) records->Add(r.code, r.kind, r.operand, r.byte_index, r.extra);
    delete high;
  }
  // Both branches above deal with the high part alone; the low byte goes through W into FSR0L
  // here.
  records->Byte(INSTR_MEM_TO_W, pointer, 0);
  records->Add(INSTR_W_TO_MEM, kRecordRegister, kRegFSR0L);
  return true;
}

// Every byte of the string comes from where the pointer points, the
// pointed-to terminator and what follows it included. The mid-range core
// has no post-increment register: it steps FSR itself (the enhanced core
// reads with MOVIW FSR0++).
COperand* CopyThroughPointer(C2OpOperation* operation, int32_t file_id, uint16_t line) {
  COperand* pointer = operation->left;
  COperand* target = operation->right;
  // Fails when the target has no variable to write to or when the assignment itself is expected to
  // yield a result.
  if (!target->GetVar() || operation->result) return nullptr;
  Records records(file_id, line);
  // An address that is worked out (an array's) is kept in a pointer of its
  // own first.
  std::unique_ptr<COperand> kept;
  if (!pointer->GetVar()) {
    CVar* temp = CurrentScope()->AddTempVar(pointer->data_type, pointer->pointer_level);
    if (!temp) return nullptr;
    temp->assigned = true;
    // The operand has to outlive the loading of FSR, because pointer refers to it from here on. It
    // is freed on return; the records keep just the id of the temporary, which was added to the
    // current scope.
    kept.reset(NewVarOperand(temp, nullptr, 0));
    COperand* stored = nullptr;
    {
      CAssignOperation assign(pointer, kept.get(), nullptr, false);
      stored = assign.generate(file_id, line);
    }
    if (!stored) return nullptr;
    // These records come first in the output: the temporary must hold the address before FSR is
    // loaded from it.
    for (InstrList* list : {&stored->list1, &stored->list2, &stored->list3})
      for (const SInstr& r : *list) records.Add(r.code, r.kind, r.operand, r.byte_index, r.extra);
    // generate may hand back one of the operands it was given. Those have other owners, the
    // unique_ptr and the operation, so deleting them here would free them twice.
    if (stored != kept.get() && stored != pointer) delete stored;
    pointer = kept.get();
  }
  if (!LoadFsrFromPointer(pointer, &records, file_id, line)) return nullptr;
  const ModelSettings& model = GetModelSettings();
  const bool post_increment = !model.Pic16Build || model.EnhancedCore;
  const uint16_t size = SizeOf(target);
  // The count comes from the target alone. A 4-byte target gives four reads and four writes;
  // without post-increment there are three steps of FSR between them, since the first read uses
  // the address just loaded.
  for (uint16_t i = 0; i < size; ++i) {
    if (post_increment) {
      records.Add(INSTR_MEM_TO_W, kRecordRegister, kRegPOSTINC0);
    } else {
      if (i > 0) records.Add(INSTR_INC_MEM, kRecordRegister, kRegFSR0L);
      records.Add(INSTR_MEM_TO_W, kRecordRegister, kRegINDF0);
    }
    records.Byte(INSTR_W_TO_MEM, target, i);
  }
  return records.ToCode();
}

COperand* AssignString(C2OpOperation* operation, int32_t file_id, uint16_t line, bool* handled) {
  COperand* value = operation->left;
  COperand* target = operation->right;
  // Not a string target: *handled stays false and the link declines.
  if (!IsStringType(target->data_type)) return nullptr;
  if (IsBytePointer(value)) {
    *handled = true;
    return CopyThroughPointer(operation, file_id, line);
  }
  *handled = true;
  Records records(file_id, line);
  if (IsLiteral(value)) {
    if (!target->GetVar() || operation->result) return nullptr;
    std::string text = LiteralText(value);
    uint16_t size = SizeOf(target);
    // Without this check, size - 1u below would wrap round to a huge count.
    if (size == 0) return nullptr;
    // The terminator always lies inside the variable.
    size_t count = std::min<size_t>(text.size(), size - 1u);
    // "abc" into a 10-byte variable writes bytes 0 to 2 and clears byte 3. Twelve characters into
    // the same variable are cut to min(12, 9) = 9, and byte 9 is cleared.
    for (size_t i = 0; i < count; ++i) {
      records.Literal(INSTR_NUM_TO_W, uint8_t(text[i]));
      records.Byte(INSTR_W_TO_MEM, target, uint16_t(i));
    }
    records.Byte(INSTR_CLR_MEM, target, uint16_t(count));
    return records.ToCode();
  }
  // One character goes in as a number, below.
  if (IsStringVariable(value) && IsWholeString(value)) {
    // Both sides are addressed byte by byte through Records::Byte, which needs their variables.
    if (!value->GetVar() || !target->GetVar() || operation->result) return nullptr;
    uint16_t count = std::min(SizeOf(value), SizeOf(target));
    for (uint16_t i = 0; i < count; ++i) {
      records.Byte(INSTR_MEM_TO_W, value, i);
      records.Byte(INSTR_W_TO_MEM, target, i);
    }
    return records.ToCode();
  }
  // A number goes into the first character.
  CDataType* saved = target->data_type;
  // The target poses as a plain 8-bit integer while the number assignment is generated. The
  // operand belongs to the operation, so its type and pointer level must be put back before any
  // return.
  uint16_t saved_level = target->pointer_level;
  target->data_type = GlobalScope()->FindIntegerType(8, true, false);
  target->pointer_level = 0;
  // The cast relies on this link being called with a CAssignStringOperation. Naming the class in
  // the call bypasses virtual dispatch, so exactly that class's generate runs.
  auto* assign = static_cast<CAssignStringOperation*>(operation);
  COperand* out = assign->CAssignBitOperation::generate(file_id, line);
  target->data_type = saved;
  target->pointer_level = saved_level;
  return out;
}

// ---- comparisons ---------------------------------------------------------

// The comparison's 0 or 1 goes into a byte of its own.
COperand* NewResultByte(Records* records, bool initial) {
  // Returns null, with no record added, if the scope gives no temporary. Otherwise the byte is
  // cleared first and bit 0 is set afterwards if the starting value is 1, so the other bits are
  // zero.
  CVar* temp = CurrentScope()->AddTempVar(ByteType(), 0);
  if (!temp) return nullptr;
  temp->assigned = true;
  COperand* result = NewVarOperand(temp, nullptr, 0);
  records->Byte(INSTR_CLR_MEM, result, 0);
  if (initial) records->Byte(INSTR_SET_BIT, result, 0, 0);
  return result;
}

// Replaces list1 with a copy of the records, so it has to be called after the last record was
// added.
COperand* WithCode(COperand* result, const Records* records) {
  result->list1 = records->list();
  return result;
}

// Serves both == and <>, chosen by equal. For a condition it emits jumps: target1 is taken when
// the comparison is false, target2 when it is true, and running off the end of the code also means
// true. Otherwise the outcome is bit 0 of a new byte. A literal may stand on either side, since
// equality does not depend on the order.
COperand* CompareStrings(C2OpOperation* operation, int32_t file_id, uint16_t line,
                         bool* handled, bool equal) {
  COperand* first = operation->left;
  COperand* second = operation->right;
  COperand* a = nullptr;
  COperand* b = nullptr;
  if (NoWholeString(first, second)) return nullptr;
  if (IsStringVariable(first)) {
    a = first;
    b = second;
  } else if (IsStringVariable(second)) {
    a = second;
    b = first;
  } else {
    return nullptr;
  }
  *handled = true;
  COpResult* result = operation->result;
  if (!result || !a->GetVar()) return nullptr;
  bool condition = result->kind == kResultCondition;
  Records records(file_id, line);

  if (IsLiteral(b)) {
    std::string text = LiteralText(b);
    size_t n = text.size();
    uint16_t size = SizeOf(a);
    // A literal of n characters needs n + 1 bytes with its terminator. "abcd" against a 4-byte
    // variable would need positions 0 to 4, but 3 is the last one, so the outcome is known without
    // reading the variable.
    if (n >= size) {
      // Positions 0 to n would reach past the variable: the texts differ.
      if (condition) {
        records.Jump(INSTR_GOTO, equal ? result->target1 : result->target2);
        return records.ToCode();
      }
      COperand* value = NewResultByte(&records, !equal);
      return value ? WithCode(value, &records) : nullptr;
    }
    // Position n yields the terminator, so "ab" is compared as 'a', 'b', 0 and does not match a
    // variable that holds "abc".
    auto character = [&](size_t i) { return uint8_t(i < n ? text[i] : 0); };
    if (condition) {
      // For <> with "ab", a difference at position 0 or 1 jumps to target2. At position 2 a match
      // means the texts are equal and jumps to target1, while a difference falls through as true.
      for (size_t i = 0; i <= n; ++i) {
        records.Literal(INSTR_NUM_TO_W, character(i));
        records.Byte(INSTR_VAL_SUB_W_TO_W, a, uint16_t(i));
        if (equal)
          records.Jump(INSTR_GOTO_IF_NOT_Z, result->target1);
        else if (i < n)
          records.Jump(INSTR_GOTO_IF_NOT_Z, result->target2);
        else
          records.Jump(INSTR_GOTO_IF_Z, result->target1);
      }
      return records.ToCode();
    }
    COperand* value = NewResultByte(&records, equal);
    if (!value) return nullptr;
    // There is no early exit: the byte starts as if the texts matched, and a position that differs
    // changes bit 0. Later matches skip that change and so cannot undo it.
    for (size_t i = 0; i <= n; ++i) {
      uint32_t matched = AllocObjectId();
      records.Literal(INSTR_NUM_TO_W, character(i));
      records.Byte(INSTR_VAL_SUB_W_TO_W, a, uint16_t(i));
      records.Jump(INSTR_GOTO_IF_Z, matched);
      records.Byte(equal ? INSTR_CLR_BIT : INSTR_SET_BIT, value, 0, 0);
      records.Jump(INSTR_LABEL, matched);
    }
    return WithCode(value, &records);
  }

  // Both sides are variables from here on, and both get addressed directly.
  if (!IsStringType(b->data_type) || !first->GetVar() || !second->GetVar()) return nullptr;
  // Positions past the smaller variable do not exist on one side, so the comparison stops there.
  uint16_t m = std::min(SizeOf(first), SizeOf(second));
  if (condition) {
    uint32_t on_false = result->target1;
    uint32_t on_true = result->target2;
    uint32_t differ = equal ? on_false : on_true;
    uint32_t same = equal ? on_true : on_false;
    uint32_t after = AllocObjectId();
    // Unequal bytes settle the matter at once. Equal bytes need a look at the terminator: two
    // strings "ab" pass positions 0 and 1, then meet zero on both sides at position 2 and jump to
    // same, so leftover bytes behind the terminator do not count.
    for (uint16_t i = 0; i < m; ++i) {
      records.Byte(INSTR_MEM_TO_W, first, i);
      records.Byte(INSTR_VAL_SUB_W_TO_W, second, i);
      records.Jump(INSTR_GOTO_IF_NOT_Z, differ);
      uint32_t first_goes_on = AllocObjectId();
      records.Byte(INSTR_TEST_MEM, first, i);
      records.Jump(INSTR_GOTO_IF_NOT_Z, first_goes_on);
      records.Byte(INSTR_TEST_MEM, second, i);
      records.Jump(INSTR_GOTO_IF_Z, same);
      records.Jump(INSTR_LABEL, first_goes_on);
      records.Byte(INSTR_TEST_MEM, first, i);
      records.Jump(INSTR_GOTO_IF_Z, differ);
      records.Byte(INSTR_TEST_MEM, second, i);
      records.Jump(INSTR_GOTO_IF_Z, differ);
    }
    // No end within the compared bytes: they differ.
    if (equal) records.Jump(INSTR_GOTO, on_false);
    records.Jump(INSTR_LABEL, after);
    return records.ToCode();
  }
  // Starts with the outcome for equal texts; the mismatch instruction flips bit 0 to the other
  // one.
  COperand* value = NewResultByte(&records, equal);
  if (!value) return nullptr;
  uint32_t mismatch = equal ? INSTR_CLR_BIT : INSTR_SET_BIT;
  uint32_t done = AllocObjectId();
  for (uint16_t i = 0; i < m; ++i) {
    uint32_t matched = AllocObjectId();
    // The bytes are compared before the end tests because the jump to done leaves the result as it
    // stands. For "ab" == "abc", position 2 compares 0 with 'c' and clears the bit; then the first
    // side is found to end there, and the code leaves with 0.
    records.Byte(INSTR_MEM_TO_W, first, i);
    records.Byte(INSTR_VAL_SUB_W_TO_W, second, i);
    records.Jump(INSTR_GOTO_IF_Z, matched);
    records.Byte(mismatch, value, 0, 0);
    records.Jump(INSTR_LABEL, matched);
    // Both end here: the outcome stands.
    uint32_t not_both = AllocObjectId();
    records.Byte(INSTR_TEST_MEM, first, i);
    records.Jump(INSTR_GOTO_IF_NOT_Z, not_both);
    records.Byte(INSTR_TEST_MEM, second, i);
    records.Jump(INSTR_GOTO_IF_Z, done);
    records.Jump(INSTR_LABEL, not_both);
    // One ends here: they differ.
    for (COperand* side : {first, second}) {
      uint32_t go_on = AllocObjectId();
      records.Byte(INSTR_TEST_MEM, side, i);
      records.Jump(INSTR_GOTO_IF_NOT_Z, go_on);
      records.Byte(mismatch, value, 0, 0);
      records.Jump(INSTR_GOTO, done);
      records.Jump(INSTR_LABEL, go_on);
    }
  }
  // Reached when no terminator turned up in the m compared bytes, which counts as different. The
  // label done has to follow this record, or two equal strings would be marked as different too.
  records.Byte(mismatch, value, 0, 0);
  records.Jump(INSTR_LABEL, done);
  return WithCode(value, &records);
}

COperand* EquString(C2OpOperation* operation, int32_t file_id, uint16_t line, bool* handled) {
  return CompareStrings(operation, file_id, line, handled, true);
}

COperand* NequString(C2OpOperation* operation, int32_t file_id, uint16_t line, bool* handled) {
  return CompareStrings(operation, file_id, line, handled, false);
}

// ---- concatenation -------------------------------------------------------

COperand* PlusString(C2OpOperation* operation, int32_t file_id, uint16_t line, bool* handled) {
  COperand* first = operation->left;    // the right-hand text
  COperand* second = operation->right;  // the left-hand text, first in the result
  bool first_text = IsLiteral(first) || IsStringVariable(first);
  bool second_text = IsLiteral(second) || IsStringVariable(second);
  // Both sides must be text and at least one a whole string; otherwise the link declines with
  // *handled still false.
  if (!first_text || !second_text || NoWholeString(first, second)) return nullptr;
  COpResult* result = operation->result;
  bool both_literals = IsLiteral(first) && IsLiteral(second);
  bool both_variables = IsStringVariable(first) && IsStringVariable(second);
  if (!both_literals && !both_variables &&
      (!result || result->kind == kResultCondition))
    return nullptr;
  *handled = true;
  // The joined text is delivered through a string result, so without one this link fails instead
  // of declining.
  if (!result || result->kind == kResultCondition || !IsStringType(result->data_type))
    return nullptr;
  if ((IsStringVariable(first) && !first->GetVar()) ||
      (IsStringVariable(second) && !second->GetVar()))
    return nullptr;
  auto length = [](const COperand* part) {
    return IsLiteral(part) ? LiteralText(part).size() : size_t(SizeOf(part));
  };
  CDataType* string_type = StringType();
  CVar* temp = string_type ? CurrentScope()->AddTempVar(string_type, 0) : nullptr;
  if (!temp) return nullptr;
  // A variable counts with its full size because the length of its text is known only at run time.
  // A 2-character literal and a 10-byte variable give 2 + 10 + 1 = 13 bytes.
  DimensionList dims{uint16_t(length(second) + length(first) + 1)};
  temp->SetDimensions(&dims, nullptr, 0);
  temp->assigned = true;
  COperand* joined = NewVarOperand(temp, string_type, 0);
  Records records(file_id, line);
  if (both_literals) {
    // Two literals are joined at compile time: "ab" and "cd" become four stores and a cleared byte
    // 4, with no use of FSR.
    std::string text = LiteralText(second) + LiteralText(first);
    for (size_t i = 0; i < text.size(); ++i) {
      records.Literal(INSTR_NUM_TO_W, uint8_t(text[i]));
      records.Add(INSTR_W_TO_MEM, kRecordRegister, temp->id, uint16_t(i));
    }
    records.Add(INSTR_CLR_MEM, kRecordRegister, temp->id, uint16_t(text.size()));
    return WithCode(joined, &records);
  }
  // FSR walks the new string.
  records.Add(INSTR_INDIRECT_BANK, kRecordRegister, temp->id);
  // FSR must hold the start of the new string before the first part is copied. From then on it
  // points at the next free byte, which is how the second part finds its place without knowing the
  // length of the first.
  records.Add(INSTR_ADDR_TO_W, kRecordRegister, temp->id);
  records.Add(INSTR_W_TO_MEM, kRecordRegister, kRegFSR0L);
  for (COperand* part : {second, first}) {
    if (IsLiteral(part)) {
      for (char c : LiteralText(part)) {
        records.Literal(INSTR_NUM_TO_W, uint8_t(c));
        records.Add(INSTR_W_TO_MEM, kRecordRegister, kRegINDF0);
        records.Add(INSTR_INC_MEM, kRecordRegister, kRegFSR0L);
      }
      continue;
    }
    uint32_t copied = AllocObjectId();
    // Loading the byte sets Z, and the jump comes before the store, so a terminator is not copied
    // and the next part starts in its place. The count bounds the copy when the variable holds no
    // zero byte.
    for (uint16_t i = 0; i < SizeOf(part); ++i) {
      records.Byte(INSTR_MEM_TO_W, part, i);
      records.Jump(INSTR_GOTO_IF_Z, copied);
      records.Add(INSTR_W_TO_MEM, kRecordRegister, kRegINDF0);
      records.Add(INSTR_INC_MEM, kRecordRegister, kRegFSR0L);
    }
    records.Jump(INSTR_LABEL, copied);
  }
  // FSR stands just behind the last character copied, so one cleared byte closes the joined
  // string. Two empty parts leave it at byte 0.
  records.Add(INSTR_CLR_MEM, kRecordRegister, kRegINDF0);
  return WithCode(joined, &records);
}

}  // namespace

// Every link's records follow the code that computes its operands.
template <COperand* (*Link)(C2OpOperation*, int32_t, uint16_t, bool*)>
COperand* WithOperandCode(C2OpOperation* operation, int32_t file_id, uint16_t line,
                          bool* handled) {
  // The link runs first because its outcome decides whether the operands' code is taken. When it
  // returns null, the wrapper leaves their lists as they are.
  COperand* out = Link(operation, file_id, line, handled);
  // A link that hands back one of the operands gets it returned unchanged, with its code still in
  // its own lists.
  if (!out || out == operation->left || out == operation->right) return out;
  Records before(file_id, line);
  before.TakeOperandCode(operation);
  out->list1.insert(out->list1.begin(), before.list().begin(), before.list().end());
  return out;
}

// The link is a template argument, so each wrapper is a separate plain function with the link's
// own signature and carries no state.
void InstallBasicStringLinks() {
  StringLinkSet links;
  links.assign = WithOperandCode<AssignString>;
  links.equ = WithOperandCode<EquString>;
  links.nequ = WithOperandCode<NequString>;
  links.plus = WithOperandCode<PlusString>;
  SetStringLinks(links);
}

}  // namespace ardix
}  // namespace tarvix
