// Finished code on a 14-bit core: the PIC18 lowering of each case turned
// into PIC16F1823 instructions (a small lowering of the codes template set B
// uses, for tests only), batched into one program that gpsim runs against
// the 14-bit host model.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "codegen/harness/operator_check.h"
#include "codegen/harness/pic18_lowering.h"

namespace tarvix {
namespace ardix {

// The PIC16F1823 text of PIC18 code whose variables lie in the access RAM:
// each variable address moved to `base` + address in bank 0, STATUS and W
// to theirs, the branches on Z and C a bit test and a goto; labels
// numbered from `label_base`. False with a reason for an instruction the
// 14-bit cores have no form of.
bool LowerToFourteenBit(const std::vector<PicInstr>& code, uint32_t base,
                        std::map<uint32_t, uint32_t>* labels, uint32_t* label_base,
                        std::vector<std::string>* lines, std::string* error);

class FourteenBitBatch {
 public:
  // Runs the case on the 14-bit host model and appends it with its presets
  // and snapshots; false when bank 0 is full. A case that cannot be
  // lowered sets `error`.
  bool Add(const CheckCase& c, int64_t left, int64_t right, std::mt19937* garbage,
           std::string* error);
  size_t Size() const { return cases_; }
  // Assembles and runs the program in gpsim; empty when every byte the host
  // model left agrees (of STATUS: C, DC and Z).
  std::string Compare(const std::string& folder) const;

 private:
  std::vector<std::string> lines_;
  std::map<uint32_t, uint8_t> expected_;  // data address -> byte
  std::set<uint32_t> status_;             // STATUS snapshots
  uint32_t next_ = 0x20;
  uint32_t label_base_ = 0;
  size_t cases_ = 0;
};

}  // namespace ardix
}  // namespace tarvix
