/*
 * Shapes busy-wait loops to the clock, emits them as PIC instructions and later reports how well
 * they fit. BuildUnitDelay works out the cycles of one pass, lets FindLoopShape pick the loop
 * counts and records the result in its SDelayInfo; BuildDelaySeconds only calls a delay_ms that is
 * already in the function table. ReportDelays reads the shared table, so it must run after the
 * routines are built and call depths are known.
 */
#include "linker/routines/delay_routines.h"

#include <cmath>
#include <iostream>

#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/routines/routine_builder.h"

namespace tarvix {
namespace linker {

namespace {

using namespace instr;

bool IsPic18(int core) { return core == kPic18 || core == kPic18Ext; }

void JumpBack(CRoutineBuilder& routine, int core, uint32_t label) {
  routine.Emit(IsPic18(core) ? INSTR_BRANCH : INSTR_GOTO, kModeNone, label);
}

}  // namespace

SDelayTable& DelayTable() {
  static SDelayTable table;
  return table;
}

void ResetDelayTable() { DelayTable() = SDelayTable(); }

// Keeps the first shape with the smallest t, so a tie goes to the smaller i, and stops at an exact
// hit: 1000 cycles give i = 0, j = 0, k = 249. The largest t is 131 + 255 * 131 = 33536; beyond it
// *shape is left untouched.
bool FindLoopShape(double cycles, SLoopShape* shape) {
  bool found = false;
  for (uint32_t i = 0; i <= 127; ++i) {
    for (uint32_t j = 0; j <= i; ++j) {
      for (uint32_t k = 0; k <= 255; ++k) {
        const uint32_t t = j + 4 + k * (i + 4);
        if (t < cycles) continue;
        if (!found || t < shape->t) {
          *shape = SLoopShape{i, j, k, t};
          found = true;
        }
        if (t == cycles) return true;
      }
    }
  }
  return found;
}

void BuildUnitDelay(SDelayInfo& info, uint32_t units, int core, uint32_t clock_frequency, CRoutineBuilder& routine) {
  info.function = routine.function();
  CObjVar* del = FindVarByName(routine.function()->parameters, "del");
  const uint32_t cycles_per_second = clock_frequency / 4;
  uint32_t m = 1;
  double d = 0;
  // The closing decrement and jump alone take 3 cycles, so short units are gathered into passes of
  // m units. At 4 MHz a microsecond is 1 cycle, and m doubles to 4, where d = 4.
  for (m = 1; m <= 16; m *= 2) {
    d = static_cast<double>(cycles_per_second) * m / units;
    if (d >= 3) break;
  }
  if (m > 16) m = 32;
  const uint32_t n = static_cast<uint32_t>(d);

  SLoopShape shape;
  if (!FindLoopShape(d, &shape)) info.error = 1;
  info.resolution = static_cast<int32_t>(m);
  info.unit_delay = static_cast<float>(static_cast<float>(4000.0 * shape.t / m) / clock_frequency);
  info.inexact = (shape.t != d || m > 1) ? 1 : 0;

  // The timing counts instructions exactly as emitted, so the optimiser must leave the loop alone.
  routine.Optimisation(false);
  const uint32_t l1 = routine.NewLabel();
  if (m != 1) {
    const uint32_t s = static_cast<uint32_t>(std::log2(m));
    // Rounds the argument up to whole passes: with m = 4, an argument of 5 becomes (5 + 3) >> 2 =
    // 2. The mask keeps 9 - s bits, room for a sum that overflows the byte: (255 + 3) >> 2 = 64.
    routine.Num(INSTR_NUM_TO_W, m - 1);
    routine.Var(INSTR_MEM_ADD_W_TO_MEM, del);
    for (uint32_t n_shift = 0; n_shift < s; ++n_shift) routine.Var(INSTR_RSHIFT_MEM_TO_MEM, del);
    routine.Num(INSTR_NUM_TO_W, 0x1FFu >> s);
    routine.Var(INSTR_MEM_AND_W_TO_MEM, del);
    info.overhead = static_cast<float>((s + 8) * 4000.0 / clock_frequency);
  }
  if (d <= 10.0) {
    info.no_zero_check = 1;
  } else {
    routine.Var(INSTR_TEST_MEM, del);
    if (IsPic18(core)) {
      routine.Op(INSTR_NOP);
      routine.Emit(INSTR_BRANCH_IF_NOT_Z, kModeNone, l1);
    } else {
      routine.Emit(INSTR_GOTO_IF_NOT_Z, kModeNone, 0, 0, l1);
    }
    routine.Op(INSTR_RETURN);
  }
  routine.Label(l1);
  // For a found shape this holds only if k is at least 2, since k = 1 gives t = i + j + 8. The
  // loop costs 1 cycle to load W, k rounds of i + 4 less 1 for the final skip, 1 + j NOPs and 3 to
  // close, together t.
  if (n > shape.i + shape.j + 8) {
    routine.Num(INSTR_NUM_TO_W, shape.k);
    const uint32_t l2 = routine.NewLabel();
    routine.Label(l2);
    for (uint32_t x = 0; x < shape.i; ++x) routine.Op(INSTR_NOP);
    routine.Num(INSTR_VAL_ADD_W_TO_W, 0xFF);
    routine.Bit(INSTR_TEST_BIT_SKIP_IF_SET, kRegStatus, kZeroBit);
    JumpBack(routine, core, l2);
    routine.Op(INSTR_NOP);
    for (uint32_t x = 0; x < shape.j; ++x) routine.Op(INSTR_NOP);
  } else {
    const double rest = d < 3 ? 0 : d - 3;
    for (uint32_t x = 0; x < rest; ++x) routine.Op(INSTR_NOP);
  }
  routine.Var(INSTR_DEC_MEM_SKIP_IF_Z, del);
  JumpBack(routine, core, l1);
  routine.Optimisation(true);
  routine.Op(INSTR_RETURN);
}

void BuildDelaySeconds(SDelayInfo& info, CRoutineBuilder& routine) {
  info.function = routine.function();
  CObjFunction* delay_ms = FunctionTable().FindFunctionByName("delay_ms");
  if (!delay_ms || delay_ms->id <= 0xEFFFFFFF) return;
  CObjVar* del = FindVarByName(routine.function()->parameters, "del");
  // delay_ms's own parameter, named here as the argument of its calls.
  CObjVar* argument =
      new CObjVar(IdMap().NewInternalId(), "del", kUnsignedCharTypeId, 0, delay_ms->id, 0);
  routine.current_scope().variables().AddVar(argument);
  const uint32_t loop = routine.NewLabel();
  routine.Label(loop);
  // Four calls of 250 ms make one second, as 1000 does not fit the byte argument.
  for (int call = 0; call < 4; ++call) {
    routine.Num(INSTR_NUM_TO_W, 250);
    routine.Var(INSTR_W_TO_MEM, argument);
    routine.Emit(INSTR_CALL, kModeFunction, delay_ms->id);
  }
  routine.Var(INSTR_DEC_MEM_SKIP_IF_Z, del);
  routine.Emit(INSTR_GOTO, kModeNone, loop);
  routine.Op(INSTR_RETURN);
}

void ReportDelays() {
  SDelayTable& table = DelayTable();
  bool failed = false;
  for (const SDelayInfo& info : table.delays) {
    if (!info.function) continue;
    const std::string& name = info.function->name;
    // A failure counts whatever the call depth is, and the throw waits until the loop has named
    // each one.
    if (info.error && info.function->thread_number != 9999) {
      std::cout.flush();
      std::cerr << "Error: Unable to successfully create '" << name << "' for target with clock freq "
                << table.clock_frequency << " Hz" << std::endl;
      failed = true;
      continue;
    }
    if (info.function->call_info.call_depth == 0) continue;
    if (info.no_zero_check) {
      std::cout.flush();
      std::cerr << "Caution: argument of '" << name << "' calls must have a value of 1 or more" << std::endl;
    }
    if (info.inexact) {
      std::cout.flush();
      std::cerr << "Caution: Delay inaccurrate: '" << name << "', Delay overhead:" << info.overhead << "ms, "
                << "Unit delay:" << info.unit_delay << "ms" << ", " << "Delay resolution:" << info.resolution
                << " units" << std::endl;
    }
  }
  if (failed) throw CGeneralException("Error: Unavailable timing functions used!");
}

}  // namespace linker
}  // namespace tarvix
