// A host model of the PIC18 core for the lowered instructions: W, the data
// memory with FSR indirection, and STATUS C, DC, Z, OV and N exactly as each
// instruction sets them. Fast enough for table tests; gpsim judges it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/harness/pic18_lowering.h"

namespace tarvix {
namespace ardix {

constexpr uint8_t kFlagC = 0x01;
constexpr uint8_t kFlagDC = 0x02;
constexpr uint8_t kFlagZ = 0x04;
constexpr uint8_t kFlagOV = 0x08;
constexpr uint8_t kFlagN = 0x10;

// The flags each core sets: the PIC18, or the 14-bit cores (PIC12/16),
// whose incf and decf set Z alone, whose rotates set C alone and which have
// no N and OV flags. The 14-bit model refuses the instructions those cores
// lack (a bz or bc stands for the bit test and goto a linker makes of it).
enum class FlagCore : uint8_t { kPic18, kFourteenBit };

class Pic18FlagModel {
 public:
  explicit Pic18FlagModel(FlagCore core = FlagCore::kPic18);

  uint8_t W() const { return ram_[kWreg]; }
  void SetW(uint8_t value) { ram_[kWreg] = value; }
  uint8_t Status() const { return ram_[kStatus] & 0x1F; }
  void SetStatus(uint8_t value) { ram_[kStatus] = value & 0x1F; }
  // Direct data memory, no indirection.
  uint8_t Peek(uint32_t address) const { return ram_[address & 0xFFF]; }
  void Poke(uint32_t address, uint8_t value) { ram_[address & 0xFFF] = value; }

  // Runs the code from its first instruction until it falls off the end;
  // false with a reason for an unknown instruction, a missing label or more
  // than `step_limit` steps.
  bool Run(const std::vector<PicInstr>& code, std::string* error, size_t step_limit = 100000);

 private:
  static constexpr uint32_t kStatus = 0xFD8;
  static constexpr uint32_t kWreg = 0xFE8;

  // The address an operand names, with FSR pre/post steps applied once.
  uint32_t Resolve(uint32_t address);
  void SetZN(uint8_t value);
  // a + b + carry_in with every arithmetic flag.
  uint8_t Add(uint8_t a, uint8_t b, int carry_in);
  // Executes one instruction; sets *skip when the next one is skipped.
  bool Step(const PicInstr& p, bool* skip, std::string* error);

  FlagCore core_;
  std::vector<uint8_t> ram_;
};

}  // namespace ardix
}  // namespace tarvix
