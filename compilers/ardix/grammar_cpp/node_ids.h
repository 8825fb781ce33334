// Every parse-tree node identifier the C/C++ grammar gives, in one table.
// The numbers are shared with the translation and the other front ends;
// rules carry them as parser tags.
#pragma once

namespace tarvix {
namespace ardix {

// X(enumerator, number)
#define ARDIX_CPP_NODE_IDS(X)             \
  X(identifier_ID, 1)                     \
  X(hex_literal_ID, 2)                    \
  X(octal_literal_ID, 3)                  \
  X(int_constant_ID, 4)                   \
  X(binary_suffix_literal_ID, 5)          \
  X(char_literal_ID, 6)                   \
  X(int_constant_grammar_ID, 7)           \
  X(string_literal_ID, 8)                 \
  X(IF_ID, 9)                             \
  X(ELSE_ID, 10)                          \
  X(TYPEDEF_ID, 11)                       \
  X(WHILE_ID, 12)                         \
  X(DO_ID, 13)                            \
  X(FOR_ID, 14)                           \
  X(SWITCH_ID, 15)                        \
  X(CASE_ID, 16)                          \
  X(DEFAULT_ID, 17)                       \
  X(BREAK_ID, 18)                         \
  X(CONTINUE_ID, 19)                      \
  X(STRUCT_ID, 20)                        \
  X(UNION_ID, 21)                         \
  X(RETURN_ID, 22)                        \
  X(SIZEOF_ID, 23)                        \
  X(static_word_ID, 24)                   \
  X(extern_word_ID, 25)                   \
  X(inline_word_ID, 26)                   \
  X(GOTO_ID, 27)                          \
  X(ASM_ID, 28)                          \
  X(ROM_ID, 29)                           \
  X(RAM_ID, 30)                           \
  X(CONST_ID, 31)                         \
  X(AUTO_ID, 32)                          \
  X(true_literal_ID, 33)                  \
  X(false_literal_ID, 34)                 \
  X(TEMPLATE_ID, 35)                      \
  X(VOLATILE_ID, 37)                      \
  X(ENUM_ID, 38)                          \
  X(enumerator_ID, 39)                    \
  X(binary_prefix_literal_ID, 40)         \
  X(UNDERSCORE_ASM_ID, 41) /* "_asm" */ \
  X(float_constant_grammar_ID, 63)        \
  X(float_constant_ID, 64)                \
  X(CLASS_ID, 66)                         \
  X(scope_qualifier_ID, 68)               \
  X(PUBLIC_ID, 69)                        \
  X(PROTECTED_ID, 70)                     \
  X(PRIVATE_ID, 71)                       \
  X(FRIEND_ID, 72)                        \
  X(VIRTUAL_ID, 73)                       \
  X(NEW_ID, 74)                           \
  X(DELETE_ID, 75)                        \
  X(DOT_ID, 76)                           \
  X(ARROW_ID, 77)                         \
  X(FAR_ID, 78)                           \
  X(assignment_expression_ID, 100)        \
  X(primary_expression_ID, 101)           \
  X(additive_expression_ID, 102)          \
  X(expression_ID, 103)                   \
  X(selection_statement_ID, 104)          \
  X(statement_ID, 105)                    \
  X(statement_list_ID, 106)               \
  X(declaration_ID, 107)                  \
  X(typedef_ID, 108)                      \
  X(datatype_ID, 109)                     \
  X(function_def_ID, 110)                 \
  X(entry_ID, 111)                        \
  X(compound_statement_ID, 112)           \
  X(unary_expression_ID, 113)             \
  X(array_def_ID, 114)                    \
  X(constant_expression_ID, 115)          \
  X(initializer_ID, 116)                  \
  X(relational_expression_ID, 117)        \
  X(while_loop_statement_ID, 118)         \
  X(for_loop_statement_ID, 119)           \
  X(do_while_loop_statement_ID, 120)      \
  X(switch_statement_ID, 121)             \
  X(case_statement_ID, 122)               \
  X(struct_definition_ID, 123)            \
  X(expression_root_ID, 124)              \
  X(postfix_expression_ID, 125)           \
  X(postfix_expression_helper_ID, 126)    \
  X(return_statement_ID, 127)             \
  X(sizeof_expression_ID, 128)            \
  X(cast_statement_ID, 129)               \
  X(storage_specifier_ID, 130)            \
  X(equality_expression_ID, 131)          \
  X(and_expression_ID, 132)               \
  X(inclusive_or_expression_ID, 133)      \
  X(exclusive_or_expression_ID, 134)      \
  X(logical_and_expression_ID, 135)       \
  X(logical_or_expression_ID, 136)        \
  X(shift_expression_ID, 137)             \
  X(conditional_expression_ID, 138)       \
  X(label_statement_ID, 139)              \
  X(goto_statement_ID, 140)               \
  X(function_pointer_declaration_ID, 141) \
  X(multiplicative_expression_ID, 142)    \
  X(asm_statement_ID, 143)                \
  X(asm_line_ID, 144)                     \
  X(pragma_ID, 145)                       \
  X(template_declaration_ID, 146)         \
  X(template_argument_ID, 147)            \
  X(enum_statement_ID, 148)               \
  X(enum_body_ID, 149)                    \
  X(declaration_helper_ID, 151)           \
  X(function_def_helper_ID, 152)          \
  X(function_decl_ID, 153)                \
  X(case_label_ID, 154)                   \
  X(delete_statement_ID, 155)             \
  X(call_declaration_helper_ID, 156)      \
  X(member_function_def_ID, 157)          \
  X(in_function_def_ID, 158)              \
  X(function_pointer_typedef_ID, 159)     \
  X(initializer_helper_ID, 160)           \
  X(static_declaration_ID, 161)           \
  X(fixed_address_ID, 162)                \
  X(fixed_data_address_ID, 163)           \
  X(SIGNED_ID, 200)                       \
  X(UNSIGNED_ID, 201)                     \
  X(CHAR_ID, 202)                         \
  X(SHORT_ID, 203)                        \
  X(INT_ID, 204)                          \
  X(LONG_ID, 205)                         \
  X(VOID_ID, 206)                         \
  X(BIT_ID, 207)                          \
  X(BOOL_ID, 208)                         \
  X(FLOAT_ID, 209)                        \
  X(DOUBLE_ID, 210)                       \
  X(function_call_ID, 500)                \
  X(preincrement_ID, 900)                 \
  X(postincrement_ID, 901)                \
  X(predecrement_ID, 902)                 \
  X(postdecrement_ID, 903)                \
  X(label_ID, 910)

// Each row becomes an enumerator with its own number, so X(identifier_ID, 1) yields identifier_ID
// = 1, and moving or adding a row shifts no other value. The enum is unscoped: its names land in
// tarvix::ardix, must be unique there, and convert to int without a cast. The fixed int base gives
// every int cast to CppNodeId a defined value, even one without a row, such as 150. LiteralKind in
// literal_value.h repeats the numbers 2 to 6, 33, 34, 40 and 64, so renumbering one of those rows
// means changing it there too; its 36 has no row here.
enum CppNodeId : int {
// The list takes this macro as its argument and is expanded only where it is used, so the macro
// has to be defined before that use and can be undefined right after it, which keeps it out of
// files that include this header. The list itself is one logical line: the backslashes join its
// rows before comments are removed. A comment inside a row must therefore be of the closed kind,
// as in the UNDERSCORE_ASM_ID row, because one that runs to the end of the line would swallow all
// the rows after it.
#define ARDIX_CPP_NODE_ID_ENUM(name, number) name = number,
  // The last row leaves a trailing comma after label_ID = 910, which C++11 allows in an enum. A
  // new id needs only a new row, since kCppNodeIds in node_ids.cpp is built from the same list and
  // cannot drift from this enum. A repeated name fails to compile, but a repeated number does not:
  // the two enumerators would compare equal and CppNodeIdName would return the name of the earlier
  // row. The numbers have gaps, for example between 41 and 63 and between 210 and 500, so an id
  // cannot serve as an index into the rows.
  ARDIX_CPP_NODE_IDS(ARDIX_CPP_NODE_ID_ENUM)
#undef ARDIX_CPP_NODE_ID_ENUM
};

}  // namespace ardix
}  // namespace tarvix
