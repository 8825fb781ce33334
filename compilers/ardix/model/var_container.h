// The variable container: the variables of a scope, a struct's members or a
// function, with the link to the enclosing container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/base_type.h"
#include "model/template_arg.h"
#include "model/var.h"

namespace tarvix {
namespace container {
class ImageWriter;
}
namespace ardix {

class CDataType;
class CFunction;
class CVarContainer;

// The variables of a container, read like a vector. Every change goes
// through these members, which tell the unit's look-up by id about it
// (VarIdIndex) and keep the list's own look-up by name: a variable is never
// added or removed behind their back.
class VarList {
 public:
  using const_iterator = std::vector<CVar*>::const_iterator;

  explicit VarList(const CVarContainer* owner) : owner_(owner) {}
  ~VarList();
  VarList(const VarList&) = delete;
  VarList& operator=(const VarList&) = delete;

  operator const std::vector<CVar*>&() const { return vars_; }
  const_iterator begin() const { return vars_.begin(); }
  const_iterator end() const { return vars_.end(); }
  size_t size() const { return vars_.size(); }
  bool empty() const { return vars_.empty(); }
  CVar* operator[](size_t i) const { return vars_[i]; }
  CVar* front() const { return vars_.front(); }
  CVar* back() const { return vars_.back(); }

  void push_back(CVar* var);
  void insert(const_iterator at, const_iterator first, const_iterator last);
  // The variable at `at` is still alive: its name finds it in the index.
  const_iterator erase(const_iterator at);
  void clear();

  // The variables of the list named `name`, in list order; null for none.
  // A variable keeps the name it was listed with (only parameters, which
  // no list holds, are renamed).
  const std::vector<CVar*>* Named(const std::string& name) const;

 private:
  const CVarContainer* owner_;
  std::vector<CVar*> vars_;
  // Made at the first look-up; dropped by an insertion before the end.
  mutable std::unordered_map<std::string, std::vector<CVar*>> by_name_;
  mutable bool named_ = false;
};

class CVarContainer : public CBase {
 public:
  CVarContainer(uint32_t id, CVarContainer* parent);
  ~CVarContainer() override;
  CVarContainer(const CVarContainer&) = delete;
  CVarContainer& operator=(const CVarContainer&) = delete;

  virtual CVar* FindVar(const std::string& name, bool* member_flag, bool search_parents,
                        const CDataType* owner_class);
  virtual CDataType* GetReturnType();
  virtual const DimensionList* GetReturnDimensions();
  virtual uint16_t GetReturnPointerLevel();
  virtual const std::string* GetName();
  virtual CFunction* GetFunction();
  virtual bool RemoveVar(CVar* var);
  virtual bool RemoveVarById(uint32_t id);
  virtual bool IsNameFree(const std::string& name, const CDataType* owner_class);
  // Appends this container's part of the object image; only the global scope
  // and functions have one.
  virtual bool Serialize(container::ImageWriter& out);

  // On the global scope: writes the unit's object file, completely or not
  // at all (a failed write also removes an older file of that name).
  bool WriteObjectFile(const std::string& file_name);

  CVar* AddVar(const std::string& name, CDataType* type, uint16_t pointer_level,
               const DimensionList* dims, CDataType* owner_class);
  CVar* AddTempVar(CDataType* type, uint16_t pointer_level);
  CVar* CreateReturnVar(CDataType* type, uint16_t pointer_level, const char* file, int line,
                        const DimensionList* dims);
  CVar* FindStaticMemberVar(const std::string& name, const CDataType* owner_class);

  // Number of containers above this one.
  uint16_t GetDepth() const { return depth_; }

  VarList variables;  // owned
  CVarContainer* parent;
  std::vector<TemplArgList> template_bindings;

 protected:
  // The look-up in this container's own variables only.
  CVar* FindOwnVar(const std::string& name, const CDataType* owner_class) const;

 private:
  // Both fixed with the parent, which never changes: deep nests of scopes
  // would otherwise walk every enclosing one for each question.
  uint16_t depth_;
  CFunction* parent_function_;  // what the parent answers to GetFunction
};

// What the unit's look-up by id hears of (see VarIdIndex): the variables
// of `container` changed, by `appended` added at the end when not null; a
// function's parameters or class changed (told with the function). Without
// a global scope nothing listens.
void NoteVariablesChanged(const CVarContainer* container, CVar* appended);
// The struct members that come with `var` changed (its type did).
void NoteMembersChanged(const CVar* var);
// The struct members that come with a variable of `type` in look-ups by id.
const CVarContainer* MembersOf(const CDataType* type);
// The number of changes told so far by the two above: while it stays, no
// variable list, parameter list or struct member list has changed.
uint64_t VariableChangesTold();

}  // namespace ardix
}  // namespace tarvix
