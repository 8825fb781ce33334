#include "grammar/statement/body_range_standin.h"

#include <map>
#include <mutex>

namespace tarvix {
namespace halcyra {

namespace {

struct body_ranges {
  std::mutex lock;
  std::map<const void*, std::pair<std::weak_ptr<CScope>, position_range>> by_scope;
  size_t live_after_sweep = 0;
};

body_ranges& ranges() {
  static body_ranges table;
  return table;
}

}  // namespace

void set_block_body_range(const scope_arg& scope, const position_range& range) {
  if (!scope) return;
  body_ranges& table = ranges();
  std::lock_guard<std::mutex> hold(table.lock);
  // Entries of scopes that are gone are swept whenever the table has
  // doubled since the last sweep, which keeps the cost per entry constant.
  if (table.by_scope.size() >= 2 * table.live_after_sweep + 64) {
    for (auto entry = table.by_scope.begin(); entry != table.by_scope.end();)
      entry = entry->second.first.expired() ? table.by_scope.erase(entry) : std::next(entry);
    table.live_after_sweep = table.by_scope.size();
  }
  table.by_scope[scope.get()] = {scope, range};
}

boost::optional<position_range> get_block_body_range(const scope_arg& scope) {
  body_ranges& table = ranges();
  std::lock_guard<std::mutex> hold(table.lock);
  auto found = table.by_scope.find(scope.get());
  if (found == table.by_scope.end() || found->second.first.expired()) return boost::none;
  return found->second.second;
}

}  // namespace halcyra
}  // namespace tarvix
