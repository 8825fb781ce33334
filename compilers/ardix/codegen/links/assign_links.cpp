// The links of '=' above its selector: bit and bool destinations and
// sources, floats, storing zero, struct and union copies, program-memory
// operands, and the clean-up of literal stores.
#include <cstring>
#include <memory>

#include "codegen/instr_template.h"
#include "codegen/links/link_records.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/links/string_links.h"
#include "codegen/selection_frame.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

const CBaseType* Base(const COperand* op) {
  return op && op->data_type ? op->data_type->base_type : nullptr;
}
// Only a float value counts: a pointer to float has a pointer level above 0 and so stays out of
// the float paths.
bool IsFloatOperand(const COperand* op) {
  const CBaseType* b = Base(op);
  return b && b->IsFloat() && op->pointer_level == 0;
}
bool IsBoolOperand(const COperand* op) {
  const CBaseType* b = Base(op);
  return b && b->IsBool();
}
// An operand without a variable counts as not volatile.
bool IsVolatile(const COperand* op) {
  return op && op->GetVar() && (op->GetVar()->attributes & kVarAttrBit3) != 0;
}

void ClearAll(LinkRecords* r, const COpResult* result) {
  for (int i = 0; i < ResultBytes(result); ++i) r->Add(INSTR_CLR_MEM, kSelectResult, i);
}

// W = the OR of every byte of the source, Z set when all are 0.
void ZTest(LinkRecords* r, const COperand* s) {
  r->Add(INSTR_MEM_TO_W, kSelectLeft, 0);
  int bytes = OperandBytes(s);
  // A single byte needs no OR and no AND: the load alone has to leave Z right.
  if (bytes <= 1) return;
  for (int i = 1; i < bytes; ++i) r->Add(INSTR_VAL_OR_W_TO_W, kSelectLeft, i);
  // ANDing with 0xFF leaves W as it is and sets Z from it, so the skip that follows tests the OR
  // of all bytes.
  r->Add(INSTR_FF_AND_W_TO_W);
}

// A literal 0xFF or 0 stored is a set or a clear of each byte it reaches.
void CleanUpLiteralStores(InstrList* list) {
  // Each change erases one record, which shifts the later ones and ends the life of the `load`
  // reference, so the scan starts again from the front. It stops after a full pass without a
  // change, which must come because the list gets shorter each time.
  for (bool changed = true; changed;) {
    changed = false;
    // Writing the bound as p + 1 keeps an empty list from wrapping, as size() - 1 would. A load in
    // the last place has no store behind it.
    for (size_t p = 0; p + 1 < list->size(); ++p) {
      const SInstr& load = (*list)[p];
      if (load.code != INSTR_NUM_TO_W || load.kind != kRecordConstant) continue;
      // Picks the byte of the literal that this load takes: for 0x00FF, index 0 gives 0xFF and
      // index 1 gives 0. Past index 3 the shift would run beyond 32 bits, so 1 is used, a value
      // the next test passes over.
      uint32_t byte = load.byte_index < 4 ? (load.operand >> (8 * load.byte_index)) & 0xFF : 1;
      if (byte != 0xFF && byte != 0) continue;
      // Set B has no setf: 0xFF stays a load and stores.
      if (byte == 0xFF && ActiveTemplateSet() == TemplateSet::kB) continue;
      // Rewrites the unbroken run of stores right behind the load. They no longer read W, which is
      // what lets the load be erased below; with no store directly behind it the load stays.
      size_t q = p + 1;
      for (; q < list->size() && (*list)[q].code == INSTR_W_TO_MEM; ++q)
        (*list)[q].code = byte ? INSTR_SET_MEM : INSTR_CLR_MEM;
      if (q == p + 1) continue;
      list->erase(list->begin() + long(p));
      changed = true;
      break;
    }
  }
}

uint32_t FloatPattern(const COperand* s) {
  // A float constant already holds its bit pattern as its value, so it is only cut to 32 bits. Any
  // other constant is first converted by value: integer 1 gives 0x3F800000.
  if (IsFloatOperand(s)) return uint32_t(uint64_t(s->GetConstValue()));
  float f = float(s->GetConstValue());
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The source's lowest bit copied into the destination bit. A volatile
// destination is only ever set or cleared to its new value, never cleared
// first. True when a condition's jump is written here and the code is whole.
bool CopyLowBit(LinkRecords* r, bool volatile_destination, bool condition, uint32_t f, uint32_t l1,
                uint32_t l2) {
  if (!volatile_destination) {
    r->Add(INSTR_CLR_BIT, kSelectRight);
    if (condition) {
      // The destination is already 0, so a clear source bit can go straight to the false target,
      // while a set one falls through, sets the destination and goes on as true. The caller must
      // add no outcome code after this, which the return value tells it.
      r->Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, f);
      r->Add(INSTR_SET_BIT, kSelectRight);
      return true;
    }
    r->Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l1);
    r->Add(INSTR_SET_BIT, kSelectRight);
    r->AddLabel(l1);
    return false;
  }
  // Two tests with opposite jumps let one write run and jump over the other. A source of 1 sets
  // the bit and then jumps to l2; a source of 0 jumps to l1 and then clears it. The source is read
  // twice on this path.
  r->Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l1);
  r->Add(INSTR_SET_BIT, kSelectRight);
  r->AddLabel(l1);
  r->Add(INSTR_GOTO_IF_BIT_SET, kSelectLeft, 0, l2);
  r->Add(INSTR_CLR_BIT, kSelectRight);
  r->AddLabel(l2);
  return false;
}

// A bit copy's outcome reads the bit copied: a condition is false when it
// is clear, a value (cleared before) becomes 1 when it is set.
void BitCopyOutcome(LinkRecords* r, uint32_t tested, bool condition, bool value, uint32_t f) {
  if (condition) {
    r->Add(INSTR_GOTO_IF_BIT_CLEAR, tested, 0, f);
  } else if (value) {
    // Byte 0 of the result was cleared earlier, so one increment makes it exactly 1.
    uint32_t l3 = AllocObjectId();
    r->Add(INSTR_GOTO_IF_BIT_CLEAR, tested, 0, l3);
    r->Add(INSTR_INC_MEM, kSelectResult, 0);
    r->AddLabel(l3);
  }
}

}  // namespace

CAssignBaseOperation::CAssignBaseOperation(COperand* l, COperand* r, COpResult* res, bool order)
    : C2OpOperation(l, r, res, order) {
  if (!left || !right) return;
  // The right operand is the destination and the left one the source, here and in the links below.
  SetDestination(right, true);
  SetFetched(right, false);
  if (left->kind == kOperandString || right->kind == kOperandString) return;
  int width = right->GetBitSize();
  // A source wider than its destination is retyped to the destination's width with its own
  // signedness kept, so a signed 32-bit source stored in 8 bits becomes a signed 8-bit one. A
  // 1-bit destination is not in the list of widths, so its source keeps its full width and a bool
  // can test every byte. The change is made in the caller's operand.
  if (left->GetBitSize() > width && (width == 8 || width == 16 || width == 24 || width == 32)) {
    CGlobalScope* global = GlobalScope();
    if (CDataType* narrow =
            global ? global->FindIntegerType(uint16_t(width), left->IsSigned(), false) : nullptr)
      left->data_type = narrow;
  }
  // As in C, the value of an assignment has the type of its destination.
  if (result && result->kind == kResultFromOperands) {
    result->kind = kResultTyped;
    result->data_type = right->data_type;
    result->pointer_level = right->pointer_level;
  }
}

COperand* CAssignBaseOperation::PrepareResult(COperand* out, int32_t, uint16_t) {
  // With a result given there is nothing to type; without one, the returned operand takes the
  // destination's type and pointer level.
  if (result || !out) return out;
  if (out->data_type) {
    // The expansion never hands over a typed operand: count it, keep going.
    Reporter().PrintInternalError("assignment result already has a type");
    return out;
  }
  out->data_type = right->data_type;
  out->SetPointerLevel(right->pointer_level);
  return out;
}

COperand* CAssignStringOperation::generate(int32_t file_id, uint16_t line) {
  if (StringLinkFunction link = StringLinks().assign) {
    // The link may handle the assignment and still return null, so `handled`, not the pointer,
    // decides whether the bit link runs.
    bool handled = false;
    COperand* string_out = link(this, file_id, line, &handled);
    if (handled) return string_out;
  }
  COperand* out = CAssignBitOperation::generate(file_id, line);
  if (!out) return nullptr;
  // Looks for the four records of an inverted bit copy: clear the destination, jump if the source
  // is set, set the destination, label. The operand and label checks make sure the clear and the
  // set hit one bit and that the jump ends at this very label.
  const InstrList& l = out->list1;
  if (l.size() != 4 || l[0].code != INSTR_CLR_BIT || l[1].code != INSTR_GOTO_IF_BIT_SET ||
      l[2].code != INSTR_SET_BIT || l[3].code != INSTR_LABEL || l[0].operand != l[2].operand ||
      l[1].extra != l[3].operand || l[0].kind != kRecordRegister || l[1].kind != kRecordRegister)
    return out;
  CGlobalScope* global = GlobalScope();
  CVar* x = global ? global->FindVarById(l[0].operand, true) : nullptr;
  CVar* y = global ? global->FindVarById(l[1].operand, true) : nullptr;
  // Source and destination must be one 1-bit variable. For b = !b the clear would come before the
  // test, so the jump would read 0 and b would end as 1 whatever it held.
  if (!x || x != y || x->GetBitSize() != 1) return out;
  // b = !b: adding 1 to a bit toggles it.
  CGlobalScope* g = GlobalScope();
  std::unique_ptr<COperand> one(NewConstOperand(1, GetConstantType(1), 0));
  if (!one || !g) return out;
  // The destination goes in as the right operand, the same place it has in this assignment, and
  // the caller's result is passed on.
  CPlusassignBitOperation toggle(one.get(), right, result, order_flag);
  COperand* toggled = toggle.generate(file_id, line);
  // Should the toggle get no code, the copy of the inverse stands.
  if (!toggled) return out;
  // The first code is freed only once its replacement exists, since until then it is still the
  // fallback.
  delete out;
  return toggled;
}

COperand* CAssignBitOperation::generate(int32_t file_id, uint16_t line) {
  if ((IsFloatOperand(left) && right->GetBitSize() == 1) ||
      (IsFloatOperand(right) && left->GetBitSize() == 1))
    return nullptr;
  bool s_bit = IsBitVariable(left), d_bit = IsBitVariable(right);
  // From here on at least one side is a bit variable; the three cases below are bit destination
  // only, bit source only, and both.
  if (!s_bit && !d_bit) return CAssignOptimOperation::generate(file_id, line);
  bool condition = result && result->kind == kResultCondition;
  bool value = result && !condition;
  uint32_t f = condition ? result->target1 : 0;
  LinkRecords r;
  if (d_bit && !s_bit) {
    if (left->kind == kOperandString) return nullptr;
    // A bool asks whether the whole source is non-zero, a plain bit takes its lowest bit: storing
    // 2 gives 1 in a bool and 0 in a bit.
    bool as_bool = IsBoolOperand(right);
    if (IsConstant(left)) {
      int64_t v = ConstAtWidth(left);
      bool set = as_bool ? v != 0 : (v & 1) != 0;
      if (value) {
        ClearAll(&r, result);
        if (set) r.Add(INSTR_INC_MEM, kSelectResult, 0);
      }
      r.Add(set ? INSTR_SET_BIT : INSTR_CLR_BIT, kSelectRight);
      // The outcome is known now: a set bit falls through as true, and a cleared one always jumps.
      if (condition && !set) r.Add(INSTR_GOTO_FALSE);
      return r.Expand(this, file_id, line);
    }
    if (value) ClearAll(&r, result);
    bool vol = IsVolatile(right);
    uint32_t l1 = AllocObjectId(), l2 = AllocObjectId();
    // For a bool the truth of the whole source ends up in the destination bit, so the outcome is
    // read there. A plain bit copy changes this to the source, whose lowest bit is the value.
    uint32_t tested_bit = kSelectRight;  // what the result reads
    // The bit starts at 0 and the skip passes over the set when Z says that the source is zero.
    if (as_bool && !vol) {
      r.Add(INSTR_CLR_BIT, kSelectRight);
      ZTest(&r, left);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_SET_BIT, kSelectRight);
    } else if (as_bool) {
      // One zero test serves both skips, so the bit write between them must leave Z alone. A
      // non-zero source skips the first goto, sets the bit and jumps over the clear; a zero source
      // jumps over the set and skips the second goto to reach the clear.
      ZTest(&r, left);
      r.Add(INSTR_SKIP_IF_NOT_Z);
      r.Add(INSTR_GOTO, l1);
      r.Add(INSTR_SET_BIT, kSelectRight);
      r.AddLabel(l1);
      r.Add(INSTR_SKIP_IF_Z);
      r.Add(INSTR_GOTO, l2);
      r.Add(INSTR_CLR_BIT, kSelectRight);
      r.AddLabel(l2);
    } else {
      tested_bit = kSelectLeft;
      if (CopyLowBit(&r, vol, condition, f, l1, l2)) return r.Expand(this, file_id, line);
    }
    BitCopyOutcome(&r, tested_bit, condition, value, f);
    return r.Expand(this, file_id, line);
  }
  if (s_bit && !d_bit) {
    int d_bytes = OperandBytes(right);
    uint32_t l1 = AllocObjectId();
    // Byte 0 of the result is left for later, where it is cleared and filled from the stored
    // value.
    if (value)
      for (int i = 1; i < ResultBytes(result); ++i) r.Add(INSTR_CLR_MEM, kSelectResult, i);
    for (int i = 1; i < d_bytes; ++i) r.Add(INSTR_CLR_MEM, kSelectRight, i);
    r.Add(INSTR_CLR_MEM, kSelectRight, 0);
    // The destination is fully cleared by now, so a source bit of 0 can leave for the false target
    // with the store complete.
    if (condition) {
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, f);
      r.Add(INSTR_INC_MEM, kSelectRight, 0);
      return r.Expand(this, file_id, line);
    }
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l1);
    r.Add(INSTR_INC_MEM, kSelectRight, 0);
    r.AddLabel(l1);
    if (value) {
      uint32_t l2 = AllocObjectId();
      // The result follows bit 0 of the destination, which holds 0 or 1 at this point, and not a
      // second read of the source.
      r.Add(INSTR_CLR_MEM, kSelectResult, 0);
      r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectRight, 0, l2);
      r.Add(INSTR_INC_MEM, kSelectResult, 0);
      r.AddLabel(l2);
    }
    return r.Expand(this, file_id, line);
  }
  // Both bits.
  if (value) ClearAll(&r, result);
  uint32_t l1 = AllocObjectId(), l2 = AllocObjectId();
  uint32_t tested = kSelectLeft;
  // With a volatile destination CopyLowBit tests the source twice, which is allowed only if the
  // source is not volatile. With both volatile the copy goes through T instead.
  if (!IsVolatile(right) || !IsVolatile(left)) {
    if (CopyLowBit(&r, IsVolatile(right), condition, f, l1, l2)) return r.Expand(this, file_id, line);
  } else {
    // A volatile source is read once, into T.
    uint32_t l4 = AllocObjectId();
    // The outcome is taken from T as well, so neither volatile bit is read again for it.
    tested = kSelectTempA;
    r.Add(INSTR_CLR_MEM, kSelectTempA);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectLeft, 0, l1);
    r.Add(INSTR_INC_MEM, kSelectTempA);
    r.AddLabel(l1);
    r.Add(INSTR_GOTO_IF_BIT_CLEAR, kSelectTempA, 0, l2);
    r.Add(INSTR_SET_BIT, kSelectRight);
    r.AddLabel(l2);
    r.Add(INSTR_GOTO_IF_BIT_SET, kSelectTempA, 0, l4);
    r.Add(INSTR_CLR_BIT, kSelectRight);
    r.AddLabel(l4);
  }
  BitCopyOutcome(&r, tested, condition, value, f);
  return r.Expand(this, file_id, line);
}

// The order of the cases matters. A float variable as destination always returns from case 1, so
// float constants never reach the integer stores, and case 4 returns for everything except a
// constant into a variable, which leaves just that pair for case 5.
COperand* CAssignOptimOperation::generate(int32_t file_id, uint16_t line) {
  bool condition = result && result->kind == kResultCondition;
  bool value = result && !condition;
  // 1. Float destinations.
  if (right->kind == kOperandVar && IsFloatOperand(right)) {
    LinkRecords r;
    // Limits how many of the four bytes are also written to the result, so a narrower result
    // receives the low bytes only.
    int rbytes = value ? result->GetBitSize() / 8 : 0;
    if (IsVarOrCode(left)) {
      if (!IsFloatOperand(left)) return nullptr;
      for (int i = 0; i < 4; ++i) {
        r.Add(INSTR_MEM_TO_W, kSelectLeft, i);
        r.Add(INSTR_W_TO_MEM, kSelectRight, i);
        if (i < rbytes) r.Add(INSTR_W_TO_MEM, kSelectResult, i);
      }
      if (condition) {
        // W still holds byte 3 from the copy loop, since storing W does not change it. ORing in
        // bytes 0 to 2 therefore covers all four.
        for (int i = 0; i < 3; ++i) r.Add(INSTR_VAL_OR_W_TO_W, kSelectLeft, i);
        r.Add(INSTR_FF_AND_W_TO_W);
        r.Add(INSTR_SKIP_IF_NOT_Z);
        r.Add(INSTR_GOTO_FALSE);
      }
      return r.Expand(this, file_id, line);
    }
    if (!IsConstant(left)) return nullptr;
    uint32_t pattern = FloatPattern(left);
    for (int i = 0; i < 4; ++i) {
      // Zero bytes are cleared without going through W. For 1.0, 0x3F800000, bytes 0 and 1 are
      // cleared, and 0x80 and 0x3F are loaded and stored.
      if ((pattern >> (8 * i)) & 0xFF) {
        r.AddLiteralByte(INSTR_NUM_TO_W, pattern, i);
        r.Add(INSTR_W_TO_MEM, kSelectRight, i);
        if (i < rbytes) r.Add(INSTR_W_TO_MEM, kSelectResult, i);
      } else {
        r.Add(INSTR_CLR_MEM, kSelectRight, i);
        if (i < rbytes) r.Add(INSTR_CLR_MEM, kSelectResult, i);
      }
    }
    if (condition) r.Add(pattern ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE);
    return r.Expand(this, file_id, line);
  }
  // 2. Storing zero.
  if (IsConstant(left) && ConstAtWidth(left) == 0 && right->kind == kOperandVar) {
    LinkRecords r;
    for (int i = 0; i < OperandBytes(right); ++i) r.Add(INSTR_CLR_MEM, kSelectRight, i);
    if (condition) r.Add(INSTR_ALWAYS_FALSE);
    if (value) ClearAll(&r, result);
    return r.Expand(this, file_id, line);
  }
  // 3. Struct and union values.
  const CBaseType* sb = Base(left);
  if (sb && IsStructLikeKind(sb->GetKind()) && left->pointer_level == 0) {
    int n = sb->GetBitSize() / 8;
    LinkRecords r;
    bool sv = left->kind == kOperandVar, dv = right->kind == kOperandVar;
    bool sc = left->kind == kOperandCode, dc = right->kind == kOperandCode;
    if (sv && dv) {
      for (int i = n - 1; i >= 0; --i) {
        r.Add(INSTR_MEM_TO_W, kSelectLeft, i);
        r.Add(INSTR_W_TO_MEM, kSelectRight, i);
      }
      return r.Expand(this, file_id, line);
    }
    if ((sc && dv && IsStacked(left)) || (sv && dc && IsStacked(right))) {
      // The operands' own code first, which leaves FSR0 at the stacked one.
      static const SInstr kNoRecords[1] = {};
      // An expansion with a count of 0 yields just the operands' code; the copy is then appended
      // by hand, because POSTINC0 moves FSR0 on at each access. That is also why the bytes go
      // upward from 0.
      COperand* out = ExpandTemplate(kNoRecords, 0, file_id, line, 0);
      if (!out) return nullptr;
      bool from_stack = sc;
      const COperand* named = from_stack ? right : left;
      uint32_t id = named->GetVar()->id;
      // The operand's offset is in bits and the records want bytes: an offset of 24 starts the
      // copy at byte 3 of the variable.
      uint16_t first = uint16_t(named->byte_offset / 8);
      for (int i = 0; i < n; ++i) {
        if (from_stack) {
          out->list1.push_back(
              MakeRecord(INSTR_MEM_TO_W, kRecordRegister, kRegPOSTINC0, 0, file_id, line));
          out->list1.push_back(MakeRecord(INSTR_W_TO_MEM, kRecordRegister, id,
                                          uint16_t(first + i), file_id, line));
        } else {
          out->list1.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, id,
                                          uint16_t(first + i), file_id, line));
          out->list1.push_back(
              MakeRecord(INSTR_W_TO_MEM, kRecordRegister, kRegPOSTINC0, 0, file_id, line));
        }
      }
      return out;
    }
    // One side is a variable and the other a computed operand that is not on the stack, so the
    // ordinary selectors can reach each byte by index.
    if ((sc && dv) || (sv && dc)) {
      for (int i = 0; i < n; ++i) {
        r.Add(INSTR_MEM_TO_W, kSelectLeft, i);
        r.Add(INSTR_W_TO_MEM, kSelectRight, i);
      }
      return r.Expand(this, file_id, line);
    }
    return nullptr;
  }
  // 4. Program-memory operands.
  if (!(IsConstant(left) && right->kind == kOperandVar)) {
    bool sr = IsRomType(left->data_type), dr = IsRomType(right->data_type);
    if (!sr && !dr) return CAssignBaseOperation::generate(file_id, line);
    // A mix of a program-memory type and an ordinary one gets no code here.
    if (sr != dr) return nullptr;
    // Retyping is done on copies, so the caller's operands keep their types and pointer levels.
    std::unique_ptr<COperand> s_copy(new COperand(*left));
    std::unique_ptr<COperand> d_copy(new COperand(*right));
    for (COperand* c : {s_copy.get(), d_copy.get()}) {
      c->SetPointerLevel(0);
      c->data_type = GetUnsignedCharType();
    }
    CAssignOperation bytes(s_copy.get(), d_copy.get(), nullptr, false);
    return bytes.generate(file_id, line);
  }
  // 5. A constant into a variable.
  COperand* out = nullptr;
  if (condition) {
    // The result is hidden so that the selector writes the store alone; the outcome follows from
    // the constant and is appended as one record. It is put back before any return, as the
    // operation still needs it.
    COpResult* kept = result;
    result = nullptr;
    out = CAssignBaseOperation::generate(file_id, line);
    result = kept;
    if (!out) return nullptr;
    // An empty list would mean an outcome without a store, so it counts as no code.
    if (out->list1.empty()) {
      delete out;
      return nullptr;
    }
    out->list1.push_back(MakeRecord(ConstAtWidth(left) ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE,
                                    kRecordSelector, 0, 0, file_id, line));
  } else {
    out = CAssignBaseOperation::generate(file_id, line);
  }
  if (out) CleanUpLiteralStores(&out->list1);
  return out;
}

}  // namespace ardix
}  // namespace tarvix
