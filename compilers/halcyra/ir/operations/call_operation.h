// A call: the callee's signature, the arguments in source order, and what
// resolution and generation learn about the callee.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/variant.hpp>

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class CVar;

// An explicit template argument: a data type or a value operand.
using TemplateArgument = boost::variant<DatatypePtr, OperandPtr>;

class CFunctionSignature {
 public:
  CFunctionSignature(std::string callee_name, std::vector<TemplateArgument> template_arguments);
  CFunctionSignature(const CFunctionSignature& source);
  std::string GetCalleeName() const;
  std::vector<TemplateArgument> GetTemplateArguments() const;
  DatatypePtr GetReturnType() const;
  void SetReturnType(DatatypePtr type);

 private:
  std::string callee_name_;
  std::vector<TemplateArgument> template_arguments_;
  DatatypePtr return_type_;
};

class CCallOperation final : public IOperation, public CFunctionSignature {
 public:
  // The callee must be present; it is kept when it is not a plain
  // identifier (a call through a pointer expression).
  CCallOperation(const OperandPtr& callee, std::vector<TemplateArgument> template_arguments,
                 uint32_t file, uint16_t line);
  // The copy starts without arguments.
  CCallOperation(const CCallOperation& source, SCloneMap& clones, const ScopePtr& scope);

  void AddArgument(OperandPtr argument);
  std::vector<OperandPtr> GetArguments() const;
  OperandPtr GetArgument(int32_t index) const;
  uint32_t GetArgumentCount() const;
  std::shared_ptr<CFunction> GetFunction() const;
  void SetFunction(std::shared_ptr<CFunction> function);
  OperandPtr GetCallee() const;
  std::shared_ptr<CVar> GetPointerVar() const;
  DatatypePtr GetPointerType() const;
  void SetPointerCall(std::shared_ptr<CVar> pointer_var, OperandPtr callee, DatatypePtr type);

  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  const uint32_t file_;
  const uint16_t line_;
  // Not owned: the callee lives in its scope's function list, and a call
  // of a function from its own body (or from one it calls) that owned its
  // callee would keep the function, and the whole unit, alive for ever.
  std::weak_ptr<CFunction> function_;
  std::shared_ptr<CVar> pointer_var_;
  OperandPtr callee_;
  DatatypePtr pointer_type_;
  std::vector<OperandPtr> arguments_;
};

// The type text of a function as messages show it, which the symbol model
// provides; a call bound to a function prints its callee through it.
using FunctionTextFunction = std::string (*)(const CFunction& function, uint16_t indent);
void SetFunctionTextFunction(FunctionTextFunction function);

}  // namespace halcyra
}  // namespace tarvix
