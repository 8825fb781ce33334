#include "grammar/function/grammar_function.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "grammar/function/function_actions.h"
#include "grammar/function/function_template_actions.h"
#include "grammar/function/own_header_body.h"
#include "grammar/grammar_words.h"
#include "grammar/refused_text.h"
#include "grammar/types/template_actions.h"

namespace tarvix {
namespace halcyra {

namespace {

scope_arg as_scope_arg(const FunctionPtr& function) { return function; }

}  // namespace

// The words template, inline, system, direct, indirect and void end where
// no identifier character follows: "systemInit" and "directory_t" are
// names, and "int templateCount();" is an ordinary prototype.
grammar_function::grammar_function(const lookup_list& lookup_)
    : grammar_function::base_type(start),
      lookup(lookup_),
      enums(lookup_),
      datatypes(lookup_, enums),
      templates(lookup_, datatypes),
      elements(lookup_, datatypes),
      statements(lookup_),
      expressions(lookup_, enums),
      num(lookup_, datatypes) {
  install_function_parser();
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_e;
  using qi::_f;
  using qi::_pass;
  using qi::_r1;
  using qi::_r2;
  using qi::_r3;
  using qi::_r4;
  using qi::_r5;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  const FunctionPtr no_function;
  const auto none = phx::val(no_function);
  const DatatypePtr no_type;
  const auto no_datatype = phx::val(no_type);
  const auto fscope = [](auto function) { return phx::bind(&as_scope_arg, function); };
  kw_template = word("template");
  kw_inline = word("inline");
  kw_system = word("system");
  kw_direct = word("direct");
  kw_indirect = word("indirect");
  kw_void = word("void");

  function_name = identifier.operator_name | identifier;
  qualified_name = (identifier[_val = _1] >> -(lit("::")[_val += "::"] >> function_name[_val += _1])) |
                   (lit("::")[_val = "::"] >> function_name[_val += _1]) | function_name[_val = _1];

  // _a pos, _b ptype, _c indirect, _d volatile among the leading words. A
  // type refused with its report takes the rest of the parameter along and
  // refuses the whole function.
  param = (kw_indirect[_c = true] | kw_direct[_c = false] | eps[_c = false]) >> raw[eps][_a = _1] >>
          eps[_d = false] >>
          -(&(-datatypes.kw_const >> datatypes.memory[_d = phx::bind(&says_volatile, _1)])) >>
          ((datatypes(_r1)[_b = _1, _d = _d || phx::ref(datatypes.volatile_after_type)] >>
            ((eps(_b == no_datatype) >>
              raw[refused_text_parser(RefusedText::kParameter)][_val = true,
                                                                phx::ref(refused_header) = true]) |
             (datatypes.transform(_r1, _b)[_b = _1] >>
              (elements(_r1, _b)[_val = phx::bind(&declare_param, _r1, _1, _c, _d)] |
               raw[eps][_val = phx::bind(&declare_unnamed_param, _1, _r1, _b, _c, _d)])))) |
           identifier[_pass = phx::bind(&param_identifier_error, _a, _1)] |
           literal[_pass = phx::bind(&param_constant_error, _a, _1)]);

  // _a pos, _b name, _c rtype, _d ptype, _e ptypes. A parameter whose
  // type was refused (reported) is taken here as by param: read again
  // there, its type would be reported a second time.
  fptr_param = datatypes(_r1)[_c = _1] >>
               ((eps(_c == no_datatype) >>
                 raw[refused_text_parser(RefusedText::kParameter)][_val = true,
                                                                   phx::ref(refused_header) = true]) |
                (datatypes.transform(_r1, _c)[_c = _1] >> lit('(') >> lit('*') >>
                 raw[eps][_a = _1] >> -identifier[_b = _1] >> lit(')') >> lit('(') >>
                 -((datatypes(_r1)[_d = _1] >>
                    datatypes.transform(_r1, _d)[phx::push_back(_e, _1)] >> -identifier) %
                   ',') >>
                 lit(')')[_val = phx::bind(&declare_fptr_param, _a, _r1, _e, _b, _c)]));

  params = (lit('(') >> -kw_void >> lit(')')) |
           (raw[lit('(')][_a = _1] >> ((fptr_param(_r1) | param(_r1))[_pass = _1] % ',') >>
            (lit(')') | eps[phx::bind(&error_text_impl, _a, "missing closing bracket (1)")]));
  params.name("grammar_function::params");

  // _a pos, _b fn, _c words, _d rtype, _e inline, _f system
  func_header =
      eps[_e = false, _f = false, phx::ref(refused_header) = false] >>
      *(storage_class[phx::push_back(_c, _1)] | kw_inline[_e = true] | kw_system[_f = true]) >>
      -(datatypes(_r1)[_d = _1] >> datatypes.transform(_r1, _d)[_d = _1]) >> raw[eps][_a = _1] >>
      qualified_name[_b = phx::bind(&create_function, _a, _r1, _c, _d, _1, _e, _f)] >>
      -tspecialisation(_r1, fscope(_b)) >> &lit('(') >> params(fscope(_b)) >>
      -(lit('@') >> (num(_r1)[phx::bind(&set_function_address, fscope(_b), _1)] |
                     identifier[phx::bind(&set_function_address_name, fscope(_b), _1)])) >>
      eps[_val = _b];
  func_header.name("grammar_function::func_header");

  // A literal argument's constant takes the literal's position.
  targ = (datatypes.argument_type(_r2)[_b = _1] >>
          datatypes.transform(_r1, _b)[phx::bind(&add_targ_type, _r2, _1)]) |
         (&raw[literal][_a = _1] >> literal[phx::bind(&add_targ_constant, _a, _r1, _r2, _1)]) |
         identifier[_pass = phx::bind(&add_targ_by_name, phx::cref(lookup), _r1, _r2, _1)] |
         expressions.stat(_r2)[_pass = phx::bind(&add_targ_operand, _r2, _1)];
  tspecialisation = lit('<') >> (targ(_r1, _r2) % ',') >> lit('>');
  tspecialisation.name("grammar_function::tspecialisation");

  // _a pos, _b tps, _c sscope, _d rtype, _e inline, _f system
  func_template =
      templates.tparams(_r1)[_b = _1, _e = false, _f = false] >>
      raw[eps][_a = _1, _c = phx::bind(&open_template_scope, _1, _r1, _b)] >>
      *(kw_inline[_e = true] | kw_system[_f = true]) >> -datatypes(_c)[_d = _1] >>
      qualified_name[_val = phx::bind(&create_template_function, _c, _1, _d, _f, _e)] >>
      eps(_val != none) >>
      ((&lit('<') >>
        ((tspecialisation(_r1, fscope(_val)) >>
          (&lit('(') | raw[eps][phx::bind(&error_text_impl, _1, "error in function declaration")])) |
         raw[eps][phx::bind(&error_text_impl, _1, "error in template specialisation")])) |
       &lit('(') | raw[eps][phx::bind(&error_text_impl, _1, "error in function declaration")]) >>
      params(fscope(_val)) >>
      -(lit('@') >> (num(_r1)[phx::bind(&set_function_address, fscope(_val), _1)] |
                     identifier[phx::bind(&set_function_address_name, fscope(_val), _1)])) >>
      (own_header_body_parser() | statements.block(fscope(_val))) >>
      raw[eps][_val = phx::bind(&register_function_template, _a, _r2, _val, _1)];
  func_template.name("grammar_function::func_template");

  // _a the body's block scope
  func_body = &lit('{') >>
              statements.block(fscope(_r5))[_a = _1, _val = phx::bind(&declare_function, _r4, _r1,
                                                                      _r2, _r3, _r5, true)] >>
              eps(_val != none) >> eps[_pass = phx::bind(&set_function_body, _val, _a)];
  func_body.name("grammar_function::func_body");

  func_block = &lit('{') >> statements.block(_r1)[_val = _1];
  func_block.name("grammar_function::func_block");

  // _a pos, _b hdr
  start = raw[eps][_a = _1] >>
          ((&kw_template >>
            (func_template(_r1, _r2) |
             (raw[eps][phx::bind(&error_text_impl, _1, "error in template declaration")] >>
              eps(false)))) |
           (func_header(_r1)[_b = _1] >>
            // A function refused for a parameter's type is passed over unmade.
            ((eps(phx::ref(refused_header)) >>
              (refused_text_parser(RefusedText::kBlock) | +lit(';'))) |
             func_body(_r1, _r2, _r3, _a, _b)[_val = _1] |
             +(lit(';')[_val = phx::bind(&declare_function, _a, _r1, _r2, _r3, _b, false)]) |
             raw[eps][phx::bind(&error_text_impl, _1, "missing function body or semicolon")])));
  start.name("grammar_function::start");
}

}  // namespace halcyra
}  // namespace tarvix
