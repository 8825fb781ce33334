// Rule tables for the optimisation passes: each row is a record list and
// what a pass makes of it. A row that fires also runs before and after in
// gpsim, with a tail that stores W, STATUS and FSR0 into named bytes; the
// named variables must come out equal.
#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/harness/gpsim_harness.h"
#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimization_level.h"
#include "codegen/optimizer/optimizer_records.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {

class OptimizerTest : public CodegenTest {
 protected:
  void SetUp() override {
    CodegenTest::SetUp();
    SetOptimizationLevel(2);
    uint32_t address = 0x30;
    auto fixed = [&](CVar* var) {
      fixed_[var->id] = address;
      address += (var->GetBitSize() + 7) / 8;
      return var->id;
    };
    a = fixed(Var("a", 8));
    b = fixed(Var("b", 8));
    x = fixed(Var("x", 8));
    y = fixed(Var("y", 8));
    z = fixed(Var("z", 8));
    s16 = fixed(Var("s16", 16));
    u16 = fixed(Var("u16", 16));
    v32 = fixed(Var("v32", 32));
    w_save = fixed(Var("w_save", 8));
    s_save = fixed(Var("s_save", 8));
    f_lo = fixed(Var("f_lo", 8));
    f_hi = fixed(Var("f_hi", 8));
    CVar* buffer = Var("buf", 32);
    buf = buffer->id;
    fixed_[buf] = 0x200;
  }

  // A gpsim folder of this test alone: ctest runs the tests side by side.
  static std::string Folder(const std::string& name) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return oracle::FreshFolder(TARVIX_TEST_TMP, std::string("opt-") + info->test_suite_name() +
                                                    "-" + info->name() + "-" + name);
  }

  // An unnamed 8-bit (or wider) variable of the current scope.
  uint32_t Temp(int bits = 8) { return global->AddTempVar(Int(bits, false), 0)->id; }
  uint32_t Bit(const std::string& name) {
    return global->AddVar(name, Type("bit"), 0, nullptr, nullptr)->id;
  }
  uint32_t Label() { return AllocObjectId(); }

  static SInstr R(uint32_t code, uint32_t id, uint16_t byte = 0, uint32_t extra = 0) {
    return Rec(code, kRecordRegister, id, byte, extra);
  }
  static SInstr K(uint32_t code, uint32_t value, uint16_t byte = 0) {
    return Rec(code, kRecordConstant, value, byte);
  }
  static SInstr Lab(uint32_t label) { return Rec(INSTR_LABEL, kRecordSelector, label); }
  static SInstr Go(uint32_t label) { return Rec(INSTR_GOTO, kRecordSelector, label); }
  static SInstr J(uint32_t code, uint32_t label) { return Rec(code, kRecordSelector, 0, 0, label); }
  static SInstr M(uint32_t code, uint32_t operand) { return Rec(code, kRecordSelector, operand); }
  static SInstr Movff(uint32_t from, uint32_t to) {
    SInstr r = R(INSTR_MEM1_TO_MEM2, from);
    r.operand2 = to;
    return r;
  }
  // FSR0 at a data address (no variable there unless the row says so).
  static InstrList PointFsr0(uint32_t address) {
    return {K(INSTR_NUM_TO_W, address & 0xFF), R(INSTR_W_TO_MEM, kRegFSR0L),
            K(INSTR_NUM_TO_W, address >> 8), R(INSTR_W_TO_MEM, kRegFSR0H)};
  }
  static InstrList Join(std::initializer_list<InstrList> parts) {
    InstrList all;
    for (const InstrList& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }

  static std::string Text(const InstrList& list) {
    std::ostringstream out;
    for (const SInstr& r : list) {
      out << "  " << InstrCodeName(r.code) << "(" << r.code << ") k" << int(r.kind) << " op 0x"
          << std::hex << r.operand << std::dec << " [" << r.byte_index << "] t" << r.extra;
      if (r.code == INSTR_MEM1_TO_MEM2) out << " -> 0x" << std::hex << r.operand2 << std::dec;
      out << "\n";
    }
    return out.str();
  }
  static bool Same(const InstrList& p, const InstrList& q) {
    if (p.size() != q.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      const SInstr &r = p[i], &s = q[i];
      if (r.code != s.code || r.kind != s.kind || r.operand != s.operand ||
          r.byte_index != s.byte_index || r.extra != s.extra || r.operand2 != s.operand2)
        return false;
    }
    return true;
  }

  struct Row {
    std::string name;
    InstrList before;
    InstrList after;           // empty: the pass must leave `before` alone
    InstrList epilogue = {};   // appended for the runs only
    int runs = 1;              // preset variants (both paths of a branch)
    bool tail = true;          // store W, STATUS and FSR0 at the end
    bool gpsim = true;
  };

  // Presets differ per variable and per run.
  static uint64_t PresetValue(uint32_t id, int run) {
    uint64_t v = 0x9E3779B97F4A7C15ull * (id + 7 * uint64_t(run) + 1);
    return (v >> 17) ^ (v >> 41);
  }

  // Runs one list in gpsim; the named variables' values by id.
  bool RunNamed(const InstrList& list, int run, std::map<uint32_t, uint64_t>* values,
                const std::string& folder) {
    std::vector<uint32_t> banked(banked_.begin(), banked_.end());
    ExecutionHarness h(list, fixed_, banked);
    for (auto& sub : subroutines_) h.AddSubroutine(sub.first, sub.second);
    if (!h.Ok()) {
      ADD_FAILURE() << h.Error() << "\n" << Text(list);
      return false;
    }
    for (const SInstr& r : list)
      if (r.kind == kRecordRegister && IsVariableOperand(r.operand))
        h.Preset(r.operand, PresetValue(r.operand, run));
    for (const auto& p : fixed_) h.Preset(p.first, PresetValue(p.first, run));
    for (const auto& p : presets_) h.Preset(p.first, p.second);
    MachineState state;
    std::string error;
    if (!h.RunOnGpsim(Folder(folder), &state, &error)) {
      ADD_FAILURE() << error << "\n" << h.AssemblySource();
      return false;
    }
    for (const auto& p : fixed_) values->emplace(p.first, h.Value(state, p.first));
    for (uint32_t id : banked_) values->emplace(id, h.Value(state, id));
    (*values)[s_save] &= 0x15;  // C, Z and N: the flags the code generation reads
    return true;
  }

  InstrList Tail() const {
    return {R(INSTR_W_TO_MEM, w_save), Movff(kRegSTATUS, s_save), Movff(kRegFSR0L, f_lo),
            Movff(kRegFSR0H, f_hi)};
  }

  void Check(const Row& row, const std::function<void(InstrList*)>& pass) {
    SCOPED_TRACE(row.name);
    InstrList list = row.before;
    pass(&list);
    const InstrList& want = row.after.empty() ? row.before : row.after;
    EXPECT_TRUE(Same(list, want)) << "got:\n" << Text(list) << "want:\n" << Text(want);
    if (row.after.empty() || !row.gpsim || !Same(list, want)) return;
    for (int run = 0; run < row.runs; ++run) {
      InstrList raw = Join({row.before, row.epilogue});
      InstrList done = Join({list, row.epilogue});
      if (row.tail) {
        InstrList tail = Tail();
        raw.insert(raw.end(), tail.begin(), tail.end());
        done.insert(done.end(), tail.begin(), tail.end());
      }
      std::map<uint32_t, uint64_t> before_values, after_values;
      if (!RunNamed(raw, run, &before_values, "opt-before")) return;
      if (!RunNamed(done, run, &after_values, "opt-after")) return;
      EXPECT_EQ(before_values, after_values) << "run " << run << "\nbefore:\n"
                                             << Text(raw) << "after:\n" << Text(done);
    }
  }

  void CheckAll(const std::vector<Row>& rows, const std::function<void(InstrList*)>& pass) {
    for (const Row& row : rows) Check(row, pass);
  }

  std::map<uint32_t, uint32_t> fixed_;
  std::vector<uint32_t> banked_;
  std::map<uint32_t, uint64_t> presets_;
  std::vector<std::pair<uint32_t, InstrList>> subroutines_;
  uint32_t a, b, x, y, z, s16, u16, v32, w_save, s_save, f_lo, f_hi, buf;
};

}  // namespace ardix
}  // namespace tarvix
