// Test harness of the placement passes: a program of code blocks on a real
// device, run through vectors, priorities, operand values, code finishing
// and return-index patching; its assembly text (with the variables' EQU
// lines and the device include) assembled by gpasm, every word gpasm made
// compared with our element's encoding, and gpasm's HEX run in gpsim or,
// for the PIC16F1827, in simrun.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "linker/model/code_blocks.h"
#include "linker/model/linker_test_support.h"

namespace tarvix {
namespace linker {

class FinishingHarness : public LinkTest {
 protected:
  void TearDown() override;
  // Binds the device ("PIC16F877A"); false when it cannot.
  bool Bind(const std::string& device);
  // A byte variable at a fixed address, named as in the assembly.
  uint32_t Var(const std::string& name, uint32_t address);
  // A block of a new function; the code goes between its FUNCTION_BEGIN
  // and FUNCTION_END.
  CCodeBlock& Function(const std::string& name, uint32_t id);
  void End(CCodeBlock& block) { block.EndFunction(); }
  // The passes from the vectors through code finishing; the link's result.
  bool Finish(int level, bool icd2 = false);
  // WriteCode's text with EQU lines and the include.
  std::string Assembly();
  // Assembles, compares every word; the HEX path, empty when gputils is
  // missing (the test then skips).
  std::string AssembleAndCompare(const std::string& tag);
  // Runs the HEX for `cycles` and reads the data bytes.
  std::map<unsigned, unsigned> Run(const std::string& hex, unsigned long cycles, const std::vector<unsigned>& addresses);

  CodeBlocks blocks_;
  std::string device_;
  std::vector<std::string> names_;
  std::string folder_;
};

}  // namespace linker
}  // namespace tarvix
