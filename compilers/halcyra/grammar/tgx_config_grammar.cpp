/*
 * Picks the configuration blocks out of a target description and stores them in the caller's
 * table. At each place the start rule tries a block and, where none fits, passes over one
 * character, so text around the blocks never fails the parse. A block gathers its name and fields
 * in rule locals, and only its closing brace copies them into the table.
 */
#include <boost/phoenix.hpp>

#include "grammar/tgx_grammar.h"

namespace tarvix {
namespace halcyra {

namespace {

// Keeps the low 32 bits: -3 stays -3, and 0xFFFFFFFF becomes -1.
void set_address(ConfigElement* element, int64_t address) {
  element->address = static_cast<int32_t>(static_cast<uint32_t>(address));
}
void set_mask(ConfigElement* element, int64_t mask) { element->mask = mask; }
void add_setting(ConfigElement* element, int64_t value, const std::string& name,
                 const std::string& text) {
  element->settings.push_back(ConfigSetting{value, name, text});
}

}  // namespace

void add_config_impl(tgx_config_table* config, const std::string& name,
                     const ConfigElement& element) {
  (*config)[name] = element;
}

grammar_tgx::grammar_tgx(tgx_config_table* config) : grammar_tgx::base_type(start) {
  using qi::_1;
  using qi::_2;
  using qi::_3;
  using qi::_a;
  using qi::_b;
  using qi::lexeme;
  using qi::lit;
  using qi::standard::char_;
  using qi::standard::no_case;
  namespace phx = boost::phoenix;

  // Each try of the rule gets fresh locals, so settings gathered before a mismatch never reach a
  // later block.
  block = no_case["targetconfig"] >> lexeme[tokens.word][_a = _1] >> '{' >>
          no_case["configregaddr"] >> '=' >>
          lexeme[tokens.number][phx::bind(&set_address, &_b, _1)] >> ';' >>
          no_case["configbitmask"] >> '=' >>
          lexeme[tokens.number][phx::bind(&set_mask, &_b, _1)] >> ';' >>
          no_case["configsettings"] >> '=' >>
          ((lexeme[tokens.number] >> ',' >> lexeme[tokens.quoted] >> ',' >>
            lexeme[tokens.quoted])[phx::bind(&add_setting, &_b, _1, _2, _3)] %
           ',') >>
          ';' >> lit('}')[phx::bind(&add_config_impl, config, _a, _b)];
  start = *(block | char_);
}

}  // namespace halcyra
}  // namespace tarvix
