// A fixture for the inline assembler's line compiler: a unit whose current
// function is "fn", and the records of a line compared with a table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asm_common/compile_asm_line.h"
#include "model/function.h"
#include "model/model_test_support.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

// An operand field: a number, or the id of a variable, function or label
// by name.
struct Val {
  Val(uint32_t number) : number(number) {}  // NOLINT: a table of plain numbers
  Val(const char* name) : name(name) {}     // NOLINT
  const char* name = nullptr;
  uint32_t number = 0;
};

// An expected record; the second operand only where the instruction has one.
struct Rec {
  uint32_t code;
  uint8_t kind;
  Val operand;
  uint16_t byte_index;
  uint32_t extra;
  Val operand2 = 0u;
  uint16_t byte_index2 = 0;
};

class AsmLineTest : public ModelTest {
 protected:
  // Lines are compiled as line `line` of "t.c".
  explicit AsmLineTest(uint16_t line) : line_(line) {}

  // The unit and its file; the variables and functions are the caller's.
  void SetUp() override {
    ModelTest::SetUp();
    file_id = uint32_t(global->GetFileId("t.c"));
  }

  uint32_t Id(const Val& v) {
    if (!v.name) return v.number;
    for (CFunction* function : global->functions)
      if (function->name == v.name) return function->id;
    if (CLabel* label = fn->FindLabel(v.name)) return label->id;
    CVar* var = fn->FindVar(v.name, nullptr, true, nullptr);
    EXPECT_NE(var, nullptr) << v.name;
    return var ? var->id : 0;
  }

  // The line's records, or none when the line failed.
  std::unique_ptr<COperand> Compile(const std::string& text, bool keep_optimisable = true,
                                    COperand* operand = nullptr) {
    return std::unique_ptr<COperand>(
        CompileAsmLine(text, file_id, line_, operand, "error in built-in assembly", keep_optimisable));
  }

  void ExpectRecords(const std::string& text, const std::vector<Rec>& expected) {
    SCOPED_TRACE(text);
    std::unique_ptr<COperand> code = Compile(text);
    ASSERT_NE(code, nullptr);
    const InstrList& list = *code->GetCodeList(1);
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const Rec& want = expected[i];
      const SInstr& got = list[i];
      EXPECT_EQ(got.code, want.code) << "record " << i;
      EXPECT_EQ(got.kind, want.kind) << "record " << i;
      EXPECT_EQ(got.operand, Id(want.operand)) << "record " << i;
      EXPECT_EQ(got.byte_index, want.byte_index) << "record " << i;
      EXPECT_EQ(got.extra, want.extra) << "record " << i;
      EXPECT_EQ(got.operand2, Id(want.operand2)) << "record " << i;
      EXPECT_EQ(got.byte_index2, want.byte_index2) << "record " << i;
      EXPECT_EQ(got.file_id, file_id) << "record " << i;
      EXPECT_EQ(got.line, line_) << "record " << i;
      EXPECT_EQ(got.extra2, 0u);
      EXPECT_EQ(got.reserved, 0u);
    }
  }

  std::string At(const std::string& text) { return "t.c(" + std::to_string(line_) + "): error: " + text; }

  uint32_t file_id = 0;
  CFunction* fn = nullptr;
  CFunction* sub = nullptr;

 private:
  uint16_t line_;
};

}  // namespace ardix
}  // namespace tarvix
