// asm and _asm: each recognised assembly line is kept as text in an
// assembly operand; it is assembled when its operand generates.
#include <boost/phoenix.hpp>

#include "grammar/statement/grammar_statement.h"

namespace tarvix {
namespace halcyra {

void grammar_statement::define_asm() {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::_r2;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  namespace phx = boost::phoenix;
  using qi::ascii::char_;
  using any_char = qi::standard::char_type;
  const any_char any;

  asm_stmt = (raw[kw_asm][_a = _1] | raw[kw__asm][_a = _1]) >>
             (asm_body(_r1, _a) |
              eps[phx::bind(&statement_error_impl, _a, "invalid assembly statement")] >>
                  qi::lexeme[*(char_ - line_end)]);

  asm_body =
      (lit('{') >> asm_lines(_r1, '}') >>
       (lit('}') |
        eps[phx::bind(&statement_error_impl, _r2, "missing closing curly bracket (2)")])) |
      (lit('(') >> lit('"') >> asm_lines(_r1, '"') >> lit('"') >>
       (lit(')') | eps[phx::bind(&statement_error_impl, _r2, "missing closing bracket (4)")]) >>
       *lit(';')) |
      qi::lexeme[(lit(';') | lit("//")) >> *(any - line_end)] | asm_line_entry(_r1);

  asm_line_entry = raw[asm_line->line()(_r1)][_a = _1] >>
                   here[phx::bind(&asm_block_impl, _a, _1, _r1)];

  // A line that is neither a comment nor assembly is reported, and the text
  // up to the closing character is passed over. The end of the input is no
  // such line: there only the missing closing character is reported.
  asm_lines =
      *(qi::lexeme[(lit(';') | lit("//")) >> *(any - line_end - qi::standard::char_(_r2))] |
        asm_line_entry(_r1) |
        (raw[&(any - qi::standard::char_(_r2))]
            [phx::bind(&statement_error_impl, _1, "invalid assembly statement")] >>
         (char_ - qi::standard::char_(_r2)) >> *(char_ - qi::standard::char_(_r2))));
}

}  // namespace halcyra
}  // namespace tarvix
