// The table of pseudo-instruction classes: one row per instruction code with
// the class name, printed name, dump form, construction step and expansion.
#pragma once

#include <cstdint>
#include <string>

#include "linker/front/pseudo_instruction.h"

namespace tarvix {
namespace linker {

class CTablePseudo;

using ExpandFunction = void (*)(CTablePseudo& p, COpcodeList& out);

// Id translations some classes make after the common construction.
enum class ConstructStep : uint8_t {
  kNone,
  kLabel,          // label id = MapId(operand)
  kMapExtra,       // extra (target label) = MapId(extra)
  kMapOperand,     // operand = MapId(record operand), whatever the mode
  kLabelAddress,   // byte selector = extra, label id = operand, untranslated
  kCall,           // operand = MapId(operand) when extra is 0 and mode not 0x80
  kGoto,           // operand = MapId(operand) when mode < 0x80 and extra is not 1
  kBranch,         // operand = MapId(record operand) unless extra 1 makes it an address
  kNumToW,         // operand = MapId(operand) in mode 4
};

struct PseudoRow {
  uint16_t code;
  const char* class_name;
  const char* printed_name;  // null: the class name without its leading "C"
  char dump;                 // dump form letter
  ConstructStep step;
  ExpandFunction expand;
};

// The row of an instruction code; the row of CINSTR_UNRECOGNISED for a code
// missing from the table.
const PseudoRow& PseudoRowOf(uint16_t code);

class CTablePseudo : public CPINSTRUCT {
 public:
  CTablePseudo(const SInstrRecord& record, const PseudoRow& row);
  std::string GetName() const override;
  void Expand(COpcodeList& out) override { row_->expand(*this, out); }
  void Dump(std::ostream& out) const override;
  const PseudoRow& row() const { return *row_; }

  uint32_t label_id = 0;       // CINSTR_LABEL, CINSTR_LABEL_ADDR_TO_W
  uint32_t byte_selector = 0;  // CINSTR_LABEL_ADDR_TO_W

 protected:
  void DumpForm(std::ostream& out, char form) const;

 private:
  const PseudoRow* row_;
};

// The register-to-register move, built from two records.
class CINSTR_MEM1_TO_MEM2 : public CTablePseudo {
 public:
  CINSTR_MEM1_TO_MEM2(const SInstrRecord& first, const SInstrRecord& second);
  SInstrRecord second;
};

}  // namespace linker
}  // namespace tarvix
