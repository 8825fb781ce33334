// The reserved words: never identifiers. Filled once, before the first
// parse, and read by every parsing thread without a lock afterwards.
#pragma once

#include <string>
#include <unordered_set>

namespace tarvix {
namespace halcyra {

const std::unordered_set<std::string>& keyword_table();
// The word is in keyword_table(); most identifiers are told apart by their
// first character and length alone, the others by comparing them with the
// few reserved words of that first character and length, without hashing.
bool is_keyword(const std::string& word);

}  // namespace halcyra
}  // namespace tarvix
