// The registers that the Ardix compiler's header for the target device
// declares, with the bit names of each, and the two lookups the source
// rewriting asks.
#pragma once

#include <string>
#include <vector>

namespace dialectfix {

struct register_entry {
  std::string name;               // the variable the header declares
  std::string location;           // the name after "@": the register's address name
  std::vector<std::string> bits;  // bit names of its Bits section, in order
};

// One table per process; only appended to, emptied whole by a new load.
std::vector<register_entry>& register_table();

// The first entry whose location is the identifier (case-sensitive).
bool find_by_location(const std::string& identifier, register_entry* entry);
// Every entry whose bits hold the identifier, in table order, each once.
bool collect_by_bit(const std::string& identifier, std::vector<register_entry>* entries);

}  // namespace dialectfix
