// A function's code as an ordered list of owned opcodes, and the walks the
// linker's passes make over it.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <ostream>
#include <unordered_map>

#include "linker/opcodes/opcode.h"

namespace tarvix {
namespace linker {

class CObjVar;
class CObjVarList;
class LABEL;

class COpcodeList {
 public:
  using Items = std::list<COPCODE*>;
  using iterator = Items::iterator;

  COpcodeList() : insertion_(items_.end()) {}
  ~COpcodeList() { Clear(); }
  COpcodeList(const COpcodeList&) = delete;
  COpcodeList& operator=(const COpcodeList&) = delete;

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  COPCODE* front() const { return items_.front(); }
  Items& items() { return items_; }

  // Elements go in before the insertion position (the end unless set).
  void Insert(COPCODE* op) { items_.insert(insertion_, op); }
  void PushBack(COPCODE* op) { items_.push_back(op); }
  void set_insertion(iterator at) { insertion_ = at; }
  iterator insertion() { return insertion_; }
  // Destroys every element.
  void Clear();
  // Destroys the element at the position and returns the next position.
  iterator Erase(iterator at);

  // Walks over the whole list.
  void CountReferences();
  void ResolveAllOperands();
  void WriteAllText(std::ostream& out, bool listing, bool markers);
  int GetCodeSize() const;
  void ClearSkipLabels();
  void RetargetLabel(uint32_t old_id, uint32_t new_id);
  void SetLabelNumbers(const std::map<uint32_t, LABEL*>& labels);
  void SetCodePageTargets();
  void SetReturnLabelLiterals(const std::map<uint32_t, uint32_t>& numbers);
  void ResolveTaskIds(const std::map<uint32_t, uint32_t>& numbers);
  void RenameVariable(CObjVar* old_var, CObjVar* new_var);
  void RenameVariables(const CObjVarList& old_vars, const CObjVarList& new_vars);
  bool ChainGotos();
  bool RemoveOrphanPageSwitches();

  // Searches.
  iterator FindLabel(uint32_t id);
  // Where each label id stands first, as FindLabel finds it, for passes
  // that look up many labels while leaving the labels themselves alone.
  std::unordered_map<uint32_t, iterator> LabelPositions();
  iterator FindBranchTarget(iterator at, COpcodeList& other);
  int GetCodeSizeBetween(iterator a, iterator b);
  iterator NextCodeElement(iterator at);
  iterator NextCodeOrLabel(iterator at);
  COPCODE* LastCodeElement();
  iterator FindElement(const COPCODE* op);

 private:
  Items items_;
  iterator insertion_;
};

// Inserts before the list's insertion position; returns the list.
inline COpcodeList& AppendCodeElement(COpcodeList& list, COPCODE* op) {
  list.Insert(op);
  return list;
}
inline void AppendOpcode(COpcodeList& list, COPCODE* op) { list.PushBack(op); }
inline void DeleteCodeList(COpcodeList* list) { delete list; }

void ReplaceVariable(std::list<CObjVar*>& vars, CObjVar* old_var, CObjVar* new_var);
int IndexOf(const std::list<uint32_t>& values, uint32_t value);
CObjVar* FindReturnVarInList(const std::list<CObjVar*>& vars);

// Times a phase of the passes.
struct CPhaseTimer {
  uint8_t running = 0;
  int64_t start = 0;
  int64_t total = 0;
  void StartTimer();
  void StopTimer();
};

}  // namespace linker
}  // namespace tarvix
