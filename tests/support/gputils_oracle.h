// Independent oracles for tests: Debian's gputils (gpasm, gpdasm, gpvo) and
// gpsim, written apart from this tool-chain. Tests use them to assemble
// reference code, to read back the HEX and COFF files we write, and to run a
// program image and read its registers and RAM.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarvix {
namespace oracle {

struct ToolResult {
  bool ok = false;
  std::string output;  // what the tool printed (standard output and error)
  std::string error;   // why it failed, when it did
};

// A folder of its own under `parent` for one test's files, emptied first.
std::string FreshFolder(const std::string& parent, const std::string& name);

// Assembles `source` (gpasm syntax) for `device` (for example "p18f452") into
// `folder`/`stem`.hex; the result's output holds gpasm's messages.
ToolResult Assemble(const std::string& folder, const std::string& stem, const std::string& device,
                    const std::string& source);

// Disassembles a HEX file (gpdasm -p device); the output holds the listing.
ToolResult Disassemble(const std::string& hex_path, const std::string& device);

// Program words of a HEX file as gpdasm shows them: word address -> 16-bit
// value (byte address / 2 for PIC18, word address for the 14-bit cores).
std::map<unsigned, unsigned> DisassembledWords(const std::string& listing);

// Dumps a COFF file (gpvo).
ToolResult DumpCoff(const std::string& coff_path);

struct SimulationResult {
  bool ok = false;
  std::string error;
  std::string log;                      // gpsim's whole output
  unsigned pc = 0;                      // program counter at the stop
  unsigned w = 0;                       // working register
  std::map<unsigned, unsigned> memory;  // requested data addresses -> byte
};

// Runs `hex_path` in gpsim on `device` for `cycles` instruction cycles and
// reads W, the program counter and the data bytes at `addresses`. `setup`
// holds gpsim commands run before (modules and nodes wired to pins).
SimulationResult Simulate(const std::string& hex_path, const std::string& device,
                          unsigned long cycles, const std::vector<unsigned>& addresses,
                          const std::string& setup = "");

// Instruction cycles gpsim counts until it is about to execute the
// instruction at `address` (a program byte address on PIC18); -1 on failure.
long CyclesToReach(const std::string& hex_path, const std::string& device, unsigned address);

}  // namespace oracle
}  // namespace tarvix
