/*
 * Hands a subscript's stored value to widen_to_long_long, which does the conversion.
 */
#include "actions/literal_actions.h"

namespace client {

long long value_retriever_impl::operator()(const tarvix::exprion::result& subscript) const {
  return tarvix::exprion::widen_to_long_long(subscript.value);
}

}  // namespace client
