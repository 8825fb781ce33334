// Names, constants, strings, parentheses, member access, index chains,
// calls and their template-argument lists.
#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "grammar/expression/grammar_expression.h"

namespace tarvix {
namespace halcyra {

void grammar_expression::define_primary() {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_pass;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  const OperandPtr no_operand;
  const auto none = phx::val(no_operand);
  const auto fail = !eps;

  subscripts = +(lit('[') >> stat(_r1)[phx::push_back(_val, _1)] >> lit(']'));

  // _a position, _b name, _c qualifiers, _d the first '['; the position is
  // taken in place, as in unary, without a call of `here`.
  primary =
      qi::raw[eps][_a = _1] >>
      (identifier.operator_name[_val = phx::bind(&id_operand_impl, _a, _r1, _1)] |
       (lit('(') >> stat(_r1)[_val = _1] >> lit(')') >>
        -(qi::raw[&lit('[')][_d = _1] >>
          subscripts(_r1)[_val = phx::bind(&index_list_impl, _d, _r1, _val, _1)])) |
       qi::raw[literal[_val = phx::bind(&constant_impl, _a, _r1, _1)]]
              [_val = phx::bind(&literal_type_impl, _1, _r1, _val)] |
       (eps(!phx::bind(&grammar_expression::type_reading_failed, this, _a, _r1)) >>
        +(datatypes(_r1)[phx::push_back(_c, _1)] >> lit("::")) >> identifier[_b = _1] >>
        eps[_val = phx::bind(&qualified_name_impl, _a, _r1, _b, _c)] >>
        -(qi::raw[&lit('[')][_d = _1] >>
          subscripts(_r1)[_val = phx::bind(&index_list_impl, _d, _r1, _val, _1)])) |
       (identifier[_b = _1] >> lit('.') >>
        literal[_val = phx::bind(&bit_access_impl, _a, _r1, _b, _1)] >> eps(_val != none)) |
       (identifier[_val = phx::bind(&identifier_impl, phx::cref(lookup), _a, _r1, _1)] >>
        -(qi::raw[&lit('[')][_d = _1] >>
          subscripts(_r1)[_val = phx::bind(&index_list_impl, _d, _r1, _val, _1)])) |
       lit("nullptr")[_val = phx::bind(&nullptr_impl, _a, _r1)] |
       string[_val = phx::bind(&string_operand_impl, _a, _r1, _1)]);

  // _a position, _b member name, _c the first '['
  postfix =
      primary(_r1)[_val = _1] >> qi::raw[eps] >>
      *((qi::raw[lit("->")][_a = _1] >> identifier[_b = _1] >>
         eps[_val = phx::bind(&member_ptr_impl, _a, _r1, _val, _b)] >>
         -(qi::raw[&lit('[')][_c = _1] >>
           subscripts(_r1)[_val = phx::bind(&index_impl, _c, _r1, _val, _1)])) |
        (qi::raw[lit('.')][_a = _1] >> identifier[_b = _1] >>
         eps[_val = phx::bind(&member_impl, _a, _r1, _val, _b)] >>
         -(qi::raw[&lit('[')][_c = _1] >>
           subscripts(_r1)[_val = phx::bind(&index_impl, _c, _r1, _val, _1)])) |
        call_suffix(_r1, _val)[_val = _1]);

  call_arguments = lit('(') >> -(stat(_r1)[phx::push_back(_r2, _1)] % ',') >> lit(')');

  // A '<' after a template name first tries explicit template arguments;
  // a reading that failed at a position is not tried there again.
  call_suffix =
      here[_a = _1] >>
      ((&lit('<') >>
        eps(phx::bind(&grammar_expression::template_reading_open, this, _r1, _r2, _a)) >>
        template_arguments(_r1)[_b = _1] >> call_arguments(_r1, _c)) |
       (&lit('<') >> eps[phx::bind(&grammar_expression::template_reading_failed, this, _a)] >>
        fail) |
       call_arguments(_r1, _c)) >>
      eps[_val = phx::bind(&function_call_impl, _a, _r1, _r2, _b, _c)];

  template_arguments = qi::raw[lit('<')][_a = _1] >> -(template_argument(_r1, _val) % ',') >>
                       lit('>');

  // _a position, _b identifier, _c literal value, _d volatile among a
  // type's leading words; it or one written after the type is kept in the
  // argument's type ("u8 volatile *" is "volatile u8 *"), as is that of a
  // type parameter's argument its name stands for ("pick<T>(p)" in an
  // instance whose T is volatile u8 *)
  template_argument =
      (eps[_d = false] >>
       -(&(-datatypes.kw_const >> datatypes.memory[_d = phx::bind(&says_volatile, _1)])) >>
       full_type(_r1)[phx::bind(&type_argument_impl, _r2,
                                phx::bind(&volatile_type_impl, _r1, _1,
                                          _d || phx::ref(datatypes.volatile_after_type) ||
                                              phx::ref(datatypes.volatile_argument_named)))]) |
      (qi::raw[identifier[_b = _1]][_a = _1] >> &(lit(',') | lit('>')) >>
       eps[_pass = phx::bind(&constant_argument_impl, phx::cref(lookup), _a, _r1, _r2, _b)]) |
      (qi::raw[literal[_c = _1]][_a = _1] >> &(lit(',') | lit('>')) >>
       eps[phx::bind(&value_argument_impl, _a, _r1, _r2, _c)]) |
      stat_t(_r1)[phx::bind(&expression_argument_impl, _r2, _1)];
}

}  // namespace halcyra
}  // namespace tarvix
