/*
 * Matches one assembly statement, and a comment after it if there is one, by trying the statement
 * groups in turn until one fits. Most groups fill one shared record, which is appended to the
 * output once the group has matched. The data and list groups get the output list itself and have
 * no append action.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic16/asm_pic16_grammars.h"
#include "asm_pic16/enhanced_core.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

namespace {

struct append_impl {
  typedef void result_type;
  InstrList* output;
  const SInstr* record;
  void operator()() const { output->push_back(*record); }
};

}  // namespace

grammar_asm::grammar_asm(const asm_context& context, SInstr& record, InstrList& output, bool flag)
    : grammar_asm::base_type(start),
      label(record, flag),
      data(context, flag),
      list(flag),
      addfsr(context, record, flag),
      indf(context, record, flag),
      byteop(context, record, flag),
      fileop(context, record, flag),
      literal(context, record, flag, kLiteralMnemonics, &is_enhanced_core),
      bitop(context, record, flag),
      control(record, flag, kControlMnemonics, &is_enhanced_core),
      call(context, record, flag),
      branch(context, record, flag, kBranchMnemonics, &is_enhanced_core) {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  // The action holds pointers and copies the record when a group matches, not here, so record and
  // output must outlive the grammar.
  const phx::function<append_impl> append(append_impl{&output, &record});
  InstrList* const out = &output;
  comment = qi::lexeme[(qi::lit(';') | "//") >> *(char_ - char_("\r\n"))];
  // Spirit does not undo actions when an alternative fails, so a group must set every record field
  // it relies on.
  start = current_position()[_a = _1] >>
          (label(_r1, _a)[append()] | data(_r1, _a, phx::val(out)) | list(_r1, _a, phx::val(out)) |
           addfsr(_r1, _a)[append()] | indf(_r1, _a)[append()] | byteop(_r1, _a)[append()] |
           fileop(_r1, _a)[append()] | literal(_r1, _a)[append()] | bitop(_r1, _a)[append()] |
           control(_r1, _a)[append()] | call(_r1, _a)[append()] | branch(_r1, _a)[append()]) >>
          -comment;
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
