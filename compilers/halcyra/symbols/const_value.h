// A compile-time value: every integer, character and truth value as a signed
// 64-bit integer (alternative 0), a floating value as a double (1).
#pragma once

#include <cstdint>

#include <boost/variant.hpp>

namespace tarvix {
namespace halcyra {

using const_value = boost::variant<int64_t, double>;

}  // namespace halcyra
}  // namespace tarvix
