#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "values/result.h"

namespace client {

// The actions that ask the host about symbols: an identifier's value, an
// address, a size, a dereference, an array element and a structure member.
// Symbol lookup is not wired to the host yet; each action makes the table
// check its lookup will make and then fails without a message, as for a
// name the host does not know.

struct id_action_impl {
  using result_type = tarvix::exprion::result;
  tarvix::exprion::result operator()(const std::string& name) const;
};

struct address_action_impl {
  using result_type = tarvix::exprion::result;
  tarvix::exprion::result operator()(const std::string& name) const;
};

struct sizeof_action_impl {
  using result_type = tarvix::exprion::result;
  tarvix::exprion::result operator()(const std::string& name) const;
};

struct deref_action_impl {
  using result_type = tarvix::exprion::result;
  tarvix::exprion::result operator()(const tarvix::exprion::result& pointer, uint16_t count) const;
};

struct index_action_impl {
  using result_type = tarvix::exprion::result;
  tarvix::exprion::result operator()(const std::vector<uint16_t>& indices,
                                     const tarvix::exprion::result& array) const;
};

struct member_action_impl {
  using result_type = tarvix::exprion::result;
  tarvix::exprion::result operator()(const tarvix::exprion::result& object,
                                     const std::string& member) const;
};

}  // namespace client
