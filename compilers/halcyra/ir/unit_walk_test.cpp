/*
 * Puts the same instruction list on operands at different places of a scope tree and checks which
 * label placements the filter leaves. A shared structure owns three labels in the global scope,
 * one for each case: unused and unnamed, named, and jumped to. The tests cover the whole walk, the
 * filter on a single list and a walk aborted on the way.
 */
#include "ir/unit_walk.h"

#include <gtest/gtest.h>

#include <vector>

#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

SInstr Record(uint32_t code, uint32_t operand) {
  SInstr record;
  record.code = code;
  record.operand = operand;
  return record;
}

// Code placing each label, with a nop between, and a record already marked
// for removal.
InstrList Placements(const std::vector<std::shared_ptr<CLabel>>& labels) {
  // Three labels give 3 * 2 + 1 = 7 records. The filter leaves 5 of them: two label placements and
  // the three records that follow the placements.
  InstrList code;
  for (const auto& label : labels) {
    code.push_back(Record(instr::INSTR_LABEL, label->get_id()));
    code.push_back(Record(197, 0));
  }
  code.push_back(Record(0, 0));
  return code;
}

std::vector<uint32_t> Labels(const InstrList& code) {
  std::vector<uint32_t> ids;
  for (const SInstr& record : code) {
    // Fails on a record still marked for removal, so only lists that went through the filter may
    // be passed in.
    EXPECT_NE(record.code, 0u);
    if (record.code == instr::INSTR_LABEL) ids.push_back(record.operand);
  }
  return ids;
}

// Members are initialized in the order of declaration: the scope has to come before the labels
// added to it, and the labels before the list that copies them.
struct Tree {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(kNowhere);
  std::shared_ptr<CLabel> unused = global->add_label(std::make_shared<CLabel>());
  std::shared_ptr<CLabel> named = global->add_label(std::make_shared<CLabel>("done"));
  std::shared_ptr<CLabel> jumped = global->add_label(std::make_shared<CLabel>());
  std::vector<std::shared_ptr<CLabel>> all{unused, named, jumped};
  // One reference is enough to keep this unnamed label's placement; unused differs from it only in
  // having none.
  Tree() { jumped->Reference(); }
  std::vector<uint32_t> Kept() const { return {named->get_id(), jumped->get_id()}; }
  std::vector<uint32_t> All() const {
    return {unused->get_id(), named->get_id(), jumped->get_id()};
  }
};

TEST(LabelFilter, OnlyUnusedUnnamedPlacementsGoEvenInsideOperations) {
  Tree tree;
  auto function = std::make_shared<CFunction>(kNowhere, "f", tree.global, nullptr, false, false);
  // The block's parent is the function, so a label of the global scope has to be found through the
  // enclosing scopes.
  auto block = make_type<CScope>(kNowhere, "block", function, kNoContainer);
  auto inactive = make_type<CScope>(kNowhere, "dead", tree.global, kNoContainer);
  inactive->set_active(false);
  // An operand whose operation carries an operand with code of its own.
  auto inner = MakeTypedCodeOperand(nullptr, 1, 1);
  auto sum = std::make_shared<CAddOperation>(MakeIntOperand(1, tree.global, 1, 1),
                                             MakeIntOperand(2, tree.global, 1, 1));
  // inner is in no scope's units; the filter can reach it only through the operation of outer.
  sum->AddOperand(inner);
  auto outer = MakeCodeOperand(sum, 1, 1);
  auto in_block = MakeTypedCodeOperand(nullptr, 1, 1);
  auto in_dead = MakeTypedCodeOperand(nullptr, 1, 1);
  for (const auto& operand : {inner, outer, in_block, in_dead})
    operand->set_code(Placements(tree.all));
  block->add_unit(SUnit{kOperandUnit, in_block, nullptr, nullptr, nullptr});
  function->add_unit(SUnit{kScopeUnit, nullptr, nullptr, block, nullptr});
  inactive->add_unit(SUnit{kOperandUnit, in_dead, nullptr, nullptr, nullptr});
  tree.global->add_unit(SUnit{kOperandUnit, outer, nullptr, nullptr, nullptr});
  tree.global->add_unit(SUnit{kFunctionUnit, nullptr, nullptr, function, nullptr});
  tree.global->add_unit(SUnit{kScopeUnit, nullptr, nullptr, inactive, nullptr});

  std::atomic<bool> abort_flag{false};
  generate_units(tree.global, nullptr, abort_flag);
  EXPECT_EQ(Labels(outer->get_code()), tree.Kept());
  EXPECT_EQ(Labels(inner->get_code()), tree.Kept());
  EXPECT_EQ(Labels(in_block->get_code()), tree.Kept());  // found in the enclosing scopes
  EXPECT_EQ(outer->get_code().size(), 5u);
  // Not passed to Labels, which would fail on the record of code 0 that an inactive scope keeps.
  InstrList dead = in_dead->get_code();
  EXPECT_EQ(dead.size(), 7u);  // untouched, the removal mark included
}

TEST(LabelFilter, PlacementOfAnUnknownLabelStays) {
  Tree tree;
  // No label was added under this id, so the lookup comes back empty and the placement must not be
  // taken for an unused one.
  InstrList code = {Record(instr::INSTR_LABEL, 0xE0000001u)};
  drop_unused_labels(code, tree.global);
  EXPECT_EQ(code.size(), 1u);
}

TEST(UnitWalk, AbortDuringTheThirdUnitStopsBeforeTheFourthAndStillFilters) {
  Tree tree;
  std::vector<OperandPtr> operands;
  for (int i = 0; i < 5; ++i) {
    operands.push_back(MakeTypedCodeOperand(nullptr, 1, 1));
    operands.back()->set_code(Placements(tree.all));
    tree.global->add_unit(SUnit{kOperandUnit, operands.back(), nullptr, nullptr, nullptr});
  }
  std::atomic<bool> abort_flag{false};
  std::vector<OperandPtr> handed;
  generate_units(
      tree.global,
      [&](const SUnit& unit) {
        handed.push_back(unit.operand);
        // The flag is tested before each unit, so the third one, during which it is set, still
        // counts as handed over and the fourth is not.
        if (handed.size() == 3) abort_flag = true;
      },
      abort_flag);
  EXPECT_EQ(handed, std::vector<OperandPtr>(operands.begin(), operands.begin() + 3));
  // All five lists are filtered, those of the two operands the generator never saw included.
  for (const auto& operand : operands) EXPECT_EQ(Labels(operand->get_code()), tree.Kept());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
