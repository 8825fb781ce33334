#include <malloc.h>

#include <string>
#include <vector>

#include "codegen/operations/switch_lowering.h"
#include "codegen/walk.h"
#include "driver/compile_file.h"
#include "driver/compiler_main.h"
#include "grammar/statement/statement_actions.h"
#include "symbols/template_context.h"
#if HALCYRA_PIC16
#include "asm_pic16/assemble_text.h"
#include "asm_pic16/pic16_asm_line.h"
#else
#include "asm_pic18/assemble_text.h"
#include "asm_pic18/pic18_asm_line.h"
#endif

namespace {

// A switch statement is lowered where it is parsed: the selector is tested
// against each case value and the clauses follow behind their labels.
void install_switch_lowering() {
  using namespace tarvix::halcyra;
  set_switch_lowering([](const lookup_list&, const position_range& keyword,
                         const scope_arg& scope, const OperandPtr& value, const case_list& cases,
                         const group_ptr&) {
    std::vector<SSwitchCase> entries;
    for (const case_entry& entry : cases) entries.push_back({entry.has_value, entry.value, entry.scope});
    OperandPtr selector = value;
    lower_switch(std::make_shared<IContext>(), keyword.begin(), scope, selector, entries);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // A long file (a switch of thousands of cases, each with an operator
  // instance of its own) grows the heap by most of a megabyte per case;
  // growing it in large steps saves the many small system calls.
  mallopt(M_TOP_PAD, 64 << 20);
  std::vector<std::string> args(argv, argv + argc);
  // The process ends when the run does: the unit's scopes need no freeing.
  tarvix::halcyra::leave_scopes_to_exit();
  // Constant expressions of declarations (enumeration values) are
  // generated while the source is parsed.
  tarvix::halcyra::install_generators();
  install_switch_lowering();
#if HALCYRA_PIC16
  // Inline assembly lines are recognised by the PIC12/16 assembler.
  tarvix::halcyra::install_pic16_asm_line();
  // Assembly texts in generated code go through the PIC12/16 assembler.
  tarvix::halcyra::install_pic16_assembler();
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic16Variant(), args);
#else
  // Inline assembly lines are recognised by the PIC18 assembler.
  tarvix::halcyra::install_pic18_asm_line();
  // Assembly texts in generated code go through the PIC18 assembler.
  tarvix::halcyra::install_pic18_assembler();
  return tarvix::halcyra::compiler_main(tarvix::halcyra::Pic18Variant(), args);
#endif
}
