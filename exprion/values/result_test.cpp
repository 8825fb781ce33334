#include "values/result.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "test_host.h"
#include "values/host_callbacks.h"

namespace tarvix {
namespace exprion {
namespace {

TEST(ResultTest, AnIntegerLiteralTakesTheNarrowestKindThatHoldsIt) {
  const struct {
    long long number;
    value_kind kind;
  } cases[] = {
      {127, kind_signed_char},       {128, kind_unsigned_char},     {255, kind_unsigned_char},
      {256, kind_short},             {-128, kind_signed_char},      {-129, kind_short},
      {32767, kind_short},           {32768, kind_unsigned_short},  {65535, kind_unsigned_short},
      {65536, kind_int},             {-32768, kind_short},          {-32769, kind_int},
      {2147483647, kind_int},        {2147483648LL, kind_unsigned_int},
      {4294967295LL, kind_unsigned_int}, {4294967296LL, kind_long_long},
      {-2147483649LL, kind_long_long},
  };
  for (const auto& c : cases) {
    result r = result::from_target(0x20LL, 1, false, 9);
    r.dimensions = {4};
    r.from_integer(c.number);
    EXPECT_EQ(c.kind, kind_of(r.value)) << c.number;
    EXPECT_EQ(c.number, widen_to_long_long(r.value));
    EXPECT_EQ(0, r.type_id);
    EXPECT_EQ(0, r.pointer_level);
    EXPECT_TRUE(r.dimensions.empty());
  }
}

TEST(ResultTest, ABitAddressSplitsIntoByteAndBit) {
  result a = result::from_target(0x101LL, 1, true, 3);
  EXPECT_EQ(numeric_value(32LL), a.value);
  EXPECT_EQ(1, a.bit_offset);
  result b = result::from_target(0x101LL, 1, false, 3);
  EXPECT_EQ(numeric_value(257LL), b.value);
  EXPECT_EQ(0, b.bit_offset);
  EXPECT_EQ(kind_int, kind_of(result::from_target(static_cast<unsigned char>(200), 0, false, 1).value));
  EXPECT_EQ(kind_unsigned_int, kind_of(result::from_target(7u, 0, false, 1).value));
}

TEST(ResultTest, TruthAndIntegerTests) {
  result r;
  EXPECT_FALSE(r.is_true());
  EXPECT_FALSE(r.is_integer());
  r.value = -0.0;
  EXPECT_FALSE(r.is_true());
  r.value = std::nan("");
  EXPECT_TRUE(r.is_true());
  r.value = 4294967296LL;
  EXPECT_TRUE(r.is_true());
  r.value = static_cast<signed char>(0);
  EXPECT_TRUE(r.is_integer());
  r.value = 1.0;
  EXPECT_FALSE(r.is_integer());
}

// Types of the pointer tests: 1 is 16 bits wide, 2 is 8 bits, 3 is 32
// bits, 4 is 4 bits; pointers are 16 bits wide.
class PointerArithmeticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.types[1].bits = 16;
    host_.types[2].bits = 8;
    host_.types[3].bits = 32;
    host_.types[4].bits = 4;
    EvaluatorCallbacks table = FakeHost::Table();
    ASSERT_EQ(1, StoreHostCallbacks(host_.context, &table));
  }
  void TearDown() override { ClearHostCallbacks(); }

  static result Pointer(long long address, uint16_t level, int32_t type) {
    return result::from_target(address, level, false, type);
  }
  static result Literal(long long n) {
    result r;
    r.from_integer(n);
    return r;
  }
  static std::string Refusal(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const char* message) {
      return message;
    } catch (int) {
      return "<silent>";
    }
    return "<none>";
  }

  FakeHost host_;
};

TEST_F(PointerArithmeticTest, AnIntegerMovesAPointerByWholeElements) {
  result p = Pointer(0x20, 1, 1);
  p.plus(Literal(1));
  EXPECT_EQ(numeric_value(0x22LL), p.value);
  EXPECT_EQ(1, p.pointer_level);
  EXPECT_EQ(1, p.type_id);

  result q = Pointer(0x100, 1, 1);
  q.minus(Literal(3));
  EXPECT_EQ(numeric_value(0xFALL), q.value);

  result r = Pointer(0x100, 1, 1);
  r.multiplies(Literal(2));
  EXPECT_EQ(numeric_value(0x400LL), r.value);

  result s = Pointer(0x20, 1, 2);
  s.plus(Literal(4294967295LL));
  EXPECT_EQ(numeric_value(0x20LL + 4294967295LL), s.value);

  result pp = Pointer(0x20, 2, 3);
  pp.plus(Literal(1));
  EXPECT_EQ(numeric_value(0x22LL), pp.value);

  result narrow = Pointer(0x20, 1, 4);
  narrow.value = 0x20;
  narrow.plus(Literal(5));
  EXPECT_EQ(numeric_value(0x20LL), narrow.value);
}

TEST_F(PointerArithmeticTest, AnArrayBecomesAPointerToItsFirstElement) {
  result a = Pointer(0x30, 0, 2);
  a.dimensions = {10};
  a.plus(Literal(2));
  EXPECT_EQ(numeric_value(0x32LL), a.value);
  EXPECT_EQ(1, a.pointer_level);
  EXPECT_TRUE(a.dimensions.empty());

  result b = Pointer(0x20, 0, 3);
  b.dimensions = {4};
  b.plus(Literal(1));
  EXPECT_EQ(numeric_value(0x24LL), b.value);
}

TEST_F(PointerArithmeticTest, PointersOfOneTypeCombineAsNumbers) {
  result p = Pointer(0x28, 1, 1);
  p.minus(Pointer(0x20, 1, 1));
  EXPECT_EQ(numeric_value(8LL), p.value);
  EXPECT_EQ(1, p.pointer_level);

  result q = Pointer(0x20, 1, 1);
  q.equal_to(Pointer(0x20, 1, 2));
  EXPECT_EQ(numeric_value(true), q.value);
  EXPECT_EQ(0, q.pointer_level);
  EXPECT_EQ(0, q.type_id);

  result a = Pointer(0x30, 0, 2);
  a.dimensions = {10};
  a.equal_to(Literal(0));
  a.plus(Literal(1));
  EXPECT_EQ(numeric_value(1), a.value);
}

TEST_F(PointerArithmeticTest, MismatchedOperandsAreRefusedAndLeaveTheLeftUnchanged) {
  const struct {
    const char* what;
    std::function<void(result&)> operation;
    const char* message;
  } cases[] = {
      {"1 + p", [](result& l) { l = Literal(1); l.plus(Pointer(0x20, 1, 1)); }, "incompatible operands"},
      {"p + 1.5", [](result& l) { l.plus(result::from_double(1.5, 0, 0)); }, "incompatible operands"},
      {"p + (1 < 2)", [](result& l) { l.plus(Literal(1).less(Literal(2))); }, "incompatible operands"},
      {"p - q of another type", [](result& l) { l.minus(Pointer(0x20, 1, 2)); }, "incompatible operands"},
      {"p + pp", [](result& l) { l.plus(Pointer(0x20, 2, 1)); }, "incompatible operands"},
      {"p << pp", [](result& l) { l.shift_left(Pointer(0x20, 2, 1)); }, "incompatible operands"},
      {"p << q of another type", [](result& l) { l.shift_left(Pointer(0x20, 1, 2)); }, "incompatible operands"},
      {"p % 0", [](result& l) { l.modulus(Literal(0)); }, "division by zero"},
      {"p / 0", [](result& l) { l.divides(Literal(0)); }, "division by zero"},
  };
  for (const auto& c : cases) {
    result left = Pointer(0x20, 1, 1);
    result before = left;
    std::string refusal = Refusal([&] { c.operation(left); });
    EXPECT_EQ(c.message, refusal) << c.what;
    if (std::string(c.what) != "1 + p") {
      EXPECT_EQ(before.value, left.value) << c.what;
    }
  }
  result d = result::from_double(1.5, 1, 1);
  EXPECT_EQ("illegal operation", Refusal([&] { d.modulus(Literal(1)); }));
  EXPECT_EQ(numeric_value(1.5), d.value);
  d.plus(Literal(4));
  EXPECT_EQ(numeric_value(9.5), d.value);
}

TEST_F(PointerArithmeticTest, ElementWidthNeedsATypeAndACompleteTable) {
  result untyped = Pointer(0x20, 1, 0);
  EXPECT_EQ("<silent>", Refusal([&] { untyped.plus(Literal(1)); }));
  result unknown = Pointer(0x20, 1, 99);
  EXPECT_EQ("<silent>", Refusal([&] { unknown.plus(Literal(1)); }));
  EvaluatorCallbacks table = FakeHost::Table();
  table.GetPointerSize = nullptr;
  StoreHostCallbacks(host_.context, &table);
  result p = Pointer(0x20, 1, 1);
  EXPECT_EQ("fatal internal error: callbacks not set", Refusal([&] { p.plus(Literal(1)); }));
}

TEST_F(PointerArithmeticTest, OneOperandOperatorsOnPointers) {
  result p = Pointer(0x20, 1, 1);
  p.negate();
  EXPECT_EQ(numeric_value(-0x20LL), p.value);
  EXPECT_EQ(1, p.pointer_level);
  EXPECT_EQ(1, p.type_id);

  result a = Pointer(0x20, 0, 1);
  a.dimensions = {3};
  a.logical_not();
  EXPECT_EQ(numeric_value(0LL), a.value);
  EXPECT_EQ(0, a.indirection());
  EXPECT_EQ(0, a.type_id);

  result shifted = Pointer(0x20, 1, 1);
  shifted.shift_left(Literal(1));
  EXPECT_EQ(numeric_value(0x40LL), shifted.value);
}

TEST(UnaryOperatorsTest, NegationPromotesAndNotGivesALongLong) {
  const struct {
    numeric_value operand;
    numeric_value negated;
    numeric_value negated_logically;
  } cases[] = {
      {true, -1, 0LL},
      {false, 0, 1LL},
      {static_cast<unsigned char>(200), -200, 0LL},
      {static_cast<signed char>(-128), 128, 0LL},
      {static_cast<unsigned short>(65535), -65535, 0LL},
      {INT_MIN, INT_MIN, 0LL},
      {1u, 4294967295u, 0LL},
      {0u, 0u, 1LL},
      {LLONG_MIN, LLONG_MIN, 0LL},
      {0.5, -0.5, 0LL},
      {-0.0, 0.0, 1LL},
  };
  for (const auto& c : cases) {
    result r;
    r.value = c.operand;
    r.negate();
    EXPECT_EQ(c.negated, r.value) << c.operand;
    result n;
    n.value = c.operand;
    n.logical_not();
    EXPECT_EQ(c.negated_logically, n.value) << c.operand;
  }
  result z;
  z.value = 0.0;
  z.negate();
  EXPECT_TRUE(std::signbit(boost::get<double>(z.value)));
  result nan;
  nan.value = std::nan("");
  nan.logical_not();
  EXPECT_EQ(numeric_value(0LL), nan.value);
  result c;
  c.value = 0LL;
  c.complement();
  EXPECT_EQ(numeric_value(-1LL), c.value);
  for (numeric_value refused : {numeric_value(static_cast<signed char>(5)), numeric_value(5), numeric_value(1.0)}) {
    result r;
    r.value = refused;
    EXPECT_THROW(r.complement(), const char*);
    EXPECT_EQ(refused, r.value);
  }
}

}  // namespace
}  // namespace exprion
}  // namespace tarvix
