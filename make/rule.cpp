/*
 * Owns ordinary and combined rules in two separate lists, looks up only the ordinary ones, and
 * joins their threads before any rule is destroyed.
 */
#include "rule.h"

namespace tarvix {
namespace make {

RuleList::~RuleList() { JoinAll(); }

SRule* RuleList::Append(const std::string& target, const std::vector<std::string>& dependencies) {
  rules_.push_back(std::make_unique<SRule>());
  SRule* rule = rules_.back().get();
  rule->targets.push_back(target);
  rule->dependency_lists.push_back(dependencies);
  return rule;
}

SRule* RuleList::AppendCombined() {
  combined_.push_back(std::make_unique<SRule>());
  return combined_.back().get();
}

SRule* RuleList::Find(const std::string& target) const {
  for (const auto& rule : rules_)
    for (const std::string& t : rule->targets)
      if (t == target) return rule.get();
  return nullptr;
}

void RuleList::JoinAll() {
  // Both lists count: destroying a std::thread that is still joinable calls std::terminate.
  for (auto* list : {&rules_, &combined_})
    for (const auto& rule : *list)
      if (rule->thread.joinable()) rule->thread.join();
}

}  // namespace make
}  // namespace tarvix
