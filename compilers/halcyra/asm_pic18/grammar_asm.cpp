/*
 * Matches one PIC18 statement and appends its SInstr to the output list. The group grammars share
 * one record: they write fields into it while parsing, and the append action copies it once a
 * group has matched. The data and list grammars get the output list itself instead of an append
 * action.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_parsers.h"
#include "asm_pic18/asm_pic18_grammars.h"

namespace tarvix {
namespace halcyra {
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
      inherent(record, flag, kPic18InherentMnemonics),
      register_dest(context, record, flag),
      register_(context, record, flag),
      bit(context, record, flag),
      literal(context, record, flag, kPic18LiteralMnemonics),
      call(context, record, flag),
      branch(context, record, flag, kPic18BranchMnemonics),
      label(record, flag),
      data(context, flag),
      list(flag),
      movff(context, record, flag),
      lfsr(context, record, flag),
      table(record, flag, kPic18TableMnemonics) {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  const phx::function<append_impl> append(append_impl{&output, &record});
  InstrList* const out = &output;
  comment = qi::lexeme[(qi::lit(';') | "//") >> *(char_ - char_("\r\n"))];
  // The first group that matches wins, so the order matters: movff stands before register_dest,
  // whose table has movf, and bit stands before branch, since bcf begins with bc. Fields written
  // by a group that then fails stay written, as Spirit does not undo actions.
  start = current_position()[_a = _1] >>
          (label(_r1, _a)[append()] | data(_r1, _a, phx::val(out)) | list(_r1, _a, phx::val(out)) |
           movff(_r1, _a)[append()] | lfsr(_r1, _a)[append()] | table(_r1, _a)[append()] |
           register_dest(_r1, _a)[append()] | register_(_r1, _a)[append()] |
           literal(_r1, _a)[append()] | bit(_r1, _a)[append()] | inherent(_r1, _a)[append()] |
           call(_r1, _a)[append()] | branch(_r1, _a)[append()]) >>
          -comment;
}

}  // namespace halcyra
}  // namespace tarvix
