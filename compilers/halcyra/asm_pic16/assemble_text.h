// The two ways into the PIC12/16 inline assembler: the assembly of one
// statement's text into instruction records when its function's code is
// generated, and the syntax check of one statement while C source is
// parsed.
#pragma once

#include <memory>

#include "asm_common/asm_record.h"

namespace tarvix {
namespace halcyra {

class COperand;

namespace pic16 {

// Assembles the statement between `first` and `last` in the scope and gives
// the code operand holding its records between two optimisation markers
// (level 0 before, the default level after; none with a non-zero
// `marker_flag`). `code` receives the records when given, else a new code
// operand at the text's start does. Only blanks, line ends, line markers and
// a comment may follow the statement. On failure "failed to parse built-in
// assembly" is reported at `first` and the answer is empty. Nothing is kept
// between calls.
std::shared_ptr<COperand> AssembleText(const asm_context& context, const asm_iterator& first,
                                       const asm_iterator& last, const asm_scope& scope,
                                       std::shared_ptr<COperand> code = nullptr,
                                       int marker_flag = 0);

// The statement grammar's check of one assembly statement: true when a
// statement (with its optional comment) stands at `first`, which then stands
// after it, before the line end. Nothing is looked up, reported or kept;
// every name reads as 0.
bool RecogniseAssemblyStatement(asm_iterator& first, const asm_iterator& last);

}  // namespace pic16

// Makes pic16::AssembleText the assembler of the assembly operands that the
// code generation meets (function bodies and inline operator functions).
void install_pic16_assembler();
}  // namespace halcyra
}  // namespace tarvix
