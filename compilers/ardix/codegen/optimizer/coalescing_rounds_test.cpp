// Temporary coalescing over several rounds: a byte takes part in one merge
// per round, so a byte that takes over many temporaries, and temporaries
// split at calls that go piece by piece, need the table of each round to be
// the one the list gives.
#include "codegen/optimizer/byte_use_table.h"
#include "codegen/optimizer/optimizer_test_support.h"
#include "codegen/optimizer/temporary_coalescing.h"
#include "model/function.h"

namespace tarvix {
namespace ardix {
namespace {

class CoalescingRoundsTest : public OptimizerTest {
 protected:
  void SetUp() override {
    OptimizerTest::SetUp();
    f = global->CreateFunction("f", Int(8, false), 0, nullptr);
  }
  std::function<void(InstrList*)> Coalesce() {
    return [this](InstrList* l) {
      f->code = *l;
      CoalesceTemporaries(f, false);
      *l = f->code;
    };
  }
  // y = t, t = y + ...: a temporary between two uses of y.
  static InstrList Nested(uint32_t y, uint32_t t) {
    return {R(96, y), R(102, t), R(96, t), R(102, y)};
  }
  CFunction* f = nullptr;
};

TEST_F(CoalescingRoundsTest, OneByteTakesATemporaryPerRound) {
  uint32_t t1 = Temp(), t2 = Temp(), t3 = Temp(), t4 = Temp(), u = Temp(), v = Temp();
  uint32_t w = Temp(), s = Temp();
  CheckAll({{"four temporaries into one byte",
             Join({Nested(y, t1), Nested(y, t2), Nested(y, t3), Nested(y, t4), {K(64, 0)}}),
             {R(103, y), R(103, y), R(103, y), R(103, y), K(64, 0)}},
            {"two bytes, each taking temporaries in turn",
             Join({Nested(y, u), Nested(z, v), Nested(y, w), Nested(z, s), {K(64, 0)}}),
             {R(103, y), R(103, z), R(103, y), R(103, z), K(64, 0)}}},
           Coalesce());
}

TEST_F(CoalescingRoundsTest, ARecordDeletedInTheRoundHoldsOffAByteUntilTheNext) {
  // The straight merge of t into q deletes two records between the uses of
  // s, which stand as boundaries until the round is over: s goes into w in
  // the round after.
  uint32_t w = Temp(), s = Temp(), t = Temp(), q = Temp();
  CheckAll({{"a nested byte around a straight merge",
             {R(96, w), R(102, s), R(102, t), R(96, t), R(102, q), R(96, s), R(102, w), K(64, 0)},
             {R(96, w), R(102, w), R(102, q), K(64, 0)}}},
           Coalesce());
}

TEST_F(CoalescingRoundsTest, PiecesOfATemporarySplitAtCalls) {
  // t lives across two calls: three pieces, each between two uses of y (a
  // global, split at the calls too). The last piece of y takes q first, the
  // unsplit byte coming before the pieces; t's last piece, by then the only
  // one left, follows in the next round. W stays wanted at a call.
  uint32_t t = Temp(), q = Temp();
  InstrList before = Join({Nested(y, t), {M(198, 5)}, Nested(y, t), {M(198, 6)}, Nested(y, t),
                           Nested(y, q), {K(64, 0)}});
  InstrList after = {R(96, y),  R(102, y), M(198, 5), R(96, y), R(102, y),
                     M(198, 6), R(103, y), R(103, y),  K(64, 0)};
  CheckAll({{"three pieces and a temporary into one byte", before, after, {}, 1, true, false}},
           Coalesce());
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
