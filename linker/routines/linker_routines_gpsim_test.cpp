// The linker-made routines expanded, finished and placed with a small main
// written in the same records, assembled by gpasm (which must make the
// words we encode) and run in gpsim (simrun for the PIC16F1827): __rom_get
// returns the bytes of its objects, __fptr reaches the numbered functions
// with their arguments and results, and a delay pass costs the cycles of
// its loop shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "linker/back/calls/call_linking.h"
#include "linker/back/finishing/finishing_harness.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/routines/delay_routines.h"
#include "linker/routines/fptr_dispatch.h"
#include "linker/routines/linker_routines.h"
#include "linker/routines/routine_builder.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

using namespace instr;

// Links the generated routines with functions the test writes itself and runs the result in the
// simulator. The order is Start, GenerateLinkerRoutines, Write of main, Startup, Build: main takes
// ids and parameters from the routines, and Startup takes the id of main. functions_made_ owns all
// functions, written or generated.
class RoutineRunTest : public FinishingHarness {
 protected:
  // The blocks go before the functions they point to, and each function leaves the global table
  // before it is deleted. The delay table is reset as well, since its entries point to delay
  // routines that are now gone.
  void TearDown() override {
    blocks_.DeleteAll();
    for (CObjFunction* f : functions_made_) {
      FunctionTable().UnregisterFunction(f);
      delete f;
    }
    functions_made_.clear();
    ResetDelayTable();
    FinishingHarness::TearDown();
  }
  bool Start(const std::string& device) {
    if (!Bind(device)) return false;
    // RAM addresses and the names r0, r1, ... begin again for each program, so every pass of a
    // loop over devices starts from the same layout.
    next_address_ = 0x20;
    names_.clear();
    return true;
  }
  // A function written in records; `body` fills it.
  CObjFunction* Write(const std::string& name, const std::function<void(CRoutineBuilder&)>& body) {
    // The body runs at once, before Finish, so a lambda can set the caller's variable pointers and
    // they are ready when Write returns.
    CRoutineBuilder routine(name);
    body(routine);
    return routine.Finish(functions_made_);
  }
  // Returns the first function of that name, or null. A test that builds several programs must
  // empty functions_made_ in between, or it would get the main of the previous pass.
  CObjFunction* Find(const std::string& name) const {
    for (CObjFunction* f : functions_made_)
      if (f->name == name) return f;
    return nullptr;
  }
  // Names and addresses as the symbols and the RAM allocation would give
  // them; then the functions' code through call linking and finishing.
  std::string Build(const std::vector<std::string>& names, const std::string& tag, int level = 1) {
    // All variables get their addresses before any code is expanded, because main stores straight
    // into the parameters of functions that come after it in the list.
    for (const std::string& name : names) {
      CObjFunction* f = Find(name);
      EXPECT_NE(nullptr, f) << name;
      if (!f) return "";
      f->assembler_name = name;
      f->thread_number = 0;
      for (CObjVar* v : f->parameters.vars()) Place(v);
      for (CObjVar* v : f->body.variables().vars())
        if (!(v->parameter_flags & 8)) Place(v);
    }
    for (const std::string& name : names) {
      CObjFunction* f = Find(name);
      CCodeBlock& block = blocks_.AddBlock();
      block.BeginFunction(f);
      f->body.Expand(block);
      block.EndFunction();
    }
    // Resolving waits until the last function is expanded, because main calls functions whose
    // blocks follow its own.
    blocks_.ResolveAllLabels();
    blocks_.MatchAllScopeEnds();
    blocks_.ResolveAllCallArguments();
    EXPECT_TRUE(blocks_.ResolveAllExternalCalls());
    EXPECT_TRUE(Finish(level));
    return AssembleAndCompare(tag);
  }
  // Fixes the variable at the next free address and moves on by its size, at least one byte, so
  // even a $ret of zero bytes has an address to itself. Four bytes at 0x20 leave 0x24 for the
  // next. The name is a running number because variable names repeat from function to function.
  void Place(CObjVar* v) {
    v->assembler_name = "r" + std::to_string(names_.size());
    v->SetAddress(next_address_);
    v->fixed_address = 1;
    next_address_ += std::max<uint32_t>(1, v->GetByteSize());
    names_.push_back(v->assembler_name);
  }
  // _startup jumps to main; main ends in a loop on itself.
  void Startup() {
    // Needs main to be written already, since the jump holds its id; the id becomes an address
    // when Build resolves the blocks.
    CCodeBlock& startup = Function("_startup", 0x10001000);
    startup.opcodes.PushBack(new GOTO(kPos, U32Operand(Find("main")->id), 1));
    End(startup);
  }
  // Must be the last thing in main: StopAddress takes the last label there as the end of the
  // program.
  static void Stop(CRoutineBuilder& r) {
    const uint32_t loop = r.NewLabel();
    r.Label(loop);
    r.Emit(INSTR_GOTO, kModeNone, loop);
  }
  // Writes one byte through W, so a block of several bytes takes one Store for each.
  static void Store(CRoutineBuilder& r, uint32_t value, CObjVar* var, uint16_t byte = 0) {
    r.Num(INSTR_NUM_TO_W, value);
    r.Emit(INSTR_W_TO_MEM, kModeVar, var->id, byte);
  }
  // The address where main's stop loop begins.
  uint32_t StopAddress() {
    // Only meaningful after Build, when the labels have addresses. Returns 0 if no block belongs
    // to main.
    for (auto& block : blocks_.blocks()) {
      if (!block->function || block->function->name != "main") continue;
      uint32_t last_label = 0;
      for (COPCODE* op : block->opcodes)
        if (op->kind() == kLABEL) last_label = op->address();
      return last_label;
    }
    return 0;
  }

  std::list<CObjFunction*> functions_made_;
  RomObjects objects_;
  uint32_t next_address_ = 0x20;
};

// far_table asks for __rom_get at a fixed address beyond the first program page of the PIC16.
struct RomCase {
  const char* device;
  size_t objects;
  bool far_table;
};

TEST_F(RoutineRunTest, RomGetReturnsTheBytesOfEachObject) {
  const RomCase cases[] = {
      {"PIC18F452", 3, false}, {"PIC18F452", 100, false}, {"PIC16F877A", 3, true}, {"PIC16F877A", 100, true},
      {"PIC16F877A", 1, false}, {"PIC16F1827", 100, true},
  };
  for (int level : {0, 1})
  for (const RomCase& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " with " + std::to_string(c.objects) + " objects at -O" +
                 std::to_string(level));
    ASSERT_TRUE(Start(c.device));
    objects_.clear();
    // Object n holds n % 6 + 1 bytes, byte b being 7 n + b. Objects 60 and
    // 62 need the carry of the first addition of objNumb x 6.
    std::vector<std::pair<uint32_t, uint32_t>> queries;
    for (uint32_t n = 0; n < c.objects; ++n) {
      objects_.emplace_back(new CObjRomObject);
      objects_.back()->id = 0x10000500 + n;
      for (uint32_t b = 0; b <= n % 6; ++b) objects_.back()->data.push_back(static_cast<uint8_t>(n * 7 + b));
    }
    // Each query asks for the last byte of its object, as n % 6 is the highest index of n % 6 + 1
    // bytes. The extra query for object 0 repeats the first one after all the others, so a call
    // that left something behind would show.
    for (uint32_t n : {0u, 1u, 2u, 50u, 60u, 62u, 87u, 99u})
      if (n < c.objects) queries.push_back({n, n % 6});
    queries.push_back({0, 0});
    GenerateLinkerRoutines(Core(), 4000000, functions_made_, objects_);
    CObjFunction* rom_get = Find("__rom_get");
    if (c.far_table) {
      // 0x900 lies in the second 2048-word page of a PIC16, so the computed jump and the GOTOs in
      // the table reach their targets only if PCLATH is loaded with the right page.
      rom_get->has_fixed_address = 1;
      rom_get->fixed_address = 0x900;
    }
    std::vector<CObjVar*> results;
    Write("main", [&](CRoutineBuilder& r) {
      for (size_t q = 0; q < queries.size(); ++q) {
        results.push_back(r.AddLocal("result" + std::to_string(q)));
        // Parameters are plain RAM variables of the called routine, so main writes them in place.
        // The byte comes back in W and has to be stored before the next Store overwrites W.
        Store(r, queries[q].first, rom_get->GetParam(0));
        Store(r, queries[q].second, rom_get->GetParam(1));
        r.Emit(INSTR_CALL, kModeFunction, rom_get->id);
        r.Var(INSTR_W_TO_MEM, results.back());
      }
      Stop(r);
    });
    Startup();
    const std::string hex = Build({"main", "__rom_get"}, "rom_get", level);
    if (hex.empty()) GTEST_SKIP() << "gputils missing";
    std::vector<unsigned> addresses;
    for (CObjVar* v : results) addresses.push_back(v->GetAddress());
    std::map<unsigned, unsigned> values = Run(hex, 20000, addresses);
    // The expected value is cut to a byte just as the data were: object 99, byte 3 is 99 * 7 + 3 =
    // 696, which leaves 184.
    for (size_t q = 0; q < queries.size(); ++q)
      EXPECT_EQ((queries[q].first * 7 + queries[q].second) & 0xFF, values[results[q]->GetAddress()])
          << "object " << queries[q].first << " byte " << queries[q].second;
    // TearDown runs once a test, not once a case, so each pass removes its own blocks and
    // functions before the next device is bound.
    blocks_.DeleteAll();
    for (CObjFunction* f : functions_made_) {
      FunctionTable().UnregisterFunction(f);
      delete f;
    }
    functions_made_.clear();
  }
}

// Through one pointer to two functions: an argument and a result, then a
// reference parameter written back into the argument block.
TEST_F(RoutineRunTest, FptrReachesNumberedFunctionsWithArgumentsAndResults) {
  for (int level : {0, 1})
  for (const char* device : {"PIC18F452", "PIC16F877A", "PIC16F1827"}) {
    SCOPED_TRACE(std::string(device) + " at -O" + std::to_string(level));
    ASSERT_TRUE(Start(device));
    // A pointer type with three one-byte members makes the argument block large enough for the
    // function number in byte 0 and two arguments in bytes 1 and 2. It must be registered before
    // the routines are generated, because the dispatch is sized then.
    auto type = std::make_unique<CObjDataType>();
    type->id = 0x10000090;
    type->kind = CObjDataType::kFunctionPointer;
    type->members.reset(new CObjVarList(type.get()));
    for (int m = 0; m < 3; ++m) type->members->vars().push_back(new CObjVar(0, "", 0xF0000001, 0, 0xFFFFFFFF, 0));
    ASSERT_TRUE(RegisterType(type.get()));

    CObjFunction* plus_one = Write("plus_one", [&](CRoutineBuilder& r) {
      CObjVar* a = r.AddParam("a");
      CObjVar* ret = r.AddLocal("$ret");
      r.Var(INSTR_MEM_TO_W, a);
      r.Num(INSTR_VAL_ADD_W_TO_W, 1);
      r.Var(INSTR_W_TO_MEM, ret);
      r.Op(INSTR_RETURN);
    });
    CObjFunction* add_into = Write("add_into", [&](CRoutineBuilder& r) {
      CObjVar* a = r.AddParam("a");
      CObjVar* b = r.AddParam("b");
      b->flags |= 8;  // a reference
      r.Var(INSTR_MEM_TO_W, a);
      r.Var(INSTR_MEM_ADD_W_TO_MEM, b);
      r.Op(INSTR_RETURN);
    });
    // Only functions marked like this get a number, and the numbering happens inside
    // GenerateLinkerRoutines, so the marks come first.
    plus_one->address_taken = 1;
    add_into->address_taken = 1;
    GenerateLinkerRoutines(Core(), 4000000, functions_made_, objects_);
    EXPECT_EQ(1, plus_one->function_number);
    EXPECT_EQ(2, add_into->function_number);
    CObjFunction* fptr = Find("__fptr");
    CObjVar* data = fptr->GetParam(0);
    CObjVar* fptr_ret = FindVarByName(fptr->body.variables(), "$ret");
    CObjVar *result1 = nullptr, *result2 = nullptr;
    Write("main", [&](CRoutineBuilder& r) {
      result1 = r.AddLocal("result1");
      result2 = r.AddLocal("result2");
      // Byte 0 selects the function and the arguments follow: number 1 with 41 gives 42 in $ret of
      // the dispatch, not in W.
      Store(r, 1, data, 0);
      Store(r, 41, data, 1);
      r.Emit(INSTR_CALL, kModeFunction, fptr->id);
      r.Emit(INSTR_MEM_TO_W, kModeVar, fptr_ret->id, 0);
      r.Var(INSTR_W_TO_MEM, result1);
      Store(r, 2, data, 0);
      Store(r, 30, data, 1);
      Store(r, 12, data, 2);
      r.Emit(INSTR_CALL, kModeFunction, fptr->id);
      // The reference b starts as 12 in byte 2 of the block. The stub copies it in, add_into adds
      // 30, and the stub copies 42 back; without the copy back main would read 12 again.
      r.Emit(INSTR_MEM_TO_W, kModeVar, data->id, 2);
      r.Var(INSTR_W_TO_MEM, result2);
      Stop(r);
    });
    Startup();
    const std::string hex = Build({"main", "__fptr", "plus_one", "add_into"}, "fptr", level);
    if (hex.empty()) GTEST_SKIP() << "gputils missing";
    std::map<unsigned, unsigned> values = Run(hex, 5000, {result1->GetAddress(), result2->GetAddress()});
    EXPECT_EQ(42u, values[result1->GetAddress()]);
    EXPECT_EQ(42u, values[result2->GetAddress()]);
    blocks_.DeleteAll();
    for (CObjFunction* f : functions_made_) {
      FunctionTable().UnregisterFunction(f);
      delete f;
    }
    functions_made_.clear();
    // The table was given a bare pointer, and type is freed at the end of this pass, so the entry
    // has to go first; the next pass registers the same id again.
    VarTable().RemoveDataType(type->id);
  }
}

// Turns "PIC18F452" into "p18f452": lower case, with the leading "pic" replaced by "p". The cast
// keeps tolower within the range it is defined for.
std::string GpsimName(std::string device) {
  for (char& ch : device) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return "p" + device.substr(3);
}

// units_b must need more passes than units_a, or there is no difference to measure.
struct DelayCase {
  const char* device;
  uint32_t clock;
  const char* routine;
  size_t slot;           // in the descriptor table
  uint32_t units_a, units_b;
};

// Two runs with different arguments differ by the passes times the cycles
// of one pass of the loop shape (gpsim counts; it has no PIC16F1827).
TEST_F(RoutineRunTest, DelayPassesCostTheirLoopShape) {
  const DelayCase cases[] = {
      {"PIC16F877A", 4000000, "delay_ms", 3, 1, 3},     {"PIC16F877A", 4000000, "delay_100us", 2, 1, 5},
      {"PIC16F877A", 4000000, "delay_10us", 1, 1, 11},  {"PIC16F877A", 4000000, "delay_us", 0, 4, 12},
      {"PIC18F452", 4000000, "delay_ms", 3, 1, 3},      {"PIC18F452", 20000000, "delay_ms", 3, 1, 2},
      {"PIC18F452", 20000000, "delay_10us", 1, 2, 7},   {"PIC16F877A", 20000000, "delay_100us", 2, 3, 4},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.routine + " at " + std::to_string(c.clock));
    long cycles[2] = {0, 0};
    uint32_t passes[2] = {0, 0};
    // One run alone also counts the startup, the store, the call and the entry and exit of the
    // routine. These are the same in both runs and drop out of the difference.
    for (int run = 0; run < 2; ++run) {
      ASSERT_TRUE(Start(c.device));
      GenerateLinkerRoutines(Core(), c.clock, functions_made_, objects_);
      CObjFunction* delay = Find(c.routine);
      const uint32_t units = run == 0 ? c.units_a : c.units_b;
      Write("main", [&](CRoutineBuilder& r) {
        Store(r, units, delay->GetParam(0));
        r.Emit(INSTR_CALL, kModeFunction, delay->id);
        Stop(r);
      });
      Startup();
      const std::string hex = Build({"main", c.routine}, "delay");
      if (hex.empty()) GTEST_SKIP() << "gputils missing";
      const SDelayInfo& info = DelayTable().delays[c.slot];
      // Rounds up as the routine does: with a resolution of 4, 4 units are one pass and 12 units
      // are three.
      passes[run] = (units + info.resolution - 1) / info.resolution;
      cycles[run] = oracle::CyclesToReach(hex, GpsimName(c.device), StopAddress());
      ASSERT_GT(cycles[run], 0);
      blocks_.DeleteAll();
      for (CObjFunction* f : functions_made_) {
        FunctionTable().UnregisterFunction(f);
        delete f;
      }
      functions_made_.clear();
    }
    const uint32_t cycles_per_second = c.clock / 4;
    // The functions are deleted by now, but the table still holds the numbers of the last run;
    // only the resolution is read, not the function pointer.
    uint32_t m = DelayTable().delays[c.slot].resolution;
    SLoopShape shape;
    // Cycles per pass are the cycles of one unit times the units a pass covers. At 4 MHz, delay_ms
    // gives 1000000 * 1 / 1000 = 1000 and delay_us gives 1000000 * 4 / 1000000 = 4.
    ASSERT_TRUE(FindLoopShape(static_cast<double>(cycles_per_second) * m /
                                  (c.slot == 0 ? 1000000 : c.slot == 1 ? 100000 : c.slot == 2 ? 10000 : 1000),
                              &shape));
    EXPECT_EQ(static_cast<long>((passes[1] - passes[0]) * shape.t), cycles[1] - cycles[0]);
  }
}

// delay_s(2) against delay_s(1): four more calls of delay_ms(250), a
// second of cycles at 4 MHz and the few of the calls themselves.
TEST_F(RoutineRunTest, DelaySecondsCallsDelayMsFourTimesASecond) {
  long cycles[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(Start("PIC18F452"));
    GenerateLinkerRoutines(Core(), 4000000, functions_made_, objects_);
    CObjFunction* seconds = Find("delay_s");
    Write("main", [&](CRoutineBuilder& r) {
      Store(r, static_cast<uint32_t>(run + 1), seconds->GetParam(0));
      r.Emit(INSTR_CALL, kModeFunction, seconds->id);
      Stop(r);
    });
    Startup();
    const std::string hex = Build({"main", "delay_s", "delay_ms"}, "delay_s");
    if (hex.empty()) GTEST_SKIP() << "gputils missing";
    cycles[run] = oracle::CyclesToReach(hex, "p18f452", StopAddress());
    ASSERT_GT(cycles[run], 0);
    blocks_.DeleteAll();
    for (CObjFunction* f : functions_made_) {
      FunctionTable().UnregisterFunction(f);
      delete f;
    }
    functions_made_.clear();
  }
  const long second = cycles[1] - cycles[0];
  // The lower bound is exactly 4 * 250 passes of 1000 cycles. The upper one allows 20 cycles for
  // each of the four calls: loading the argument, the call, the zero test and the return.
  EXPECT_GE(second, 1000000);
  EXPECT_LE(second, 1000000 + 4 * 20);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
