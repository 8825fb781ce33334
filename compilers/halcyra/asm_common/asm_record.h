// What every grammar and action of a Halcyra inline assembler works on: the
// record being filled for the current statement, the list the statements
// are appended to, the scope names are looked up in, and where a statement
// starts. One parse owns its record and list; the grammars hold references.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"
#include "ir/instr_list.h"

namespace tarvix {
namespace halcyra {

class CScope;
class IContext;

namespace qi = boost::spirit::qi;

struct asm_skipper;

using asm_iterator = my_position_iterator;
using asm_scope = std::shared_ptr<CScope>;
using asm_context = std::shared_ptr<IContext>;

// A mnemonic standing for two codes: first and second (result to W and to
// the file register; a known and a new branch target).
using code_pair = std::pair<uint32_t, uint32_t>;

// Rule shapes of the assemblers. Statement rules get the scope (r1) and the
// statement's first character (r2); directives also get the output list
// (r3); expression rules get the scope and give a value.
using asm_plain_rule = qi::rule<asm_iterator, asm_skipper>;
using asm_statement_rule = qi::rule<asm_iterator, void(asm_scope, asm_iterator), asm_skipper>;
using asm_directive_rule =
    qi::rule<asm_iterator, void(asm_scope, asm_iterator, InstrList*), asm_skipper>;
// A statement whose mnemonic gives a code pair to pick from.
using asm_pair_statement_rule =
    qi::rule<asm_iterator, void(asm_scope, asm_iterator), qi::locals<code_pair>, asm_skipper>;
using asm_value_rule = qi::rule<asm_iterator, int64_t(asm_scope), asm_skipper>;

// The operand kind of a record without an operand; the others are the
// list's operand modes (kModeLiteral, kModeVariable, kModeFunctionPointer).
constexpr uint8_t kAsmKindNone = 0;

// Branch target kinds (the record's extra field).
constexpr uint32_t kAsmTargetLabel = 0;
constexpr uint32_t kAsmTargetNumber = 1;

// A record of the statement at (file, line): the code, every other field 0.
inline SInstr asm_cleared_record(uint32_t code, uint32_t file, uint16_t line) {
  SInstr record;
  record.code = code;
  record.file_id = file;
  record.line = line;
  return record;
}

}  // namespace halcyra
}  // namespace tarvix
