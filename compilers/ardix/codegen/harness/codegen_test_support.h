// A fresh unit for each code generation test, with helpers that make
// variables and operands.
#pragma once

#include <memory>
#include <string>

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimization_level.h"
#include "model/model_test_support.h"
#include "model/operand.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

class CodegenTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetCurrentScope(global.get());
    // Tests that count records see the expansion's own output.
    SetOptimizationLevel(0);
  }
  void TearDown() override {
    SetOptimizationLevel(2);
    SetCurrentScope(nullptr);
    ModelTest::TearDown();
  }
  CDataType* Int(int bits, bool is_signed) {
    return global->FindIntegerType(uint16_t(bits), is_signed, false);
  }
  CVar* Var(const std::string& name, int bits, bool is_signed = false) {
    return global->AddVar(name, Int(bits, is_signed), 0, nullptr, nullptr);
  }
  std::unique_ptr<COperand> VarOp(CVar* var) {
    return std::unique_ptr<COperand>(NewVarOperand(var, nullptr, 0));
  }
  std::unique_ptr<COperand> ConstOp(int64_t value, int bits, bool is_signed = false) {
    return std::unique_ptr<COperand>(new CConstOperand(value, Int(bits, is_signed), 0));
  }
  static SInstr Rec(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte = 0,
                    uint32_t extra = 0) {
    SInstr r;
    r.code = code;
    r.kind = kind;
    r.operand = operand;
    r.byte_index = byte;
    r.extra = extra;
    return r;
  }
  // A template record: selector, byte index.
  static SInstr T(uint32_t code, uint32_t selector = 0, uint16_t byte = 0, uint32_t extra = 0) {
    return Rec(code, kRecordSelector, selector, byte, extra);
  }
};

}  // namespace ardix
}  // namespace tarvix
