#include "grammar/declaration/grammar_declaration.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "grammar/parse_stack_guard.h"
#include "grammar/refused_text.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

DatatypePtr add_declared_type(const scope_arg& scope, const DatatypePtr& type) {
  if (!scope || !type) return type;
  DatatypePtr registered = scope->add_type(type);
  return registered ? registered : type;
}

// A declaration outside every block whose type was refused (reported) is
// passed over to its end; its names are kept, so that their uses in the
// functions after it stand for nothing and say nothing more.
void refuse_names(const scope_arg& scope, const std::vector<std::string>& names) {
  ScopePtr global = scope ? scope->get_global_scope() : nullptr;
  std::shared_ptr<CGlobal_Scope> unit = global ? global->as_global_scope() : nullptr;
  if (!unit) return;
  for (const std::string& name : names) unit->add_refused_name(name);
}

}  // namespace

grammar_declaration::grammar_declaration(const lookup_list& lookup_)
    : grammar_declaration::base_type(start, "unnamed-grammar"),
      lookup(lookup_),
      enums(lookup_),
      expression(lookup_, enums),
      typedefs(lookup_, enums),
      templates(lookup_, expression.datatypes),
      fptr(lookup_, expression) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_e;
  using qi::_r1;
  using qi::_r2;
  using qi::_r3;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  grammar_datatype& datatypes = expression.datatypes;
  const DatatypePtr no_type;
  const auto none = phx::val(no_type);
  const qualifier_words no_words;
  auto semicolons = boost::proto::deep_copy(+lit(';'));

  // The three ways a declaration can go, tried in this order: a typedef,
  // a template definition, or storage words and a data type.
  start =
      qi::raw[eps][_a = _1] >>
      ((typedefs(_r1)[_c = _1] >>
        // Its type refused with a report: passed over as a declaration of
        // that type is; outside every block its names are kept, so that a
        // declaration of one of them goes the same way.
        ((eps(_c == none) >>
          ((eps(phx::ref(in_block)) >> refused_text_parser(RefusedText::kBlockRest)) |
           qi::raw[refused_text_parser(RefusedText::kDeclaration, &refused_names)]
                  [phx::bind(&refuse_type_names, _r1, phx::cref(refused_names))])) |
         semicolons[_c = phx::bind(&add_declared_type, _r1, _c)] |
         (decl(_r1, _c)[_b = _1] >> semicolons[_c = phx::bind(&add_declared_type, _r1, _c)]
                                            [phx::bind(&declare_variables, phx::cref(lookup), _a,
                                                       _r1, _b, _c, phx::val(no_words),
                                                       false)]))) |
       // A template whose head refused a parameter's type (reported) is
       // passed over with what it declares.
       (&lit("template") >> !templates.tparams(_r1) >> eps(phx::ref(templates.refused_param)) >>
        refused_text_parser(RefusedText::kDeclaration)) |
       (&lit("template") >>
        templates(_r1)[_c = _1] >> semicolons[phx::bind(&register_template_type, _r1, _c)]) |
       (eps[_e = false] >> *storage_class[phx::push_back(_d, _1)] >>
        -(&(-datatypes.kw_const >>
            datatypes.memory[phx::bind(&add_storage_words, _d, _1),
                             _e = phx::bind(&says_volatile, _1)])) >>
        datatypes(_r1)[_c = _1, _e = _e || phx::ref(datatypes.volatile_after_type) ||
                                     phx::ref(datatypes.volatile_argument_named)] >>
        // A type refused with its report: in a block the rest of the block
        // goes with the declaration, where its variables, unmade, would only
        // be reported again; outside every block the declaration alone.
        ((eps(_c == none) >>
          ((eps(phx::ref(in_block)) >> refused_text_parser(RefusedText::kBlockRest)) |
           qi::raw[refused_text_parser(RefusedText::kDeclaration, &refused_names)]
                  [phx::bind(&refuse_names, _r1, phx::cref(refused_names))])) |
         fptr_var(_r1, _c, _d) |
         (decl(_r1, _c)[_b = _1] >>
          semicolons[phx::bind(&declare_variables, phx::cref(lookup), _a, _r1, _b, _c, _d, _e)]) |
         (eps(phx::bind(&is_tag_type, _c)) >>
          semicolons[phx::bind(&register_tag_type, _r1, _c)]))));
  start.name("grammar_declaration::start");

  // An initialiser is read here only to find its end, in a scope of its own
  // so that what the reading builds stays behind; the variable's own
  // initialisation reads it again.
  decl = eps[_c = phx::bind(&make_private_scope, _r1)] >>
         ((datatypes.element(_r1, _r2)[_b = _1, phx::push_back(_val, _1)] >>
           -(lit('=') >> qi::raw[expression(_c) | init_list(_c, phx::bind(&variable_type, _b))]
                                [phx::bind(&set_var_initialiser, _b, _1)])) %
          ',');
  decl.name("grammar_declaration::decl");

  // Braces recurse once per level, so they ask the stack guard as operands do.
  init_list = qi::raw[eps][_a = _1][qi::_pass = phx::bind(&parse_stack_room, _a)] >>
              ((lit('{') >> (init_item(_r1, _r2, _val) % ',') >> lit('}')) |
               string[phx::bind(&expand_string_initialiser, _a, _val, _r1, _1)]);

  init_item =
      (qi::raw[eps][_a = _1] >>
       expression(_r1)[phx::bind(&add_init_element, _a, _r3, _r1, _r2, _1)]) |
      init_list(_r1, _r2)[phx::bind(&add_nested_list, _r3, _1)];

  fptr_var = fptr(_r1, _r2, _r3);
}

}  // namespace halcyra
}  // namespace tarvix
