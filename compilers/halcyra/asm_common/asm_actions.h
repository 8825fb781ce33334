// The semantic actions of the inline assemblers: they resolve names against
// the compiler's scopes, fill the record of the statement, append the
// records of the directives and report what they cannot resolve. Each is a
// function object bound, when its grammar is built, to the syntax-only flag
// (by value), to the record it writes and to the place holding the parse
// context; while the flag is set it does nothing, so a syntax check neither
// looks up nor reports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "asm_common/asm_record.h"

namespace tarvix {
namespace halcyra {

class CVar;

// A source position of a statement: the file number of the scope's file
// list and the line.
struct asm_location {
  uint32_t file = 0;
  uint16_t line = 0;
};
asm_location asm_location_of(const asm_iterator& position, const asm_scope& scope);
// Reports an error at a file number and line, as "file(line):  error: ...".
void report_asm_error(const asm_scope& scope, const asm_location& at, const std::string& text);

// An integer constant or enum element of the name, enclosing scopes
// included; a floating constant is reported.
bool resolve_asm_constant(const asm_context& context, const asm_scope& scope,
                          const std::string& name, const asm_location& at, int64_t* value);
// The variable "_x" names x, and "x" names "$x"; reported when `report` is
// set and there is none.
std::shared_ptr<CVar> resolve_asm_variable(const asm_scope& scope, const std::string& name,
                                           const asm_location& at, bool report);

// The first operand: a constant (kind 1) or a variable (kind 2).
struct instr_op__impl {
  typedef void result_type;
  bool flag;
  const asm_context* context;
  SInstr* record;
  void operator()(const asm_scope& r1, const std::string& name, const asm_iterator& r2) const;
};

// A literal's bare name: resolved as the first operand; a variable becomes
// the load of its address (`address_code`) where the mnemonic allows it,
// and fails the form (pass cleared) where it does not.
struct address_op_impl {
  typedef void result_type;
  bool flag;
  const asm_context* context;
  SInstr* record;
  void operator()(const asm_scope& r1, const std::string& name, const asm_iterator& r2,
                  uint32_t address_code, bool allowed, bool& pass) const;
};

// The second operand of a two-operand move: a variable only.
struct instr_op2_impl {
  typedef void result_type;
  bool flag;
  SInstr* record;
  void operator()(const asm_scope& r1, const std::string& name, const asm_iterator& r2) const;
};

// A call target: the one function of the name, the statement's scope
// outwards; overloads are refused.
struct call_op_impl {
  typedef void result_type;
  bool flag;
  SInstr* record;
  void operator()(const asm_scope& r1, const std::string& name, const asm_iterator& r2) const;
};

struct unexpected_id_error__impl {
  typedef void result_type;
  bool flag;
  void operator()(const asm_iterator& r2, const std::string& name) const;
};

// Stores the low bits of a value into one field of the record, whatever the
// flag (plain assignments of the grammars).
template <typename Field>
struct store_low_bits_impl {
  typedef void result_type;
  Field* field;
  void operator()(int64_t value) const { *field = static_cast<Field>(static_cast<uint64_t>(value)); }
};

struct num_data_op_impl {
  typedef void result_type;
  bool flag;
  void operator()(const asm_scope& r1, InstrList* r3, int64_t value, const asm_iterator& r2) const;
};

struct str_data_op_impl {
  typedef void result_type;
  bool flag;
  void operator()(const asm_scope& r1, InstrList* r3, const std::string& text,
                  const asm_iterator& r2) const;
};

struct str_list_op_impl {
  typedef void result_type;
  bool flag;
  void operator()(const asm_scope& r1, InstrList* r3, const std::string& text,
                  const asm_iterator& r2) const;
};

// A name in a constant expression: its integer constant, else the form
// fails (pass cleared) without a message.
struct const_value_impl {
  typedef int64_t result_type;
  bool flag;
  const asm_context* context;
  int64_t operator()(const asm_scope& r1, const std::string& name, bool& pass) const;
};

// The six type queries of constant expressions.
enum class asm_type_query { kSizeofBytes, kSizeofBits, kIsEnum, kIsClass, kIsUnion, kIsFptr };
const char* asm_type_query_keyword(asm_type_query query);

struct type_query_impl {
  typedef int64_t result_type;
  bool flag;
  const asm_context* context;
  asm_type_query query;
  int64_t operator()(const asm_scope& r1, const std::string& name, bool& pass) const;
};

// Binary operators of constant expressions, on 64-bit two's complement
// values that wrap; a zero divisor and the most negative value divided by
// -1 fail the operand.
struct asm_binary_impl {
  typedef int64_t result_type;
  int64_t operator()(char op, int64_t left, int64_t right, bool& pass) const;
};
// Prefix operators: '-', '!' and '~'.
struct asm_unary_impl {
  typedef int64_t result_type;
  int64_t operator()(char op, int64_t value) const;
};

// A label definition: the label of the name in this scope, defined here.
struct label_op_impl {
  typedef void result_type;
  bool flag;
  SInstr* record;
  void operator()(const asm_scope& r1, const std::string& name, const asm_iterator& r2) const;
};

// A branch to a label: the first code when the label is known, else the
// label is made and the second code taken.
struct jump_op_impl {
  typedef void result_type;
  bool flag;
  SInstr* record;
  void operator()(const asm_scope& r1, const std::string& name, const code_pair& codes,
                  const asm_iterator& r2) const;
};

// A branch to a number.
struct jump_num_impl {
  typedef void result_type;
  bool flag;
  SInstr* record;
  void operator()(const asm_scope& r1, int64_t number, const code_pair& codes,
                  const asm_iterator& r2) const;
};

}  // namespace halcyra
}  // namespace tarvix
