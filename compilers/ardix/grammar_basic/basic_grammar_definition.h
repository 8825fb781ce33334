// The rules of the BASIC grammar of the Zorbel compilers. It runs on the
// scanner, tree policy, directives and name tables of the C/C++ grammar,
// with BASIC's own words, constants, comments and rule set. The rules refer
// to each other by reference, so each translation unit assigns its own group
// of them (Define* below).
#pragma once

#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_memo.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

struct BasicGrammarDefinition {
  BasicGrammarDefinition();

  // The reserved words, all lower case; an identifier is none of them in
  // any letter case.
  NameTable reserved;
  failure_memo unary_failures;
  parse_memo primary_memo;

  // Keyword rules.
  tagged_rule<kIf> IF;
  tagged_rule<kThen> THEN;
  tagged_rule<kElseIf> ELSEIF;
  tagged_rule<kElse> ELSE;
  tagged_rule<kWhile> WHILE;
  tagged_rule<kDo> DO;
  tagged_rule<kUntil> UNTIL;
  tagged_rule<kLoop> LOOP;
  tagged_rule<kExit> EXIT;
  tagged_rule<kFor> FOR;
  tagged_rule<kTo> TO;
  tagged_rule<kStep> STEP;
  tagged_rule<kNext> NEXT;
  tagged_rule<kSelect> SELECT;
  tagged_rule<kCase> CASE;
  tagged_rule<kGoto> GOTO;
  tagged_rule<kCall> CALL;
  tagged_rule<kAnd> AND;
  tagged_rule<kOr> OR;
  tagged_rule<kXor> XOR;
  tagged_rule<kMod> MOD;
  tagged_rule<kType> TYPE;
  tagged_rule<kEnum> ENUM;
  tagged_rule<kEnd> END;
  tagged_rule<kDim> DIM;
  tagged_rule<kAs> AS;
  tagged_rule<kExtern> EXTERN;
  tagged_rule<kStatic> STATIC;
  tagged_rule<kVolatile> VOLATILE;
  tagged_rule<kRom> ROM;
  tagged_rule<kSub> SUB;
  tagged_rule<kFunction> FUNCTION;
  tagged_rule<kByRef> BYREF;
  tagged_rule<kByVal> BYVAL;
  tagged_rule<kChar> CHAR;
  tagged_rule<kInteger> INTEGER;
  tagged_rule<kLong> LONG;
  tagged_rule<kByte> BYTE;
  tagged_rule<kWord> WORD;
  tagged_rule<kDWord> DWORD;
  tagged_rule<kBit> BIT;
  tagged_rule<kBoolean> BOOLEAN;
  tagged_rule<kString> STRING;
  tagged_rule<kFloat> FLOAT;
  tagged_rule<kDouble> DOUBLE;
  tagged_rule<kZirkoTask> ZIRKOTASK;
  tagged_rule<DOT_ID> DOT;
  tagged_rule<identifier_ID> identifier;

  // Literal constants.
  tagged_rule<int_constant_grammar_ID> int_constant;
  tagged_rule<float_constant_grammar_ID> float_constant;
  tagged_rule<string_literal_ID> string_literal;
  tagged_rule<int_constant_grammar_ID> fixaddr_constant;
  tagged_rule<0> id_word;

  // Expressions.
  tagged_rule<expression_ID> expression;
  tagged_rule<expression_root_ID> expression_root;
  tagged_rule<assignment_expression_ID> assignment_expression;
  tagged_rule<logical_or_expression_ID> logical_expression;
  tagged_rule<inclusive_or_expression_ID> bitwise_expression;
  tagged_rule<equality_expression_ID> comparison_expression;
  tagged_rule<shift_expression_ID> shift_expression;
  tagged_rule<additive_expression_ID> additive_expression;
  tagged_rule<multiplicative_expression_ID> multiplicative_expression;
  tagged_rule<unary_expression_ID> unary_expression;
  tagged_rule<primary_expression_ID> primary_expression;
  tagged_rule<constant_expression_ID> value_expression;

  // Declarations and the unit.
  tagged_rule<entry_ID> entry;
  tagged_rule<declaration_ID> declaration;
  tagged_rule<declaration_helper_ID> declaration_helper;
  tagged_rule<call_declaration_helper_ID> call_declaration_helper;
  tagged_rule<datatype_ID> datatype;
  tagged_rule<array_def_ID> array_def;
  tagged_rule<initializer_ID> initializer;
  tagged_rule<kFixedAddress> fixed_address;
  tagged_rule<struct_definition_ID> struct_definition;
  tagged_rule<enum_statement_ID> enum_statement;
  tagged_rule<enum_body_ID> enum_body;
  tagged_rule<function_def_ID> function_def;
  tagged_rule<function_decl_ID> function_decl;
  tagged_rule<function_def_helper_ID> function_def_helper;
  tagged_rule<pragma_ID> pragma;
  tagged_rule<asm_statement_ID> asm_block;
  tagged_rule<asm_line_ID> pragma_asm_line;

  // Statements.
  tagged_rule<statement_ID> statement;
  tagged_rule<statement_list_ID> statement_list;
  tagged_rule<label_statement_ID> label_statement;
  tagged_rule<goto_statement_ID> goto_statement;
  tagged_rule<return_statement_ID> return_statement;
  tagged_rule<selection_statement_ID> selection_statement;
  tagged_rule<while_loop_statement_ID> while_loop_statement;
  tagged_rule<do_while_loop_statement_ID> do_while_loop_statement;
  tagged_rule<for_loop_statement_ID> for_loop_statement;
  tagged_rule<switch_statement_ID> select_statement;
  tagged_rule<case_statement_ID> case_clause;

  // Parts shared by several rules; they make no nodes of their own.
  pass_through_rule parameters;
  pass_through_rule case_value;
};

void DefineWordRules(BasicGrammarDefinition& g);
void DefineExpressionRules(BasicGrammarDefinition& g);
void DefinePrimaryRules(BasicGrammarDefinition& g);
void DefineDeclarationRules(BasicGrammarDefinition& g);
void DefineFunctionRules(BasicGrammarDefinition& g);
void DefineStatementRules(BasicGrammarDefinition& g);
void DefineUnitRules(BasicGrammarDefinition& g);

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
