// The code of a scope as the object files give it: an ordered list of
// elements, each one pseudo-instruction or a nested scope.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <ostream>
#include <string>

#include "linker/opcodes/deferred_value.h"
#include "linker/front/pseudo_instruction.h"

namespace tarvix {
namespace linker {

struct CCodeBlock;
class CObjOpcode;
class CObjScope;
class CObjVar;

// Gives a scope's variable its output name (prefix, level, scope number);
// the object symbols install it. Without it scopes only count their numbers.
using VarNamer = void (*)(CObjVar* var, const std::string& prefix, int level, int scope_number);
void SetVarNamer(VarNamer namer);

class CObjCodeElem {
 public:
  virtual ~CObjCodeElem() = default;
  // Appends the element's target code to a code entry.
  virtual void Expand(CCodeBlock& entry) = 0;
  virtual void RemoveUnusedVars(std::ostream& report) = 0;
  virtual void ResolveEnumTypes() = 0;
  // Source positions of the code; a file id of -1 asks for any file.
  virtual SourcePos* FirstSourcePos(uint32_t file_id) = 0;
  virtual SourcePos* LastSourcePos(uint32_t file_id) = 0;
  virtual void NameVariables(const std::string& prefix, int depth, int& counter) = 0;
  virtual void Dump(std::ostream& out, int indent) = 0;
  // The element as a nested scope or as a pseudo-instruction; none when it
  // is the other (cheaper than a dynamic_cast on the walks over the code).
  virtual CObjScope* AsScope() { return nullptr; }
  virtual CObjOpcode* AsOpcode() { return nullptr; }
};

// One pseudo-instruction of the code.
class CObjOpcode : public CObjCodeElem {
 public:
  explicit CObjOpcode(std::unique_ptr<CPINSTRUCT> pseudo) : instruction(std::move(pseudo)) {}
  void Expand(CCodeBlock& entry) override;
  void RemoveUnusedVars(std::ostream&) override {}
  void ResolveEnumTypes() override {}
  SourcePos* FirstSourcePos(uint32_t) override;
  SourcePos* LastSourcePos(uint32_t) override;
  void NameVariables(const std::string&, int, int&) override {}
  void Dump(std::ostream& out, int indent) override;
  CObjOpcode* AsOpcode() override { return this; }

  std::unique_ptr<CPINSTRUCT> instruction;
};

class CObjCodeList {
 public:
  CObjCodeList() = default;
  ~CObjCodeList() { Clear(); }
  CObjCodeList(const CObjCodeList&) = delete;
  CObjCodeList& operator=(const CObjCodeList&) = delete;

  std::list<CObjCodeElem*>& elements() { return elements_; }
  bool empty() const { return elements_.empty(); }
  size_t size() const { return elements_.size(); }

  void Expand(CCodeBlock& entry);
  void RemoveUnusedVars(std::ostream& report);
  void ResolveEnumTypes();
  void NameVariables(const std::string& prefix, int depth, int& counter);
  SourcePos* FirstSourcePos(uint32_t file_id);
  SourcePos* LastSourcePos(uint32_t file_id);
  // Appends what the factory makes of the record; false when it made
  // nothing (the first record of a movff pair).
  bool AppendInstruction(const SInstrRecord& record);
  void Append(CObjCodeElem* element) { elements_.push_back(element); }
  // Moves every element of the other list to the end of this one.
  void TakeAll(CObjCodeList& other) { elements_.splice(elements_.end(), other.elements_); }
  void Clear();

 private:
  std::list<CObjCodeElem*> elements_;  // owned
};

}  // namespace linker
}  // namespace tarvix
