#pragma once

#include <string>
#include <vector>

#include "values/result.h"

namespace client {

// Joins an identifier's first character and the characters after it.
struct convert_action_impl {
  using result_type = std::string;
  std::string operator()(char first, const std::vector<char>& rest) const {
    std::string name(1, first);
    name.append(rest.begin(), rest.end());
    return name;
  }
};

// A subscript's number; a truth value counts as 0 or 1, a floating-point
// value cannot be a subscript and fails without a message.
struct value_retriever_impl {
  using result_type = long long;
  long long operator()(const tarvix::exprion::result& subscript) const;
};

}  // namespace client
