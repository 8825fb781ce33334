// Inline-assembly records linked for a PIC18F452 and compared word by word
// with what gpasm makes of the same lines: the linker's expansion and
// encoding take the records as the object writer writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "linker/front/pseudo_instruction.h"
#include "linker/model/linker_test_support.h"

namespace tarvix {
namespace oracle {

// A line as the inline assembler reads it and as gpasm reads it, where the
// two differ (null: the same text).
struct GpasmLine {
  const char* ours;
  const char* theirs;
};

// A byte variable at a fixed access-bank address; gpasm's text names it
// with a leading "_".
struct FixedVar {
  std::string name;
  uint32_t id;
  uint32_t address;
};

// The object writer's records of compiled instructions: an instruction
// with two register operands (`two_operand_code`, movff) is written as two.
template <typename Instrs>
std::vector<linker::SInstrRecord> ObjectRecords(const Instrs& instrs, uint32_t two_operand_code) {
  std::vector<linker::SInstrRecord> out;
  for (const auto& r : instrs) {
    linker::SInstrRecord record;
    record.code = uint16_t(r.code);
    record.mode = r.kind;
    record.file_id = r.file_id;
    record.line = r.line;
    record.operand = r.operand;
    record.byte_index = r.byte_index;
    record.extra = r.extra;
    out.push_back(record);
    if (uint32_t(r.code) != two_operand_code) continue;
    record.operand = r.operand2;
    record.byte_index = r.byte_index2;
    record.extra = r.extra2;
    out.push_back(record);
  }
  return out;
}

class Pic18GpasmTest : public linker::LinkTest {
 protected:
  // Links `records` as the body of the function `name` (object id
  // `function_id`) beside `vars`, places it at `origin` and expects every
  // word to be gpasm's for `lines`; `equs` defines for gpasm the registers
  // the lines name. listing_ gets our assembly text of the opcodes.
  void CompareWithGpasm(const std::vector<linker::SInstrRecord>& records, uint32_t function_id,
                        const std::string& name, const std::vector<FixedVar>& vars,
                        const std::vector<GpasmLine>& lines, uint32_t origin, const std::string& stem,
                        const std::string& equs = "");

  std::string listing_;
};

}  // namespace oracle
}  // namespace tarvix
