// Every selection template, run by its own records on the host model,
// computes what its expansion computes: the same operand and result bytes,
// the same way out of a condition.
#include "codegen/harness/raw_template_run.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <set>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/instr_template.h"
#include "codegen/operation.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/selectors/selection_template_counts.h"
#include "model/object_id.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {
namespace {

// An operation whose only use is its expansion.
class ExpandingOperation : public C2OpOperation {
 public:
  using C2OpOperation::C2OpOperation;
  // The test calls ExpandTemplate directly; this override only makes the class complete.
  COperand* generate(int32_t, uint16_t) override { return nullptr; }
};

// How a template uses its selectors.
struct TemplateUse {
  int bytes[9] = {};           // by selector: highest byte + 1
  // Indexed by the selector itself, so kSelectLeft and kSelectRight must both stay below 3.
  bool needs_constant[3] = {};  // L, R
  bool needs_variable[3] = {};
  bool condition = false;
};

// Looks at the records in order without following jumps, so a byte named on a path that is not
// taken still widens its operand.
TemplateUse UseOf(const InstrTemplate& t) {
  TemplateUse u;
  for (uint16_t i = 0; i < t.count; ++i) {
    const SInstr& r = t.records[i];
    if (r.code == INSTR_GOTO_TRUE || r.code == INSTR_GOTO_FALSE ||
        r.code == INSTR_ALWAYS_TRUE || r.code == INSTR_ALWAYS_FALSE)
      u.condition = true;
    // The byte_index of a GOTO is a jump offset and would be mistaken for a byte number.
    if (r.kind != kRecordSelector || r.code == INSTR_GOTO) continue;
    auto note = [&](uint32_t sel, uint16_t byte) {
      // Naming byte 3 gives a width of 4; a selector that is not used stays at 0.
      if (sel < 9) u.bytes[sel] = std::max(u.bytes[sel], int(byte) + 1);
    };
    if (r.code == INSTR_SUM_TO_W || r.code == INSTR_DIFF_TO_W) {
      // The same fallback as in RawRunner::Execute: anything but a temporary means L for the first
      // operand and R for the second. The two must agree, or the widths chosen here do not fit the
      // run.
      note(r.operand == kSelectTempA || r.operand == kSelectTempB ? r.operand : kSelectLeft,
           r.byte_index);
      note(r.operand2 == kSelectTempA || r.operand2 == kSelectTempB ? r.operand2 : kSelectRight,
           r.byte_index2);
      // A sum or difference accepts a constant or a variable on both sides, so it sets neither
      // need.
      continue;
    }
    if (r.operand == kSelectNone || r.operand >= 9) continue;
    note(r.operand, r.byte_index);
    if (r.operand == kSelectLeft || r.operand == kSelectRight) {
      // The two file register codes exempted below are those RawRunner can carry out on a
      // constant, so they do not force a variable.
      if (IsLiteralCode(r.code) || r.code == INSTR_Z_FROM_OPERAND)
        u.needs_constant[r.operand] = true;
      else if (IsFileRegisterCode(r.code) && r.code != INSTR_TEST_MEM &&
               r.code != INSTR_LSHIFT_VAL_TO_W)
        u.needs_variable[r.operand] = true;
    }
  }
  return u;
}

// Rounds up to the width of an integer type: 0 and 1 give 1, 2 gives 2, 3 gives 4.
int Bytes(int used) { return used <= 1 ? 1 : used == 2 ? 2 : 4; }

class RawTemplateTest : public CodegenTest {
 protected:
  // Runs `t` both ways with the inputs of `rng`; empty when they agree.
  std::string Compare(const InstrTemplate& t, const TemplateUse& u, bool left_const,
                      bool right_const, bool is_signed, std::mt19937* rng) {
    CScope* parent = CurrentScope();
    auto* scope = new CScope(AllocObjectId(), parent);
    SetCurrentScope(scope);
    // CompareIn returns early in many places. Keeping the scope out here means each of them still
    // reaches the clean-up, and its operands are destroyed before the scope they were made from.
    std::string failure = CompareIn(scope, t, u, left_const, right_const, is_signed, rng);
    // Restored before the delete, so the current scope does not point to freed memory.
    SetCurrentScope(parent);
    delete scope;
    return failure;
  }

  std::string CompareIn(CScope* scope, const InstrTemplate& t, const TemplateUse& u,
                        bool left_const, bool right_const, bool is_signed, std::mt19937* rng) {
    std::string name = t.name;
    int lb = Bytes(u.bytes[kSelectLeft]), rb = Bytes(u.bytes[kSelectRight]);
    // 0 records that the template names no result, and the result variable is then left out of the
    // comparison.
    int res_bytes = u.bytes[kSelectResult] ? Bytes(u.bytes[kSelectResult]) : 0;
    auto type = [&](int bytes, bool s) {
      return scope->FindIntegerType(uint16_t(bytes * 8), s, false);
    };
    auto value = [&](int bytes, bool s) {
      uint64_t v = (uint64_t((*rng)()) << 32) | (*rng)();
      // Edge bytes often: 0, 0x7F, 0x80, 0xFF.
      static const uint8_t kEdges[] = {0, 0x7F, 0x80, 0xFF, 1};
      // Each byte has about one chance in three of being replaced, so a wide value often mixes
      // edge and random bytes.
      for (int i = 0; i < bytes; ++i)
        if ((*rng)() % 3 == 0) {
          v &= ~(uint64_t(0xFF) << (8 * i));
          v |= uint64_t(kEdges[(*rng)() % 5]) << (8 * i);
        }
      // A shift by 64 is undefined, so a full-width value takes the all-ones mask directly.
      uint64_t mask = bytes >= 8 ? ~0ull : (uint64_t(1) << (8 * bytes)) - 1;
      v &= mask;
      // Extends the sign to 64 bits, the form RawSide expects: a signed one-byte 0x80 becomes
      // -128.
      if (s && bytes < 8 && ((v >> (8 * bytes - 1)) & 1)) v |= ~mask;
      return int64_t(v);
    };
    int64_t lv = value(lb, is_signed), rv = value(rb, is_signed);
    CVar* lvar = left_const ? nullptr : scope->AddVar("l", type(lb, is_signed), 0, nullptr, nullptr);
    CVar* rvar = right_const ? nullptr : scope->AddVar("r", type(rb, is_signed), 0, nullptr, nullptr);
    std::unique_ptr<COperand> l(left_const ? new CConstOperand(lv, type(lb, is_signed), 0)
                                           : NewVarOperand(lvar, nullptr, 0));
    std::unique_ptr<COperand> r(right_const ? new CConstOperand(rv, type(rb, is_signed), 0)
                                            : NewVarOperand(rvar, nullptr, 0));
    uint32_t false_label = AllocObjectId(), true_label = AllocObjectId();
    std::unique_ptr<COpResult> result;
    // A condition gets jump targets in place of a typed result. A template with neither passes a
    // null result to the expansion.
    if (u.condition) {
      result = std::make_unique<COpResult>();
      result->InitTargets(false_label, true_label);
    } else if (res_bytes) {
      result = std::make_unique<COpResult>(type(res_bytes, false), 0);
    }
    // Borrows the operands and the result, which are declared earlier and so outlive it.
    ExpandingOperation op(l.get(), r.get(), result.get(), false);
    std::unique_ptr<COperand> out(op.ExpandTemplate(t.records, t.count, 1, 1, 0));
    if (!out) return name + ": the expansion failed";

    // The expanded code, with its result in a variable and its way out of a
    // condition in a marker.
    InstrList list;
    for (InstrList* part : {&out->list1, &out->list2, &out->list3})
      list.insert(list.end(), part->begin(), part->end());
    CVar* res = scope->AddVar("res", type(std::max(res_bytes, 1), false), 0, nullptr, nullptr);
    CVar* marker = scope->AddVar("cond", type(1, false), 0, nullptr, nullptr);
    // The result has no variable of its own at this point. Placeholders are tied to `res` before
    // lowering, which gives them an address that can be read back.
    for (SInstr& rec : list)
      if (rec.kind == kRecordPlaceholder) rec.kind = kRecordRegister, rec.operand = res->id;
    // -1 while the outcome is left to run time, otherwise 0 for false and 1 for true.
    int decided = -1;
    // The statement reads the mark only as the last record of the first list.
    if (!out->list1.empty() && (out->list1.back().code == INSTR_ALWAYS_TRUE ||
                                out->list1.back().code == INSTR_ALWAYS_FALSE)) {
      decided = out->list1.back().code == INSTR_ALWAYS_TRUE;
      // list1 was copied in first, so its last record has the same index in the joined list.
      list.erase(list.begin() + long(out->list1.size()) - 1);
    }
    if (u.condition && decided < 0) {
      uint32_t end = AllocObjectId();
      auto rec = [&](uint32_t code, uint8_t kind, uint32_t operand) {
        list.push_back(MakeRecord(code, kind, operand, 0, 1, 1));
      };
      // Code that falls through without jumping arrives here and counts as true, matching the raw
      // side, where kEnd also counts as true.
      rec(INSTR_LABEL, kRecordSelector, true_label);
      rec(INSTR_CLR_MEM, kRecordRegister, marker->id);
      // Clear and then increment gives exactly 1, whatever the marker held before.
      rec(INSTR_INC_MEM, kRecordRegister, marker->id);
      rec(INSTR_GOTO, kRecordSelector, end);
      rec(INSTR_LABEL, kRecordSelector, false_label);
      rec(INSTR_CLR_MEM, kRecordRegister, marker->id);
      rec(INSTR_LABEL, kRecordSelector, end);
    }
    DataLayout expanded_layout;
    std::string error;
    if (!PlaceRecordVariables(list, &expanded_layout, &error)) return name + ": " + error;
    // The expansion may leave out an operand altogether. It still needs an address, because the
    // inputs are poked and compared through it.
    for (CVar* v : {lvar, rvar, res, marker})
      if (v && !expanded_layout.Has(v->id))
        expanded_layout.Place(v->id, uint16_t(std::max(1, v->GetBitSize() / 8)));
    std::vector<PicInstr> code;
    if (!LowerRecords(list, expanded_layout, &code, &error)) return name + ": " + error;

    // The raw run's own layout.
    DataLayout raw_layout;
    RawTemplateRun raw;
    uint32_t t4 = AllocObjectId(), t7 = AllocObjectId(), skip = AllocObjectId();
    raw.layout = &raw_layout;
    raw.skip_marker = skip;
    // Constants and variables follow the same two switches as the operands built for the
    // expansion, so both runs start from one set of inputs.
    raw.sides[kSelectLeft] = left_const ? RawSide{true, lv, 0} : RawSide{false, 0, lvar->id};
    raw.sides[kSelectRight] = right_const ? RawSide{true, rv, 0} : RawSide{false, 0, rvar->id};
    raw.sides[kSelectResult] = RawSide{false, 0, res->id};
    raw.sides[kSelectTempA] = RawSide{false, 0, t4};
    raw.sides[kSelectTempB] = RawSide{false, 0, t7};
    for (CVar* v : {lvar, rvar, res})
      if (v) raw_layout.Place(v->id, uint16_t(std::max(1, v->GetBitSize() / 8)));
    // Four bytes is the widest operand Bytes hands out, and the temporaries get as much.
    raw_layout.Place(t4, 4);
    raw_layout.Place(t7, 4);
    raw_layout.Place(skip, 1);

    // The same inputs, W and STATUS for both.
    Pic18FlagModel expanded_model, raw_model;
    uint8_t w = uint8_t((*rng)()), status = uint8_t((*rng)());
    // Both runs start with the same result bytes. A template that writes only some of them would
    // otherwise differ in the bytes it leaves alone.
    std::vector<uint8_t> res_bytes_in(4);
    for (uint8_t& b : res_bytes_in) b = uint8_t((*rng)());
    // Each model gets its own random filling, so a result that depends on a temporary nobody has
    // written can show up as a difference. This must come before the inputs are poked, or it would
    // overwrite them.
    for (const DataLayout::Block& b : expanded_layout.Blocks())
      for (uint16_t i = 0; i < b.bytes; ++i) expanded_model.Poke(b.address + i, uint8_t((*rng)()));
    for (const DataLayout::Block& b : raw_layout.Blocks())
      for (uint16_t i = 0; i < b.bytes; ++i) raw_model.Poke(b.address + i, uint8_t((*rng)()));
    auto poke = [&](CVar* v, int64_t x, bool garbage) {
      if (!v) return;
      for (int i = 0; i < std::max(1, v->GetBitSize() / 8); ++i) {
        uint8_t byte = garbage ? res_bytes_in[size_t(i) & 3] : uint8_t(uint64_t(x) >> (8 * i));
        uint32_t a = 0;
        if (expanded_layout.Address(v->id, uint32_t(i), &a)) expanded_model.Poke(a, byte);
        if (raw_layout.Address(v->id, uint32_t(i), &a)) raw_model.Poke(a, byte);
      }
    };
    poke(lvar, lv, false);
    poke(rvar, rv, false);
    poke(res, 0, true);
    for (Pic18FlagModel* m : {&expanded_model, &raw_model}) {
      // Equal W and STATUS matter for templates that use a flag or W before setting it.
      m->SetW(w);
      m->SetStatus(status);
    }
    if (!expanded_model.Run(code, &error)) return name + ": expanded: " + error;
    RawExit exit = RawExit::kEnd;
    // The text already starts with the template's name, so it is returned as it is.
    if (!RunRawTemplate(t, raw, &raw_model, &exit, &error)) return error;

    std::string inputs = " (L 0x" + Hex(lv) + ", R 0x" + Hex(rv) + ")";
    auto bytes_of = [&](const Pic18FlagModel& m, const DataLayout& layout, CVar* v, int n) {
      uint64_t x = 0;
      for (int i = 0; i < n; ++i) {
        uint32_t a = 0;
        // Puts the lowest byte first: bytes 0x34, 0x12 read back as 0x1234.
        if (layout.Address(v->id, uint32_t(i), &a)) x |= uint64_t(m.Peek(a)) << (8 * i);
      }
      return x;
    };
    // The operands are compared as well, so a template that changes L or R must do so the same way
    // in both runs.
    for (CVar* v : {lvar, rvar, res_bytes ? res : nullptr}) {
      if (!v) continue;
      int n = std::max(1, v->GetBitSize() / 8);
      uint64_t a = bytes_of(expanded_model, expanded_layout, v, n);
      uint64_t b = bytes_of(raw_model, raw_layout, v, n);
      if (a != b)
        return name + ": " + v->name + " is 0x" + Hex(int64_t(a)) + " expanded, 0x" +
               Hex(int64_t(b)) + " raw" + inputs;
    }
    if (u.condition) {
      bool raw_true = exit != RawExit::kFalse;
      // A decision made during expansion takes precedence; the marker was never written in that
      // case.
      bool expanded_true = decided >= 0 ? decided == 1
                                        : bytes_of(expanded_model, expanded_layout, marker, 1) != 0;
      if (raw_true != expanded_true)
        return name + ": the condition is " + (expanded_true ? "true" : "false") +
               " expanded, " + (raw_true ? "true" : "false") + " raw" + inputs;
    }
    return "";
  }

  static std::string Hex(int64_t v) {
    char text[32];
    // Prints the two's complement pattern, so -1 appears as sixteen f digits, which fit the buffer
    // with room to spare.
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(v));
    return text;
  }

  void CheckAll() {
    // One generator with a fixed seed serves all templates, so adding a draw or a template shifts
    // the inputs of everything after it.
    std::mt19937 rng(2024);
    size_t failures = 0, compared = 0;
    // Set A's templates, then those that set B's tables add.
    std::vector<const InstrTemplate*> all;
    std::set<const InstrTemplate*> seen;
    for (const SelectionTemplateCount& entry : kSelectionTemplateCounts) {
      const InstrTemplate* t = templates::FindTemplate(entry.name);
      // A fatal assertion returns from CheckAll, so one unknown name ends the whole check.
      ASSERT_NE(t, nullptr) << entry.name;
      all.push_back(t);
      seen.insert(t);
    }
    size_t tables = 0;
    const CaseTable* set_b = templates::AllCaseTables(TemplateSet::kB, &tables);
    for (size_t i = 0; i < tables; ++i)
      for (size_t k = 0; k < set_b[i].count; ++k)
        if (seen.insert(set_b[i].rows[k].chosen).second) all.push_back(set_b[i].rows[k].chosen);
    for (const InstrTemplate* t : all) {
      SelectionTemplateCount entry{t->name, t->count};
      TemplateUse u = UseOf(*t);
      bool lc = u.needs_constant[kSelectLeft], rc = u.needs_constant[kSelectRight];
      // No single binding could satisfy such a template, so it is reported and not run.
      if ((lc && u.needs_variable[kSelectLeft]) || (rc && u.needs_variable[kSelectRight])) {
        ADD_FAILURE() << entry.name << ": a selector both constant and variable";
        continue;
      }
      // Even trials use unsigned operands and odd ones signed, three of each.
      for (int trial = 0; trial < 6; ++trial) {
        std::string failure = Compare(*t, u, lc, rc, trial % 2 == 1, &rng);
        ++compared;
        // Only the first 30 failures are printed, but the count goes on for the summary.
        if (!failure.empty() && ++failures <= 30) ADD_FAILURE() << failure;
        // One failure per template is enough, so `failures` counts templates while `compared`
        // counts runs.
        if (!failure.empty()) break;
      }
    }
    EXPECT_EQ(failures, 0u) << "of " << compared << " runs";
  }
};

TEST_F(RawTemplateTest, EveryTemplateComputesWhatItsExpansionComputes) { CheckAll(); }

TEST_F(RawTemplateTest, AndSoWithTheOptimizerOn) {
  SetOptimizationLevel(2);
  CheckAll();
  // Puts the level back for later tests. A fatal assertion inside CheckAll leaves only that
  // function, so this line still runs.
  SetOptimizationLevel(0);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
