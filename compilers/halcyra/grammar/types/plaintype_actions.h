// What a plain type's words resolve to: a registered type, the registered
// type of a typedef or struct name, or a placeholder for a template's type
// parameter while the template's text is read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

class IContext;
using qualifier_words = std::vector<std::string>;

// The words of the list that may form part of a registered type name
// (volatile, register, const, auto, rom), in list order and separated by
// separator, then text; text alone when none is there.
std::string qualified_type_text(const std::string& text, const qualifier_words& words,
                                const std::string& separator);

// The identifier (after the sign word, when one was read) names a type.
bool is_type_name(const lookup_list& lookup, const position_range& at, const scope_arg& scope,
                  const std::string& sign, const std::string& candidate);

// The name is a type parameter of the template being read, or one that
// the instance being read binds: it stands for that, not for a struct or
// class of the same name.
bool names_template_type_parameter(const scope_arg& scope, const std::string& name);

// The text read for a type is the name of a type parameter that the
// instance being read binds to a volatile argument.
bool reads_volatile_argument(const position_range& text);

// The type of the sign and type words with the qualifier words; empty when
// there are no words, and empty after "invalid data type" when they name
// no type.
DatatypePtr make_plain_type(const lookup_list& lookup, const position_range& at,
                            const scope_arg& scope, const std::string& sign,
                            const std::string& name, const qualifier_words& words);

// While a template's text is parsed again for an instance, the instance's
// bindings answer for the template's parameter names on this thread.
class instance_context_guard {
 public:
  explicit instance_context_guard(const std::shared_ptr<IContext>& context);
  ~instance_context_guard();
  instance_context_guard(const instance_context_guard&) = delete;
  instance_context_guard& operator=(const instance_context_guard&) = delete;

 private:
  std::shared_ptr<IContext> previous_;
};
std::shared_ptr<IContext> current_instance_context();

}  // namespace halcyra
}  // namespace tarvix
