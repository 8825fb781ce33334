// The per-operation filters: each rule where the state it changes is dead,
// and the rows where it must not fire.
#include "codegen/optimizer/peephole_filter.h"

#include "codegen/instr_template.h"
#include "codegen/optimizer/optimizer_test_support.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {
namespace {

// Each row gives a name, a record list and the list expected back; a row with a single list must
// come out unchanged. The filter deletes a temporary from global once nothing needs it, so a row
// that may fire is given temporaries that no later row relies on. The records that close a list
// decide the outcome: a reload of W, a fresh test or a clear of a STATUS bit makes the old state
// dead, while a store of W or a use of the carry keeps it live.
class PeepholeTest : public OptimizerTest {
 protected:
  // Each list goes through the whole filter and not through one rule, so an expected list is what
  // all the rules together leave.
  void Run(const std::vector<Row>& rows) { CheckAll(rows, PeepholeFilter); }
};

// Dropping the reload also drops the Z and N it sets. In the first row the closing 103 sets them
// anew before they are read. In the second the jump 193 reads Z, so an AND with 0xFF takes the
// reload's place: it leaves W as it is and sets the flags from it.
TEST_F(PeepholeTest, Rule1StoreAndReloadOfATemporary) {
  uint32_t t = Temp(), t2 = Temp(), t3 = Temp(16), l = Label();
  Run({
      {"pair goes", {R(96, a), R(102, t), R(96, t), R(102, x), R(103, y)},
       {R(96, a), R(102, x), R(103, y)}},
      {"zero test keeps Z through AND 0xFF",
       {R(96, a), R(102, t2), R(96, t2), J(193, l), K(64, 1), R(102, x), Lab(l)},
       {R(96, a), K(166, 0xFF), J(193, l), K(64, 1), R(102, x), Lab(l)}, {}, 2},
      {"other byte read: rewrite, variable kept",
       {R(96, a), R(102, t3, 0), R(96, t3, 0), R(102, x), R(96, t3, 1), R(102, y), R(103, z)},
       {R(96, a), R(102, x), R(96, t3, 1), R(102, y), R(103, z)}},
  });
  // Nothing reads t any more, so it is gone from global; t3 has to stay because its byte 1 is
  // still read.
  EXPECT_EQ(global->FindVarById(t, false), nullptr);
  EXPECT_NE(global->FindVarById(t3, false), nullptr);
  // t cannot serve again after its removal. One new temporary does for all three rows, since none
  // of them may remove it; in the second row a later 96 still needs the stored byte.
  uint32_t t4 = Temp();
  Run({{"optimisation off",
        {M(284, 0), R(96, a), R(102, t4), R(96, t4), R(102, x), M(284, 1)}},
       {"same byte read elsewhere",
        {R(96, a), R(102, t4), R(96, t4), R(102, x), R(96, t4), R(102, y)}},
       {"named variable", {R(96, a), R(102, b), R(96, b), R(102, x)}}});
}

// An AND with a mask that has a single zero bit is a bit clear: 0xFE gives bit 0, 0x7F gives bit
// 7, and byte 1 of 0xBF00 is 0xBF, which gives bit 6. The bit clear neither loads W nor sets Z, so
// the rule needs the 64 and 103 behind it, which replace both before they are read.
TEST_F(PeepholeTest, Rule2ConstantWithOneBitClear) {
  uint32_t l = Label();
  Run({
      {"0xFE clears bit 0", {K(64, 0xFE), R(109, x), K(64, 0x11), R(103, y)},
       {R(115, x, 0, 0), K(64, 0x11), R(103, y)}},
      {"0x7F clears bit 7", {K(64, 0x7F), R(109, x), K(64, 0x11), R(103, y)},
       {R(115, x, 0, 7), K(64, 0x11), R(103, y)}},
      {"byte 1 of a constant", {K(64, 0xBF00, 1), R(109, x), K(64, 0x11), R(103, y)},
       {R(115, x, 0, 6), K(64, 0x11), R(103, y)}},
      {"0xFF unchanged", {K(64, 0xFF), R(109, x), K(64, 0x11), R(103, y)}},
      {"two bits clear", {K(64, 0xFC), R(109, x), K(64, 0x11), R(103, y)}},
      {"W read after", {K(64, 0xFE), R(109, x), R(102, y)}},
      {"Z read after", {K(64, 0xFE), R(109, x), K(64, 1), J(193, l), Lab(l)}},
  });
}

// 105 already sets Z and N from the new value, so a 103 on the same byte adds nothing. In the s16
// row the increment is on byte 0 and the test on byte 1, whose flags the increment does not give.
TEST_F(PeepholeTest, Rule3TestAfterIncrement) {
  CVar* port = Var("port", 8);
  // The port row has the same two codes as the row that fires, so this attribute is what must hold
  // the rule back.
  port->SetAttrBit3(true);
  Run({
      {"test goes", {R(105, x), R(103, x), K(64, 0), R(102, y)}, {R(105, x), K(64, 0), R(102, y)}},
      {"not on PRODL", {R(105, kRegPRODL), R(103, kRegPRODL)}},
      {"volatile", {R(105, port->id), R(103, port->id)}},
      {"another byte", {R(105, s16, 0), R(103, s16, 1)}},
  });
}

// Rule 4 leaves the rotated value in W where a was, so W must be dead. In rule 5 four right
// rotations through carry turn 0xA5 into a byte with low nibble 0xA, and the mask 0x0F drops the
// rest; 0x1F would keep bit 4, where the incoming carry ends up. The carry the rotations leave is
// lost too, so a later 98 blocks the rule. Rule 6 rotates into W and leaves the temporary itself
// unrotated, which is right only if it is not read again.
TEST_F(PeepholeTest, Rules4To6Rotations) {
  uint32_t t = Temp(), t2 = Temp(), t3 = Temp();
  Run({
      {"4: rotate X into W", {R(96, a), R(102, t), R(113, t), K(64, 0), R(102, y)},
       {R(170, a), R(102, t), K(64, 0), R(102, y)}},
      {"4: W read after", {R(96, a), R(102, t), R(113, t), R(102, y)}},
      {"5: four rotations and a low mask",
       {R(113, x), R(113, x), R(113, x), R(113, x), K(64, 0x0F), R(109, x), R(115, kRegSTATUS)},
       {R(121, x), K(64, 0x0F), R(109, x), R(115, kRegSTATUS)}, {}, 2},
      {"5: mask with a high nibble",
       {R(113, x), R(113, x), R(113, x), R(113, x), K(64, 0x1F), R(109, x), R(115, kRegSTATUS)}},
      {"5: carry read after",
       {R(113, x), R(113, x), R(113, x), R(113, x), K(64, 0x0F), R(109, x), R(98, y)}},
      {"6: rotate into W", {R(112, t2), R(96, t2), R(102, x)}, {R(169, t2), R(102, x)}},
      {"6: temporary read later", {R(112, t3), R(96, t3), R(102, x), R(96, t3), R(102, y)}},
  });
}

// Rule 7 works because W still holds 5 after the store. Rule 8 relies on a + b being the same as b
// + a. Rule 9 stores the first address byte straight into b, so W ends with the second byte
// instead of the first, and must be dead. In rule 10 the 166 has already set Z from the value that
// 103 would test, so the jump can use it directly.
TEST_F(PeepholeTest, Rules7To10StoresThroughTemporaries) {
  uint32_t t = Temp(), t2 = Temp(), t3 = Temp(), t4 = Temp(), l = Label();
  // The row where rule 8 fires uses up t, so the row that must keep T has its own.
  uint32_t t5 = Temp();
  Run({
      {"7: the same constant twice", {K(64, 5), R(102, x), K(64, 5), R(102, y)},
       {K(64, 5), R(102, x), R(102, y)}},
      {"7: two constants", {K(64, 5), R(102, x), K(64, 6), R(102, y)}},
      {"8: add through T", {R(96, a), R(102, t), R(96, b), R(160, t), R(102, x)},
       {R(96, a), R(160, b), R(102, x)}},
      {"8: T read elsewhere",
       {R(96, a), R(102, t5), R(96, b), R(160, t5), R(102, x), R(96, t5), R(102, y)}},
      {"9: address bytes",
       {R(174, x), R(102, t2), R(174, y), R(102, z), R(96, t2), R(102, b), K(64, 0), R(103, a)},
       {R(174, x), R(102, b), R(174, y), R(102, z), K(64, 0), R(103, a)}},
      {"9: W read after",
       {R(174, x), R(102, t3), R(174, y), R(102, z), R(96, t3), R(102, b), R(102, a)}},
      {"10: logic result tested again",
       {R(96, a), R(166, b), R(102, t4), R(103, t4), J(193, l), K(64, 1), R(102, x), Lab(l)},
       {R(96, a), R(166, b), J(193, l), K(64, 1), R(102, x), Lab(l)}, {}, 2},
  });
}

// The mask 0x04 is bit 2, so 119 with extra 2 skips the jump when that bit is set, which is when
// the AND would not give zero. W no longer holds the AND result afterwards, so the code reached
// must load it anew, as the 0x11 at l does. Rule 11 leaves the same three records alone when more
// code follows them in the list.
TEST_F(PeepholeTest, Rules11And12OneBitMasks) {
  uint32_t l = Label(), s = Label(), e = Label(), l1 = Label(), l2 = Label();
  // In the chain of rule 12 a clear bit 2 means Z is set on arrival at l1, so the second 193 is
  // sure to jump and the first can go to l2 directly. With the bit set, control falls into the 103
  // on y, whose Z the second 193 tests; that jump therefore stays and only l1 goes.
  Run({
      {"11: at the end of the list",
       {Go(s), Lab(l), K(64, 0x11), R(103, y), Go(e), Lab(s), K(64, 0x04), R(166, x), J(193, l)},
       {Go(s), Lab(l), K(64, 0x11), R(103, y), Go(e), Lab(s), R(119, x, 0, 2), Go(l)},
       {K(64, 0x22), R(103, z), Lab(e)}, 2},
      {"11: in the middle",
       {Go(s), Lab(l), K(64, 0x11), R(103, y), Go(e), Lab(s), K(64, 0x04), R(166, x), J(193, l),
        K(64, 0), R(102, z), Lab(e)}},
      {"11: W read at the target",
       {Go(s), Lab(l), R(102, y), Go(e), Lab(s), K(64, 0x04), R(166, x), J(193, l)}},
      {"12: branch chain",
       {K(64, 0x04), R(166, x), J(193, l1), R(103, y), Lab(l1), J(193, l2), K(64, 0x11),
        R(103, z), Go(e), Lab(l2), K(64, 0x22), R(103, z), Lab(e)},
       {R(119, x, 0, 2), Go(l2), R(103, y), J(193, l2), K(64, 0x11), R(103, z), Go(e), Lab(l2),
        K(64, 0x22), R(103, z), Lab(e)},
       {}, 2},
  });
}

// Rule 13 stores 7 in x and steps it to 8; W then holds 7 instead of 8, so it must be dead. Rule
// 14 stores each byte at once instead of parking both. Rule 15 loads 0 because the reload had left
// 0 in W, and as 104 does not set N, a reader of N blocks it. Rule 16 turns a skip over a jump
// into 194, which reads the Z of the AND.
TEST_F(PeepholeTest, Rules13To16) {
  uint32_t t = Temp(), t1 = Temp(), t2 = Temp(), t3 = Temp(), t4 = Temp(), t5 = Temp();
  uint32_t l = Label();
  Run({
      {"13: increment through T", {K(64, 7), R(102, t), R(105, t), R(96, t), R(102, x), K(64, 0),
                                   R(102, y)},
       {K(64, 7), R(102, x), R(105, x), K(64, 0), R(102, y)}},
      {"14: two-byte copy",
       {R(96, s16, 0), R(102, t1), R(96, s16, 1), R(102, t2), R(96, t1), R(102, u16, 0),
        R(96, t2), R(102, u16, 1)},
       {R(96, s16, 0), R(102, u16, 0), R(96, s16, 1), R(102, u16, 1)}},
      {"15: cleared temporary copied", {R(104, t3), R(96, t3), R(102, y), R(103, z)},
       {K(64, 0), R(104, y), R(103, z)}},
      {"15: N read after", {R(104, t5), R(96, t5), R(102, y), J(18, 0), R(104, z)}},
      {"16: AND tested through T",
       {R(96, a), R(166, b), R(102, t4), R(129, t4), Go(l), K(64, 1), R(102, x), Lab(l)},
       {R(96, a), R(166, b), J(194, l), K(64, 1), R(102, x), Lab(l)}, {}, 2},
  });
  // t9 is read on the path that does not jump, so its store has to stay. The last row is the rule
  // 14 pattern with s16 as both source and target.
  uint32_t t6 = Temp(), t7 = Temp(), t8 = Temp(), t9 = Temp(), l9 = Label();
  Run({{"13: W read after",
        {K(64, 7), R(102, t8), R(105, t8), R(96, t8), R(102, x), R(102, y)}},
       {"16: T read elsewhere",
        {R(96, a), R(166, b), R(102, t9), R(129, t9), Go(l9), R(96, t9), R(102, x), Lab(l9)}},
       {"14: copy onto its own source",
        {R(96, s16, 0), R(102, t6), R(96, s16, 1), R(102, t7), R(96, t6), R(102, s16, 0),
         R(96, t7), R(102, s16, 1)}}});
}

// The separate 105 sets the carry, while a step through PREINC0 leaves it alone, so the rule needs
// a dead carry: the 115 on STATUS clears it, the 98 reads it. With the pointer at 0x200 both forms
// read 0x201.
TEST_F(PeepholeTest, Rule17PreIncrement) {
  uint32_t t1 = Temp(), t2 = Temp(), scope = AllocObjectId();
  // The popped temporary belongs to the scope that 282 opens, as in the rows where rule 19 fires,
  // so the final store of W is what must stop the rule here.
  global->FindVarById(t2, false)->owner_scope = scope;
  Run({{"19: W read after",
        {R(106, kRegFSR0L), R(96, t1), R(102, kRegINDF0), M(282, scope), R(96, kRegINDF0),
         R(102, t2), R(105, kRegFSR0L), R(102, x)}}});
  Run({
      {"17: step into the access",
       Join({PointFsr0(0x200), {R(105, kRegFSR0L), R(96, kRegINDF0), R(102, x), R(115, kRegSTATUS)}}),
       Join({PointFsr0(0x200), {R(96, kRegPREINC0), R(102, x), R(115, kRegSTATUS)}})},
      {"17: carry read after",
       Join({PointFsr0(0x200), {R(105, kRegFSR0L), R(96, kRegINDF0), R(102, x), R(98, y)}})},
  });
}

TEST_F(PeepholeTest, Rule18BitNegation) {
  uint32_t bx = Bit("bx"), by = Bit("by");
  uint32_t t = Temp(), t2 = Temp(), l1 = Label(), l2 = Label(), l3 = Label(), l4 = Label();
  fixed_[bx] = 0x50;
  fixed_[by] = 0x51;
  // Builds to = not from by way of temp. With from clear, 116 falls through, temp becomes 1 and
  // 114 sets the target; with from set, 116 jumps, temp stays 0 and 117 jumps past the 114.
  auto negation = [&](uint32_t temp, uint32_t from, uint32_t to, uint32_t la, uint32_t lb) {
    return InstrList{R(104, temp), R(116, from, 0, la), R(105, temp), Lab(la), R(115, to),
                     R(117, temp, 0, lb),  R(114, to), Lab(lb)};
  };
  // With two different bits no temporary is needed: by is cleared, then set unless bx is set. With
  // by on both sides that order would destroy the source before it is tested, so the result is one
  // 118 instead.
  Run({
      {"18: own negation is one toggle",
       Join({negation(t, by, by, l1, l2), {R(103, z), R(115, kRegSTATUS)}}),
       {R(118, by), R(103, z), R(115, kRegSTATUS)}, {}, 2},
      {"18: negation of another bit",
       Join({negation(t2, bx, by, l3, l4), {R(103, z), R(115, kRegSTATUS)}}),
       {R(115, by), R(116, bx, 0, l3), R(114, by), Lab(l3), R(103, z), R(115, kRegSTATUS)}, {},
       2},
  });
  // The toggle does not set the Z that 104 and 105 leave, so a jump on it keeps the whole
  // sequence.
  uint32_t t3 = Temp(), l5 = Label(), l6 = Label();
  Run({{"18: flags read after", Join({negation(t3, by, by, l5, l6), {J(193, l5)}})}});
  // Set B has no toggle: the own negation stays as it is.
  uint32_t t4 = Temp(), l7 = Label(), l8 = Label();
  SetActiveTemplateSet(TemplateSet::kB);
  Run({{"18: own negation in set B",
        Join({negation(t4, by, by, l7, l8), {R(103, z), R(115, kRegSTATUS)}})}});
  // The set is chosen by a free function and not per list, so A is put back for whatever runs
  // next.
  SetActiveTemplateSet(TemplateSet::kA);
}

// A push followed by a pop only carries a value from one temporary to another, so reads of the
// popped one are renamed to the pushed one and the stack access goes. Rule 19 pops through INDF0
// with a separate step, whose carry must be dead; rule 20 pops through POSTINC0.
TEST_F(PeepholeTest, Rules19And20StackRenames) {
  uint32_t scope = AllocObjectId();
  uint32_t t1 = Temp(), t2 = Temp(), t3 = Temp(), t4 = Temp();
  global->FindVarById(t2, false)->owner_scope = scope;
  global->FindVarById(t4, false)->owner_scope = scope;
  // The push steps the pointer from 0x3F1 to 0x3F0 and the pop brings it back, so leaving out both
  // ends with the same FSR0.
  InstrList stack = PointFsr0(0x3F1);
  Run({
      {"19: push and pop into another temporary",
       Join({stack, {R(96, a), R(102, t1), R(106, kRegFSR0L), R(96, t1), R(102, kRegINDF0),
                     M(282, scope), R(96, kRegINDF0), R(102, t2), R(105, kRegFSR0L), R(96, t2),
                     R(102, x), R(115, kRegSTATUS)}}),
       Join({stack, {R(96, a), R(102, t1), M(282, scope), R(96, t1), R(102, x),
                     R(115, kRegSTATUS)}})},
      {"20: pop with a post-increment",
       Join({stack, {R(96, b), R(102, t3), R(106, kRegFSR0L), R(96, t3), R(102, kRegINDF0),
                     M(282, scope), R(96, kRegPOSTINC0), R(102, t4), K(64, 0x10), R(160, t4),
                     R(102, y)}}),
       Join({stack, {R(96, b), R(102, t3), M(282, scope), K(64, 0x10), R(160, t3), R(102, y)}})},
  });
}

TEST_F(PeepholeTest, LevelZeroAndShortLists) {
  uint32_t t = Temp();
  InstrList list = {R(96, a), R(102, t), R(96, t), R(102, x)};
  InstrList copy = list;
  SetOptimizationLevel(0);
  PeepholeFilter(&list);
  EXPECT_TRUE(Same(list, copy));
  // Holds work for both access path rewrites, the sum 3 + 5 and byte 1 of FSR1L, so an unchanged
  // list shows that level 0 stops them.
  InstrList access = {K(64, 3), R(99, x), K(64, 5), R(99, x), R(96, kRegFSR1L, 1)};
  InstrList access_copy = access;
  FilterAccessPathCode(&access);
  EXPECT_TRUE(Same(access, access_copy));
  // Back at level 1, so that the filter itself, and not the level, has to cope with a list of one
  // record.
  SetOptimizationLevel(1);
  InstrList one = {R(105, x)};
  PeepholeFilter(&one);
  EXPECT_TRUE(Same(one, {R(105, x)}));
}

// Two additions of constants to x become one, but the carry can differ: with x at 0xFE, adding 3
// and then 5 ends at 0x06 with no carry from the second step, while adding 8 gives 0x06 with a
// carry. The sum is not cut to a byte, so 0xFF + 0x02 stays 0x101, whose low byte is the 0x01 that
// x needs.
TEST_F(PeepholeTest, AccessPathCode) {
  CheckAll(
      {
          {"byte 1 of FSR1L is FSR1H", {R(96, kRegFSR1L, 1), R(102, x)},
           {R(96, kRegFSR1H, 0), R(102, x)}, {}, 1, true, false},
          {"3 + 5", {K(64, 3), R(99, x), K(64, 5), R(99, x), K(64, 0), R(115, kRegSTATUS)},
           {K(64, 8), R(99, x), K(64, 0), R(115, kRegSTATUS)}},
          {"0xFF + 0x02 is 0x101",
           {K(64, 0xFF), R(99, x), K(64, 0x02), R(99, x), K(64, 0), R(115, kRegSTATUS)},
           {K(64, 0x101), R(99, x), K(64, 0), R(115, kRegSTATUS)}},
          {"carry read after", {K(64, 3), R(99, x), K(64, 5), R(99, x), R(98, y)}},
      },
      FilterAccessPathCode);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
