// The variable container: the variables of a scope, a struct's members or a
// function, with the link to the enclosing container.
#pragma once

#include <cstdint>
#include <string>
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
  uint16_t GetDepth() const;

  std::vector<CVar*> variables;  // owned
  CVarContainer* parent;
  std::vector<TemplArgList> template_bindings;

 protected:
  // The look-up in this container's own variables only.
  CVar* FindOwnVar(const std::string& name, const CDataType* owner_class) const;
};

}  // namespace ardix
}  // namespace tarvix
