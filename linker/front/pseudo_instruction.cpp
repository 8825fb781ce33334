/*
 * Turns instruction records into pseudo-instruction objects, translates the ids they carry, and
 * prints them in dumps and error messages. The factory pairs up records of code 142 and builds one
 * object from any other record; the base constructor then settles mode and operand before the
 * row's construction step runs on top. Expansion and dump layout both come from the row stored in
 * the object. The parked 142 record and the error counter are shared by the whole process, so they
 * must be reset before another link starts.
 */
#include "linker/front/pseudo_instruction.h"

#include <iomanip>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/opcode_list.h"
#include "linker/front/pseudo_table.h"
#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

// ---- CPINSTRUCT ----------------------------------------------------------------

CPINSTRUCT::CPINSTRUCT(const SInstrRecord& record)
    : code(record.code), mode(record.mode), operand(record.operand), offset(record.byte_index),
      extra(record.extra), position_{record.file_id, record.line} {
  if (mode == 2) {
    // Mode 2 operands are ids that still need translating. Mode 0x82 marks one that is already
    // link-wide, so it only loses its high bit, and later tests of the object need to look for 2
    // alone. Derived constructors can still tell the two apart through record.mode.
    operand = IdMap().MapId(operand);
  } else if (mode == 0x82) {
    mode = 2;
  }
}

void CPINSTRUCT::EmitAnnotation(COpcodeList& out) const {
  if (!Settings().dev_mode) return;
  AppendCodeElement(out, new OPCODE_MSG(Pos(), "; " + GetName()));
}

namespace {
// Keeps counting across all instructions until ResetPseudoInstructionFactory() clears it.
int expansion_errors = 0;
}  // namespace

int PseudoInstructionErrors() { return expansion_errors; }

void CPINSTRUCT::ReportNotAvailable() const {
  ++expansion_errors;
  // A file is read only for a core it names and the target takes: an
  // instruction of its records that the core lacks is damage.
  if (object_file)
    throw CBadObjException("Pseudo instruction:" + GetName() + " not available on target! in File: '" + *object_file +
                           "'");
  std::cerr << "Internal Error:" << "Pseudo instruction:" << GetName() << " not available on target!" << std::endl;
}

// With an object file set, the throw comes before the counter is touched; otherwise the error is
// counted and printed, and the caller carries on. The source file reads "Unknown" when there is no
// current program or it doesn't know the id.
void CPINSTRUCT::ReportModeError() const {
  std::ostringstream text;
  text << "Pseudo instruction mode error:" << GetName() << ", in source file:";
  const CObjProgram* program = CurrentProgram();
  const CObjSrcFile* file = program ? program->FindSourceFile(position_.file_id) : nullptr;
  if (file)
    text << "'" << file->path << "'";
  else
    text << "Unknown";
  text << " line:" << static_cast<unsigned>(position_.line);
  if (object_file) throw CBadObjException(text.str() + " in File: '" + *object_file + "'");
  ++expansion_errors;
  std::cerr << "Internal Error:" << text.str() << std::endl;
}

void CPINSTRUCT::DumpSourcePosition(std::ostream& out) const {
  // Positions are left out only when both settings are on; hiding them has no effect outside
  // developer mode.
  if (Settings().dev_mode && Settings().hide_source_positions) return;
  out << "srcFileId:";
  WriteId(out, position_.file_id);
  out << " LineNo:" << std::setw(3) << position_.line << std::setw(0) << ' ';
}

void CPINSTRUCT::DumpName(std::ostream& out) const { out << std::setw(26) << GetName() << std::setw(0) << ' '; }

void CPINSTRUCT::DumpMode(std::ostream& out) const {
  static const char* const kNames[] = {"---", "NUMB", "VAR", "STACK"};
  out << "mode:";
  // The bound keeps the index inside kNames; a larger mode, such as 4, is written as a number.
  if (mode < 4)
    out << kNames[mode];
  else
    WriteHexValue(out, mode, 2, true);
  out << ' ';
}

// ---- CTablePseudo --------------------------------------------------------------

CTablePseudo::CTablePseudo(const SInstrRecord& record, const PseudoRow& row) : CPINSTRUCT(record), row_(&row) {
  CObjIdMap& ids = IdMap();
  switch (row.step) {
    case ConstructStep::kNone: break;
    case ConstructStep::kLabel: label_id = ids.MapId(operand); break;
    case ConstructStep::kMapExtra: extra = ids.MapId(extra); break;
    case ConstructStep::kMapOperand: operand = ids.MapId(record.operand); break;
    case ConstructStep::kLabelAddress:
      byte_selector = extra;
      label_id = operand;
      break;
    // Translated from the record's own operand, so that a variable-mode
    // record is not translated twice; linker-made records (0x80 and up)
    // carry link-wide ids already.
    case ConstructStep::kCall:
      if (extra == 0 && record.mode < 0x80) operand = ids.MapId(record.operand);
      break;
    case ConstructStep::kGoto:
      if (record.mode < 0x80 && extra != 1) operand = ids.MapId(record.operand);
      break;
    case ConstructStep::kBranch:
      // With extra 1 the operand is an address and must stay as it is. The record's mode isn't
      // consulted here, unlike for calls and gotos.
      if (extra != 1) operand = ids.MapId(record.operand);
      break;
    case ConstructStep::kNumToW:
      // The base constructor translates mode 2 only, so in mode 4 the operand is still the
      // record's own id here.
      if (record.mode == 4) operand = ids.MapId(operand);
      break;
  }
}

std::string CTablePseudo::GetName() const {
  // Without a printed name, the pointer moves past the first letter: "CINSTR_LABEL" gives
  // "INSTR_LABEL".
  if (row_->printed_name) return row_->printed_name;
  return row_->class_name + 1;
}

void CTablePseudo::Dump(std::ostream& out) const { DumpForm(out, row_->dump); }

void CTablePseudo::DumpForm(std::ostream& out, char form) const {
  auto oper = [&] {
    out << "oper:";
    if (mode == 2)
      WriteId(out, operand);
    else
      WriteHexValue(out, operand, 8, true);
    out << ' ';
  };
  // Writes the operand as an id whatever the mode, where oper falls back to hex for modes other
  // than 2.
  auto oper_id = [&] {
    out << "oper:";
    WriteId(out, operand);
    out << ' ';
  };
  auto off = [&] { out << "off:" << offset << ' '; };
  auto reg = [&] { out << "Reg Id:" << HexText(operand, 8, true) << ' '; };
  auto bit = [&] { out << "bit no:" << extra << ' '; };
  auto label_x = [&] { out << "label" << extra << ' '; };
  auto label_o = [&] { out << "label" << operand << ' '; };
  auto name = [&] { DumpName(out); };
  auto mode_text = [&] { DumpMode(out); };

  DumpSourcePosition(out);
  switch (form) {
    case 'A':
      out << ' ' << "***";
      name();
      out << "ID:" << HexText(code, 4, true) << ' ' << ' ';
      oper();
      out << ' ';
      mode_text();
      out << ' ';
      off();
      out << ' ' << "xtra:" << HexText(extra, 8, true) << ' ';
      break;
    case 'B': out << "{ "; name(); break;
    case 'C': out << "} "; name(); break;
    case 'D': out << ' '; name(); break;
    case 'E': out << "label" << label_id; break;
    case 'F':
    case 'G':
      name();
      oper();
      // The offset is shown only for a variable operand.
      if (mode == 2) off();
      if (form == 'G') out << ' ';
      mode_text();
      break;
    case 'H': name(); oper(); off(); break;
    case 'I': name(); break;
    case 'J': name(); label_x(); break;
    case 'K': name(); reg(); off(); label_x(); break;
    case 'L': name(); oper(); out << ' '; break;
    case 'M': {
      static const char* const kSelectors[] = {"LoByte", "HiByte", "UpByte"};
      name();
      oper();
      out << "labelid:" << HexText(label_id, 8, true) << ' ';
      // A selector above 2 prints no byte name.
      if (byte_selector < 3) out << kSelectors[byte_selector];
      out << ' ';
      break;
    }
    case 'N': name(); oper_id(); break;
    case 'O':
      name();
      // Follows the branch construction step: extra 1 means an address, anything else a label id.
      if (extra != 1) label_o(); else oper();
      break;
    case 'P': name(); oper(); off(); bit(); break;
    case 'Q': name(); reg(); off(); bit(); break;
    case 'R': out << ' '; name(); mode_text(); off(); break;
    case 'S': name(); out << ' '; off(); label_x(); break;
    case 'T': name(); off(); out << ' '; break;
    case 'U': name(); oper(); out << ' '; off(); out << ' '; break;
    case 'V': name(); oper(); break;
    case 'W': name(); reg(); off(); break;
    case 'X': name(); label_o(); break;
    case 'Y': name(); mode_text(); oper(); break;
    default: name(); break;
  }
}

// ---- CINSTR_MEM1_TO_MEM2 -------------------------------------------------------

CINSTR_MEM1_TO_MEM2::CINSTR_MEM1_TO_MEM2(const SInstrRecord& first, const SInstrRecord& second_record)
    : CTablePseudo(first, PseudoRowOf(142)), second(second_record) {
  // The second record bypasses the base constructor, so its id is translated here and its mode
  // keeps the high bit: 0x82 stays 0x82, while the first record's becomes 2.
  if ((second.mode & 0x80) == 0) second.operand = IdMap().GetId(second.operand);
}

// ---- Factory -------------------------------------------------------------------

namespace {

std::optional<SInstrRecord>& ParkedMove() {
  static std::optional<SInstrRecord> parked;
  return parked;
}

}  // namespace

// Null means either that a 142 record was parked or that the allocation failed. Four 142 records
// A, B, C, D give null, the pair A+B, null, the pair C+D. Records of other codes in between leave
// the parked one alone.
std::unique_ptr<CPINSTRUCT> CreatePseudoInstruction(const SInstrRecord& record) {
  if (record.code == 142) {
    std::optional<SInstrRecord>& parked = ParkedMove();
    if (!parked) {
      parked = record;
      return nullptr;
    }
    // Copied out first because the reset destroys the stored record; emptying the slot lets the
    // next 142 record start a new pair.
    SInstrRecord first = *parked;
    parked.reset();
    return std::unique_ptr<CPINSTRUCT>(new (std::nothrow) CINSTR_MEM1_TO_MEM2(first, record));
  }
  return std::unique_ptr<CPINSTRUCT>(new (std::nothrow) CTablePseudo(record, PseudoRowOf(record.code)));
}

void ResetPseudoInstructionFactory() {
  // A leftover first half would otherwise pair with the first 142 record of the next link.
  ParkedMove().reset();
  expansion_errors = 0;
}

}  // namespace linker
}  // namespace tarvix
