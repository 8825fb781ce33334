#include "actions/symbol_actions.h"

#include "values/host_callbacks.h"
#include "values/messages.h"

namespace client {

using tarvix::exprion::result;

namespace {

[[noreturn]] void UnknownToHost() {
  if (!tarvix::exprion::all_callbacks_set()) tarvix::exprion::Fail(tarvix::exprion::kCallbacksNotSet);
  tarvix::exprion::FailSilently();
}

}  // namespace

result id_action_impl::operator()(const std::string&) const { UnknownToHost(); }
result address_action_impl::operator()(const std::string&) const { UnknownToHost(); }
result sizeof_action_impl::operator()(const std::string&) const { UnknownToHost(); }
result deref_action_impl::operator()(const result&, uint16_t) const { UnknownToHost(); }
result index_action_impl::operator()(const std::vector<uint16_t>&, const result&) const { UnknownToHost(); }
result member_action_impl::operator()(const result&, const std::string&) const { UnknownToHost(); }

}  // namespace client
