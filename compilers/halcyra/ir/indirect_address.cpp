/*
 * Builds the code that saves, sets and advances the indirect address, in one of two ways picked by
 * variant().pic16. Without it the address is the system variable `fsr`, and ordinary assignment
 * and add operations generate the code. With it, fixed record lists carry the address byte by byte
 * through W, in one form for the enhanced core and another for the rest. Advancing there combines
 * the other two entry points: save to a temporary, add, point back. A failed step comes back as an
 * empty operand or false.
 */
#include "ir/indirect_address.h"

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/instr_list.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The linker's special-register selectors: STATUS, and FSR (FSR0L on the
// enhanced core) and FSR0H.
constexpr uint32_t kStatus = 0xFF000001;
constexpr uint32_t kFsrLow = 0xFF000003;
constexpr uint32_t kFsrHigh = 0xFF000010;
// Handed to the bit instructions through Record's `bit` argument, which lands in the record's
// `extra` field.
constexpr uint32_t kIrpBit = 7;

// The mode is fixed to kModeVariable, so `operand` takes a variable's id or one of the selectors
// above, and `byte` picks the byte within it.
SInstr Record(uint32_t code, uint32_t operand, uint16_t byte, uint32_t bit, uint32_t file,
              uint16_t line) {
  SInstr record;
  record.code = code;
  record.kind = kModeVariable;
  record.operand = operand;
  record.byte_index = byte;
  record.extra = bit;
  record.file_id = file;
  record.line = line;
  return record;
}

std::shared_ptr<CVar> SystemFsr(const IOperation::ScopePtr& scope,
                                const my_position_iterator& at) {
  auto fsr = scope->find_var("fsr", true);
  if (!fsr) {
    report_error_at(at, "missing system variable 'fsr'");
    return nullptr;
  }
  // SaveIndirectAddress reads fsr as a source with no assignment to it beforehand, so the mark is
  // set here for both directions.
  fsr->set_initialised(true);
  return fsr;
}

// Generates target = source and wraps the operation in a code operand of the result's type.
// `value` gets the operand that generate returned, not that wrapper, and stays untouched when
// generation fails.
OperandPtr Assign(const OperandPtr& target, const OperandPtr& source,
                  const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
                  uint32_t file, uint16_t line, OperandPtr* value = nullptr) {
  auto assign = std::make_shared<CAssignOperation>(target, source);
  OperandPtr result = assign->generate(context, scope, false, nullptr);
  if (!result) return nullptr;
  if (value) *value = result;
  return MakeCodeOperandTyped(assign, result->get_type(), file, line);
}

OperandPtr RecordsOperand(InstrList records, const IOperation::ScopePtr& scope, uint32_t file,
                          uint16_t line) {
  OperandPtr code = MakeTypedCodeOperand(scope->find_type("unsigned short", true), file, line);
  code->set_code(std::move(records));
  return code;
}

// The records that copy the indirect address into bytes 0 and 1 of the
// variable `target` (load) and that set it from them (store).
InstrList LoadIndirectAddressRecords(uint32_t target, uint16_t first_byte, bool enhanced,
                                     uint32_t file, uint16_t line) {
  // The low byte comes first: a first_byte of 2 puts the address in bytes 2 and 3.
  const uint16_t low = first_byte, high = uint16_t(first_byte + 1);
  if (enhanced)
    return {Record(instr::INSTR_MEM_TO_W, kFsrLow, 0, 0, file, line),
            Record(instr::INSTR_W_TO_MEM, target, low, 0, file, line),
            Record(instr::INSTR_MEM_TO_W, kFsrHigh, 0, 0, file, line),
            Record(instr::INSTR_W_TO_MEM, target, high, 0, file, line)};
  // The high byte is cleared first, then its bit 0 is set if IRP is set; with IRP clear the test
  // skips the one instruction after it, so those two must stay adjacent. For address 0x1A5, FSR
  // holds 0xA5 and IRP is 1, giving bytes 0xA5 and 0x01.
  return {Record(instr::INSTR_MEM_TO_W, kFsrLow, 0, 0, file, line),
          Record(instr::INSTR_W_TO_MEM, target, low, 0, file, line),
          Record(instr::INSTR_CLR_MEM, target, high, 0, file, line),
          Record(instr::INSTR_TEST_BIT_SKIP_IF_CLR, kStatus, 0, kIrpBit, file, line),
          Record(instr::INSTR_SET_BIT, target, high, 0, file, line)};
}

InstrList StoreIndirectAddressRecords(uint32_t source, uint16_t first_byte, bool enhanced,
                                      uint32_t file, uint16_t line) {
  const uint16_t low = first_byte, high = uint16_t(first_byte + 1);
  if (enhanced)
    return {Record(instr::INSTR_MEM_TO_W, source, low, 0, file, line),
            Record(instr::INSTR_W_TO_MEM, kFsrLow, 0, 0, file, line),
            Record(instr::INSTR_MEM_TO_W, source, high, 0, file, line),
            Record(instr::INSTR_W_TO_MEM, kFsrHigh, 0, 0, file, line)};
  // The mirror of the load: IRP is cleared, then set again if bit 0 of the high byte is set. The
  // other bits of that byte are ignored, so 0x03 there acts like 0x01.
  return {Record(instr::INSTR_MEM_TO_W, source, low, 0, file, line),
          Record(instr::INSTR_W_TO_MEM, kFsrLow, 0, 0, file, line),
          Record(instr::INSTR_CLR_BIT, kStatus, 0, kIrpBit, file, line),
          Record(instr::INSTR_TEST_BIT_SKIP_IF_CLR, source, high, 0, file, line),
          Record(instr::INSTR_SET_BIT, kStatus, 0, kIrpBit, file, line)};
}

}  // namespace

OperandPtr SaveIndirectAddress(const std::shared_ptr<CVar>& target, const DatatypePtr& as,
                               const IOperation::ContextPtr& context,
                               const IOperation::ScopePtr& scope, const my_position_iterator& at,
                               uint32_t file, uint16_t line, OperandPtr* value) {
  if (!variant().pic16) {
    auto fsr = SystemFsr(scope, at);
    if (!fsr) return nullptr;
    const DatatypePtr type = as ? as : fsr->get_type();
    return Assign(MakeVarOperandTyped(target, type, true, file, line),
                  MakeVarOperandTyped(fsr, type, false, file, line), context, scope, file, line,
                  value);
  }
  OperandPtr code = RecordsOperand(
      LoadIndirectAddressRecords(target->get_id(), 0, settings().enhanced_core, file, line), scope,
      file, line);
  target->set_initialised(true);
  if (value)
    *value = MakeVarOperandTyped(target, as ? as : scope->find_type("unsigned short", true), false,
                                 file, line);
  return code;
}

OperandPtr PointIndirectAddress(const std::shared_ptr<CVar>& source,
                                boost::optional<uint16_t> offset, const DatatypePtr& as,
                                const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, const my_position_iterator& at,
                                uint32_t file, uint16_t line) {
  if (!variant().pic16) {
    auto fsr = SystemFsr(scope, at);
    if (!fsr) return nullptr;
    const DatatypePtr type = as ? as : fsr->get_type();
    return Assign(MakeVarOperandTyped(fsr, type, true, file, line),
                  MakeVarOperandTyped(source, type, false, file, line, offset), context, scope,
                  file, line);
  }
  // `as` plays no part here, because the records move two raw bytes whatever the type; a missing
  // offset means byte 0.
  return RecordsOperand(StoreIndirectAddressRecords(source->get_id(), offset.value_or(0),
                                                    settings().enhanced_core, file, line),
                        scope, file, line);
}

bool AdvanceIndirectAddress(IOperation& operation, int64_t bytes, const DatatypePtr& as,
                            const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, const my_position_iterator& at,
                            uint32_t file, uint16_t line, std::shared_ptr<CVar>* kept) {
  // Adds `bytes` to the target in place. Zero gets no shortcut and still generates an addition.
  auto step = [&](const OperandPtr& target) -> OperandPtr {
    auto add =
        std::make_shared<CAssignAddOperation>(target, MakeIntOperand(bytes, scope, file, line));
    OperandPtr result = add->generate(context, scope, false, nullptr);
    if (!result) return nullptr;
    return MakeCodeOperandTyped(add, result->get_type(), file, line);
  };
  if (!variant().pic16) {
    auto fsr = SystemFsr(scope, at);
    if (!fsr) return false;
    OperandPtr added = step(MakeVarOperandTyped(fsr, as ? as : fsr->get_type(), true, file, line));
    if (!added) return false;
    operation.AddOperand(added);
    return true;
  }
  // Taken out into a temporary, moved on there and put back.
  const DatatypePtr word = scope->find_type("unsigned short", true);
  std::shared_ptr<CVar> temporary = kept ? *kept : nullptr;
  if (!temporary) temporary = scope->add_temp_var(SourceRange{at, at}, word);
  if (!temporary) return false;
  // Handed back before any code is built, so the caller holds the temporary even if a later step
  // fails.
  if (kept) *kept = temporary;
  OperandPtr load = SaveIndirectAddress(temporary, word, context, scope, at, file, line);
  if (!load) return false;
  OperandPtr added = step(MakeVarOperandTyped(temporary, word, true, file, line));
  if (!added) return false;
  OperandPtr store =
      PointIndirectAddress(temporary, boost::none, word, context, scope, at, file, line);
  if (!store) return false;
  // Appended after all three parts exist, so a failure above leaves the operation's list as it
  // was. The order is the run order: 0xF8 advanced by 16 becomes 0x108 in the temporary, and the
  // store then writes 0x08 to the low register and carries the 1 into IRP or the high register.
  operation.AddOperand(load);
  operation.AddOperand(added);
  operation.AddOperand(store);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
