/*
 * Tests the global scope against the C and BASIC built-in tables and checks its look-ups for
 * types, functions, files, constants and enclosing scopes. Most tests run on a fixture that
 * supplies a fresh C scope and a reporter that collects messages; the BASIC test builds its own
 * scope instead. Several expectations depend on object ids being handed out in a fixed order, so a
 * new allocation during construction shows up here first.
 */
#include "model/global_scope.h"

#include "container/container_format.h"
#include "model/model_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using GlobalScopeTest = ModelTest;

// The scope takes id 1 and the two interrupt exit labels take 2 and 3, so row i of the table must
// get id 4 + i: "void" is 4 and "rom bool", row 20, is 24.
TEST_F(GlobalScopeTest, BuiltinTypesInTableOrderFromId4) {
  EXPECT_EQ(global->id, 1u);
  EXPECT_EQ(global->interrupt_exit_labels[0], 2u);
  EXPECT_EQ(global->interrupt_exit_labels[1], 3u);
  ASSERT_EQ(global->types.size(), kBuiltinScalarCount);
  // Adding a row must be a deliberate change here too, as the last row is checked by its index
  // below.
  ASSERT_EQ(kBuiltinScalarCount, 21u);
  for (size_t i = 0; i < kBuiltinScalarCount; ++i) {
    const BuiltinScalar& row = kBuiltinScalars[i];
    const CDataType* type = global->types[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(type->id, 4 + i);
    EXPECT_EQ(type->GetText(0), row.name);
    EXPECT_EQ(type->GetBitSize(), row.bits);
    EXPECT_EQ(type->IsSigned(), row.is_signed);
    EXPECT_EQ(type->base_type->memory_space, row.memory_space);
    EXPECT_EQ(type->declaring_scope, 1u);
    // The object writer gives built-ins the linker's fixed ids by name.
    EXPECT_NE(container::BuiltinTypeId(row.name), 0u);
  }
  EXPECT_EQ(kBuiltinScalars[0].name, std::string("void"));
  EXPECT_EQ(kBuiltinScalars[20].name, std::string("rom bool"));
  EXPECT_TRUE(Type("bool")->base_type->IsBool());
  EXPECT_TRUE(Type("float")->base_type->IsFloat());
}

// The BASIC compilers' global scope: the BASIC names in table order, the
// task type with its return buffer, then the registers; names are exact.
TEST(BasicGlobalScope, BasicBuiltinsTaskTypeAndRegisters) {
  ResetObjectIdCounter();
  // The constructor reads the flag while choosing built-ins, so it is set just around that line.
  // Left on, it would give BASIC built-ins to global scopes made by later tests.
  SetBasicGlobalScope(true);
  CGlobalScope basic(AllocObjectId());
  SetBasicGlobalScope(false);
  ASSERT_EQ(kBasicBuiltinScalarCount, 19u);
  // 19 scalars and the task type, which therefore sits at index 19.
  ASSERT_EQ(basic.types.size(), 20u);
  for (size_t i = 0; i < kBasicBuiltinScalarCount; ++i) {
    const BuiltinScalar& row = kBasicBuiltinScalars[i];
    const CDataType* type = basic.types[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(type->GetText(0), row.name);
    EXPECT_EQ(type->GetBitSize(), row.bits);
    EXPECT_EQ(type->IsSigned(), row.is_signed);
    EXPECT_EQ(type->base_type->memory_space, row.memory_space);
    EXPECT_EQ(type->base_type->string_flag, row.string_flag);
  }
  const CDataType* task = basic.types[19];
  EXPECT_EQ(task->base_type->name, "$ZirkoTask");
  EXPECT_EQ(task->GetBitSize(), 8);
  EXPECT_NE(task->return_var, nullptr);
  EXPECT_EQ(basic.FindDataType("$ZirkoTask", nullptr), task);
  EXPECT_TRUE(basic.FindDataType("string", nullptr)->base_type->string_flag);
  // "Byte" must fail because BASIC names are matched exactly, and "unsigned char" because the C
  // names are not in this scope.
  EXPECT_EQ(basic.FindDataType("Byte", nullptr), nullptr);
  EXPECT_EQ(basic.FindDataType("unsigned char", nullptr), nullptr);
  ASSERT_GE(basic.variables.size(), 3u);
  // Counted from the end, since the task type's return buffer may stand before the registers.
  const size_t first = basic.variables.size() - 3;
  EXPECT_EQ(basic.variables[first]->name, "$STATUS");
  EXPECT_EQ(basic.variables[first + 1]->name, "$INDF");
  EXPECT_EQ(basic.variables[first + 2]->name, "$FSR");
}

// The ids are fixed values, so they must not move when the number of built-in types changes. In
// the C scope the registers are the sole variables at the start.
TEST_F(GlobalScopeTest, BuiltinRegisters) {
  ASSERT_EQ(global->variables.size(), 3u);
  const struct {
    const char* name;
    uint32_t id;
  } kRegisters[] = {{"$STATUS", 0xFF000001}, {"$INDF", 0xFF000002}, {"$FSR", 0xFF000003}};
  for (size_t i = 0; i < 3; ++i) {
    CVar* var = global->variables[i];
    EXPECT_EQ(var->name, kRegisters[i].name);
    EXPECT_EQ(var->id, kRegisters[i].id);
    EXPECT_EQ(var->GetDataType(), Type("unsigned char"));
    EXPECT_EQ(var->owner_scope, 1u);
    EXPECT_EQ(var->GetPointerLevel(), 0);
  }
}

// Covers size, sign and program memory together. One bit gives "bit" in data memory but "rom bool"
// in program memory, and a size without a type, such as 24, gives null.
TEST_F(GlobalScopeTest, FindIntegerType) {
  const struct {
    uint16_t bits;
    bool is_signed;
    bool rom;
    const char* expected;
  } kCases[] = {
      {8, false, false, "unsigned char"},    {8, true, false, "signed char"},
      {16, true, false, "signed short"},     {16, false, false, "unsigned short"},
      {32, false, false, "unsigned long"},   {32, true, false, "signed long"},
      {1, false, false, "bit"},              {8, false, true, "rom unsigned char"},
      {16, true, true, "rom signed short"},  {1, false, true, "rom bool"},
  };
  for (const auto& c : kCases) {
    CDataType* type = global->FindIntegerType(c.bits, c.is_signed, c.rom);
    ASSERT_NE(type, nullptr) << c.expected;
    EXPECT_EQ(type->GetText(0), c.expected);
  }
  EXPECT_EQ(global->FindIntegerType(24, false, false), nullptr);
  // Program memory is honoured only when asked of the global scope itself.
  CScope inner(AllocObjectId(), global.get());
  // The same request with rom set yields the plain type when it is made through a nested scope.
  EXPECT_EQ(inner.FindIntegerType(8, false, true)->GetText(0), "unsigned char");
}

// The values sit on both sides of each limit: 255 still fits 8 bits and 256 needs 16; -128 fits
// and -129 does not. Values from zero up get unsigned types, negative ones signed. A value of 2 to
// the power 32 still gets "unsigned long", the widest type used here.
TEST_F(GlobalScopeTest, GetConstantType) {
  const struct {
    int64_t value;
    const char* expected;
  } kCases[] = {
      {0, "unsigned char"},      {255, "unsigned char"},    {256, "unsigned short"},
      {65535, "unsigned short"}, {65536, "unsigned long"},  {-1, "signed char"},
      {-128, "signed char"},     {-129, "signed short"},    {-32768, "signed short"},
      {-32769, "signed long"},   {int64_t(1) << 32, "unsigned long"},
  };
  for (const auto& c : kCases) EXPECT_EQ(GetConstantType(c.value)->GetText(0), c.expected) << c.value;
}

TEST_F(GlobalScopeTest, FixedTypesFollowSettings) {
  EXPECT_EQ(GetPointerDataType()->GetText(0), "unsigned short");
  EXPECT_EQ(GetIndexDataType()->GetText(0), "unsigned char");
  // Sizes are in bytes and are read at each call, so the change takes effect on the existing
  // scope. Pointer size 1 now gives "unsigned char" and index size 2 gives "unsigned short".
  GetModelSettings().PointerSize = 1;
  GetModelSettings().IndexSize = 2;
  EXPECT_EQ(GetPointerDataType()->GetText(0), "unsigned char");
  EXPECT_EQ(GetIndexDataType()->GetText(0), "unsigned short");
  // No three-byte type exists, so the result is null rather than a near match.
  GetModelSettings().PointerSize = 3;
  EXPECT_EQ(GetPointerDataType(), nullptr);
  EXPECT_EQ(GetFloatType(), Type("float"));
}

// A bare "int", "short" or "long" is signed, while a bare "char" is unsigned. The "rom" prefix is
// kept and the rest is completed in the same way. "double" has no built-in type and gives null.
TEST_F(GlobalScopeTest, FindDataTypeNormalisesNames) {
  const struct {
    const char* name;
    const char* expected;
  } kCases[] = {{"int", "signed int"},           {"char", "unsigned char"},
                {"short", "signed short"},       {"long", "signed long"},
                {"rom char", "rom unsigned char"}, {"rom int", "rom signed int"},
                {"unsigned int", "unsigned int"}};
  for (const auto& c : kCases) {
    CDataType* type = Type(c.name);
    ASSERT_NE(type, nullptr) << c.name;
    EXPECT_EQ(type->GetText(0), c.expected);
  }
  EXPECT_EQ(Type("double"), nullptr);
}

TEST_F(GlobalScopeTest, FileIds) {
  int64_t first = global->GetFileId("main.c");
  EXPECT_EQ(global->GetFileId("main.c"), first);
  EXPECT_NE(global->GetFileId("other.h"), first);
  EXPECT_EQ(global->GetFileId(nullptr), -1);
  EXPECT_EQ(global->GetFileName(uint32_t(first)), "main.c");
  // No file was given this id, so the name comes back empty.
  EXPECT_EQ(global->GetFileName(12345), "");
}

// The order of calls matters, because each one searches what the earlier ones stored. "abc" with
// its zero goes in first, so that the shorter "abc" can either share it or be refused.
TEST_F(GlobalScopeTest, ConstObjectsAreShared) {
  const uint8_t with_zero[] = {'a', 'b', 'c', 0};
  CConstObj* stored = global->AddConstObj(with_zero, 4, false);
  EXPECT_EQ(global->AddConstObj(with_zero, 3, true), stored);
  // Without the terminator allowed, the stored four bytes are no match and a three-byte object is
  // made.
  CConstObj* plain = global->AddConstObj(with_zero, 3, false);
  EXPECT_NE(plain, stored);
  EXPECT_EQ(plain->bytes.size(), 3u);
  EXPECT_EQ(global->AddConstObj(with_zero, 4, false), stored);
  const uint8_t longer[] = {'x', 'y', 'z', 'w'};
  CConstObj* xyzw = global->AddConstObj(longer, 4, false);
  // "xyz" may not share "xyzw": the extra byte is 'w', not zero.
  EXPECT_NE(global->AddConstObj(longer, 3, true), xyzw);
  // Null data is accepted with length 0 and gives an empty object.
  EXPECT_EQ(global->AddConstObj(nullptr, 0, false)->bytes.size(), 0u);
}

// The functions are created in nearly the reverse of the expected order, with the derived class's
// own method last, so a result in plain list order would fail. The method of the unrelated class
// must not appear in any result.
TEST_F(GlobalScopeTest, FindFunctionsListsClassThenBasesThenFree) {
  CDataType* base = Compound(kComplexClass, "class B");
  CDataType* derived = Compound(kComplexClass, "class D");
  CDataType* unrelated = Compound(kComplexClass, "class U");
  derived->GetBases()->push_back(base);
  CFunction* free_fn = global->CreateFunction("run", Type("void"), 0, nullptr);
  CFunction* base_fn = global->CreateFunction("run", Type("void"), 0, nullptr);
  base_fn->owner_class = base;
  CFunction* other_fn = global->CreateFunction("run", Type("void"), 0, nullptr);
  other_fn->owner_class = unrelated;
  CFunction* own_fn = global->CreateFunction("run", Type("void"), 0, nullptr);
  own_fn->owner_class = derived;

  // The one-argument FindFunctions takes the class from the current scope, here the method's owner
  // class.
  SetCurrentScope(own_fn);
  EXPECT_EQ(global->FindFunctions("run"), (std::vector<CFunction*>{own_fn, base_fn, free_fn}));
  // The global scope has no owner class, which leaves the free function alone.
  SetCurrentScope(global.get());
  EXPECT_EQ(global->FindFunctions("run"), (std::vector<CFunction*>{free_fn}));
  // A name after '.' or '->' calls no free function.
  EXPECT_EQ(global->FindMethods("run", derived), (std::vector<CFunction*>{own_fn, base_fn}));
  EXPECT_TRUE(global->FindMethods("run", Compound(kComplexStruct, "struct P")).empty());
}

TEST_F(GlobalScopeTest, FindFunctionsSeesFunctionsMadeAfterALookUp) {
  // This look-up comes before any function is added, so the name cache has already been used when
  // the list grows.
  EXPECT_TRUE(global->FindFunctions("go").empty());
  CFunction* first = global->CreateFunction("go", Type("void"), 0, nullptr);
  // Another name in between shows that the cache keeps names apart while it catches up.
  global->CreateFunction("stop", Type("void"), 0, nullptr);
  EXPECT_EQ(global->FindFunctions("go"), std::vector<CFunction*>{first});
  CFunction* second = global->CreateFunction("go", Type("void"), 0, nullptr);
  EXPECT_EQ(global->FindFunctions("go"), (std::vector<CFunction*>{first, second}));
}

// A destructor is found by its class name, with or without the keyword, but not when the owner
// class is left out.
TEST_F(GlobalScopeTest, FindFunctionByKey) {
  CDataType* box = Compound(kComplexClass, "class Box");
  CFunction* destructor = global->CreateFunction("~Box", Type("void"), 0, nullptr);
  destructor->owner_class = box;
  CFunction* plain = global->CreateFunction("f", Type("void"), 0, nullptr);
  CVar* param = new CVar(AllocObjectId(), "x", Type("int"), 1);
  // The function owns the parameter from here on; the args vector below just points at it.
  plain->AddParam(param);

  EXPECT_EQ(global->FindFunction("class Box", nullptr, box, true), destructor);
  EXPECT_EQ(global->FindFunction("Box", nullptr, box, true), destructor);
  EXPECT_EQ(global->FindFunction("Box", nullptr, nullptr, true), nullptr);
  std::vector<CVar*> args = {param};
  EXPECT_EQ(global->FindFunction("f", &args, nullptr, false), plain);
  // Without a parameter list the key is "f" alone, while the function's mangled name also carries
  // its parameter.
  EXPECT_EQ(global->FindFunction("f", nullptr, nullptr, false), nullptr);
  EXPECT_EQ(global->FindFunctionById(plain->id), plain);
}

// The function lies under the global scope, both blocks lie in the function, and the child lies in
// block_a. Siblings give their parent, a scope and its child give the scope in either argument
// order, and equal ids give that id.
TEST_F(GlobalScopeTest, OuterScope) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CScope block_a(AllocObjectId(), function);
  CScope block_b(AllocObjectId(), function);
  CScope child(AllocObjectId(), &block_a);
  EXPECT_EQ(global->GetOuterScope(block_a.id, block_b.id), function->id);
  EXPECT_EQ(global->GetOuterScope(block_a.id, child.id), block_a.id);
  EXPECT_EQ(global->GetOuterScope(child.id, block_a.id), block_a.id);
  EXPECT_EQ(global->GetOuterScope(child.id, child.id), child.id);
  CFunction* other = global->CreateFunction("g", Type("void"), 0, nullptr);
  // Two functions are siblings under the unit, so the answer is the global scope's id.
  EXPECT_EQ(global->GetOuterScope(function->id, other->id), global->id);
  // Checked before the failing call, to show that the look-ups so far reported nothing.
  EXPECT_TRUE(reporter.messages.empty());
  // 99999 was not registered, so the call reports an error and falls back to its first argument.
  EXPECT_EQ(global->GetOuterScope(child.id, 99999), child.id);
  EXPECT_EQ(reporter.messages,
            std::vector<std::string>{"internal error: can't find owner of a variable"});
}

TEST_F(GlobalScopeTest, PointersFollowTheGlobalScope) {
  EXPECT_EQ(GlobalScope(), global.get());
  EXPECT_EQ(CurrentScope(), global.get());
  // Destroys the scope, after which both process-wide pointers must be null rather than dangling.
  global.reset();
  EXPECT_EQ(GlobalScope(), nullptr);
  EXPECT_EQ(CurrentScope(), nullptr);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
