#include "model/struct_type.h"

#include "model/function.h"
#include "model/model_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

class StructTypeTest : public ModelTest {
 protected:
  // A method of `cls` with a "this" parameter; virtual when asked.
  CFunction* Method(CDataType* cls, const std::string& name, bool is_virtual) {
    CFunction* method = global->CreateFunction(name, Type("void"), 0, nullptr);
    method->owner_class = cls;
    method->AddParam(new CVar(AllocObjectId(), "this", cls, 1));
    if (is_virtual) method->virtual_marker = Type("unsigned short");
    cls->AddMethod(method);
    return method;
  }
};

TEST_F(StructTypeTest, LayoutInBits) {
  CDataType* s = Compound(kComplexStruct, "struct s");
  Member(s, "c", "char");
  Member(s, "i", "int");
  EXPECT_EQ(s->GetBitSize(), 24);
  EXPECT_EQ(s->GetMemberOffsetByName("c"), 0);
  EXPECT_EQ(s->GetMemberOffsetByName("i"), 8);
  EXPECT_EQ(s->GetMemberOffset(1), 8);
  EXPECT_EQ(s->GetMemberOffsetByName("nope"), kNoOffset);

  CDataType* u = Compound(kComplexUnion, "union u");
  Member(u, "c", "char");
  Member(u, "l", "long");
  EXPECT_EQ(u->GetBitSize(), 32);
  EXPECT_EQ(u->GetMemberOffsetByName("l"), 0);
  EXPECT_EQ(u->GetMemberOffsetByName("not a member"), 0);
  EXPECT_EQ(u->GetMemberOffset(7), 0);

  CDataType* arrays = Compound(kComplexStruct, "struct a");
  Member(arrays, "p", "long", 1, {3});  // three 16-bit pointers
  Member(arrays, "b", "char", 0, {2, 2});
  EXPECT_EQ(arrays->GetBitSize(), 48 + 32);
  EXPECT_EQ(arrays->GetMemberOffsetByName("b"), 48);
  EXPECT_EQ(arrays->GetMemberDimensionCount(1), 2);
  EXPECT_EQ(arrays->GetMemberPointerLevel(0), 1);
  EXPECT_EQ(arrays->GetMemberPointerLevel(9), 0xFFFF);
}

TEST_F(StructTypeTest, ClassWithVirtualMethods) {
  CDataType* cls = Compound(kComplexClass, "class C");
  Member(cls, "m", "char");
  Method(cls, "f", true);
  Method(cls, "g", true);
  Method(cls, "h", false);
  EXPECT_EQ(cls->base_type->GetVirtualAreaSize(), 3);
  EXPECT_EQ(cls->GetBitSize(), 32);
  EXPECT_EQ(cls->GetMemberOffsetByName("m"), 8);
  EXPECT_EQ(cls->GetMemberOffset(0), 0);  // by index the class's own byte does not count
  EXPECT_EQ(cls->base_type->GetMethodCount(), 3);
}

TEST_F(StructTypeTest, DerivedStructPutsBaseMembersFirst) {
  CDataType* base = Compound(kComplexStruct, "struct base");
  Member(base, "a", "int");
  Member(base, "b", "char");
  CDataType* derived = Compound(kComplexStruct, "struct derived");
  derived->GetBases()->push_back(base);
  Member(derived, "c", "long");
  CVar* counter = Member(derived, "count", "int");
  counter->SetStatic(true);

  EXPECT_EQ(derived->GetBitSize(), 24 + 32);
  EXPECT_EQ(derived->base_type->GetElementCount(), 4);
  EXPECT_EQ(derived->GetMemberOffsetByName("c"), 24);
  EXPECT_EQ(derived->GetMemberOffsetByName("b"), 16);
  EXPECT_EQ(derived->GetMemberOffsetByName("count"), kNoOffset);
  const struct {
    uint16_t index;
    const char* name;
    uint16_t offset;
  } kFlattened[] = {{0, "a", 0}, {1, "b", 16}, {2, "c", 24}, {3, "count", 56}};
  for (const auto& c : kFlattened) {
    ASSERT_NE(derived->GetMemberByIndex(c.index), nullptr);
    EXPECT_EQ(derived->GetMemberByIndex(c.index)->name, c.name);
    EXPECT_EQ(derived->GetMemberOffset(c.index), c.offset) << c.name;
  }
  EXPECT_EQ(derived->GetMemberByIndex(4), nullptr);
  EXPECT_EQ(derived->GetMemberOffset(4), kNoOffset);
  EXPECT_EQ(derived->FindMember("a")->name, "a");
  EXPECT_TRUE(derived->IsDerivedFrom(base));
  EXPECT_FALSE(base->IsDerivedFrom(derived));
}

TEST_F(StructTypeTest, StaticMemberStorage) {
  CDataType* cls = Compound(kComplexClass, "class K");
  Member(cls, "count", "int")->SetStatic(true);
  EXPECT_EQ(cls->GetStaticMemberVar("count"), nullptr);
  CVar* storage = global->AddVar("count", Type("int"), 0, nullptr, cls);
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(cls->GetStaticMemberVar("count"), storage);
  EXPECT_EQ(global->FindVar("count", nullptr, true, nullptr), nullptr);
}

TEST_F(StructTypeTest, RecursiveTypeIsReported) {
  CDataType* s = Compound(kComplexStruct, "struct s");
  Member(s, "a", "char");
  Member(s, "self", s);
  EXPECT_EQ(s->GetBitSize(), 0);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"error: recursive data type 'struct s'"});
  Member(s, "next", s, 1);  // through a pointer it is fine
}

TEST_F(StructTypeTest, IndirectRecursionEndsWithTheMessage) {
  CDataType* a = Compound(kComplexStruct, "struct a");
  CDataType* b = Compound(kComplexStruct, "struct b");
  Member(a, "b", b);
  Member(b, "a", a);
  a->GetBitSize();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "error: recursive data type 'struct a'");
}

TEST_F(StructTypeTest, ObjectOf8KiBIsAnError) {
  GetModelSettings().IndexSize = 2;
  CDataType* big = Compound(kComplexStruct, "struct big");
  Member(big, "a", "char", 0, {4096});
  Member(big, "b", "char", 0, {4096});
  EXPECT_EQ(big->GetBitSize(), 0xFFFF);
  EXPECT_EQ(big->GetBitSize(), 0xFFFF);
  EXPECT_EQ(reporter.messages,
            std::vector<std::string>{"error: size of 'struct big' exceeds 8191 bytes"});

  CDataType* fits = Compound(kComplexStruct, "struct fits");
  Member(fits, "a", "char", 0, {8191});
  EXPECT_EQ(fits->GetBitSize(), 65528);
}

TEST_F(StructTypeTest, MethodLookupHidesBaseOverloads) {
  CDataType* base = Compound(kComplexClass, "class B");
  CFunction* base_f1 = Method(base, "f", false);
  CFunction* base_f2 = global->CreateFunction("f", Type("void"), 0, nullptr);
  base_f2->owner_class = base;
  base_f2->AddParam(new CVar(AllocObjectId(), "this", base, 1));
  base_f2->AddParam(new CVar(AllocObjectId(), "x", Type("int"), 0));
  base->AddMethod(base_f2);
  Method(base, "g", false);
  CDataType* derived = Compound(kComplexClass, "class D");
  derived->GetBases()->push_back(base);
  CFunction* own_f = Method(derived, "f", false);

  std::vector<CFunction*> list;
  EXPECT_EQ(base->base_type->FindMethodByName("f", &list), base_f1);
  EXPECT_EQ(list, (std::vector<CFunction*>{base_f1, base_f2}));
  EXPECT_EQ(derived->base_type->FindMethodByName("f", &list), own_f);
  EXPECT_EQ(list, std::vector<CFunction*>{own_f});
  EXPECT_EQ(derived->base_type->FindMethodByName("g", nullptr)->name, "g");
  EXPECT_EQ(derived->base_type->FindMethodByName("h", &list), nullptr);
  EXPECT_TRUE(list.empty());
  // Adding a method with the same signature again gives the first one back.
  EXPECT_EQ(base->AddMethod(base_f1), base_f1);
}

TEST_F(StructTypeTest, VirtualMethodsKeepTheirSlots) {
  CDataType* base = Compound(kComplexClass, "class B");
  CFunction* base_f = Method(base, "f", true);
  CFunction* base_destructor = Method(base, "~B", true);
  CDataType* derived = Compound(kComplexClass, "class D");
  derived->GetBases()->push_back(base);
  CFunction* new_g = Method(derived, "g", true);
  CFunction* own_f = Method(derived, "f", true);
  CFunction* own_destructor = Method(derived, "~D", true);

  std::vector<CFunction*> list;
  base->base_type->CollectVirtualMethods(&list);
  EXPECT_EQ(list, (std::vector<CFunction*>{base_f, base_destructor}));
  list.clear();
  derived->base_type->CollectVirtualMethods(&list);
  EXPECT_EQ(list, (std::vector<CFunction*>{own_f, own_destructor, new_g}));
  EXPECT_EQ(derived->GetVirtualMethodIndex(new_g), 2);
  EXPECT_EQ(derived->GetVirtualMethodIndex(base_f), -1);
}

TEST_F(StructTypeTest, FindMethodBySignature) {
  CDataType* box = Compound(kComplexClass, "class Box");
  CFunction* destructor = Method(box, "~Box", true);
  CFunction* method = Method(box, "f", false);
  CVar this_var(AllocObjectId(), "this", box, 1);
  std::vector<CVar*> args = {&this_var};
  EXPECT_EQ(box->FindMethod("f", args, false), method);
  EXPECT_EQ(box->FindMethod("", args, true), destructor);
  EXPECT_EQ(box->FindMethod("g", args, false), nullptr);
  EXPECT_EQ(Type("int")->FindMethod("f", args, false), nullptr);

  CDataType* derived = Compound(kComplexClass, "class Big");
  derived->GetBases()->push_back(box);
  CVar derived_this(AllocObjectId(), "this", derived, 1);
  std::vector<CVar*> derived_args = {&derived_this};
  EXPECT_TRUE(derived->HasVirtualInBase("", derived_args, true));
  EXPECT_FALSE(derived->HasVirtualInBase("f", derived_args, false));
}

TEST_F(StructTypeTest, AbstractClassCannotBeInstantiated) {
  CDataType* shape = Compound(kComplexClass, "class Shape");
  Method(shape, "area", true)->pure_virtual = true;
  EXPECT_TRUE(shape->IsAbstract());
  EXPECT_EQ(global->AddVar("s", shape, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{
                                   "error: can't instantiate variable 's' of abstract data type"});
  EXPECT_NE(global->AddVar("p", shape, 1, nullptr, nullptr), nullptr);
}

// The C compilers' model: a class kind is an internal fault, a struct takes
// no bases, and no struct is abstract.
TEST_F(StructTypeTest, ClassFreeBuildHasNoClassesBasesOrAbstractTypes) {
  GetModelSettings().Classes = false;
  CDataType cls(AllocObjectId(), kComplexClass, global.get(), "class C");
  EXPECT_EQ(cls.base_type, nullptr);
  EXPECT_EQ(reporter.messages,
            std::vector<std::string>{"internal error: Invalid ID of a complex object (#2)"});
  reporter.messages.clear();
  CDataType* base = Compound(kComplexStruct, "struct B");
  Member(base, "a", "int");
  CDataType* s = Compound(kComplexStruct, "struct S");
  Member(s, "b", "char");
  EXPECT_FALSE(s->AddBases({base}));
  EXPECT_TRUE(s->GetBases()->empty());
  EXPECT_EQ(s->GetMemberOffsetByName("b"), 0);
  EXPECT_EQ(s->GetBitSize(), 8);
  Method(s, "area", true)->pure_virtual = true;
  EXPECT_FALSE(s->IsAbstract());
  EXPECT_NE(global->AddVar("v", s, 0, nullptr, nullptr), nullptr);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(StructTypeTest, TypedefCopiesMembers) {
  CDataType* s = Compound(kComplexStruct, "struct s");
  Member(s, "a", "char");
  Member(s, "b", "int", 0, {3});
  CDataType* alias = global->AddTypedef("S", s, 0);
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(alias->GetKind(), kKindStruct);
  EXPECT_EQ(alias->GetBitSize(), 8 + 48);
  EXPECT_EQ(alias->GetMemberOffsetByName("b"), 8);
  EXPECT_EQ(alias->alias_target, s->id);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
