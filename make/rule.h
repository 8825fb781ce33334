// Rules of a makefile and the nodes of a target's build tree.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "job_pool.h"

namespace tarvix {
namespace make {

// One rule of the makefile, or a combined rule made for -c.
struct SRule {
  // Guards the flags and the job. Taken only briefly: a job that is running
  // is told by `started`, never by a lock held across threads.
  std::mutex lock;
  std::vector<std::string> targets;
  std::vector<std::vector<std::string>> dependency_lists;
  std::vector<std::string> commands;
  bool collected = false;
  bool succeeded = false;
  bool started = false;
  callable job;
  std::thread thread;
};

// The process-wide list of rules; owns them. Combined rules live here too
// (outside the lookup) so that a job still running when a walk gives up is
// waited for before its rule goes away.
class RuleList {
 public:
  RuleList() = default;
  ~RuleList();
  RuleList(const RuleList&) = delete;
  RuleList& operator=(const RuleList&) = delete;

  SRule* Append(const std::string& target, const std::vector<std::string>& dependencies);
  SRule* AppendCombined();
  // First rule, in list order, whose targets hold the name.
  SRule* Find(const std::string& target) const;
  SRule* Last() const { return rules_.empty() ? nullptr : rules_.back().get(); }
  size_t size() const { return rules_.size(); }
  SRule* at(size_t i) const { return rules_[i].get(); }
  // Waits for every job that is still running.
  void JoinAll();

 private:
  std::vector<std::unique_ptr<SRule>> rules_;
  std::vector<std::unique_ptr<SRule>> combined_;
};

struct SBuildNode {
  SRule* rule = nullptr;  // none for a plain file without a rule
  std::vector<std::unique_ptr<SBuildNode>> children;
};

}  // namespace make
}  // namespace tarvix
