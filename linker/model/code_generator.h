// The code generator's input: one entry per function with the opcode list
// its code expands into, and the program steps that fill it (expansion of
// every function, the linker's own startup function and its code).
#pragma once

#include <list>
#include <memory>
#include <string>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CObjFunction;
class CObjProgram;
class CPINSTRUCT;

struct CFunctionCode {
  COpcodeList opcodes;
  CObjFunction* function = nullptr;
};

class CCodeGenerator {
 public:
  std::list<std::unique_ptr<CFunctionCode>>& entries() { return entries_; }

  CFunctionCode& NewCodeEntry();
  // Records the function and appends its FUNCTION_BEGIN.
  void BeginFunctionCode(CFunctionCode& entry, CObjFunction* function);
  void EndFunctionCode(CFunctionCode& entry);
  // Throws when no entry has a function of that name.
  CFunctionCode& FindCodeEntry(const std::string& name);
  void Clear() { entries_.clear(); }

 private:
  std::list<std::unique_ptr<CFunctionCode>> entries_;
};

void ExpandInto(CFunctionCode& entry, CPINSTRUCT& pseudo);

// One entry per function that is not a prototype, in program order.
void ExpandFunctions(CObjProgram& program, CCodeGenerator& generator);
// Creates and registers the function "_startup" (the timing, ROM access and
// function pointer routines come before it from the linker-made routines).
CObjFunction* AddStartupFunction(CObjProgram& program);
// Fills the "_startup" entry: global initialisation, heap set-up when the
// call tree reaches "alloc", and the jump to "main". Starts afresh each run.
void GenerateStartupCode(CObjProgram& program, CCodeGenerator& generator);
// A LABEL after every CALL of a function that returns through the software
// stack; its id joins the callee's return labels.
void AddReturnLabels(COpcodeList& opcodes);

}  // namespace linker
}  // namespace tarvix
