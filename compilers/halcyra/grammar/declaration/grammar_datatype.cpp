#include "grammar/declaration/grammar_datatype.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/grammar_enum.h"
#include "grammar/declaration/type_actions.h"
#include "grammar/grammar_words.h"
#include "grammar/refused_text.h"
#include "grammar/types/plaintype_actions.h"
#include "symbols/refused_member.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

qualifier_words without_const(const qualifier_words& words) {
  qualifier_words kept;
  for (const auto& word : words)
    if (word != "const") kept.push_back(word);
  return kept;
}

// An argument type refused with its report (an unknown enum) was added to
// the template use as an empty type.
bool has_refused_argument(const scope_arg& container) {
  if (!container) return false;
  for (const template_arg& argument : container->get_template_args()) {
    const DatatypePtr* type = boost::get<DatatypePtr>(&argument);
    if (type && !*type) return true;
  }
  return false;
}

// The declarators of a member passed over for its refused type (reported)
// name members whose uses say nothing more.
void refuse_members(const scope_arg& container, const position_range& text) {
  if (!container) return;
  std::vector<std::string> names;
  my_position_iterator it = text.begin();
  refused_text_detail::skip_declaration(it, text.end(), grammar_skipper(), &names);
  for (const std::string& name : names) add_refused_member(container, name);
}

}  // namespace

grammar_datatype::grammar_datatype(const lookup_list& lookup_, grammar_enum& enums_)
    : grammar_datatype::base_type(start),
      lookup(lookup_),
      enums(enums_),
      element(lookup_, *this),
      plaintype(lookup_) {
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
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  const DatatypePtr no_type;
  const auto none = phx::val(no_type);

  kw_const = word("const", EWordEnd::kAlnumOrUnderscore);
  kw_volatile = word("volatile", EWordEnd::kAlnumOrUnderscore);
  kw_struct = word("struct", EWordEnd::kAlnumOrUnderscore);
  kw_union = word("union", EWordEnd::kAlnumOrUnderscore);
  kw_enum = word("enum", EWordEnd::kAlnumOrUnderscore);
  here = qi::raw[eps];

  start = datatype(_r1)[_val = _1];

  // A qualifier written after the type qualifies it as one written before
  // does ("u8 const k" is "const u8 k"). The flags are set only once the
  // type itself is read, since a body or template argument inside it reads
  // types of its own.
  datatype = (kw_const[_a = true] | eps[_a = false]) >>
             qi::raw[naked_datatype(_r1)[_val = _1]]
                    [phx::ref(volatile_argument_named) = phx::bind(&reads_volatile_argument, _1)] >>
             eps[phx::ref(volatile_after_type) = false] >>
             *(kw_const[_a = true] | kw_volatile[phx::ref(volatile_after_type) = true]) >>
             eps[_val = phx::bind(&handle_type_impl, _r1, _val, _a)];

  naked_datatype =
      -memory[_a = phx::bind(&without_const, _1)] >>
      ((&kw_enum >> enums(_r1)[_val = _1]) |
       (eps[phx::ref(refused_argument) = false] >>
        container(_r1, _a, phx::val(TemplateParams()),
                  false)[_val = _1, _pass = _1 != none || phx::ref(refused_argument)]) |
       plaintype(_r1, _a)[_val = _1] |
       // The name of a typedef refused with its report: no type, and
       // nothing more to say.
       (identifier[_pass = phx::bind(&is_refused_type_name, _r1, _1)] >> eps[_val = none])) >>
      eps[_val = phx::bind(&rom_type_impl, _r1, _val, _a)];

  // _a phrase position, _b container, _c kind, _d name, _e mode, _f is-template
  auto validate = [&](unsigned mode) {
    return phx::bind(&validate_container_impl, _a, _r1, _b, mode, _f);
  };
  container =
      here[_a = _1] >> eps[_c = 0xFFFFu, _f = _r4] >>
      ((eps(_f) >> (kw_struct[_c = 2u] | kw_union[_c = 3u]) >> identifier[_d = _1] >>
        eps[_e = 1u]) |
       ((kw_struct[_c = 2u] | kw_union[_c = 3u]) >> eps[_e = 0u] >> -identifier[_d = _1]) |
       (identifier[_d = _1] >> eps[_e = 3u] >>
        eps[_pass = phx::bind(&template_kind_impl, _a, _r1, _d, _c) ||
                    phx::bind(&container_kind_impl, phx::cref(lookup), _a, _r1, _d, _c)])) >>
      eps[_b = phx::bind(&container_impl, phx::cref(lookup), _a, _r1, _d, _c, _r3, _f)] >>
      -targs(_r1, _b) >>
      // A use whose argument type was refused (reported) is refused with
      // it: the declaration it begins is passed over.
      ((eps(phx::bind(&has_refused_argument, _b)) >>
        eps[_val = none, phx::ref(refused_argument) = true]) |
       (&lit('{') >>
        ((eps(_e != 3u) >> container_body(_b) >> eps[_val = validate(kDefinitionMode)] >>
          eps(_val != none)) |
         (eps(_e != 3u) >>
          here[phx::bind(&datatype_error_impl, _1, _r1, "failed to parse container body"),
               _val = none]) |
         here[phx::bind(&datatype_error_impl, _1, _r1, "unexpected container body"), _val = none])) |
       (&lit(';') >>
        ((eps(_e == 0u) >> eps[_val = validate(kDeclarationMode)] >> eps(_val != none)) |
         (eps(_e == 3u) >> eps[_val = validate(kUseMode)] >> eps(_val != none)) |
         here[phx::bind(&datatype_error_impl, _1, _r1, "unexpected container definition"),
              _val = none])) |
       (!lit('(') >> eps(_e != 1u) >> eps[_val = validate(kUseMode)] >> eps(_val != none)));

  // _a the brace, _b an enum type
  container_body =
      qi::raw[lit('{')][_a = _1] >> eps[_pass = phx::bind(&check_body_impl, _a, _r1)] >>
      *(member(_r1) |
        (enums(_r1)[_b = _1] >>
         (+lit(';') | (here[phx::bind(&datatype_error_impl, _1, _r1, "missing semicolon")] >>
                       eps[_pass = phx::bind(&discard_type_impl, _r1, _b)])))) >>
      (lit('}')[phx::bind(&mark_body_impl, _r1)] |
       eps[phx::bind(&datatype_error_impl, _a, _r1, "missing closing curly bracket")]);

  // _a a declarator's position, _b the member type, _c volatile among its
  // leading words; a type refused with a report (an unknown enum, a second,
  // different body of an enum) skips its declarators, whose names are kept.
  member = eps[_c = false] >> -(&(-kw_const >> memory[_c = phx::bind(&says_volatile, _1)])) >>
           datatype(_r1)[_b = _1, _c = _c || phx::ref(volatile_after_type) ||
                                      phx::ref(volatile_argument_named)] >>
           ((eps(_b == none) >>
             qi::raw[*(qi::char_ - lit(';') - lit('}'))][phx::bind(&refuse_members, _r1, _1)] >>
             *lit(';')) |
            (((here[_a = _1] >> element(_r1, _b)[phx::bind(&add_member_impl, _a, _r1, _1, _c)]) %
              ',') >>
             (+lit(';') |
              // A structure, union or class holds data members alone.
              (&lit('(') >> here[phx::bind(&datatype_error_impl, _a, _r1,
                                           "member functions are not supported")]) |
              here[phx::bind(&datatype_error_impl, _1, _r1, "missing semicolon")])) |
            (fptr_member(_r1, _b) >>
             (+lit(';') | here[phx::bind(&datatype_error_impl, _1, _r1, "missing semicolon")])) |
            eps[_pass = phx::bind(&discard_type_impl, _r1, _b)]);

  // A function pointer, or an array of them, written without a typedef:
  // read as a declaration's, its parameter list as a typedef's (empty
  // parentheses take none), a member of the type the typedef would name.
  fptr_member =
      transform(_r1, _r2)[_e = _1] >> lit('(') >> lit('*') >> here[_a = _1] >>
      identifier[_b = _1] >> -element.dimensions(_r1, _f) >> lit(')') >> lit('(') >>
      -((datatype(_r1)[_d = _1] >> transform(_r1, _d)[phx::push_back(_c, _1)] >> -identifier) %
        ',') >>
      lit(')') >>
      eps[phx::bind(&add_fptr_member_impl, phx::cref(lookup), _a, _r1, _e, _c, _b, _f)];

  // _a volatile among the leading words
  argument_type = eps[_a = false] >>
                  -(&(-kw_const >> memory[_a = phx::bind(&says_volatile, _1)])) >>
                  datatype(_r1)[_val = phx::bind(&volatile_type_impl, _r1, _1,
                                                 _a || phx::ref(volatile_after_type))];
  argument_type.name("grammar_datatype::argument_type");

  // _a the '<', _b an argument type; arguments already added stay when the
  // '>' is missing. Type arguments are looked up from the container.
  targs = qi::raw[lit('<')][_a = _1] >>
          (((argument_type(_r2)[_b = _1] >>
             transform(_r2, _b)[phx::bind(&add_targ_type_impl, _a, _r1, _r2, _1)]) |
            literal[phx::bind(&add_targ_const_impl, _a, _r1, _r2, _1)]) %
           ',') >>
          lit('>');
  targs.name("grammar_datatype::targs");

  // _a pointer levels, _b reference; "* const" makes its level const, so
  // that a write to the pointer itself is reported.
  transform = (&(lit('*') | lit('&')) >>
               *(lit('*')[phx::push_back(_a, false)] >> -kw_const[phx::back(_a) = true]) >>
               (lit('&')[_b = true] | eps[_b = false]) >>
               eps[_val = phx::bind(&derive_type_impl, _r1, _r2, _a, _b)]) |
              eps[_val = _r2];
}

}  // namespace halcyra
}  // namespace tarvix
