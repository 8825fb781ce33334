/*
 * Builds operands, generates them against a scope and checks the type, value and value operand
 * that result. Every test makes its own global scope, so constants, variables and rom strings do
 * not carry over from one test to the next. The generate calls pass a null context, so the paths
 * taken here have to work from the scope alone. Conversion is checked at two levels: the number as
 * stored (get_value) and the number as read through its type (get_const_value, wrapped by
 * ConstOf). Refusals are checked by return value and, where text is reported, by capturing the
 * output.
 */
#include "ir/operands/operand_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_types.h"
#include "symbols/constant.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// Runs the action and returns what it printed, stdout first and stderr after it, so the order
// between the two streams is lost. The flush must come before the captures end, or messages still
// held for the thread would be absent from the result.
std::string Messages(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  action();
  flush_thread_messages();
  return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
}

// Reads the constant through the operand's type. boost::get throws when the variant holds anything
// but int64_t, so a float value that its type does not convert to an integer fails the calling
// test here.
int64_t ConstOf(const OperandPtr& operand, bool* is_constant = nullptr) {
  bool flag = false;
  const_value value = operand->get_const_value(&flag);
  if (is_constant) *is_constant = flag;
  return boost::get<int64_t>(value);
}

// The stored number is the low 32 bits taken as signed, and the type restores the range on
// reading: 2147483648 is stored as -2147483648 and unsigned long reads it back as 2147483648. Bits
// above the low 32 are dropped, so 2^32 + 5 becomes 5 in an unsigned char. The rows for -1 and
// 4294967295 both store -1 but differ in type, so the sign of the given value counts too.
TEST(OperandFactories, IntegersTakeTheTypeTheirLow32BitsNeed) {
  auto global = make_global_scope(kNowhere);
  struct Case {
    int64_t value;
    const char* type;
    int64_t stored;
    int64_t read_back;
  } cases[] = {
      {255, "unsigned char", 255, 255},
      {256, "unsigned short", 256, 256},
      {65536, "unsigned long", 65536, 65536},
      {-1, "signed long", -1, -1},
      {2147483648LL, "unsigned long", -2147483648LL, 2147483648LL},
      {4294967295LL, "unsigned long", -1, 4294967295LL},
      {(int64_t{1} << 32) + 5, "unsigned char", 5, 5},
  };
  for (const Case& c : cases) {
    OperandPtr operand = MakeIntOperand(c.value, global, 1, 2);
    auto* number = dynamic_cast<CNumOperand*>(operand.get());
    ASSERT_TRUE(number);
    // Asserted rather than expected, because the next check dereferences the type.
    ASSERT_TRUE(operand->get_type()) << c.value;
    EXPECT_EQ(operand->get_type()->get_name(), c.type) << c.value;
    EXPECT_EQ(boost::get<int64_t>(number->get_value()), c.stored) << c.value;
    EXPECT_EQ(ConstOf(operand), c.read_back) << c.value;
  }
  EXPECT_EQ(MakeBoolOperand(true, global, 1, 2)->get_type()->get_name(), "bool");
  EXPECT_EQ(MakeFloatOperand(1.5, global, 1, 2)->get_type()->get_name(), "float");
}

// The same stored -1 is read through different types: 8 unsigned bits give 255, 24 give 16777215
// and 16 give 65535, while the signed types keep -1. Both bool and the one-bit type give 1.
// Without a type no conversion takes place and -1 comes back unchanged.
TEST(NumOperand, ConstantValuesConvertByTheirType) {
  auto global = make_global_scope(kNowhere);
  auto one_bit = make_type<CPlainType>(kNowhere, global, "b1", false, false, false, 1, false);
  struct Case {
    DatatypePtr type;
    int64_t expected;
  } cases[] = {
      {global->find_type("unsigned char", false), 255},
      {global->find_type("signed char", false), -1},
      {global->find_type("signed int24", false), -1},
      {global->find_type("unsigned int24", false), 16777215},
      {global->find_type("unsigned short", false), 65535},
      {global->find_type("bool", false), 1},
      {one_bit, 1},
      {nullptr, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConstOf(MakeNumOperand(-1, c.type, 1, 1)), c.expected)
        << (c.type ? c.type->get_name() : "untyped");
  // Starts as true so that the false checked below can only come from the call. A float in a
  // one-bit type does not count as a constant, and the value that goes with that answer is 0.
  bool is_constant = true;
  EXPECT_EQ(ConstOf(MakeTypedFloatOperand(2.5, one_bit, 1, 1), &is_constant), 0);
  EXPECT_FALSE(is_constant);
  // The fraction is cut off before the value wraps to the type: -2.7 becomes -2, and -2 modulo 256
  // is 254. Rounding to -3 would give 253.
  EXPECT_EQ(ConstOf(MakeTypedFloatOperand(-2.7, global->find_type("unsigned char", false), 1, 1)),
            254);
}

TEST(NumOperand, AnUntypedNumberTakesItsTypeOnce) {
  auto global = make_global_scope(kNowhere);
  auto pointer = global->create_pointer_type(global->find_type("unsigned short", false), false,
                                             true);
  // Scaling by the pointee must happen once only. An unsigned short takes 2 bytes, so 3 becomes 6
  // in the first generation; the second finds the type already set and must leave 6, where scaling
  // again would give 12.
  auto three = std::make_shared<CNumOperand>(int64_t{3}, nullptr, 1, 1);
  EXPECT_TRUE(three->generate(nullptr, global, false, pointer));
  EXPECT_TRUE(three->generate(nullptr, global, false, pointer));
  EXPECT_EQ(boost::get<int64_t>(three->get_value()), 6);
  EXPECT_EQ(three->get_type(), pointer);
  // With no expected type the value decides: 300 does not fit in a byte and takes unsigned short.
  // A negative number takes signed long even when it is as small as -5.
  auto big = std::make_shared<CNumOperand>(int64_t{300}, nullptr, 1, 1);
  big->generate(nullptr, global, false, nullptr);
  EXPECT_EQ(big->get_type()->get_name(), "unsigned short");
  auto negative = std::make_shared<CNumOperand>(int64_t{-5}, nullptr, 1, 1);
  negative->generate(nullptr, global, false, nullptr);
  EXPECT_EQ(negative->get_type()->get_name(), "signed long");
  // A number is no lvalue, so the request to mark it as written is refused and the flag stays
  // false.
  EXPECT_FALSE(negative->set_written(true));
  EXPECT_FALSE(negative->is_written());
}

TEST(IdOperand, ResolvesConstantsAndFunctions) {
  auto global = make_global_scope(kNowhere);
  auto uchar = global->find_type("unsigned char", false);
  // The constant lives in the global scope while generation starts from the block inside it, so
  // finding K shows that the search goes outwards.
  global->add_constant(kNowhere, "K", uchar, const_value(int64_t{7}));
  auto block = make_type<CScope>(kNowhere, "true", global, kNoContainer);
  auto id = std::make_shared<CIdOperand>("K", 1, 1);
  EXPECT_TRUE(id->generate(nullptr, block, false, nullptr));
  OperandPtr value = id->get_value_operand();
  // An unresolved identifier is its own value operand, so a different pointer here is what proves
  // that the name was found.
  ASSERT_NE(value, id);
  EXPECT_EQ(value->get_kind(), kNumOperand);
  EXPECT_EQ(ConstOf(value), 7);
  EXPECT_EQ(id->get_type(), uchar);

  // A function name resolves to a number holding the function's id, with a function pointer as its
  // type. Generating this one reference also leaves the function's use count at 1.
  auto f = global->add_function(
      std::make_shared<CFunction>(kNowhere, "f", global, nullptr, false, false));
  auto call = std::make_shared<CIdOperand>("f", 1, 1);
  EXPECT_TRUE(call->generate(nullptr, block, false, nullptr));
  ASSERT_TRUE(call->get_type());
  EXPECT_TRUE(call->get_type()->is_fptr());
  EXPECT_EQ(ConstOf(call->get_value_operand()), f->get_id());
  EXPECT_EQ(f->get_use_count(), 1u);

  // An unknown name is not a failure of generate, which still returns true. A caller that needs to
  // know has to see that the value operand is still the identifier itself.
  auto unknown = std::make_shared<CIdOperand>("nothing", 1, 1);
  EXPECT_TRUE(unknown->generate(nullptr, block, false, nullptr));
  EXPECT_EQ(unknown->get_value_operand(), unknown);
}

// Until generation has found the variable there is no value operand, yet print already works,
// since it needs only the name and the bit number. Afterwards the operand is its own value and has
// the type bit. Unlike an identifier, a name that is not found makes generate return false.
TEST(BitAccessOperand, FindsItsVariableOrFailsQuietly) {
  auto global = make_global_scope(kNowhere);
  global->add_var(std::make_shared<CVar>(kNowhere, "PORTB", global->find_type("unsigned char", false)));
  auto bit = std::make_shared<CBitAccessOperand>("PORTB", 3, true, 1, 1);
  EXPECT_EQ(bit->get_value_operand(), nullptr);
  EXPECT_EQ(bit->print(0), "PORTB.3");
  EXPECT_TRUE(bit->generate(nullptr, global, false, nullptr));
  EXPECT_EQ(bit->get_value_operand(), bit);
  EXPECT_EQ(bit->get_type()->get_name(), "bit");
  auto missing = std::make_shared<CBitAccessOperand>("LATA", 1, false, 1, 1);
  EXPECT_FALSE(missing->generate(nullptr, global, false, nullptr));
}

TEST(CloneOperand, CopiesByKindAndRefusesTheRest) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto array = global->add_var(std::make_shared<CVar>(kNowhere, "a", integer));
  array->add_dimension(4);
  auto copy_scope = make_type<CScope>(kNowhere, "temp", global, kNoContainer);
  // Passing an offset makes the factory mark the operand as an array element; the same call
  // without one, at the end of this block, leaves the mark off. The copy must keep both the mark
  // and the offset.
  auto element = MakeVarOperand(array, false, 1, 1, uint16_t{2});
  SCloneMap clones;
  OperandPtr copy = CloneOperand(element, clones, copy_scope);
  ASSERT_TRUE(copy);
  auto* var = dynamic_cast<CVarOperand*>(copy.get());
  ASSERT_TRUE(var);
  EXPECT_NE(copy->get_id(), element->get_id());
  // Cloning also records the old and the new id in the map, which lets code copied later be
  // redirected to the new operand.
  EXPECT_EQ(clones.Map(element->get_id()), copy->get_id());
  EXPECT_EQ(var->GetVar(), array);  // not cloned: found by its own id
  EXPECT_TRUE(var->is_array_element());
  EXPECT_EQ(var->get_offset(), 2);
  EXPECT_FALSE(dynamic_cast<CVarOperand*>(MakeVarOperand(array, false, 1, 1).get())
                   ->is_array_element());

  // Numbers and identifiers refer to no variable, so they can be cloned without a target scope.
  auto number = MakeIntOperand(9, global, 1, 1);
  EXPECT_EQ(ConstOf(CloneOperand(number, clones, nullptr)), 9);
  EXPECT_EQ(CloneOperand(MakeIdOperand("x", 1, 1), clones, nullptr)->print(0), "x");

  // A variable operand needs a scope in which to look up its variable, so a null scope is refused.
  // Postfix and bit access operands are refused even with a scope. Each refusal returns null and
  // reports a message, which for an unknown kind gives the class name and the printed operand.
  std::string text = Messages([&] {
    EXPECT_EQ(CloneOperand(element, clones, nullptr), nullptr);
    EXPECT_EQ(CloneOperand(MakePostFixOperand(number, 1, 1, 1), clones, global), nullptr);
    EXPECT_EQ(CloneOperand(MakeBitAccessOperand("b", 1, false, 1, 1), clones, global), nullptr);
  });
  EXPECT_NE(text.find("failed to clone var operand (NULL scope)"), std::string::npos);
  EXPECT_NE(text.find("failed to clone unknown operand CPostFixOperand ("), std::string::npos);
  EXPECT_NE(text.find("failed to clone unknown operand CBitAccessOperand (b.1)"),
            std::string::npos);
}

// Whether the address was taken has three states: unknown, true and false. Reading it while
// unknown throws a std::string, so code that cannot be sure must ask addr_of_applied_known first.
TEST(VarOperand, AddressOfStateMustBeRecordedFirst) {
  auto global = make_global_scope(kNowhere);
  auto v = std::make_shared<CVar>(kNowhere, "v", global->find_type("int", false));
  CVarOperand operand(v, v->get_type(), false, 1, 1);
  EXPECT_FALSE(operand.addr_of_applied_known());
  EXPECT_THROW(operand.get_addr_of_applied(), std::string);
  operand.set_addr_of_applied(true);
  EXPECT_TRUE(operand.get_addr_of_applied());
  EXPECT_EQ(operand.print(2), "  v");
}

TEST(OperandTypes, ValueTypesAndMatchGrades) {
  auto global = make_global_scope(kNowhere);
  auto chr = global->find_type("unsigned char", false);
  auto integer = global->find_type("int", false);
  // Works on a clone because types are shared: setting const on the original would turn chr itself
  // const in the other rows of the table.
  auto constant = [&](const DatatypePtr& type) {
    auto copy = type->clone(global);
    copy->set_const(true);
    return global->add_type(copy);
  };
  auto ptr = [&](const DatatypePtr& type) { return global->create_pointer_type(type, false, true); };
  auto op = [](const DatatypePtr& type) { return MakeNumOperand(0, type, 1, 1); };

  auto reference = global->create_reference_type(integer, false, true);
  EXPECT_TRUE(get_value_type(*op(reference))->is_equal(*integer));
  EXPECT_FALSE(get_value_type(*op(reference))->is_reference());

  // Equal types in mode 0 grade 0, and the rows with differences grade 1 or 2. The match is not
  // symmetric: a pointer to const against a plain one grades 2, the reverse order 1, and
  // const_flag turns that 2 into 0. A missing type grades 2 instead of failing.
  struct Case {
    DatatypePtr a, b;
    int mode;
    bool const_flag;
    int grade;
  } cases[] = {
      {chr, chr, 0, false, 0},
      {chr, chr, 1, false, 1},
      {chr, chr, 2, false, 2},
      {chr, integer, 0, false, 1},
      {ptr(chr), ptr(integer), 0, false, 1},
      {ptr(constant(chr)), ptr(chr), 0, false, 2},
      {ptr(constant(chr)), ptr(chr), 0, true, 0},
      {ptr(chr), ptr(constant(chr)), 0, false, 1},
      {ptr(chr), chr, 0, false, 2},
      {chr, global->find_type("rom unsigned char", false), 0, false, 2},
      {reference, integer, 0, false, 1},
      {nullptr, chr, 0, false, 2},
  };
  int row = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(match_operand_types(*op(c.a), *op(c.b), c.mode, c.const_flag), c.grade)
        << "row " << row;
    ++row;
  }
}

// Strings with equal text share one rom object, so two operands leave a single entry and hold the
// same id. Generating an operand again must keep the value operand it already has, which is why
// the pointers are compared.
TEST(StringOperand, RomStringsResolveOnceToTheirObjectIds) {
  auto global = make_global_scope(kNowhere);
  auto rom = global->create_pointer_type(global->find_type("rom char", false), false, true);
  auto first = std::make_shared<CStringOperand>("abc", 1, 1);
  auto second = std::make_shared<CStringOperand>("abc", 1, 2);
  EXPECT_EQ(first->get_value_operand(), nullptr);
  EXPECT_TRUE(first->generate(nullptr, global, false, rom));
  OperandPtr value = first->get_value_operand();
  ASSERT_TRUE(value);
  EXPECT_TRUE(first->generate(nullptr, global, false, rom));
  EXPECT_EQ(first->get_value_operand(), value);
  EXPECT_TRUE(second->generate(nullptr, global, false, rom));
  auto strings = global->get_rom_strings();
  ASSERT_EQ(strings.size(), 1u);
  // The stored number is the object id, whatever the 8-bit rom pointer reads.
  auto stored = [](const OperandPtr& operand) {
    return boost::get<int64_t>(std::dynamic_pointer_cast<CNumOperand>(operand)->get_value());
  };
  EXPECT_EQ(stored(value), strings[0].first);
  EXPECT_EQ(stored(second->get_value_operand()), strings[0].first);
  EXPECT_EQ(value->get_type(), rom);
  // A string in RAM is filled by the global section's generated code: the
  // code generation's RamStrings tests cover it.
}

TEST(StringOperand, The256thRomStringIsAnError) {
  auto global = make_global_scope(kNowhere);
  std::string message;
  // Ids run from 0 to 254, so this loop fills all 255 places. Text that is already present still
  // returns its old id, 7 for "s7", with no error; only new text needs a free place.
  for (int i = 0; i < 255; ++i)
    EXPECT_EQ(global->add_rom_string("s" + std::to_string(i), &message), i);
  EXPECT_EQ(global->add_rom_string("s7", &message), 7);
  EXPECT_TRUE(message.empty());
  // The file is registered so that its id can be turned back into a name, which the error message
  // is expected to show.
  global->add_file_name("main.c");
  const uint32_t file = global->find_file_id("main.c");
  auto rom = global->create_pointer_type(global->find_type("rom char", false), false, true);
  auto extra = std::make_shared<CStringOperand>("one too many", file, 9);
  std::string text = Messages([&] { EXPECT_FALSE(extra->generate(nullptr, global, false, rom)); });
  EXPECT_NE(text.find("too many rom strings (max number 255 per project)"), std::string::npos)
      << text;
  EXPECT_NE(text.find("main.c"), std::string::npos) << text;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
