// The unit's look-up of a variable by id (CGlobalScope::FindVarById): the
// global scope's variables, then those of each function in the order of the
// function list, each variable followed by the members of its type when that
// is a struct, a function's parameters and the members of a method's class
// after its variables. The answer is the first variable of that walk with
// the id. Ids repeat within it (a view of a variable has the variable's id,
// a struct's members come once per variable of the type, a function that
// copied its parameters shares them), so it is the order that is kept.
//
// The walk is held in parts, one per scope: each part knows the first
// variable of each id in its own walk, and by id the parts that hold it are
// listed in walk order. The variable lists, the functions and the variables
// tell every change (NoteVariablesChanged, NoteMembersChanged); a variable
// added at the end of a list a part walked goes into the part when the part
// holds none of the ids it brings, any other change has the part walked
// again at the next look-up.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tarvix {
namespace ardix {

class CGlobalScope;
class CScope;
class CVar;
class CVarContainer;

class VarIdIndex {
 public:
  explicit VarIdIndex(CGlobalScope* global);

  CVar* Find(uint32_t id);
  // See NoteVariablesChanged and NoteMembersChanged.
  void VariablesChanged(const CVarContainer* container, CVar* appended);
  void MembersChanged(const CVar* var);

 private:
  // One scope's share of the walk: the global scope's, then one per entry
  // of the function list.
  struct Part {
    CScope* scope;
    std::vector<uint32_t> ids;                 // held here, each once
    std::vector<const CVarContainer*> reads;   // the containers walked
    bool stale;
  };
  struct Holder {
    uint32_t part;
    CVar* var;  // the part's first variable of the id
  };

  void Synchronize();
  void Walk(uint32_t part);
  void Forget(uint32_t part);
  bool Holds(uint32_t id, uint32_t part) const;
  void Add(uint32_t part, CVar* var);
  void Read(uint32_t part, const CVarContainer* container);
  bool Append(uint32_t part, const CVarContainer* container, CVar* var);
  void MarkStale(uint32_t part);

  CGlobalScope* global_;
  // The changes told to this index, counted with those told to none or to
  // another unit's: one it missed (told while another global scope was the
  // current one) makes it start afresh.
  uint64_t changes_heard_;
  std::vector<Part> parts_;
  std::vector<uint32_t> stale_;
  // By id: the parts that hold it, in walk order.
  std::unordered_map<uint32_t, std::vector<Holder>> holders_;
  // By container: the parts that walked it, in walk order.
  std::unordered_map<const CVarContainer*, std::vector<uint32_t>> readers_;
};

}  // namespace ardix
}  // namespace tarvix
