/*
 * Exercises the type model through a fixture that supplies a global scope, access to types by
 * text, and a reporter that records messages. The tests register structs, enums, typedefs and
 * function types in a scope, or build them directly, and then check texts, ranges, identity and
 * look-up results. Scopes nest: an inner one is given the global scope as parent, and its look-ups
 * continue there. Where a scope is expected to refuse a type, the test holds that type in a
 * unique_ptr, because a refusal leaves it with the caller.
 */
#include "model/data_type.h"

#include "model/enum_type.h"
#include "model/model_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using DataTypeTest = ModelTest;

// GetText takes the total pointer level, which for a typedef includes the level the alias itself
// carries. With pchar owning one level, 1 prints the bare name, 2 adds one star after it, and 0 is
// one level short, shown as a star in front.
TEST_F(DataTypeTest, TypeTexts) {
  CDataType* uchar = Type("unsigned char");
  EXPECT_EQ(uchar->GetText(0), "unsigned char");
  EXPECT_EQ(uchar->GetText(2), "unsigned char**");
  CDataType* pchar = global->AddTypedef("pchar", uchar, 1);
  ASSERT_NE(pchar, nullptr);
  EXPECT_EQ(pchar->GetText(0), "*pchar");
  EXPECT_EQ(pchar->GetText(1), "pchar");
  EXPECT_EQ(pchar->GetText(2), "pchar*");
}

TEST_F(DataTypeTest, FunctionPointerText) {
  CVar a(AllocObjectId(), "a", Type("unsigned char"), 1);
  CVar b(AllocObjectId(), "b", Type("unsigned char"), 1);
  std::vector<CVar*> params = {&a, &b};
  // The type keeps pointers to a and b, so they must outlive it; being declared last, it is
  // destroyed first.
  std::unique_ptr<CDataType> compare(CDataType::InitFunctionType(
      AllocObjectId(), Type("unsigned char"), Type("int"), &params, "compare"));
  EXPECT_EQ(compare->GetText(0), "signed int (*compare)(unsigned char*, unsigned char*)");
  // Setting the flag after the type was built still changes its text, since the parameter list
  // refers to b itself. The level passed to GetText here applies to the return type, hence "signed
  // int*".
  b.reference = true;
  EXPECT_EQ(compare->GetText(1), "signed int* (*compare)(unsigned char*, unsigned char*&)");
}

// A struct answers to its bare name or to the name with its own keyword. Another keyword or a mere
// prefix such as "poin" fails.
TEST_F(DataTypeTest, NamesMatchWithOrWithoutKeyword) {
  CDataType* point = Compound(kComplexStruct, "struct point");
  const struct {
    const char* name;
    bool matches;
  } kCases[] = {{"point", true}, {"struct point", true}, {"union point", false},
                {"class point", false}, {"poin", false}};
  for (const auto& c : kCases)
    EXPECT_EQ(point->base_type->MatchesName(c.name, 0), c.matches) << c.name;
  EXPECT_EQ(Type("point"), point);
  EXPECT_EQ(Type("struct point"), point);
  // Only the struct-like keyword may be left out; a sign word is part of the name.
  EXPECT_FALSE(Type("unsigned char")->base_type->MatchesName("char", 0));
}

// The value arrives as a signed 32-bit number, so -1 must be refused for "unsigned long" by its
// sign, not by comparing bit patterns. The pairs 127/128 and 255/256 sit on either side of the
// 8-bit limits, and void holds nothing, not even 0.
TEST_F(DataTypeTest, CanHoldValue) {
  const struct {
    const char* type;
    int32_t value;
    bool holds;
  } kCases[] = {
      {"unsigned char", -1, false},  {"signed char", -1, true},   {"unsigned long", -1, false},
      {"signed long", -1, true},     {"signed char", 128, false}, {"signed char", 127, true},
      {"unsigned char", 255, true},  {"unsigned char", 256, false}, {"bit", 1, true},
      {"bit", 2, false},             {"bool", -1, false},         {"void", 0, false},
      {"signed int", -32768, true},  {"unsigned int", 65536, false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Type(c.type)->base_type->CanHoldValue(c.value), c.holds) << c.type << " " << c.value;
}

TEST_F(DataTypeTest, Identity) {
  CDataType* s1 = Compound(kComplexStruct, "struct s1");
  Member(s1, "a", "char");
  Member(s1, "b", "int");
  CDataType* s2 = Compound(kComplexStruct, "struct s2");
  Member(s2, "x", "char");
  Member(s2, "y", "int");
  CDataType* t1 = global->AddTypedef("T1", s1, 0);
  CDataType* t2 = global->AddTypedef("T2", s1, 0);

  EXPECT_TRUE(IsSameDataType(t1, 0, t2, 0));
  EXPECT_TRUE(IsSameDataType(t1, 1, s1, 1));
  // By value, two structs are the same when their members agree in type and order; struct and
  // member names do not count. Behind a pointer, as in the next check, that likeness is not
  // enough.
  EXPECT_TRUE(IsSameDataType(s1, 0, s2, 0));
  EXPECT_FALSE(IsSameDataType(s1, 1, s2, 1));
  EXPECT_FALSE(IsSameDataType(s1, 0, s1, 1));
  EXPECT_TRUE(IsSameDataType(Type("int"), 0, Type("short"), 0));
  EXPECT_FALSE(IsSameDataType(Type("int"), 0, Type("unsigned int"), 0));
  EXPECT_FALSE(IsSameDataType(Type("unsigned char"), 0, Type("rom unsigned char"), 0));
  EXPECT_FALSE(Type("int")->IsSameAs(nullptr, 0, 0));
  CDataType* holds_pointer = Compound(kComplexStruct, "struct p");
  Member(holds_pointer, "a", "char", 1);
  Member(holds_pointer, "b", "int");
  // Member pointer levels take part in the comparison: the first members are char and char*,
  // though the rest matches.
  EXPECT_FALSE(IsSameDataType(s1, 0, holds_pointer, 0));

  std::unique_ptr<CDataType> function(CDataType::InitFunctionType(
      AllocObjectId(), Type("unsigned short"), Type("void"), nullptr, "f"));
  // A function type differs from the scalar it was modelled on, even with no parameters.
  EXPECT_FALSE(IsSameDataType(function.get(), 0, Type("unsigned short"), 0));
}

TEST_F(DataTypeTest, LostAliasTargetIsAnInternalError) {
  CDataType* alias = global->AddTypedef("T", Type("int"), 0);
  // Typedefs are resolved through the id in alias_target, so an id that leads to no type makes the
  // comparison answer false and report one message.
  alias->alias_target = 0x7FFFFFFF;
  EXPECT_FALSE(IsSameDataType(alias, 0, Type("int"), 0));
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"internal error: failed to find basetype"});
}

TEST_F(DataTypeTest, InvalidComplexKind) {
  // Kinds 1 to 3 are valid. With 4 the object still exists but has no base type, so code using
  // base_type directly must allow for null.
  CDataType bad(AllocObjectId(), 4, global.get(), "struct x");
  EXPECT_EQ(bad.base_type, nullptr);
  EXPECT_EQ(bad.GetText(0), "");
  EXPECT_EQ(reporter.messages,
            std::vector<std::string>{"internal error: Invalid ID of a complex object (#2)"});
}

// An enum takes the smallest of 8, 16 or 32 bits that fits all its values, and is signed once one
// is negative. For {-1, 200} the sign lowers the 8-bit maximum to 127, so 200 pushes it to 16
// bits; an empty enum is 8 bits, unsigned.
TEST_F(DataTypeTest, EnumSizeFollowsValues) {
  const struct {
    std::vector<int64_t> values;
    uint16_t bits;
    bool is_signed;
  } kCases[] = {
      {{}, 8, false},           {{0, 1, 2}, 8, false},   {{-1, 200}, 16, true},
      {{-128, 127}, 8, true},   {{0, 300}, 16, false},   {{0, 70000}, 32, false},
      {{-40000}, 32, true},     {{0, 65535}, 16, false}, {{-1, 32767}, 16, true},
  };
  for (const auto& c : kCases) {
    CEnumInfo info("e");
    for (size_t i = 0; i < c.values.size(); ++i) info.AddElement("v" + std::to_string(i), c.values[i]);
    CDataType type(AllocObjectId(), &info);
    EXPECT_EQ(type.GetBitSize(), c.bits) << ::testing::PrintToString(c.values);
    EXPECT_EQ(type.IsSigned(), c.is_signed) << ::testing::PrintToString(c.values);
  }
}

// The look-ups by text and by enumeration answer as a walk of the list
// would, after a look-up, a removal and a type hidden from look-ups.
TEST_F(DataTypeTest, TypeLookupsFollowTheListsChanges) {
  CDataType* alias = global->AddTypedef("T", Type("int"), 0);
  ASSERT_NE(alias, nullptr);
  // The name alone decides within one scope: the second T is refused although its target differs.
  EXPECT_EQ(global->AddTypedef("T", Type("char"), 0), nullptr);
  ASSERT_TRUE(global->RemoveDataTypeById(alias->id));
  // The removed name must be free again; an answer remembered from before the removal would refuse
  // it.
  EXPECT_NE(global->AddTypedef("T", Type("char"), 0), nullptr);

  CEnumInfo* mode = global->AddEnum("mode");
  CDataType* type = global->FindEnumType(mode);
  ASSERT_NE(type, nullptr);
  CDataType* mode_alias = global->AddTypedef("mode_t", type, 0);
  // The flag is written straight to the field without telling the scope, so FindEnumType has to
  // consult it at look-up time. It then passes on to the typedef, which shares the descriptor.
  type->lookup_flag = false;
  EXPECT_EQ(global->FindEnumType(mode), mode_alias);
  mode_alias->lookup_flag = false;
  EXPECT_EQ(global->FindEnumType(mode), nullptr);
}

TEST_F(DataTypeTest, EnumTextsAndRegistry) {
  CEnumInfo* colour = global->AddEnum("colour");
  ASSERT_NE(colour, nullptr);
  colour->AddElement("red", 0);
  colour->AddElement("green", 128);
  EXPECT_EQ(global->AddEnum("colour"), nullptr);
  EXPECT_NE(global->AddEnum(""), nullptr);
  EXPECT_NE(global->AddEnum(""), nullptr);

  CDataType* type = global->FindEnumType(colour);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetText(0), "enum colour");
  EXPECT_EQ(type->GetEnumInfo(), colour);
  EXPECT_TRUE(type->base_type->CanHoldValue(128));
  // A second type over the same descriptor is refused.
  std::unique_ptr<CDataType> second(new CDataType(AllocObjectId(), colour));
  EXPECT_EQ(global->AddDataType(second.get()), nullptr);

  CDataType* alias = global->AddTypedef("colour_t", type, 0);
  EXPECT_EQ(alias->GetText(0), "colour_t");
  EXPECT_TRUE(alias->base_type->IsSameEnum(colour));

  int64_t value = -1;
  CDataType* found = nullptr;
  // With a null tag the search is not tied to one named enum, and it reports the enum type itself,
  // not a typedef of it.
  EXPECT_TRUE(global->FindEnumElement("green", nullptr, &value, &found));
  EXPECT_EQ(value, 128);
  EXPECT_EQ(found, type);
  std::string tag = "colour";
  EXPECT_TRUE(global->FindEnumElement("red", &tag, &value, &found));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(global->FindEnumElement("blue", &tag, &value, &found));
}

// The range follows the chosen width and sign, not the listed elements: -1 gives signed 8 bits, up
// to 127, while 1 gives unsigned 8 bits, where 128 fits without being an element.
TEST_F(DataTypeTest, SignedEnumRange) {
  CEnumInfo info("s");
  info.AddElement("a", -1);
  CDataType signed_enum(AllocObjectId(), &info);
  EXPECT_FALSE(signed_enum.base_type->CanHoldValue(128));
  CEnumInfo plain("u");
  plain.AddElement("a", 1);
  CDataType unsigned_enum(AllocObjectId(), &plain);
  EXPECT_TRUE(unsigned_enum.base_type->CanHoldValue(128));
}

TEST_F(DataTypeTest, AddDataTypeAndTypedefDuplicates) {
  CDataType* first = Compound(kComplexStruct, "struct s");
  std::unique_ptr<CDataType> again(new CDataType(AllocObjectId(), kComplexStruct, global.get(), "struct s"));
  EXPECT_EQ(global->AddDataType(again.get()), nullptr);

  // Two instances of one class template with different arguments coexist.
  CDataType* stack_int = new CDataType(AllocObjectId(), kComplexClass, global.get(), "class Stack");
  stack_int->template_info.args.push_back(CTemplArgPair("T", Type("int"), 0, false));
  EXPECT_EQ(global->AddDataType(stack_int), stack_int);
  CDataType* stack_char = new CDataType(AllocObjectId(), kComplexClass, global.get(), "class Stack");
  stack_char->template_info.args.push_back(CTemplArgPair("T", Type("char"), 0, false));
  EXPECT_EQ(global->AddDataType(stack_char), stack_char);
  // The argument list picks between instances that share a name: Stack with char must not yield
  // the int one registered earlier.
  TemplArgList want = {CTemplArgPair("T", Type("char"), 0, false)};
  EXPECT_EQ(global->FindDataType("Stack", &want), stack_char);

  EXPECT_NE(global->AddTypedef("byte", Type("char"), 0), nullptr);
  EXPECT_EQ(global->AddTypedef("byte", Type("char"), 0), nullptr);
  CScope inner(AllocObjectId(), global.get());
  // Duplicates are judged per scope, so an inner scope may reuse a name of its parent.
  EXPECT_NE(inner.AddTypedef("byte", Type("int"), 0), nullptr);
  EXPECT_EQ(first->declaring_scope, global->id);
}

TEST_F(DataTypeTest, FunctionPointerTypesBySignature) {
  CVar a(AllocObjectId(), "a", Type("unsigned char"), 1);
  CVar n(AllocObjectId(), "n", Type("int"), 0);
  std::vector<CVar*> params = {&a, &n};
  CDataType* fptr = CDataType::InitFunctionTypeFromParams(
      AllocObjectId(), Type("unsigned char"), Type("int"), params, "cmp");
  ASSERT_EQ(global->AddDataType(fptr), fptr);
  EXPECT_NE(fptr->params[0], &a);  // copies, owned by the type
  EXPECT_EQ(global->FindFptrType(Type("int"), params), fptr);
  // Return types are matched by identity, not by spelling, so short finds the type made with int.
  // Parameter count, pointer levels and reference flags must agree too, as the checks below show.
  EXPECT_EQ(global->FindFptrType(Type("short"), params), fptr);
  EXPECT_EQ(global->FindFptrType(Type("char"), params), nullptr);
  CVar by_ref(AllocObjectId(), "n", Type("int"), 0);
  by_ref.reference = true;
  EXPECT_EQ(global->FindFptrType(Type("int"), {&a, &by_ref}), nullptr);
  CVar no_pointer(AllocObjectId(), "a", Type("unsigned char"), 0);
  EXPECT_EQ(global->FindFptrType(Type("int"), {&no_pointer, &n}), nullptr);
  EXPECT_EQ(global->FindFptrType(Type("int"), {&a}), nullptr);
}

TEST_F(DataTypeTest, FindDataTypesListsInnerBeforeOuter) {
  CScope inner(AllocObjectId(), global.get());
  CDataType* outer_t = global->AddTypedef("T", Type("int"), 0);
  CDataType* inner_t = inner.AddTypedef("T", Type("char"), 0);
  // The void entry is there to prove that FindDataTypes replaces the vector's contents instead of
  // appending to them.
  std::vector<CDataType*> found = {Type("void")};
  EXPECT_EQ(inner.FindDataTypes("T", &found), 2);
  EXPECT_EQ(found, (std::vector<CDataType*>{inner_t, outer_t}));
  EXPECT_EQ(inner.FindDataType("T", nullptr), inner_t);
  EXPECT_EQ(inner.FindDataTypeById(outer_t->id), outer_t);
  // Look-up by id climbs from inner to outer, not the other way.
  EXPECT_EQ(global->FindDataTypeById(inner_t->id), nullptr);
}

TEST_F(DataTypeTest, AssignmentIsRefused) {
  CDataType* a = Type("int");
  // The refusal is written to standard output, not to the reporter, so capturing must start before
  // the assignment.
  testing::internal::CaptureStdout();
  *a = *Type("char");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR in CDataType::operator=\n");
  EXPECT_EQ(a->GetText(0), "signed int");
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
