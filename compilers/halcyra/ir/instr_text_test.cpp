/*
 * Pins the exact listing text of instruction records, character for character. A table of records
 * runs through InstrText with a fake name lookup, and separate tests cover the chip family,
 * registered labels and list directives. The settings behind the texts are process-wide, so the
 * fixture installs the fake lookup before each of its tests and puts the defaults back afterwards.
 */
#include "ir/instr_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "ir/label.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

constexpr uint32_t kNamedVar = 0x77;

// Knows a single id, so the tables can show both outcomes: 0x77 prints as "x", and 0x1a, which is
// refused, prints as v(0x1a).
bool FakeVariableNames(uint32_t id, std::string* name) {
  if (id != kNamedVar) return false;
  *name = "x";
  return true;
}

// The byte index comes before extra: Record(120, V, kNamedVar, 2, 7) is bit 7 of byte 2 and prints
// "btfsc x[2].7".
SInstr Record(uint32_t code, uint8_t mode, uint32_t operand, uint16_t byte_index = 0,
              uint32_t extra = 0) {
  SInstr r;
  r.code = code;
  r.kind = mode;
  r.operand = operand;
  r.byte_index = byte_index;
  r.extra = extra;
  return r;
}

class InstrTextTest : public ::testing::Test {
 protected:
  void SetUp() override { CTargetSpecific::SetVariableNameLookup(FakeVariableNames); }
  // The family is reset here as well, so a test may switch it without restoring it, even when one
  // of its checks fails.
  void TearDown() override {
    CTargetSpecific::SetVariableNameLookup(nullptr);
    CTargetSpecific::SetFamily(CTargetSpecific::Family::kPic18);
  }
};

// The jump, context and optimisation rows pass mode 0 because their texts never read the kind. The
// scope is null throughout, which is why the list directive shows empty quotes.
TEST_F(InstrTextTest, Texts) {
  const uint8_t L = kModeLiteral, V = kModeVariable;
  struct Case {
    SInstr record;
    const char* text;
  } const cases[] = {
      {Record(64, L, 5), "instr 0x5[0] -> W"},             // movlw 5
      {Record(64, L, 0xFFFFFFFF), "instr 0xffffffff[0] -> W"},
      {Record(160, L, 5), "instr 5 + W -> W"},             // addlw 5
      {Record(160, V, 0x1a, 1), "instr v(0x1a)[1] + W -> W"},
      {Record(161, L, 5), "instr sublw 5"},
      {Record(161, V, kNamedVar, 1), "instr subwf x[1]"},
      {Record(176, L, 3), "instr 0xb0"},                   // not in the table
      {Record(102, V, 0x1a, 1), "instr W -> v(0x1a)[1]"},
      {Record(114, V, kNamedVar, 0, 3), "instr 1 ->x[0].3"},  // bsf bit 3
      {Record(120, V, kNamedVar, 2, 7), "instr btfsc x[2].7"},
      {Record(98, L, 9), "instr INVALID OPERAND MODE for 9"},
      {Record(98, V, 0x1a), "instr v(0x1a)[0] + W + C -> v(0x1a)[0]"},
      {Record(127, V, 0x1a), "instr v(0x1a)[0] - W - C -> v(0x1a)[0]"},
      {Record(132, V, 0x1a), "instr ++v(0x1a)[0], skip if not Z"},
      {Record(174, V, 0x1a), "instr addr_lo(v(0x1a)[0]) -> W"},
      {Record(174, 4, 0x1b, 1), "instr addr_lo(FPTR(0x1b[1])) -> W"},
      {Record(193, V, 0x1a, 0, 0x2a), "instr if v(0x1a)[0] Z goto 0x2a"},
      {Record(198, 0, 0x1f0), "instr call 0x1f0"},
      {Record(199, 0, 0x2a), "instr goto 0x2a"},
      {Record(212, 0, 0x2a), "instr goto 0x2a"},
      {Record(210, 0, 0x2a), "instr bnz 0x2a"},
      {Record(201, 0, 1), "instr retfie 1"},
      {Record(197, 0, 0), "instr nop"},
      {Record(278, 0, 1), "instr context save (low priority interrupt)"},
      {Record(279, 0, 0), "instr context restore (high priority interrupt)"},
      {Record(284, 0, 0xFFFFFFFF), "instr optimisation = default"},
      {Record(284, 0, 2), "instr optimisation = 2"},
      {Record(286, 0, 0x30, 0, 1), "instr operation start 0x30"},
      {Record(286, 0, 0x30, 0, 0), "instr operation end 0x30"},
      {Record(274, 0, 3), "instr list ''"},
      {Record(0, 0, 0), ""},
  };
  // The code is streamed into the message so that a failure names its row.
  for (const Case& c : cases)
    EXPECT_EQ(CTargetSpecific::InstrText(c.record, nullptr), c.text) << c.record.code;
}

// The same record prints "instr retfie 1" under the default family.
TEST_F(InstrTextTest, Pic16RetfieHasNoOperand) {
  CTargetSpecific::SetFamily(CTargetSpecific::Family::kPic16);
  EXPECT_EQ(CTargetSpecific::InstrText(Record(201, 0, 1), nullptr), "instr retfie");
}

// The expected texts are built from get_id, so the test holds whatever ids the labels were given.
// Both labels must stay owned here until the last check, since the registry alone does not keep
// them alive.
TEST_F(InstrTextTest, LabelPlacementNamesRegisteredNamedLabels) {
  auto unnamed = std::make_shared<CLabel>();
  auto named = std::make_shared<CLabel>("top");
  RegisterLabel(unnamed);
  RegisterLabel(named);
  std::ostringstream id;
  id << std::hex << unnamed->get_id();
  EXPECT_EQ(CTargetSpecific::InstrText(Record(272, 0, unnamed->get_id()), nullptr),
            "instr label 0x" + id.str() + ":");
  std::ostringstream named_id;
  named_id << std::hex << named->get_id();
  EXPECT_EQ(CTargetSpecific::InstrText(Record(272, 0, named->get_id()), nullptr),
            "instr label 0x" + named_id.str() + ": top");
}

// The directive is printed from a block nested in the global scope, which shows that the text is
// found through the enclosing scope. No list lookup is stored by the test, so it needs one to be
// installed already.
TEST(InstrTextList, ListDirectivesPrintTheGlobalScopesText) {
  auto global = make_global_scope(SourceRange{});
  const uint32_t id = global->add_list_string("p=18f452");
  // Adding the same text again answers the first id instead of making a second entry.
  EXPECT_EQ(global->add_list_string("p=18f452"), id);
  auto block = make_type<CScope>(SourceRange{}, "true", global, kNoContainer);
  SInstr record;
  record.code = 274;
  record.operand = id;
  EXPECT_EQ(CTargetSpecific::InstrText(record, block), "instr list 'p=18f452'");
  // With a null parent there is no global scope to reach, which leads to the throw below.
  auto orphan = make_type<CScope>(SourceRange{}, "temp", nullptr, kNoContainer);
  try {
    CTargetSpecific::InstrText(record, orphan);
    // Without this a call that throws nothing would pass unnoticed. The exception is a plain
    // std::string, which a handler for std::exception would not catch.
    ADD_FAILURE() << "no text thrown";
  } catch (const std::string& text) {
    EXPECT_EQ(text, "failed to get global scope from CTargetSpecific::InstrText");
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
