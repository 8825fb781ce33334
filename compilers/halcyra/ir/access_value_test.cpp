#include <gtest/gtest.h>

#include "driver/settings.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

struct AccessValues : ::testing::Test {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  std::shared_ptr<CVar> word;
  void SetUp() override {
    reset_settings(Pic18Variant());
    word = global->add_var(
        std::make_shared<CVar>(SourceRange(), "w", global->find_type("unsigned long", false)));
  }
  // A view of `w` at the bit offset.
  OperandPtr View(uint32_t bits) {
    OperandPtr view = MakeVarOperand(word, false, 0, 1, uint16_t(bits >> 3));
    std::static_pointer_cast<CVarOperand>(view)->set_access(bits);
    return view;
  }
  // A code operand whose operation has `result` as its result.
  OperandPtr Over(const OperandPtr& result) {
    auto operation = std::make_shared<CAddOperation>(MakeIntOperand(1, global, 0, 1),
                                                     MakeIntOperand(2, global, 0, 1));
    operation->SetResult(result);
    return MakeCodeOperand(operation, 0, 1);
  }
};

TEST_F(AccessValues, APartAwayFromTheStartIsRecordedWithItsArgumentIndex) {
  AccessList list;
  CollectAccessValue(View(13), 2, &list);
  CollectAccessValue(View(0), 3, &list);
  CollectAccessValue(MakeVarOperand(word, false, 0, 1), 4, &list);
  CollectAccessValue(MakeIntOperand(5, global, 0, 1), 5, &list);
  CollectAccessValue(nullptr, 6, &list);
  EXPECT_EQ(list, (AccessList{{13, 2}}));
  // The bit offset keeps the bit position; the byte offset is its part.
  EXPECT_EQ(View(13)->get_offset(), 1u);
}

TEST_F(AccessValues, ACodeOperandStandsForItsResultAlsoOneLevelFurther) {
  AccessList list;
  CollectAccessValue(Over(View(16)), 0, &list);
  CollectAccessValue(Over(Over(View(24))), 1, &list);
  // An operation without a result yet stands for nothing.
  CollectAccessValue(Over(nullptr), 2, &list);
  EXPECT_EQ(list, (AccessList{{16, 0}, {24, 1}}));
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
