#include "asm_pic18/pic18_asm_line.h"

#include <cstring>

#include "asm_pic18/assemble_text.h"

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
struct pic18_line_parser : qi::primitive_parser<pic18_line_parser> {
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
      if (RecogniseAssemblyStatement(at, end_of(first, limit)) &&
          at_line_end(at.position, limit)) {
        first = at;
        return true;
      }
      if (closing == line_end) break;
    }
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("PIC18 assembly line");
  }
};

class pic18_asm_line : public asm_line_recogniser {
 public:
  pic18_asm_line() { line_ = pic18_line_parser(); }
  const asm_line_rule& line() const override { return line_; }

 private:
  asm_line_rule line_;
};

}  // namespace

std::unique_ptr<asm_line_recogniser> make_pic18_asm_line(const lookup_list&) {
  return std::make_unique<pic18_asm_line>();
}

void install_pic18_asm_line() { set_asm_line_factory(&make_pic18_asm_line); }

}  // namespace halcyra
}  // namespace tarvix
