// The optimizer judged by gpsim: code built by the expansion runs raw (the
// expansion at level 0 and no pass) and through the whole pass order at
// levels 0, 1, 2 and 100; every named variable must come out equal.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "codegen/optimizer/function_optimizer.h"
#include "codegen/instr_template.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/optimizer/optimizer_test_support.h"
#include "codegen/optimizer/peephole_filter.h"
#include "codegen/template_expansion.h"
#include "model/function.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {
namespace {

// And and Assign expand templates into records, Pipeline puts a list through the function-body
// passes, and Differential compares the outcome with a raw run of the same program. Expansion and
// passes both read the global level, so a test sets it before it builds, not just before it
// optimises.
class DifferentialTest : public OptimizerTest {
 protected:
  void SetUp() override {
    OptimizerTest::SetUp();
    f = global->CreateFunction("f", Int(8, false), 0, nullptr);
  }

  // x = left & right through the landed templates; the value's code.
  std::unique_ptr<COperand> And(COperand* left, COperand* right) {
    COpResult byte(Int(8, false), 0);
    CAndOperation op(left, right, &byte, false);
    const InstrTemplate* tpl = templates::FindTemplate("And_8_8_value");
    return std::unique_ptr<COperand>(op.ExpandTemplate(tpl->records, tpl->count, 1, 1));
  }
  InstrList Assign(COperand* value, uint32_t destination) {
    std::unique_ptr<COperand> dest(VarOp(global->FindVarById(destination, false)));
    CAssignOperation op(value, dest.get(), nullptr, false);
    const InstrTemplate* tpl = templates::FindTemplate("Assign_8");
    std::unique_ptr<COperand> code(op.ExpandTemplate(tpl->records, tpl->count, 1, 1));
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value. The test is marked failed and an empty list goes back, so a null operand is not
    // dereferenced.
    EXPECT_NE(code, nullptr);
    return code ? code->list1 : InstrList();
  }
  std::unique_ptr<COperand> Op(uint32_t id) {
    return VarOp(global->FindVarById(id, false));
  }

  // The whole function-body order on `list`; the exit is a label and a
  // RETURN, so the harness runs the body as a subroutine.
  InstrList Pipeline(const InstrList& list) {
    // Replaces what the previous call left, so one function serves for successive builds.
    f->code = list;
    uint32_t exit = AllocObjectId();
    FunctionBodySteps steps;
    // Both hooks append to f->code at the moment OptimizeFunctionBody calls them. This one holds
    // exit by reference, so it must not be called after Pipeline has returned.
    steps.append_function_exit = [&] {
      f->code.push_back(Lab(exit));
      f->code.push_back(M(INSTR_RETURN, 0));
    };
    steps.close_function = [&] { f->code.push_back(M(INSTR_FUNCTION_END, f->id)); };
    OptimizeFunctionBody(f, steps);
    return f->code;
  }

  // Builds the program at each level and compares it with the raw build.
  void Differential(const std::string& name, const std::function<InstrList()>& build,
                    int runs = 2) {
    SCOPED_TRACE(name);
    // The level has to be 0 before build() runs, because the expansion itself filters at higher
    // levels.
    SetOptimizationLevel(0);
    InstrList raw = build();
    raw.push_back(M(INSTR_RETURN, 0));
    for (int level : {0, 1, 2, 100}) {
      SCOPED_TRACE(level);
      SetOptimizationLevel(level);
      // Building again lets the expansion see the new level. The build may also allocate fresh
      // temporaries and labels, so ids of those differ from the ones in raw and cannot be
      // compared.
      InstrList done = Pipeline(build());
      for (int run = 0; run < runs; ++run) {
        std::map<uint32_t, uint64_t> want, got;
        // A failed run ends the comparison here, since the maps would have nothing meaningful to
        // compare.
        if (!RunNamed(raw, run, &want, "diff-raw")) return;
        if (!RunNamed(done, run, &got, "diff-opt")) return;
        // Both sides drop these two entries, so the passes are free to leave other values in them.
        want.erase(w_save);
        got.erase(w_save);
        want.erase(s_save);
        got.erase(s_save);
        EXPECT_EQ(want, got) << "run " << run << "\nraw:\n" << Text(raw) << "optimised:\n"
                             << Text(done);
      }
      if (level >= 1) {
        // raw ends with one added RETURN, done with a label, a RETURN and an end record. For a
        // body of 10 records raw has 11, so done may have at most 12: if all three closing records
        // stay, the body must have shrunk to 9 or fewer. A program given to Differential therefore
        // needs something the passes can remove at level 1.
        EXPECT_LT(done.size(), raw.size() + 2) << Text(done);
      }
    }
  }

  CFunction* f = nullptr;
};

TEST_F(DifferentialTest, WorkedExampleAtLevelOne) {
  SetOptimizationLevel(1);
  auto a_op = Op(a);
  auto five = ConstOp(5, 8);
  auto value = And(a_op.get(), five.get());
  ASSERT_NE(value, nullptr);
  // Counted after And, so that a variable made by And itself would not disturb the check on
  // Assign.
  size_t variables = global->variables.size();
  InstrList list = Assign(value.get(), x);
  EXPECT_TRUE(Same(list, {R(96, a), K(166, 5), R(102, x)})) << Text(list);
  // The assignment bound the value to a temporary and the filter removed it.
  EXPECT_EQ(global->variables.size(), variables);
  SetOptimizationLevel(0);
  auto a0 = Op(a);
  auto five0 = ConstOp(5, 8);
  auto value0 = And(a0.get(), five0.get());
  size_t before_raw = global->variables.size();
  // At level 0 the same assignment takes two records more than the three above, and its temporary
  // stays in the variable list.
  EXPECT_EQ(Assign(value0.get(), x).size(), 5u);
  EXPECT_EQ(global->variables.size(), before_raw + 1);
  // Runs the level 1 list built above; the change to level 0 since then does not touch it.
  ExecutionHarness h(list);
  h.Preset(a, 0x37);
  // A value unlike the expected one, so a store to x that went missing cannot pass. 0x37 & 5 is
  // 0011 0111 & 0000 0101, which gives 0x05.
  h.Preset(x, 0xEE);
  MachineState state;
  std::string error;
  ASSERT_TRUE(h.RunOnGpsim(Folder("worked"), &state, &error))
      << error;
  EXPECT_EQ(h.Value(state, x), 0x05u);
}

TEST_F(DifferentialTest, ChainedOperations) {
  Differential("x = a & 5; y = (a & b) & x", [&] {
    auto a_op = Op(a), b_op = Op(b), five = ConstOp(5, 8);
    auto first = And(a_op.get(), five.get());
    InstrList list = Assign(first.get(), x);
    auto a2 = Op(a), x_op = Op(x);
    auto ab = And(a2.get(), b_op.get());
    // The operand made by one And is the left side of the next, so the second expansion works on
    // code instead of a plain variable. Since x is read back here, losing or delaying the first
    // store would change y too.
    auto abx = And(ab.get(), x_op.get());
    InstrList second = Assign(abx.get(), y);
    list.insert(list.end(), second.begin(), second.end());
    return list;
  });
}

TEST_F(DifferentialTest, ConditionsAndBranches) {
  Differential("if (a == b) x = 0xFF else x = 0; y = x & a", [&] {
    uint32_t false_label = AllocObjectId(), true_label = AllocObjectId(), end = AllocObjectId();
    // With a == b the XOR leaves 0 and sets Z, so the goto is skipped and control falls into the
    // code that sets x. That is why true_label is never placed in the list. Otherwise the goto
    // leads to false_label, where x is cleared.
    SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft), T(INSTR_VAL_XOR_W_TO_W, kSelectRight),
                    T(INSTR_SKIP_IF_Z), T(INSTR_GOTO_FALSE)};
    auto a_op = Op(a), b_op = Op(b);
    COpResult cond;
    cond.InitTargets(false_label, true_label);
    CEquOperation op(a_op.get(), b_op.get(), &cond, false);
    std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 4, 1, 1));
    InstrList list = code ? code->list1 : InstrList();
    InstrList rest = {R(INSTR_SET_MEM, x), Go(end), Lab(false_label), R(INSTR_CLR_MEM, x),
                      Lab(end)};
    list.insert(list.end(), rest.begin(), rest.end());
    auto x_op = Op(x), a2 = Op(a);
    // y shows which way the branch went: it equals a after the true path, where x is 0xFF, and 0
    // after the false path.
    auto value = And(x_op.get(), a2.get());
    InstrList tail = Assign(value.get(), y);
    list.insert(list.end(), tail.begin(), tail.end());
    return list;
  }, 3);
}

TEST_F(DifferentialTest, StackedOperands) {
  Differential("*FSR0 = s16 (two bytes), then z = y & a", [&] {
    auto value = Op(s16);
    std::unique_ptr<COperand> dest(NewCodeOperandOfType(Int(16, false), 0));
    SetStacked(dest.get(), true);
    SetDestination(dest.get(), true);
    SetFetched(dest.get(), false);
    SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft, 0), T(INSTR_W_TO_MEM, kSelectRight, 0),
                    T(INSTR_MEM_TO_W, kSelectLeft, 1), T(INSTR_W_TO_MEM, kSelectRight, 1)};
    CAssignOperation op(value.get(), dest.get(), nullptr, false);
    std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 4, 1, 1));
    // FSR0 has to be set up before the expanded code, which stores both bytes of s16 through it.
    InstrList list = {R(175, u16), R(174, u16), R(102, kRegFSR0L)};
    if (code) list.insert(list.end(), code->list1.begin(), code->list1.end());
    auto y_op = Op(y), a_op = Op(a);
    auto v = And(y_op.get(), a_op.get());
    InstrList tail = Assign(v.get(), z);
    list.insert(list.end(), tail.begin(), tail.end());
    return list;
  });
}

TEST_F(DifferentialTest, InlineAssemblyStaysAsWritten) {
  // Bait for the load and store rules: without the markers, the load of y right after its store
  // and the test of z right after its increment are records they would remove.
  InstrList user = {M(DBG_OPTIMIZATION, 0), R(96, a), R(102, y), R(96, y), R(102, z),
                    R(105, z), R(103, z), M(DBG_OPTIMIZATION, 1)};
  auto build = [&] {
    auto a_op = Op(a), five = ConstOp(5, 8);
    auto value = And(a_op.get(), five.get());
    InstrList list = Assign(value.get(), x);
    list.insert(list.end(), user.begin(), user.end());
    auto x_op = Op(x), b_op = Op(b);
    auto v = And(x_op.get(), b_op.get());
    InstrList tail = Assign(v.get(), y);
    list.insert(list.end(), tail.begin(), tail.end());
    return list;
  };
  Differential("user code between markers", build);
  for (int level : {1, 2, 100}) {
    SetOptimizationLevel(level);
    InstrList done = Pipeline(build());
    // The block must appear in one piece, markers included, so a record moved into it fails just
    // as a dropped one does. Kind and extra are not compared.
    auto it = std::search(done.begin(), done.end(), user.begin(), user.end(),
                          [](const SInstr& p, const SInstr& q) {
                            return p.code == q.code && p.operand == q.operand &&
                                   p.byte_index == q.byte_index;
                          });
    EXPECT_NE(it, done.end()) << level << "\n" << Text(done);
  }
}

TEST_F(DifferentialTest, HandWrittenSequences) {
  CVar* big = global->AddVar("big", Int(8, false), 0, nullptr, nullptr);
  DimensionList dims{12};
  big->SetDimensions(&dims, nullptr, 0);
  banked_.push_back(big->id);
  Differential("constants, clears, shifts and pointer steps", [&] {
    uint32_t t = Temp(), t2 = Temp(), l = Label(), m = Label();
    // ConstantGroup can regroup these eight records into six: 0x00 into bytes 1 and 3, then 0x12
    // into bytes 0 and 2. W ends with 0x12 instead of 0x00, which is allowed because W is loaded
    // again before it is read.
    InstrList list = {K(64, 0x12), R(102, v32, 0), K(64, 0x00), R(102, v32, 1), K(64, 0x12),
                      R(102, v32, 2), K(64, 0x00), R(102, v32, 3)};
    for (uint16_t i = 0; i < 12; ++i) list.push_back(R(104, big->id, i));
    // The first seven records compute x = a << 2 through t. ShiftRun may drop both carry clears
    // and mask the result with 0xFF << 2 = 0xFC instead; a = 0x37 gives 0xDC either way. Next, y
    // takes b from before its increment, so the load of t2 must not be replaced by one of b. The
    // loop at l decrements z until it is 0: a start of 3 takes three rounds, a start of 0 wraps
    // and takes 256.
    InstrList more = {R(96, a),          R(102, t),          R(115, kRegSTATUS), R(112, t),
                      R(115, kRegSTATUS), R(169, t),         R(102, x),          R(96, b),
                      R(102, t2),        R(105, b),          R(96, t2),          R(102, y),
                      R(175, buf),       R(174, buf),        R(102, kRegFSR0L),  R(96, a),
                      R(102, kRegINDF0), R(105, kRegFSR0L),  R(96, b),           R(102, kRegINDF0),
                      Lab(l),            R(106, z),          J(193, m),          Go(l),
                      Lab(m),            R(163, s16, 0),     R(102, s16, 0)};
    list.insert(list.end(), more.begin(), more.end());
    return list;
  });
}

TEST_F(DifferentialTest, VolatileTimerReadsStayTwo) {
  CVar* timer = Var("tmr0l", 8);
  timer->SetAttrBit3(true);
  CVar* control = Var("t0con", 8);
  fixed_[timer->id] = 0xFD6;
  fixed_[control->id] = 0xFD5;
  // The load, store, load shape in which Rule20 drops the second load of an ordinary variable.
  InstrList list = {R(96, timer->id), R(102, x), R(96, timer->id), R(102, y)};
  for (int level : {0, 1, 2, 100}) {
    SCOPED_TRACE(level);
    SetOptimizationLevel(level);
    InstrList filtered = list;
    PeepholeFilter(&filtered);
    InstrList done = Pipeline(filtered);
    size_t reads = 0;
    // Adds 1 for each load of the timer, as the comparison yields a bool.
    for (const SInstr& r : done) reads += r.code == 96 && r.operand == timer->id;
    EXPECT_EQ(reads, 2u) << Text(done);
    ExecutionHarness h(done, fixed_, {});
    ASSERT_TRUE(h.Ok()) << h.Error();
    h.Preset(control->id, 0xC8);  // on, 8 bits, instruction clock, no prescaler
    MachineState state;
    std::string error;
    ASSERT_TRUE(h.RunOnGpsim(Folder("tmr0"), &state, &error))
        << error;
    // The timer counts instructions, so it has moved on between the two loads. Equal values would
    // mean that x and y came from a single read.
    EXPECT_NE(h.Value(state, x), h.Value(state, y));
  }
}

// Straight-line code with forward branches, made of single records and of
// the sequences the rules look for, from a fixed seed: the filter and every
// pass at every level must keep the named variables' results.
TEST_F(DifferentialTest, GeneratedSequences) {
  // TARVIX_OPT_SEED and TARVIX_OPT_PROGRAMS explore further programs by hand.
  const char* seed_text = std::getenv("TARVIX_OPT_SEED");
  const char* count_text = std::getenv("TARVIX_OPT_PROGRAMS");
  // atoi gives 0 for text that is not a number: a valid seed here, but no programs at all for the
  // count.
  uint32_t seed = seed_text ? uint32_t(std::atoi(seed_text)) : 12345;
  // A linear congruential generator on wrapping 32-bit arithmetic. The low bits of such a sequence
  // repeat quickly, so the result is taken from the upper 16. It lies in 0 to n - 1, and n must
  // not be 0.
  auto next = [&](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const uint32_t named[] = {a, b, x, y, z};
  CVar* big = global->AddVar("big", Int(8, false), 0, nullptr, nullptr);
  DimensionList dims{11};
  big->SetDimensions(&dims, nullptr, 0);
  banked_.push_back(big->id);
  uint32_t bx = Bit("bx"), by = Bit("by");
  fixed_[bx] = 0x58;
  fixed_[by] = 0x59;
  int programs = count_text ? std::atoi(count_text) : 12;
  for (int program = 0; program < programs; ++program) {
    SCOPED_TRACE(program);
    std::vector<uint32_t> temps = {Temp(), Temp(), Temp()};
    auto var = [&]() { return next(2) ? named[next(5)] : temps[next(3)]; };
    std::vector<uint32_t> pending;
    // Temporaries are written before they are read, as the expansion
    // leaves them.
    InstrList list = {K(64, next(256)), R(102, temps[0]), R(102, temps[1]), R(102, temps[2])};
    for (int step = 0; step < 18; ++step) {
      // Both are drawn on every step, even for cases that ignore them. One draw more or less
      // anywhere shifts the rest of the sequence, so the same seed then gives other programs.
      uint32_t v = var(), t = temps[next(3)];
      // Draws 0 to 22: cases 0 to 21 and, for 22, the default. A new case needs a larger bound as
      // well, or it takes the place of the default.
      switch (next(23)) {
        case 0: list.push_back(K(64, next(256))); break;
        case 1: list.insert(list.end(), {R(102, t), R(96, t)}); break;
        // A mask with a single zero bit, so one bit of v is cleared; a draw of 3 gives 0xF7.
        case 2: list.insert(list.end(), {K(64, 0xFF ^ (1u << next(8))), R(109, v)}); break;
        case 3: list.insert(list.end(), {R(105, v), R(103, v)}); break;
        case 4: list.insert(list.end(), {R(102, t), R(96, v), R(160, t)}); break;
        case 5: list.insert(list.end(), {R(104, t), R(96, t), R(102, v)}); break;
        case 6: list.insert(list.end(), {R(115, kRegSTATUS), R(112, t), R(115, kRegSTATUS),
                                         R(169, t)}); break;
        case 7: list.insert(list.end(), {R(163, v), R(102, v)}); break;
        // The shape of Rule9, including its trap: the second operand may be t itself. With v = 3
        // and an old t of 7 the sum must be 6, while adding the old t would give 10.
        case 8: list.insert(list.end(), {R(96, v), R(102, t), R(96, var()), R(99, t)}); break;
        case 9: {
          uint32_t l = Label();
          // The label is placed later, by case 10 or after the last step, so branches lead forward
          // and the program ends. The branch tests whatever Z the previous records left, which
          // exposes a rule that drops a flag still in use.
          pending.push_back(l);
          list.push_back(J(next(2) ? 193 : 194, l));
          break;
        }
        case 10:
          if (!pending.empty()) {
            list.push_back(Lab(pending.back()));
            pending.pop_back();
          }
          break;
        case 11: list.push_back(R(next(2) ? 98 : 166, v)); break;
        // No carry clear comes first, so the carry of earlier code is rotated into t and reaches
        // v. A pass that loses C shows up here.
        case 12: list.insert(list.end(), {R(112, t), R(96, t), R(102, v)}); break;
        case 13: list.insert(list.end(), {R(96, v), R(102, var()), R(96, v)}); break;
        case 14: list.push_back(R(102, v)); break;
        case 15: {
          // Pointer code on a buffer: FSR0 loaded, bytes stored and read.
          InstrList pointer = {R(175, buf), R(174, buf), R(102, kRegFSR0L), R(96, v),
                               R(102, kRegINDF0), R(105, kRegFSR0L), R(103, kRegINDF0),
                               R(96, kRegINDF0), R(102, var()), R(106, kRegFSR0L)};
          list.insert(list.end(), pointer.begin(), pointer.end());
          break;
        }
        // Three possible values over four bytes make repeated constants likely, which the constant
        // rules look for.
        case 16: list.insert(list.end(), {K(64, next(3)), R(102, v32, uint16_t(next(4)))}); break;
        case 17:
          for (uint16_t i = 0; i < 11; ++i) list.push_back(R(104, big->id, i));
          break;
        case 18: {
          uint32_t l = Label();
          pending.push_back(l);
          list.insert(list.end(), {R(106, v), J(194, l)});
          break;
        }
        // The shape of Rule13. FSR0 may point anywhere afterwards, so the cases that access memory
        // through it load it again first.
        case 19: list.insert(list.end(), {R(96, v), R(102, kRegFSR0L), R(105, kRegFSR0L)}); break;
        case 20: {
          // A bit assigned the negation of a bit.
          uint32_t bit_temp = Temp(), l1 = Label(), l2 = Label(), from = next(2) ? bx : by;
          // Leaves by as the negation of the chosen bit. That bit may be by itself, so it is
          // tested into bit_temp before by is cleared.
          list.insert(list.end(), {R(104, bit_temp), R(116, from, 0, l1), R(105, bit_temp),
                                   Lab(l1), R(115, by), R(117, bit_temp, 0, l2), R(114, by),
                                   Lab(l2)});
          break;
        }
        case 21: {
          // A byte pushed on the software stack and popped into another
          // temporary of a new scope.
          uint32_t popped = Temp(), scope = AllocObjectId();
          global->FindVarById(popped, false)->owner_scope = scope;
          // The decrement takes FSR0 from 0x2F1 to 0x2F0, where t is stored. The load through
          // POSTINC0 reads the same byte and puts FSR0 back to 0x2F1, so push and pop balance.
          InstrList stack = Join({PointFsr0(0x2F1),
                                  {R(106, kRegFSR0L), R(96, t), R(102, kRegINDF0), M(282, scope),
                                   R(96, kRegPOSTINC0), R(102, popped), K(64, next(256)),
                                   R(160, popped), R(102, var())}});
          list.insert(list.end(), stack.begin(), stack.end());
          break;
        }
        default: list.push_back(R(96, v)); break;
      }
    }
    // Places the labels still open, so that each branch has a target.
    for (uint32_t l : pending) list.push_back(Lab(l));
    InstrList raw = list;
    raw.push_back(M(INSTR_RETURN, 0));
    std::map<uint32_t, uint64_t> want;
    // One raw run serves all four levels, since the list is fixed before the level changes.
    if (!RunNamed(raw, program, &want, "gen-raw")) return;
    want.erase(w_save);
    want.erase(s_save);
    for (int level : {0, 1, 2, 100}) {
      SCOPED_TRACE(level);
      SetOptimizationLevel(level);
      InstrList filtered = list;
      // These records did not come from an expansion, so the filter is applied here by hand, on a
      // fresh copy for each level.
      PeepholeFilter(&filtered);
      InstrList done = Pipeline(filtered);
      std::map<uint32_t, uint64_t> got;
      if (!RunNamed(done, program, &got, "gen-opt")) return;
      got.erase(w_save);
      got.erase(s_save);
      EXPECT_EQ(want, got) << "raw:\n" << Text(raw) << "optimised:\n" << Text(done);
    }
  }
}

TEST_F(DifferentialTest, FileLevelCodeGetsJumpsOnly) {
  uint32_t t = Temp(), l = Label();
  InstrList list = {Go(l), Lab(l), R(96, a), R(102, t), R(96, t), R(102, x)};
  OptimizeFileLevelCode(&list);
  // The jump to the next record goes, but the store and reload of t stay, although the load and
  // store rules would shorten them in a function body.
  EXPECT_TRUE(Same(list, {Lab(l), R(96, a), R(102, t), R(96, t), R(102, x)})) << Text(list);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
