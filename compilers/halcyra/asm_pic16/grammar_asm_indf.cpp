#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_pic16/asm_pic16_grammars.h"
#include "asm_pic16/enhanced_core.h"
#include "asm_pic16/indirect_form.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {
namespace {

// The form codes of one mnemonic: those of moviw, or of movwi when `movwi`
// is set, in the order of indirect_form.
struct form_impl {
  typedef uint32_t result_type;
  uint32_t operator()(bool movwi, uint32_t moviw_form) const {
    if (moviw_form == kMoviwIndexed) return movwi ? kMovwiIndexed : kMoviwIndexed;
    return movwi ? moviw_form - kMoviwPreIncrement + kMovwiPreIncrement : moviw_form;
  }
};

struct apply_impl {
  typedef void result_type;
  SInstr* record;
  void operator()(uint32_t form, int64_t fsr) const { apply_indirect_form(*record, form, fsr); }
};

}  // namespace

grammar_asm_indf::grammar_asm_indf(const asm_context& context, SInstr& record, bool flag)
    : grammar_asm_indf::base_type(start), operand(context, flag) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_r1;
  using qi::_r2;
  using qi::lit;
  namespace phx = boost::phoenix;
  const phx::function<unexpected_id_error__impl> unexpected(unexpected_id_error__impl{flag});
  const phx::function<store_low_bits_impl<uint16_t>> index(
      store_low_bits_impl<uint16_t>{&record.byte_index});
  const phx::function<apply_impl> apply(apply_impl{&record});
  const phx::function<form_impl> form;
  const asm_core_test enhanced = &is_enhanced_core;
  // _a: movwi rather than moviw; _b: the index or the FSR number. The
  // keywords are upper case only; a name where a number belongs is reported
  // and the statement read on.
  register_word = lit("INDF") | lit("FSR");
  start = (ascii_word("moviw")[_a = false] | ascii_word("movwi")[_a = true]) >>
          qi::eps(phx::bind(enhanced))[phx::ref(record.kind) = kModeVariable] >>
          ((lit("++") >> -register_word >> operand(_r1)[apply(form(_a, kMoviwPreIncrement), _1)]) |
           (lit("--") >> -register_word >> operand(_r1)[apply(form(_a, kMoviwPreDecrement), _1)]) |
           (operand(_r1)[_b = _1] >> '[' >> -register_word >>
            operand(_r1)[apply(form(_a, kMoviwIndexed), _1), index(_b)] >> ']') |
           (-register_word >> operand(_r1)[_b = _1] >>
            (lit("++")[apply(form(_a, kMoviwPostIncrement), _b)] |
             lit("--")[apply(form(_a, kMoviwPostDecrement), _b)] |
             qi::eps[apply(form(_a, kMoviwPlain), _b)])) |
           ((lit("++") | "--") >> identifier[unexpected(_r2, _1)]) |
           (identifier[unexpected(_r2, _1)] >> -(lit("++") | "--")));
}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
