// The peephole filter resumes its scans behind each rewrite instead of
// starting again from the first record; random lists built from the rules'
// own sequences, with the stores, tests, labels and jumps around them that
// decide whether a rule may fire, must come out of both forms the same, with
// the same temporaries removed.
#include <random>

#include "codegen/optimizer/optimizer_test_support.h"
#include "codegen/optimizer/peephole_filter.h"

namespace tarvix {
namespace ardix {
namespace {

class PeepholeResumeTest : public OptimizerTest {};

// Operands 0-3 stand for the temporaries of one form's run, so that each
// form runs with its own (the filter removes the ones it no longer needs).
constexpr uint32_t kTempSlots = 4;

TEST_F(PeepholeResumeTest, ResumingAndRestartingFormsAgree) {
  std::mt19937 random(2026);
  auto pick = [&](uint32_t n) { return uint32_t(random() % n); };
  const uint32_t labels[] = {Label(), Label(), Label()};
  const uint32_t named[] = {a, x, y};
  size_t rewritten = 0;
  for (int trial = 0; trial < 600; ++trial) {
    // A slot: a temporary (0-3) or a named variable (4-6).
    auto slot = [&] { return pick(10) < 7 ? pick(kTempSlots) : kTempSlots + pick(3); };
    InstrList pattern;
    auto r = [&](uint32_t code, uint32_t s, uint16_t byte = 0, uint32_t extra = 0) {
      pattern.push_back(R(code, s, byte, extra));
    };
    auto k = [&](uint32_t code, uint32_t value) { pattern.push_back(K(code, value)); };
    int pieces = 4 + int(pick(12));
    for (int p = 0; p < pieces; ++p) {
      uint32_t t = slot(), u = slot(), v = slot();
      uint32_t label = labels[pick(3)];
      switch (pick(19)) {
        case 0: r(102, t); r(96, t); break;                                  // 1
        case 1: k(64, pick(2) ? 0xFE : 0xF7); r(109, u); break;              // 2
        case 2: r(105, u); r(103, u); break;                                 // 3
        case 3: r(96, u); r(102, t); r(113, t); break;                       // 4, 6
        case 4: r(112, t); r(96, t); break;                                  // 6
        case 5: k(64, 7); r(102, u); k(64, 7); r(102, v); break;             // 7
        case 6: r(102, t); r(96, u); r(160, t); break;                       // 8
        case 7: r(166, u); r(102, t); r(103, t); pattern.push_back(J(193, label)); break;  // 10
        case 8:                                                              // 12
          k(64, 4); r(166, u); pattern.push_back(J(193, label)); r(103, v);
          pattern.push_back(Lab(label)); pattern.push_back(J(193, labels[pick(3)]));
          break;
        case 9: r(102, t); r(105, t); r(96, t); r(102, u); break;            // 13
        case 10:                                                             // 14
          r(96, u, 0); r(102, t); r(96, u, 1); r(102, v); r(96, t); r(102, kTempSlots + pick(3), 0);
          r(96, v); r(102, kTempSlots + pick(3), 1);
          break;
        case 11: r(104, t); r(96, t); r(102, u); break;                      // 15
        case 12: r(166, u); r(102, t); r(129, t); pattern.push_back(J(199, label)); break;  // 16
        case 13: k(64, pick(256)); r(102, u); break;
        case 14: pattern.push_back(Lab(label)); break;
        case 15: pattern.push_back(Go(label)); break;
        case 16:  // bit work that leaves W and the flags: flag scans run far
          for (int n = 0; n < 10; ++n) r(pick(2) ? 114 : 115, u, 0, pick(8));
          break;
        case 17: k(64, pick(2) ? 0xFE : 0xEF); r(109, u); r(115, v, 0, 1); break;
        default: r(96, t); r(102, u); break;
      }
    }
    if (pick(3) == 0) {  // 11 looks at the last three records
      k(64, 2);
      r(166, slot());
      pattern.push_back(J(193, labels[pick(3)]));
    }
    // Both forms' lists and temporaries.
    uint32_t temps[2][kTempSlots];
    InstrList lists[2];
    for (int form = 0; form < 2; ++form) {
      for (uint32_t& temp : temps[form]) temp = Temp();
      lists[form] = pattern;
      for (SInstr& rec : lists[form]) {
        if (rec.kind != kRecordRegister) continue;
        rec.operand = rec.operand < kTempSlots ? temps[form][rec.operand]
                                               : named[rec.operand - kTempSlots];
      }
    }
    PeepholeFilter(&lists[0]);
    RestartingPeepholeFilter(&lists[1]);
    // The second form's temporaries named as the first's.
    for (SInstr& rec : lists[1])
      for (uint32_t s = 0; s < kTempSlots; ++s)
        if (rec.kind == kRecordRegister && rec.operand == temps[1][s]) rec.operand = temps[0][s];
    if (lists[0].size() != pattern.size()) ++rewritten;
    ASSERT_TRUE(Same(lists[0], lists[1])) << "trial " << trial << "\nresuming:\n"
                                          << Text(lists[0]) << "restarting:\n"
                                          << Text(lists[1]);
    for (uint32_t s = 0; s < kTempSlots; ++s)
      EXPECT_EQ(global->FindVarById(temps[0][s], false) == nullptr,
                global->FindVarById(temps[1][s], false) == nullptr)
          << "trial " << trial << " temporary " << s;
  }
  // The lists must give the rules work, or the test shows nothing.
  EXPECT_GT(rewritten, 300u);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
