// The bodies of function templates in the compiler's own headers. A
// template's body is read again, with its parameters bound, by every
// instantiation (it is recorded as text for that); reading it where the
// template is defined only checks it. The system header holds hundreds of
// such templates, the operators' kernels, and a program instantiates a few
// dozen of them: checking all of them again in every compile cost most of
// a small program's compile time. The headers the compiler ships are
// checked by their tests, so in them a body is passed over up to its
// closing brace (brackets nested, literals, comments and line markers
// taken as the parse takes them), and the template is registered with the
// same text as before. Bodies in any other file are parsed where they
// stand, and their messages come there.
#pragma once

#include <string>

#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"
#include "grammar/refused_text.h"
#include "grammar/statement/kept_arm_records.h"

namespace tarvix {
namespace halcyra {

// The folder (ending in '/') whose files count as the compiler's own, as
// the preprocessor's line markers name them; empty (the default): none.
// Set once, before the first compile.
void set_own_header_folder(const std::string& folder);

// True when the text at `at` comes from a file in that folder.
bool in_own_header(const my_position_iterator& at);

struct own_header_body_parser : qi::primitive_parser<own_header_body_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute&) const {
    Iterator it = first;
    qi::skip_over(it, last, skipper);
    if (it == last || *it != '{' || !in_own_header(it)) return false;
    // Where an earlier compile of the same text found its end.
    const char* end = nullptr;
    uint32_t lines = 0;
    bool after_cr = false;
    if (find_kept_body(it.position, &end, &lines, &after_cr) && end <= last.position) {
      it.position = end;
      it.line += lines;
      it.after_cr = after_cr;
      first = it;
      return true;
    }
    const Iterator open = it;
    if (!refused_text_detail::skip_block(it, last, skipper)) return false;
    keep_body(open.position, it.position, it.line - open.line, it.after_cr);
    first = it;
    return true;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("own_header_body");
  }
};

}  // namespace halcyra
}  // namespace tarvix
