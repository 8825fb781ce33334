// The semantic actions the inline assemblers share: names to variables,
// registers, functions and labels, label definitions and data items. They
// run while a line is parsed and never fail the parse; what they cannot
// resolve they report at the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class COperand;

// A register of the target by the name written in assembly and the id that
// records and objects carry for it.
struct AsmRegister {
  const char* name;
  uint32_t id;
};

struct AsmRegisterTable {
  const AsmRegister* rows = nullptr;
  std::size_t count = 0;
};

// The two codes of a mnemonic whose operands choose one: destination W or
// file register; branch to a known target or to a pending label.
struct AsmCodePair {
  uint32_t first = 0;
  uint32_t second = 0;
};

// "_name" is the C variable name; any other name is a register: the
// variable "$name", else the target's register of that name. False after
// reporting "unknown assembly identifier ..." at the line.
bool ResolveAsmIdentifier(uint32_t file_id, const std::string& name, uint16_t line,
                          const AsmRegisterTable& registers, uint32_t* id);

// Reports an error at the line (the file name of the file id).
void ReportAsmError(uint32_t file_id, uint16_t line, const std::string& text);

struct instr_op_impl {
  using result_type = void;
  AsmRegisterTable registers;
  void operator()(SInstr& record, const std::string& name, uint32_t file_id, uint16_t line) const;
};

struct instr_op2_impl {
  using result_type = void;
  AsmRegisterTable registers;
  void operator()(SInstr& record, const std::string& name, uint32_t file_id, uint16_t line) const;
};

struct call_op_impl {
  using result_type = void;
  void operator()(SInstr& record, const std::string& name, uint32_t file_id, uint16_t line) const;
};

struct jump_op_impl {
  using result_type = void;
  void operator()(SInstr& record, const std::string& name, const AsmCodePair& codes,
                  uint32_t file_id, uint16_t line) const;
};

struct label_op_impl {
  using result_type = void;
  void operator()(COperand* operand, const std::string& name, uint32_t file_id,
                  uint16_t line) const;
};

struct num_data_op_impl {
  using result_type = void;
  void operator()(COperand* operand, int32_t value, uint32_t file_id, uint16_t line) const;
};

struct str_data_op_impl {
  using result_type = void;
  void operator()(COperand* operand, const std::string& text, uint32_t file_id,
                  uint16_t line) const;
};

}  // namespace ardix
}  // namespace tarvix
