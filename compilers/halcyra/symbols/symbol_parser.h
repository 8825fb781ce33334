// The grammars' entry for the texts the symbol model and code generation
// parse again: a template function's header and body when an instance is
// made, a struct or class template's text for an instance, and a
// variable's initialiser. The grammar library registers it, so this
// library does not link the grammars; until then every parse fails.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/my_position_iterator.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class COperand;
class CScope;
class IContext;

// An initialiser as the initialiser-list rule gives it: one value, or a
// braced list (a string literal is a list of its characters, except inside
// a struct or union's list, where it stays a value until the member it
// meets shows whether it is a pointer's value or an array's characters).
struct SInitNode {
  std::shared_ptr<COperand> value;  // empty for a list
  std::vector<SInitNode> list;
  bool is_list() const { return !value; }
};

// A string literal's characters as a char array takes them: each byte as
// a signed char, then the terminating zero.
std::vector<std::shared_ptr<COperand>> string_characters(const std::string& text,
                                                         const std::shared_ptr<CScope>& scope,
                                                         uint32_t file, uint16_t line);

class ISymbolParser {
 public:
  virtual ~ISymbolParser() = default;
  // A function header from begin in scope: the function made and where
  // the parse stopped, or empty when it does not match.
  virtual std::shared_ptr<CFunction> parse_function_header(
      const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
      const my_position_iterator& begin, const my_position_iterator& end,
      my_position_iterator* stop) = 0;
  // A template function's whole definition text for an instance: the
  // function made in owner (names looked up from lookup), or empty unless
  // the text parses to its end.
  virtual std::shared_ptr<CFunction> parse_function(
      const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& lookup,
      const std::shared_ptr<CScope>& owner, const std::shared_ptr<SSpecialisation>& record,
      const std::shared_ptr<CFunction>& template_function, const my_position_iterator& begin,
      const my_position_iterator& end) = 0;
  // A whole expression: false when the text does not start with one; the
  // operand may be empty after a match.
  virtual bool parse_expression(const std::shared_ptr<IContext>& context,
                                const std::shared_ptr<CScope>& scope,
                                const my_position_iterator& begin,
                                const my_position_iterator& end,
                                std::shared_ptr<COperand>* value) = 0;
  // A braced initialiser list (or string literal) for a variable of type.
  virtual bool parse_initialiser_list(const std::shared_ptr<IContext>& context,
                                      const std::shared_ptr<CScope>& scope,
                                      const DatatypePtr& type, const my_position_iterator& begin,
                                      const my_position_iterator& end, SInitNode* list) = 0;
  // A data type read from begin in scope, the names the context binds
  // standing for their arguments: a struct or class template's text parsed
  // again for an instance, the container it defines named instance_name in
  // place of template_name. Empty unless the text parses to its end.
  virtual DatatypePtr parse_datatype(const std::shared_ptr<IContext>& context,
                                     const std::shared_ptr<CScope>& scope,
                                     const my_position_iterator& begin,
                                     const my_position_iterator& end,
                                     const std::string& template_name,
                                     const std::string& instance_name) {
    (void)context, (void)scope, (void)begin, (void)end, (void)template_name, (void)instance_name;
    return nullptr;
  }
};

void register_symbol_parser(std::shared_ptr<ISymbolParser> parser);
std::shared_ptr<ISymbolParser> registered_symbol_parser();

}  // namespace halcyra
}  // namespace tarvix
