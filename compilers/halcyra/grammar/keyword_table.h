// The reserved words: never identifiers. Filled once, before the first
// parse, and read by every parsing thread without a lock afterwards.
#pragma once

#include <string>
#include <unordered_set>

namespace tarvix {
namespace halcyra {

const std::unordered_set<std::string>& keyword_table();

}  // namespace halcyra
}  // namespace tarvix
