/*
 * Checks the id translation, the address and size arithmetic of variables, function lookup and
 * target matching against fixed expected values. The fixture resets the link state before each
 * test, so the id counters start over and exact ids such as 0x10000001 can be expected. Tests of a
 * failing call catch the exception themselves in order to compare its full text.
 */
#include "linker/model/object_model.h"

#include <gtest/gtest.h>

#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

#include <sstream>

namespace tarvix {
namespace linker {
namespace {

class ObjectModelTest : public LinkTest {
 protected:
  void SetUp() override { Reset(3); }
};

TEST_F(ObjectModelTest, IdMapTranslatesPerFileAndLeavesGlobalIds) {
  CObjIdMap& map = IdMap();
  EXPECT_EQ(map.MapId(0), 0u);
  EXPECT_EQ(map.MapId(0xF0000005), 0xF0000005u);
  map.SetFileIndex(0);
  uint32_t first = map.MapId(7);
  EXPECT_EQ(first, 0x10000001u);
  EXPECT_EQ(map.MapId(7), first);
  map.SetFileIndex(1);
  EXPECT_NE(map.MapId(7), first);
}

TEST_F(ObjectModelTest, IdMapBuiltInTypesAndErrors) {
  CObjIdMap& map = IdMap();
  map.SetFileIndex(2);
  EXPECT_EQ(map.MapTypeId(7, "int"), 0xF0000009u);
  EXPECT_EQ(map.GetId(7), 0xF0000009u);
  // "int" took a fixed id without moving the counter, so this is the first global id.
  EXPECT_EQ(map.MapTypeId(8, "int8"), 0x10000001u);
  map.NewId(20);
  try {
    map.NewId(20);
    FAIL();
  } catch (const CGeneralException& e) {
    EXPECT_STREQ(e.what(), "Error: duplicate IDs detected, original ID:0x00000014");
  }
  try {
    map.GetId(21);
    FAIL();
  } catch (const CGeneralException& e) {
    EXPECT_STREQ(e.what(), "Error: ID referenced doesn't exist yet, original ID:0x00000015\n");
  }
  // Internal ids have their own counter, which the calls above did not touch.
  EXPECT_EQ(map.NewInternalId(), 0xF0000001u);
}

TEST_F(ObjectModelTest, WriteIdShowsTheOriginOfTranslatedIds) {
  IdMap().SetFileIndex(2);
  uint32_t id = IdMap().MapId(7);
  std::ostringstream out;
  WriteId(out, id);
  EXPECT_EQ(out.str(), "0x10000001:0x002:0x00000007");
  std::ostringstream global;
  // An id with no recorded origin is written with the colon but nothing after it.
  WriteId(global, 0xFF000001);
  EXPECT_EQ(global.str(), "0xFF000001:");
}

TEST_F(ObjectModelTest, BitVariableAddressArithmetic) {
  // 0x123 is 0x24 * 8 + 3, so byte 0x24, bit 3.
  CObjVar* flag = AddBitVar("flag", 0x123);
  EXPECT_EQ(flag->GetAddress(), 0x24u);
  EXPECT_EQ(flag->GetBitIndex(), 3u);
  flag->SetAddress(0x30);
  EXPECT_EQ(flag->address, 0x183u);

  CObjVar* parent = AddVar("p", 0x40);
  CObjVar* member = AddBitVar("m", 0);
  member->flags |= 4;
  member->parent_id = parent->id;
  member->bit_offset = 11;
  // 0x40 * 8 + 11 = 0x20B, which is byte 0x41, bit 3.
  EXPECT_EQ(member->GetAddress(), 0x41u);
  EXPECT_EQ(member->GetBitIndex(), 3u);
  EXPECT_EQ(member->GetBitAddress(), 0x20Bu);
  EXPECT_TRUE(member->IsPlaced());

  // In 32 bits 0xFFFFFFFF * 8 + 11 wraps to 3, so the member's own address would come out as 0.
  parent->address = 0xFFFFFFFF;
  EXPECT_FALSE(member->IsPlaced());  // offset 11 must not wrap the unplaced address into a placed one

  CObjVar* unplaced = AddBitVar("u", 0xFFFFFFFF);
  EXPECT_EQ(unplaced->GetAddress(), 0x1FFFFFFFu);
  EXPECT_FALSE(unplaced->IsPlaced());
}

TEST_F(ObjectModelTest, SizeArithmetic) {
  CObjVar* table = AddVar("table", 0x100, 0xF0000007);
  table->SetDimensionCount(2);
  table->SetDimension(0, 3);
  table->SetDimension(1, 4);
  // 3 * 4 elements of 16 bits are 192 bits or 24 bytes, so the last byte is at 0x100 + 23.
  EXPECT_EQ(table->GetBitSize(), 192u);
  EXPECT_EQ(table->GetByteSize(), 24u);
  EXPECT_EQ(table->GetElementCount(), 12);
  EXPECT_EQ(table->GetLastAddress(), 0x117u);

  CObjVar* rom_pointers = AddVar("rp", 0x200, 0xF0000011);
  rom_pointers->pointer_level = 1;
  rom_pointers->SetDimensionCount(1);
  rom_pointers->SetDimension(0, 3);
  // The type id lies in the rom range: one byte per pointer, three in all.
  EXPECT_EQ(rom_pointers->GetBitSize(), 24u);

  CObjVar* plain = AddVar("i", 0x210, 0xF0000009);
  // Without dimensions the element count is 0, yet the size is that of one element.
  EXPECT_EQ(plain->GetElementCount(), 0);
  EXPECT_EQ(plain->GetBitSize(), 16u);
}

TEST_F(ObjectModelTest, FunctionLookupByNamePrefersAssemblerNamesAndSkipsFileLocal) {
  CObjFunction* by_name = AddFunction("f", 0x10000010);
  by_name->assembler_name = "f_00000";
  CObjFunction* by_asm = AddFunction("g", 0x10000020);
  by_asm->assembler_name = "f";
  CObjFunction* local = AddFunction("h", 0x10000005);
  // Bit 1 makes the function file-local, which hides it from the lookup by name.
  local->flags = 2;
  EXPECT_EQ(FunctionTable().FindFunctionByName("f"), by_asm);
  EXPECT_EQ(FunctionTable().FindFunctionByName("h"), nullptr);
  EXPECT_EQ(by_asm->GetSourceFileName(), "NoSourceFile");
}

TEST_F(ObjectModelTest, TargetCompatibility) {
  EXPECT_TRUE(IsTargetCompatible(2, 1));
  EXPECT_FALSE(IsTargetCompatible(1, 2));
  EXPECT_TRUE(IsTargetCompatible(3, 3));
  EXPECT_FALSE(IsTargetCompatible(4, 3));
  // Equal numbers are not enough: 0 is no known core.
  EXPECT_FALSE(IsTargetCompatible(0, 0));
}

TEST_F(ObjectModelTest, UnknownVariableIdThrowsWithTheId) {
  try {
    // The lookup throws instead of returning null, so GetParent with an unknown parent id does
    // too.
    FindVarById(0x12345678);
    FAIL();
  } catch (const CGeneralException& e) {
    EXPECT_STREQ(e.what(), "Internal Error: Var not found id:0x12345678:");
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
