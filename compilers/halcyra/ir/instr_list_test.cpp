/*
 * Runs the list operations on hand-built records and compares the fields afterwards. Instruction
 * codes are written as plain numbers in the case tables, which ties the tests to the numeric codes
 * as well as to the names in the enum. A shared clone map adds 100 to small ids, so a remapped
 * field is easy to tell from one left alone.
 */
#include "ir/instr_list.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace halcyra {
namespace {

// Byte indexes are not parameters; tests that need one set it afterwards.
SInstr Record(uint32_t code, uint8_t mode, uint32_t operand, uint32_t extra = 0,
              uint32_t operand2 = 0) {
  SInstr r;
  r.code = code;
  r.kind = mode;
  r.operand = operand;
  r.extra = extra;
  r.operand2 = operand2;
  return r;
}

// Every id 1..9 is cloned as id + 100.
SCloneMap Clones() {
  SCloneMap map;
  // Id 0 and ids from 10 up get no clone, and fields left at 0 in the tables are expected to stay
  // 0.
  for (uint32_t id = 1; id < 10; ++id) map.Set(id, id + 100);
  return map;
}

TEST(InstrList, ResolveBranchCode) {
  struct Case {
    uint32_t code, resolved;
    // The expected return value. The last two rows are codes already resolved, which must come
    // back as they were.
    bool changed;
  } const cases[] = {{17, 199, true},  {39, 205, true},  {44, 210, true},
                     {47, 213, true},  {210, 210, false}, {199, 199, false}};
  for (const Case& c : cases) {
    SInstr r = Record(c.code, 0, 5);
    EXPECT_EQ(resolve_branch_code(&r), c.changed) << c.code;
    EXPECT_EQ(r.code, c.resolved) << c.code;
  }
}

TEST(InstrList, EmitStoreByte) {
  InstrList list;
  // The value 7 takes two records, a load of W and a store, and the value 0 takes one clear, hence
  // three in all.
  emit_store_byte(&list, 7, 0x40, 2, 3, 11);
  emit_store_byte(&list, 0, 0x40, 1, 3, 12);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].code, 64u);
  EXPECT_EQ(list[0].kind, kModeLiteral);
  EXPECT_EQ(list[0].operand, 7u);
  EXPECT_EQ(list[0].byte_index, 0u);
  EXPECT_EQ(list[1].code, 102u);
  EXPECT_EQ(list[1].kind, kModeVariable);
  EXPECT_EQ(list[1].operand, 0x40u);
  EXPECT_EQ(list[1].byte_index, 2u);
  EXPECT_EQ(list[2].code, 104u);
  EXPECT_EQ(list[2].byte_index, 1u);
  EXPECT_EQ(list[2].line, 12u);
  EXPECT_EQ(list[2].extra, 0u);
}

TEST(InstrList, EmitCodes) {
  InstrList list;
  emit_call(&list, kModeFunctionPointer, 9, 1, 2);
  emit_goto(&list, 9, 1, 2);
  emit_goto_label(&list, 9, 1, 2);
  emit_label(&list, 9, 1, 2);
  emit_retfie(&list, 1, 1, 2);
  emit_return(&list, 1, 2);
  emit_jump_start(&list, 1, 2);
  emit_jump_end(&list, 1, 2);
  // In call order. The literal numbers catch a renumbered enum, which a comparison by name would
  // miss.
  const uint32_t codes[] = {198, 199, 17, 272, 201, 200, 10, 9};
  ASSERT_EQ(list.size(), 8u);
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].code, codes[i]) << i;
    EXPECT_EQ(list[i].file_id, 1u);
    EXPECT_EQ(list[i].line, 2u);
  }
  // Of these functions only emit_call takes a mode from its caller.
  EXPECT_EQ(list[0].kind, kModeFunctionPointer);
}

TEST(InstrList, CloneCodeListMapsIdsNeverLiterals) {
  struct Case {
    SInstr record;
    uint32_t operand, extra, operand2;
  } const cases[] = {
      {Record(272, 0, 5), 105, 0, 0},               // label placement
      {Record(281, 0, 5), 105, 0, 0},               // function end
      {Record(17, 0, 5), 105, 0, 0},                // goto label
      {Record(44, 0, 5), 105, 0, 0},                // bnz label
      {Record(199, 0, 5), 105, 0, 0},               // goto, second reference 0
      {Record(199, 0, 5, 1), 5, 1, 0},              // goto to an address
      {Record(199, kModeVariable, 5, 1), 105, 1, 0},
      {Record(193, kModeVariable, 5, 6), 105, 106, 0},  // conditional pseudo-jump
      {Record(194, kModeLiteral, 5, 6), 5, 106, 0},
      {Record(107, kModeVariable, 5, 6), 105, 106, 0},
      {Record(96, kModeVariable, 5), 105, 0, 0},
      {Record(64, kModeLiteral, 5), 5, 0, 0},       // a literal is never mapped
      {Record(142, kModeVariable, 5, 0, 6), 105, 0, 106},  // movff
  };
  InstrList source;
  for (const Case& c : cases) source.push_back(c.record);
  // One list holds all the cases, so a record's fields are checked among neighbours of other
  // kinds. The goto to an address carries 1 in `extra`, an id that does have a clone: mistaking it
  // for an id would give 101.
  InstrList copy = CloneCodeList(source, Clones());
  ASSERT_EQ(copy.size(), source.size());
  for (size_t i = 0; i < copy.size(); ++i) {
    EXPECT_EQ(copy[i].operand, cases[i].operand) << i;
    EXPECT_EQ(copy[i].extra, cases[i].extra) << i;
    EXPECT_EQ(copy[i].operand2, cases[i].operand2) << i;
  }
}

TEST(InstrList, CopyCodeRemapped) {
  struct Case {
    SInstr record;
    uint32_t operand, extra, operand2;
  } const cases[] = {
      {Record(107, kModeVariable, 5, 6), 105, 106, 0},
      {Record(142, kModeVariable, 5, 0, 6), 105, 0, 106},
      {Record(4, kModeVariable, 5, 0, 6), 105, 0, 106},
      // A literal first operand is an address, never an id.
      {Record(4, kModeLiteral, 5, 0, 6), 5, 0, 106},
      {Record(96, kModeLiteral, 5), 5, 0, 0},
      {Record(193, kModeVariable, 5, 6), 105, 106, 0},
      {Record(205, 0, 5), 105, 0, 0},
      {Record(205, 0, 5, 1), 5, 1, 0},
      {Record(160, kModeLiteral, 5), 5, 0, 0},
      {Record(160, kModeVariable, 5), 105, 0, 0},
      {Record(285, 0, 5), 105, 0, 0},
      {Record(64, kModeLiteral, 5), 5, 0, 0},
  };
  // The destination starts with one record, which shows that copying appends; copy i therefore
  // sits at index i + 1.
  InstrList source, destination{Record(197, 0, 0)};
  for (const Case& c : cases) source.push_back(c.record);
  copy_code_remapped(Clones(), &destination, source);
  ASSERT_EQ(destination.size(), source.size() + 1);
  for (size_t i = 0; i < source.size(); ++i) {
    EXPECT_EQ(destination[i + 1].operand, cases[i].operand) << i;
    EXPECT_EQ(destination[i + 1].extra, cases[i].extra) << i;
    EXPECT_EQ(destination[i + 1].operand2, cases[i].operand2) << i;
  }
}

TEST(InstrList, ShiftByteIndexesOfTheCopiesJustMade) {
  // The number 5 turns up in all four records, but as a variable in just two: the first operand of
  // the first and the second operand of the third. The literal and the jump must not react to it.
  InstrList source{Record(96, kModeVariable, 5), Record(160, kModeLiteral, 5),
                   Record(142, kModeVariable, 7, 0, 5), Record(199, 0, 5)};
  InstrList destination{Record(96, kModeVariable, 5)};
  destination.insert(destination.end(), source.begin(), source.end());
  // 16 bits are two bytes. Variable 7 has no entry in the map, so its byte index stays at 0.
  shift_byte_indexes({{5, 16}}, &destination, source);
  EXPECT_EQ(destination[0].byte_index, 0u);   // not one of the copies
  EXPECT_EQ(destination[1].byte_index, 2u);
  EXPECT_EQ(destination[2].byte_index, 0u);   // a literal
  EXPECT_EQ(destination[3].byte_index, 0u);
  EXPECT_EQ(destination[3].byte_index2, 2u);
  EXPECT_EQ(destination[4].byte_index, 0u);   // a jump
}

// lfsr's byte index is its FSR's number: the part's offset goes to the
// address it loads, which also holds the offset written after the name.
TEST(InstrList, ShiftTheAddressAnLfsrLoadsNotItsFsr) {
  InstrList source{Record(instr::INSTR_LFSR, kModeVariable, 5, 1),
                   Record(instr::INSTR_LFSR, kModeLiteral, 5)};
  source[0].byte_index = 1;
  source[1].byte_index = 2;
  InstrList destination = source;
  shift_byte_indexes({{5, 48}}, &destination, source);
  EXPECT_EQ(destination[0].byte_index, 1u);
  // 48 bits are 6 bytes, added to the offset of 1 already there.
  EXPECT_EQ(destination[0].extra, 7u);
  EXPECT_EQ(destination[1].byte_index, 2u);  // an address written as a number
  EXPECT_EQ(destination[1].extra, 0u);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
