#include "codegen/template_expansion.h"

#include <memory>
#include <vector>

#include "codegen/optimizer/goto_filters.h"
#include "codegen/instr_codes.h"
#include "codegen/operand_marks.h"
#include "codegen/operation.h"
#include "codegen/optimizer/peephole_filter.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

int StackedBytes(const COperand* op) {
  return op && IsStacked(op) ? op->GetBitSize() / 8 - 1 : 0;
}

// An unsigned temporary of 1, 2 or 4 bytes; false for another size.
bool MakeSizedTemp(CScope* scope, int bytes, CVar** temp) {
  *temp = nullptr;
  if (bytes == 0) return true;
  if (bytes != 1 && bytes != 2 && bytes != 4) return false;
  CDataType* type = scope->FindIntegerType(uint16_t(bytes * 8), false, false);
  *temp = type ? scope->AddTempVar(type, 0) : nullptr;
  return *temp != nullptr;
}

// The temporary that receives the lower bytes of stacked operands.
bool MakeStackTemp(CScope* scope, int bytes, CVar** temp) {
  *temp = nullptr;
  if (bytes == 0) return true;
  if (bytes > 3) return false;
  CDataType* type = scope->FindIntegerType(8, false, false);
  *temp = type ? scope->AddTempVar(type, 0) : nullptr;
  if (!*temp) return false;
  if (bytes > 1) {
    DimensionList dims{uint16_t(bytes)};
    (*temp)->SetDimensions(&dims, nullptr, 0);
  }
  return true;
}

void MoveLists(COperand* to, COperand* from, int first, int last) {
  if (!from) return;
  for (int list = first; list <= last; ++list) to->MoveCode(from, list, 1);
}

// Everything an expansion has made so far, undone on a failure.
struct Expansion {
  const ExpansionInput& in;
  int32_t file_id;
  uint16_t line;
  InstrList work;
  COperand* result = nullptr;
  CScope* saved_scope = nullptr;
  CScope* temp_scope = nullptr;
  std::vector<size_t> marks = {};  // this operation's own result bytes in the result's list 1

  COperand* Fail() {
    delete result;
    if (temp_scope) {
      COperation* op = in.operation;
      op->temp_a = op->temp_b = op->temp_c = nullptr;
      SetCurrentScope(saved_scope);
      delete temp_scope;
    }
    return nullptr;
  }
};

// Binds one work record to its operand; false fails the expansion.
bool BindRecord(Expansion& x, const SInstr& record) {
  const ExpansionInput& in = x.in;
  COperation* op = in.operation;
  InstrList& out = x.result->list1;
  size_t before = out.size();

  auto mark_placeholder = [&]() {
    if (out.size() > before && out.back().kind == kRecordPlaceholder && out.back().operand == 0) {
      out.back().kind = kRecordExpansionMark;
      x.marks.push_back(out.size() - 1);
    }
  };

  if (record.code == INSTR_NONE) return true;

  if (in.two_operands && (record.code == INSTR_SUM_TO_W || record.code == INSTR_DIFF_TO_W)) {
    SInstr load = record;
    load.code = in.left && in.left->kind == kOperandConst ? INSTR_NUM_TO_W : INSTR_MEM_TO_W;
    load.operand2 = 0;
    load.byte_index2 = 0;
    load.extra2 = 0;
    if (!op->InstantiateRecord(&out, load, in.left, x.file_id, x.line)) return false;
    SInstr combine = record;
    combine.code = record.code == INSTR_SUM_TO_W ? INSTR_VAL_ADD_W_TO_W : INSTR_VAL_SUB_W_TO_W;
    combine.operand = record.operand2;
    combine.byte_index = record.byte_index2;
    combine.extra = record.extra2;
    combine.operand2 = 0;
    combine.byte_index2 = 0;
    combine.extra2 = 0;
    before = out.size();
    if (!op->InstantiateRecord(&out, combine, in.right, x.file_id, x.line)) return false;
    if (!in.result) mark_placeholder();
    return true;
  }

  if (!in.two_operands && record.code == INSTR_CALL)
    return op->InstantiateRecord(&out, record, in.left, x.file_id, x.line);

  // Z from a byte of a constant operand, known now: set when the byte is 0.
  if (record.code == INSTR_Z_FROM_OPERAND && record.kind == kRecordSelector &&
      (record.operand == kSelectLeft || record.operand == kSelectRight)) {
    const COperand* k = record.operand == kSelectLeft ? in.left : in.right;
    if (!k || k->kind != kOperandConst) return false;
    uint64_t value = uint64_t(k->GetConstValue());
    uint32_t byte = record.byte_index < 8 ? uint32_t(value >> (8 * record.byte_index)) & 0xFF : 0;
    SInstr z = record;
    z.operand = byte != 0;
    z.byte_index = 0;
    return op->InstantiateRecord(&out, z, nullptr, x.file_id, x.line);
  }
  if (!IsDataOperandCode(record.code) || record.kind == kRecordConstant ||
      record.kind == kRecordFunctionAddress) {
    return op->InstantiateRecord(&out, record, nullptr, x.file_id, x.line);
  }
  if (record.kind == kRecordRegister) {
    CScope* scope = CurrentScope();
    if (!IsSpecialRegister(record.operand) &&
        !(scope && scope->FindVarById(record.operand, true)))
      return false;
    return op->InstantiateRecord(&out, record, nullptr, x.file_id, x.line);
  }

  switch (record.operand) {
    case kSelectLeft:
      return op->InstantiateRecord(&out, record, in.left, x.file_id, x.line);
    case kSelectRight: {
      if (!in.two_operands) return false;
      if (!op->InstantiateRecord(&out, record, in.right, x.file_id, x.line)) return false;
      if (!in.result) mark_placeholder();
      return true;
    }
    case kSelectResult: {
      std::unique_ptr<COperand> own(NewCodeOperand());
      if (!own || !op->InstantiateRecord(&out, record, own.get(), x.file_id, x.line))
        return false;
      mark_placeholder();
      return true;
    }
    case kSelectTempA:
    case kSelectTempB:
    case kSelectTempC: {
      CVar* temp = record.operand == kSelectTempA   ? op->temp_a
                   : record.operand == kSelectTempB ? op->temp_b
                                                    : op->temp_c;
      std::unique_ptr<COperand> var(NewVarOperand(temp, nullptr, 0));
      if (!var) return false;
      return op->InstantiateRecord(&out, record, var.get(), x.file_id, x.line);
    }
    default:
      return false;
  }
}

}  // namespace

int GetTempByteCount(const SInstr* records, uint16_t count, uint32_t selector) {
  int bytes = 0;
  for (uint16_t i = 0; i < count; ++i) {
    const SInstr& r = records[i];
    if (!HasDataOperand(r.code)) continue;
    if (r.kind != kRecordSelector && r.kind != kRecordRegister) continue;
    if (r.operand != selector) continue;
    bytes = std::max(bytes, int(r.byte_index) + 1);
  }
  return bytes;
}

bool BindResultPlaceholders(InstrList* list, CScope* scope) {
  int highest = -1;
  std::vector<size_t> places;
  for (size_t i = 0; i < list->size(); ++i) {
    const SInstr& r = (*list)[i];
    if (r.kind != kRecordPlaceholder) continue;
    places.push_back(i);
    highest = std::max(highest, int(r.byte_index));
  }
  if (highest < 0) return true;
  std::vector<bool> used(size_t(highest) + 1, false);
  for (size_t i : places) used[(*list)[i].byte_index] = true;
  std::vector<uint32_t> ids(used.size(), 0);
  CDataType* byte = scope ? scope->FindIntegerType(8, false, false) : nullptr;
  for (size_t n = 0; n < used.size(); ++n) {
    if (!used[n]) continue;
    CVar* temp = byte ? scope->AddTempVar(byte, 0) : nullptr;
    if (!temp) {
      // The records would name no variable: report it and leave them as
      // they are, so the unit fails instead of writing them.
      Reporter().ReportInternalErrorAt("", 0, "can't create temporary variable");
      return true;
    }
    ids[n] = temp->id;
  }
  for (size_t i : places) {
    SInstr& r = (*list)[i];
    uint32_t id = ids[r.byte_index];
    r.kind = kRecordRegister;
    r.operand = id;
    r.byte_index = 0;
  }
  return true;
}

void ResolveGotoTrue(InstrList* list, uint32_t label) {
  for (SInstr& r : *list)
    if (r.code == INSTR_GOTO_TRUE) r.code = INSTR_GOTO, r.operand = label;
}

void ResolveGotoFalse(InstrList* list, uint32_t label) {
  for (SInstr& r : *list)
    if (r.code == INSTR_GOTO_FALSE) r.code = INSTR_GOTO, r.operand = label;
}

void WidenOperandTo32Bits(COperand** slot, COperand** saved, CVar** temp, int32_t file_id,
                          uint16_t line) {
  COperand* narrow = *slot;
  CScope* scope = CurrentScope();
  if (!narrow || !scope) return;
  bool is_signed = narrow->IsSigned();
  if (narrow->kind == kOperandConst) {
    if (CDataType* wide = scope->FindIntegerType(32, is_signed, false)) narrow->data_type = wide;
    return;
  }
  int width = narrow->GetBitSize();
  CDataType* wide = scope->FindIntegerType(32, is_signed, false);
  CVar* t = wide ? scope->AddTempVar(wide, 0) : nullptr;
  COperand* replacement = t ? NewVarOperand(t, nullptr, 0) : nullptr;
  if (!replacement) {
    Reporter().ReportInternalErrorAt("", 0, "can't create temporary variable");
    return;
  }
  *saved = narrow;
  *temp = t;
  *slot = replacement;

  // The narrow code operand's value goes into a temporary of its own type, so
  // that its bytes can be read by id.
  CVar* own = nullptr;
  bool code = narrow->kind == kOperandCode && !IsStacked(narrow);
  if (code) {
    CDataType* narrow_type = scope->FindIntegerType(uint16_t(width), is_signed, false);
    own = narrow_type ? scope->AddTempVar(narrow_type, 0) : nullptr;
    if (own)
      for (SInstr& r : narrow->list1)
        if (r.kind == kRecordPlaceholder) r.kind = kRecordRegister, r.operand = own->id;
  }
  // List 3 holds what runs after the value is read (a postfix '++' or
  // '--'): it stays after the copy below, or m = k++ would copy the new k.
  replacement->MoveCode(narrow, 1, 1);
  replacement->MoveCode(narrow, 2, 1);
  replacement->MoveCode(narrow, 3, 3);

  InstrList& out = replacement->list1;
  // A bit variable is one byte whose bit 0 is the value.
  int bytes = width < 8 ? 1 : width / 8;
  uint32_t var_id = narrow->GetVar() ? narrow->GetVar()->id : 0;
  uint16_t first = uint16_t(BitOffset(narrow) / 8);
  for (int i = 0; i < bytes; ++i) {
    if (IsStacked(narrow)) {
      bool last = i == bytes - 1;
      out.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, last ? kRegINDF0 : kRegPOSTINC0, 0,
                           file_id, line));
      if (!last) SetStackByteCount(replacement, StackByteCount(replacement) + 1);
    } else if (code) {
      out.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, own ? own->id : 0, uint16_t(i),
                           file_id, line));
    } else {
      out.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, var_id, uint16_t(first + i), file_id,
                           line));
    }
    if (width < 8)
      out.push_back(MakeRecord(INSTR_VAL_AND_W_TO_W, kRecordConstant, 1, 0, file_id, line));
    out.push_back(MakeRecord(INSTR_W_TO_MEM, kRecordRegister, t->id, uint16_t(i), file_id, line));
  }
  if (width >= 32) return;
  for (int i = bytes; i <= 3; ++i)
    out.push_back(MakeRecord(INSTR_CLR_MEM, kRecordRegister, t->id, uint16_t(i), file_id, line));
  if (!is_signed || width < 8) return;
  uint32_t label = AllocObjectId();
  SInstr sign;
  if (IsStacked(narrow))
    sign = MakeRecord(INSTR_GOTO_IF_NOT_NEG, kRecordRegister, kRegINDF0, 0, file_id, line);
  else if (code)
    sign = MakeRecord(INSTR_GOTO_IF_NOT_NEG, kRecordRegister, own ? own->id : 0,
                  uint16_t(bytes - 1), file_id, line);
  else
    sign = MakeRecord(INSTR_GOTO_IF_NOT_NEG, kRecordRegister, var_id, uint16_t(first + bytes - 1),
                  file_id, line);
  sign.extra = label;
  out.push_back(sign);
  for (int i = bytes; i <= 3; ++i)
    out.push_back(MakeRecord(INSTR_DEC_MEM, kRecordRegister, t->id, uint16_t(i), file_id, line));
  out.push_back(MakeLabelRecord(label, file_id, line));
}

void CopyTempToOperand(InstrList* list, COperand* narrow, CVar* temp, int32_t file_id,
                       uint16_t line) {
  if (!narrow || !temp || !narrow->GetVar()) return;
  int bytes = narrow->GetBitSize() / 8;
  uint16_t first = uint16_t(BitOffset(narrow) / 8);
  for (int i = 0; i < bytes; ++i) {
    list->push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, temp->id, uint16_t(i), file_id, line));
    list->push_back(MakeRecord(INSTR_W_TO_MEM, kRecordRegister, narrow->GetVar()->id,
                           uint16_t(first + i), file_id, line));
  }
}

void RunOnEveryExit(InstrList* list, size_t from, const COpResult* result, int32_t file_id,
                    uint16_t line) {
  if (!result || result->kind != kResultCondition || from >= list->size()) return;
  InstrList tail(list->begin() + long(from), list->end());
  uint32_t targets[2] = {result->target1, result->target2};
  uint32_t detours[2] = {0, 0};
  for (int t = 0; t < 2; ++t) {
    if (!targets[t]) continue;
    for (size_t i = 0; i < from; ++i) {
      SInstr& r = (*list)[i];
      uint32_t label;
      if (!GetJumpTarget(r, &label) || label != targets[t]) continue;
      if (!detours[t]) detours[t] = AllocObjectId();
      if (r.code == INSTR_GOTO || (r.code >= INSTR_BRANCH_IF_C && r.code <= INSTR_BRANCH_IF_Z))
        r.operand = detours[t];
      else
        r.extra = detours[t];
    }
  }
  if (!detours[0] && !detours[1]) return;
  uint32_t end = AllocObjectId();
  list->push_back(MakeRecord(INSTR_GOTO, kRecordSelector, end, 0, file_id, line));
  for (int t = 0; t < 2; ++t) {
    if (!detours[t]) continue;
    list->push_back(MakeLabelRecord(detours[t], file_id, line));
    list->insert(list->end(), tail.begin(), tail.end());
    list->push_back(MakeRecord(INSTR_GOTO, kRecordSelector, targets[t], 0, file_id, line));
  }
  list->push_back(MakeLabelRecord(end, file_id, line));
}

COperand* ExpandOperationTemplate(const ExpansionInput& in, const SInstr* records,
                                  uint16_t count, int32_t file_id, uint16_t line) {
  if (!records) return nullptr;
  COperation* op = in.operation;
  Expansion x{in, file_id, line, {}};

  // 1. Temporaries sized from the unfiltered template.
  int bytes_a = GetTempByteCount(records, count, kSelectTempA);
  int bytes_b = GetTempByteCount(records, count, kSelectTempB);
  int stacked = StackedBytes(in.left) + (in.two_operands ? StackedBytes(in.right) : 0);

  // 2. The goto filters.
  const COpResult* condition = in.result;
  CopyTemplateRecords(records, count, &x.work, condition, file_id, line);
  FilterRelativeGoto(&x.work, file_id, line);
  MergeSkipGoto(&x.work);
  FilterConditionalGoto1(&x.work, file_id, line);
  FilterStatusSkips(&x.work, file_id, line);
  ResolveGotoEnd(&x.work);
  FilterRelativeGoto(&x.work, file_id, line);
  if (x.work.empty()) stacked = 0;

  // 3. The right operand's placeholders follow the left operand's.
  if (in.two_operands && in.left && in.right && in.left->kind == kOperandCode &&
      in.right->kind == kOperandCode && !IsStacked(in.left) && !IsStacked(in.right)) {
    int left_width = in.left->GetBitSize();
    for (SInstr& r : in.right->list1)
      if (r.kind == kRecordPlaceholder && HasDataOperand(r.code))
        r.byte_index = uint16_t(r.byte_index + left_width / 8);
    in.right->byte_offset = uint16_t(in.right->byte_offset + left_width);
  }

  // 4. The result operand.
  if (in.result && in.result->kind != kResultCondition) {
    x.result = NewCodeOperandOfType(in.result->data_type, 0);
    if (x.result) x.result->SetPointerLevel(in.result->pointer_level);
  } else {
    x.result = NewCodeOperand();
  }
  if (!x.result) return nullptr;

  // 5. The operands' code comes first.
  COperand* first = in.left;
  COperand* second = in.two_operands ? in.right : nullptr;
  if (in.two_operands && in.order_flag) std::swap(first, second);
  MoveLists(x.result, first, 1, 2);
  MoveLists(x.result, second, 1, 2);

  // 6. The scope of the temporaries.
  if (bytes_a || bytes_b || stacked) {
    x.saved_scope = CurrentScope();
    x.temp_scope = new CScope(AllocObjectId(), x.saved_scope);
    SetCurrentScope(x.temp_scope);
    if (!MakeSizedTemp(x.temp_scope, bytes_a, &op->temp_a) ||
        !MakeSizedTemp(x.temp_scope, bytes_b, &op->temp_b) ||
        !MakeStackTemp(x.temp_scope, stacked, &op->temp_c))
      return x.Fail();
    x.result->list1.push_back(
        MakeRecord(INSTR_SCOPE_OPEN, kRecordSelector, x.temp_scope->id, 0, file_id, line));
  }

  // 7. The lower bytes of stacked operands move into C.
  InstrList& out = x.result->list1;
  if (!x.work.empty() && stacked) {
    for (COperand* operand : {in.left, in.two_operands ? in.right : nullptr}) {
      if (!operand || !IsStacked(operand) || operand->GetBitSize() <= 8) continue;
      int width = operand->GetBitSize();
      if (IsFetched(operand)) {
        for (int i = 0; i <= width / 8 - 2; ++i) {
          out.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, kRegPOSTINC0, 0, file_id, line));
          out.push_back(MakeRecord(INSTR_W_TO_MEM, kRecordRegister, op->temp_c->id, uint16_t(i),
                               file_id, line));
        }
      } else if (width >= 16 && width <= 23) {
        out.push_back(MakeRecord(INSTR_INC_MEM, kRecordRegister, kRegFSR0L, 0, file_id, line));
      } else {
        out.push_back(MakeRecord(INSTR_NUM_TO_W, kRecordConstant, uint32_t(width / 8 - 1), 0,
                             file_id, line));
        out.push_back(MakeRecord(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kRegFSR0L, 0, file_id, line));
      }
      SetStackByteCount(x.result, StackByteCount(x.result) + width / 8 - 1);
    }
  }

  // 8. The template's records, bound.
  for (const SInstr& record : x.work)
    if (!BindRecord(x, record)) return x.Fail();

  // 9. Condition jumps reach the descriptor's targets.
  if (in.result && in.result->kind == kResultCondition) {
    ResolveGotoTrue(&out, in.result->target2);
    ResolveGotoFalse(&out, in.result->target1);
  }

  // 10. Stacked destinations go back on the stack, on every way out.
  if (!x.work.empty() && stacked) {
    size_t pushed = out.size();
    op->PushStackedOperandBytes(x.result, in.left, file_id, line);
    if (in.two_operands) op->PushStackedOperandBytes(x.result, in.right, file_id, line);
    RunOnEveryExit(&out, pushed, in.result, file_id, line);
  }

  // 11. The operands' trailing code, FSR0 back where it expects it.
  for (COperand* operand : {first, second}) {
    if (!operand) continue;
    int pending = StackByteCount(x.result);
    if (pending != 0 && !operand->list3.empty()) {
      if (pending == 1) {
        out.push_back(MakeRecord(INSTR_DEC_MEM, kRecordRegister, kRegFSR0L, 0, file_id, line));
      } else {
        out.push_back(MakeRecord(INSTR_NUM_TO_W, kRecordConstant, uint32_t(pending), 0, file_id, line));
        out.push_back(MakeRecord(INSTR_MEM_SUB_W_TO_MEM, kRecordRegister, kRegFSR0L, 0, file_id, line));
      }
      SetStackByteCount(x.result, 0);
    }
    x.result->MoveCode(operand, 3, 1);
    SetStackByteCount(x.result, StackByteCount(x.result) + StackByteCount(operand));
  }

  // 12. The operands' result bytes get their temporaries; this operation's
  // own stay numbered for its consumer.
  BindResultPlaceholders(&out, x.temp_scope ? x.saved_scope : CurrentScope());
  for (size_t i : x.marks) out[i].kind = kRecordPlaceholder;

  // 13. The temporaries join the enclosing scope, which closes before a
  // decided condition's mark.
  if (x.temp_scope) {
    InsertBeforeDecidedMark(
        &out, MakeRecord(INSTR_SCOPE_CLOSE, kRecordSelector, x.temp_scope->id, 0, file_id, line));
    x.saved_scope->MergeScope(x.temp_scope, true);
    delete x.temp_scope;
    x.temp_scope = nullptr;
    SetCurrentScope(x.saved_scope);
  }

  // 14, 15.
  PeepholeFilter(&out);
  return op->PrepareResult(x.result, file_id, line);
}

COperand* C2OpOperation::ExpandTemplate(const SInstr* records, uint16_t count, int32_t file_id,
                                        uint16_t line, int) {
  return ExpandOperationTemplate({this, left, right, true, order_flag, result}, records, count,
                                 file_id, line);
}

COperand* C1OpOperation::ExpandTemplate(const SInstr* records, uint16_t count, int32_t file_id,
                                        uint16_t line, int) {
  return ExpandOperationTemplate({this, operand, nullptr, false, true, result}, records, count,
                                 file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
