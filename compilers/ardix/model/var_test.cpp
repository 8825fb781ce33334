/*
 * Checks what a variable answers about its size, index strides, address range, original name and
 * mangled name, and how the return buffer of a unit grows. Most tests run a table: each row builds
 * a fresh variable, gives it dimensions and compares the answers, and where limits are tested,
 * also the complete list of messages in the reporter. The model settings are shared state read by
 * the code under test, so a test sets the pointer size, index size or core it depends on before
 * the checks that need it.
 */
#include "model/var.h"

#include "model/function.h"
#include "model/model_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using VarTest = ModelTest;

// The bare text, without a place. The tests put "main.c(7): error: " before it when a file is
// given and just "error: " when the file is null.
const char kIndexLimitMessage[] =
    "total number of array elements can not exceed 0x100 (use -idx 2 compiler command line "
    "argument to remove this restriction)";

// The total is element bits times element count, so {3, 5} of int gives 16 * 15 = 240. A dimension
// of 0 counts as one, which makes {0, 4} four elements. With pointer level 1 the element is the
// pointer, so ten pointers to long take 160 bits, not 320.
TEST_F(VarTest, Sizes) {
  const struct {
    const char* type;
    uint16_t pointer_level;
    DimensionList dims;
    uint16_t element_bits;
    uint16_t count;
    uint16_t bits;
  } kCases[] = {
      {"unsigned char", 0, {}, 8, 1, 8},
      {"signed long", 1, {}, 16, 1, 16},
      {"signed long", 1, {10}, 16, 10, 160},
      {"signed int", 0, {0, 4}, 16, 4, 64},
      {"signed int", 0, {3, 5}, 16, 15, 240},
      {"bit", 0, {}, 1, 1, 1},
  };
  for (const auto& c : kCases) {
    CVar var(AllocObjectId(), "v", Type(c.type), c.pointer_level);
    var.SetDimensions(&c.dims, nullptr, 0);
    EXPECT_EQ(var.GetElementBitSize(), c.element_bits) << c.type;
    EXPECT_EQ(var.GetElementCount(), c.count) << c.type;
    EXPECT_EQ(var.GetBitSize(), c.bits) << c.type;
  }
  EXPECT_TRUE(reporter.messages.empty());
  // Changed only after the table, whose pointer rows expect 16 bits. The size follows the setting:
  // one byte gives 8 bits.
  GetModelSettings().PointerSize = 1;
  CVar pointer(AllocObjectId(), "p", Type("long"), 1);
  EXPECT_EQ(pointer.GetElementBitSize(), 8);
}

// The typedef's level is added to the variable's own, 1 + 0 = 1, so the element is a 16-bit
// pointer and not the long behind it.
TEST_F(VarTest, PointerTypedefCountsItsOwnLevel) {
  CDataType* plong = global->AddTypedef("plong", Type("long"), 1);
  CVar var(AllocObjectId(), "v", plong, 0);
  EXPECT_EQ(var.GetPointerLevel(), 1);
  EXPECT_EQ(var.GetElementBitSize(), 16);
}

// The limit is on the product of the dimensions, not on any single one: 16 * 16 = 256 just passes,
// 16 * 17 = 272 is reported. An index size of 2 lifts it.
TEST_F(VarTest, IndexLimitWithOneByteIndexes) {
  const struct {
    int index_size;
    DimensionList dims;
    bool reported;
  } kCases[] = {
      {1, {16, 16}, false}, {1, {16, 17}, true}, {1, {256}, false},
      {1, {257}, true},     {2, {16, 17}, false}, {2, {1000}, false},
  };
  for (const auto& c : kCases) {
    GetModelSettings().IndexSize = c.index_size;
    reporter.messages.clear();
    CVar var(AllocObjectId(), "a", Type("char"), 0);
    var.SetDimensions(&c.dims, "main.c", 7);
    std::vector<std::string> expected;
    if (c.reported) expected.push_back(std::string("main.c(7): error: ") + kIndexLimitMessage);
    EXPECT_EQ(reporter.messages, expected) << ::testing::PrintToString(c.dims);
    // Dimensions over the limit are reported but still stored, so later code sees the declared
    // shape.
    EXPECT_EQ(var.GetDimensions(), c.dims);
  }
  reporter.messages.clear();
  GetModelSettings().IndexSize = 1;
  CVar var(AllocObjectId(), "a", Type("char"), 0);
  DimensionList dims = {300};
  var.SetDimensions(&dims, nullptr, 0);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{std::string("error: ") + kIndexLimitMessage});
}

// Index size 2 keeps the element limit quiet, so only the size message can appear. The limit is in
// bytes: 4096 ints are 8192 bytes and one too many, 2047 longs are 8188 and pass. {256, 256} is
// 65536 bytes, which 16 bits would wrap to 0. A reported object answers 0xFFFF as its bit size.
TEST_F(VarTest, ObjectOf8KiBIsAnError) {
  GetModelSettings().IndexSize = 2;
  const struct {
    const char* type;
    DimensionList dims;
    bool reported;
  } kCases[] = {
      {"char", {8191}, false}, {"char", {8192}, true},   {"int", {4096}, true},
      {"long", {2047}, false}, {"char", {256, 256}, true}, {"char", {0, 9000}, true},
  };
  for (const auto& c : kCases) {
    reporter.messages.clear();
    CVar var(AllocObjectId(), "big", Type(c.type), 0);
    var.SetDimensions(&c.dims, "main.c", 3);
    std::vector<std::string> expected;
    if (c.reported) expected.push_back("main.c(3): error: size of 'big' exceeds 8191 bytes");
    EXPECT_EQ(reporter.messages, expected) << c.type << ::testing::PrintToString(c.dims);
    // Never a wrapped size.
    EXPECT_EQ(var.GetBitSize(), c.reported ? 0xFFFF : var.GetElementBitSize() * var.GetElementCount());
  }
}

// The stride is the number of bytes one step of the index at that position moves. For int {3, 5},
// position 0 steps over a row of 5 * 2 = 10 bytes and position 1 over one int. Positions past the
// dimensions go through the pointer: for long *v[4], position 0 steps by the 2-byte pointer and
// position 1 by the 4-byte long.
TEST_F(VarTest, IndexStride) {
  const struct {
    const char* type;
    uint16_t pointer_level;
    DimensionList dims;
    uint16_t position;
    uint16_t stride;
  } kCases[] = {
      {"int", 0, {3, 5}, 0, 10}, {"int", 0, {3, 5}, 1, 2}, {"long", 0, {}, 0, 4},
      {"long", 1, {}, 0, 4},     {"long", 1, {}, 1, 4},    {"long", 1, {4}, 0, 2},
      {"long", 1, {4}, 1, 4},    {"long", 2, {}, 0, 2},    {"char", 0, {2, 3, 4}, 0, 12},
  };
  for (const auto& c : kCases) {
    CVar var(AllocObjectId(), "v", Type(c.type), c.pointer_level);
    var.SetDimensions(&c.dims, nullptr, 0);
    EXPECT_EQ(var.GetIndexStride(c.position), c.stride)
        << c.type << " level " << c.pointer_level << " " << ::testing::PrintToString(c.dims)
        << " at " << c.position;
  }
}

TEST_F(VarTest, LinearAddressRange) {
  // A long here covers 8190 to 8193, so it starts below 0x2000 and ends above it. It counts as
  // linear on the enhanced core because its end is looked at, not just its start.
  CVar near_top(AllocObjectId(), "a", Type("long"), 0);
  near_top.SetAddress(8190);
  CVar low(AllocObjectId(), "b", Type("long"), 0);
  low.SetAddress(8000);
  CVar linear(AllocObjectId(), "c", Type("char"), 0);
  linear.SetAddress(kLinearAddressRange);
  CVar unplaced(AllocObjectId(), "d", Type("char"), 0);
  CVar banked_bit(AllocObjectId(), "f", Type("bit"), 0);
  // The number is 8378, larger than 0x2000, yet the bit lies in byte 0x417. Taking it for a byte
  // address would wrongly place it in the linear range.
  banked_bit.SetAddress(0x417 * 8 + 2);  // a bit address
  CVar linear_bit(AllocObjectId(), "g", Type("bit"), 0);
  linear_bit.SetAddress(0x2000 * 8);
  EXPECT_FALSE(near_top.IsInLinearAddressRange());
  EXPECT_FALSE(linear.IsInLinearAddressRange());
  GetModelSettings().EnhancedCore = true;
  EXPECT_TRUE(near_top.IsInLinearAddressRange());
  EXPECT_FALSE(low.IsInLinearAddressRange());
  EXPECT_FALSE(banked_bit.IsInLinearAddressRange());
  EXPECT_TRUE(linear_bit.IsInLinearAddressRange());
  EXPECT_TRUE(linear.IsInLinearAddressRange());
  EXPECT_FALSE(unplaced.IsInLinearAddressRange());
}

// One buffer serves the returns of the whole unit, so its width only goes up: 4 for the long, 6
// for the six chars, and still 6 after the bool and the float.
TEST_F(VarTest, ReturnBufferKeepsTheWidestReturn) {
  const struct {
    const char* type;
    uint16_t pointer_level;
    DimensionList dims;
    uint16_t expected;
  } kSteps[] = {
      {"long", 0, {}, 4},  {"char", 0, {}, 4},  // a narrower return never shrinks it
      {"char", 0, {6}, 6}, {"bool", 0, {}, 6},  {"float", 0, {}, 6},
  };
  CVar* ret = nullptr;
  for (const auto& step : kSteps) {
    ret = global->CreateReturnVar(Type(step.type), step.pointer_level, nullptr, 0,
                                  step.dims.empty() ? nullptr : &step.dims);
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(SharedReturnDimensions(), DimensionList{step.expected}) << step.type;
  }
  EXPECT_FALSE(ret->IsPlainVar());
  EXPECT_TRUE(ret->IsReturnValue());
  // Whatever type was asked for last, the buffer is an array of unsigned char: 6 elements of 8
  // bits make the 48 below.
  EXPECT_EQ(ret->GetDataType(), Type("unsigned char"));
  EXPECT_EQ(ret->GetBitSize(), 48);
  EXPECT_EQ(global->CreateReturnVar(Type("int"), 0, nullptr, 0, nullptr), ret);

  // A second buffer object of the unit shares the width, not a fresh one.
  CRetVar other(AllocObjectId(), Type("char"), 0, nullptr);
  EXPECT_EQ(SharedReturnDimensions(), DimensionList{6});
  EXPECT_EQ(other.GetBitSize(), 48);
}

// The bool is rounded up to a whole byte. Level 1 on top of the typedef's own level is a pointer
// to a pointer, 2 bytes, which widens the buffer from 1.
TEST_F(VarTest, ReturnBufferSizesOneBitAndPointerTypedefs) {
  global->CreateReturnVar(Type("bool"), 0, nullptr, 0, nullptr);
  EXPECT_EQ(SharedReturnDimensions(), DimensionList{1});
  CDataType* pchar = global->AddTypedef("pchar", Type("char"), 1);
  global->CreateReturnVar(pchar, 1, nullptr, 0, nullptr);
  EXPECT_EQ(SharedReturnDimensions(), DimensionList{2});
}

TEST_F(VarTest, NewUnitStartsANewReturnBuffer) {
  global->CreateReturnVar(Type("long"), 0, nullptr, 0, nullptr);
  // The old scope is destroyed before the id counter restarts, so it is gone when the new scope
  // takes its id.
  global.reset();
  ResetObjectIdCounter();
  global = std::make_unique<CGlobalScope>(AllocObjectId());
  EXPECT_TRUE(SharedReturnDimensions().empty());
}

// The place that is lost is the alias offset and the parameter number, both back to 0; the fixed
// address stays. The copy also keeps the id, so a look-up by id cannot tell it from its source.
TEST_F(VarTest, CopyKeepsAllButPlaceAndReturnFlag) {
  CVar var(AllocObjectId(), "v", Type("int"), 2);
  var.alias_offset = 5;
  var.param_number = 3;
  var.return_value = true;
  var.SetStatic(true);
  var.SetExtern(true);
  var.SetAllocated(false);
  var.reference = true;
  var.SetAddress(0x40);
  CVar copy(var);
  EXPECT_EQ(copy.id, var.id);
  EXPECT_EQ(copy.name, "v");
  EXPECT_EQ(copy.GetPointerLevel(), 2);
  // Compares the whole mask, so a flag that appears in the copy without being set fails as well.
  EXPECT_EQ(copy.attributes, kVarStatic | kVarExtern);
  EXPECT_TRUE(copy.reference);
  EXPECT_EQ(copy.fixed_address, 0x40);
  EXPECT_FALSE(copy.IsReturnValue());
  EXPECT_EQ(copy.alias_offset, 0);
  EXPECT_EQ(copy.param_number, 0);
}

TEST_F(VarTest, OriginalNameFollowsAliases) {
  CVar* whole = global->AddVar("whole", Type("long"), 0, nullptr, nullptr);
  CVar* part = global->AddVar("part", Type("char"), 0, nullptr, nullptr);
  part->alias_target = whole->id;
  CVar* broken = global->AddVar("broken", Type("char"), 0, nullptr, nullptr);
  broken->alias_target = 0x7FFFFFF0;
  CVar* loop = global->AddVar("loop", Type("char"), 0, nullptr, nullptr);
  loop->alias_target = loop->id;
  EXPECT_EQ(part->GetOriginalName(), "whole");
  EXPECT_EQ(broken->GetOriginalName(), "???");
  EXPECT_EQ(loop->GetOriginalName(), "???");
}

// Each parameter adds '@', its type id in hexadecimal, the pointer level and a number for its
// dimensions. A type argument adds '#', the id and its level; a value argument adds '^' and the
// value in hexadecimal, 26 becoming 1a. The ids are handed out at run time, so the expected text
// is formatted from them.
TEST_F(VarTest, MangledNames) {
  CVar a(AllocObjectId(), "a", Type("int"), 1);
  CVar b(AllocObjectId(), "b", Type("char"), 0);
  DimensionList dims = {2, 3};
  b.SetDimensions(&dims, nullptr, 0);
  uint32_t int_id = Type("int")->id;
  uint32_t char_id = Type("char")->id;
  char expected[64];
  snprintf(expected, sizeof expected, "f@%x&1&0@%x&0&2", int_id, char_id);
  EXPECT_EQ(MangleFunctionName("f", {&a, &b}, nullptr), expected);
  TemplArgList args = {CTemplArgPair("T", Type("int"), 0, false),
                       CTemplArgPair("N", Type("int"), 26, true)};
  snprintf(expected, sizeof expected, "g#%x&0#%x^1a", int_id, int_id);
  EXPECT_EQ(MangleFunctionName("g", {}, &args), expected);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
