// Binding of template records to real operands, and the store-back of
// stacked destinations.
#include "codegen/optimizer/goto_filters.h"
#include "codegen/instr_codes.h"
#include "codegen/operand_marks.h"
#include "codegen/operation.h"
#include "model/global_scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// Without a current scope no id is found, and the record goes on to be bound from its operand.
bool FindsVariable(uint32_t id) {
  CScope* scope = CurrentScope();
  return scope && scope->FindVarById(id, true) != nullptr;
}

// Overwrites the whole target of the record: the bit number goes into `extra`, and the byte index
// is cleared because it counted bytes of the operand, not of STATUS.
void ToStatusBit(SInstr* r, bool set, uint32_t bit) {
  r->code = set ? INSTR_SET_BIT : INSTR_CLR_BIT;
  r->kind = kRecordRegister;
  r->operand = kRegSTATUS;
  r->byte_index = 0;
  r->extra = bit;
}

// The constant kind marks the record as already bound, so InstantiateRecord later asks for no
// operand. The byte index stays as the template wrote it.
void ToLiteral(SInstr* r, uint32_t code, uint32_t value) {
  r->code = code;
  r->kind = kRecordConstant;
  r->operand = value;
}

// Pseudo codes with a fixed real form; false for every other code.
bool ReplacePseudoCode(SInstr* r) {
  switch (r->code) {
    case INSTR_ZERO_TO_W: ToLiteral(r, INSTR_NUM_TO_W, 0); return true;
    case INSTR_ONE_TO_W: ToLiteral(r, INSTR_NUM_TO_W, 1); return true;
    case INSTR_FF_TO_W: ToLiteral(r, INSTR_NUM_TO_W, 0xFF); return true;
    case INSTR_FF_SUB_W_TO_W: ToLiteral(r, INSTR_VAL_SUB_W_TO_W, 0xFF); return true;
    case INSTR_7F_TO_W: ToLiteral(r, INSTR_NUM_TO_W, 0x7F); return true;
    case INSTR_80_TO_W: ToLiteral(r, INSTR_NUM_TO_W, 0x80); return true;
    case INSTR_CLR_C: ToStatusBit(r, false, kStatusC); return true;
    case INSTR_SET_C: ToStatusBit(r, true, kStatusC); return true;
    case INSTR_CLR_Z: ToStatusBit(r, false, kStatusZ); return true;
    case INSTR_SET_Z: ToStatusBit(r, true, kStatusZ); return true;
    case INSTR_80_XOR_W_TO_W: ToLiteral(r, INSTR_VAL_XOR_W_TO_W, 0x80); return true;
    case INSTR_80_SUB_W_TO_W: ToLiteral(r, INSTR_VAL_SUB_W_TO_W, 0x80); return true;
    case INSTR_7F_SUB_W_TO_W: ToLiteral(r, INSTR_VAL_SUB_W_TO_W, 0x7F); return true;
    // Here the operand field is a plain value, not a selector: 0 sets Z as a zero result would,
    // while 3, for example, clears it.
    case INSTR_Z_FROM_OPERAND: {
      // The operand field keeps what the template wrote there.
      uint32_t keep = r->operand;
      ToStatusBit(r, keep == 0, kStatusZ);
      r->operand = kRegSTATUS;
      return true;
    }
    case INSTR_FF_XOR_W_TO_W: ToLiteral(r, INSTR_VAL_XOR_W_TO_W, 0xFF); return true;
    case INSTR_FF_AND_W_TO_W: ToLiteral(r, INSTR_VAL_AND_W_TO_W, 0xFF); return true;
    case INSTR_FF_ADD_W_TO_W: ToLiteral(r, INSTR_VAL_ADD_W_TO_W, 0xFF); return true;
    case INSTR_ONE_ADD_W_TO_W: ToLiteral(r, INSTR_VAL_ADD_W_TO_W, 1); return true;
    default: return false;
  }
}

// The character of a string operand at the record's byte index, as a
// sign-extended constant.
bool BindStringCharacter(SInstr* r, const COperand* op) {
  // An index at or past the end reads as 0, which supplies the terminator and any bytes after it.
  size_t at = r->byte_index;
  char c = at < op->text.size() ? op->text[at] : '\0';
  r->kind = kRecordConstant;
  // Going through signed char gives the same result whatever the host's char is: 0xE9 becomes
  // 0xFFFFFFE9. The index is then cleared, since the operand is already the single character.
  r->operand = uint32_t(int32_t(static_cast<signed char>(c)));
  r->byte_index = 0;
  return true;
}

// Keeps the low 32 bits of the whole value and leaves the byte index to pick the byte: 0x11223344
// with index 1 stands for 0x33.
void BindConstant(SInstr* r, const COperand* op) {
  r->kind = kRecordConstant;
  r->operand = uint32_t(uint64_t(op->GetConstValue()));
}

// The record's operand field is still a selector at this point. It names one of the operation's
// temporaries or, by default, the operand's own variable; if that one does not exist the binding
// fails.
bool BindVariable(COperation* operation, SInstr* r, const COperand* op) {
  CVar* var = nullptr;
  switch (r->operand) {
    case kSelectTempA: var = operation->temp_a; break;
    case kSelectTempB: var = operation->temp_b; break;
    case kSelectTempC: var = operation->temp_c; break;
    default: var = op->GetVar(); break;
  }
  if (!var) return false;
  r->kind = kRecordRegister;
  r->operand = var->id;
  // BitOffset counts bits, the record counts bytes: an operand 16 bits into its variable turns
  // byte 1 into byte 3.
  r->byte_index = uint16_t(r->byte_index + BitOffset(op) / 8);
  return true;
}

bool BindCodeOperand(COperation* operation, SInstr* r, const COperand* op) {
  uint16_t byte = uint16_t(r->byte_index + BitOffset(op) / 8);
  // A value not behind FSR0 has no register yet, so the record becomes a placeholder that keeps
  // just the byte number.
  if (!IsStacked(op)) {
    r->kind = kRecordPlaceholder;
    r->operand = 0;
    r->byte_index = byte;
    return true;
  }
  // All bytes but the top one were moved into temporary C; the top one is
  // read where FSR0 points.
  r->kind = kRecordRegister;
  int width = op->GetBitSize() / 8;
  // For 32 bits the width is 4: bytes 0 to 2 come from temporary C and byte 3 from INDF0. An 8-bit
  // operand has just its top byte and so uses INDF0 alone.
  if (int(byte) < width - 1) {
    if (!operation->temp_c) return false;
    r->operand = operation->temp_c->id;
    r->byte_index = byte;
  } else {
    r->operand = kRegINDF0;
    r->byte_index = 0;
  }
  return true;
}

}  // namespace

// Binds a private copy of the record, so the template itself stays unchanged. On success the list
// grows by one record, or by none when a sign test is decided as not jumping; on false nothing was
// appended. The order matters: pseudo codes are replaced first, because the class tests further
// down expect real codes.
bool COperation::InstantiateRecord(InstrList* list, SInstr r, COperand* op, int32_t file_id,
                                   uint16_t line) {
  r.file_id = uint32_t(file_id);
  r.line = line;
  // A record that already names a special register or a known variable is complete and needs no
  // operand.
  if (r.kind == kRecordRegister && (IsSpecialRegister(r.operand) || FindsVariable(r.operand))) {
    list->push_back(r);
    return true;
  }
  ReplacePseudoCode(&r);

  // A sign test of a constant is decided now, by bit 7 of the byte it
  // names, as the instruction would test it. A test that no longer jumps
  // leaves a nop where a skip before it expects one instruction.
  // A sign branch over one instruction that a real skip may step over is
  // that skip's one instruction: a bit test of the byte.
  if ((r.code == INSTR_GOTO_IF_NEG || r.code == INSTR_GOTO_IF_NOT_NEG) &&
      r.extra2 == kBranchOverOne) {
    r.extra2 = 0;
    if (op && op->kind != kOperandConst) {
      r.code = r.code == INSTR_GOTO_IF_NEG ? INSTR_TEST_BIT_SKIP_IF_SET : INSTR_TEST_BIT_SKIP_IF_CLR;
      // The branch target in `extra` gives way to the bit number, as a skip passes over exactly
      // one instruction and needs no target. The record then goes on to be bound like other
      // register codes.
      r.extra = 7;
    }
  }
  if ((r.code == INSTR_GOTO_IF_NEG || r.code == INSTR_GOTO_IF_NOT_NEG) && op &&
      op->kind == kOperandConst) {
    uint64_t value = uint64_t(op->GetConstValue());
    // For 0x0080, byte 0 is negative and byte 1 is not. From byte 8 on the shift would reach the
    // full 64 bits, which C++ leaves undefined, so the sign of the value answers instead.
    bool negative = r.byte_index < 8 ? ((value >> (8 * r.byte_index)) & 0x80) != 0
                                     : op->GetConstValue() < 0;
    if (negative != (r.code == INSTR_GOTO_IF_NEG)) {
      if (!list->empty() && IsSkipCode(list->back().code)) {
        r.code = INSTR_NOP;
        r.kind = kRecordSelector;
        r.operand = 0;
        r.byte_index = 0;
        r.extra = 0;
        list->push_back(r);
      }
      return true;
    }
    r.code = INSTR_GOTO;
    r.kind = kRecordSelector;
    // The sign branch carries its target in `extra`, a plain goto in the operand field.
    r.operand = r.extra;
    r.extra = 0;
    r.byte_index = 0;
    list->push_back(r);
    return true;
  }
  if (r.code == INSTR_CALL) {
    list->push_back(r);
    return true;
  }

  if (IsLiteralCode(r.code)) {
    if (r.kind != kRecordConstant && r.kind != kRecordFunctionAddress) {
      if (!op) return false;
      if (op->kind == kOperandConst)
        BindConstant(&r, op);
      else if (op->kind == kOperandString)
        BindStringCharacter(&r, op);
      else
        return false;
    }
  } else if (IsFileRegisterCode(r.code)) {
    // Special registers named by the template left at the top, so the ones arriving here come from
    // a pseudo code just turned into a STATUS bit. Those are complete.
    if (!(r.kind == kRecordRegister && IsSpecialRegister(r.operand))) {
      if (!op) return false;
      if (op->kind == kOperandVar) {
        if (!BindVariable(this, &r, op)) return false;
      } else if (op->kind == kOperandCode && r.kind == kRecordSelector) {
        if (!BindCodeOperand(this, &r, op)) return false;
      } else {
        return false;
      }
    }
  } else if (IsValueCode(r.code)) {
    // Value codes take a variable, a constant, code or a string, unlike the two classes above,
    // which reject a variable or a constant respectively.
    if (r.kind != kRecordConstant && r.kind != kRecordFunctionAddress) {
      if (!op) return false;
      switch (op->kind) {
        case kOperandVar:
          if (!BindVariable(this, &r, op)) return false;
          break;
        case kOperandConst:
          BindConstant(&r, op);
          break;
        case kOperandCode:
          if (r.kind == kRecordRegister && IsSpecialRegister(r.operand)) break;
          if (r.kind != kRecordSelector || !BindCodeOperand(this, &r, op)) return false;
          break;
        case kOperandString:
          BindStringCharacter(&r, op);
          break;
        default:
          return false;
      }
    }
    // A constant has no register to test, so Z is set or cleared outright: for 0x1200, byte 0 sets
    // Z and byte 1 clears it. Widening to 64 bits keeps the shift defined for indexes 4 to 7,
    // which read as 0.
    if (r.code == INSTR_TEST_MEM && r.kind == kRecordConstant) {
      uint32_t byte = (uint64_t(r.operand) >> (8 * r.byte_index)) & 0xFF;
      ToStatusBit(&r, byte == 0, kStatusZ);
    }
  }
  list->push_back(r);
  return true;
}

// Stores the lower bytes of a stacked destination from temporary C to where FSR0 points. False
// covers both an operand that needs no such store and a missing temporary.
bool COperation::PushStackedOperandBytes(COperand* result, COperand* op, int32_t file_id,
                                         uint16_t line) {
  if (!op || !IsDestination(op) || !IsStacked(op) || op->GetBitSize() <= 8) return false;
  if (!temp_c) return false;
  int width = op->GetBitSize() / 8;
  InstrList& list = result->list1;
  // FSR0 starts at the top byte, which BindCodeOperand already addresses through INDF0. So the
  // loop begins one byte below it and lowers FSR0L before each store; 16 bits need one round, 32
  // bits three.
  for (int n = width - 2; n >= 0; --n) {
    list.push_back(MakeRecord(INSTR_DEC_MEM, kRecordRegister, kRegFSR0L, 0, file_id, line));
    list.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, temp_c->id, uint16_t(n), file_id, line));
    list.push_back(MakeRecord(INSTR_W_TO_MEM, kRecordRegister, kRegINDF0, 0, file_id, line));
  }
  // Records how far FSR0 has moved down: 3 bytes for a 32-bit value.
  SetStackByteCount(result, StackByteCount(result) - (width - 1));
  return true;
}

}  // namespace ardix
}  // namespace tarvix
