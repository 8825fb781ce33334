// The root of the operand classes: a value an operation works on or
// produces, with its source position, data type and the code computing it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "ir/clone_map.h"
#include "symbols/const_value.h"
#include "ir/instr_list.h"
#include "symbols/object_root.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

class CScope;
class IContext;
class IDatatype;
class IOperation;

using DatatypePtr = std::shared_ptr<IDatatype>;
using Dimensions = std::vector<uint16_t>;

// The number COperand::get_kind answers for each class.
enum EOperandKind {
  kIdOperand = 1,
  kAsmOperand = 2,
  kNumOperand = 3,
  kVarOperand = 4,
  kCodeOperand = 5,
  kIndirectOperand = 6,
  kPostFixOperand = 7,
  kStringOperand = 8,
  kBitAccessOperand = 9,
};

// Operand fields are guarded by the operand's own locks, one for these and
// one for its class's; getters return copies.
class COperand : public CNamedObject, public std::enable_shared_from_this<COperand> {
 public:
  COperand(uint32_t file, uint16_t line);
  COperand(const char* name, uint32_t file, uint16_t line);
  COperand(const std::string& name, uint32_t file, uint16_t line);
  COperand(DatatypePtr type, uint32_t file, uint16_t line);
  // The copy of an inline expansion: a new id, the source's position, type,
  // flags and dimensions, and its code with ids redirected to their clones.
  COperand(const COperand& source, const SCloneMap& clones);
  COperand(const COperand&) = delete;
  COperand& operator=(const COperand&) = delete;
  ~COperand() override;

  virtual int get_kind() const = 0;
  virtual bool is_written() const { return false; }
  // False when the class has no written flag.
  virtual bool set_written(bool written);
  virtual bool is_indirect() const { return indirect_.load() != 0; }
  // Runs the function on the code list, which it may change in place.
  virtual void visit_code(const std::function<void(InstrList&)>& visit);
  // The byte offset of the accessed part inside its variable.
  virtual uint16_t get_offset(uint32_t* var_id = nullptr) const;
  // The access value: the bit offset of the accessed part inside its
  // variable, which keeps a bit-field's position within its byte. Only a
  // variable's view has one; every other operand answers 0.
  virtual uint32_t get_access() const { return 0; }
  // The text for dumps: by default one line per record of the code, each
  // after a line break and the indentation (optimisation marks left out).
  virtual std::string print(uint16_t indent) const;
  virtual bool generate(const std::shared_ptr<IContext>& context,
                        const std::shared_ptr<CScope>& scope, bool write,
                        const DatatypePtr& expected) = 0;
  // The operand that carries this one's value.
  virtual std::shared_ptr<COperand> get_value_operand();
  virtual std::shared_ptr<IOperation> get_operation() const;
  virtual const_value get_const_value(bool* is_constant) const;
  virtual void release_operation() {}

  uint32_t get_source_file() const { return file_; }
  uint16_t get_source_line() const { return line_; }
  DatatypePtr get_type() const;
  void set_type(DatatypePtr type);
  InstrList get_code() const;
  void set_code(InstrList code);
  Dimensions get_dimensions() const;
  void set_dimensions(Dimensions dimensions);

  // The operations below this operand in the parse (0 for a leaf), which bounds how deep every
  // later walk recurses; the parser keeps its top bit for an && or || among them.
  uint32_t get_nesting_depth() const { return nesting_depth_; }
  void set_nesting_depth(uint32_t depth) { nesting_depth_ = depth; }

  uint16_t get_bitfield_width() const { return bitfield_width_.load(); }
  void set_bitfield_width(uint16_t width) { bitfield_width_.store(width); }
  uint16_t get_bitfield_offset() const { return bitfield_offset_.load(); }
  void set_bitfield_offset(uint16_t offset) { bitfield_offset_.store(offset); }

 protected:
  // Only the indirect operand class sets it.
  void set_indirect(bool indirect) { indirect_.store(indirect ? 1 : 0); }

 private:
  const uint32_t file_;
  const uint16_t line_;
  std::atomic<uint16_t> bitfield_width_{0};
  std::atomic<uint16_t> bitfield_offset_{0};
  DatatypePtr type_;
  InstrList code_;
  std::atomic<uint8_t> indirect_{0};
  Dimensions dimensions_;
  uint32_t nesting_depth_ = 0;  // set once, by the parsing thread
  mutable ObjectLock lock_;  // type, code and dimensions
};

using OperandPtr = std::shared_ptr<COperand>;

// The generate-once guard of the operand classes that generate code (asm,
// code, post-fix and variable operands), each run with its class lock. The
// first caller runs the generation; every later one, on any thread, answers
// the success flag it recorded. A generation that throws records failure,
// so no waiter is left behind.
class SOperandGeneration {
 public:
  bool Run(ObjectLock& class_lock, const COperand& operand,
           const std::function<bool()>& generation);
  bool started() const { return started_.load() != 0; }

 private:
  // True when the caller is to generate; else the recorded flag in *success.
  bool WaitGenerated(ObjectLock& class_lock, const COperand& operand, bool* success);
  void Publish(ObjectLock& class_lock, bool success);

  std::atomic<uint8_t> started_{0};
  uint8_t done_ = 0;  // done and success: under the class lock
  uint8_t success_ = 0;
  std::atomic<std::thread::id> generating_thread_{};
};

// The written flag of the operands that can be assigned to.
class CLValuePolicy {
 public:
  bool get_written() const { return written_.load() != 0; }
  void store_written(bool written) { written_.store(written ? 1 : 0); }

 private:
  std::atomic<uint8_t> written_{0};
};

// The copy of an operand for an inline expansion, recording its new id in
// the clone map; empty for an empty operand or one that cannot be copied.
OperandPtr CloneOperand(const OperandPtr& operand, SCloneMap& clones,
                        const std::shared_ptr<CScope>& scope);

// Appends the source's code to the target's.
void AppendOperandCode(const COperand& source, COperand* target);

}  // namespace halcyra
}  // namespace tarvix
