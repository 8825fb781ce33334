// The scope of one function or method.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/scope.h"
#include "model/template_arg.h"

namespace tarvix {
namespace ardix {

class CFunction : public CScope {
 public:
  CFunction(uint32_t id, const std::string& name, CDataType* return_type,
            uint16_t return_pointer_level, const DimensionList* return_dims);
  ~CFunction() override;

  CVar* FindVar(const std::string& name, bool* member_flag, bool search_parents,
                const CDataType* owner_class) override;
  CDataType* GetReturnType() override;
  const DimensionList* GetReturnDimensions() override;
  uint16_t GetReturnPointerLevel() override;
  const std::string* GetName() override;
  CFunction* GetFunction() override;
  bool IsNameFree(const std::string& name, const CDataType* owner_class) override;
  CLabel* AddLabel(const std::string& name) override;
  CLabel* GetLabelRef(const std::string& name) override;
  CVar* FindVarById(uint32_t id, bool search_parents) override;
  uint32_t GetInlineBodyId() override;
  CDataType* GetOwnerClass() override;
  using CScope::Serialize;
  // The function record.
  bool Serialize(container::ImageWriter& out) override;

  void SetCalled() { called = true; }
  void SetInline(bool on);
  CDataType* GetType() const { return prototype; }
  std::string GetPrototypeText() const;
  size_t GetParamCount() const;
  CVar* GetParam(size_t i) const;
  CDataType* GetParamType(size_t i) const;
  uint16_t GetParamPointerLevel(size_t i) const;
  void SetParamName(size_t i, const std::string& param_name);
  bool GetParamIndex(uint32_t var_id, size_t* index) const;
  void GetParams(std::vector<CVar*>* list) const;
  void SetParams(std::vector<CVar*>* list);
  void CopyParamsFrom(const CFunction* other);
  void AddParam(CVar* var);
  // Puts `var` before the other parameters (a method's "this").
  void InsertFirstParam(CVar* var);
  bool IsDestructor() const { return !name.empty() && name[0] == '~'; }
  void AppendPrologueCode(COperand* code);
  void AppendEpilogueCode(COperand* code);
  // False when a template was recorded already.
  bool SetTemplate(CTemplate* source);
  bool IsTemplateInstance() const { return !template_info.args.empty(); }
  bool IsInstanceOf(const CTemplate* source, const TemplArgList& args) const;
  const CTemplArgPair* FindTemplateArg(const std::string& param_name) const;
  void SetTemplateArgs(const TemplArgList& args) { template_info.args = args; }
  std::string GetMangledName() const;
  // GetMangledName() == key, without building the mangled name of a
  // function of another name: a look-up over every function of a unit
  // would build one per function for each declaration.
  bool HasMangledName(const std::string& key) const;

  std::string name;
  CDataType* prototype;  // owned
  uint16_t return_pointer_level;
  DimensionList return_dims_list;
  bool is_static = false;
  bool is_extern = false;
  bool is_inline = false;
  bool called_indirectly = false;
  bool defined = false;
  uint32_t source_file = 0xFFFFFFFF;
  uint16_t source_line = 0xFFFF;
  bool called = false;
  int32_t fixed_address = -1;
  COperand* prologue = nullptr;  // owned
  COperand* epilogue = nullptr;  // owned
  bool pure_virtual = false;
  TemplateInstanceInfo template_info;
  uint32_t exit_label_id;
  uint32_t inline_body_id = 0;
  CDataType* owner_class = nullptr;
  CDataType* virtual_marker = nullptr;

 private:
  void DeleteParams();
  // Parameters may be shared with the function they were copied from.
  std::vector<std::shared_ptr<CVar>> param_owners_;
};

// The name, then per parameter "@type&level&dims", then per template
// argument "#type" and "^value" or "&level", all numbers in hexadecimal.
std::string MangleFunctionName(const std::string& name, const std::vector<CVar*>& params,
                               const TemplArgList* template_args);

}  // namespace ardix
}  // namespace tarvix
