/*
 * Parses the whole value with one Spirit rule and writes the outputs only on success. No blanks
 * are skipped, so "A = 1" is refused.
 */
#include "definition_grammar.h"

#include <boost/optional.hpp>

#include "grammar_common.h"

namespace tarvix {
namespace make {

bool ParseDefinitionValue(const std::string& value, std::string* name, bool* has_number,
                          int32_t* number) {
  using namespace grammar;
  using qi::standard::char_;
  static const qi::rule<Iterator, std::string()> name_rule =
      qi::raw[(LetterChar() | char_('_')) >> *(LetterChar() | DigitChar() | char_('_'))];
  static const qi::int_parser<int32_t> integer;
  Iterator first = value.begin();
  boost::optional<int32_t> parsed;
  std::string parsed_name;
  bool ok = qi::parse(first, value.end(), name_rule >> -('=' >> integer), parsed_name, parsed);
  // For NAME=abc the optional part fails and backs up to '=', so parsing succeeds with text left
  // over; this check refuses it.
  if (!ok || first != value.end()) return false;
  *name = parsed_name;
  *has_number = static_cast<bool>(parsed);
  *number = parsed ? *parsed : -1;
  return true;
}

}  // namespace make
}  // namespace tarvix
