#include "runtime/runtime_program.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "codegen/harness/gpsim_harness.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/instr_description.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/var.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace runtime_test {

namespace {

// The heap slots of the first and last heap address (PIC18).
constexpr uint32_t kHeapFirstSlot = 32;
constexpr uint32_t kHeapLastSlot = 33;

// The parameter that an argument variable of a call stands for: the linker
// makes them one variable, the harness needs the parameter's id itself.
uint32_t ParameterOf(CGlobalScope* global, uint32_t id) {
  if (id >= 0xFF000000u) return id;
  CVar* var = global->FindVarById(id, false);
  if (!var || var->function_id == 0xFFFFFFFFu) return id;
  for (CFunction* f : global->functions) {
    if (f->id != var->function_id) continue;
    CVar* param = f->GetParam(var->param_number);
    return param ? param->id : id;
  }
  return id;
}

// What the harness lowers: instructions and labels, without the listing
// markers; main's closing RETURN goes, so the run ends in the harness loop.
InstrList Lowerable(CGlobalScope* global, const InstrList& code, bool keep_return, const HeapRun* heap) {
  InstrList out;
  for (SInstr r : code) {
    if (r.kind == kRecordRegister) r.operand = ParameterOf(global, r.operand);
    if (r.code == INSTR_MEM1_TO_MEM2) r.operand2 = ParameterOf(global, r.operand2);
    if (r.code >= 256 && r.code != INSTR_LABEL) continue;
    if (r.code == INSTR_RETURN && !keep_return) continue;
    if (heap && r.kind == kInstrHeapTargeted) {
      r.kind = kRecordConstant;
      r.operand = r.operand == kHeapFirstSlot ? heap->first : r.operand == kHeapLastSlot ? heap->last : 0;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

std::string LibraryText(const std::string& path) {
  std::ifstream in(std::string(TARVIX_SOURCE_DIR) + "/compilers/ardix/" + path);
  std::string text, line;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) line.clear();
    text += line + "\n";
  }
  return text;
}

ProgramResult RunProgram(const std::string& source, const std::vector<std::string>& names,
                         unsigned long cycles, const std::string& folder_stem, const HeapRun* heap,
                         bool bank_callees) {
  ProgramResult result;
  testing_support::TranslateOptions real;
  real.fake_generator = false;
  auto t = testing_support::Translate(LibraryText("include/ardix.h") + source, real);
  if (t->errors != 0 || !t->parsed) {
    result.error = "translation failed:\n" + t->messages;
    return result;
  }
  CFunction* main = t->Function("main");
  if (!main) {
    result.error = "no main";
    return result;
  }
  // Only the functions main reaches: the harness has the access RAM alone
  // for every variable.
  std::vector<CFunction*> reached{main};
  for (size_t at = 0; at < reached.size(); ++at)
    for (const SInstr& r : reached[at]->code)
      for (CFunction* f : t->global()->functions)
        if (r.code == INSTR_CALL && f->id == r.operand &&
            std::find(reached.begin(), reached.end(), f) == reached.end())
          reached.push_back(f);
  std::vector<InstrList> bodies;
  for (CFunction* f : reached) bodies.push_back(Lowerable(t->global(), f->code, f != main, heap));
  // With `bank_callees`, the called functions' variables live outside the
  // access bank (from 0x100 up), reached with the bank selected.
  std::vector<uint32_t> banked;
  for (size_t i = 1; i < bodies.size() && bank_callees; ++i)
    for (const SInstr& r : bodies[i]) {
      const uint32_t ids[] = {r.kind == kRecordRegister ? r.operand : 0xFFFFFFFFu,
                              r.code == INSTR_MEM1_TO_MEM2 ? r.operand2 : 0xFFFFFFFFu};
      for (uint32_t id : ids)
        if (id < 0xFF000000u && t->global()->FindVarById(id, false) &&
            std::find(banked.begin(), banked.end(), id) == banked.end())
          banked.push_back(id);
    }
  SetCurrentScope(t->global());
  ExecutionHarness harness(bodies[0], {}, banked);
  for (size_t i = 1; i < bodies.size(); ++i) harness.AddSubroutine(reached[i]->id, bodies[i]);
  if (!harness.Ok()) {
    result.error = "lowering failed: " + harness.Error();
    return result;
  }
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, folder_stem);
  oracle::ToolResult assembled = oracle::Assemble(folder, "program", "p18f452", harness.AssemblySource());
  if (!assembled.ok) {
    result.error = "gpasm: " + assembled.error + assembled.output;
    return result;
  }
  std::vector<unsigned> addresses;
  std::map<std::string, std::pair<uint32_t, unsigned>> places;  // name -> address, bytes
  for (const std::string& name : names) {
    CVar* var = t->Var(name);
    uint32_t address = 0;
    if (!var || !harness.AddressOf(var->id, &address)) {
      result.error = "no placed global '" + name + "'";
      return result;
    }
    unsigned bytes = (var->GetBitSize() + 7) / 8;
    places[name] = {address, bytes};
    for (unsigned i = 0; i < bytes; ++i) addresses.push_back(address + i);
  }
  oracle::SimulationResult run = oracle::Simulate(folder + "/program.hex", "p18f452", cycles, addresses);
  if (!run.ok) {
    result.error = "gpsim: " + run.error;
    return result;
  }
  for (const auto& place : places) {
    uint64_t value = 0;
    for (unsigned i = place.second.second; i-- > 0;)
      value = value << 8 | (run.memory[place.second.first + i] & 0xFF);
    result.values[place.first] = value;
  }
  result.ok = true;
  return result;
}

}  // namespace runtime_test
}  // namespace ardix
}  // namespace tarvix
