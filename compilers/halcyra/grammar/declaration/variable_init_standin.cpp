/*
 * Carries an initialiser as a pair of source positions, turned from position_range to SourceRange
 * for the variable and back on reading.
 */
#include "grammar/declaration/variable_init_standin.h"

#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

void set_init_text_impl(const std::shared_ptr<CVar>& variable, const position_range& text) {
  if (!variable) return;
  variable->set_initialiser_text(SourceRange{text.begin(), text.end()});
}

// An empty result means no text was set, which differs from a set but empty range.
boost::optional<position_range> get_init_text(const CVar& variable) {
  boost::optional<SourceRange> text = variable.get_initialiser_text();
  if (!text) return boost::none;
  return position_range(text->begin, text->end);
}

bool generate_init_code(const std::shared_ptr<CVar>&, const lookup_list&, const scope_arg&) {
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
