// Units built through the symbol and operand interfaces for the object
// writer's tests.
#pragma once

#include <memory>
#include <string>

#include "ir/instr_list.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "object/image_decoder.h"
#include "object/object_writer.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

struct STestUnit {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  uint32_t file = 0;

  STestUnit() {
    global->add_file_name("t.c");
    file = global->find_file_id("t.c");
  }
  SourceRange At(uint16_t line) const {
    my_position_iterator at = MakeDeclRecord(global, file, line);
    return SourceRange{at, at};
  }
  DatatypePtr Type(const char* name) const { return global->find_type(name, false); }
  std::shared_ptr<CFunction> Function(const char* name, uint16_t line,
                                      const DatatypePtr& returns = nullptr) {
    auto function = std::make_shared<CFunction>(At(line), name, global, returns, false, false);
    function->set_has_body();
    global->add_function(function);
    return function;
  }
  // One operand unit holding the code.
  void Code(const std::shared_ptr<CScope>& scope, const InstrList& code) const {
    OperandPtr operand = MakeTypedCodeOperand(nullptr, file, 1);
    operand->set_code(code);
    scope->add_unit(SUnit{kOperandUnit, operand, nullptr, nullptr, nullptr});
  }
  SInstr Instr(uint32_t code, uint8_t mode = 0, uint32_t operand = 0, uint16_t line = 3) const {
    SInstr record;
    record.code = code;
    record.kind = mode;
    record.operand = operand;
    record.file_id = file;
    record.line = line;
    return record;
  }
  // The image, decoded; fails the test when it does not decode.
  SDecodedImage Decode() const;
};

}  // namespace halcyra
}  // namespace tarvix
