// The filter remembers the lists it left, and a list that begins with one
// (an operation's code begins with its operand's, filtered by the operand's
// own expansion, or has a few records of its own before it) is scanned
// again only where the records before, behind or in place of its own can
// reach. Chains of lists grown as the expansions grow them, with result
// bytes bound behind the old records and new records after them (and, in
// the second table row, before them too), must come out of each step the
// same as from the plain form over the whole list.
#include <random>
#include <vector>

#include "codegen/optimizer/optimizer_test_support.h"
#include "codegen/optimizer/peephole_filter.h"

namespace tarvix {
namespace ardix {
namespace {

constexpr uint32_t kTempSlots = 4;
constexpr uint32_t kPlaceholder = 99;  // a slot bound to a new temporary by the next step

class PeepholeSettledGrowth : public OptimizerTest,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(PeepholeSettledGrowth, GrownListsComeOutAsFromThePlainForm) {
  const bool records_before = GetParam();
  std::mt19937 random(records_before ? 84 : 83);
  auto pick = [&](uint32_t n) { return uint32_t(random() % n); };
  const uint32_t labels[] = {Label(), Label(), Label()};
  const uint32_t named[] = {a, x, y};
  size_t rewritten = 0, steps = 0;
  for (int chain = 0; chain < 60; ++chain) {
    uint32_t temps[2][kTempSlots];
    for (int form = 0; form < 2; ++form)
      for (uint32_t& temp : temps[form]) temp = Temp();
    InstrList lists[2];
    std::vector<uint32_t> bounds[2];
    for (int step = 0; step < 12; ++step) {
      // The next operation's records; the last step's placeholders are
      // bound to a new temporary of each form.
      InstrList pattern, before;
      auto slot = [&] { return pick(10) < 7 ? pick(kTempSlots) : kTempSlots + pick(3); };
      auto r = [&](uint32_t code, uint32_t s, uint16_t byte = 0, uint32_t extra = 0) {
        pattern.push_back(R(code, s, byte, extra));
      };
      auto k = [&](uint32_t code, uint32_t value) { pattern.push_back(K(code, value)); };
      int pieces = 1 + int(pick(5));
      // The records that go before the old ones come first, made as the
      // others; none reads this step's result byte.
      int first_pieces = records_before ? 1 + int(pick(3)) : 0;
      for (int p = 0; p < first_pieces + pieces; ++p) {
        if (p == first_pieces) before.swap(pattern);
        uint32_t t = slot(), u = slot();
        switch (pick(12)) {
          case 0: r(102, t); r(96, t); break;
          case 1: k(64, pick(2) ? 0xFE : 0xF7); r(109, u); break;
          case 2: r(105, u); r(103, u); break;
          case 3: r(96, u); r(102, t); r(113, t); break;
          case 4: k(64, 7); r(102, u); k(64, 7); r(102, slot()); break;
          case 5: r(102, t); r(96, u); r(160, t); break;
          case 6: r(102, t); r(105, t); r(96, t); r(102, u); break;
          case 7: r(104, t); r(96, t); r(102, u); break;
          case 8: pattern.push_back(Lab(labels[pick(3)])); break;
          case 9: pattern.push_back(Go(labels[pick(3)])); break;
          case 10:  // reads this step's result byte
            if (p < first_pieces) r(96, slot());
            else r(96, kPlaceholder);
            break;
          default: r(96, t); r(102, u); break;
        }
      }
      // The result byte this step leaves for the next one.
      r(102, kPlaceholder + 1);
      for (int form = 0; form < 2; ++form) {
        uint32_t bound = Temp();
        bounds[form].push_back(bound);
        InstrList& list = lists[form];
        for (SInstr& rec : list)
          if (rec.kind == kRecordPlaceholder) {
            rec.kind = kRecordRegister;
            rec.operand = bound;
          }
        auto named_as_form = [&](SInstr rec) {
          if (rec.kind == kRecordRegister) {
            if (rec.operand == kPlaceholder)
              rec.operand = bound;
            else if (rec.operand == kPlaceholder + 1)
              rec.kind = kRecordPlaceholder, rec.operand = 0;
            else
              rec.operand = rec.operand < kTempSlots ? temps[form][rec.operand]
                                                     : named[rec.operand - kTempSlots];
          }
          return rec;
        };
        InstrList front;
        for (const SInstr& rec : before) front.push_back(named_as_form(rec));
        list.insert(list.begin(), front.begin(), front.end());
        for (const SInstr& rec : pattern) list.push_back(named_as_form(rec));
      }
      size_t grown = lists[0].size();
      PeepholeFilter(&lists[0]);
      RestartingPeepholeFilter(&lists[1]);
      if (lists[0].size() != grown) ++rewritten;
      ++steps;
      // The second form's temporaries named as the first's.
      InstrList renamed = lists[1];
      for (SInstr& rec : renamed) {
        if (rec.kind != kRecordRegister) continue;
        for (uint32_t s = 0; s < kTempSlots; ++s)
          if (rec.operand == temps[1][s]) rec.operand = temps[0][s];
        for (size_t b = 0; b < bounds[1].size(); ++b)
          if (rec.operand == bounds[1][b]) rec.operand = bounds[0][b];
      }
      const InstrList& first = lists[0];
      ASSERT_TRUE(Same(first, renamed)) << "chain " << chain << " step " << step
                                        << "\nremembering:\n" << Text(first)
                                        << "plain:\n" << Text(renamed);
    }
  }
  EXPECT_GT(rewritten, steps / 4);
}

INSTANTIATE_TEST_SUITE_P(RecordsBehind, PeepholeSettledGrowth, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(RecordsBeforeAndBehind, PeepholeSettledGrowth, ::testing::Values(true));

}  // namespace
}  // namespace ardix
}  // namespace tarvix
