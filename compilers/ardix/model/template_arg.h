// Template records the model keeps: templates, their bound arguments and the
// instance information of functions and class types made from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base_type.h"

namespace tarvix {
namespace ardix {

class CDataType;

class CTemplArgPairNoName {
 public:
  CTemplArgPairNoName() = default;
  CTemplArgPairNoName(CDataType* type, int64_t value, bool is_value)
      : type(type), value(value), is_value(is_value) {}
  virtual ~CTemplArgPairNoName();
  CTemplArgPairNoName(const CTemplArgPairNoName&) = default;
  CTemplArgPairNoName& operator=(const CTemplArgPairNoName&) = default;

  CDataType* type = nullptr;  // the argument type, or the type of a value
  int64_t value = 0;
  bool is_value = false;
};

class CTemplArgPair : public CTemplArgPairNoName {
 public:
  CTemplArgPair() = default;
  CTemplArgPair(std::string name, CDataType* type, int64_t value, bool is_value)
      : CTemplArgPairNoName(type, value, is_value), name(std::move(name)) {}

  std::string name;  // the parameter the argument is bound to
};

using TemplArgList = std::vector<CTemplArgPair>;

// Values compare narrowed to the first argument's type; types by identity.
bool TemplateArgsEqual(const CTemplArgPairNoName& a, const CTemplArgPairNoName& b);
bool TemplateArgListsEqual(const TemplArgList& a, const TemplArgList& b);

enum TemplateKind : uint32_t {
  kFunctionTemplate = 1,
  kClassTemplate = 2,
};

class CTemplate : public CBase {
 public:
  struct Param {
    std::string name;
    CDataType* type = nullptr;  // none for a type parameter
  };
  // Takes a new object id.
  CTemplate(std::string name, uint32_t kind);

  void AddParam(const std::string& param_name, CDataType* type) {
    params.push_back({param_name, type});
  }

  std::vector<Param> params;
  const void* declaration = nullptr;  // parse-tree position, the translator's
  std::string name;
  uint32_t kind;
};

// What a function or class type made from a template records.
struct TemplateInstanceInfo {
  CTemplate* source = nullptr;
  TemplArgList args;
};

}  // namespace ardix
}  // namespace tarvix
