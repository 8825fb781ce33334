// The symbol actions against a test host: the value each one builds (kind,
// number, bit number, pointer level, type, extents) and the host calls it
// makes, in order.
#include "actions/symbol_actions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "sample_program.h"
#include "values/host_callbacks.h"

namespace tarvix {
namespace exprion {
namespace {

using client::member_selector;

// Indexed by kind_of(), so the names must stand in the order of its kinds.
const char* const kKindNames[] = {"bool", "schar", "uchar", "short", "ushort", "int", "uint", "ll", "double"};

// "ll 384 b0 L1 T9 [4]": kind, number, bit offset, pointer level, type,
// extents when there are any.
std::string Describe(const result& r) {
  std::string number;
  // A double takes its own path because widen_to_long_long refuses floating-point values by
  // throwing. "%g" drops trailing zeros: 1.5 prints as "1.5" and -2.0 as "-2".
  if (kind_of(r.value) == kind_double) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", boost::get<double>(r.value));
    number = text;
  } else {
    number = std::to_string(widen_to_long_long(r.value));
  }
  std::string text = std::string(kKindNames[kind_of(r.value)]) + " " + number + " b" +
                     std::to_string(r.bit_offset) + " L" + std::to_string(r.pointer_level) + " T" +
                     std::to_string(r.type_id);
  if (!r.dimensions.empty()) {
    text += " [";
    // The comma goes before each extent but the first, so {3, 4} becomes "[3,4]".
    for (size_t i = 0; i < r.dimensions.size(); ++i) text += (i ? "," : "") + std::to_string(r.dimensions[i]);
    text += "]";
  }
  return text;
}

// Turns the ways an action can end into one comparable string: the described value, the text
// thrown by Fail, or "silent" for the int thrown by FailSilently. An exception of another type is
// not caught here and reaches the test.
std::string Outcome(const std::function<result()>& action) {
  try {
    return Describe(action());
  } catch (const char* message) {
    return std::string("message: ") + message;
  } catch (int) {
    return "silent";
  }
}

// GoogleTest builds a new fixture for each test, so memory written, settings changed and calls
// logged in host_ do not carry over into the next one.
class SymbolActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadSampleProgram(host_);
    EvaluatorCallbacks table = FakeHost::Table();
    // 1 means the table was accepted as complete; a table with an empty entry gives 0.
    ASSERT_EQ(1, StoreHostCallbacks(host_.context, &table));
  }
  // Runs before host_ is destroyed, so the registered context does not outlive the host it belongs
  // to.
  void TearDown() override { ClearHostCallbacks(); }

  std::string Identifier(const std::string& name) {
    return Outcome([&] { return client::id_action_impl()(name); });
  }
  std::string Address(const std::string& name) {
    return Outcome([&] { return client::address_action_impl()(name); });
  }
  std::string Size(const std::string& name) {
    return Outcome([&] { return client::sizeof_action_impl()(name); });
  }
  // The identifier is looked up outside Outcome, so a failed lookup breaks the test instead of
  // passing for the "silent" of a dereference. Its calls are dropped, which leaves just those of
  // the dereference for the test's next TakeCalls.
  std::string Dereference(const std::string& name, uint16_t count) {
    result pointer = client::id_action_impl()(name);
    host_.TakeCalls();
    return Outcome([&] { return client::deref_action_impl()(pointer, count); });
  }
  // Looks up the array first and drops those calls, as Dereference does.
  std::string Element(const std::string& name, std::vector<uint16_t> indices) {
    result array = client::id_action_impl()(name);
    host_.TakeCalls();
    return Outcome([&] { return client::index_action_impl()(indices, array); });
  }
  std::string Member(const result& object, const std::string& member,
                     member_selector selector = member_selector::dot) {
    host_.TakeCalls();
    return Outcome([&] { return client::member_action_impl()(object, member, selector); });
  }
  // The lookup is an argument, so it has finished before the other overload clears the call log.
  std::string Member(const std::string& name, const std::string& member,
                     member_selector selector = member_selector::dot) {
    return Member(client::id_action_impl()(name), member, selector);
  }

  FakeHost host_;
};

struct described_case {
  const char* name;
  const char* described;
};

// Integers given by value are narrowed to their width and come out as int or uint; addresses keep
// all eight bytes and come out as ll. An object given by location gains a pointer level, so s has
// L1, while grid stays at L0 because its extents stand for that level. A located value is a bit
// address split into byte and bit: 83 gives the "10 b3" of flag. fp has a float type, but its
// pointer level keeps it an address.
TEST_F(SymbolActionsTest, IdentifiersBecomeValuesOrAddresses) {
  const described_case cases[] = {
      {"sc", "int -1 b0 L0 T1"},
      {"uc", "int 255 b0 L0 T2"},
      {"ss", "int -32768 b0 L0 T3"},
      {"us", "int 32768 b0 L0 T4"},
      {"sl", "int -1 b0 L0 T5"},
      {"ul", "uint 4294967295 b0 L0 T6"},
      {"f", "double 1.5 b0 L0 T7"},
      {"p", "ll 48 b0 L1 T2"},
      {"fp", "ll 80 b0 L1 T7"},
      {"pp", "ll 64 b0 L2 T3"},
      {"s", "ll 384 b0 L1 T9"},
      {"flag", "ll 10 b3 L1 T2"},
      {"grid", "ll 256 b0 L0 T3 [3,4]"},
      {"ptrs", "ll 120 b0 L1 T3 [2]"},
      {"odd", "silent"},
      {"nobody", "silent"},
      {"deep", "message: too many array dimensions"},
  };
  for (const described_case& c : cases) EXPECT_EQ(c.described, Identifier(c.name)) << c.name;
}

TEST_F(SymbolActionsTest, AnIdentifierAsksItsQuestionsInOrderAndStopsAtTheFirstRefusal) {
  Identifier("ss");
  EXPECT_EQ((std::vector<std::string>{"GetSymbolValue ss", "GetSymbolDimensions ss 0",
                                      "GetSymbolPointerLevel ss 0", "GetSymbolType ss 0", "IsFloatType 3",
                                      "IsBasicType 3", "GetTypeSize 3", "IsSignedType 3"}),
            host_.TakeCalls());
  // A float by value needs no further question, since its four bytes are taken as a
  // single-precision number.
  Identifier("f");
  EXPECT_EQ((std::vector<std::string>{"GetSymbolValue f", "GetSymbolDimensions f 0",
                                      "GetSymbolPointerLevel f 0", "GetSymbolType f 0", "IsFloatType 7"}),
            host_.TakeCalls());
  // Given by location, s is an address whatever its size, so neither width nor signedness is
  // asked.
  Identifier("s");
  EXPECT_EQ((std::vector<std::string>{"GetSymbolValue s", "GetSymbolDimensions s 0",
                                      "GetSymbolPointerLevel s 0", "GetSymbolType s 0", "IsFloatType 9",
                                      "IsBasicType 9"}),
            host_.TakeCalls());
  // A 24-bit integer is refused only after both of its questions.
  Identifier("odd");
  std::vector<std::string> odd = host_.TakeCalls();
  // Has to be an ASSERT: calling back() on an empty vector would be undefined.
  ASSERT_EQ(8u, odd.size());
  EXPECT_EQ("IsSignedType 8", odd.back());
  Identifier("nobody");
  EXPECT_EQ(std::vector<std::string>{"GetSymbolValue nobody"}, host_.TakeCalls());
}

TEST_F(SymbolActionsTest, AddressesAndSizes) {
  EXPECT_EQ("ll 384 b0 L1 T9", Address("s"));
  EXPECT_EQ("ll 10 b3 L1 T2", Address("flag"));
  EXPECT_EQ("ll 36 b0 L1 T3", Address("pp"));  // the level of the symbol is not asked
  host_.TakeCalls();
  // Unlike the identifier grid, its address has level 1 and no extents.
  EXPECT_EQ("ll 256 b0 L1 T3", Address("grid"));
  EXPECT_EQ((std::vector<std::string>{"GetSymbolAddress grid", "GetSymbolType grid 0"}), host_.TakeCalls());
  EXPECT_EQ("silent", Address("nobody"));
  EXPECT_EQ(std::vector<std::string>{"GetSymbolAddress nobody"}, host_.TakeCalls());

  EXPECT_EQ("ll 8 b0 L0 T0", Size("uc"));
  // Sizes are in bits: 3 * 4 elements of 16 bits make 192.
  EXPECT_EQ("ll 192 b0 L0 T0", Size("grid"));
  EXPECT_EQ("ll 192 b0 L0 T0", Size("s"));
  // The elements are pointers, so the pointer width counts: 2 * 16 bits.
  EXPECT_EQ("ll 32 b0 L0 T0", Size("ptrs"));
  host_.TakeCalls();
  EXPECT_EQ("ll 16 b0 L0 T0", Size("p"));
  // With a pointer level above 0 the symbol's type is not even asked.
  EXPECT_EQ((std::vector<std::string>{"GetSymbolDimensions p 0", "GetSymbolPointerLevel p 0", "GetPointerSize"}),
            host_.TakeCalls());
  EXPECT_EQ("message: too many array dimensions", Size("deep"));
  EXPECT_EQ("silent", Size("nobody"));
}

// Each step before the last level reads a pointer; the step that uses up the levels reads the base
// type. For pp with count 2, the bytes at 0x40 and 0x41 give 0x0123 (291), and the signed 16-bit
// number there is -2. With count 1 the walk ends at 291 with one level left.
TEST_F(SymbolActionsTest, DereferenceFollowsEachPointerLevel) {
  EXPECT_EQ("ll 128 b0 L0 T2", Dereference("p", 1));
  EXPECT_EQ((std::vector<std::string>{"IsStructType 2", "GetTypeSize 2", "IsSignedType 2", "ReadMemoryByte 0x30"}),
            host_.TakeCalls());
  // The same byte 0x80 as through p, now read as signed.
  EXPECT_EQ("ll -128 b0 L0 T1", Dereference("sp", 1));
  EXPECT_EQ((std::vector<std::string>{"IsStructType 1", "GetTypeSize 1", "IsSignedType 1", "ReadMemoryByte 0x30"}),
            host_.TakeCalls());
  EXPECT_EQ("ll 291 b0 L1 T3", Dereference("pp", 1));
  EXPECT_EQ((std::vector<std::string>{"GetPointerSize", "ReadMemoryByte 0x40", "ReadMemoryByte 0x41"}),
            host_.TakeCalls());
  EXPECT_EQ("ll -2 b0 L0 T3", Dereference("pp", 2));
  EXPECT_EQ("double 1.5 b0 L0 T7", Dereference("fp", 1));
  // A structure stays in memory: its address, from which a member can be taken.
  EXPECT_EQ("ll 384 b0 L0 T9", Dereference("sptr", 1));
  EXPECT_EQ(std::vector<std::string>{"IsStructType 9"}, host_.TakeCalls());

  // Asking for more levels than the value has fails before the host is called.
  EXPECT_EQ("silent", Dereference("sc", 1));
  EXPECT_EQ(std::vector<std::string>{}, host_.TakeCalls());
  // An array's extents do not count as pointer levels here, so grid has none to follow.
  EXPECT_EQ("silent", Dereference("grid", 1));
  EXPECT_EQ("silent", Dereference("p", 2));
  // The null check comes before the first question about the type, hence the empty call list.
  EXPECT_EQ("message: null pointer", Dereference("np", 1));
  EXPECT_EQ(std::vector<std::string>{}, host_.TakeCalls());
  // A pointer must be 8, 16 or 32 bits wide to be read; 24 is refused once the width is known.
  host_.pointer_bits = 24;
  EXPECT_EQ("silent", Dereference("pp", 1));
}

// Cut to 32 bits, 0x100000000 would become address 0, where a byte is placed so that such a read
// would succeed. 0xFFFFFFFF itself fits, but a second byte after it would not. The range must
// therefore be checked for the whole object before its first byte is read.
TEST_F(SymbolActionsTest, AddressesBeyondThirtyTwoBitsAreNotWrappedOntoTheTarget) {
  host_.WriteNumber(0x00, 0x11, 1);
  for (long long address : {-8LL, 0x100000000LL, 0xFFFFFFFFLL}) {
    result pointer = result::from_target(address, 1, false, kU16);
    host_.TakeCalls();
    EXPECT_EQ("silent", Outcome([&] { return client::deref_action_impl()(pointer, 1); })) << address;
    // rfind with position 0 matches only at the start, so a result of 0 would mean the host was
    // asked for memory.
    for (const std::string& call : host_.TakeCalls()) EXPECT_NE(0u, call.rfind("ReadMemoryByte", 0)) << call;
  }
}

TEST_F(SymbolActionsTest, ArrayElementsAreReadRowMajor) {
  // 2 * 4 + 1 = 9 elements of 16 bits are 18 bytes, added to 0x100.
  EXPECT_EQ("ll -247 b0 L0 T3", Element("grid", {2, 1}));  // element 9 at 0x112
  EXPECT_EQ((std::vector<std::string>{"GetTypeSize 3", "IsStructType 3", "IsSignedType 3", "ReadMemoryByte 0x112",
                                      "ReadMemoryByte 0x113"}),
            host_.TakeCalls());
  EXPECT_EQ("ll 255 b0 L0 T2", Element("bytes", {2}));
  EXPECT_EQ("ll -1 b0 L0 T1", Element("sbytes", {2}));
  EXPECT_EQ("double -2 b0 L0 T7", Element("floats", {0}));
  // The elements are pointers: the stride is the pointer width, and signedness is not asked
  // because a pointer is read unsigned.
  EXPECT_EQ("ll 291 b0 L1 T3", Element("ptrs", {1}));
  EXPECT_EQ((std::vector<std::string>{"GetPointerSize", "IsStructType 3", "ReadMemoryByte 0x7A",
                                      "ReadMemoryByte 0x7B"}),
            host_.TakeCalls());
  // A structure of 192 bits is 24 bytes, so element 1 lies 0x18 beyond 0x200.
  EXPECT_EQ("ll 536 b0 L0 T9", Element("points", {1}));  // 0x218, nothing read
  EXPECT_EQ((std::vector<std::string>{"GetTypeSize 9", "IsStructType 9"}), host_.TakeCalls());
  EXPECT_EQ("silent", Element("odds", {1}));

  EXPECT_EQ("message: can't getindex of the object", Element("sc", {0}));
  EXPECT_EQ(std::vector<std::string>{}, host_.TakeCalls());
  // A pointer passes the indirection check but has no extents, so even a single index is one too
  // many.
  EXPECT_EQ("message: invalid number of dimensions", Element("p", {0}));
  EXPECT_EQ("message: invalid number of dimensions", Element("grid", {1}));
  EXPECT_EQ(std::vector<std::string>{}, host_.TakeCalls());
}

TEST_F(SymbolActionsTest, AnIndexPastItsExtentReadsTheMemoryBehindTheArray) {
  EXPECT_EQ("ll 192 b0 L0 T2", Element("bytes", {19}));  // 0x73, the high byte of floats[0]
  EXPECT_EQ((std::vector<std::string>{"GetTypeSize 2", "IsStructType 2", "IsSignedType 2", "ReadMemoryByte 0x73"}),
            host_.TakeCalls());
  // 0 * 4 + 4 and 1 * 4 + 0 are both element 4.
  EXPECT_EQ("ll -252 b0 L0 T3", Element("grid", {0, 4}));  // the same element as grid[1][0]
  // 65535 rows of four 16-bit elements on from 0x100: memory the host does
  // not hold, so the host's refusal is what the watch shows.
  EXPECT_EQ("silent", Element("grid", {65535, 0}));
  // 65535 * 4 elements of two bytes are 0x7FFF8 bytes, which added to 0x100 gives 0x800F8. A
  // 16-bit sum would have ended at 0x00F8 instead.
  EXPECT_EQ((std::vector<std::string>{"GetTypeSize 3", "IsStructType 3", "IsSignedType 3", "ReadMemoryByte 0x800F8"}),
            host_.TakeCalls());
}

// Selection adds the member's bit offset to the structure's byte address times 8. s and sptr hold
// the same address, 384, so "." on one and "->" on the other must agree for each member.
// Structures and arrays come back as addresses; next does too, since its base type is a structure,
// with its own level raised from 1 to 2.
TEST_F(SymbolActionsTest, MembersAreReadOrGivenByAddress) {
  const described_case cases[] = {
      {"a", "ll 127 b0 L0 T2"},
      {"b11", "ll 90 b0 L0 T2"},  // bit 3 of 0x181: the whole byte
      {"m", "ll -2 b0 L0 T3"},
      {"in", "ll 388 b0 L1 T10"},
      {"list", "ll 392 b0 L0 T2 [4]"},
      {"next", "ll 396 b0 L2 T9"},  // the pointer's address, not its contents
      {"q", "ll 48 b0 L1 T2"},
      {"fl", "double 1.5 b0 L0 T7"},
      {"wide", "silent"},
      {"missing", "silent"},
  };
  for (const described_case& c : cases) {
    EXPECT_EQ(c.described, Member("s", c.name)) << c.name;
    EXPECT_EQ(c.described, Member("sptr", c.name, member_selector::arrow)) << c.name;
  }
  Member("s", "m");
  EXPECT_EQ((std::vector<std::string>{"IsStructType 9", "GetMemberOffset m 9", "GetSymbolType m 9",
                                      "GetSymbolPointerLevel m 9", "IsStructType 3", "GetSymbolDimensions m 9",
                                      "GetTypeSize 3", "IsSignedType 3", "ReadMemoryByte 0x182",
                                      "ReadMemoryByte 0x183"}),
            host_.TakeCalls());
  // A pointer member is read with the pointer's width, and its signedness is not asked.
  Member("s", "q");
  EXPECT_EQ((std::vector<std::string>{"IsStructType 9", "GetMemberOffset q 9", "GetSymbolType q 9",
                                      "GetSymbolPointerLevel q 9", "IsStructType 2", "GetSymbolDimensions q 9",
                                      "GetPointerSize", "ReadMemoryByte 0x18E", "ReadMemoryByte 0x18F"}),
            host_.TakeCalls());
  Member("s", "wide");
  std::vector<std::string> wide = host_.TakeCalls();
  // The width is refused only after the signedness question, and before memory is read.
  EXPECT_EQ("IsSignedType 8", wide.back());

  // The address returned for a nested structure or an array element serves as the object of a
  // further selection. Their pointer levels differ, 1 for inner and 0 for element, but only type
  // and value matter.
  result inner = client::member_action_impl()(client::id_action_impl()("s"), "in", member_selector::dot);
  EXPECT_EQ("ll 4660 b0 L0 T4", Member(inner, "v"));
  result element = client::index_action_impl()({1}, client::id_action_impl()("points"));
  EXPECT_EQ("ll 85 b0 L0 T2", Member(element, "a"));

  EXPECT_EQ("silent", Member("sc", "a"));
  // A literal has no type id, so it is turned away before the host is asked whether its type is a
  // structure.
  result literal;
  literal.from_integer(5);
  EXPECT_EQ("silent", Member(literal, "a"));
  EXPECT_EQ(std::vector<std::string>{}, host_.TakeCalls());
  // The type is checked before the address, so one question is logged; the member's offset is not
  // asked.
  EXPECT_EQ("message: null pointer", Member("nsptr", "a", member_selector::arrow));
  EXPECT_EQ(std::vector<std::string>{"IsStructType 9"}, host_.TakeCalls());
}

TEST_F(SymbolActionsTest, AnIncompleteTableIsReportedBeforeAnyCall) {
  // These values are fetched while the table is still complete, because the identifier action
  // itself fails afterwards.
  result s = client::id_action_impl()("s");
  result p = client::id_action_impl()("p");
  result grid = client::id_action_impl()("grid");
  EvaluatorCallbacks table = FakeHost::Table();
  // One empty entry is enough to stop each action, even Address and Size, which do not read target
  // memory.
  table.ReadMemoryByte = nullptr;
  ASSERT_EQ(0, StoreHostCallbacks(host_.context, &table));
  host_.TakeCalls();
  const std::string expected = "message: fatal internal error: callbacks not set";
  EXPECT_EQ(expected, Identifier("s"));
  EXPECT_EQ(expected, Address("s"));
  EXPECT_EQ(expected, Size("s"));
  EXPECT_EQ(expected, Outcome([&] { return client::deref_action_impl()(p, 1); }));
  EXPECT_EQ(expected, Outcome([&] { return client::index_action_impl()({0, 0}, grid); }));
  EXPECT_EQ(expected, Member(s, "a"));
  EXPECT_EQ(std::vector<std::string>{}, host_.TakeCalls());
}

}  // namespace
}  // namespace exprion
}  // namespace tarvix
