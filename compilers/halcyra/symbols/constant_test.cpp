/*
 * Checks the comparison, reading and printing of bare values first, then the same through
 * CConstant, and last the failure on a null type.
 */
#include "symbols/constant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// Builds a new 16-bit signed type at each call, so equal constants below are equal by their types'
// content and not by sharing one object.
DatatypePtr Int() {
  return make_type<CPlainType>(kNowhere, nullptr, "int", false, false, false, 16, true);
}

TEST(ConstValue, IntegersNeverEqualDoubles) {
  EXPECT_TRUE(const_values_equal(const_value(int64_t{1}), const_value(int64_t{1})));
  EXPECT_FALSE(const_values_equal(const_value(int64_t{1}), const_value(1.0)));
  EXPECT_TRUE(const_values_equal(const_value(0.0), const_value(-0.0)));
  EXPECT_FALSE(const_values_equal(const_value(std::nan("")), const_value(std::nan(""))));
  // Starts at a value that no call here would store, to show that a failed read leaves it alone.
  int64_t integer = 7;
  const const_value floating(2.5);
  EXPECT_FALSE(const_value_as_integer(&floating, integer));
  EXPECT_EQ(integer, 7);
  EXPECT_FALSE(const_value_as_integer(nullptr, integer));
  double number = 0;
  EXPECT_TRUE(const_value_as_double(&floating, number));
  EXPECT_EQ(number, 2.5);
  EXPECT_EQ(const_value_text(const_value(int64_t{-3})), "-3");
  EXPECT_EQ(const_value_text(const_value(1234567.0)), "1.23457e+06");
}

TEST(Constant, TextsAndEquality) {
  CConstant named(kNowhere, "N", Int());
  CConstant five(kNowhere, const_value(int64_t{5}), Int());
  CConstant valued(kNowhere, "V", Int(), const_value(int64_t{1}));
  CConstant one(kNowhere, const_value(int64_t{1}), Int());
  CConstant one_double(kNowhere, const_value(1.0), Int());
  EXPECT_EQ(named.text(), "int N");
  EXPECT_EQ(five.text(), "int=5");
  EXPECT_EQ(valued.text(), "int V=1");
  EXPECT_TRUE(valued.is_equal(one));
  // Type and number agree; only the alternative, integer against double, differs.
  EXPECT_FALSE(one.is_equal(one_double));
  EXPECT_TRUE(named.is_equal(five));  // no value on one side: the types decide
}

// The failure is a thrown std::string, so the handler has to name that type. FAIL returns from the
// test if nothing is thrown.
TEST(Constant, ANullTypeIsAnInternalFailure) {
  try {
    CConstant broken(kNowhere, "X", nullptr);
    FAIL();
  } catch (const std::string& text) {
    EXPECT_EQ(text, "NULL datatype passed to CConstant constructor");
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
