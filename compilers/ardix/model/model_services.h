// What the data model needs of the compiler around it: the settings of the
// run, the message functions, and the operands. The driver installs its own
// implementations; the model only calls through these seams, so that it
// builds and tests without the driver.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "container/object_records.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;
class CVar;
class COperand;
class COpResult;
class CMulOperation;
class CMulassignOperation;

// The values of the run that the model reads. The driver keeps them in step
// with its command line and pragmas.
struct ModelSettings {
  int PointerSize = 2;   // data pointer size in bytes (-sp)
  int IndexSize = 1;     // array index size in bytes (-idx)
  bool EnhancedCore = false;  // PIC12/16 builds: enhanced 14-bit core selected
  std::string TgxDirectory;   // -T
  std::string TargetName = "PIC18F8720";
  // false in the C compilers: no class types, no base classes, nothing
  // abstract.
  bool Classes = true;

  // What the object file says about the unit and the compiler that made it.
  uint8_t CompilerId = container::kCompilerArdixPlusPlus;  // 1 Ardix, 2 Zorbel, 3 Ardix++
  bool Pic16Build = false;       // PIC12/16 compilers: core byte 16 (161 with EnhancedCore)
  bool Preprocess = true;        // source names go into the object as absolute paths
  std::string LinkPragmaText;    // #pragma LINK
  int64_t ClockFrequency = -1;   // #pragma CLOCK_FREQ; -1 none
  std::vector<container::UserDataRecord> ConfigurationData;  // #pragma DATA / config
};
ModelSettings& GetModelSettings();
// The mid-range 14-bit core: one FSR whose bank bit is IRP (no FSR0H), and
// no registers that step FSR on access.
inline bool MidRangeCore() {
  const ModelSettings& settings = GetModelSettings();
  return settings.Pic16Build && !settings.EnhancedCore;
}

// The routines in which the PIC12/16 programs differ from the PIC18 ones
// (translation, fixed addresses, the -dev listing). Those programs install
// theirs at start-up; a null member keeps the PIC18 routine.
struct VariantRoutines {
  bool (*IsInterruptName)(const std::string& name, bool* low_priority) = nullptr;
  void (*ResolveGotoLabel)(CFunction* function) = nullptr;
  // Runs after CVar::SetAddress has stored the address.
  void (*CheckFixedAddress)(const CVar& var, bool skip_check) = nullptr;
  std::string (*InstrDescriptionLine)(const SInstr& record) = nullptr;
  // Multiplication through run-time routines in every case; `name`, when
  // given, receives the name looked for ("" when none is called for).
  CFunction* (*FindMulRoutine)(const COperand* first, const COperand* second,
                               const COpResult* result, std::string* name) = nullptr;
  COperand* (*GenerateMul)(CMulOperation* operation, int32_t file_id, uint16_t line) = nullptr;
  COperand* (*GenerateMulassign)(CMulassignOperation* operation, int32_t file_id,
                                 uint16_t line) = nullptr;
  // An access through a 16-bit pointer variable: appends to `records` what
  // makes the pointer's high byte count before its low byte is loaded (the
  // pointer is the operation's first operand). With `as_value` the
  // pointer's address is wanted as a value instead: its high byte, as an
  // access would count it, goes into byte 1 of the result. False: no such
  // access here.
  bool (*LoadPointerHigh)(std::vector<SInstr>* records, bool as_value) = nullptr;
  // A constant step of an access path: `operand` moved on by the whole
  // bytes of `bit_offset` through `pointer`, or the indirect-access
  // register when it is null; null (the operand deleted) when it cannot.
  COperand* (*ApplyConstStep)(uint16_t bit_offset, COperand* operand, CVar* pointer,
                             bool backwards) = nullptr;
};
VariantRoutines& GetVariantRoutines();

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

// What the model asks of the translator. Operands themselves are the
// model's own (operand.h).
class TranslatorServices {
 public:
  virtual ~TranslatorServices();
  // The destructor call for the object of `type` at `bit_offset` inside
  // `this_var`; returns `code` (or a new code operand when it is null).
  virtual COperand* GenerateDestructorCall(CVar* this_var, CDataType* type,
                                           uint16_t bit_offset, COperand* code,
                                           const char* file, int line) = 0;
  // The constructor call taking only "this" for the object of `type` (or
  // of each base when it has none); `code` unchanged when there is none.
  virtual COperand* GenerateConstructorCall(CVar* this_var, CDataType* type,
                                            uint16_t bit_offset, COperand* code,
                                            const char* file, int line);
  // The code that sets the high part of a pointer variable's value before
  // indirect access; null when it cannot be generated.
  virtual COperand* GenerateHighPointerCode(CVar* pointer, const char* file, int line);
  // The passes of a complete function body over a method the model builds
  // (implicit constructors and destructors), so that it is optimised like
  // any other function: `append_exit` adds the return, `close` the closing
  // records. Without a translator only the two steps run.
  virtual void OptimizeBuiltMethod(CFunction* method, const std::function<void()>& append_exit,
                                   const std::function<void()>& close);
};
void SetTranslatorServices(TranslatorServices* services);
// Null until the translator installs its implementation.
TranslatorServices* GetTranslatorServices();

}  // namespace ardix
}  // namespace tarvix
