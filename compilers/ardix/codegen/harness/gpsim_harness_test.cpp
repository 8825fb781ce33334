// Code generation run for real: records lowered and executed on the host
// flag model and in gpsim, which is the independent judge of both.
#include "codegen/harness/gpsim_harness.h"

#include <algorithm>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/instr_template.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"
#include "codegen/harness/pic18_flag_model.h"
#include "codegen/template_expansion.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

class HarnessTest : public CodegenTest {
 protected:
  std::string Folder(const std::string& name) {
    return oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-codegen-" + name);
  }
  // Runs on both machines; they must agree on W, STATUS and every byte.
  void RunBoth(const ExecutionHarness& h, const std::string& name, MachineState* host,
               MachineState* sim, bool compare_ram = true) {
    ASSERT_TRUE(h.Ok()) << h.Error();
    std::string error;
    ASSERT_TRUE(h.RunOnHost(host, &error)) << error;
    ASSERT_TRUE(h.RunOnGpsim(Folder(name), sim, &error)) << error << "\n" << h.AssemblySource();
    EXPECT_EQ(int(host->w), int(sim->w));
    EXPECT_EQ(int(host->status), int(sim->status)) << h.AssemblySource();
    if (compare_ram) {
      EXPECT_EQ(host->ram, sim->ram) << h.AssemblySource();
    }
  }
  static SInstr Reg(uint32_t code, uint32_t id, uint16_t byte = 0, uint32_t extra = 0) {
    return Rec(code, kRecordRegister, id, byte, extra);
  }
  static SInstr Lit(uint32_t code, uint32_t value) { return Rec(code, kRecordConstant, value); }
};

TEST_F(HarnessTest, AndThenAssignRunsInGpsim) {
  CVar* a = Var("a", 8);
  CVar* x = Var("x", 8);
  auto a_op = VarOp(a);
  auto five = ConstOp(5, 8);
  COpResult byte(Int(8, false), 0);
  CAndOperation and_op(a_op.get(), five.get(), &byte, false);
  const InstrTemplate* and_tpl = templates::FindTemplate("And_8_8_value");
  std::unique_ptr<COperand> value(and_op.ExpandTemplate(and_tpl->records, and_tpl->count, 1, 1));
  ASSERT_NE(value, nullptr);
  auto x_op = VarOp(x);
  CAssignOperation assign(value.get(), x_op.get(), nullptr, false);
  const InstrTemplate* assign_tpl = templates::FindTemplate("Assign_8");
  std::unique_ptr<COperand> code(
      assign.ExpandTemplate(assign_tpl->records, assign_tpl->count, 1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(code->list1.size(), 5u);

  ExecutionHarness h(code->list1);
  h.Preset(a->id, 0x37);
  h.Preset(x->id, 0xEE);
  MachineState host, sim;
  RunBoth(h, "and", &host, &sim);
  if (HasFatalFailure()) return;
  EXPECT_EQ(h.Value(sim, x->id), 0x05u);
  EXPECT_EQ(h.Value(sim, a->id), 0x37u);
}

TEST_F(HarnessTest, WideningExtendsByTheSign) {
  struct Case {
    bool is_signed;
    uint64_t input, want;
  } cases[] = {{true, 0xFD, 0xFFFFFFFD}, {true, 0x7D, 0x7D}, {false, 0xFD, 0xFD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    CVar* v = Var("v" + std::to_string(c.input) + (c.is_signed ? "s" : "u"), 8, c.is_signed);
    auto op = VarOp(v);
    COperand* slot = op.get();
    COperand* saved = nullptr;
    CVar* temp = nullptr;
    WidenOperandTo32Bits(&slot, &saved, &temp, 1, 1);
    std::unique_ptr<COperand> wide(slot);
    ExecutionHarness h(wide->list1);
    h.Preset(v->id, c.input);
    h.Preset(temp->id, 0x55555555);
    MachineState host, sim;
    RunBoth(h, "widen", &host, &sim);
    if (HasFatalFailure()) return;
    EXPECT_EQ(h.Value(sim, temp->id), c.want);
  }
}

TEST_F(HarnessTest, ConditionTemplateBranchesToItsFalseTarget) {
  // a == b as a condition: x = 0xFF on the true path, 0 on the false one.
  CVar* a = Var("a", 8);
  CVar* b = Var("b", 8);
  CVar* x = Var("x", 8);
  uint32_t false_label = AllocObjectId(), true_label = AllocObjectId(), end = AllocObjectId();
  SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft), T(INSTR_VAL_XOR_W_TO_W, kSelectRight),
                  T(INSTR_SKIP_IF_Z), T(INSTR_GOTO_FALSE)};
  struct Case {
    uint64_t a, b, want;
  } cases[] = {{3, 3, 0xFF}, {3, 4, 0}};
  for (const Case& c : cases) {
    auto a_op = VarOp(a);
    auto b_op = VarOp(b);
    COpResult cond;
    cond.InitTargets(false_label, true_label);
    CEquOperation op(a_op.get(), b_op.get(), &cond, false);
    std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 4, 1, 1));
    ASSERT_NE(code, nullptr);
    InstrList list = code->list1;
    list.push_back(Reg(INSTR_SET_MEM, x->id));
    list.push_back(Rec(INSTR_GOTO, 0, end));
    list.push_back(Rec(INSTR_LABEL, 0, false_label));
    list.push_back(Reg(INSTR_CLR_MEM, x->id));
    list.push_back(Rec(INSTR_LABEL, 0, end));
    ExecutionHarness h(list);
    h.Preset(a->id, c.a);
    h.Preset(b->id, c.b);
    h.Preset(x->id, 0x5A);
    MachineState host, sim;
    RunBoth(h, "equ", &host, &sim);
    if (HasFatalFailure()) return;
    EXPECT_EQ(h.Value(sim, x->id), c.want);
  }
}

TEST_F(HarnessTest, TwoInstructionJumpAfterASkipRunsBehindAGuard) {
  // cpfseq skips the whole conditional jump when a == W.
  CVar* a = Var("a", 8);
  CVar* x = Var("x", 8);
  uint32_t label = AllocObjectId();
  InstrList list = {Lit(INSTR_NUM_TO_W, 7),          Reg(INSTR_MEM_SKIP_IF_EQU, a->id),
                    Reg(INSTR_GOTO_IF_C, 0, 0, label), Reg(INSTR_SET_MEM, x->id),
                    Rec(INSTR_LABEL, 0, label)};
  list[2].kind = kRecordSelector;
  struct Case {
    uint64_t a;
    uint8_t status;
    uint64_t want;
  } cases[] = {{7, kFlagC, 0xFF}, {6, kFlagC, 0x00}, {6, 0, 0xFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    ExecutionHarness h(list);
    h.Preset(a->id, c.a);
    h.PresetStatus(c.status);
    MachineState host, sim;
    RunBoth(h, "guard", &host, &sim);
    if (HasFatalFailure()) return;
    EXPECT_EQ(h.Value(sim, x->id), c.want);
  }
}

TEST_F(HarnessTest, StackedDestinationIsStoredThroughFsr0) {
  // v = 0x1234 into a 16-bit destination where FSR0 points.
  CVar* v = Var("v", 16);
  CVar* buffer = Var("buffer", 16);
  auto value = VarOp(v);
  std::unique_ptr<COperand> dest(NewCodeOperandOfType(Int(16, false), 0));
  SetStacked(dest.get(), true);
  SetDestination(dest.get(), true);
  SetFetched(dest.get(), false);
  SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft, 0), T(INSTR_W_TO_MEM, kSelectRight, 0),
                  T(INSTR_MEM_TO_W, kSelectLeft, 1), T(INSTR_W_TO_MEM, kSelectRight, 1)};
  CAssignOperation op(value.get(), dest.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 4, 1, 1));
  ASSERT_NE(code, nullptr);

  // Place the buffer first so that its address is known to the set-up code.
  InstrList probe = {Reg(INSTR_CLR_MEM, buffer->id)};
  ExecutionHarness where(probe);
  uint32_t address = 0;
  ASSERT_TRUE(where.AddressOf(buffer->id, &address));
  InstrList list = {Reg(INSTR_CLR_MEM, buffer->id), Lit(INSTR_NUM_TO_W, address),
                    Reg(INSTR_W_TO_MEM, kRegFSR0L), Lit(INSTR_NUM_TO_W, 0),
                    Reg(INSTR_W_TO_MEM, kRegFSR0H)};
  list.insert(list.end(), code->list1.begin(), code->list1.end());
  ExecutionHarness h(list);
  uint32_t placed = 0;
  ASSERT_TRUE(h.AddressOf(buffer->id, &placed));
  ASSERT_EQ(placed, address);
  h.Preset(v->id, 0x1234);
  MachineState host, sim;
  RunBoth(h, "stacked", &host, &sim);
  if (HasFatalFailure()) return;
  EXPECT_EQ(h.Value(sim, buffer->id), 0x1234u);
}

// The flag effects of single instructions, each checked in one program:
// STATUS, W and the operand's byte are saved after each instruction with
// movff and movwf, which leave the flags.
TEST_F(HarnessTest, FlagModelAgreesWithGpsim) {
  struct Case {
    const char* what;
    uint32_t code;
    bool literal;  // the operand is the value itself, not the byte f
    uint8_t value, w, status;
    // What the data sheet says, for the cases the task names.
    int want_status;  // -1: not checked beyond agreement
    int want_skip;    // -1: no skip instruction
    // gpsim 0.31 sets OV when incf or addwfc wraps 0xFF + 1 to 0, while its
    // addlw of the same sum leaves OV clear: a two's complement sum of -1
    // and 1 does not overflow, so the model keeps OV clear and the two are
    // compared without OV there.
    bool gpsim_ov_differs = false;
  } cases[] = {
      {"movlw leaves set flags", INSTR_NUM_TO_W, true, 0x00, 0, 0x1F, 0x1F, -1},
      {"movlw leaves clear flags", INSTR_NUM_TO_W, true, 0x80, 0, 0x00, 0x00, -1},
      {"movwf leaves flags", INSTR_W_TO_MEM, false, 0x12, 0x00, 0x00, 0x00, -1},
      {"comf sets Z", INSTR_COMP_MEM_TO_MEM, false, 0xFF, 0, kFlagC, kFlagC | kFlagZ, -1},
      {"comf sets N", INSTR_COMP_MEM_TO_MEM, false, 0x00, 0, kFlagZ, kFlagN, -1},
      {"decf borrows", INSTR_DEC_MEM, false, 0x00, 0, kFlagC, kFlagN, -1},
      {"decf to zero", INSTR_DEC_MEM, false, 0x01, 0, 0, kFlagC | kFlagDC | kFlagZ, -1},
      {"tstfsz of 0 skips, flags stay", INSTR_MEM_TEST_SKIP_IF_Z, false, 0, 0, 0x1F, 0x1F, 1},
      {"tstfsz of 5", INSTR_MEM_TEST_SKIP_IF_Z, false, 5, 0, 0x00, 0x00, 0},
      {"cpfseq equal skips, flags stay", INSTR_MEM_SKIP_IF_EQU, false, 7, 7, 0x1F, 0x1F, 1},
      {"cpfseq unequal", INSTR_MEM_SKIP_IF_EQU, false, 7, 8, 0x00, 0x00, 0},
      {"mulwf leaves flags", INSTR_VAL_MUL_W, false, 0x10, 0x10, 0x1F, 0x1F, -1},
      {"addwf overflow", INSTR_VAL_ADD_W_TO_W, false, 0x7F, 0x01, 0, -1, -1},
      {"addlw carry", INSTR_VAL_ADD_W_TO_W, true, 0xFF, 0x01, 0, kFlagC | kFlagDC | kFlagZ, -1},
      {"subwf borrow", INSTR_VAL_SUB_W_TO_W, false, 0x00, 0x01, 0, -1, -1},
      {"sublw", INSTR_VAL_SUB_W_TO_W, true, 0x05, 0x06, 0, -1, -1},
      {"subwfb", INSTR_MEM_SUB_W_SUB_C_TO_W, false, 0x10, 0x0F, 0, -1, -1},
      {"subfwb", INSTR_W_SUB_MEM_SUB_C_TO_W, false, 0x01, 0x80, kFlagC, -1, -1},
      {"addwfc", INSTR_MEM_ADD_W_ADD_C_TO_W, false, 0xFF, 0x00, kFlagC, -1, -1, true},
      {"rlcf", INSTR_LSHIFT_MEM_TO_MEM, false, 0x80, 0, 0, -1, -1},
      {"rrcf", INSTR_RSHIFT_VAL_TO_W, false, 0x01, 0, kFlagC, -1, -1},
      {"negf", INSTR_NEG_MEM, false, 0x80, 0, 0, -1, -1},
      {"incf", INSTR_INC_MEM, false, 0xFF, 0, 0, -1, -1, true},
      {"iorwf keeps C DC OV", INSTR_MEM_OR_W_TO_MEM, false, 0, 0, 0x0B, -1, -1},
      {"movf f,F", INSTR_TEST_MEM, false, 0x80, 0, 0x0F, -1, -1},
      {"clrf sets Z only", INSTR_CLR_MEM, false, 0x33, 0, kFlagN, kFlagN | kFlagZ, -1},
  };
  // Per case: the operand byte, a marker set only when nothing was skipped,
  // and the saved STATUS and W. Twelve cases fill half the access RAM.
  const size_t kCases = sizeof(cases) / sizeof(cases[0]);
  for (size_t first = 0; first < kCases; first += 12) {
    struct Vars {
      CVar *f, *marker, *status, *w;
    };
    std::vector<Vars> vars;
    InstrList list;
    size_t last = std::min(kCases, first + 12);
    for (size_t i = first; i < last; ++i) {
      const Case& c = cases[i];
      std::string n = std::to_string(i);
      Vars v{Var("f" + n, 8), Var("m" + n, 8), Var("s" + n, 8), Var("w" + n, 8)};
      vars.push_back(v);
      list.push_back(Lit(INSTR_NUM_TO_W, c.value));
      list.push_back(Reg(INSTR_W_TO_MEM, v.f->id));
      list.push_back(Lit(INSTR_NUM_TO_W, c.status));
      list.push_back(Reg(INSTR_W_TO_MEM, kRegSTATUS));
      list.push_back(Lit(INSTR_NUM_TO_W, c.w));
      list.push_back(c.literal ? Lit(c.code, c.value) : Reg(c.code, v.f->id));
      list.push_back(Reg(INSTR_SET_MEM, v.marker->id));
      SInstr save = Reg(INSTR_MEM1_TO_MEM2, kRegSTATUS);
      save.operand2 = v.status->id;
      list.push_back(save);
      list.push_back(Reg(INSTR_W_TO_MEM, v.w->id));
    }
    ExecutionHarness h(list);
    MachineState host, sim;
    // The saved bytes are compared case by case below.
    RunBoth(h, "flags" + std::to_string(first), &host, &sim, false);
    if (HasFatalFailure()) return;
    for (size_t i = first; i < last; ++i) {
      const Case& c = cases[i];
      const Vars& v = vars[i - first];
      SCOPED_TRACE(c.what);
      uint64_t status = h.Value(sim, v.status->id) & 0x1F;
      if (c.want_status >= 0) {
        EXPECT_EQ(status, uint64_t(c.want_status));
      }
      if (c.want_skip >= 0) {
        EXPECT_EQ(h.Value(sim, v.marker->id), c.want_skip ? 0u : 0xFFu);
      }
      uint64_t compared = c.gpsim_ov_differs ? uint64_t(0x1F & ~kFlagOV) : 0x1Fu;
      EXPECT_EQ(h.Value(host, v.status->id) & compared, h.Value(sim, v.status->id) & compared);
      if (c.gpsim_ov_differs) {
        EXPECT_EQ(h.Value(host, v.status->id), uint64_t(kFlagC | kFlagDC | kFlagZ));
      }
      EXPECT_EQ(h.Value(host, v.w->id), h.Value(sim, v.w->id));
      EXPECT_EQ(h.Value(host, v.f->id), h.Value(sim, v.f->id));
    }
  }
}

TEST_F(HarnessTest, CallsBankedAndFixedAddressVariables) {
  // The list ends in RETURN, so it runs as a subroutine of the harness; it
  // calls another one. `far` lies outside the access bank, `prod` on PRODL.
  CVar* x = Var("x", 8);
  CVar* y = Var("y", 8);
  CVar* far = Var("far", 16);
  CVar* prod = Var("prod", 8);
  CVar* high = Var("high", 8);
  uint32_t function = AllocObjectId();
  InstrList body = {Lit(INSTR_NUM_TO_W, 0x21), Reg(INSTR_W_TO_MEM, far->id, 1),
                    Rec(INSTR_CALL, 0, function), Reg(INSTR_MEM_TO_W, y->id),
                    Reg(INSTR_W_TO_MEM, prod->id), Reg(INSTR_ADDR_HIGH_TO_W, far->id),
                    Reg(INSTR_W_TO_MEM, high->id), Rec(INSTR_RETURN, 0, 0)};
  InstrList callee = {Reg(INSTR_INC_MEM, far->id, 1), Reg(INSTR_MEM_TO_W, far->id, 1),
                      Reg(INSTR_W_TO_MEM, y->id), Rec(INSTR_RETURN, 0, 0)};
  ExecutionHarness h(body, {{prod->id, 0xFF3}}, {far->id});
  h.AddSubroutine(function, callee);
  h.Preset(x->id, 0x11);
  MachineState host, sim;
  RunBoth(h, "call", &host, &sim);
  if (HasFatalFailure()) return;
  uint32_t far_address = 0;
  ASSERT_TRUE(h.AddressOf(far->id, &far_address));
  EXPECT_GE(far_address, 0x100u);
  EXPECT_EQ(h.Value(sim, y->id), 0x22u);
  EXPECT_EQ(h.Value(sim, prod->id), 0x22u);
  EXPECT_EQ(h.Value(sim, far->id) >> 8, 0x22u);
  EXPECT_EQ(h.Value(sim, high->id), uint64_t(far_address >> 8));
}

TEST_F(HarnessTest, RecordsWithoutALoweringAreRefused) {
  ExecutionHarness h({T(INSTR_SUM_TO_W, kSelectLeft)});
  EXPECT_FALSE(h.Ok());
  EXPECT_NE(h.Error().find("SUM_TO_W"), std::string::npos);
  MachineState state;
  std::string error;
  EXPECT_FALSE(h.RunOnHost(&state, &error));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
