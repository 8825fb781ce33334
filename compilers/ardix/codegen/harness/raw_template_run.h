// Runs a template's own records on the host flag model, by the meaning the
// template notation gives them: a skip marker leaves out the one record
// after it, a relative GOTO counts real instructions, GOTO_TRUE, GOTO_FALSE
// and GOTO_END leave the template, and the W and flag pseudo-codes do what
// their names say. Each data record is lowered alone and run on the model,
// so the instructions mean the same as in the expanded code; what differs
// is everything the expansion does around them. Judges the expansion.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "codegen/harness/pic18_flag_model.h"
#include "codegen/harness/pic18_lowering.h"
#include "codegen/instr_template.h"

namespace tarvix {
namespace ardix {

// What a template selector (L, R, Res, T4, T7) stands for in a raw run.
struct RawSide {
  bool constant = false;
  int64_t value = 0;   // a constant, extended by its own type
  uint32_t id = 0;     // a variable placed in the layout
};

enum class RawExit : uint8_t { kEnd, kTrue, kFalse };

struct RawTemplateRun {
  std::map<uint32_t, RawSide> sides;  // by selector
  const DataLayout* layout = nullptr;
  // A byte of the layout the run may use to see whether an instruction
  // skipped.
  uint32_t skip_marker = 0;
};

// Runs `t` on `model` from its first record; false with a reason when a
// record has no meaning for the given sides or the run does not end.
bool RunRawTemplate(const InstrTemplate& t, const RawTemplateRun& run, Pic18FlagModel* model,
                    RawExit* exit, std::string* error, size_t step_limit = 200000);

}  // namespace ardix
}  // namespace tarvix
