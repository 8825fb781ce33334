// Command-line face of the gputils/gpsim oracles, for shell tests.
//   oracle asm DEVICE FILE.asm                 assemble to FILE.hex
//   oracle dasm DEVICE FILE.hex                print gpdasm's listing
//   oracle sim DEVICE FILE.hex CYCLES [ADDR..] run and print pc, wreg, memory
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gputils_oracle.h"
#include "platform/platform.h"

using namespace tarvix;

namespace {

// Exit code 2 means a wrong call; main returns 1 when a step fails and 0 on success.
int Usage() {
  fputs("usage: oracle asm DEVICE FILE.asm | dasm DEVICE FILE.hex | "
        "sim DEVICE FILE.hex CYCLES [ADDRESS...]\n",
        stderr);
  return 2;
}

// Base 0 lets the prefix choose the radix: "0x20" and "32" both give 32, and "010" gives 8. Empty
// text and trailing characters, as in "12z", are refused.
bool ParseNumber(const char* text, unsigned long* value) {
  char* end = nullptr;
  *value = strtoul(text, &end, 0);
  return *text != '\0' && end && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  std::string verb = argv[1], device = argv[2], file = argv[3];
  if (verb == "asm") {
    std::string source;
    if (!platform::ReadWholeFile(file, &source)) {
      fprintf(stderr, "oracle: cannot read '%s'\n", file.c_str());
      return 1;
    }
    // The full path supplies a slash to split at even when the user gave a bare file name.
    std::string full = platform::FullPath(file);
    std::string folder = full.substr(0, full.rfind('/'));
    std::string stem = full.substr(full.rfind('/') + 1);
    // Assemble writes the source back to the stem plus ".asm", so blink.asm is rewritten in place
    // and yields blink.hex. A name with another ending keeps it: blink.s becomes blink.s.asm and
    // blink.s.hex.
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".asm") == 0) stem.resize(stem.size() - 4);
    oracle::ToolResult r = oracle::Assemble(folder, stem, device, source);
    // Tool messages go to standard output even on failure; the error text goes to standard error.
    fputs(r.output.c_str(), stdout);
    if (!r.ok) fprintf(stderr, "%s\n", r.error.c_str());
    return r.ok ? 0 : 1;
  }
  if (verb == "dasm") {
    oracle::ToolResult r = oracle::Disassemble(file, device);
    fputs(r.output.c_str(), stdout);
    if (!r.ok) fprintf(stderr, "%s\n", r.error.c_str());
    return r.ok ? 0 : 1;
  }
  if (verb == "sim") {
    unsigned long cycles = 0;
    if (argc < 5 || !ParseNumber(argv[4], &cycles)) return Usage();
    std::vector<unsigned> addresses;
    for (int i = 5; i < argc; ++i) {
      unsigned long a;
      if (!ParseNumber(argv[i], &a)) return Usage();
      addresses.push_back(static_cast<unsigned>(a));
    }
    oracle::SimulationResult r = oracle::Simulate(file, device, cycles, addresses);
    if (!r.ok) {
      fprintf(stderr, "oracle: %s\n", r.error.c_str());
      return 1;
    }
    printf("pc 0x%X\nwreg 0x%02X\n", r.pc, r.w);
    // Prints in the order of the command line, one line per address, such as "0x20 0x5B"; a
    // repeated address is printed again.
    for (unsigned a : addresses) printf("0x%X 0x%02X\n", a, r.memory[a]);
    return 0;
  }
  return Usage();
}
