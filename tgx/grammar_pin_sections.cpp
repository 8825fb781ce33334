/*
 * Defines the rules that turn GPIO and PORT blocks into Port records and Group blocks into named
 * member lists. The two pin blocks store their lists through small actions, whereas a group is
 * filled straight from its attributes in member order.
 */
#include "tgx/grammar_pin_sections.h"

#include <boost/phoenix/bind/bind_function.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

using qi::lit;
namespace phx = boost::phoenix;

namespace {
void SetPins(Port& port, const std::vector<NameList>& pins) { port.pinNames = pins; }
void SetLetter(Port& port, char letter) { port.name.assign(1, letter); }
}  // namespace

grammar_gpio::grammar_gpio() : grammar_gpio::base_type(start) {
  // "RA0|AN0", "" gives two pins, the first with two names and the second with one empty name, so
  // positions are kept.
  pins = TGX_KEYWORD("PinNames") >> lit('=') >> (name_list % lit(',')) >> lit(';');
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("GPIO") >> lit('{') >>
          pins[phx::bind(&SetPins, qi::_val, qi::_1)] >> lit('}');
}

grammar_port::grammar_port() : grammar_port::base_type(start) {
  pins = TGX_KEYWORD("PinNames") >> lit('=') >> (name_list % lit(',')) >> lit(';');
  // The letter is any 7-bit character after the skip, kept as written.
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("PORT") >>
          byte_if<IsAsciiByte>()[phx::bind(&SetLetter, qi::_val, qi::_1)] >> lit('{') >>
          pins[phx::bind(&SetPins, qi::_val, qi::_1)] >> lit('}');
}

grammar_group::grammar_group() : grammar_group::base_type(start) {
  // An identifier cannot start with '-', so a lone dash needs its own alternative; it is kept as a
  // member like a name.
  member = qi::standard::string("-") | qi::lexeme[identifier];
  start = TGX_KEYWORD("Group") >> qi::lexeme[identifier] >> lit('{') >> (member % lit(',')) >>
          lit('}');
}

}  // namespace tgx
}  // namespace tarvix
