// The frame of the assembly of one statement's text and of its syntax
// check, the same for every family: each family instantiates it with its
// top statement grammar (built as grammar(context, record, output,
// syntax_only)).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_skipper.h"
#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

constexpr int32_t kAsmMarkerNoOptimisation = 0;
constexpr int32_t kAsmMarkerDefaultOptimisation = -1;

// The optimisation-level record of the statement at `at`.
SInstr asm_optimisation_marker(int32_t level, const asm_location& at);

// What may follow a statement: line ends and comments (blanks and line
// markers go with the skipper), up to the end of the text.
bool asm_only_trailer_left(asm_iterator first, const asm_iterator& last);

// See the families' AssembleText.
template <class Grammar>
std::shared_ptr<COperand> assemble_asm_text(const asm_context& context, const asm_iterator& first,
                                            const asm_iterator& last, const asm_scope& scope,
                                            std::shared_ptr<COperand> code, int marker_flag) {
  // Building the grammars costs far more than a statement's parse, so each
  // thread keeps one, bound to a context slot, a record and a list that
  // every call sets afresh and leaves empty: no call sees another's state.
  struct Assembler {
    asm_context context;
    SInstr record;
    InstrList output;
    asm_skipper skipper;
    Grammar grammar{context, record, output, false};
  };
  thread_local Assembler assembler;
  struct Release {
    Assembler& a;
    ~Release() {
      a.context.reset();
      a.output.clear();
    }
  } release{assembler};

  const asm_location at = asm_location_of(first, scope);
  assembler.context = context;
  assembler.record = asm_cleared_record(0, at.file, at.line);
  if (!code) code = MakeTypedCodeOperand(nullptr, at.file, at.line);
  assembler.output = code->get_code();
  if (marker_flag == 0)
    assembler.output.push_back(asm_optimisation_marker(kAsmMarkerNoOptimisation, at));
  asm_iterator position = first;
  const bool parsed =
      qi::phrase_parse(position, last, assembler.grammar(boost::phoenix::val(scope)),
                       assembler.skipper, qi::skip_flag::postskip) &&
      asm_only_trailer_left(position, last);
  if (!parsed) {
    report_error_at(first, "failed to parse built-in assembly");
    return nullptr;
  }
  if (marker_flag == 0)
    assembler.output.push_back(asm_optimisation_marker(kAsmMarkerDefaultOptimisation, at));
  code->set_code(std::move(assembler.output));
  return code;
}

// See the families' RecogniseAssemblyStatement.
template <class Grammar>
bool recognise_asm_statement(asm_iterator& first, const asm_iterator& last) {
  // The check keeps nothing, so one grammar per thread serves every call;
  // its record and list are scratch.
  struct Checker {
    SInstr record;
    InstrList output;
    asm_context context = std::make_shared<IContext>();
    asm_skipper skipper;
    Grammar grammar{context, record, output, true};
  };
  thread_local Checker checker;
  checker.output.clear();
  asm_iterator position = first;
  if (!qi::phrase_parse(position, last, checker.grammar(boost::phoenix::val(asm_scope())),
                        checker.skipper, qi::skip_flag::dont_postskip))
    return false;
  first = position;
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
