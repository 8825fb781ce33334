// Scope pairing, label tidying, destinations by name and the label checks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "linker/back/finishing/label_passes.h"
#include "linker/model/label_registry.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/text_helpers.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

class LabelPassesTest : public LinkTest {
 protected:
  void SetUp() override { Reset(kPic18); }
};

// Runs f and returns the text of the linker exception it throws. The fixed text for the other case
// makes a missing exception show up as a plain string mismatch; exceptions of other types pass
// through to gtest.
template <typename F>
std::string Failure(F f) {
  try {
    f();
  } catch (const CLinkerException& e) {
    return e.Text();
  }
  return "no exception";
}

TEST_F(LabelPassesTest, TheNameWinsWhenTheNameMapKnowsIt) {
  COpcodeList list;
  LABEL* by_id = new LABEL(kPos, U32Operand(0x10000005u), 0);
  LABEL* by_name = new LABEL(kPos, std::string("there"));
  list.PushBack(by_id);
  list.PushBack(by_name);
  // This jump carries the name of one label and the id of the other, so the result shows which of
  // the two is asked first. The jumps stay outside the list, as FindTargetLabel takes no list.
  GOTO both(kPos, "there");
  both.SetLabelId(0x10000005u);
  EXPECT_EQ(by_name, FindTargetLabel(both));
  // A name that is not known is no error as long as the id leads to a label.
  GOTO unknown_name(kPos, "nowhere");
  unknown_name.SetLabelId(0x10000005u);
  EXPECT_EQ(by_id, FindTargetLabel(unknown_name));
}

TEST_F(LabelPassesTest, AUserAimedAtAFunctionWritesItsUniqueName) {
  CObjFunction* f = AddFunction("count", 0x10000020);
  f->assembler_name = "_count_1";
  // The jump gets only the id; the text must come from assembler_name, not from the plain name
  // "count".
  GOTO jump(kPos, U32Operand(f->id), 0);
  EXPECT_EQ("\tGOTO\t_count_1\n", Text(jump));
}

TEST_F(LabelPassesTest, ResolutionByNameTakesFunctionsFirstThenLabels) {
  COpcodeList list;
  CObjFunction* f = AddFunction("main", 0x10000020);
  f->assembler_name = "_main";
  list.PushBack(new LABEL(kPos, std::string("loop")));
  GOTO* to_function = new GOTO(kPos, "_main");
  GOTO* to_label = new GOTO(kPos, "loop");
  list.PushBack(to_function);
  list.PushBack(to_label);
  // Neither jump has an id yet. "_main" is found in the function table, "loop" only after that
  // look-up fails, in the label registry.
  CheckLabelsResolved(list);
  EXPECT_EQ(f->id, to_function->GetLabelId());
  uint32_t loop = 0;
  // The label was built from a name alone, so its id has to be asked from the registry.
  ASSERT_TRUE(LabelRegistry().FindName("loop", &loop));
  EXPECT_EQ(loop, to_label->GetLabelId());
}

TEST_F(LabelPassesTest, LabelErrorTexts) {
  // Three ways to lack a destination: an id that no label has, neither id nor name, and a name
  // that nothing bears.
  GOTO unresolved(kPos, U32Operand(5u), 0);
  GOTO no_name(kPos, U32Operand(0u), 0);
  GOTO unknown(kPos, "foo");
  struct Case {
    std::function<void()> run;
    const char* text;
  } cases[] = {
      {[&] { FindTargetLabel(unresolved); }, "Internal Error: Unable to resolve label ID:5 - 0x00000005"},
      {[&] { FindTargetLabel(unknown); }, "Internal Error: Unable to resolve label :foo"},
      {[&] { ResolveTargetByName(no_name); }, "Internal Error: Bad destination label ID:0 and no name"},
      {[&] { ResolveTargetByName(unknown); }, "Couldn't find function/label by name:foo\n"},
      {[&] {
         // Both labels live in the same scope, so the name is still taken when the second one is
         // built.
         LABEL first(kPos, std::string("x"));
         LABEL second(kPos, std::string("x"));
       },
       "Internal Error: Duplicate Label Name:x"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Failure(c.run));
}

TEST_F(LabelPassesTest, CheckLabelsResolvedReportsEveryUserOnce) {
  // A function whose id is 0 leaves its users without destination.
  CObjFunction* zero = AddFunction("zero", 0);
  (void)zero;
  COpcodeList list;
  list.PushBack(new GOTO(kPos, "zero"));
  // A skip is passed over before its id is looked at, so it adds no line to the message.
  list.PushBack(new BTFSC(kPos, U32Operand(0u), U32Operand(0xFF000001u), I32Operand(0), I32Operand(1)));
  list.PushBack(new CALL(kPos, "zero", 0));
  // The name is found but yields id 0, so the users are collected instead of stopping at the
  // first. The line appears twice because each user reports, not each name.
  EXPECT_EQ("Error: Unable to resolve label:zero\nError: Unable to resolve label:zero\n",
            Failure([&] { CheckLabelsResolved(list); }));
}

// The first end closes b, the scope opened last, and the second closes a. An end with no open
// scope keeps a null begin and does not throw, unlike a begin without an end.
TEST_F(LabelPassesTest, NestedScopesPairInsideOut) {
  COpcodeList list;
  auto* a = new SCOPE_BEGIN(kPos, nullptr);
  auto* b = new SCOPE_BEGIN(kPos, nullptr);
  auto* first_end = new SCOPE_END(kPos);
  auto* second_end = new SCOPE_END(kPos);
  auto* stray_end = new SCOPE_END(kPos);
  for (COPCODE* op : std::vector<COPCODE*>{a, b, first_end, second_end, stray_end}) list.PushBack(op);
  MatchScopeEnds(list);
  EXPECT_EQ(a, second_end->begin);
  EXPECT_EQ(b, first_end->begin);
  EXPECT_EQ(nullptr, stray_end->begin);

  // This scope opens behind all the ends, so nothing can close it. The second pass runs over pairs
  // already made and must leave them as they were.
  list.PushBack(new SCOPE_BEGIN(kPos, nullptr));
  EXPECT_EQ("Error: Failed to find matching scope end for scope\n", Failure([&] { MatchScopeEnds(list); }));
  EXPECT_EQ(a, second_end->begin);
}

TEST_F(LabelPassesTest, CleanUpLabelsDropsUnusedAndFoldsAdjacentLabels) {
  // The two markers have size zero, so both labels name the same address and fold into one. A NOP
  // takes up space, so the labels on its two sides must stay apart.
  struct Case {
    const char* between;  // what separates two labels that a GOTO each aims at
    const char* shape;
  } cases[] = {
      {"OPTIMISE_ON", "GOTO>a GOTO>a a: OPTIMISE_ON NOP"},
      {"VAR_LIFETIME_END", "GOTO>a GOTO>a a: VAR_LIFETIME_END NOP"},
      {"NOP", "GOTO>a GOTO>b a: NOP b: NOP"},
  };
  for (const Case& c : cases) {
    COpcodeList list;
    list.PushBack(new GOTO(kPos, U32Operand(0x10000001u), 0));
    list.PushBack(new GOTO(kPos, U32Operand(0x10000002u), 0));
    list.PushBack(new LABEL(kPos, U32Operand(0x10000001u), 0));
    if (std::string(c.between) == "OPTIMISE_ON") list.PushBack(new OPTIMISE_ON(kPos));
    if (std::string(c.between) == "VAR_LIFETIME_END") list.PushBack(new VAR_LIFETIME_END(kPos, 7));
    if (std::string(c.between) == "NOP") list.PushBack(new NOP(kPos));
    list.PushBack(new LABEL(kPos, U32Operand(0x10000002u), 0));
    // Lies in the same run as the label before it, so it is dropped while that run is folded, not
    // by the outer loop.
    list.PushBack(new LABEL(kPos, U32Operand(0x10000003u), 0));  // unused
    list.PushBack(new NOP(kPos));
    CleanUpLabels(list);
    EXPECT_EQ(c.shape, Shape(list)) << c.between;
    // Erasing a label from the list must also take it out of the registry.
    EXPECT_EQ(nullptr, LabelRegistry().Find(0x10000003u));
  }
}

// The answer of a clean-up: whether a second one would change nothing. It
// is no when a label that stays shares its id with one that went, whose
// users now aim at the first one's fold.
TEST_F(LabelPassesTest, CleanUpLabelsTellsWhetherASecondOneWouldChangeAnything) {
  COpcodeList plain;
  plain.PushBack(new GOTO(kPos, U32Operand(0x10000001u), 0));
  plain.PushBack(new GOTO(kPos, U32Operand(0x10000002u), 0));
  plain.PushBack(new LABEL(kPos, U32Operand(0x10000001u), 0));
  plain.PushBack(new LABEL(kPos, U32Operand(0x10000002u), 0));
  plain.PushBack(new LABEL(kPos, U32Operand(0x10000003u), 0));  // unused
  plain.PushBack(new NOP(kPos));
  // The list changes here and the answer is still true: the three labels had different ids, so the
  // one fold cannot have taken users from another label.
  EXPECT_TRUE(CleanUpLabels(plain));
  EXPECT_EQ("GOTO>a GOTO>a a: NOP", Shape(plain));
  EXPECT_TRUE(CleanUpLabels(plain));
  EXPECT_EQ("GOTO>a GOTO>a a: NOP", Shape(plain));

  COpcodeList shared;
  shared.PushBack(new GOTO(kPos, U32Operand(0x10000004u), 0));
  shared.PushBack(new GOTO(kPos, U32Operand(0x10000005u), 0));
  LABEL* later = new LABEL(kPos, U32Operand(0x10000005u), 0);
  shared.PushBack(new LABEL(kPos, U32Operand(0x10000004u), 0));
  // The copy has the same id as the label behind the first NOP. It folds into 0x10000004 and both
  // jumps go there, but the later label stays, because the used ids were collected before the
  // fold.
  shared.PushBack(later->Clone());
  shared.PushBack(new NOP(kPos));
  shared.PushBack(later);
  shared.PushBack(new NOP(kPos));
  EXPECT_FALSE(CleanUpLabels(shared));
  EXPECT_EQ("GOTO>a GOTO>a a: NOP b: NOP", Shape(shared));
  // The label behind the first NOP lost its users to the fold.
  EXPECT_TRUE(CleanUpLabels(shared));
  EXPECT_EQ("GOTO>a GOTO>a a: NOP NOP", Shape(shared));
}

TEST_F(LabelPassesTest, ReturnPointAndNamedLabelsSurviveUnreferenced) {
  COpcodeList list;
  // Nothing aims at either label; the nonzero modes 3 and 1 keep them, as CleanUpLabels drops only
  // unused labels of mode 0.
  list.PushBack(new LABEL(kPos, U32Operand(0x10000001u), 3));
  list.PushBack(new NOP(kPos));
  list.PushBack(new LABEL(kPos, U32Operand(0x10000002u), 1));
  CleanUpLabels(list);
  EXPECT_EQ("a: NOP b:", Shape(list));
}

TEST_F(LabelPassesTest, NumberLabelsCountsOnOverLists) {
  COpcodeList first, second;
  first.PushBack(new LABEL(kPos, U32Operand(0x10000001u), 0));
  second.PushBack(new LABEL(kPos, U32Operand(0x10000002u), 0));
  second.PushBack(new GOTO(kPos, U32Operand(0x10000001u), 0));
  uint32_t counter = 1;
  std::map<uint32_t, LABEL*> labels;
  // The counter is passed by reference and runs on: the first list's label gets 1, the second's
  // gets 2, and 3 is left for the next.
  NumberLabels(first, counter, labels);
  NumberLabels(second, counter, labels);
  EXPECT_EQ(3u, counter);
  EXPECT_EQ(2u, labels[0x10000002u]->label_number);
  // The map covers both lists, so a jump in the second can be written with the number of a label
  // in the first.
  second.SetLabelNumbers(labels);
  EXPECT_EQ("\tGOTO\tlabel1\n", Text(*second.items().back()));
}

TEST(HexTextTest, PaddedUpperCaseAndTwosComplement) {
  EXPECT_EQ("0x001A", HexText(26, 4, true));
  // The width is a minimum: 1023 needs three digits and is not cut to two. The "0x" does not count
  // towards it, as the first line shows with four digits after the prefix.
  EXPECT_EQ("3FF", HexText(1023, 2, false));
  EXPECT_EQ("FFFFFFFF", HexText(static_cast<uint32_t>(-1), 0, false));
  EXPECT_EQ("0000", HexText(0, 4, false));
  EXPECT_EQ("0x1A", HexText(26, 0, true));
  std::ostringstream out;
  // The caller's fill character and decimal base must survive WriteHexValue: 26 after it still
  // prints in decimal, padded with '*'.
  out << std::setfill('*');
  WriteHexValue(out, static_cast<uint32_t>(-2), 2, true);
  out << ' ' << std::setw(3) << 26;
  EXPECT_EQ("0xFFFFFFFE *26", out.str());
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
