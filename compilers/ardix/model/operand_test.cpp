/*
 * Pins down the operand rules that expression translation relies on: how constants are narrowed,
 * how pointer levels add up, and what moving or copying code does to both sides. Operands come
 * from the New... factories and go straight into a unique_ptr, because the caller owns them. Types
 * and the global scope are reached through the ModelTest base, so each case only builds its own
 * variables and operands. The last case covers the result descriptor, which has its own size rule.
 */
#include "model/operand.h"

#include "model/model_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

class OperandTest : public ModelTest {};

// Two steps show in each row. 300 as unsigned char keeps 300 - 256 = 44; 70000 as unsigned int
// keeps 70000 - 65536 = 4464, which then fits unsigned short. The sign of the given type survives:
// -1 as unsigned short becomes 65535 and stays unsigned.
TEST_F(OperandTest, ConstantsAreNarrowedThenGivenTheSmallestType) {
  const struct {
    int32_t value;
    const char* type;
    int64_t kept;
    const char* result_type;
  } kCases[] = {
      {300, "unsigned char", 44, "unsigned char"},
      {-1, "signed short", -1, "signed char"},
      {-1, "unsigned short", 65535, "unsigned short"},
      {70000, "unsigned int", 4464, "unsigned short"},
      {-200, "signed long", -200, "signed short"},
      {-1, "unsigned long", 4294967295, "unsigned long"},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<COperand> op(NewConstOperand(c.value, Type(c.type), 0));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->kind, kOperandConst) << c.value << " " << c.type;
    EXPECT_EQ(op->GetConstValue(), c.kept) << c.value << " " << c.type;
    EXPECT_EQ(op->data_type, Type(c.result_type)) << c.value << " " << c.type;
  }
  // Floats keep their type.
  std::unique_ptr<COperand> real(NewConstOperand(3, Type("float"), 0));
  EXPECT_EQ(real->data_type, Type("float"));
}

TEST_F(OperandTest, VariableOperands) {
  DimensionList ten = {10};
  CVar* array = global->AddVar("buffer", Type("signed char"), 0, &ten, nullptr);
  CVar* pointer = global->AddVar("p", Type("unsigned int"), 2, nullptr, nullptr);
  // With a null type the operand takes the variable's own. The single dimension counts as one
  // pointer level, so the array of level 0 gives an operand of level 1.
  std::unique_ptr<COperand> a(NewVarOperand(array, nullptr, 0));
  std::unique_ptr<COperand> p(NewVarOperand(pointer, nullptr, 1));
  EXPECT_EQ(a->pointer_level, 1);
  EXPECT_EQ(a->data_type, Type("signed char"));
  EXPECT_EQ(a->GetVar(), array);
  EXPECT_EQ(p->pointer_level, 2);
  EXPECT_EQ(p->byte_offset, 1);
  EXPECT_EQ(p->GetBitSize(), 16);  // the data pointer's size
  EXPECT_FALSE(p->IsSigned());
  EXPECT_EQ(p->GetText(), "unsigned int**");
  std::unique_ptr<COperand> code(NewCodeOperand());
  EXPECT_EQ(code->GetVar(), nullptr);
}

TEST_F(OperandTest, TextsForMessages) {
  std::unique_ptr<COperand> text(NewStringOperand("hello", Type("signed char")));
  EXPECT_EQ(text->GetText(), "-string-");
  EXPECT_EQ(text->GetPointerLevel(), 1);
  EXPECT_EQ(text->text, "hello");
  std::unique_ptr<COperand> array(NewCodeOperandOfType(Type("unsigned char"), 0));
  array->SetPointerLevel(1);
  array->array_flag = 1;
  EXPECT_EQ(array->GetText(), "unsigned char[]");
  // As a 16-bit number -1 has bit 15 set, so the level is stored as 0. The text still ends in []
  // because array_flag decides that, not the level.
  array->SetPointerLevel(-1);
  EXPECT_EQ(array->pointer_level, 0);
  EXPECT_EQ(array->GetText(), "unsigned char[]");
}

TEST_F(OperandTest, LineInfoPlacesALabelRecordInTheChosenList) {
  std::unique_ptr<COperand> code(NewCodeOperand());
  ASSERT_TRUE(code->AddLineInfo(0x1234, 7, 42, 3));
  ASSERT_EQ(code->GetCodeList(3)->size(), 1u);
  const SInstr& label = code->GetCodeList(3)->front();
  EXPECT_EQ(label.code, uint32_t(INSTR_LABEL));
  EXPECT_EQ(label.kind, 0);
  EXPECT_EQ(label.operand, 0x1234u);
  EXPECT_EQ(label.file_id, 7u);
  EXPECT_EQ(label.line, 42);
  EXPECT_EQ(label.byte_index, 0);
  EXPECT_EQ(label.extra, 0u);
  EXPECT_EQ(label.operand2, 0u);
  // 0 and 4 lie just outside the valid list numbers; a rejected call must leave the lists
  // untouched.
  for (int other : {0, 4}) EXPECT_FALSE(code->AddLineInfo(1, 1, 1, other));
  EXPECT_TRUE(code->GetCodeList(1)->empty());
  EXPECT_TRUE(code->GetCodeList(2)->empty());
}

TEST_F(OperandTest, MovingCode) {
  std::unique_ptr<COperand> target(NewCodeOperand());
  std::unique_ptr<COperand> source(NewCodeOperandOfType(Type("signed int"), 0));
  SInstr record;
  for (int list = 1; list <= 3; ++list) {
    // Codes 101, 102 and 103 name the list each record started in, so its destination can be
    // checked after a move.
    record.code = uint32_t(100 + list);
    source->GetCodeList(list)->push_back(record);
  }
  source->SetPointerLevel(1);
  source->access_flag2 = 1;
  // A record already in place tells appending from replacing: list 1 must grow to 2 with 101 at
  // the back.
  target->GetCodeList(1)->push_back(SInstr());

  // A null source fails before type or code of the target changes.
  EXPECT_FALSE(target->MoveCodeFrom(nullptr));
  EXPECT_EQ(target->data_type, nullptr);
  EXPECT_EQ(target->GetCodeList(1)->size(), 1u);

  ASSERT_TRUE(target->MoveCodeFrom(source.get()));
  EXPECT_EQ(target->GetCodeList(1)->size(), 2u);
  EXPECT_EQ(target->GetCodeList(1)->back().code, 101u);
  EXPECT_TRUE(source->GetCodeList(1)->empty());
  EXPECT_EQ(target->data_type, Type("signed int"));
  EXPECT_EQ(target->pointer_level, 1);
  EXPECT_EQ(target->access_flag2, 1);

  // Source and destination numbers may differ: record 103 leaves list 3 and arrives in list 2.
  EXPECT_TRUE(target->MoveCode(source.get(), 3, 2));
  EXPECT_EQ(target->GetCodeList(2)->back().code, 103u);
  EXPECT_FALSE(target->MoveCode(source.get(), 4, 1));
  EXPECT_EQ(target->GetCodeList(4), nullptr);

  std::unique_ptr<COperand> all(NewCodeOperand());
  // List 3 of the target is empty here, and the move still succeeds: an empty list is no failure,
  // only a null source or a bad number is.
  EXPECT_TRUE(all->MoveAllCode(target.get()));
  EXPECT_EQ(all->GetCodeList(1)->size(), 2u);
  EXPECT_EQ(all->GetCodeList(2)->size(), 1u);
  EXPECT_TRUE(target->GetCodeList(1)->empty() && target->GetCodeList(2)->empty());
  EXPECT_FALSE(all->MoveAllCode(nullptr));
}

TEST_F(OperandTest, CopyKeepsAllButTheScratchWord) {
  CVar* var = global->AddVar("v", Type("unsigned char"), 0, nullptr, nullptr);
  std::unique_ptr<COperand> original(NewVarOperand(var, nullptr, 2));
  original->scratch_word = 7;
  original->work_word1 = 3;
  original->counter = 9;
  // The default is 1, so a copy that merely initialised this flag would be noticed.
  original->work_flag3 = 0;
  original->GetCodeList(2)->push_back(SInstr());
  COperand copy(*original);
  EXPECT_EQ(copy.scratch_word, 0u);
  EXPECT_EQ(copy.work_word1, 3);
  EXPECT_EQ(copy.counter, 9);
  EXPECT_EQ(copy.work_flag3, 0);
  EXPECT_EQ(copy.GetVar(), var);
  EXPECT_EQ(copy.byte_offset, 2);
  // Both sides hold one record: the copy has its own list and takes nothing from the original.
  EXPECT_EQ(copy.GetCodeList(2)->size(), 1u);
  EXPECT_EQ(original->GetCodeList(2)->size(), 1u);
}

TEST_F(OperandTest, ResultDescriptors) {
  COpResult result;
  result.InitType(Type("signed long"), 0);
  // Set by hand so that the next InitType has something to clear.
  result.flag1 = result.flag3 = 1;
  EXPECT_EQ(result.GetBitSize(), 32);
  result.InitType(Type("signed long"), 1);
  EXPECT_EQ(result.GetBitSize(), 16);
  EXPECT_EQ(result.flag1 + result.flag3, 0);
  result.InitTargets(5, 6);
  EXPECT_EQ(result.kind, kResultCondition);
  EXPECT_EQ(result.data_type, nullptr);
  EXPECT_EQ(result.target1, 5u);
  EXPECT_EQ(result.target2, 6u);
  result.InitKind(kResultFromOperands);
  EXPECT_EQ(result.kind, kResultFromOperands);
  // No type and level 0 give size 0, not the pointer size.
  EXPECT_EQ(result.GetBitSize(), 0);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
