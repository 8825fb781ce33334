#include "asm_common/asm_line_parser.h"

namespace tarvix {
namespace halcyra {

namespace {

// Blanks up to the limit or up to a '}' or '"', which the C statement
// reads next.
bool at_line_end(const char* from, const char* limit) {
  while (from != limit && (*from == ' ' || *from == '\t')) ++from;
  return from == limit || *from == '}' || *from == '"';
}

// One assembly statement on the rest of the line. The assembler reads a
// comment up to the line end, and a '"' may open its text operand, so the
// statement is first tried up to the line's first '}' or '"' (which may
// close the C statement's lines) and then up to the line end. Only blanks
// may follow it before the limit, a '}' or a '"'.
struct checked_line_parser : qi::primitive_parser<checked_line_parser> {
  checked_line_parser(asm_statement_check check, const char* what) : check(check), what_(what) {}

  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  template <typename Context, typename Skipper, typename Attribute>
  bool parse(my_position_iterator& first, const my_position_iterator& last, Context&,
             const Skipper& skipper, Attribute&) const {
    qi::skip_over(first, last, skipper);
    const char* line_end = first.position;
    while (line_end != last.position && *line_end != '\n' && *line_end != '\r') ++line_end;
    const char* closing = first.position;
    while (closing != line_end && *closing != '}' && *closing != '"') ++closing;
    for (const char* limit : {closing, line_end}) {
      my_position_iterator at = first;
      if (check(at, end_of(first, limit)) && at_line_end(at.position, limit)) {
        first = at;
        return true;
      }
      if (closing == line_end) break;
    }
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info(what_);
  }

  asm_statement_check check;
  const char* what_;
};

class checked_asm_line : public asm_line_recogniser {
 public:
  checked_asm_line(asm_statement_check check, const char* what) {
    line_ = checked_line_parser(check, what);
  }
  const asm_line_rule& line() const override { return line_; }

 private:
  asm_line_rule line_;
};

}  // namespace

std::unique_ptr<asm_line_recogniser> make_checked_asm_line(asm_statement_check check,
                                                           const char* what) {
  return std::make_unique<checked_asm_line>(check, what);
}

}  // namespace halcyra
}  // namespace tarvix
