#include "build_graph.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "file_time.h"

namespace tarvix {
namespace make {

namespace {

// An expansion that keeps finding references (a variable whose value names
// itself) stops after this many and leaves the rest of the text as it is.
constexpr int kMaxVariableExpansions = 10000;

struct PathGuard {
  PathGuard(std::vector<std::string>& path, const std::string& target) : path(path) {
    path.push_back(target);
  }
  ~PathGuard() { path.pop_back(); }
  std::vector<std::string>& path;
};

SJobSlot* TakeSlot(BuildContext& context) {
  for (;;) {
    if (SJobSlot* slot = context.pool->TryAcquireSlot()) return slot;
    context.wait_for_slot();
  }
}

// Replaces every occurrence of the pattern by the text; the search goes on
// behind the inserted text, so a name that holds the pattern ends the loop.
void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
  size_t at = 0;
  while ((at = text.find(pattern, at)) != std::string::npos) {
    text.replace(at, pattern.size(), replacement);
    at += replacement.size();
  }
}

bool SameCommands(const SRule& a, const SRule& b) { return a.commands == b.commands; }

bool SubtreeHasRule(const SBuildNode& node, const SRule* rule) {
  for (const auto& child : node.children)
    if (child->rule == rule || SubtreeHasRule(*child, rule)) return true;
  return false;
}

// A child that depends on another pending child's rule must wait for it, so
// it is not put into a combined job that could run beside that rule.
std::vector<SBuildNode*> IndependentOf(const std::vector<SBuildNode*>& pending) {
  std::vector<SBuildNode*> independent;
  for (SBuildNode* candidate : pending) {
    bool depends = false;
    for (SBuildNode* other : pending)
      if (other->rule != candidate->rule && SubtreeHasRule(*candidate, other->rule)) depends = true;
    if (!depends) independent.push_back(candidate);
  }
  return independent;
}

}  // namespace

bool IsRuleCollected(SRule& rule) {
  std::lock_guard<std::mutex> guard(rule.lock);
  return rule.collected;
}

void MarkUpToDate(SRule& rule) {
  std::lock_guard<std::mutex> guard(rule.lock);
  rule.collected = true;
  rule.succeeded = true;
}

bool MakeTree(BuildContext& context, const std::string& target, std::time_t parent_time,
              SBuildNode& node) {
  bool result = context.forced;
  std::time_t target_time = 0;
  FileState state = ReadFileTime(target, &target_time);
  if (state == FileState::Error) throw BuildError("failed to access file '" + target + "'");
  bool exists = state == FileState::Exists;
  if (!exists) result = true;

  SRule* rule = context.rules->Find(target);
  if (rule == nullptr) {
    if (exists) return false;
    throw BuildError("no rule for target '" + target + "'");
  }
  if (std::find(context.path.begin(), context.path.end(), target) != context.path.end())
    throw BuildError("dependency cycle at target '" + target + "'");
  PathGuard guard(context.path, target);

  node.rule = rule;
  std::time_t now = std::time(nullptr);
  for (const auto& list : rule->dependency_lists) {
    for (const std::string& dependency : list) {
      node.children.push_back(std::make_unique<SBuildNode>());
      if (MakeTree(context, dependency, exists ? target_time : now, *node.children.back())) {
        result = true;
      } else if (!result) {
        std::time_t dependency_time;
        if (ReadFileTime(dependency, &dependency_time) == FileState::Exists)
          result = IsNewer(dependency_time, target_time);
      }
    }
  }
  if (result) return true;
  if (IsNewer(target_time, parent_time)) return true;
  result = ScanIncludes(*context.scan, target, parent_time, kScanDepth);
  if (!result) MarkUpToDate(*rule);
  return result;
}

bool RunTree(BuildContext& context, SBuildNode& node) {
  std::vector<std::unique_ptr<SBuildNode>> combined_nodes;
  if (context.combine && node.children.size() >= 2) {
    std::vector<SBuildNode*> pending;
    for (auto& child : node.children)
      if (child->rule != nullptr && !IsRuleCollected(*child->rule)) pending.push_back(child.get());
    pending = IndependentOf(pending);
    bool alike = pending.size() >= 2 && !IsRuleCollected(*pending.front()->rule);
    for (SBuildNode* p : pending)
      if (alike && !SameCommands(*p->rule, *pending.front()->rule)) alike = false;
    if (alike) {
      size_t slots = static_cast<size_t>(context.pool->count());
      size_t group_size = std::max<size_t>(1, (pending.size() + slots - 1) / slots);
      SRule* group = nullptr;
      size_t members = 0;
      auto close_group = [&] {
        auto combined = std::make_unique<SBuildNode>();
        combined->rule = group;
        combined_nodes.push_back(std::move(combined));
        group = nullptr;
        members = 0;
      };
      for (SBuildNode* p : pending) {
        SRule& member = *p->rule;
        std::lock_guard<std::mutex> guard(member.lock);
        // The same rule can stand in the list twice; it joins one group only.
        if (member.collected || member.started) continue;
        if (group == nullptr) {
          group = context.rules->AppendCombined();
          group->commands = pending.front()->rule->commands;
        }
        group->targets.push_back(member.targets.front());
        group->dependency_lists.push_back(member.dependency_lists.front());
        member.collected = true;
        member.succeeded = true;
        if (++members == group_size) close_group();
      }
      if (group != nullptr) close_group();
    }
  }

  for (auto* list : {&node.children, &combined_nodes}) {
    for (auto& child : *list)
      if (!RunTree(context, *child)) return false;
    bool all_succeeded = true;
    for (auto& child : *list)
      if (child->rule != nullptr && !CollectRule(*child->rule)) all_succeeded = false;
    if (!all_succeeded) return false;
  }

  if (node.rule != nullptr) StartRule(context, *node.rule, TakeSlot(context));
  return true;
}

void StartRule(BuildContext& context, SRule& rule, SJobSlot* slot) {
  std::lock_guard<std::mutex> guard(rule.lock);
  // A rule reached again through another occurrence in the tree runs once.
  if (rule.collected || rule.started) {
    SJobPool::ReleaseSlot(slot);
    return;
  }
  rule.started = true;
  for (std::string& command : rule.commands) command = ExpandCommand(rule, command);
  rule.job = callable();
  rule.job.commands = rule.commands;
  rule.thread = StartJob(slot, rule.job, *context.job_settings);
}

bool CollectRule(SRule& rule) {
  std::lock_guard<std::mutex> guard(rule.lock);
  if (!rule.collected) {
    rule.collected = true;
    if (rule.thread.joinable()) rule.thread.join();
    rule.succeeded = rule.started && rule.job.status == 0;
  }
  return rule.succeeded;
}

std::string ExpandCommand(const SRule& rule, const std::string& text) {
  std::string out = text;
  std::string targets;
  for (const std::string& t : rule.targets) targets += (targets.empty() ? "" : " ") + t;
  ReplaceAll(out, "$@", targets);

  std::string first, all;
  for (const auto& list : rule.dependency_lists) {
    if (list.empty()) continue;
    first += list.front() + " ";
    for (size_t i = 0; i < list.size(); ++i) all += list[i] + (i + 1 < list.size() ? " " : "");
    all += " ";
  }
  ReplaceAll(out, "$<", first);
  ReplaceAll(out, "$+", all);

  for (int expansions = 0; expansions < kMaxVariableExpansions; ++expansions) {
    size_t open = out.find("$(");
    if (open == std::string::npos) break;
    size_t close = out.find(')', open + 2);
    if (close == std::string::npos) break;
    const char* value = std::getenv(out.substr(open + 2, close - open - 2).c_str());
    if (value == nullptr || *value == '\0') break;
    out.replace(open, close - open + 1, value);
  }
  return out;
}

void DeleteTree(SBuildNode& node) { node.children.clear(); }

}  // namespace make
}  // namespace tarvix
