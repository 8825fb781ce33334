/*
 * Stores the labels of a scope by id and by name, together with two jump labels, and uses them to
 * turn jumps that name a label into resolved branches. A lookup tries its own maps first and then
 * climbs through the parent scopes, having freed its own lock before it asks the parent. Jump
 * records carry a label's id as their operand, so resolving one starts with a lookup by id and
 * succeeds once the label found has an address. Copying a container clones its labels, so the
 * copies can be placed apart from the source's.
 */
#include <map>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/label.h"
#include "symbols/scope.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {
namespace {

using LabelRead = std::shared_lock<ObjectLock>;
using LabelWrite = std::unique_lock<ObjectLock>;

// Jumps that still name a label. halcyra_pic16 knows only goto and bra.
bool IsLabelForm(uint32_t code) {
  if (variant().pic16) return code == 17 || code == 46;
  return code == 17 || (code >= 39 && code <= 47);
}

}  // namespace

std::shared_ptr<CLabel> ILabelContainer::add_label(const std::shared_ptr<CLabel>& label,
                                                   bool by_name) {
  // Registered before the lock is taken, so that RegisterLabel never runs while this container is
  // held.
  if (settings().dump || settings().listing) RegisterLabel(label);
  LabelWrite change(lock_);
  // The id map takes every label, the name map only named ones added by name. A later label with
  // the same key replaces the earlier one.
  if (by_name && !label->is_unnamed()) by_name_[label->get_name()] = label;
  return by_id_[label->get_id()] = label;
}

std::shared_ptr<CLabel> ILabelContainer::find_label(const std::string& name, bool search_parents,
                                                    uint32_t excluded_id) const {
  {
    LabelRead read(lock_);
    // Asks each label through has_name instead of looking up the key. A match with the excluded id
    // is passed over and the search goes on, if allowed, in the parent.
    for (const auto& entry : by_name_)
      if (entry.second->has_name(name.c_str()) && entry.second->get_id() != excluded_id)
        return entry.second;
  }
  if (!search_parents) return nullptr;
  auto parent = scope()->get_parent();
  return parent ? parent->find_label(name, true, excluded_id) : nullptr;
}

// Unlike the search by name this one always climbs, and it answers null only after the outermost
// scope has failed.
std::shared_ptr<CLabel> ILabelContainer::find_label_by_id(uint32_t id) const {
  {
    LabelRead read(lock_);
    auto found = by_id_.find(id);
    if (found != by_id_.end()) return found->second;
  }
  auto parent = scope()->get_parent();
  return parent ? parent->find_label_by_id(id) : nullptr;
}

std::vector<std::pair<uint32_t, std::shared_ptr<CLabel>>> ILabelContainer::get_labels() const {
  LabelRead read(lock_);
  // A snapshot in ascending order of id. The labels in it are shared with the container, but later
  // additions do not show up.
  return {by_id_.begin(), by_id_.end()};
}

size_t ILabelContainer::label_count() const {
  LabelRead read(lock_);
  return by_id_.size();
}

void ILabelContainer::set_jump_labels(std::shared_ptr<CLabel> first,
                                      std::shared_ptr<CLabel> second) {
  // Both are replaced under one lock, and a null clears the one it is passed for.
  LabelWrite change(lock_);
  first_jump_ = std::move(first);
  second_jump_ = std::move(second);
}

std::shared_ptr<CLabel> ILabelContainer::get_first_jump_label() const {
  LabelRead read(lock_);
  return first_jump_;
}

std::shared_ptr<CLabel> ILabelContainer::get_second_jump_label() const {
  LabelRead read(lock_);
  return second_jump_;
}

// Answers true only if an error was printed; null, unnamed and placed labels all give false.
bool ILabelContainer::report_unresolved_label(const std::shared_ptr<CLabel>& label) const {
  if (!label || label->is_unnamed() || label->GetAddress()) return false;
  // A label that was never placed is known by the place of its first use.
  uint32_t file = label->GetReferenceFile();
  std::string name = label->get_name();
  std::string prefix;
  // A label without a reference file is reported with an empty prefix, hence without a position.
  if (file != kLabelNotDefined)
    prefix = format_source_position(scope()->get_file_name(file), label->GetReferenceLine());
  report_error(prefix.c_str(), "unresolved label '", name.c_str(), "'");
  return true;
}

// True means the record needs no further work: it was no label form, or its code has just been
// rewritten. On false an error is out and the record is unchanged.
bool IUnitContainer::resolve_label_jump(SInstr& record) const {
  if (!IsLabelForm(record.code)) return true;
  auto label = scope()->find_label_by_id(record.operand);
  std::string prefix = format_source_position(scope()->get_file_name(record.file_id), record.line);
  if (label && label->GetAddress()) {
    resolve_branch_code(&record);
    return true;
  }
  if (label) {
    // The label exists somewhere up the chain but was never given an address.
    report_error(prefix.c_str(), "jump to unresolved label");
  } else if (scope()->get_parent()) {
    // No scope up to the outermost knows the id. The outermost scope itself reports this as an
    // internal error instead, without a position.
    report_error(prefix.c_str(), "label lookup error");
  } else {
    report_internal_error("", "label lookup error");
  }
  return false;
}

void ILabelContainer::copy_labels(const ILabelContainer& source) {
  const bool registered = settings().dump || settings().listing;
  // Taken from the source under its lock, copied under this one's: a
  // section holds the lock of one container at a time.
  std::map<uint32_t, std::shared_ptr<CLabel>> source_by_id;
  std::map<std::string, std::shared_ptr<CLabel>> source_by_name;
  std::shared_ptr<CLabel> source_first, source_second;
  {
    LabelRead read(source.lock_);
    source_by_id = source.by_id_;
    source_by_name = source.by_name_;
    source_first = source.first_jump_;
    source_second = source.second_jump_;
  }
  std::map<uint32_t, std::shared_ptr<CLabel>> clones;
  std::vector<std::shared_ptr<CLabel>> copies;
  for (const auto& entry : source_by_id) {
    auto copy = CLabel::CopyConstruct(*entry.second);
    if (registered) RegisterLabel(copy);
    copies.push_back(copy);
    // Keyed by the source's id, so that names and jump labels can find their copy; the target's
    // own map uses the id of the copy.
    clones[entry.first] = copy;
  }
  std::map<std::string, std::shared_ptr<CLabel>> names;
  // add_label enters each named label by id as well, so a clone is there for every name.
  for (const auto& entry : source_by_name) names[entry.first] = clones[entry.second->get_id()];
  // A jump label kept out of the maps still gets a copy of its own.
  auto clone_of = [&clones](const std::shared_ptr<CLabel>& label) {
    // A jump label that is also in the maps gets the clone made above, so both still refer to one
    // object. The same holds if both jump labels are one label.
    auto& copy = clones[label->get_id()];
    if (!copy) copy = CLabel::CopyConstruct(*label);
    return copy;
  };
  std::shared_ptr<CLabel> first = source_first ? clone_of(source_first) : nullptr;
  std::shared_ptr<CLabel> second = source_second ? clone_of(source_second) : nullptr;
  LabelWrite change(lock_);
  // Merges into what is there: entries under other keys survive, and a jump label is overwritten
  // only if the source had one.
  for (const auto& entry : copies) by_id_[entry->get_id()] = entry;
  for (auto& entry : names) by_name_[entry.first] = std::move(entry.second);
  if (first) first_jump_ = std::move(first);
  if (second) second_jump_ = std::move(second);
}

}  // namespace halcyra
}  // namespace tarvix
