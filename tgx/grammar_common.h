// What every grammar of the library shares: the iterator over the text in
// memory, byte classes, and the keyword form.
#pragma once

#include <boost/spirit/include/qi.hpp>
#include <string>
#include <vector>

namespace tarvix {
namespace tgx {

namespace qi = boost::spirit::qi;
namespace spirit = boost::spirit;

using TextIterator = const char*;

// One byte whose unsigned value passes Test. Spirit's character classes
// assert on, or consult the locale for, bytes of 0x80 and above, yet exactly
// those bytes decide what may be skipped in these files; so the classes are
// spelt out on the byte value here.
template <bool (*Test)(unsigned char)>
struct byte_if_parser : qi::primitive_parser<byte_if_parser<Test>> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef char type;
  };

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute& attr) const {
    qi::skip_over(first, last, skipper);
    if (first == last || !Test(static_cast<unsigned char>(*first))) return false;
    spirit::traits::assign_to(*first, attr);
    ++first;
    return true;
  }

  template <typename Context>
  spirit::info what(Context&) const {
    return spirit::info("byte_if");
  }
};

inline bool IsAsciiByte(unsigned char c) { return c < 0x80; }
inline bool IsHighByte(unsigned char c) { return c >= 0x80; }
inline bool IsPrintableAscii(unsigned char c) { return c >= 0x21 && c <= 0x7E; }
inline bool IsAsciiNotLineEnd(unsigned char c) { return c < 0x80 && c != '\n' && c != '\r'; }
inline bool IsAsciiLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiWhiteSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool IsIdentifierStart(unsigned char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
}
inline bool IsIdentifierPart(unsigned char c) {
  return IsIdentifierStart(c) || c == '-' || c == '+';
}
inline bool IsBlockNamePart(unsigned char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '-';
}
inline bool IsMapNameChar(unsigned char c) { return IsIdentifierStart(c); }
inline bool IsNotQuote(unsigned char c) { return c != '"'; }
inline bool IsAsciiNotCloseBrace(unsigned char c) { return c < 0x80 && c != '}'; }

using white_space_parser = byte_if_parser<IsAsciiWhiteSpace>;

// A parser of our own as a terminal that Spirit's operators (*, +, -, >>,
// |) accept.
template <typename Parser>
typename boost::proto::terminal<Parser>::type AsTerminal() {
  typename boost::proto::terminal<Parser>::type terminal = {{}};
  return terminal;
}

template <bool (*Test)(unsigned char)>
typename boost::proto::terminal<byte_if_parser<Test>>::type byte_if() {
  return AsTerminal<byte_if_parser<Test>>();
}

// A keyword: its letters in either case, with no word boundary after it.
#define TGX_KEYWORD(text) (::boost::spirit::qi::standard::no_case[::boost::spirit::qi::lit(text)])

}  // namespace tgx
}  // namespace tarvix
