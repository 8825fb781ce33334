// The small model services the translation relies on: parameter accessors,
// base lists, enum look-up, operand lists and result descriptors.
#include "model/data_type.h"
#include "model/enum_type.h"
#include "model/model_test_support.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {
namespace {

using TranslationAccessorsTest = ModelTest;

// Index 0 is the only valid parameter here; index 1 drives each accessor to its answer for a
// missing one.
TEST_F(TranslationAccessorsTest, ParameterAccessorsAnswerOutOfRange) {
  CVar a(AllocObjectId(), "a", Type("unsigned char"), 1);
  a.reference = true;
  a.dimensions = {4};
  std::vector<CVar*> params = {&a};
  std::unique_ptr<CDataType> f(CDataType::InitFunctionType(AllocObjectId(), Type("unsigned char"),
                                                           Type("int"), &params, "f"));
  // The very variable passed in comes back, not a copy, so `a` has to outlive its use through `f`.
  EXPECT_EQ(f->GetParam(0), &a);
  EXPECT_EQ(f->GetParamType(0), Type("unsigned char"));
  EXPECT_EQ(f->GetParamPointerLevel(0), 1);
  EXPECT_TRUE(f->IsParamReference(0));
  DimensionList dims;
  EXPECT_TRUE(f->GetParamDimensions(0, &dims));
  EXPECT_EQ(dims, DimensionList{4});
  EXPECT_EQ(f->GetParam(1), nullptr);
  EXPECT_EQ(f->GetParamType(1), nullptr);
  // -1 tells a missing parameter from one with no pointer levels, which would answer 0.
  EXPECT_EQ(f->GetParamPointerLevel(1), -1);
  EXPECT_FALSE(f->IsParamReference(1));
  // `dims` still holds {4} from the good call, so the emptiness check below proves that a failed
  // call clears the list.
  EXPECT_FALSE(f->GetParamDimensions(1, &dims));
  EXPECT_TRUE(dims.empty());
  EXPECT_FALSE(f->GetParamDimensions(0, nullptr));
}

TEST_F(TranslationAccessorsTest, BasesMustMatchTheKindOfClass) {
  CDataType* s = Compound(kComplexStruct, "S");
  CDataType* c = Compound(kComplexClass, "C");
  CDataType* d = Compound(kComplexClass, "D");
  // A struct and a class may not be mixed in either direction; only the class-on-class call
  // succeeds.
  EXPECT_FALSE(c->AddBases({s}));
  EXPECT_FALSE(s->AddBases({c}));
  EXPECT_TRUE(d->AddBases({c}));
  EXPECT_EQ(*d->GetBases(), std::vector<CDataType*>{c});
}

// Adding a duplicate name does not replace the earlier value: "A" stays 1. The look-up minds
// letter case, so "a" fails.
TEST_F(TranslationAccessorsTest, EnumElementValueTakesTheFirstOfAName) {
  CEnumInfo info("e");
  info.AddElement("A", 1);
  info.AddElement("A", 2);
  int64_t value = 0;
  EXPECT_TRUE(FindEnumElementValue(info, "A", &value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(FindEnumElementValue(info, "a", &value));
}

TEST_F(TranslationAccessorsTest, OperandListsClearAndFlattenInOrder) {
  std::unique_ptr<COperand> op(NewCodeOperand());
  SInstr r;
  r.code = 1;
  op->list1.push_back(r);
  r.code = 2;
  op->list2.push_back(r);
  r.code = 3;
  op->list3.push_back(r);
  // Flattening moves list2 and then list3 behind list1, which gives the codes 1, 2, 3 and leaves
  // the other two empty.
  op->FlattenCode();
  ASSERT_EQ(op->list1.size(), 3u);
  EXPECT_EQ(op->list1[1].code, 2u);
  EXPECT_EQ(op->list1[2].code, 3u);
  EXPECT_TRUE(op->list2.empty() && op->list3.empty());
  op->list2.push_back(r);
  // Argument 1 clears list1 alone; argument 0 below reaches list2 as well.
  op->ClearCode(1);
  EXPECT_TRUE(op->list1.empty());
  EXPECT_EQ(op->list2.size(), 1u);
  op->ClearCode(0);
  EXPECT_TRUE(op->list2.empty());

  InstrList empty;
  // The answer is the length before the removal: 0 for an empty list, 2 for a list left with one.
  EXPECT_EQ(DropLastInstr(&empty), 0u);
  InstrList two(2);
  EXPECT_EQ(DropLastInstr(&two), 2u);
  EXPECT_EQ(two.size(), 1u);
}

TEST_F(TranslationAccessorsTest, ResultFromAStaticVariableCarriesItsMark) {
  CVar* var = global->AddVar("s", Type("int"), 1, nullptr, nullptr);
  var->SetStatic(true);
  std::unique_ptr<COperand> op(NewVarOperand(var, nullptr, 0));
  COpResult result;
  result.kind = kResultCondition;
  // The kind is preset to another value so that the check shows it being overwritten.
  result.InitFromOperand(op.get());
  EXPECT_EQ(result.kind, kResultTyped);
  EXPECT_EQ(result.data_type, Type("int"));
  EXPECT_EQ(result.flag3, 1);
  result.SetKind(kResultFromOperands);
  EXPECT_EQ(result.kind, kResultFromOperands);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
