// Expected values of the small C programs of tests/programs from the host's
// C compiler, with int as 16 bits: every intermediate of those programs lives
// in a variable of its own width, so host and PIC agree on the value.
// long is 32 bits, and structures are packed on the host, as on the PIC.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvix {
namespace oracle {

// The names after "check:" in the program's opening comment.
std::vector<std::string> CheckedNames(const std::string& source);

// The checked globals' values as the host computes them, little-endian over
// each variable's own bytes; empty when the host build failed. `folder` is
// emptied and used for the host program. `sizes`, when given, gets each
// variable's size in bytes.
std::map<std::string, uint64_t> HostValues(const std::string& folder, const std::string& source,
                                           const std::vector<std::string>& names,
                                           std::map<std::string, unsigned>* sizes = nullptr);

// A result program (16 or more bytes left in `res`, ending in a loop that
// clears the watchdog) as host C++ at the PIC's widths: the compiler's
// header and fixed addresses dropped, rom data constant, bit variables
// bool, one bit of a byte written as shifts and masks, and the watchdog
// loop returning from main.
std::string HostResultSource(const std::string& source);

// The bytes of `res` as the host computes them, built and run in `folder`;
// empty when the host build failed (its messages in `error`).
std::vector<unsigned> HostResultBytes(const std::string& folder, const std::string& source,
                                      std::string* error);

}  // namespace oracle
}  // namespace tarvix
