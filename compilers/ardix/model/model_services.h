// What the data model needs of the compiler around it: the settings of the
// run, the message functions, and the operands. The driver installs its own
// implementations; the model only calls through these seams, so that it
// builds and tests without the driver.
#pragma once

#include <cstdint>
#include <string>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CVar;
class COperand;

// The values of the run that the model reads. The driver keeps them in step
// with its command line and pragmas.
struct ModelSettings {
  int PointerSize = 2;   // data pointer size in bytes (-sp)
  int IndexSize = 1;     // array index size in bytes (-idx)
  bool EnhancedCore = false;  // PIC12/16 builds: enhanced 14-bit core selected
  std::string TgxDirectory;   // -T
  std::string TargetName = "PIC18F8720";
};
ModelSettings& GetModelSettings();

// The message functions of the diagnostics.
class ModelReporter {
 public:
  virtual ~ModelReporter();
  virtual void PrintError(const std::string& text) = 0;
  virtual void PrintInternalError(const std::string& text) = 0;
  virtual void ReportErrorAt(const std::string& file, int line, const std::string& text) = 0;
  virtual void ReportInternalErrorAt(const std::string& file, int line,
                                     const std::string& text) = 0;
};
// Without an installed reporter, messages go to the error stream in the
// driver's plain forms ("error: ...").
void SetModelReporter(ModelReporter* reporter);
ModelReporter& Reporter();

// The operand layer. Operands are opaque to the model.
class OperandServices {
 public:
  virtual ~OperandServices();
  virtual COperand* NewCodeOperand() = 0;
  // A constant operand of that value and type.
  virtual COperand* NewConstantOperand(int64_t value, CDataType* type) = 0;
  virtual void DeleteOperand(COperand* operand) = 0;
  // Instruction list 1, 2 or 3 of the operand; null for other numbers.
  virtual InstrList* GetCodeList(COperand* operand, int number) = 0;
  // Moves list `number` of `from` to the end of the same list of `to`.
  virtual bool MoveCode(COperand* to, COperand* from, int number) = 0;
  // The destructor call for the object of `type` at `bit_offset` inside
  // `this_var`; returns `code` (or a new code operand when it is null).
  virtual COperand* GenerateDestructorCall(CVar* this_var, CDataType* type,
                                           uint16_t bit_offset, COperand* code,
                                           const char* file, int line) = 0;
};
void SetOperandServices(OperandServices* services);
// Null until the driver installs its implementation.
OperandServices* GetOperandServices();

}  // namespace ardix
}  // namespace tarvix
