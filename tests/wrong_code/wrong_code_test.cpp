// Forms the compilers once miscompiled, most of them found by the random
// differential tester; each program's own comment says what it checks and
// what went wrong. Each program of this folder leaves its result bytes in
// `res` (0x100, or 0x120 in bank 2 of the 14-bit cores) and ends in a loop
// that clears the watchdog. It is compiled by the compilers its group names
// for PIC18F452, PIC16F877A and PIC16F1825 (those of a PIC18 instruction for
// PIC18F452 alone) at -O0 and at the default level, linked with the core's
// run-time library and run in gpsim; the host builds the same source with
// the PIC's widths (char unsigned 8 bits, int 16, long 32) and prints its
// bytes.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

// The std::string around the macro is what lets + join it to the literal. The path ends in a
// slash, so a file name can follow directly. It is built during static initialisation and read
// only inside the test body, which runs later; the parameter lists below do not use it.
const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/wrong_code/";

// Empty on purpose of its role: it only ties the parameter type to the suite name, and the cases
// share no state through it. Each instantiation below has to supply four values in the same order,
// which must fit result_bytes::Param: program name, compiler name, number of the target device and
// optimisation option. The PIC18 instruction's group uses device 0 alone, so 0 is the PIC18 and
// the other two numbers are the 14-bit cores.
class ArdixWrongCode : public ::testing::TestWithParam<result_bytes::Param> {};

// The one test body for all programs. TEST_P by itself runs nothing; the cases come from the
// INSTANTIATE_TEST_SUITE_P blocks, whose first argument becomes the prefix of the test name and so
// has to differ between blocks. To cover a new program, its source goes into the folder and its
// name into the list of each group whose compilers accept it; no new test function is needed. The
// same program may stand in several groups, as user_ring_state does, since each group pairs it
// with other compilers.
TEST_P(ArdixWrongCode, BytesEqualTheHosts) {
  // Compiling, running and comparing all happen behind this call; the test passes only the label,
  // the folder and the current combination. The program name is the source file's name without its
  // extension: "user_ring_state" stands for user_ring_state.c in this folder. A misspelt name in a
  // list is still a valid string to the C++ compiler, so it can show up only when the case runs.
  result_bytes::ExpectHostBytes("wrong_code", kPrograms, GetParam());
}

// Combine forms every combination of its lists, so each program here becomes 2 compilers * 3
// devices * 2 optimisation levels = 12 cases. One added name therefore costs twelve builds and
// runs. Names in this group have to be accepted by both the C and the C++ compiler; a program that
// needs classes or templates belongs in the next group. ParamName turns the combination into the
// test's name, and Google Test rejects equal names within one instantiation, so a program may be
// listed only once per group. The std::string wrappers give the lists string elements instead of
// character pointers.
INSTANTIATE_TEST_SUITE_P(
    Programs, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("parenthesised_postfix"),
                                         std::string("returned_postfix"),
                                         std::string("parenthesised_operands"),
                                         std::string("two_calls"),
                                         std::string("constant_condition"),
                                         std::string("constant_dividend"),
                                         std::string("call_after_sign"),
                                         std::string("conditional_width"),
                                         std::string("constant_bitwise"),
                                         std::string("member_element_address"),
                                         std::string("mixed_sign_bitwise"),
                                         std::string("stepped_pointer_index"),
                                         std::string("narrowed_wide_cast"),
                                         std::string("long_suffix_range"),
                                         std::string("char_complement"),
                                         std::string("shift_promoted_type"),
                                         std::string("pointer_assign_call"),
                                         std::string("pointer_operand_call"),
                                         std::string("call_beside_pointer"),
                                         std::string("char_sum"),
                                         std::string("compare_skip_branch"),
                                         std::string("shifted_argument"),
                                         std::string("long_constant_width"),
                                         std::string("mixed_sign_arithmetic"),
                                         std::string("nested_argument_call"),
                                         std::string("decided_operand_condition"),
                                         std::string("conditional_cast"),
                                         std::string("conditional_arms"),
                                         std::string("conditional_enum_arm"),
                                         std::string("pointer_target_merge"),
                                         std::string("mixed_sign_compare_1"),
                                         std::string("mixed_sign_compare_2"),
                                         std::string("mixed_sign_compare_3"),
                                         std::string("mixed_sign_constant_compare_1"),
                                         std::string("mixed_sign_constant_compare_2"),
                                         std::string("mixed_sign_constant_compare_3"),
                                         std::string("narrowing_cast_condition"),
                                         std::string("indirect_wide_constant_compare"),
                                         std::string("cast_unary_through_pointer"),
                                         std::string("member_named_like_enumerator"),
                                         std::string("two_pointer_calls"),
                                         std::string("member_row_address"),
                                         std::string("tag_named_variable"),
                                         std::string("function_pointer_array"),
                                         std::string("function_pointer_member"),
                                         std::string("inline_pointer_call"),
                                         std::string("enumerator_constant"),
                                         std::string("static_initialisers"),
                                         std::string("long_constant_quotient"),
                                         std::string("conditional_decided_arm"),
                                         std::string("suffix_letter_order"),
                                         std::string("conditional_asked_arms"),
                                         std::string("member_named_like_function"),
                                         std::string("asm_on_one_line"),
                                         std::string("short_list_rest"),
                                         std::string("call_in_condition_bank"),
                                         std::string("pointer_returning_function_pointer"),
                                         std::string("grouped_initialiser"),
                                         std::string("call_in_index"),
                                         std::string("logical_value"),
                                         std::string("char_negation"),
                                         std::string("array_arrow"),
                                         std::string("escape_values"),
                                         std::string("ordinary_forms"),
                                         std::string("member_address_call"),
                                         std::string("conditional_constant_arm"),
                                         std::string("parenthesised_destination"),
                                         std::string("folded_unsigned_arm"),
                                         std::string("user_ring_state"),
                                         std::string("user_counters_text"),
                                         std::string("user_tables_structs")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

// Forms of classes and templates, compiled by the C++ compiler alone.
INSTANTIATE_TEST_SUITE_P(
    CppPrograms, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("method_member_address"),
                                         std::string("user_classes"),
                                         std::string("method_member_hides_enumerator"),
                                         std::string("method_local_hides_member"),
                                         std::string("method_member_selection"),
                                         std::string("class_pointer_initialiser"),
                                         std::string("class_member_initialiser"),
                                         std::string("template_nested_in_body"),
                                         std::string("template_methods"),
                                         std::string("template_body_initialiser"),
                                         std::string("template_outside_members"),
                                         std::string("typedef_class_methods"),
                                         std::string("base_part_class_bytes"),
                                         std::string("new_object_class_bytes"),
                                         std::string("new_delete_reuse"),
                                         std::string("delete_array_elements")),
                       ::testing::Values(std::string("ardix++")), ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

// The Halcyra compiler passes its parameters in fixed memory the same way;
// its own forms are compiled by it alone.
INSTANTIATE_TEST_SUITE_P(
    HalcyraPrograms, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("nested_argument_call"),
                                         std::string("table_index_call"),
                                         std::string("function_pointer_array"),
                                         std::string("constant_product"),
                                         std::string("divisor_in_place"),
                                         std::string("narrow_result_operands"),
                                         std::string("pointer_to_function_pointer"),
                                         std::string("inline_pointer_call"),
                                         std::string("function_pointer_member"),
                                         std::string("narrowing_cast_condition"),
                                         std::string("template_struct_initialiser"),
                                         std::string("template_body_initialiser"),
                                         std::string("template_typedef_use"),
                                         std::string("template_nested_argument"),
                                         std::string("template_nested_in_body"),
                                         std::string("template_pointer_argument"),
                                         std::string("template_function_struct_parameter"),
                                         std::string("template_nested_specialisation"),
                                         std::string("template_function_pointer_parameter"),
                                         std::string("template_value_argument"),
                                         std::string("template_volatile_argument"),
                                         std::string("template_refused_candidate"),
                                         std::string("template_const_typedef"),
                                         std::string("template_deduced_rest"),
                                         std::string("template_volatile_typedef"),
                                         std::string("template_volatile_address"),
                                         std::string("overload_same_parameters"),
                                         std::string("template_pointer_parameter"),
                                         std::string("overload_qualifiers"),
                                         std::string("template_struct_return"),
                                         std::string("template_explicit_conversion"),
                                         std::string("cast_unary_through_pointer"),
                                         std::string("enumerator_named_local"),
                                         std::string("skip_over_jump"),
                                         std::string("enumerator_constant"),
                                         std::string("static_initialisers"),
                                         std::string("returned_struct_member"),
                                         std::string("const_reference_argument"),
                                         std::string("returned_value_target"),
                                         std::string("radix_constant_suffix"),
                                         std::string("const_reference_direct_write"),
                                         std::string("reference_argument_types"),
                                         std::string("reference_direct_write"),
                                         std::string("reference_address_forms"),
                                         std::string("enum_pointer_forms"),
                                         std::string("inline_reference_objects"),
                                         std::string("forwarded_copies"),
                                         std::string("do_while_once"),
                                         std::string("pointer_from_integer"),
                                         std::string("c_value_types"),
                                         std::string("goto_into_block"),
                                         std::string("char_complement"),
                                         std::string("shift_promoted_type"),
                                         std::string("overwritten_stores"),
                                         std::string("long_constant_width"),
                                         std::string("long_constant_quotient"),
                                         std::string("conditional_width"),
                                         std::string("conditional_common_type"),
                                         std::string("conditional_decided_arm"),
                                         std::string("const_typedef_object"),
                                         std::string("qualifier_placement"),
                                         std::string("trailing_volatile_template_argument"),
                                         std::string("volatile_target_overload"),
                                         std::string("repeated_instances"),
                                         std::string("pointer_integer_conversion"),
                                         std::string("truth_value_arithmetic"),
                                         std::string("pointer_array_member"),
                                         std::string("function_pointer_compare"),
                                         std::string("conditional_pointer_arms"),
                                         std::string("chained_indirect_store"),
                                         std::string("user_ring_state"),
                                         std::string("user_counters_text"),
                                         std::string("user_tables_structs"),
                                         std::string("user_bit_flags"),
                                         std::string("array_member_pointer_argument"),
                                         std::string("const_function_pointer_table")),
                       ::testing::Values(std::string("halcyra")), ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

// Programs that fill more than the 14-bit cores' program memory at -O0.
INSTANTIATE_TEST_SUITE_P(
    HalcyraLargePrograms, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("page_alternating_callee")),
                       ::testing::Values(std::string("halcyra")), ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string())),
    result_bytes::ParamName);

// lfsr is a PIC18 instruction.
INSTANTIATE_TEST_SUITE_P(
    HalcyraPic18Programs, ArdixWrongCode,
    ::testing::Combine(::testing::Values(std::string("lfsr_operand")),
                       ::testing::Values(std::string("halcyra")), ::testing::Values(0),
                       ::testing::Values(std::string("-O0"), std::string())),
    result_bytes::ParamName);

}  // namespace
}  // namespace tarvix
