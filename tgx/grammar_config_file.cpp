#include "tgx/grammar_config_file.h"

#include <boost/phoenix/bind/bind_function.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

using qi::lit;
namespace phx = boost::phoenix;

namespace {

// Blanks and high bytes between tokens have been skipped by now, so a run of them becomes one
// space; no tokens give an empty string.
std::string JoinTokens(const std::vector<std::string>& tokens) {
  std::string text;
  for (const auto& t : tokens) {
    if (!text.empty()) text += ' ';
    text += t;
  }
  return text;
}

void SetDescription(ConfigGroupDescription& g, const std::string& text) { g.description = text; }

// Called only for a pragma line read to its end, so a line that fails
// half-way leaves the group's name as it was.
void AddOption(ConfigGroupDescription& g, const std::string& setting, const ConfigOption& o) {
  g.settingName = setting;
  g.options.push_back(o);
}

void AddGroup(ConfigDescription* d, const ConfigGroupDescription& g) {
  d->configGroups.push_back(g);
}

}  // namespace

grammar_spacer::grammar_spacer() : grammar_spacer::base_type(start) {
  start = byte_if<IsSpacerByte>();
}

grammar_config_token::grammar_config_token() : grammar_config_token::base_type(start) {
  start = +byte_if<IsPrintableAscii>();
}

grammar_rest_of_line::grammar_rest_of_line() : grammar_rest_of_line::base_type(start) {
  text = *byte_if<IsAsciiNotLineEnd>();
  line_end = lit("\r\n") | lit('\n') | lit('\r');
  start = qi::lexeme[text] >> line_end;
}

grammar_config_file::grammar_config_file(ConfigDescription* target)
    : grammar_config_file::base_type(start), description(target) {
  using qi::_1;
  using qi::_2;
  using qi::_val;

  line_end = lit("\r\n") | lit('\n') | lit('\r');
  line_text = (*qi::lexeme[config_token] >> line_end)[_val = phx::bind(&JoinTokens, _1)];
  option_tail = qi::lexeme[identifier] >> lit("//") >> line_text;
  config_group =
      lit("//") >> line_text[phx::bind(&SetDescription, _val, _1)] >>
      *((lit("//") >> lit('#') >> TGX_KEYWORD("pragma") >> TGX_KEYWORD("config") >>
         qi::lexeme[identifier] >> lit('=') >> option_tail)[phx::bind(&AddOption, _val, _1, _2)]);
  ConfigDescription* d = description;
  start = *(config_group[phx::bind(&AddGroup, d, _1)] | qi::omit[rest_of_line]);
}

}  // namespace tgx
}  // namespace tarvix
