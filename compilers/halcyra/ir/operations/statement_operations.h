// The operations the statement grammar appends to a scope's units: jumps,
// label placements and the compile-time messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/variant.hpp>

#include "ir/label.h"
#include "ir/operations/operation.h"
#include "ir/operations/operation_family.h"

namespace tarvix {
namespace halcyra {

// if (condition) true branch else false branch; with the loop flag the true
// branch ends with a jump to the group's start label.
class CConditionalOperation final : public CUnaryOperation {
 public:
  CConditionalOperation(OperandPtr condition, ScopePtr true_branch, ScopePtr false_branch,
                        std::shared_ptr<CLabelGroup> labels, bool loop);
  // The copy shares the condition and the label group; each branch scope is
  // copied by the scope copy of the code generation.
  CConditionalOperation(const CConditionalOperation& source, SCloneMap& clones,
                        const ScopePtr& scope);
  ScopePtr GetTrueBranch() const { return true_branch_; }
  ScopePtr GetFalseBranch() const { return false_branch_; }
  std::shared_ptr<CLabelGroup> GetLabels() const { return labels_; }
  bool is_loop() const { return loop_; }
  bool is_conditional() const override { return true; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  const ScopePtr true_branch_;
  const ScopePtr false_branch_;
  const std::shared_ptr<CLabelGroup> labels_;
  const bool loop_;
};

// The scope to put into a copied conditional for one of its branch scopes,
// owned by the target scope: none for an inactive scope. Its variables and
// labels are new, recorded in the clone map, and its units are copies,
// made when first asked for under a whole clone that defers them.
IOperation::ScopePtr copy_branch_scope(const IOperation::ScopePtr& branch, SCloneMap& clones,
                                       const IOperation::ScopePtr& scope);

class CJumpOperation final : public IOperation {
 public:
  CJumpOperation(std::shared_ptr<CLabel> target, uint32_t file, uint16_t line);
  // The copy jumps to the clone of the target, found in the scope's labels;
  // throws "failed to find cloned label" when there is none.
  CJumpOperation(const CJumpOperation& source, SCloneMap& clones, const ScopePtr& scope);
  std::shared_ptr<CLabel> GetLabel() const { return label_; }
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  std::shared_ptr<CLabel> label_;
  const uint32_t file_;
  const uint16_t line_;
};

class CLabelOperation final : public IOperation {
 public:
  CLabelOperation(std::shared_ptr<CLabel> label, uint32_t file, uint16_t line);
  // The copy places a copy of the label, added to the scope's labels.
  CLabelOperation(const CLabelOperation& source, SCloneMap& clones, const ScopePtr& scope);
  std::shared_ptr<CLabel> GetLabel() const { return label_; }
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  std::shared_ptr<CLabel> label_;
  const uint32_t file_;
  const uint16_t line_;
};

// One item of a message statement: a literal text, a constant value, the
// name of a constant, the name of a type or function.
struct SConstantName {
  std::string name;
};
struct STypeOrFunctionName {
  std::string name;
};
using msg_argument = boost::variant<std::string, const_value, SConstantName, STypeOrFunctionName>;

class IMsgOperation : public IOperation {
 public:
  IMsgOperation(const char* name, uint32_t file, uint16_t line, std::vector<msg_argument> arguments);
  std::vector<msg_argument> GetArguments() const { return arguments_; }
  std::string GetText() const;
  void SetText(std::string text);
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  // Renders the arguments as seen from the scope, keeps the text and reports
  // it at the statement's position. The result is always empty, so every
  // generation reports the message again.
  OperandPtr generate(const ContextPtr& context, const ScopePtr& scope, bool flag,
                      const OperandPtr& operand) override;

 protected:
  // The text is not copied: a copy renders its own.
  IMsgOperation(const IMsgOperation& source, SCloneMap& clones, const ScopePtr& scope);
  // Reports the rendered text under the statement's position prefix.
  virtual void Report(const std::string& prefix, const std::string& text) const = 0;

 private:
  const std::vector<msg_argument> arguments_;
  const uint32_t file_;
  const uint16_t line_;
  std::string text_;
};

template <class Tag>
class TMsgOperation final : public IMsgOperation {
 public:
  TMsgOperation(uint32_t file, uint16_t line, std::vector<msg_argument> arguments)
      : IMsgOperation(Tag::kName, file, line, std::move(arguments)) {}
  TMsgOperation(const TMsgOperation& source, SCloneMap& clones, const ScopePtr& scope)
      : IMsgOperation(source, clones, scope) {}
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override {
    return std::make_shared<TMsgOperation>(*this, clones, scope);
  }

 protected:
  void Report(const std::string& prefix, const std::string& text) const override {
    Tag::Report(prefix.c_str(), text.c_str());
  }
};

namespace traits {
struct Display {
  static constexpr const char* kName = "display";
  static void Report(const char* prefix, const char* text);
};
struct Error {
  static constexpr const char* kName = "error";
  static void Report(const char* prefix, const char* text);
};
struct InternalError {
  static constexpr const char* kName = "internal error";
  static void Report(const char* prefix, const char* text);
};
struct Warning {
  static constexpr const char* kName = "warning";
  static void Report(const char* prefix, const char* text);
};
}  // namespace traits

using CDisplayOperation = TMsgOperation<traits::Display>;
using CErrorOperation = TMsgOperation<traits::Error>;
using CInternalErrorOperation = TMsgOperation<traits::InternalError>;
using CWarningOperation = TMsgOperation<traits::Warning>;

}  // namespace halcyra
}  // namespace tarvix
