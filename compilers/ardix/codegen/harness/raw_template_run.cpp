/*
 * Walks a template with a record index: control records are settled on the host, while each data
 * record is bound to real operands, lowered and run on the flag model. W, STATUS and the file
 * registers live in the model, so a record sees what earlier ones left there. A record reports
 * back whether it skipped, and the walk then passes over its successor. The first failure writes
 * the reason, prefixed with the template's name, and its false travels up through the callers.
 */
#include "codegen/harness/raw_template_run.h"

#include <vector>

#include "codegen/instr_codes.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kStatusAddress = 0xFD8;

// The real record a W or flag pseudo-code stands for: code and literal.
struct PseudoMeaning {
  uint32_t pseudo;
  uint32_t code;
  uint32_t literal;
};
// Rows run as constant records. INSTR_FF_SUB_W_TO_W, for example, runs as INSTR_VAL_SUB_W_TO_W
// with literal 0xFF, so it leaves 0xFF - W in W.
const PseudoMeaning kPseudoMeanings[] = {
    {INSTR_ZERO_TO_W, INSTR_NUM_TO_W, 0},          {INSTR_ONE_TO_W, INSTR_NUM_TO_W, 1},
    {INSTR_FF_TO_W, INSTR_NUM_TO_W, 0xFF},         {INSTR_7F_TO_W, INSTR_NUM_TO_W, 0x7F},
    {INSTR_80_TO_W, INSTR_NUM_TO_W, 0x80},         {INSTR_FF_SUB_W_TO_W, INSTR_VAL_SUB_W_TO_W, 0xFF},
    {INSTR_80_SUB_W_TO_W, INSTR_VAL_SUB_W_TO_W, 0x80},
    {INSTR_7F_SUB_W_TO_W, INSTR_VAL_SUB_W_TO_W, 0x7F},
    {INSTR_80_XOR_W_TO_W, INSTR_VAL_XOR_W_TO_W, 0x80},
    {INSTR_FF_XOR_W_TO_W, INSTR_VAL_XOR_W_TO_W, 0xFF},
    {INSTR_FF_AND_W_TO_W, INSTR_VAL_AND_W_TO_W, 0xFF},
    {INSTR_FF_ADD_W_TO_W, INSTR_VAL_ADD_W_TO_W, 0xFF},
    {INSTR_ONE_ADD_W_TO_W, INSTR_VAL_ADD_W_TO_W, 1},
};

// Both ranges are closed and depend on the numeric order of the codes. A code inside them that
// MarkerSkips has no flag case for is taken there as a sign test.
bool IsSkipMarker(uint32_t code) {
  return (code >= INSTR_SKIP_IF_NOT_Z && code <= INSTR_SKIP_IF_NEG) ||
         (code >= INSTR_SKIP_35 && code <= INSTR_SKIP_38);
}

class RawRunner {
 public:
  RawRunner(const InstrTemplate& t, const RawTemplateRun& run, Pic18FlagModel* model,
            std::string* error)
      : t_(t), run_(run), model_(model), error_(error) {}

  // Returns true for a way out and false for a failure. kEnd is preset, so it covers both
  // INSTR_GOTO_END and running past the last record.
  bool Run(RawExit* exit, size_t step_limit) {
    size_t pc = 0, steps = 0;
    *exit = RawExit::kEnd;
    while (pc < t_.count) {
      // Counted before the dispatch, so empty records and jumps use up steps too. A GOTO with
      // offset 0 targets itself and ends here.
      if (++steps > step_limit) return Fail("the template runs on and on");
      const SInstr& r = t_.records[pc];
      switch (r.code) {
        case INSTR_NONE:
          ++pc;
          continue;
        case INSTR_ALWAYS_TRUE:
        case INSTR_GOTO_TRUE:
          *exit = RawExit::kTrue;
          return true;
        case INSTR_ALWAYS_FALSE:
        case INSTR_GOTO_FALSE:
          *exit = RawExit::kFalse;
          return true;
        case INSTR_GOTO_END:
          return true;
        case INSTR_GOTO: {
          size_t target = 0;
          // The offset is stored unsigned and read as signed: 0xFFFF means -1.
          if (!RelativeTarget(pc, int16_t(r.byte_index), &target)) return false;
          if (target >= t_.count) return true;  // just past the last record
          pc = target;
          continue;
        }
        default:
          break;
      }
      bool skip = false;
      if (IsSkipMarker(r.code)) {
        if (!MarkerSkips(r, &skip)) return false;
      } else if (!Execute(r, &skip)) {
        return false;
      }
      // A skip at index 3 continues at index 5. The record passed over may be an INSTR_NONE, which
      // then uses up the skip.
      ++pc;
      // A skip leaves out the next record, whatever it becomes.
      if (skip && pc < t_.count) ++pc;
    }
    return true;
  }

 private:
  bool Fail(const std::string& why) {
    *error_ = std::string(t_.name) + ": " + why;
    return false;
  }

  // Real instructions counted from the GOTO itself (offset 0).
  bool RelativeTarget(size_t at, int offset, size_t* target) {
    // With offset 2 and records GOTO, NONE, X, Y the target is Y: the GOTO and X each take one
    // off, NONE takes nothing. Without Y the count ends at 0 after the loop and the target is
    // t_.count, which Run treats as the end.
    if (offset >= 0) {
      for (size_t p = at; p < t_.count; ++p) {
        if (!IsRealInstruction(t_.records[p].code)) continue;
        if (offset-- == 0) return *target = p, true;
      }
      if (offset == 0) return *target = t_.count, true;
    } else {
      // Visits `at` down to 0 without wrapping the unsigned index. Offset -1 finds the real
      // instruction before the GOTO; one step before the first real instruction gives record 0.
      for (size_t p = at + 1; p-- > 0;) {
        if (!IsRealInstruction(t_.records[p].code)) continue;
        if (offset++ == 0) return *target = p, true;
      }
      if (offset == 0) return *target = 0, true;
    }
    return Fail("a relative GOTO leaves the template");
  }

  const RawSide* Side(uint32_t selector) {
    auto it = run_.sides.find(selector);
    return it == run_.sides.end() ? nullptr : &it->second;
  }

  bool Byte(uint32_t selector, uint16_t byte, uint8_t* value) {
    const RawSide* s = Side(selector);
    if (!s) return Fail("selector " + std::to_string(selector) + " is bound to nothing");
    // Bytes past the eighth repeat the sign, because a shift by 64 or more is undefined. For -2,
    // byte 0 is 0xFE and byte 9 is 0xFF.
    if (s->constant) {
      *value = byte < 8 ? uint8_t(uint64_t(s->value) >> (8 * byte)) : (s->value < 0 ? 0xFF : 0);
      return true;
    }
    uint32_t address = 0;
    if (!run_.layout->Address(s->id, byte, &address)) return Fail("a byte outside the layout");
    *value = model_->Peek(address);
    return true;
  }

  // Decided from the model's STATUS without running an instruction, so W and the flags stay as the
  // last data record left them.
  bool MarkerSkips(const SInstr& r, bool* skip) {
    uint8_t s = model_->Status();
    switch (r.code) {
      case INSTR_SKIP_IF_NOT_Z: *skip = !(s & kFlagZ); return true;
      case INSTR_SKIP_IF_Z: *skip = (s & kFlagZ) != 0; return true;
      case INSTR_SKIP_IF_NOT_C: *skip = !(s & kFlagC); return true;
      case INSTR_SKIP_IF_C: *skip = (s & kFlagC) != 0; return true;
      case INSTR_SKIP_35: *skip = !(s & kFlagN); return true;
      case INSTR_SKIP_36: *skip = (s & kFlagN) != 0; return true;
      case INSTR_SKIP_37: *skip = !(s & kFlagOV); return true;
      case INSTR_SKIP_38: *skip = (s & kFlagOV) != 0; return true;
      default: break;
    }
    // The sign of the byte named, as the bit test of the instruction reads it.
    uint8_t b = 0;
    // Only the sign markers reach this point, so only they need an operand bound to a side.
    if (!Byte(r.operand, r.byte_index, &b)) return false;
    bool negative = (b & 0x80) != 0;
    *skip = r.code == INSTR_SKIP_IF_NEG ? negative : !negative;
    return true;
  }

  void SetFlag(uint8_t flag, bool on) {
    // Read, change and write back, so the other STATUS bits survive.
    uint8_t s = model_->Status();
    model_->SetStatus(on ? uint8_t(s | flag) : uint8_t(s & ~flag));
  }

  // The record with its selector bound to a variable or a constant.
  bool Bind(SInstr r, uint32_t selector, uint16_t byte, SInstr* out) {
    const RawSide* s = Side(selector);
    if (!s) return Fail("selector " + std::to_string(selector) + " is bound to nothing");
    if (s->constant) {
      // The operand field has 32 bits, so byte 4 of a wider constant would be lost by the cast
      // below.
      if (byte >= 4) return Fail("a constant byte beyond 32 bits");
      r.kind = kRecordConstant;
      r.operand = uint32_t(uint64_t(s->value));
    } else {
      r.kind = kRecordRegister;
      r.operand = s->id;
    }
    r.byte_index = byte;
    // The record now has one operand. Execute splits a sum into two records copied from one, and
    // neither may carry the other's half along.
    r.operand2 = 0;
    r.byte_index2 = 0;
    r.extra2 = 0;
    *out = r;
    return true;
  }

  bool RunRecords(const InstrList& records, bool* skip) {
    std::vector<PicInstr> code;
    std::string why;
    if (!LowerRecords(records, *run_.layout, &code, &why)) return Fail(why);
    // Only the last instruction matters: a skip there would leave the lowered code and has to be
    // reported to Run.
    bool may_skip = !code.empty() && IsPicSkip(code.back().mnemonic);
    uint32_t marker = 0;
    if (may_skip) {
      // goto over a bsf of the marker: the bsf runs only when the last
      // instruction skipped the goto.
      if (!run_.layout->Address(run_.skip_marker, 0, &marker)) return Fail("no skip marker");
      // Cleared on every run, since an earlier skip may have left it set. Poke goes round the
      // instructions and so changes no flag.
      model_->Poke(marker, 0);
      uint32_t over = AllocObjectId();
      PicInstr jump;
      jump.mnemonic = "goto";
      jump.form = PicForm::kJump;
      jump.label = over;
      PicInstr set;
      set.mnemonic = "bsf";
      set.form = PicForm::kFileBit;
      set.file = marker;
      set.bit = 0;
      PicInstr label;
      label.form = PicForm::kLabel;
      label.label = over;
      // The goto must directly follow the skip instruction. Skip taken: goto passed over, bsf
      // runs, marker 1. Not taken: goto jumps to the label, marker stays 0. Neither instruction
      // touches W or STATUS.
      code.push_back(jump);
      code.push_back(set);
      code.push_back(label);
    }
    if (!model_->Run(code, &why)) return Fail(why);
    *skip = may_skip && model_->Peek(marker) != 0;
    return true;
  }

  // Pseudo-codes and host-made flag changes are tried first; what remains must be an instruction
  // code whose operand can be bound.
  bool Execute(const SInstr& r, bool* skip) {
    *skip = false;
    for (const PseudoMeaning& m : kPseudoMeanings) {
      if (m.pseudo != r.code) continue;
      SInstr real = r;
      real.code = m.code;
      real.kind = kRecordConstant;
      real.operand = m.literal;
      real.byte_index = 0;
      return RunRecords({real}, skip);
    }
    switch (r.code) {
      case INSTR_CLR_C: SetFlag(kFlagC, false); return true;
      case INSTR_SET_C: SetFlag(kFlagC, true); return true;
      case INSTR_CLR_Z: SetFlag(kFlagZ, false); return true;
      case INSTR_SET_Z: SetFlag(kFlagZ, true); return true;
      case INSTR_Z_FROM_OPERAND: {
        uint8_t b = 0;
        if (!Byte(r.operand, r.byte_index, &b)) return false;
        SetFlag(kFlagZ, b == 0);
        return true;
      }
      case INSTR_SUM_TO_W:
      case INSTR_DIFF_TO_W: {
        // W = L[b] + R[b2], or R[b2] - L[b]; a selector counts only when
        // it names a temporary.
        uint32_t first = r.operand == kSelectTempA || r.operand == kSelectTempB ? r.operand
                                                                                 : kSelectLeft;
        uint32_t second = r.operand2 == kSelectTempA || r.operand2 == kSelectTempB ? r.operand2
                                                                                    : kSelectRight;
        const RawSide* l = Side(first);
        SInstr load = r, combine = r;
        // An unbound side picks the memory form here and is then refused by Bind with a reason.
        load.code = l && l->constant ? INSTR_NUM_TO_W : INSTR_MEM_TO_W;
        combine.code = r.code == INSTR_SUM_TO_W ? INSTR_VAL_ADD_W_TO_W : INSTR_VAL_SUB_W_TO_W;
        SInstr a, b;
        if (!Bind(load, first, r.byte_index, &a) || !Bind(combine, second, r.byte_index2, &b))
          return false;
        // The load must come first, because the second record combines its operand with W. With L
        // byte 3 and R byte 10 the difference is 10 - 3 = 7.
        return RunRecords({a, b}, skip);
      }
      default:
        break;
    }
    if (r.code < 64 || r.code >= 256) return Fail("code " + InstrCodeName(r.code) + " has no raw meaning");
    if (r.kind != kRecordSelector || r.operand == kSelectNone) return RunRecords({r}, skip);
    // Special registers have no entry in the sides, so this must come before the lookup and
    // binding.
    if (IsSpecialRegister(r.operand)) return RunRecords({r}, skip);
    const RawSide* s = Side(r.operand);
    if (s && s->constant) {
      uint8_t b = 0;
      if (!Byte(r.operand, r.byte_index, &b)) return false;
      // A test of a constant byte sets Z as movf would.
      if (r.code == INSTR_TEST_MEM) {
        SetFlag(kFlagZ, b == 0);
        return true;
      }
      // A rotate of a constant byte into W through C.
      if (r.code == INSTR_LSHIFT_VAL_TO_W) {
        // Computed before C is overwritten, since the old carry enters at bit 0. With b = 0x81 and
        // C set, w is 0x03 and the new C is 1.
        uint8_t w = uint8_t((b << 1) | (model_->Status() & kFlagC ? 1 : 0));
        SetFlag(kFlagC, (b & 0x80) != 0);
        model_->SetW(w);
        SetFlag(kFlagZ, w == 0);
        SetFlag(kFlagN, (w & 0x80) != 0);
        return true;
      }
      // Other codes that work on a file register have no constant form here.
      if (!IsLiteralCode(r.code) && !IsValueCode(r.code))
        return Fail(InstrCodeName(r.code) + " of a constant");
    }
    SInstr bound;
    if (!Bind(r, r.operand, r.byte_index, &bound)) return false;
    return RunRecords({bound}, skip);
  }

  const InstrTemplate& t_;
  const RawTemplateRun& run_;
  Pic18FlagModel* model_;
  // Written only by Fail, so a successful run leaves the caller's string as it was.
  std::string* error_;
};

}  // namespace

bool RunRawTemplate(const InstrTemplate& t, const RawTemplateRun& run, Pic18FlagModel* model,
                    RawExit* exit, std::string* error, size_t step_limit) {
  // The runner keeps references and pointers to the arguments and lives only for this call.
  RawRunner runner(t, run, model, error);
  return runner.Run(exit, step_limit);
}

}  // namespace ardix
}  // namespace tarvix
