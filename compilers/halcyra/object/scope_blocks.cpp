// Scope blocks and their code sections: the instruction records of a
// scope's units in order, nested blocks in their places, and the records a
// function's own block closes with.
#include <algorithm>
#include <vector>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/instr_text.h"
#include "ir/label.h"
#include "ir/object_id.h"
#include "ir/operands/operand.h"
#include "ir/operations/operation.h"
#include "object/object_writer.h"
#include "symbols/function.h"

namespace tarvix {
namespace halcyra {

namespace {

constexpr uint32_t kContextSave = 278;
constexpr uint32_t kContextRestore = 279;
constexpr uint32_t kRetfie = 201;
constexpr uint32_t kReturn = 200;
constexpr uint32_t kSleep = 202;
constexpr uint32_t kOptimisationMarker = 284;

// A code section counts its entries in 16 bits. A longer run of code (a sum
// of thousands of terms) goes on in a block nested in the last place, which
// counts one entry however much it holds.
constexpr uint32_t kMaxSectionEntries = 0xFFFF;

// Last instructions after which control never falls off the function's end.
bool EndsInJump(uint32_t code) {
  static const uint32_t kBoth[] = {107, 108, 116, 117, 193, 194, 195, 196, 199, 200, 201};
  if (std::find(std::begin(kBoth), std::end(kBoth), code) != std::end(kBoth)) return true;
  // The PIC18 long and relative branches only exist there.
  return !variant().pic16 && ((code >= 205 && code <= 211) || code == 212 || code == 213);
}

class CodeSection {
 public:
  CodeSection(const std::shared_ptr<CScope>& scope, container::ImageWriter& out)
      : scope_(scope), out_(out) {}

  bool Write();

 private:
  bool WriteOperand(const OperandPtr& operand);
  bool WriteOperation(const OperationPtr& operation);
  bool WriteInstructions(InstrList code);
  uint32_t WriteRecord(const SInstr& record);
  void WriteSpecial(uint32_t code, uint32_t operand, uint32_t file, uint16_t line);
  void List(const SInstr& record) const;
  void MakeRoom(uint32_t entries);
  void CloseSection();

  struct SOpenSection {
    size_t count_at;
    uint32_t entries;
  };

  std::shared_ptr<CScope> scope_;
  container::ImageWriter& out_;
  size_t count_at_ = 0;
  uint32_t entries_ = 0;  // of the innermost open section
  // The sections that overflowed into the innermost one, outermost first.
  std::vector<SOpenSection> outer_;
  uint32_t written_ = 0;  // records taken from instruction lists
  uint32_t last_code_ = 0;
};

void CodeSection::List(const SInstr& record) const {
  if (!settings().listing || record.code == kOptimisationMarker) return;
  std::string text = "  " + CTargetSpecific::InstrText(record, scope_);
  print_info(text.c_str());
}

// Opens an empty block nested in the section when `entries` more would not
// fit beside the entry the block itself takes.
void CodeSection::MakeRoom(uint32_t entries) {
  if (entries_ + entries < kMaxSectionEntries) return;
  ++entries_;
  outer_.push_back(SOpenSection{count_at_, entries_});
  out_.EmptyScopeHead(NewObjectId());
  count_at_ = out_.PlaceholderU16();
  entries_ = 0;
}

// Closes the innermost section; an overflow block's scope with it.
void CodeSection::CloseSection() {
  out_.PatchU16(count_at_, static_cast<uint16_t>(entries_));
  out_.Tag(container::kTagEnd);
  if (outer_.empty()) return;
  out_.Tag(container::kTagEnd);
  count_at_ = outer_.back().count_at;
  entries_ = outer_.back().entries;
  outer_.pop_back();
}

// The number of records written: movff takes two.
uint32_t CodeSection::WriteRecord(const SInstr& record) {
  container::OpcodeRecord opcode;
  opcode.code = static_cast<uint16_t>(record.code);
  opcode.mode = record.kind;
  opcode.file_id = record.file_id;
  opcode.line = record.line;
  opcode.operand = record.operand;
  opcode.byte_index = record.byte_index;
  opcode.extra = record.extra;
  if (record.code == instr::INSTR_ADD_NUM_TO_FSR) {
    // The assembler keeps addfsr's FSR number where other records keep a
    // byte index; the object file names the FSR in the operand and carries
    // the literal in the extra field.
    opcode.operand = record.byte_index;
    opcode.byte_index = 0;
    opcode.extra = record.operand;
  }
  // movff's two records stay in one section.
  MakeRoom(record.code == container::kCodeMovff ? 2 : 1);
  container::WriteOpcode(out_, opcode);
  ++entries_;
  if (record.code == container::kCodeMovff) {
    opcode.operand = record.operand2;
    opcode.byte_index = record.byte_index2;
    opcode.extra = record.extra2;
    container::WriteOpcode(out_, opcode);
    ++entries_;
    return 2;
  }
  return 1;
}

void CodeSection::WriteSpecial(uint32_t code, uint32_t operand, uint32_t file, uint16_t line) {
  SInstr record;
  record.code = code;
  record.operand = operand;
  record.file_id = file;
  record.line = line;
  WriteRecord(record);
  List(record);
}

bool CodeSection::WriteInstructions(InstrList code) {
  // A list that fits a section whole is not cut: an overflow block then
  // opens between two operands' code, not inside one.
  const uint32_t most = 2 * static_cast<uint32_t>(std::min<size_t>(code.size(), kMaxSectionEntries));
  if (most < kMaxSectionEntries - 1) MakeRoom(most);
  for (SInstr& record : code) {
    if (record.code == 0 || record.code == 1 || record.code == 2 || record.code == 280 ||
        record.code == 281)
      continue;
    if (record.code == container::kCodeLabel) record.kind = 0;
    if (!scope_->resolve_label_jump(record)) return false;
    written_ += WriteRecord(record);
    last_code_ = record.code;
    List(record);
  }
  return true;
}

bool CodeSection::WriteOperand(const OperandPtr& operand) {
  if (!operand) return true;
  if (operand->get_kind() == kCodeOperand) {
    if (!WriteOperation(operand->get_operation())) return false;
  }
  return WriteInstructions(operand->get_code());
}

bool CodeSection::WriteOperation(const OperationPtr& operation) {
  if (!operation) return true;
  for (const OperandPtr& operand : operation->get_operands())
    if (!WriteOperand(operand)) return false;
  return true;
}

bool CodeSection::Write() {
  out_.Tag(container::kTagCode);
  count_at_ = out_.PlaceholderU16();
  std::vector<SUnit> units;
  if (auto global = scope_->as_global_scope()) units = global->get_global_units();
  for (const SUnit& unit : scope_->get_units()) units.push_back(unit);

  FunctionPtr function = scope_->get_function();
  const bool own_block = function && function.get() == scope_.get();
  const bool body = own_block && function->has_body();
  uint32_t file = container::kNoneId;
  uint16_t line = 0;
  if (function) file = object_file_id(function, function->get_source_range().begin, &line);
  const std::string name = function ? function->get_name() : std::string();
  const bool interrupt = body && CFunction::is_interrupt_name(name);
  const bool high_priority = name == "interrupt";

  if (interrupt) WriteSpecial(kContextSave, high_priority ? 0 : 1, file, line);
  for (const SUnit& unit : units) {
    bool ok = true;
    switch (unit.kind) {
      case kOperandUnit:
        ok = WriteOperand(unit.operand);
        break;
      case kOperationUnit:
        ok = WriteOperation(unit.operation);
        break;
      case kScopeUnit:
        if (unit.scope && unit.scope->is_active()) {
          MakeRoom(1);
          ++entries_;
          ok = write_scope_block(unit.scope, out_);
        }
        break;
      default:
        break;
    }
    if (!ok) return false;
  }
  if (interrupt) {
    // The interrupt label goes down after the last statement of the body.
    if (auto label = function->GetInterruptInfo()) {
      InstrList placement;
      emit_label(&placement, label->get_id(), file, line);
      if (!WriteInstructions(placement)) return false;
    }
  }
  if (function) function->add_instructions(written_);
  if (body && name == "main" && function->get_instruction_count() == 0) {
    WriteSpecial(kSleep, 0, file, line);
    function->set_last_instruction(kSleep);
  }
  if (written_ != 0 && function && function->has_body()) function->set_last_instruction(last_code_);
  if (body && name != "main") {
    if (interrupt) {
      WriteSpecial(kContextRestore, high_priority ? 0 : 1, file, line);
      WriteSpecial(kRetfie, high_priority ? 1 : 0, file, line);
    } else if (!EndsInJump(function->get_last_instruction())) {
      WriteSpecial(kReturn, 0, file, line);
    }
  }
  while (!outer_.empty()) CloseSection();
  CloseSection();
  return true;
}

}  // namespace

bool write_scope_block(const std::shared_ptr<CScope>& scope, container::ImageWriter& out) {
  out.Tag(container::kTagScopeStart);
  out.U32(scope->get_id());
  if (!write_type_section(scope, out) || !write_var_section(scope, out)) return false;
  if (!CodeSection(scope, out).Write()) return false;
  out.Tag(container::kTagEnd);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
