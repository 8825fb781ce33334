/*
 * Turns reads and writes of single bits and bit fields into instruction records that work on a
 * temporary variable. A read returns an operand for the temporary, and the code that fills it is
 * attached to that operand. A write returns an empty temporary to compute into and arms the guard;
 * when the guard is destroyed it appends the target and a merge operand to the operation. The
 * functions share one split of a position into byte and bit, and return null when the operand is
 * not their kind.
 */
#include "ir/bit_lowering.h"

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The tests spell these numbers out, both in their interpreter and in the expected code lists, so
// a change here has to be made there too.
enum : uint32_t {
  kLiteralToW = 64,
  kByteToW = 96,
  kWToByte = 102,
  kClearByte = 104,
  kAndW = 109,
  kOrW = 110,
  kShiftLeft = 112,
  kShiftRight = 113,
  kSetBit = 114,
  kClearBit = 115,
  kSkipIfSet = 119,
  kSkipIfClear = 120,
  kSwap = 121,
};

// Appends records to a list it does not own; the list must outlive it. Each record carries the
// operation's source position.
struct Emitter {
  InstrList* code;
  uint32_t file;
  uint16_t line;

  // The record names its variable by id only. The bit number matters to the set, clear and skip
  // instructions; the others leave it at zero.
  void Byte(uint32_t instruction, const CVar& variable, uint16_t byte, uint32_t bit = 0) const {
    SInstr record;
    record.code = instruction;
    record.kind = kModeVariable;
    record.file_id = file;
    record.line = line;
    record.operand = variable.get_id();
    record.byte_index = byte;
    record.extra = bit;
    code->push_back(record);
  }
  void Literal(uint8_t value) const {
    SInstr record;
    record.code = kLiteralToW;
    record.kind = kModeLiteral;
    record.file_id = file;
    record.line = line;
    record.operand = value;
    code->push_back(record);
  }
};

// An internal error stands for something the compiler itself should have supplied, such as the
// type 'bit'; the other kind blames the user's source. Without a scope the position is formatted
// without a file name.
void ReportAt(const std::shared_ptr<CScope>& scope, const COperand& operand, bool internal,
              const std::string& text) {
  const char* file = scope ? scope->get_file_name(operand.get_source_file()) : nullptr;
  std::string prefix = format_source_position(file, operand.get_source_line());
  if (internal) {
    report_internal_error(prefix.c_str(), text.c_str());
  } else {
    report_error(prefix.c_str(), text.c_str());
  }
}

// Falls back to the operand itself when it has no separate value operand, so the result is null
// only for a null operand.
OperandPtr ValueOf(const OperandPtr& operand) {
  OperandPtr value = operand ? operand->get_value_operand() : nullptr;
  return value ? value : operand;
}

DatatypePtr BitType(const std::shared_ptr<CScope>& scope, const COperand& operand) {
  DatatypePtr type = scope ? scope->find_type("bit", true) : nullptr;
  if (!type) ReportAt(scope, operand, true, "no type 'bit' for a bit access");
  return type;
}

// The variable holding the bits: "indf" through a pointer, else R's own.
std::shared_ptr<CVar> BitsOf(const std::shared_ptr<CScope>& scope, const OperandPtr& value) {
  if (value->is_indirect()) {
    auto indf = scope ? scope->find_var("indf", true) : nullptr;
    if (!indf) ReportAt(scope, *value, true, "no variable 'indf' for a bit field through a pointer");
    return indf;
  }
  auto variable = std::dynamic_pointer_cast<CVarOperand>(value);
  return variable ? variable->GetVar() : nullptr;
}

// The field's type: R's, or what R's pointer points to.
DatatypePtr FieldType(const OperandPtr& value) {
  DatatypePtr type = value->get_type();
  if (type && value->is_indirect()) type = type->get_pointee_type();
  return type;
}

// Rounds up to whole bytes and never gives zero: 16 bits take 2 bytes, 12 bits also 2, a 1-bit
// type 1. A missing type counts as one byte.
uint16_t Bytes(const DatatypePtr& type) {
  uint16_t bits = type ? type->get_size() : 8;
  return static_cast<uint16_t>(bits > 8 ? (bits + 7) / 8 : 1);
}

std::shared_ptr<CVar> Temporary(const std::shared_ptr<CScope>& scope, const COperand& operand,
                                const DatatypePtr& type) {
  my_position_iterator at = MakeDeclRecordAt(scope, operand);
  return scope->add_temp_var(SourceRange{at, at}, type);
}

// Width zero is the mark of an operand that is no bit field.
bool IsBitField(const OperandPtr& value) { return value && value->get_bitfield_width() != 0; }

bool CanHoldBitField(const OperandPtr& value) {
  return value->get_kind() == kVarOperand || value->is_indirect();
}

}  // namespace

// The operation is held by a plain pointer, so it must outlive the guard.
SBitfieldStore::SBitfieldStore(IOperation* operation, std::shared_ptr<CScope> scope)
    : operation_(operation), scope_(std::move(scope)) {}

SBitfieldStore::~SBitfieldStore() {
  // Destructors are noexcept by default, so an exception that got out of the merge would end in
  // std::terminate.
  try {
    if (armed()) EmitMerge();
  } catch (...) {
    // A destructor runs while the lowering leaves, perhaps by a throw.
  }
  value_.reset();
  target_.reset();
  scope_.reset();
}

// Only the last arming counts, since a second call replaces the first. The position is in bits
// from the target's own byte offset.
void SBitfieldStore::Arm(std::shared_ptr<CVar> value, OperandPtr target, uint16_t width,
                         uint16_t position) {
  value_ = std::move(value);
  target_ = std::move(target);
  width_ = width;
  position_ = position;
}

// Resolves the target anew, since Arm stored it as the caller gave it. Without a variable for the
// bits nothing is added to the operation.
void SBitfieldStore::EmitMerge() {
  OperandPtr value = ValueOf(target_);
  std::shared_ptr<CVar> bits = BitsOf(scope_, value);
  if (!bits || !operation_) return;
  InstrList code;
  Emitter emit{&code, operation_->get_source_file(), operation_->get_source_line()};
  // Position 12 with offset 0 gives byte 1, bit 4.
  const uint16_t byte = static_cast<uint16_t>(value->get_offset() + position_ / 8);
  const uint16_t bit = position_ % 8;
  const CVar& temporary = *value_;
  if (width_ == 1) {
    // Two opposite skips replace a branch. With a 1 in the temporary the clear is skipped and the
    // set runs, with a 0 the reverse, so the target bit goes straight to its new value and its
    // neighbours are not touched.
    emit.Byte(kSkipIfSet, temporary, 0, 0);
    emit.Byte(kClearBit, *bits, byte, bit);
    emit.Byte(kSkipIfClear, temporary, 0, 0);
    emit.Byte(kSetBit, *bits, byte, bit);
  } else {
    // Width 3 at bit 2 gives 7 << 2 = 0x1C. The mask covers one byte, so bit plus width has to
    // stay within 8.
    const uint8_t mask = static_cast<uint8_t>(((1u << width_) - 1u) << bit);
    uint16_t shifts = bit;
    // A nibble swap stands in for four shifts: for bit 5, one swap and one shift take 0x03 to 0x30
    // and then 0x60. The old upper nibble lands below the field, where the mask removes it.
    if (bit >= 4) {
      emit.Byte(kSwap, temporary, 0);
      shifts = static_cast<uint16_t>(bit - 4);
    }
    for (uint16_t i = 0; i < shifts; ++i) emit.Byte(kShiftLeft, temporary, 0);
    emit.Literal(mask);
    // Masking the value first keeps bits too high for the field from spilling into its neighbours.
    emit.Byte(kAndW, temporary, 0);
    emit.Literal(static_cast<uint8_t>(~mask));
    // Opens a hole of zeros in the target for the value to be ORed into. W still holds the
    // inverted mask afterwards, so the temporary must be loaded again before the OR.
    emit.Byte(kAndW, *bits, byte);
    emit.Byte(kByteToW, temporary, 0);
    emit.Byte(kOrW, *bits, byte);
  }
  OperandPtr merge = MakeTypedCodeOperand(value->get_type(), emit.file, emit.line);
  // The target goes in before the merge, which leaves the merge as the last operand, where the
  // tests look for it.
  operation_->AddOperand(target_);
  merge->visit_code([&code](InstrList& list) { list.insert(list.end(), code.begin(), code.end()); });
  operation_->AddOperand(merge);
}

// Returns null without a message for an operand that is no bit access.
OperandPtr GenBitRValue(IOperation* operation, const OperandPtr& operand,
                        const std::shared_ptr<CScope>& scope) {
  auto access = std::dynamic_pointer_cast<CBitAccessOperand>(ValueOf(operand));
  if (!access || !access->GetVar()) return nullptr;
  DatatypePtr bit_type = BitType(scope, *operand);
  if (!bit_type) return nullptr;
  auto temporary = Temporary(scope, *operand, bit_type);
  OperandPtr result = MakeVarOperandTyped(temporary, bit_type, false, operand->get_source_file(),
                                          operand->get_source_line());
  InstrList code;
  Emitter emit{&code, operation->get_source_file(), operation->get_source_line()};
  const uint16_t bit = access->get_bit();
  // The temporary starts at 0 and is set only if the source bit is 1, so its old content cannot
  // show through.
  emit.Byte(kClearBit, *temporary, 0, 0);
  emit.Byte(kSkipIfClear, *access->GetVar(), static_cast<uint16_t>(bit / 8), bit % 8);
  emit.Byte(kSetBit, *temporary, 0, 0);
  result->set_code(code);
  return result;
}

// Null means either no bit field, which is silent, or a field that cannot be read, which has been
// reported.
OperandPtr GenBitfieldRValue(IOperation* operation, const OperandPtr& operand,
                             const std::shared_ptr<CScope>& scope) {
  OperandPtr value = ValueOf(operand);
  if (!IsBitField(value)) return nullptr;
  if (!CanHoldBitField(value)) {
    ReportAt(scope, *operand, false, "unsupported bitfield r-value");
    return nullptr;
  }
  std::shared_ptr<CVar> bits = BitsOf(scope, value);
  if (!bits) return nullptr;
  const uint16_t width = value->get_bitfield_width();
  const uint16_t position = value->get_bitfield_offset();
  const uint16_t byte = static_cast<uint16_t>(value->get_offset() + position / 8);
  const uint16_t bit = position % 8;
  DatatypePtr type = FieldType(value);
  auto temporary = Temporary(scope, *operand, type);
  OperandPtr result = MakeVarOperandTyped(temporary, type, false, operand->get_source_file(),
                                          operand->get_source_line());
  InstrList code;
  Emitter emit{&code, operation->get_source_file(), operation->get_source_line()};
  // A field read into a wider type starts with its upper bytes clear.
  auto clear_upper = [&] {
    // Starts at byte 1 because byte 0 is written separately; a one-byte type emits nothing here.
    for (uint16_t k = 1; k < Bytes(type); ++k) emit.Byte(kClearByte, *temporary, k);
  };
  if (width == 1) {
    emit.Byte(kClearByte, *temporary, 0);
    clear_upper();
    emit.Byte(kSkipIfClear, *bits, byte, bit);
    emit.Byte(kSetBit, *temporary, 0, 0);
  } else {
    emit.Byte(kByteToW, *bits, byte);
    emit.Byte(kWToByte, *temporary, 0);
    clear_upper();
    uint16_t shifts = bit;
    // The swap leaves the old low nibble above the field, and the mask below removes it. Width 2
    // at bit 5 of 0xA5: swapped 0x5A, shifted 0x2D, masked 1.
    if (bit >= 4) {
      emit.Byte(kSwap, *temporary, 0);
      shifts = static_cast<uint16_t>(bit - 4);
    }
    for (uint16_t i = 0; i < shifts; ++i) emit.Byte(kShiftRight, *temporary, 0);
    emit.Literal(static_cast<uint8_t>((1u << width) - 1u));
    emit.Byte(kAndW, *temporary, 0);
  }
  // A signed field's top bit is its sign, copied into every bit above it:
  // a signed int s : 3 that holds 7 reads back as -1.
  if (type && type->is_signed() && width < 8 * Bytes(type)) {
    // Fills the rest of byte 0. For width 3 the literal is 0xF8 and bit 2 is tested: 7 becomes
    // 0xFF, while 3 stays 3 because the OR is skipped.
    if (width < 8) {
      emit.Literal(static_cast<uint8_t>(~((1u << width) - 1u)));
      emit.Byte(kSkipIfClear, *temporary, 0, width - 1u);
      emit.Byte(kOrW, *temporary, 0);
    }
    emit.Literal(0xFF);
    for (uint16_t k = 1; k < Bytes(type); ++k) {
      // Bit 7 of byte 0 equals the sign by now, so it decides for the upper bytes, which were
      // cleared earlier and become either 0x00 or 0xFF.
      emit.Byte(kSkipIfClear, *temporary, 0, 7);
      emit.Byte(kOrW, *temporary, k);
    }
  }
  result->set_code(code);
  return result;
}

OperandPtr GenBitLValue(SBitfieldStore& guard, const OperandPtr& operand,
                        const std::shared_ptr<CScope>& scope) {
  auto access = std::dynamic_pointer_cast<CBitAccessOperand>(ValueOf(operand));
  if (!access || !access->GetVar()) return nullptr;
  DatatypePtr bit_type = BitType(scope, *operand);
  if (!bit_type) return nullptr;
  auto temporary = Temporary(scope, *operand, bit_type);
  OperandPtr target = MakeVarOperandTyped(access->GetVar(), bit_type, false,
                                          operand->get_source_file(), operand->get_source_line());
  // The target is the whole variable at offset 0, because the access counts its bit from the
  // variable's start.
  guard.Arm(temporary, target, 1, access->get_bit());
  return MakeVarOperandTyped(temporary, bit_type, true, operand->get_source_file(),
                             operand->get_source_line());
}

// The temporary does not receive the field's old value; code that needs it has to read the field
// separately. The guard must stay alive until the new value has been computed.
OperandPtr GenBitfieldLValue(SBitfieldStore& guard, const OperandPtr& operand,
                             const std::shared_ptr<CScope>& scope) {
  OperandPtr value = ValueOf(operand);
  if (!IsBitField(value)) return nullptr;
  if (!CanHoldBitField(value)) {
    ReportAt(scope, *operand, false, "unsupported bitfield l-value");
    return nullptr;
  }
  DatatypePtr type = FieldType(value);
  auto temporary = Temporary(scope, *operand, type);
  guard.Arm(temporary, operand, value->get_bitfield_width(), value->get_bitfield_offset());
  return MakeVarOperandTyped(temporary, type, true, operand->get_source_file(),
                             operand->get_source_line());
}

}  // namespace halcyra
}  // namespace tarvix
