/*
 * Tests type merging and the duplicate check of CVarTable on types and variables made by hand, and
 * the numbering and symbol characters of CUniqueNames. The fixture registers the types it makes,
 * owns them in types_ and frees them before the base fixture is torn down. Members must be added
 * before UnifyDataTypes, which compares the member lists.
 */
#include "linker/model/var_table.h"

#include <gtest/gtest.h>

#include "linker/model/linker_test_support.h"
#include "linker/model/unique_names.h"

namespace tarvix {
namespace linker {
namespace {

class VarTableTest : public LinkTest {
 protected:
  void SetUp() override { Reset(3); }
  CObjDataType* AddType(uint32_t id, const std::string& name, uint8_t kind, uint32_t base = 0,
                        uint8_t pointer_level = 0) {
    CObjDataType* type = new CObjDataType;
    type->id = id;
    type->name = name;
    type->kind = kind;
    type->base_type_id = base;
    type->pointer_level = pointer_level;
    type->bit_size = 8;
    type->members.reset(new CObjVarList(type));
    // Registration fails for an id already in the table; the flag records whether this type is the
    // one registered.
    type->registered = RegisterType(type) ? 1 : 0;
    types_.emplace_back(type);
    return type;
  }
  void AddMember(CObjDataType* type, const std::string& name, uint32_t type_id) {
    CObjVar* member = new CObjVar(type);
    member->id = NextVarId();
    member->name = name;
    member->type_id = type_id;
    type->members->AddVar(member);
  }
  void TearDown() override {
    // Left to the destructor of types_, the types would outlive the base teardown.
    types_.clear();
    LinkTest::TearDown();
  }
  std::vector<std::unique_ptr<CObjDataType>> types_;
};

// Variable v starts three steps from the final type (4, 3, 2, 1) and is moved there in one
// replacement. For p the level difference 1 - 0 is added.
TEST_F(VarTableTest, TypedefChainsCollapseAndPassOnTheirPointerLevel) {
  AddType(0x10000001, "final", CObjDataType::kSimple);
  AddType(0x10000002, "a1", CObjDataType::kSimple, 0x10000001);
  AddType(0x10000003, "a2", CObjDataType::kSimple, 0x10000002, 1);
  AddType(0x10000004, "a3", CObjDataType::kSimple, 0x10000003);
  CObjVar* through_chain = AddVar("v", 0x20, 0x10000004);
  CObjVar* through_pointer = AddVar("p", 0x21, 0x10000003);
  VarTable().UnifyDataTypes();
  EXPECT_EQ(through_chain->type_id, 0x10000001u);
  EXPECT_EQ(through_pointer->type_id, 0x10000001u);
  EXPECT_EQ(through_pointer->pointer_level, 1);
}

// The two enums share an empty name, which is enough to merge them. The three structs agree in
// name and member name, so only the width of "a" keeps s2 apart; s3 joins s1 although s2 lies
// between them.
TEST_F(VarTableTest, EqualEnumsMergeAndDifferentStructsStay) {
  AddType(0x10000010, "", CObjDataType::kEnum);
  AddType(0x10000011, "", CObjDataType::kEnum);
  CObjDataType* s1 = AddType(0x10000020, "S", CObjDataType::kStruct);
  CObjDataType* s2 = AddType(0x10000021, "S", CObjDataType::kStruct);
  CObjDataType* s3 = AddType(0x10000022, "S", CObjDataType::kStruct);
  AddMember(s1, "a", 0xF0000001);
  AddMember(s2, "a", 0xF0000007);
  AddMember(s3, "a", 0xF0000001);
  CObjVar* e = AddVar("e", 0x20, 0x10000011);
  CObjVar* v2 = AddVar("v2", 0x21, 0x10000021);
  CObjVar* v3 = AddVar("v3", 0x23, 0x10000022);
  VarTable().UnifyDataTypes();
  EXPECT_EQ(e->type_id, 0x10000010u);
  EXPECT_EQ(v2->type_id, 0x10000021u);
  EXPECT_EQ(v3->type_id, 0x10000020u);
}

TEST_F(VarTableTest, DuplicateGlobals) {
  CObjVar* a = AddVar("PORTB", 0xF81);
  CObjVar* b = AddVar("PORTB", 0xF81);
  // Both need a fixed address; the equal address 0xF81 alone would still be reported as a
  // duplicate.
  a->fixed_address = b->fixed_address = 1;
  EXPECT_TRUE(VarTable().CheckGlobalVars());
  // The linker's own register variable has its own type: the header's
  // byte at the same address is the same register, a word there is not.
  CObjVar* status = AddVar("STATUS", 0xFD8, 0xFF000F00);
  CObjVar* header = AddVar("STATUS", 0xFD8, 0xF0000001);
  status->fixed_address = header->fixed_address = 1;
  EXPECT_TRUE(VarTable().CheckGlobalVars());
  CObjVar* wide = AddVar("STATUS", 0xFD8, 0xF0000007);
  wide->fixed_address = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(VarTable().CheckGlobalVars());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Duplicate global var:STATUS\n");
  // Renaming ends the STATUS clash, so the text captured below holds only the line for count.
  wide->fixed_address = 0;
  wide->name = "wide";
  AddVar("count", 0x20);
  AddVar("count", 0x30);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(VarTable().CheckGlobalVars());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Duplicate global var:count\n");
}

TEST(UniqueNamesTest, ShortensAndNumbersOverloads) {
  CUniqueNames names;
  // The limit 32 leaves 32 - 6 = 26 characters, and "_" with five digits fills the name up to 32
  // again.
  std::string long_name(40, 'a');
  std::string shortened = names.Shorten(long_name, 32);
  EXPECT_EQ(shortened, std::string(26, 'a') + "_00000");
  EXPECT_EQ(names.Shorten(long_name, 32), shortened);
  EXPECT_EQ(names.Shorten("short", 32), "short");
  EXPECT_EQ(names.MakeFunctionName("f", "(int)"), "f_00000");
  // A new signature takes the next number of its name, and a known one gets its old name back.
  EXPECT_EQ(names.MakeFunctionName("f", "(char)"), "f_00001");
  EXPECT_EQ(names.MakeFunctionName("f", "(int)"), "f_00000");
  EXPECT_EQ(names.MakeFunctionName("interrupt", "()"), "interrupt");
  EXPECT_EQ(names.MakeFunctionName("~C", "()"), "?C_00000");
  // A static method and a qualified name read back in the assembler too.
  EXPECT_EQ(names.MakeFunctionName("C$twice", "()"), "C?twice_00000");
  // Characters are replaced one by one, so "::" gives two question marks.
  EXPECT_EQ(names.MakeFunctionName("C::f", "()"), "C??f_00000");
  // A template instance's decorated name.
  EXPECT_EQ(names.MakeFunctionName("g^g<int,5>", "()"), "g?g?int?5?_00000");
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
