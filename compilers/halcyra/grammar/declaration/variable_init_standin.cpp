#include "grammar/declaration/variable_init_standin.h"

#include <map>
#include <mutex>

#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

std::mutex& TextLock() {
  static std::mutex lock;
  return lock;
}

std::map<uint32_t, position_range>& Texts() {
  static auto* texts = new std::map<uint32_t, position_range>;
  return *texts;
}

}  // namespace

void set_init_text_impl(const std::shared_ptr<CVar>& variable, const position_range& text) {
  if (!variable) return;
  std::lock_guard<std::mutex> hold(TextLock());
  Texts()[variable->get_id()] = text;
}

boost::optional<position_range> get_init_text(const CVar& variable) {
  std::lock_guard<std::mutex> hold(TextLock());
  auto found = Texts().find(variable.get_id());
  if (found == Texts().end()) return boost::none;
  return found->second;
}

bool generate_init_code(const std::shared_ptr<CVar>&, const lookup_list&, const scope_arg&) {
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
