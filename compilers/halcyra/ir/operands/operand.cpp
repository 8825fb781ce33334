/*
 * Holds the state shared by the operand classes and the guard that lets an operand's code be
 * generated once. Type, code and dimensions are read and replaced under the operand's field lock,
 * with copies going out, so no caller keeps a reference into guarded data. SOperandGeneration
 * works under a separate class lock: Run lets one caller generate, makes later callers wait, and
 * publishes the result to them.
 */
#include "ir/operands/operand.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <utility>

#include "ir/generation_wait.h"
#include "ir/instr_text.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

namespace {

using Shared = std::shared_lock<ObjectLock>;
using Unique = std::unique_lock<ObjectLock>;

// Gives the digits without a prefix; the messages below add the 0x themselves.
std::string Hex(uint32_t value) {
  std::ostringstream out;
  out << std::hex << value;
  return out.str();
}

}  // namespace

COperand::COperand(uint32_t file, uint16_t line)
    : CNamedObject(std::string()), file_(file), line_(line) {}

COperand::COperand(const char* name, uint32_t file, uint16_t line)
    : CNamedObject(name), file_(file), line_(line) {}

COperand::COperand(const std::string& name, uint32_t file, uint16_t line)
    : CNamedObject(name), file_(file), line_(line) {}

COperand::COperand(DatatypePtr type, uint32_t file, uint16_t line)
    : CNamedObject(std::string()), file_(file), line_(line), type_(std::move(type)) {}

// The guarded fields are copied together under the source's lock, so they belong to one state of
// it. The nesting depth is not taken over and starts at 0 in the copy.
COperand::COperand(const COperand& source, const SCloneMap& clones)
    : CNamedObject(source),
      file_(source.file_),
      line_(source.line_),
      bitfield_width_(source.get_bitfield_width()),
      bitfield_offset_(source.get_bitfield_offset()),
      indirect_(source.is_indirect() ? 1 : 0) {
  InstrList code;
  {
    Shared hold(source.lock_);
    type_ = source.type_;
    code = source.code_;
    dimensions_ = source.dimensions_;
  }
  // Mapped outside the field lock: the clone map has a lock of its own.
  code_ = CloneCodeList(code, clones);
}

COperand::~COperand() = default;

bool COperand::set_written(bool) { return false; }

// The function runs while the lock is held exclusively, so get_code on another thread sees the
// list either before or after the whole change.
void COperand::visit_code(const std::function<void(InstrList&)>& visit) {
  Unique hold(lock_);
  visit(code_);
}

uint16_t COperand::get_offset(uint32_t*) const { return 0; }

// Works on a copy of the code, so the lock is not held while the text is built. An operand without
// code gives an empty string.
std::string COperand::print(uint16_t indent) const {
  std::string text;
  for (const SInstr& record : get_code()) {
    if (record.code == instr::DBG_OPTIMIZATION) continue;
    text += "\n" + std::string(indent, ' ') + CTargetSpecific::InstrText(record, nullptr);
  }
  return text;
}

// An operand carries its own value by default. It must already be owned by a shared_ptr, or
// shared_from_this has nothing to share.
std::shared_ptr<COperand> COperand::get_value_operand() { return shared_from_this(); }

std::shared_ptr<IOperation> COperand::get_operation() const { return nullptr; }

// The default is "not a constant". The 0 returned with it is only a filler, so callers have to
// look at the flag before using the value.
const_value COperand::get_const_value(bool* is_constant) const {
  if (is_constant) *is_constant = false;
  return const_value(int64_t(0));
}

DatatypePtr COperand::get_type() const {
  Shared hold(lock_);
  return type_;
}

void COperand::set_type(DatatypePtr type) {
  Unique hold(lock_);
  type_ = std::move(type);
}

InstrList COperand::get_code() const {
  Shared hold(lock_);
  return code_;
}

void COperand::set_code(InstrList code) {
  Unique hold(lock_);
  code_ = std::move(code);
}

Dimensions COperand::get_dimensions() const {
  Shared hold(lock_);
  return dimensions_;
}

void COperand::set_dimensions(Dimensions dimensions) {
  Unique hold(lock_);
  dimensions_ = std::move(dimensions);
}

// The throw expressions here build a std::string, so a handler for std::exception does not catch
// them.
bool SOperandGeneration::WaitGenerated(ObjectLock& class_lock, const COperand& operand,
                                       bool* success) {
  const std::thread::id self = std::this_thread::get_id();
  {
    Unique hold(class_lock);
    // Testing and setting the flag under one exclusive lock ensures that a single caller gets
    // true. The flag is not reset, so a failed generation is not run again either.
    if (!started_.load()) {
      started_.store(1);
      generating_thread_.store(self);
      return true;
    }
    // A thread that comes back to an operand it is still generating would wait for itself, so it
    // throws at once instead.
    if (!done_ && generating_thread_.load() == self)
      throw "operand of kind " + std::to_string(operand.get_kind()) + " (0x" + Hex(operand.get_id()) +
          ") waits for its own generation";
  }
  // The shared lock is released before each pause, because Publish needs the lock exclusively to
  // record the result.
  SGenerationWait wait;
  for (;;) {
    {
      Shared hold(class_lock);
      if (done_) {
        *success = success_ != 0;
        return false;
      }
    }
    if (wait.Expired())
      throw "gave up waiting for the generation of an operand of kind " +
          std::to_string(operand.get_kind()) + " (0x" + Hex(operand.get_id()) + ")";
    wait.Pause();
  }
}

// Both flags change under the same lock, so a waiter that sees done_ set also sees the matching
// success flag.
void SOperandGeneration::Publish(ObjectLock& class_lock, bool success) {
  {
    Unique hold(class_lock);
    success_ = success ? 1 : 0;
    done_ = 1;
    generating_thread_.store(std::thread::id());
  }
}

// An operand has to be run with the same class lock each time, since done_ and success_ are
// guarded by nothing else.
bool SOperandGeneration::Run(ObjectLock& class_lock, const COperand& operand,
                             const std::function<bool()>& generation) {
  bool recorded = false;
  if (!WaitGenerated(class_lock, operand, &recorded)) return recorded;
  bool success = false;
  try {
    // The class lock is not held here, so the generation may take it for its own fields and
    // waiters can go on polling.
    success = generation();
  } catch (...) {
    // Failure is published before the exception goes on; otherwise waiters would poll until their
    // wait expired.
    Publish(class_lock, false);
    throw;
  }
  Publish(class_lock, success);
  return success;
}

// Because the source's code is copied before the target is locked, an operand can even be appended
// to itself, which doubles its list.
void AppendOperandCode(const COperand& source, COperand* target) {
  InstrList code = source.get_code();
  if (code.empty()) return;
  // Copied first: the field lock is never held across both operands.
  target->visit_code([&code](InstrList& list) { list.insert(list.end(), code.begin(), code.end()); });
}

}  // namespace halcyra
}  // namespace tarvix
