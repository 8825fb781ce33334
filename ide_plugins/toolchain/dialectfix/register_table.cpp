/*
 * Holds the process's one register table and searches it in order, by address name or by bit name.
 */
#include "register_table.h"

#include <algorithm>

namespace dialectfix {

std::vector<register_entry>& register_table() {
  static std::vector<register_entry> table;
  return table;
}

bool find_by_location(const std::string& identifier, register_entry* entry) {
  for (const register_entry& candidate : register_table()) {
    if (candidate.location != identifier) continue;
    *entry = candidate;
    return true;
  }
  return false;
}

bool collect_by_bit(const std::string& identifier, std::vector<register_entry>* entries) {
  // Cleared first, so that a false result goes with an empty list and entries of an earlier lookup
  // never mix in.
  entries->clear();
  for (const register_entry& candidate : register_table())
    if (std::find(candidate.bits.begin(), candidate.bits.end(), identifier) != candidate.bits.end())
      entries->push_back(candidate);
  return !entries->empty();
}

}  // namespace dialectfix
