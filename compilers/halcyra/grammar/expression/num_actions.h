// The arithmetic of constant expressions: signed 64-bit values, computed
// while the text is parsed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grammar/declaration/grammar_types.h"

namespace tarvix {
namespace halcyra {

// + - * and << wrap modulo 2^64; a division or remainder by zero reports
// "division by zero" at `at` and gives 0; INT64_MIN / -1 gives INT64_MIN
// and its remainder 0; shift counts are taken modulo 64.
int64_t num_binary_op_impl(const position_range& at, const std::string& op, int64_t left,
                           int64_t right);
int64_t num_ternary_impl(int64_t condition, int64_t second, int64_t third);
int64_t num_negate_impl(int64_t value);

// The value converted to the integer type; a pointer or a size other than
// 8, 16, 24 and 32 bits reports "invalid cast" and keeps the value.
int64_t num_cast_impl(const position_range& at, int64_t value,
                      const std::shared_ptr<IDatatype>& type);

// The type queries and sizeof (unit 0 bytes, 1 bits). A placeholder type
// clears `pass`, except for isfptr, which reports it.
int64_t num_sizeof_impl(const position_range& at, const std::shared_ptr<IDatatype>& type,
                        int unit, bool& pass);
int64_t num_isenum_impl(const position_range& at, const std::shared_ptr<IDatatype>& type,
                        bool& pass);
int64_t num_isclass_impl(const position_range& at, const std::shared_ptr<IDatatype>& type,
                         bool& pass);
int64_t num_isunion_impl(const position_range& at, const std::shared_ptr<IDatatype>& type,
                         bool& pass);
int64_t num_isfptr_impl(const position_range& at, const std::shared_ptr<IDatatype>& type,
                        bool& pass);

// A value parameter of a template named in its text: the value bound to it
// while an instance's text is read, else its default, else 1 (the text of
// the template itself makes no object). False for any other name.
bool num_template_value_impl(const scope_arg& scope, const std::string& name, int64_t& value);

// The kind a type query tests: a scope answers its container kind.
uint32_t query_kind(const std::shared_ptr<IDatatype>& type);

}  // namespace halcyra
}  // namespace tarvix
