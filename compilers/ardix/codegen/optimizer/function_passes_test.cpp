// The function-level passes: jumps, the pattern pass, loads and stores, the
// clean-ups, two-use bytes and coalescing, each rule with the rows where it
// must not fire; the passes per level.
#include <memory>
#include <utility>
#include <vector>

#include "codegen/optimizer/byte_use_table.h"
#include "codegen/optimizer/copy_cleanup.h"
#include "codegen/optimizer/function_optimizer.h"
#include "codegen/optimizer/jump_optimizer.h"
#include "codegen/optimizer/load_store_optimizer.h"
#include "codegen/optimizer/optimizer_test_support.h"
#include "codegen/optimizer/pattern_pass.h"
#include "codegen/optimizer/stepping_registers.h"
#include "codegen/optimizer/temporary_coalescing.h"
#include "model/function.h"
#include "model/model_services.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {
namespace {

// Repeats the pass until it reports no change, as OptimizeFunctionBody does, so the expected lists
// show the settled result and not that of a single round.
void Jumps(InstrList* l) {
  while (OptimizeJumps(l)) {
  }
}
// Takes the list form of the pass, so the rows need no CFunction; the check on the function named
// alloc further down uses the form with one.
void LoadsAndStores(InstrList* l) {
  while (OptimizeLoadsAndStoresOnList(l, false)) {
  }
}

// Gives the tests a function f and the adapters that run a pass over it. A test states instruction
// lists before and after a pass and hands them to Check or CheckAll together with that pass.
// Passes that take a CFunction read and rewrite its code, so an adapter copies the row's list into
// f and copies the result out again.
class FunctionPassTest : public OptimizerTest {
 protected:
  void SetUp() override {
    OptimizerTest::SetUp();
    // GoogleTest builds a new fixture object for each test, so f is made anew each time, and
    // parameters or locals that one test adds to it do not reach the next.
    f = global->CreateFunction("f", Int(8, false), 0, nullptr);
  }
  // A pass over the function's list.
  std::function<void(InstrList*)> On(void (*pass)(CFunction*)) {
    // The lambda captures this and not f, so f is looked up when the pass runs. It overwrites
    // f->code first; whatever an earlier row left there plays no part.
    return [this, pass](InstrList* l) {
      f->code = *l;
      pass(f);
      *l = f->code;
    };
  }
  // An argument slot of a call of `callee`: unnamed, and read by the callee.
  uint32_t Slot(CFunction* callee) {
    CVar* var = global->AddTempVar(Int(8, false), 0);
    // The id of the callee is what marks the variable as its argument slot. The rows that use such
    // a slot have no later read of it in the list, only the call record 198, and the passes must
    // still keep the stored value for the callee.
    var->function_id = callee->id;
    return var->id;
  }
  uint32_t Array(const std::string& name, uint16_t bytes) {
    DimensionList dims{bytes};
    CVar* var = global->AddVar(name, Int(8, false), 0, &dims, nullptr);
    // JumpRule6ClearLoops hands this list to the harness and presets what it names. Nothing here
    // empties it, so a test that runs several arrays one after the other has to clear it between
    // the runs.
    banked_.push_back(var->id);
    return var->id;
  }
  CFunction* f = nullptr;
};

// A row holds a name, the list before and the list after. A row without an after list must come
// out unchanged. The number at the start of a name is that of the rule the row belongs to.
TEST_F(FunctionPassTest, JumpRules1To5) {
  uint32_t l = Label(), m = Label(), l1 = Label(), l2 = Label(), l3 = Label();
  // k1 and k2 are the start and the exit of the loop for rule 3. A test that jumps out to k2 or
  // else back to k1 becomes the opposite bit test with one jump back: opcode 120 turns into 119,
  // and both the jump to k2 and the label k2 go.
  uint32_t k1 = Label(), k2 = Label(), n = Label(), q = Label();
  // A skip jumps over exactly one instruction. If the GOTO or branch in its shadow were dropped,
  // the skip would jump over the constant load K(64, 1) instead, so those rows must stay even
  // though the target label comes next. A marker such as 282 is not an instruction, and the GOTO
  // behind it is still the one skipped.
  CheckAll(
      {
          {"1: GOTO past labels", {Go(l), Lab(m), Lab(l), K(64, 1), R(102, x)},
           {Lab(m), Lab(l), K(64, 1), R(102, x)}},
          {"1: an instruction between", {Go(n), Lab(m), K(64, 1), R(102, x), Lab(n)}},
          {"1: in the skip shadow", {R(119, a, 0, 0), Go(q), Lab(q), K(64, 1), R(102, x)}},
          {"1: a marker does not lift the shadow",
           {R(119, a, 0, 0), M(282, 77), Go(q), Lab(q), K(64, 1), R(102, x)}},
          {"2: bit wait loop with a middle label",
           {Lab(l1), R(119, a, 0, 0), Go(l2), Lab(l3), Go(l1), Lab(l2), K(64, 1), R(102, x)},
           {Lab(l1), R(120, a, 0, 0), Go(l1), K(64, 1), R(102, x)}},
          {"3: bit wait loop", {Lab(k1), R(120, b, 0, 1), Go(k2), Go(k1), Lab(k2), R(104, x)},
           {Lab(k1), R(119, b, 0, 1), Go(k1), R(104, x)}},
          {"4: branch to the next label", {R(96, a), J(193, m), Lab(m), K(64, 1), R(102, x)},
           {R(96, a), Lab(m), K(64, 1), R(102, x)}},
          {"4: not 116 and 117", {J(116, m), Lab(m), K(64, 1), R(102, x)}},
          {"4: in the skip shadow", {R(119, a), J(193, m), Lab(m), K(64, 1), R(102, x)}},
          {"5: RETURN, label, RETURN", {K(64, 1), R(102, x), M(200, 0), Lab(n), M(200, 0)},
           {K(64, 1), R(102, x), Lab(n), M(200, 0)}, {}, 1, false},
          {"5: two labels between", {M(200, 0), Lab(n), Lab(m), M(200, 0)}},
          {"empty", {}},
          {"only labels", {Lab(l), Lab(m)}},
      },
      Jumps);
  // A waiting loop whose exit label is reached from elsewhere keeps it.
  uint32_t j1 = Label(), j2 = Label();
  // The leading Go(j2) is the second use of the exit label. Rule 3 would drop Lab(j2) and leave
  // that jump without a target.
  Check({"3: exit label named elsewhere",
         {Go(j2), Lab(j1), R(120, b, 0, 1), Go(j2), Go(j1), Lab(j2), R(104, x)}},
        Jumps);
}

// A run of clears becomes a counting loop where that is shorter. The loop takes 9 records, so 9
// clears stay as they are and 10 shrink to 9. At 257 bytes one loop still covers the array; at 258
// the loop covers 257 and one plain clear is left over, which makes 10 records.
TEST_F(FunctionPassTest, JumpRule6ClearLoops) {
  struct Case {
    uint16_t bytes;
    size_t records;  // after the pass, without the tail
  } cases[] = {{9, 9}, {10, 9}, {257, 9}, {258, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    uint32_t v = Array("v" + std::to_string(c.bytes), c.bytes);
    InstrList list;
    for (uint16_t i = 0; i < c.bytes; ++i) list.push_back(R(104, v, i));
    // The tail overwrites W, FSR0L and FSR0H. The loop uses these three, so the pass may build it
    // only if their old values are not needed afterwards.
    InstrList kill = {K(64, 0), R(102, kRegFSR0L), R(102, kRegFSR0H)};
    list.insert(list.end(), kill.begin(), kill.end());
    Jumps(&list);
    // The length has to be right before the code below reads list[5] and compares the first nine
    // records, hence ASSERT and not EXPECT.
    ASSERT_EQ(list.size(), c.records + kill.size()) << Text(list);
    if (c.bytes > 9) {
      // The last byte of the array is the loop's own counter. For 10 bytes it starts at 9: nine
      // rounds clear bytes 0 to 8 through POSTINC0 while byte 9 counts down to 0, so it ends up
      // cleared too. For 257 bytes the count is 256, which is 0 in a byte and gives 256 rounds;
      // one byte cannot count further.
      uint16_t counted = uint16_t(std::min<size_t>(c.bytes, kMaxClearLoopBytes));
      // The pass makes this label itself, so its id is not known beforehand. It is read from its
      // place in the result, and the comparison then checks that the jump at the end goes to the
      // same label.
      uint32_t label = list[5].operand;
      InstrList loop = {R(175, v),      R(174, v),        R(102, kRegFSR0L),
                        K(64, uint32_t(counted - 1)),     R(102, v, uint16_t(counted - 1)),
                        Lab(label),     R(104, kRegPOSTINC0), R(123, v, uint16_t(counted - 1)),
                        Go(label)};
      EXPECT_TRUE(Same(InstrList(list.begin(), list.begin() + 9), loop)) << Text(list);
    }
    // Starts the array from ones, because the check after the run looks for zeros.
    presets_[v] = ~0ull;
    ExecutionHarness h(list, fixed_, banked_);
    ASSERT_TRUE(h.Ok()) << h.Error();
    for (uint32_t id : banked_) h.Preset(id, ~0ull);
    MachineState state;
    std::string error;
    // The comparison above covers the first nine records of a loop; the run checks the effect of
    // the whole list, also for the 9 bytes that stay plain clears and for the clear left over at
    // 258.
    ASSERT_TRUE(h.RunOnGpsim(Folder("clear-loop"), &state, &error))
        << error;
    uint32_t address = 0;
    ASSERT_TRUE(h.AddressOf(v, &address));
    for (uint16_t i = 0; i < c.bytes; ++i) ASSERT_EQ(int(state.ram[address + i]), 0) << i;
    // The next size brings its own array, so this one is taken out of the lists before the harness
    // is built again.
    banked_.clear();
    presets_.clear();
  }
  // Not for a volatile variable, nor while W is read afterwards.
  CVar* port = global->AddVar("port", Int(8, false), 0, nullptr, nullptr);
  // Twelve bytes are more than the nine at which plain clears stay, so the length alone would
  // allow a loop. What must prevent it is the volatile attribute, which these tests set with
  // SetAttrBit3.
  DimensionList dims{12};
  port->SetDimensions(&dims, nullptr, 0);
  port->SetAttrBit3(true);
  uint32_t w = Array("w12", 12);
  InstrList vol, live;
  for (uint16_t i = 0; i < 12; ++i) vol.push_back(R(104, port->id, i));
  for (uint16_t i = 0; i < 12; ++i) live.push_back(R(104, w, i));
  // This store reads W after the clears. Plain clears leave W alone, but the loop loads it with
  // the address bytes and the count, so y would receive a different value.
  live.push_back(R(102, y));
  CheckAll({{"volatile", vol}, {"W read after", live}}, Jumps);
}

// Rule 1 replaces a decrement and a branch on its flags by opcode 123, which decrements and skips
// without setting flags. That holds only if nothing reads the flags at the loop's exit. The first
// row therefore ends with records that set W, Z and the carry anew, while the row "flags read at
// the exit" must stay.
TEST_F(FunctionPassTest, PatternPass) {
  uint32_t l = Label(), m = Label(), n = Label();
  CVar* port = Var("port", 8);
  port->SetAttrBit3(true);
  // Rules 3 and 4 join a step of FSR0L with the access next to it. With FSR0 at 0x200, increment
  // and test become a test through PREINC0, which still reads 0x201. With FSR0 at 0x201, test and
  // decrement become a test through POSTDEC0, which reads 0x201 and leaves 0x200. In a skip shadow
  // this is not allowed: the skip covered the step alone and would now cover the access as well.
  CheckAll(
      {
          {"1: decrement-and-branch loop",
           {Lab(l), R(106, x), J(193, m), Go(l), Lab(m), K(64, 0), R(103, z), R(115, kRegSTATUS)},
           {Lab(l), R(123, x), Go(l), Lab(m), K(64, 0), R(103, z), R(115, kRegSTATUS)}},
          {"2: test after a scope marker",
           {R(105, x), M(282, 5), R(103, x), K(64, 0), R(102, y)},
           {R(105, x), M(282, 5), K(64, 0), R(102, y)}},
          {"2: a label between", {R(105, x), Lab(n), R(103, x), K(64, 0), R(102, y)}},
          {"2: an optimisation-off marker between",
           {R(105, x), M(284, 0), R(103, x), K(64, 0), R(102, y)}},
          {"2: volatile", {R(105, port->id), R(103, port->id)}},
          {"3: test with a pre-increment",
           Join({PointFsr0(0x200), {R(105, kRegFSR0L), R(103, kRegINDF0), R(115, kRegSTATUS)}}),
           Join({PointFsr0(0x200), {R(103, kRegPREINC0), R(115, kRegSTATUS)}})},
          {"3: load is no value access",
           Join({PointFsr0(0x200), {R(105, kRegFSR0L), R(96, kRegINDF0), R(102, x)}})},
          {"4: post-decrement",
           Join({PointFsr0(0x201), {R(103, kRegINDF0), R(106, kRegFSR0L), R(103, z),
                                     R(115, kRegSTATUS)}}),
           Join({PointFsr0(0x201), {R(103, kRegPOSTDEC0), R(103, z), R(115, kRegSTATUS)}})},
          {"1: flags read at the exit",
           {Lab(n), R(106, x), J(193, m), Go(n), Lab(m), R(98, y)}},
          {"4: flags read after",
           Join({PointFsr0(0x201), {R(103, kRegINDF0), R(106, kRegFSR0L), R(98, y)}})},
          {"3: in the skip shadow",
           Join({PointFsr0(0x200), {R(119, a), R(105, kRegFSR0L), R(160, kRegINDF0), R(102, x)}})},
      },
      PeepholePatternPassOnList);
  uint32_t e = Label();
  // Three records point FSR0 at buf by way of W; rule 5 puts the single record 219 in their place,
  // which does not load W. The store R(102, x) still expects the low address byte in W, so the
  // pass has to fetch it back from FSR0L.
  InstrList lfsr = {R(175, buf), R(174, buf), R(102, kRegFSR0L), R(102, x), R(103, z)};
  // Rule 5 needs level 2, so the same list must first pass through level 1 unchanged.
  SetOptimizationLevel(1);
  CheckAll({{"5: level 1", lfsr}}, PeepholePatternPassOnList);
  SetOptimizationLevel(2);
  // Before a label the pass keeps both W and Z, since the code there may read either. Opcode 174
  // loads W with the low address byte and leaves Z alone, whereas the reload from FSR0L by opcode
  // 96 would set Z. That is why the last row keeps the 174.
  CheckAll(
      {
          {"5: W read after: reload from FSR0L", lfsr, {R(219, buf), R(96, kRegFSR0L), R(102, x), R(103, z)}},
          {"5: W not wanted", {R(175, buf), R(174, buf), R(102, kRegFSR0L), K(64, 1), R(102, x)},
           {R(219, buf), K(64, 1), R(102, x)}},
          {"5: a label after: W and Z kept", {R(175, buf), R(174, buf), R(102, kRegFSR0L), Lab(e)},
           {R(219, buf), R(174, buf), Lab(e)}},
      },
      PeepholePatternPassOnList);
}

// The mid-range core reaches the stepping registers' bytes through INDF0
// and a step of FSR0L; a Z read later comes back from W. (The runs compare
// both forms on the PIC18, where both mean the same but for the carry that
// the PIC18's increment also sets: the runs clear it at the end.)
TEST_F(FunctionPassTest, SteppingRegistersOnTheMidRangeCore) {
  // This is a copy, while GetModelSettings gives access to the shared settings. The passes
  // therefore see the core chosen below, and the saved values must be put back at the end for the
  // tests that follow.
  const ModelSettings saved = GetModelSettings();
  GetModelSettings().Pic16Build = true;
  GetModelSettings().EnhancedCore = false;
  // Zeros behind FSR0: the step's own Z differs from the access's.
  presets_[buf] = 0;
  // (as a finished list holds it: the bit test of STATUS)
  const SInstr skip_if_z = R(INSTR_TEST_BIT_SKIP_IF_SET, kRegSTATUS, 0, kStatusZ);
  const InstrList clear_c = {R(115, kRegSTATUS)};
  // A store sets no Z, so a Z from before it may still be wanted, and W need not hold the value
  // that Z belongs to; the OR with 0 is no help there. Those rows step FSR0L by opcode 122, which
  // leaves the flags alone but can skip. The 197 record behind it takes the skip, so both ways go
  // on at the same place. For PREINC0 the step comes before the access, for POSTINC0 after it.
  CheckAll(
      {
          {"a load whose Z is read",
           Join({PointFsr0(0x200), {R(96, kRegPOSTINC0), skip_if_z, R(105, x), R(96, kRegINDF0)}}),
           Join({PointFsr0(0x200), {R(96, kRegINDF0), R(105, kRegFSR0L), K(165, 0), skip_if_z, R(105, x),
                                     R(96, kRegINDF0)}}),
           clear_c},
          {"a load whose Z is not read",
           Join({PointFsr0(0x200), {R(96, kRegPOSTINC0), R(102, x), R(96, kRegINDF0)}}),
           Join({PointFsr0(0x200), {R(96, kRegINDF0), R(105, kRegFSR0L), R(102, x), R(96, kRegINDF0)}}),
           clear_c},
          {"an or after a decrement",
           Join({PointFsr0(0x203), {R(96, kRegPOSTDEC0), R(165, kRegPOSTDEC0), skip_if_z, R(105, x)}}),
           Join({PointFsr0(0x203), {R(96, kRegINDF0), R(106, kRegFSR0L), R(165, kRegINDF0), R(106, kRegFSR0L),
                                     K(165, 0), skip_if_z, R(105, x)}}),
           clear_c},
          {"a test after an increment",
           Join({PointFsr0(0x200), {R(103, kRegPREINC0), skip_if_z, R(105, x)}}),
           Join({PointFsr0(0x200), {R(105, kRegFSR0L), R(103, kRegINDF0), skip_if_z, R(105, x)}}), clear_c},
          {"a store", Join({PointFsr0(0x200), {K(64, 7), R(102, kRegPOSTINC0), R(102, kRegINDF0)}}),
           Join({PointFsr0(0x200), {K(64, 7), R(102, kRegINDF0), R(105, kRegFSR0L), R(102, kRegINDF0)}}),
           clear_c},
          {"a store under an earlier Z that is read",
           Join({PointFsr0(0x200), {R(103, x), R(102, kRegPOSTINC0), skip_if_z, R(105, y)}}),
           Join({PointFsr0(0x200), {R(103, x), R(102, kRegINDF0), R(122, kRegFSR0L), M(197, 0), skip_if_z,
                                     R(105, y)}}),
           clear_c},
          {"a store after an increment under an earlier Z",
           Join({PointFsr0(0x200), {R(103, x), R(102, kRegPREINC0), skip_if_z, R(105, y)}}),
           Join({PointFsr0(0x200), {R(103, x), R(122, kRegFSR0L), M(197, 0), R(102, kRegINDF0), skip_if_z,
                                     R(105, y)}}),
           clear_c},
          {"a skip through it stays", Join({PointFsr0(0x200), {R(119, kRegPOSTINC0, 0, 1), R(105, x)}})},
      },
      [](InstrList* l) { LowerSteppingRegisters(l); });
  // In the skip shadow the access and its step are jumped over together;
  // both paths of the skip run (bit 0 of a clear, then set).
  for (uint64_t bit : {0, 1}) {
    // Ids are handed out in sequence, so the two labels that the pass makes are next + 1 and next
    // + 2. Nothing may allocate an id between this line and the pass, or the expected list no
    // longer fits.
    const uint32_t next = AllocObjectId();
    // One access turns into an access and a step, and the skip can jump over only one of them. The
    // pass therefore puts two jumps behind the bit test: without a skip the first leads to the
    // access and its step, with a skip the second leads past both.
    Row shadow{"in the skip shadow",
               Join({PointFsr0(0x203), {R(119, a), R(165, kRegPOSTDEC0), R(102, x), R(96, kRegINDF0), R(102, y)}}),
               Join({PointFsr0(0x203), {R(119, a), Go(next + 1), Go(next + 2), Lab(next + 1), R(165, kRegINDF0),
                                        R(123, kRegFSR0L), M(197, 0), Lab(next + 2), R(102, x), R(96, kRegINDF0),
                                        R(102, y)}}),
               clear_c};
    // The preset of a decides which of the two jumps runs, so two runs are needed to cover both.
    presets_[a] = bit;
    Check(shadow, [](InstrList* l) { LowerSteppingRegisters(l); });
  }
  presets_.erase(a);
  GetModelSettings() = saved;
}

// The enhanced core moves W through the stepping registers (MOVIW, MOVWI);
// every other access goes through INDF0 and steps all of FSR0 by ADDFSR,
// which changes no flag. (No runs: the PIC18 has no ADDFSR.)
TEST_F(FunctionPassTest, SteppingRegistersOnTheEnhancedCore) {
  const ModelSettings saved = GetModelSettings();
  GetModelSettings().Pic16Build = true;
  GetModelSettings().EnhancedCore = true;
  // The record keeps its constant unsigned: a step of -1 is held as 0xFFFFFFFF, and the expected
  // records have to be built in the same form to compare equal.
  auto addfsr = [](int32_t k) { return Rec(INSTR_ADD_NUM_TO_FSR, kRecordConstant, 0, 0, uint32_t(k)); };
  const SInstr skip_if_z = R(INSTR_TEST_BIT_SKIP_IF_SET, kRegSTATUS, 0, kStatusZ);
  // An empty after list means that the row must stay as it is, just like leaving the list out
  // elsewhere.
  auto row = [](const char* name, InstrList before, InstrList after) {
    Row r{name, std::move(before), std::move(after)};
    r.gpsim = false;
    return r;
  };
  // The OR row needs no K(165, 0) as on the mid-range core, because the step behind it does not
  // disturb Z. The place of the step follows the register: after the access for POSTINC0 and
  // POSTDEC0, before it for PREINC0.
  CheckAll(
      {
          row("moves stay", {R(96, kRegPOSTINC0), R(102, kRegPOSTDEC0), R(96, kRegPREINC0), R(102, x)}, {}),
          row("an or whose Z is read", {R(96, kRegPOSTINC0), R(165, kRegPOSTINC0), skip_if_z, R(105, x)},
              {R(96, kRegPOSTINC0), R(165, kRegINDF0), addfsr(1), skip_if_z, R(105, x)}),
          row("a decrement", {R(96, kRegPOSTDEC0), R(165, kRegPOSTDEC0), R(102, x)},
              {R(96, kRegPOSTDEC0), R(165, kRegINDF0), addfsr(-1), R(102, x)}),
          row("a clear before", {R(104, kRegPREINC0), R(102, x)}, {addfsr(1), R(104, kRegINDF0), R(102, x)}),
      },
      [](InstrList* l) { LowerSteppingRegisters(l); });
  // Again the labels are known from the next free id. The row that needs labels stands first, and
  // the second one needs none: a move stays a single instruction, which the skip can jump over
  // without help.
  const uint32_t next = AllocObjectId();
  CheckAll({row("in the skip shadow", {R(119, a), R(104, kRegPOSTINC0), R(102, x)},
                {R(119, a), Go(next + 1), Go(next + 2), Lab(next + 1), R(104, kRegINDF0), addfsr(1),
                 Lab(next + 2), R(102, x)}),
            row("a move in the skip shadow", {R(119, a), R(96, kRegPOSTINC0), R(102, x)}, {})},
           [](InstrList* l) { LowerSteppingRegisters(l); });
  GetModelSettings() = saved;
}

// The enhanced core steps all of FSR0 by a constant (ADDFSR), a carry into
// FSR0H that follows included, unless a test reads the step's own flag at
// once. (No runs: the PIC18 has no ADDFSR.)
TEST_F(FunctionPassTest, WholeFsr0StepsOnTheEnhancedCore) {
  const ModelSettings saved = GetModelSettings();
  GetModelSettings().Pic16Build = true;
  GetModelSettings().EnhancedCore = true;
  auto addfsr = [](int32_t k) { return Rec(INSTR_ADD_NUM_TO_FSR, kRecordConstant, 0, 0, uint32_t(k)); };
  // (as a finished list holds it: the bit test of STATUS)
  const SInstr skip_if_z = R(INSTR_TEST_BIT_SKIP_IF_SET, kRegSTATUS, 0, kStatusZ);
  auto row = [](const char* name, InstrList before, InstrList after) {
    Row r{name, std::move(before), std::move(after)};
    r.gpsim = false;
    return r;
  };
  // ADDFSR works on the whole pointer, so the test and step of FSR0H that pass on a carry are
  // absorbed. With FSR0 at 0x20FE, adding 3 gives 0x01 in the low byte and a carry, so FSR0H
  // becomes 0x21; addfsr(3) yields 0x2101 at once. An increment shows its wrap from 0xFF to 0x00
  // by Z, a subtraction shows a borrow by a clear carry, hence the different bits tested.
  const std::vector<Row> rows = {
      row("an increment", {R(105, kRegFSR0L), R(102, kRegINDF0)}, {addfsr(1), R(102, kRegINDF0)}),
      row("a decrement", {R(106, kRegFSR0L), R(96, kRegINDF0)}, {addfsr(-1), R(96, kRegINDF0)}),
      row("an increment whose Z is read", {R(105, kRegFSR0L), skip_if_z, R(105, x)}, {}),
      row("a constant added", {K(64, 3), R(99, kRegFSR0L), R(96, kRegINDF0)}, {addfsr(3), R(96, kRegINDF0)}),
      row("a constant subtracted", {K(64, 2), R(100, kRegFSR0L), R(96, kRegINDF0)}, {addfsr(-2), R(96, kRegINDF0)}),
      row("the carry into FSR0H joins the step",
          {K(64, 3), R(99, kRegFSR0L), R(120, kRegSTATUS, 0, kStatusC), R(105, kRegFSR0H), R(96, kRegINDF0)},
          {addfsr(3), R(96, kRegINDF0)}),
      row("an increment's carry joins it",
          {R(105, kRegFSR0L), R(120, kRegSTATUS, 0, kStatusZ), R(105, kRegFSR0H), R(96, kRegINDF0)},
          {addfsr(1), R(96, kRegINDF0)}),
      row("a borrow joins the step",
          {K(64, 2), R(100, kRegFSR0L), R(119, kRegSTATUS, 0, kStatusC), R(106, kRegFSR0H), R(96, kRegINDF0)},
          {addfsr(-2), R(96, kRegINDF0)}),
      row("a carry read after", {K(64, 3), R(99, kRegFSR0L), R(120, kRegSTATUS), R(105, x)}, {}),
      row("W read after", {K(64, 3), R(99, kRegFSR0L), R(102, x)}, {K(64, 3), addfsr(3), R(102, x)}),
      row("an earlier Z read after", {R(103, x), R(105, kRegFSR0L), R(102, kRegINDF0), skip_if_z, R(105, y)},
          {R(103, x), addfsr(1), R(102, kRegINDF0), skip_if_z, R(105, y)}),
      row("beyond ADDFSR's reach: the carry", {K(64, 40), R(99, kRegFSR0L), R(96, kRegINDF0)},
          {K(64, 40), R(99, kRegFSR0L), R(120, kRegSTATUS, 0, kStatusC), R(105, kRegFSR0H), R(96, kRegINDF0)}),
      row("beyond ADDFSR's reach: the borrow", {K(64, 40), R(100, kRegFSR0L), R(96, kRegINDF0)},
          {K(64, 40), R(100, kRegFSR0L), R(119, kRegSTATUS, 0, kStatusC), R(106, kRegFSR0H), R(96, kRegINDF0)}),
      row("the load skipped over", {R(119, a), K(64, 3), R(99, kRegFSR0L), R(96, kRegINDF0)}, {}),
  };
  // The constant 40 is outside the -32 to 31 that ADDFSR can hold, so the pass adds the carry or
  // borrow step for FSR0H instead. K(64, 3) goes only where W is not read later. Where a skip may
  // jump over that load, W is not known to be 3, and the list stays unchanged.
  CheckAll(rows, [](InstrList* l) { StepFsr0Whole(l); });
  // The list is that of the first row above, so the core setting alone decides that it now stays
  // as it is.
  GetModelSettings().EnhancedCore = false;
  CheckAll({row("the mid-range core", {R(105, kRegFSR0L), R(102, kRegINDF0)}, {})},
           [](InstrList* l) { StepFsr0Whole(l); });
  GetModelSettings() = saved;
}

TEST_F(FunctionPassTest, LoadAndStoreRules1To4) {
  CVar* port = Var("port", 8);
  // Marks port as volatile: reads and writes of it count as effects, so none may be dropped or
  // merged even where the value is already in W.
  port->SetAttrBit3(true);
  uint32_t p = port->id;
  // Besides W, a load sets Z, so it can go only when neither result is wanted. In rule 3 the clear
  // of y sets Z before anything reads it and W is not used again, so the load is dead; the add
  // into y reads W and keeps it. Rules 2 and 4 write memory directly and no longer bring the value
  // into W, so a later store of W must block them.
  CheckAll(
      {
          {"1: reload after stores", {R(96, a), R(102, x), R(102, y), R(96, x), R(102, z), R(103, b)},
           {R(96, a), R(102, x), R(102, y), R(102, z), R(103, b)}},
          {"1: Z read after", {R(96, a), R(102, x), R(102, y), R(96, x), R(102, z), J(18, 0),
                               R(104, b)}},
          {"1: volatile", {R(96, a), R(102, p), R(96, p), R(102, z), R(103, b)}},
          {"2: clear copied", {R(104, x), R(96, x), R(102, y), K(64, 1), R(103, b)},
           {R(104, x), R(104, y), K(64, 1), R(103, b)}},
          {"2: W read after", {R(104, x), R(96, x), R(102, y), R(102, z)}},
          {"3: add reads W", {R(96, a), R(102, x), M(282, 5), R(96, x), R(99, y)}},
          {"3: clear changes Z first", {R(96, a), R(102, x), M(282, 5), R(96, x), R(104, y)},
           {R(96, a), R(102, x), M(282, 5), R(104, y)}},
          {"3: volatile", {R(96, a), R(102, p), M(282, 5), R(96, p), R(104, y)}},
          {"3: optimisation off between", {R(96, a), R(102, x), M(284, 0), R(96, x), R(104, y)}},
          {"4: complement in place", {R(163, x), R(102, x), R(104, y), K(64, 0)},
           {R(101, x), R(104, y), K(64, 0)}},
          {"4: W read after", {R(163, x), R(102, x), R(104, y), R(102, z)}},
          {"4: volatile", {R(163, p), R(102, p), R(104, y)}},
      },
      LoadsAndStores);
}

TEST_F(FunctionPassTest, LoadAndStoreShiftRunsAndConstants) {
  uint32_t t = Temp(), t2 = Temp(), t3 = Temp();
  CFunction* g = global->CreateFunction("g", Int(8, false), 0, nullptr);
  // The slot looks like a temporary that nothing reads again. Rule 5 leaves wrong bits in the
  // shifted byte, which the callee would then read.
  uint32_t s = Slot(g);
  CVar* port = Var("port", 32);
  port->SetAttrBit3(true);
  // Rule 5 drops the carry clear before each shift and masks the result once. Two left shifts may
  // bring unknown bits into positions 0 and 1, which 0xFC clears; three right shifts spoil the top
  // three bits, which 0x1F clears. The mask works on W alone and the temporary keeps the stray
  // bits, so the rule is limited to temporaries that are not read again. Rule 7 loads each
  // constant once and reorders the stores, from 8 records to 6; W ends up different, so those rows
  // go on with a new constant.
  CheckAll(
      {
          {"5: two left pairs",
           {R(115, kRegSTATUS), R(112, t), R(115, kRegSTATUS), R(169, t), R(102, x)},
           {R(112, t), R(169, t), K(166, 0xFC), R(102, x)}},
          {"6: three right pairs",
           {R(115, kRegSTATUS), R(113, t2), R(115, kRegSTATUS), R(113, t2), R(115, kRegSTATUS),
            R(170, t2), R(102, x)},
           {R(113, t2), R(113, t2), R(170, t2), K(166, 0x1F), R(102, x)}},
          {"5: a named variable",
           {R(115, kRegSTATUS), R(112, y), R(115, kRegSTATUS), R(169, y), R(102, x)}},
          {"5: the temporary read after",
           {R(115, kRegSTATUS), R(112, t3), R(115, kRegSTATUS), R(169, t3), R(102, x), R(96, t3),
            R(102, z)}},
          {"5: an argument slot, which the call reads",
           {R(115, kRegSTATUS), R(112, s), R(115, kRegSTATUS), R(169, s), R(102, x), M(198, g->id)}},
          {"7: 0x00FF00FF grouped",
           {K(64, 0xFF), R(102, v32, 0), K(64, 0x00), R(102, v32, 1), K(64, 0xFF), R(102, v32, 2),
            K(64, 0x00), R(102, v32, 3), K(64, 0x33), R(103, b)},
           {K(64, 0x00), R(102, v32, 1), R(102, v32, 3), K(64, 0xFF), R(102, v32, 0),
            R(102, v32, 2), K(64, 0x33), R(103, b)}},
          {"7: 0x00120012 grouped",
           {K(64, 0x12), R(102, v32, 0), K(64, 0x00), R(102, v32, 1), K(64, 0x12), R(102, v32, 2),
            K(64, 0x00), R(102, v32, 3), K(64, 0x33), R(103, b)},
           {K(64, 0x00), R(102, v32, 1), R(102, v32, 3), K(64, 0x12), R(102, v32, 0),
            R(102, v32, 2), K(64, 0x33), R(103, b)}},
          {"7: zero stored once",
           {K(64, 0), R(102, v32, 0), R(102, v32, 1), R(102, v32, 2), R(102, v32, 3)}},
          {"7: volatile",
           {K(64, 0xFF), R(102, port->id, 0), K(64, 0x00), R(102, port->id, 1), K(64, 0xFF),
            R(102, port->id, 2), K(64, 0x00), R(102, port->id, 3)}},
          {"8: the same constant after a scope marker",
           {K(64, 5), R(102, x), M(282, 9), K(64, 5), R(102, y)},
           {K(64, 5), R(102, x), M(282, 9), R(102, y)}},
          {"11: constant overwritten", {K(64, 1), K(64, 2), R(102, x)}, {K(64, 2), R(102, x)}},
          {"14: the same constant before an add",
           {K(64, 5), R(102, x), K(64, 5), R(160, a), R(102, y)},
           {K(64, 5), R(102, x), R(160, a), R(102, y)}},
      },
      LoadsAndStores);
  // These are the eight records of the 0x00FF00FF row for rule 7, but without the constant load
  // that overwrites W afterwards.
  InstrList heap = {K(64, 0xFF), R(102, v32, 0), K(64, 0x00), R(102, v32, 1), K(64, 0xFF),
                    R(102, v32, 2), K(64, 0x00), R(102, v32, 3)};
  InstrList copy = heap;
  // This time the list belongs to a CFunction and goes through the pass that takes one. Rule 7
  // must not group the stores here, and the list has to come back as it was.
  CFunction* alloc = global->CreateFunction("alloc", Int(8, false), 0, nullptr);
  alloc->code = heap;
  while (OptimizeLoadsAndStores(alloc)) {
  }
  EXPECT_TRUE(Same(alloc->code, copy)) << Text(alloc->code);
}

// A stepping register gives another byte at every access and moves FSR0 as it does so. Two loads
// from POSTINC0 are therefore not the same load twice, and a test of POSTINC0 after its increment
// looks at a different byte, so rules 15 and 20 leave these rows alone.
TEST_F(FunctionPassTest, LoadAndStoreRules9To20) {
  uint32_t t = Temp(), t2 = Temp(), t3 = Temp(), l = Label(), e = Label(), k = Label();
  CFunction* g = global->CreateFunction("g", Int(8, false), 0, nullptr);
  uint32_t s = Slot(g);
  CVar* port = Var("port", 8);
  port->SetAttrBit3(true);
  // FSR0 starts at 0x203, goes down three to 0x200 and then up again, so a, b, x and y land at
  // 0x200 to 0x203. Storing in the opposite order, y first at 0x203 and a last at 0x200, needs no
  // way back and takes 11 records instead of 14.
  InstrList four = {R(96, a),          R(106, kRegFSR0L), R(106, kRegFSR0L), R(106, kRegFSR0L),
                    R(102, kRegINDF0), R(96, b),          R(105, kRegFSR0L), R(102, kRegINDF0),
                    R(96, x),          R(105, kRegFSR0L), R(102, kRegINDF0), R(96, y),
                    R(105, kRegFSR0L), R(102, kRegINDF0)};
  InstrList four_after = {R(96, y), R(102, kRegINDF0), R(106, kRegFSR0L), R(96, x),
                          R(102, kRegINDF0), R(106, kRegFSR0L), R(96, b), R(102, kRegINDF0),
                          R(106, kRegFSR0L), R(96, a), R(102, kRegINDF0)};
  // After the reordering FSR0 ends at 0x200 and not 0x203, and W holds a and not y. This tail
  // overwrites the pointer, W and the flags, so that the difference does not matter.
  InstrList kill_all = {K(64, 0), R(102, kRegFSR0L), R(102, kRegFSR0H), R(103, z),
                        R(115, kRegSTATUS)};
  // Rule 18 works out the constants: 0x0F AND 0xF0 is 0, so the branch on zero is certain and
  // becomes a jump. Both W records go with it, which is why W must not be read at the target. Rule
  // 13 leaves the pointer value plus one in W instead of the plain value, so a later read of W
  // blocks it. In the 16-bit copy for rule 16 the second store goes to byte 1, which is FSR0H, and
  // so does not overwrite the first.
  CheckAll(
      {
          {"9: sum through T", {R(96, a), R(102, t), R(96, b), R(99, t), K(64, 0), R(103, z)},
           {R(96, a), R(160, b), R(102, t), K(64, 0), R(103, z)}},
          {"10: bit of INDF0",
           Join({PointFsr0(0x200), {R(96, kRegINDF0), R(102, t2), R(115, kRegSTATUS, 0, 2),
                                     R(117, t2, 0, l), R(114, kRegSTATUS, 0, 2), Lab(l), K(64, 0),
                                     R(103, z)}}),
           Join({PointFsr0(0x200), {R(115, kRegSTATUS, 0, 2), R(117, kRegINDF0, 0, l),
                                     R(114, kRegSTATUS, 0, 2), Lab(l), K(64, 0), R(103, z)}}),
           {}, 2},
          {"12: four bytes stored downwards", Join({PointFsr0(0x203), four, kill_all}),
           Join({PointFsr0(0x203), four_after, kill_all})},
          {"13: pointer plus one", {R(96, a), R(102, kRegFSR0L), R(105, kRegFSR0L), K(64, 0),
                                    R(103, z)},
           {R(167, a), R(102, kRegFSR0L), K(64, 0), R(103, z)}},
          {"15: test after an increment", {R(105, x), R(103, x), K(64, 0), R(102, y)},
           {R(105, x), K(64, 0), R(102, y)}},
          {"15: volatile", {R(105, port->id), R(103, port->id)}},
          {"16: pointer step overwritten",
           Join({PointFsr0(0x200), {R(106, kRegFSR0L), R(96, a), R(102, kRegFSR0L),
                                     R(115, kRegSTATUS)}}),
           Join({PointFsr0(0x200), {R(96, a), R(102, kRegFSR0L), R(115, kRegSTATUS)}})},
          {"16: optimisation off between",
           {R(106, kRegFSR0L), M(284, 0), R(96, a), R(102, kRegFSR0L)}},
          {"16: a 16-bit copy into FSR0 (its byte 1 is FSR0H)",
           {R(96, s16, 0), R(102, kRegFSR0L, 0), R(96, s16, 1), R(102, kRegFSR0L, 1)}},
          {"17: decrement and branch if not Z",
           {R(106, x), J(194, l), K(64, 0), R(103, z), R(115, kRegSTATUS), Go(e), Lab(l), K(64, 1),
            R(103, z), R(115, kRegSTATUS), Lab(e)},
           {R(123, x), Go(l), K(64, 0), R(103, z), R(115, kRegSTATUS), Go(e), Lab(l), K(64, 1),
            R(103, z), R(115, kRegSTATUS), Lab(e)},
           {}, 2},
          {"17: carry read after", {R(106, x), J(194, k), R(98, y), Lab(k)}},
          {"18: AND that is always 0",
           {K(64, 0x0F), K(166, 0xF0), J(193, k), K(64, 1), R(102, x), Lab(k), K(64, 2), R(103, z)},
           {Go(k), K(64, 1), R(102, x), Lab(k), K(64, 2), R(103, z)}},
          {"19: AND into W", {R(96, a), R(109, t3), R(96, t3), R(102, x)},
           {R(96, a), R(166, t3), R(102, x)}},
          {"20: the same load again", {R(96, a), R(102, x), R(96, a), R(102, y)},
           {R(96, a), R(102, x), R(102, y)}},
          {"20: volatile", {R(96, port->id), R(102, x), R(96, port->id), R(102, y)}},
          {"9: W read after", {R(96, a), R(102, t), R(96, b), R(99, t), R(102, z)}},
          {"13: W read after", {R(96, a), R(102, kRegFSR0L), R(105, kRegFSR0L), R(102, z)}},
          {"16: carry read after", {R(106, kRegFSR0L), R(96, a), R(102, kRegFSR0L), R(98, y)}},
          {"18: W read at the target",
           {K(64, 0x0F), K(166, 0xF0), J(193, e), K(64, 1), R(102, x), Lab(e), R(102, z)}},
          {"19: T read later",
           {R(96, a), R(109, t3), R(96, t3), R(102, x), R(104, z), R(96, t3), R(102, y)}},
          {"19: an argument slot, which the call reads",
           {R(96, a), R(109, s), R(96, s), R(102, x), M(198, g->id)}},
          {"20: a stepping register",
           {R(96, kRegPOSTINC0), R(102, x), R(96, kRegPOSTINC0), R(102, y)}},
          {"15: a stepping register", {R(105, kRegPOSTINC0), R(103, kRegPOSTINC0)}},
          {"optimisation off", {M(284, 0), R(96, a), R(102, x), R(96, a), R(102, y), K(64, 1),
                                K(64, 2), R(102, z), M(284, 1)}},
      },
      LoadsAndStores);
  // The enhanced core's step of FSR0 carries across a page of linear
  // memory; an increment of the pointer's low byte alone would not.
  const ModelSettings saved = GetModelSettings();
  GetModelSettings().Pic16Build = true;
  GetModelSettings().EnhancedCore = true;
  // The list is the one that rule 13 shortens in the rows above; here it must stay.
  Row enhanced{"13: not on the enhanced core",
               {R(96, a), R(102, kRegFSR0L), R(105, kRegFSR0L), K(64, 0), R(103, z)}};
  enhanced.gpsim = false;
  Check(enhanced, LoadsAndStores);
  GetModelSettings() = saved;
}

TEST_F(FunctionPassTest, CopyAndPointerCleanUps) {
  uint32_t t = Temp(), t2 = Temp(), t3 = Temp(), t4 = Temp(), t5 = Temp(), l = Label();
  // After a store into T, W still holds the value, so loading T again changes nothing but Z. The
  // load goes where Z is not tested; the store goes as well where T is not read later. After a
  // skip the store may not have happened, and W and T can differ. In rule B the increment works on
  // x in memory, so W keeps the old value throughout.
  CheckAll(
      {
          {"A: copy through T", {R(96, a), R(102, t), R(96, t), R(102, x), R(104, y)},
           {R(96, a), R(102, x), R(104, y)}},
          {"A: T read later",
           {R(96, a), R(102, t2), R(96, t2), R(102, x), R(104, y), R(96, t2), R(102, z)},
           {R(96, a), R(102, t2), R(102, x), R(104, y), R(96, t2), R(102, z)}},
          {"A: zero test after", {R(96, a), R(102, t3), R(96, t3), R(102, x), J(193, l), Lab(l)}},
          {"A: after a skip", {R(119, b), M(282, 3), R(102, t3), R(96, t3), R(102, x)}},
          {"B: post-increment", {R(96, x), R(102, t4), R(105, x), R(96, t4), R(102, y)},
           {R(96, x), R(105, x), R(102, y)}},
          {"A: a named variable", {R(96, a), R(102, b), R(96, b), R(102, x), R(104, y)}},
      },
      On(RemoveTemporaryCopies));
  InstrList point = {R(96, t5), R(102, kRegFSR0L)};
  // A low byte of 0 together with the 3 put into FSR0H makes the pointer 0x300 in the first row.
  presets_[t5] = 0x00;
  // After one increment the pointer is at 0x301, and a single decrement brings it back to 0x300,
  // one record in place of the two that reload it. After two increments nothing would be gained,
  // so the reload stays. At a label control may arrive with another value in FSR0L, and a called
  // function may change it, so the known value is forgotten at both.
  CheckAll(
      {
          {"FSR0L reload after one increment",
           Join({{K(64, 3), R(102, kRegFSR0H)}, point,
                 {R(105, kRegFSR0L), R(96, kRegINDF0), R(102, x)}, point,
                 {R(96, kRegINDF0), R(102, y), K(64, 0), R(103, z), R(115, kRegSTATUS)}}),
           Join({{K(64, 3), R(102, kRegFSR0H)}, point,
                 {R(105, kRegFSR0L), R(96, kRegINDF0), R(102, x), R(106, kRegFSR0L)},
                 {R(96, kRegINDF0), R(102, y), K(64, 0), R(103, z), R(115, kRegSTATUS)}})},
          {"FSR0L reload after two increments",
           Join({point, {R(105, kRegFSR0L), R(105, kRegFSR0L)}, point, {R(104, z)}})},
          {"a label in between", Join({point, {Lab(l)}, point, {R(104, z)}})},
          {"a call in between", Join({point, {M(198, 77)}, point, {R(104, z)}})},
      },
      On(DropRepeatedFsrLowLoads));
  // Opcode 175 passes through W on its way to FSR0H. Dropping the second one leaves W with an
  // older value, so the rule needs W to be overwritten before it is read, as K(64, 0) does in the
  // first row.
  CheckAll(
      {
          {"FSR0H loaded twice", {R(175, buf), R(96, a), R(102, x), R(175, buf), K(64, 0), R(102, y)},
           {R(175, buf), R(96, a), R(102, x), K(64, 0), R(102, y)}},
          {"FSR0H written between",
           {R(175, buf), R(104, kRegFSR0H), R(175, buf), K(64, 0), R(102, y)}},
          {"W read after", {R(175, buf), R(175, buf), R(102, y)}},
      },
      On(DropRepeatedFsrHighLoads));
}

TEST_F(FunctionPassTest, TwoUseBytes) {
  SetOptimizationLevel(2);
  // On takes a plain pointer to a function with one parameter, and SimplifyTwoUseBytes has a
  // second one, so this test needs an adapter of its own.
  auto two_use = [this](InstrList* l) {
    f->code = *l;
    SimplifyTwoUseBytes(f, false);
    *l = f->code;
  };
  // The in-place complement 101 leaves the new value in memory alone, so a later store of W blocks
  // it. In the third row the loaded zero is never used, since K(64, 5) replaces W before the next
  // store.
  CheckAll(
      {
          {"complement stored back", {R(163, x), R(102, x), K(64, 0), R(102, y)},
           {R(101, x), K(64, 0), R(102, y)}},
          {"W read after", {R(163, x), R(102, x), R(102, y)}},
          {"cleared byte loaded once", {R(104, x), R(96, x), K(64, 5), R(102, y), R(103, z)},
           {R(104, x), K(64, 5), R(102, y), R(103, z)}},
          {"optimisation off",
           {M(284, 0), R(163, x), R(102, x), M(284, 1), K(64, 0), R(102, y)}},
      },
      two_use);
}

TEST_F(FunctionPassTest, ByteUsesSplitAtCalls) {
  uint32_t t = Temp();
  // The call at position 2 parts the uses: t has 0 before it and 3 after it, x has 1 and 4. Each
  // therefore gets two entries, so a pass that works on one entry does not reach across the call.
  InstrList list = {R(102, t), R(102, x), M(198, 5), R(96, t), R(96, x)};
  ByteUseTable table = BuildByteUseTable(list);
  int entries_of_t = 0, entries_of_x = 0;
  for (const ByteUse& e : table) {
    entries_of_t += e.var_id == t;
    entries_of_x += e.var_id == x;
  }
  EXPECT_EQ(entries_of_t, 2);  // an unnamed temporary
  EXPECT_EQ(entries_of_x, 2);  // a global
  // x lives across two calls, z across one: each segment comes in the round
  // of appends that cut it off, the byte cut once before the byte cut twice.
  uint32_t u = Temp();
  // The numbers in the expected entries are positions in this list. The calls stand at 2 and 5, so
  // x with its uses 0, 3 and 6 falls into three segments and z with 1 and 4 into two. The uses of
  // u at 7 and 8 have no call between them and stay together.
  InstrList calls = {R(102, x), R(102, z), M(198, 5), R(96, x), R(96, z),
                     M(198, 6), R(96, x),  R(102, u), R(96, u)};
  table = BuildByteUseTable(calls);
  std::vector<std::pair<uint32_t, std::vector<size_t>>> got, want = {
      {u, {7, 8}}, {x, {0}}, {z, {1}}, {z, {4}}, {x, {3}}, {x, {6}}};
  for (const ByteUse& e : table) got.emplace_back(e.var_id, e.uses);
  EXPECT_EQ(got, want);
  // No call parts the two uses of t, so they share one entry. The first lies where optimisation is
  // off, and that one use is enough to bar the whole entry, including the use after the region.
  InstrList off = {M(284, 0), R(102, t), M(284, 1), R(96, t)};
  table = BuildByteUseTable(off);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_FALSE(table[0].optimisable);
}

// Past the walks it answers by, the look-up reads the scopes into a table:
// its answers stay those of the walk, for a block's own variable, a view
// that shares an id with the variable it views (the first met wins), a
// struct member, a parameter, a method's member, a global and no variable.
TEST_F(FunctionPassTest, ScopeVarLookupAnswersAsTheWalk) {
  CDataType* pair = Compound(kComplexStruct, "struct pair");
  CVar* first_member = Member(pair, "lo", "char");
  CDataType* owner = Compound(kComplexClass, "class owner");
  CVar* class_member = Member(owner, "m", "char");
  // Makes f a method of the class, so that the search from inside f also has to find class_member.
  f->owner_class = owner;
  CVar* param = new CVar(AllocObjectId(), "p", Int(8, false), 0);
  f->AddParam(param);
  CVar* local = f->AddVar("l", Int(8, false), 0, nullptr, nullptr);
  CVar* pair_local = f->AddVar("q", pair, 0, nullptr, nullptr);
  // The block lies inside f, which gives the search several scopes to go through, from the
  // innermost outwards.
  std::unique_ptr<CScope> block(new CScope(AllocObjectId(), f));
  CVar* inner = block->AddVar("i", Int(16, false), 0, nullptr, nullptr);
  // This view has the id of local but another type, and it sits in the inner scope. It is the
  // duplicate that shows whether the first match is kept when the scopes are read into a table.
  block->AddTempVarFor(local, Int(16, false), 0);
  std::vector<uint32_t> ids = {inner->id,        local->id,        pair_local->id,
                               first_member->id, param->id,        class_member->id,
                               x,                0x7FFFFF00u,      kRegSTATUS};
  // With these there are 21 ids, and two rounds make 42 look-ups, so ids of the first round are
  // asked for again after many others.
  for (int k = 0; k < 12; ++k) ids.push_back(Temp());
  // FindScopeVar is given an id and no scope, so what it finds depends on the current scope, which
  // must be the block before the first look-up.
  SetCurrentScope(block.get());
  ScopeVarLookup lookup;
  for (int round = 0; round < 2; ++round)
    for (uint32_t id : ids) EXPECT_EQ(lookup.Find(id), FindScopeVar(id)) << id;
  EXPECT_NE(lookup.Find(local->id), local);  // the block's view comes first
  // The block is destroyed at the end of the test, and the current scope must not go on pointing
  // to it.
  SetCurrentScope(global.get());
  f->owner_class = nullptr;
}

TEST_F(FunctionPassTest, CoalescingCandidates) {
  CVar* named = f->AddVar("n", Int(8, false), 0, nullptr, nullptr);
  CVar* param = new CVar(AllocObjectId(), "p", Int(8, false), 0);
  f->AddParam(param);
  CVar* ret = f->AddVar("$ret", Int(8, false), 0, nullptr, nullptr);
  DimensionList dims{2};
  CVar* array = f->AddVar("arr", Int(8, false), 0, &dims, nullptr);
  CVar* argument = f->AddVar("", Int(8, false), 0, nullptr, nullptr);
  // An unnamed local would count as a temporary; the foreign function id turns it into an argument
  // of another function's call, which must not be merged.
  argument->function_id = 12345;
  CVar* vol = f->AddVar("", Int(8, false), 0, nullptr, nullptr);
  vol->SetAttrBit3(true);
  CVar* temp = f->AddVar("", Int(8, false), 0, nullptr, nullptr);
  // Puts v between a and x: v takes a, then b plus v goes to x. If v may be merged, x takes its
  // place throughout.
  auto merge = [&](uint32_t v) {
    return InstrList{R(96, a), R(102, v), R(96, b), R(160, v), R(102, x), K(64, 0)};
  };
  // With x in place of v, the add into W and the store to x would both work on x, so they shrink
  // to the add into memory, opcode 99: x takes a, W takes b, and x becomes their sum.
  auto merged = InstrList{R(96, a), R(102, x), R(96, b), R(99, x), K(64, 0)};
  auto coalesce = [this](bool aggressive) {
    // The inner lambda runs after the outer one has returned, so it keeps its own copy of the
    // flag.
    return [this, aggressive](InstrList* l) {
      f->code = *l;
      CoalesceTemporaries(f, aggressive);
      *l = f->code;
    };
  };
  uint32_t t1 = Temp(), t2 = Temp(), t3 = Temp();
  // Here the temporary lives between two uses of y and is replaced by y itself. In the second row
  // loading y and storing it back does nothing but set Z, so a test of y remains. In the third the
  // increment of the temporary becomes an increment of y, which is right because the value goes
  // back to y anyway.
  CheckAll({{"nested: two uses, W-form operation kept",
             {R(96, y), R(102, t1), R(160, t1), R(102, y), K(64, 0)},
             {R(96, y), R(102, y), R(160, y), R(102, y), K(64, 0)}},
            {"nested: two uses, a plain load",
             {R(96, y), R(102, t2), R(96, t2), R(102, y), K(64, 0)}, {R(103, y), K(64, 0)}},
            {"nested: a use between",
             {R(96, y), R(102, t3), R(105, t3), R(96, t3), R(102, y), K(64, 0)},
             {R(103, y), R(105, y), K(64, 0)}}},
           coalesce(false));
  CheckAll({{"temporary", merge(temp->id), merged},
            {"named local without -Oa", merge(named->id)},
            {"global named", merge(y)}},
           coalesce(false));
  // Locals of two functions meet only in the global scope.
  CFunction* g = global->CreateFunction("g", Int(8, false), 0, nullptr);
  CVar* other = g->AddVar("o", Int(8, false), 0, nullptr, nullptr);
  // The aggressive flag makes a named local a candidate, as the rows below show with x as the
  // target. Here the target is a local of g, and that alone must keep the two apart.
  CheckAll({{"common scope only the global one",
             {R(96, a), R(102, named->id), R(96, b), R(160, named->id), R(102, other->id),
              K(64, 0)}}},
           coalesce(true));
  // The flag widens the choice to named locals and no further: parameters, $ret, arrays, arguments
  // of other calls, volatile variables and globals keep their own storage even then.
  CheckAll({{"named local with -Oa", merge(named->id), merged},
            {"parameter", merge(param->id)},
            {"$ret", merge(ret->id)},
            {"array", merge(array->id)},
            {"argument temporary", merge(argument->id)},
            {"volatile", merge(vol->id)},
            {"global named", merge(y)}},
           coalesce(true));
}

TEST_F(FunctionPassTest, PassesPerLevel) {
  uint32_t t1 = Temp(), t2 = Temp();
  InstrList coalesce = {R(96, a), R(102, t1), R(96, b), R(160, t1), R(102, x)};
  InstrList two_use = {R(163, x), R(102, x), K(64, 0), R(102, y)};
  InstrList copies = {R(96, a), R(102, t2), R(96, t2), R(102, x), R(104, y)};
  CVar* named = f->AddVar("n", Int(8, false), 0, nullptr, nullptr);
  // Has the same shape as the coalesce list but goes through a named local, so it must stay
  // unchanged until level 100.
  InstrList aggressive = {R(96, a), R(102, named->id), R(96, b), R(160, named->id), R(102, x)};
  struct Case {
    int level;
    bool coalesce, two_use, copies, aggressive;
  } cases[] = {{0, false, false, false, false},
               {1, false, false, true, false},
               {2, true, true, true, false},
               {100, true, true, true, true}};
  // The first three lists hold work for the passes they are named after, so a change shows from
  // which level that work is done. The check sees that a list changed, not which pass changed it:
  // from level 2 on, coalescing may get to the copies list first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetOptimizationLevel(c.level);
    auto changes = [&](const InstrList& list) {
      // Starts from an untouched list each time, because the pass rewrites f->code and the lists
      // are used again at the next level.
      f->code = list;
      OptimizeFunctionCode(f);
      return !Same(f->code, list);
    };
    EXPECT_EQ(changes(coalesce), c.coalesce);
    EXPECT_EQ(changes(two_use), c.two_use);
    EXPECT_EQ(changes(copies), c.copies);
    EXPECT_EQ(changes(aggressive), c.aggressive);
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
