// The build tree of a target: which targets are out of date, and the walk
// that runs their rules on the job slots.
#pragma once

#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "include_scan.h"
#include "job_pool.h"
#include "rule.h"

namespace tarvix {
namespace make {

// A build error; MakeMain prints it after "error: ".
class BuildError : public std::runtime_error {
 public:
  explicit BuildError(const std::string& text) : std::runtime_error(text) {}
};

struct BuildContext {
  RuleList* rules = nullptr;
  SJobPool* pool = nullptr;
  const JobSettings* job_settings = nullptr;
  ScanContext* scan = nullptr;
  bool forced = false;   // -a
  bool combine = false;  // -c
  // Waits before the slots are scanned again; 20 ms in the program.
  std::function<void()> wait_for_slot;
  // The targets whose subtree MakeTree is building, to stop at a cycle.
  std::vector<std::string> path;
};

bool MakeTree(BuildContext& context, const std::string& target, std::time_t parent_time,
              SBuildNode& node);
bool RunTree(BuildContext& context, SBuildNode& node);
bool IsRuleCollected(SRule& rule);
void MarkUpToDate(SRule& rule);
void StartRule(BuildContext& context, SRule& rule, SJobSlot* slot);
// Waits for the rule's job when it has one; the rule's succeeded flag.
bool CollectRule(SRule& rule);
std::string ExpandCommand(const SRule& rule, const std::string& text);
void DeleteTree(SBuildNode& node);

}  // namespace make
}  // namespace tarvix
