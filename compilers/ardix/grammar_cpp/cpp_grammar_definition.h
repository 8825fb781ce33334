// The rules of the C/C++ grammar. They refer to each other by reference, so
// each translation unit assigns its own group of them (Define* below) and
// no unit has to instantiate the whole grammar.
#pragma once

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/node_ids.h"
#include "grammar_cpp/parse_memo.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

// Gathers the rules of the grammar as members of one struct, so that groups assigned in separate
// translation units can use one another. Spirit embeds a rule in an expression by reference, so a
// Define function may name rules that another one assigns later; a rule still unassigned when the
// parse reaches it matches nothing. A rule's tag is the id of the tree nodes it makes, by which
// tree code recognizes them. The keyword table and the memos are state the rules share during a
// parse, and remembered outcomes hold for one text only.
template <int Id>
using tagged_rule = sc::rule<CppScanner, sc::parser_context<>, sc::parser_tag<Id>>;
using untagged_rule = sc::rule<CppScanner>;
using pass_through_rule = tagged_rule<kPassThroughRuleId>;

// An object must stay at one address once its rules are assigned: a copied rule would still refer
// to the members of the first object and dangle when that one is destroyed.
struct CppGrammarDefinition {
  CppGrammarDefinition();

  NameTable keywords;
  ahead_memo template_call_ahead;
  // The C unary rule tests for a cast by look-ahead and then parses it for the tree, keeping the
  // look-ahead's outcome here. After a cast has matched, a missing operand is reported as an error
  // instead of trying the other alternatives.
  ahead_memo cast_ahead;
  parse_memo struct_memo;
  parse_memo enum_memo;
  // Failures are kept by place in the C unary rule. Ten minus signs without an operand can be
  // divided into single and double signs in 89 ways, yet they offer only about ten places to fail
  // at.
  failure_memo unary_failures;

  // Keyword and token rules.
  tagged_rule<IF_ID> IF;
  tagged_rule<ELSE_ID> ELSE;
  tagged_rule<TYPEDEF_ID> TYPEDEF;
  tagged_rule<WHILE_ID> WHILE;
  tagged_rule<DO_ID> DO;
  tagged_rule<FOR_ID> FOR;
  tagged_rule<SWITCH_ID> SWITCH;
  tagged_rule<CASE_ID> CASE;
  tagged_rule<DEFAULT_ID> DEFAULT;
  tagged_rule<BREAK_ID> BREAK;
  tagged_rule<CONTINUE_ID> CONTINUE;
  tagged_rule<RETURN_ID> RETURN;
  tagged_rule<GOTO_ID> GOTO;
  tagged_rule<SIGNED_ID> SIGNED;
  tagged_rule<UNSIGNED_ID> UNSIGNED;
  tagged_rule<CHAR_ID> CHAR;
  tagged_rule<SHORT_ID> SHORT;
  tagged_rule<INT_ID> INT;
  tagged_rule<LONG_ID> LONG;
  tagged_rule<VOID_ID> VOID;
  tagged_rule<BIT_ID> BIT;
  tagged_rule<BOOL_ID> BOOL;
  tagged_rule<FLOAT_ID> FLOAT;
  tagged_rule<DOUBLE_ID> DOUBLE;
  tagged_rule<STRUCT_ID> STRUCT;
  tagged_rule<UNION_ID> UNION;
  tagged_rule<CLASS_ID> CLASS;
  tagged_rule<PUBLIC_ID> PUBLIC;
  tagged_rule<PROTECTED_ID> PROTECTED;
  tagged_rule<PRIVATE_ID> PRIVATE;
  tagged_rule<FRIEND_ID> FRIEND;
  tagged_rule<VIRTUAL_ID> VIRTUAL;
  tagged_rule<NEW_ID> NEW;
  tagged_rule<DELETE_ID> DELETE;
  tagged_rule<DOT_ID> DOT;
  // The C grammar reads both characters as one lexeme, so "- >" with a blank between is no arrow.
  tagged_rule<ARROW_ID> ARROW;
  tagged_rule<SIZEOF_ID> SIZEOF;
  tagged_rule<VOLATILE_ID> VOLATILE;
  tagged_rule<CONST_ID> CONST;
  tagged_rule<AUTO_ID> AUTO;
  tagged_rule<ENUM_ID> ENUM;
  tagged_rule<ROM_ID> ROM;
  tagged_rule<FAR_ID> FAR;
  tagged_rule<TEMPLATE_ID> TEMPLATE;
  // An untagged Spirit rule uses its own address as its id, which tree code cannot compare with a
  // constant; the C grammar therefore drops the operator's node.
  untagged_rule logical_and_operator;
  tagged_rule<identifier_ID> identifier;

  // The small grammars, each behind a rule with its start rule's id.
  tagged_rule<0> id_word;
  // Spirit holds a grammar by reference, so what is assigned here must outlive the rule. The C
  // word rules use function-level statics for this; a plain local would dangle once the Define
  // function returned.
  tagged_rule<int_constant_grammar_ID> int_constant;
  tagged_rule<float_constant_grammar_ID> float_constant;
  tagged_rule<string_literal_ID> string_literal;
  tagged_rule<storage_specifier_ID> storage_specifier;
  // Shares its id with int_constant, so the id alone does not tell a fixed address from an
  // ordinary integer.
  tagged_rule<int_constant_grammar_ID> fixaddr_constant;

  // Expressions.
  tagged_rule<expression_ID> expression;
  tagged_rule<expression_root_ID> expression_root;
  tagged_rule<assignment_expression_ID> assignment_expression;
  tagged_rule<conditional_expression_ID> conditional_expression;
  tagged_rule<constant_expression_ID> constant_expression;
  tagged_rule<template_argument_ID> template_argument;
  tagged_rule<logical_or_expression_ID> logical_or_expression;
  tagged_rule<logical_and_expression_ID> logical_and_expression;
  tagged_rule<inclusive_or_expression_ID> inclusive_or_expression;
  tagged_rule<exclusive_or_expression_ID> exclusive_or_expression;
  tagged_rule<and_expression_ID> and_expression;
  tagged_rule<equality_expression_ID> equality_expression;
  tagged_rule<relational_expression_ID> relational_expression;
  tagged_rule<shift_expression_ID> shift_expression;
  tagged_rule<additive_expression_ID> additive_expression;
  tagged_rule<multiplicative_expression_ID> multiplicative_expression;
  // Order matters among the C alternatives: "--" is tried before '-', so "--a" is a decrement and
  // not two negations.
  tagged_rule<unary_expression_ID> unary_expression;
  tagged_rule<cast_statement_ID> cast_statement;
  // In the C grammar "(-a)" collapses to the unary operation, while "(-a)++" keeps its postfix
  // node because the increment needs an operand.
  tagged_rule<postfix_expression_ID> postfix_expression;
  // Optional in the C grammar: it also succeeds on no input, so a plain primary passes through the
  // postfix rule, and it takes at most one sign pair.
  tagged_rule<postfix_expression_helper_ID> postfix_expression_helper;
  tagged_rule<primary_expression_ID> primary_expression;
  tagged_rule<primary_expression_ID> member_primary;
  tagged_rule<sizeof_expression_ID> sizeof_expression;

  // Data types, structures, templates and function definitions.
  tagged_rule<datatype_ID> datatype;
  tagged_rule<struct_definition_ID> struct_definition;
  tagged_rule<template_declaration_ID> template_declaration;
  tagged_rule<function_def_ID> function_def;
  tagged_rule<member_function_def_ID> member_function_def;
  tagged_rule<in_function_def_ID> in_function_def;
  // A class template's method or static member defined outside its class,
  // in a template declaration of its own: "T box<T>::get() {...}".
  tagged_rule<scope_qualifier_ID> template_qualifier;
  tagged_rule<function_def_ID> template_method_def;
  tagged_rule<static_declaration_ID> template_static_member;

  // Declarations and the unit.
  tagged_rule<entry_ID> entry;
  tagged_rule<declaration_ID> declaration;
  // Makes nodes with the same id as declaration, so code that must tell members apart has to look
  // at the surrounding nodes.
  tagged_rule<declaration_ID> member_declaration;
  tagged_rule<static_declaration_ID> static_declaration;
  tagged_rule<fixed_address_ID> fixed_address;
  tagged_rule<fixed_data_address_ID> fixed_data_address;
  tagged_rule<array_def_ID> array_def;
  tagged_rule<initializer_ID> initializer;
  tagged_rule<initializer_helper_ID> initializer_helper;
  tagged_rule<function_pointer_declaration_ID> function_pointer_declaration;
  tagged_rule<function_pointer_declaration_ID> function_pointer_variable;
  tagged_rule<function_pointer_declaration_ID> member_function_pointer;
  tagged_rule<function_pointer_typedef_ID> function_pointer_typedef;
  tagged_rule<typedef_ID> typedef_declaration;
  tagged_rule<enum_statement_ID> enum_statement;
  tagged_rule<enum_body_ID> enum_body;

  // Statements.
  tagged_rule<statement_ID> statement;
  tagged_rule<statement_list_ID> statement_list;
  tagged_rule<compound_statement_ID> compound_statement;
  tagged_rule<selection_statement_ID> selection_statement;
  tagged_rule<while_loop_statement_ID> while_loop_statement;
  tagged_rule<do_while_loop_statement_ID> do_while_loop_statement;
  tagged_rule<for_loop_statement_ID> for_loop_statement;
  tagged_rule<switch_statement_ID> switch_statement;
  tagged_rule<case_statement_ID> case_statement;
  tagged_rule<case_label_ID> case_label;
  tagged_rule<return_statement_ID> return_statement;
  tagged_rule<label_statement_ID> label_statement;
  tagged_rule<goto_statement_ID> goto_statement;
  tagged_rule<delete_statement_ID> delete_statement;

  // Pragmas and inline assembly (the assembly grammars behind rules with
  // their start rules' ids).
  tagged_rule<pragma_ID> pragma;
  tagged_rule<asm_statement_ID> asm_block;
  // The grammar behind it succeeds without consuming anything before a "_", so repeating this rule
  // with '*' could match at the same place for ever.
  tagged_rule<asm_line_ID> pragma_asm_line;

  // Parts shared by several rules; they make no nodes of their own.
  pass_through_rule type_args;
  pass_through_rule type_word;
  pass_through_rule declarator;
  pass_through_rule declared_name;
  pass_through_rule member_declarator;
  pass_through_rule member_name;
  pass_through_rule enum_tag;
  pass_through_rule call_arguments;
  pass_through_rule static_tail;
  pass_through_rule function_parameters;
  pass_through_rule member_parameters;
  pass_through_rule function_pointer_parameters;
  pass_through_rule member_initializer;
  pass_through_rule function_body;
  pass_through_rule head_name;
  pass_through_rule bad_name;
  pass_through_rule undefined_return_type;
  pass_through_rule struct_member;
  // The C unit rule enters this only after a look-ahead has seen a structure definition followed
  // directly by ';'. With "struct s {...} x;" the look-ahead fails at x and the later alternatives
  // are tried.
  pass_through_rule defined_struct;
};

// The C grammar has overloads of its own in c_only, which take COnlyGrammarDefinition; the
// argument's type decides which grammar is filled.
void DefineWordRules(CppGrammarDefinition& g);
void DefineLiteralRules(CppGrammarDefinition& g);
void DefineExpressionRules(CppGrammarDefinition& g);
void DefineUnaryRules(CppGrammarDefinition& g);
void DefinePrimaryRules(CppGrammarDefinition& g);
void DefineDatatypeRules(CppGrammarDefinition& g);
void DefineFunctionRules(CppGrammarDefinition& g);
void DefineDeclarationRules(CppGrammarDefinition& g);
void DefineStatementRules(CppGrammarDefinition& g);
void DefinePragmaRules(CppGrammarDefinition& g);
void DefineUnitRules(CppGrammarDefinition& g);

}  // namespace ardix
}  // namespace tarvix
