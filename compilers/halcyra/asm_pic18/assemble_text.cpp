#include "asm_pic18/assemble_text.h"

#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_skipper.h"
#include "asm_pic18/asm_pic18_grammars.h"
#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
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
  const asm_location at = asm_location_of(first, scope);
  SInstr record = asm_cleared_record(0, at.file, at.line);
  if (!code) code = MakeTypedCodeOperand(nullptr, at.file, at.line);
  InstrList output = code->get_code();
  bool parsed = false;
  {
    grammar_asm grammar(context, record, output, false);
    asm_skipper skipper;
    if (marker_flag == 0) output.push_back(marker(kMarkerNoOptimisation, at));
    asm_iterator position = first;
    parsed = qi::phrase_parse(position, last, grammar(boost::phoenix::val(scope)), skipper,
                              qi::skip_flag::postskip) &&
             only_trailer_left(position, last);
  }
  if (!parsed) {
    report_error_at(first, "failed to parse built-in assembly");
    return nullptr;
  }
  if (marker_flag == 0) output.push_back(marker(kMarkerDefaultOptimisation, at));
  code->set_code(std::move(output));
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

}  // namespace halcyra
}  // namespace tarvix
