#include "asm_pic18/assemble_text.h"

#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_skipper.h"
#include "asm_pic18/asm_pic18_grammars.h"
#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {
namespace {

constexpr int32_t kMarkerNoOptimisation = 0;
constexpr int32_t kMarkerDefaultOptimisation = -1;

SInstr marker(int32_t level, const asm_location& at) {
  SInstr record = asm_cleared_record(instr::DBG_OPTIMIZATION, at.file, at.line);
  record.operand = static_cast<uint32_t>(level);
  return record;
}

// What may follow a statement: line ends and comments (blanks and line
// markers go with the skipper), up to the end of the text.
bool only_trailer_left(asm_iterator first, const asm_iterator& last) {
  using qi::standard::char_;
  asm_skipper skipper;
  return qi::phrase_parse(
      first, last,
      *(char_("\r\n") | qi::lexeme[(qi::lit(';') | "//") >> *(char_ - char_("\r\n"))]) >> qi::eoi,
      skipper);
}

}  // namespace

std::shared_ptr<COperand> AssembleText(const asm_context& context, const asm_iterator& first,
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
    grammar_asm grammar{context, record, output, false};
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
  if (marker_flag == 0) assembler.output.push_back(marker(kMarkerNoOptimisation, at));
  asm_iterator position = first;
  const bool parsed = qi::phrase_parse(position, last, assembler.grammar(boost::phoenix::val(scope)),
                                       assembler.skipper, qi::skip_flag::postskip) &&
                      only_trailer_left(position, last);
  if (!parsed) {
    report_error_at(first, "failed to parse built-in assembly");
    return nullptr;
  }
  if (marker_flag == 0) assembler.output.push_back(marker(kMarkerDefaultOptimisation, at));
  code->set_code(std::move(assembler.output));
  return code;
}

bool RecogniseAssemblyStatement(asm_iterator& first, const asm_iterator& last) {
  // The check keeps nothing, so one grammar per thread serves every call;
  // its record and list are scratch.
  struct Checker {
    SInstr record;
    InstrList output;
    asm_context context = std::make_shared<IContext>();
    asm_skipper skipper;
    grammar_asm grammar{context, record, output, true};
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

void install_pic18_assembler() {
  SetAsmAssembler([](const std::shared_ptr<IContext>& context, const my_position_iterator& first,
                     const my_position_iterator& last, const std::shared_ptr<CScope>& scope,
                     const OperandPtr& code) {
    return AssembleText(context, first, last, scope, code) != nullptr;
  });
}

}  // namespace halcyra
}  // namespace tarvix
