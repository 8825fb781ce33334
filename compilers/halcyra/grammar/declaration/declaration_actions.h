// What a declaration does once its declarators are read: the variables
// entered into the scope (or applied to an earlier extern declaration),
// their storage words, initialisation and checks; and the element list of
// a braced initialiser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/variant.hpp>

#include "grammar/declaration/grammar_types.h"
#include "grammar/types/grammar_memory_qualifier.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

class COperand;
class CVar;
struct SInitNode;

// One element of a braced initialiser: a value, or a nested list.
using init_entry =
    boost::make_recursive_variant<std::shared_ptr<COperand>,
                                  std::vector<boost::recursive_variant_>>::type;
using init_entries = std::vector<init_entry>;

// The storage words among the qualifier words written in front of a data
// type (const static int x), appended to words: the data type itself keeps
// no storage word.
void add_storage_words(qualifier_words& words, const qualifier_words& qualifiers);

// Program memory is reached only through a pointer to 8-bit data: a rom
// type of any other shape gets "rom variable must be of 'char *' type" at
// the place, and false. True for every type that is not rom.
bool check_rom_shape(const my_position_iterator& place, const DatatypePtr& type);

// The same for a type as the source wrote it (a parameter, a return type,
// a cast), where the caller goes on after the message, so that the rest of
// the unit parses as written. An instance of a template takes its types
// from the code that called it, which was checked where it was written:
// nothing is reported while one is parsed, and the answer is true.
bool check_written_rom_shape(const my_position_iterator& place, const DatatypePtr& type);

// The same for the return type and the parameter types of a function
// pointer type; true when none was refused.
bool check_written_fptr_rom(const my_position_iterator& place, const DatatypePtr& return_type,
                            const std::vector<DatatypePtr>& parameters);

// True when every declarator was processed; false where processing
// stopped at an error (reported).
// `written_volatile`: volatile stood among the declaration's leading words.
// Where a variable was declared, as the messages name it: "file:line".
std::string declared_at(const CVar& variable);

bool declare_variables(const lookup_list& lookup, const position_range& at,
                       const scope_arg& scope, const std::vector<std::shared_ptr<CVar>>& vars,
                       const DatatypePtr& type, const qualifier_words& words,
                       bool written_volatile);

// A string for a non-pointer type becomes the nested list of its
// characters and the terminating zero; anything else is one value.
void add_init_element(const position_range& at, init_entries& entries, const scope_arg& scope,
                      const DatatypePtr& type, const std::shared_ptr<COperand>& value);
void add_nested_list(init_entries& entries, init_entries& nested);
// A string literal standing for the whole initialiser: its characters and
// the terminating zero are the list.
void expand_string_initialiser(const position_range& at, init_entries& entries,
                               const scope_arg& scope, const std::string& text);
SInitNode to_init_node(const init_entries& entries);

// Records where the variable's initialiser stands and marks it initialised.
void set_var_initialiser(const std::shared_ptr<CVar>& variable, const position_range& text);
DatatypePtr variable_type(const std::shared_ptr<CVar>& variable);

// A struct, union, class or enum named by a declaration without declarators
// (or a forward declaration): registered unless an equal type is known.
bool is_tag_type(const DatatypePtr& type);
void register_tag_type(const scope_arg& scope, const DatatypePtr& type);
// Enters a templated container under its name into the scope's table of
// templates; false when the type is no scope.
bool register_template_type(const scope_arg& scope, const DatatypePtr& type);

// A scope of its own under scope for a parse whose results are thrown away.
scope_arg make_private_scope(const scope_arg& scope);

}  // namespace halcyra
}  // namespace tarvix
