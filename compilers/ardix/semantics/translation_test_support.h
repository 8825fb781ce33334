// Compiles a text in-process with the real C/C++ grammar and the
// translation, with a fake operation generator that answers one marker
// record per operation, so that tests read the model, the records and the
// messages a unit produces.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codegen/links/operator_links.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "driver/model_binding.h"
#include "grammar_cpp/cpp_parse.h"
#include "model/data_type.h"
#include "model/enum_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/operand.h"
#include "semantics/function_definition.h"
#include "semantics/translate_node.h"
#include "semantics/translation_context.h"
#include "semantics/unit_translator.h"

namespace tarvix {
namespace ardix {
namespace testing_support {

// The marker the fake writes for every operation it generates.
constexpr uint32_t kMarkerCode = INSTR_NOP;

inline int64_t CutToWidth(int64_t value, const COperand* a, const COperand* b) {
  uint16_t bits = std::max(a->GetBitSize(), b->GetBitSize());
  if (bits >= 32 || bits == 0) return int64_t(int32_t(value));
  int64_t mask = (int64_t(1) << bits) - 1;
  int64_t cut = value & mask;
  bool is_signed = a->IsSigned() || b->IsSigned();
  if (is_signed && (cut & (int64_t(1) << (bits - 1)))) cut -= int64_t(1) << bits;
  return cut;
}

// Two constants fold (at the wider operand's width); every other operation
// becomes one marker record naming the first variable it touches.
inline COperand* FakeGenerator(COperation* operation, int32_t file_id, uint16_t line) {
  if (auto* two = dynamic_cast<C2OpOperation*>(operation)) {
    COperand* a = two->left;   // right-hand operand for the operators
    COperand* b = two->right;
    if (a && b && a->kind == kOperandConst && b->kind == kOperandConst &&
        !dynamic_cast<CAssignBaseOperation*>(operation)) {
      int64_t x = b->GetConstValue(), y = a->GetConstValue();
      int64_t folded = 0;
      bool condition = false;
      if (dynamic_cast<CPlusBaseOperation*>(operation)) folded = x + y;
      else if (dynamic_cast<CMinusOperation*>(operation)) folded = x - y;
      else if (dynamic_cast<CMulOperation*>(operation)) folded = x * y;
      else if (dynamic_cast<CAndBaseOperation*>(operation)) folded = x & y;
      else if (dynamic_cast<COrOperation*>(operation)) folded = x | y;
      else if (dynamic_cast<CLshiftOperation*>(operation)) folded = x << y;
      else if (dynamic_cast<CEquBaseOperation*>(operation)) folded = x == y, condition = true;
      else if (dynamic_cast<CNequBaseOperation*>(operation)) folded = x != y, condition = true;
      else if (dynamic_cast<CLessOperation*>(operation)) folded = x < y, condition = true;
      folded = condition ? folded : CutToWidth(folded, a, b);
      COperand* result = NewConstOperand(int32_t(folded), GetConstantType(folded), 0);
      result->value = folded;
      if (condition && two->result && two->result->kind == kResultCondition) {
        SInstr jump;
        jump.code = folded ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE;
        jump.operand = folded ? two->result->target2 : two->result->target1;
        result->list1.push_back(jump);
      }
      return result;
    }
    COperand* result = NewCodeOperand();
    for (COperand* part : {a, b})
      if (part) MoveAllToList1(result, part);
    SInstr marker;
    marker.code = kMarkerCode;
    marker.file_id = uint32_t(file_id);
    marker.line = line;
    CVar* var = b && b->GetVar() ? b->GetVar() : a && a->GetVar() ? a->GetVar() : nullptr;
    marker.operand = var ? var->id : 0;
    result->list1.push_back(marker);
    if (b) {
      result->data_type = b->data_type;
      result->pointer_level = b->pointer_level;
    }
    return result;
  }
  COperand* result = NewCodeOperand();
  if (auto* one = dynamic_cast<C1OpOperation*>(operation)) {
    if (one->operand) {
      result->data_type = one->operand->data_type;
      result->pointer_level = one->operand->pointer_level;
    }
    if (dynamic_cast<CVarAddrOperation*>(operation)) {
      result->pointer_level = uint16_t(result->pointer_level + 1);
      return result;  // the address itself needs no record here
    }
  }
  SInstr marker;
  marker.code = kMarkerCode;
  marker.file_id = uint32_t(file_id);
  marker.line = line;
  result->list1.push_back(marker);
  return result;
}

struct Translation {
  std::unique_ptr<CompilationUnit> unit;
  std::string messages;
  int errors = 0;
  bool parsed = false;

  CGlobalScope* global() const { return unit->global_scope(); }
  CFunction* Function(const std::string& name) const {
    for (CFunction* f : global()->functions)
      if (f->name == name) return f;
    return nullptr;
  }
  CVar* Var(const std::string& name) const {
    return global()->FindVar(name, nullptr, false, nullptr);
  }
  bool EnumValue(const std::string& element, int64_t* value) const {
    return global()->FindEnumElement(element, nullptr, value, nullptr);
  }
};

struct TranslateOptions {
  bool fake_generator = true;
  bool zero_statics = true;
  int warning_level = 1;
  // Without the optimiser's passes: the translation's own layout.
  bool optimize = true;
  // Replaces the fake when set.
  OperationGenerator generator = nullptr;
  // Replaces the passes over each complete function body when set.
  FunctionBodyOptimizer body_passes = nullptr;
  // Changes the parsed tree before it is translated: shapes the grammar
  // does not produce.
  std::function<void(std::vector<ParseNode>*)> edit_tree;
};

inline std::vector<uint32_t> Codes(const InstrList& list) {
  std::vector<uint32_t> codes;
  for (const SInstr& r : list) codes.push_back(r.code);
  return codes;
}

// The exit and closing steps of a definition without any pass between them.
inline void BareFunctionBody(CFunction*, const FunctionBodySteps& steps) {
  if (steps.append_function_exit) steps.append_function_exit();
  if (steps.close_function) steps.close_function();
}

inline std::unique_ptr<Translation> Translate(const std::string& source,
                                              TranslateOptions options = {}) {
  auto result = std::make_unique<Translation>();
  CompilerSettings& settings = Settings();
  settings = CompilerSettings();
  settings.TargetName = "PIC18F452";
  settings.InitUninitializedStatics = options.zero_statics;
  settings.WarningLevel = options.warning_level;
  BindModelToDriver();
  ResetDiagnosticStates();
  ErrorCount = 0;
  WarningCount = 0;
  result->unit = std::make_unique<CompilationUnit>();
  SetOperationGenerator(options.generator          ? options.generator
                        : options.fake_generator ? FakeGenerator
                                                 : nullptr);
  SetFunctionBodyOptimizer(options.body_passes ? options.body_passes
                           : options.optimize   ? nullptr
                                                : BareFunctionBody);
  std::vector<char> buffer(source.begin(), source.end());
  buffer.push_back('\0');
  SourcePosition start;
  start.file = "t.c";
  ::testing::internal::CaptureStderr();
  UnitParse unit = ParseCppUnit(buffer.data(), buffer.data() + source.size(), start);
  result->parsed = unit.hit && ErrorCount == 0 &&
                   (unit.full || TrailingInputCheck(unit.stop_pointer, buffer.data() + source.size()));
  if (result->parsed && options.edit_tree) options.edit_tree(&unit.nodes);
  if (result->parsed) TranslateUnit(unit);
  result->messages = ::testing::internal::GetCapturedStderr();
  result->errors = ErrorCount;
  SetOperationGenerator(nullptr);
  SetFunctionBodyOptimizer(nullptr);
  return result;
}

}  // namespace testing_support
}  // namespace ardix
}  // namespace tarvix
