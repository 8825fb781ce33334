/*
 * Implements conditionals, jumps, label placements and compile-time messages, above all how they
 * are copied. Copies find their labels through the clone map, which leads from a source label's id
 * to its copy's id, and then look that id up from the target scope. A placement may create the
 * missing copy and record it, whereas a jump requires one to exist already. Messages render their
 * arguments at generation, keep the text under a lock and report it with the severity their trait
 * selects.
 */
#include "ir/operations/statement_operations.h"

#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <utility>

#include "driver/print_manager.h"
#include "ir/operations/statement_builders.h"
#include "ir/scope_labels.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

// One lock serves the texts of all message operations. As a function-local static it is
// initialised on first use, which C++ makes thread-safe.
std::shared_mutex& MessageLock() {
  static std::shared_mutex lock;
  return lock;
}

// The label's name, or "<no name>", and its id.
std::string LabelPart(const std::shared_ptr<CLabel>& label) {
  std::ostringstream out;
  out << (label && !label->is_unnamed() ? label->get_name() : std::string("<no name>"));
  // A label with id 31 and no name gives "<no name> (0x1f)"; a null label gives "<no name>" alone.
  if (label) out << " (0x" << std::hex << label->get_id() << ")";
  return out.str();
}

// Never returns null: a null source, an id absent from the map and a copy that the scope can't
// find all throw. The exception is a std::string, so a handler for std::exception does not catch
// it.
std::shared_ptr<CLabel> ClonedLabel(const std::shared_ptr<CLabel>& source, SCloneMap& clones,
                                    const IOperation::ScopePtr& scope) {
  uint32_t clone_id = 0;
  std::shared_ptr<CLabel> label;
  if (source && clones.Find(source->get_id(), &clone_id)) label = FindLabelById(scope, clone_id);
  if (!label) throw std::string("failed to find cloned label");
  return label;
}

// The label a copied placement puts down: the copy that jumps of the copied
// code already reach through the clone map, else a new copy, recorded so
// that jumps copied later reach it too.
std::shared_ptr<CLabel> PlacedLabel(const std::shared_ptr<CLabel>& source, SCloneMap& clones,
                                    const IOperation::ScopePtr& scope) {
  if (!source) return nullptr;
  uint32_t clone_id = 0;
  // An entry in the map is not enough: if its label can't be found from this scope, a new copy is
  // made below and replaces the entry.
  if (clones.Find(source->get_id(), &clone_id)) {
    if (auto label = FindLabelById(scope, clone_id)) return label;
  }
  auto label = AddLabel(scope, CLabel::CopyConstruct(*source));
  // The id is recorded only if the label was added; on failure the map stays as it was and null is
  // returned.
  if (label) clones.Set(source->get_id(), label->get_id());
  return label;
}

// A group of a whole clone: its labels are the copies of the source's
// labels, which the enclosing scope's copy made.
std::shared_ptr<CLabelGroup> CopiedGroup(const CLabelGroup& source, SCloneMap& clones,
                                         const IOperation::ScopePtr& scope) {
  // A group may lack some labels, as the short-circuit steps set only true and false. Those stay
  // null here, since ClonedLabel would throw for them.
  auto copied = [&](const std::shared_ptr<CLabel>& label) -> std::shared_ptr<CLabel> {
    return label ? ClonedLabel(label, clones, scope) : nullptr;
  };
  auto group = std::make_shared<CLabelGroup>();
  group->SetStart(copied(source.GetStart()));
  group->SetTrue(copied(source.GetTrue()));
  group->SetFalse(copied(source.GetFalse()));
  group->SetEnd(copied(source.GetEnd()));
  return group;
}

}  // namespace

CConditionalOperation::CConditionalOperation(OperandPtr condition, ScopePtr true_branch,
                                             ScopePtr false_branch,
                                             std::shared_ptr<CLabelGroup> labels, bool loop)
    : CUnaryOperation("operatorif", std::move(condition)),
      true_branch_(std::move(true_branch)),
      false_branch_(std::move(false_branch)),
      labels_(std::move(labels)),
      loop_(loop) {}

// Only a whole clone gets a label group of its own. Otherwise the copy shares the source's group,
// and a label set through one is seen by both.
CConditionalOperation::CConditionalOperation(const CConditionalOperation& source,
                                             SCloneMap& clones, const ScopePtr& scope)
    : CUnaryOperation(source, clones, scope),
      true_branch_(copy_branch_scope(source.true_branch_, clones, scope)),
      false_branch_(copy_branch_scope(source.false_branch_, clones, scope)),
      labels_(IsWholeClone() && source.labels_ ? CopiedGroup(*source.labels_, clones, scope)
                                               : source.labels_),
      loop_(source.loop_) {}

std::string CConditionalOperation::dump(uint16_t indent) const {
  return std::string(indent, ' ') + "conditional\n";
}

std::shared_ptr<IOperation> CConditionalOperation::clone(SCloneMap& clones,
                                                         const ScopePtr& scope) {
  return std::make_shared<CConditionalOperation>(*this, clones, scope);
}

CJumpOperation::CJumpOperation(std::shared_ptr<CLabel> target, uint32_t file, uint16_t line)
    : IOperation("jump"), label_(std::move(target)), file_(file), line_(line) {}

// The target must already have its copy in the clone map, or this throws. A forward jump is
// therefore copied before its label's placement only if something else has recorded the label
// first.
CJumpOperation::CJumpOperation(const CJumpOperation& source, SCloneMap& clones,
                               const ScopePtr& scope)
    : IOperation(source, clones, scope),
      label_(ClonedLabel(source.label_, clones, scope)),
      file_(source.file_),
      line_(source.line_) {}

std::string CJumpOperation::dump(uint16_t indent) const {
  return std::string(indent, ' ') + "jump " + LabelPart(label_);
}

std::shared_ptr<IOperation> CJumpOperation::clone(SCloneMap& clones, const ScopePtr& scope) {
  return std::make_shared<CJumpOperation>(*this, clones, scope);
}

CLabelOperation::CLabelOperation(std::shared_ptr<CLabel> label, uint32_t file, uint16_t line)
    : IOperation("label"), label_(std::move(label)), file_(file), line_(line) {}

// Unlike a jump, a placement can be copied first: it makes the label's copy when there is none,
// and a null label stays null.
CLabelOperation::CLabelOperation(const CLabelOperation& source, SCloneMap& clones,
                                 const ScopePtr& scope)
    : IOperation(source, clones, scope),
      label_(PlacedLabel(source.label_, clones, scope)),
      file_(source.file_),
      line_(source.line_) {}

std::string CLabelOperation::dump(uint16_t indent) const {
  return std::string(indent, ' ') + "label " + LabelPart(label_);
}

std::shared_ptr<IOperation> CLabelOperation::clone(SCloneMap& clones,
                                                   const ScopePtr& scope) {
  return std::make_shared<CLabelOperation>(*this, clones, scope);
}

IMsgOperation::IMsgOperation(const char* name, uint32_t file, uint16_t line,
                             std::vector<msg_argument> arguments)
    : IOperation(name), arguments_(std::move(arguments)), file_(file), line_(line) {}

// The arguments are copied but the rendered text is not, so a copy gets its text from its own
// generation, where names may have other values.
IMsgOperation::IMsgOperation(const IMsgOperation& source, SCloneMap& clones,
                             const ScopePtr& scope)
    : IOperation(source, clones, scope),
      arguments_(source.arguments_),
      file_(source.file_),
      line_(source.line_) {}

// Returns a copy made while the shared lock is held, so a later SetText can't change what the
// caller reads.
std::string IMsgOperation::GetText() const {
  std::shared_lock<std::shared_mutex> hold(MessageLock());
  return text_;
}

void IMsgOperation::SetText(std::string text) {
  std::unique_lock<std::shared_mutex> hold(MessageLock());
  text_ = std::move(text);
}

OperandPtr IMsgOperation::generate(const ContextPtr& context, const ScopePtr& scope, bool,
                                   const OperandPtr&) {
  return GenerateOnce([this, &scope, &context]() -> OperandPtr {
    // Rendering happens before SetText takes the exclusive lock, so scope lookups never run under
    // it.
    std::string text = render_msg_arguments(arguments_, scope, context);
    SetText(text);
    // The operation stores a file id, so the name needs a scope; without one the position is
    // formatted from a null file name.
    const char* file = scope ? scope->get_file_name(file_) : nullptr;
    // Reports the local string rather than text_, which another generation of the same operation
    // may have replaced by now.
    Report(format_source_position(file, line_), text);
    return nullptr;
  });
}

namespace traits {
// The traits differ only in the report function they call, and that choice decides which counter
// rises: the error count for Error and InternalError, the warning count for Warning, neither for
// Display.
void Display::Report(const char* prefix, const char* text) { report_info(prefix, text); }
void Error::Report(const char* prefix, const char* text) { report_error(prefix, text); }
void InternalError::Report(const char* prefix, const char* text) {
  report_internal_error(prefix, text);
}
void Warning::Report(const char* prefix, const char* text) { report_warning(prefix, text); }
}  // namespace traits

}  // namespace halcyra
}  // namespace tarvix
