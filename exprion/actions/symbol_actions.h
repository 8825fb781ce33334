#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "values/result.h"

namespace client {

// The actions that ask the host about symbols: an identifier's value, an
// address, a size, a dereference, an array element and a structure member.
// Each checks the host table first ("fatal internal error: callbacks not
// set"), asks its questions in a fixed order and stops at the first one the
// host cannot answer, failing without a message. Target memory is read only
// through the host's ReadMemoryByte.

// How a member is selected: "." on a structure, "->" through a pointer.
// Both take the object's value as the structure's address; only "->"
// refuses an address of 0, which there is a null pointer.
enum class member_selector { dot, arrow };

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
                                     const std::string& member, member_selector selector) const;
};

}  // namespace client
