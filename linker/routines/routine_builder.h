// The frame every linker-made routine is built in. The routine is an
// ordinary function record whose body holds instruction records, so that
// resolution, the call tree, placement and the removal of unreferenced
// functions treat it like a function read from an object file.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "instr/instruction_codes.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

// Operand modes of the records the routines are written in.
constexpr uint8_t kModeNone = 0;          // a label or table id in the value
constexpr uint8_t kModeNumber = 1;
constexpr uint8_t kModeVar = 2;           // a variable id; the byte index selects the byte
constexpr uint8_t kModeFunction = 0x80;   // a label or function id
constexpr uint8_t kModeOtherVar = 0x82;   // a variable of another function

// Instruction codes of the linker's own that the common enumeration lacks.
constexpr uint16_t kCodeAvoidBoundaryBegin = 0xFFF3;
constexpr uint16_t kCodeAvoidBoundaryEnd = 0xFFF4;
constexpr uint16_t kCodeJumpTableBegin = 0xFFF5;
constexpr uint16_t kCodeJumpTableEntry = 0xFFF6;
constexpr uint16_t kCodeJumpTableEnd = 0xFFF7;

// Bits of STATUS the routines test.
constexpr uint32_t kCarryBit = 0;
constexpr uint32_t kZeroBit = 2;

// Register variables by id.
constexpr uint32_t kRegStatus = 0xFF000001;
constexpr uint32_t kRegPcl = 0xFF000087;
constexpr uint32_t kRegPclath = 0xFF000088;
constexpr uint32_t kRegPclatu = 0xFF000089;
constexpr uint32_t kRegTblptru = 0xFF00008A;
constexpr uint32_t kRegTblptrh = 0xFF00008B;
constexpr uint32_t kRegTblptrl = 0xFF00008C;
constexpr uint32_t kRegTablat = 0xFF00008D;

// Address bytes INSTR_LABEL_ADDR_TO_W loads.
enum LabelByte : uint32_t { kLow = 0, kHigh = 1, kUpper = 2 };

class CRoutineBuilder {
 public:
  // A new function record with linker ids, opened in the function table
  // with its body scope entered.
  explicit CRoutineBuilder(const std::string& name);
  // A routine never finished leaves no trace in the tables.
  ~CRoutineBuilder();
  CRoutineBuilder(const CRoutineBuilder&) = delete;
  CRoutineBuilder& operator=(const CRoutineBuilder&) = delete;

  // A byte variable, or with `bytes` an array of that many bytes (0 too).
  CObjVar* AddParam(const std::string& name, int bytes = -1);
  CObjVar* AddLocal(const std::string& name, int bytes = -1);
  // A variable of the given list, entered into the variable table.
  static CObjVar* MakeVar(CObjVarList& list, const std::string& name, int bytes);

  uint32_t NewLabel();

  // One instruction record appended to the current code list.
  void Emit(uint16_t code, uint8_t mode, uint32_t value, uint16_t byte_index = 0, uint32_t third = 0);
  void Op(uint16_t code) { Emit(code, kModeNone, 0); }
  void Num(uint16_t code, uint32_t number) { Emit(code, kModeNumber, number); }
  void Var(uint16_t code, const CObjVar* var, uint16_t byte_index = 0) { Emit(code, kModeVar, var->id, byte_index); }
  void Reg(uint16_t code, uint32_t register_id) { Emit(code, kModeVar, register_id); }
  void Bit(uint16_t code, uint32_t register_id, uint32_t bit) { Emit(code, kModeVar, register_id, 0, bit); }
  void Label(uint32_t label) { Emit(instr::INSTR_LABEL, kModeNone, label); }
  void LabelByteToW(uint32_t label, LabelByte byte) { Emit(0xFFF2, kModeNone, label, 0, byte); }
  void Optimisation(bool on) { Num(instr::DBG_OPTIMIZATION, on ? 1 : 0); }

  // Code goes into a new nested scope (registered by id) until LeaveScope.
  CObjScope* EnterScope();
  void LeaveScope();

  CObjFunction* function() const { return function_; }
  CObjScope& current_scope() const { return *scope_; }

  // Closes the function, appends it to the list and registers it.
  CObjFunction* Finish(std::list<CObjFunction*>& functions);

 private:
  CObjFunction* function_;
  CObjScope* scope_;
  std::list<CObjScope*> open_scopes_;
  std::list<uint32_t> scope_ids_;
  bool finished_ = false;
};

// The first variable of the list whose name is exactly the text, or none.
CObjVar* FindVarByName(const CObjVarList& list, const std::string& name);

}  // namespace linker
}  // namespace tarvix
