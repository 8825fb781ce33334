#include "linker/front/object_symbols.h"

#include <gtest/gtest.h>

#include <sstream>

#include "linker/model/code_blocks.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/front/object_test_writer.h"
#include "linker/front/program_dump.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {
namespace {

using ObjectSymbolsTest = ObjectReadingTest;

TestObject Object(const std::string& file, std::vector<TestFunction> functions) {
  TestObject object;
  object.file_name = file;
  object.types = {{0x10, "tiny"}, {0x11, "count", container::kKindSimple, 16, 1}};
  object.functions = std::move(functions);
  return object;
}

TEST_F(ObjectSymbolsTest, OverloadsGetNumberedNamesAndMainKeepsItsName) {
  ASSERT_TRUE(Read(BuildContainer(
      Object("a.c", {{"foo", {{"c", 0x10}}}, {"foo", {{"i", 0x11}}}, {"main", {}}, {"foo", {{"d", 0x10}}}}))));
  AssignMissingAsmNames(*program_);
  std::vector<std::string> names;
  for (CObjFunction* function : program_->functions) names.push_back(function->assembler_name);
  EXPECT_EQ((std::vector<std::string>{"foo_00000", "foo_00001", "main", "foo_00000"}), names);
  CObjVar* parameter = program_->functions.front()->parameters.vars().front();
  EXPECT_EQ("foo_00000_arg_c", parameter->assembler_name);
}

TEST_F(ObjectSymbolsTest, RedefinitionNamesBothFiles) {
  ASSERT_TRUE(Read(BuildContainer(Object("first.c", {{"foo", {{"i", 0x11}}}, {"st", {}, container::kFunStatic}}))));
  ASSERT_TRUE(Read(BuildContainer(Object("second.c", {{"foo", {{"i", 0x11}}}, {"st", {}, container::kFunStatic}}))));
  AssignMissingAsmNames(*program_);
  try {
    CheckRedefinitions();
    FAIL() << "no redefinition found";
  } catch (const CGeneralException& e) {
    EXPECT_EQ("second.c function redefinition: foo(count) in first.c", e.Text());
  }
}

TEST_F(ObjectSymbolsTest, UnresolvedRootPrototype) {
  TestObject object = Object("a.c", {{"ext", {{"c", 0x10}}, 0, true}});
  ASSERT_TRUE(Read(BuildContainer(object)));
  AssignMissingAsmNames(*program_);
  program_->functions.front()->root = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CheckReferencedPrototypes());
  EXPECT_EQ("Error: Unresolved external function:'ext(tiny)'\n", testing::internal::GetCapturedStderr());
}

TEST_F(ObjectSymbolsTest, PrototypeResolvesToTheDefinitionOfAnotherObject) {
  ASSERT_TRUE(Read(BuildContainer(Object("a.c", {{"ext", {{"c", 0x10}}, 0, true}}))));
  ASSERT_TRUE(Read(BuildContainer(Object("b.c", {{"ext", {{"c", 0x10}}}}))));
  AssignMissingAsmNames(*program_);
  CObjFunction* prototype = program_->functions.front();
  CObjFunction* definition = program_->functions.back();
  EXPECT_EQ(definition->id, ResolvePrototype(prototype->id));
  EXPECT_EQ(definition->id, ResolvePrototype(definition->id));
}

TEST_F(ObjectSymbolsTest, DumpStartsWithTheObjectVersion) {
  ASSERT_TRUE(Read(BuildContainer(Object("a.c", {{"main", {}}}))));
  std::ostringstream out;
  DumpProgram(*program_, reader_->version, out);
  EXPECT_EQ(0u, out.str().find("Obj file Version:1.13\n\nUser Data List: Empty\nSource Files:\n ID:0x1"));
  EXPECT_NE(std::string::npos, out.str().find("Func: main ID:"));
}

TEST_F(ObjectSymbolsTest, UserDataOnPic18PairsBytesIntoWords) {
  TestObject object = Object("a.c", {{"main", {}}});
  object.user_data = {{0x200, {0x11, 0x22, 0x33}}, {0x202, {0x44}}};
  ASSERT_TRUE(Read(BuildContainer(object)));
  CodeBlocks blocks;
  testing::internal::CaptureStderr();
  BuildUserDataCode(*program_, blocks);
  EXPECT_EQ("Warning: Overlapping user DATA at address:0x00000202\n", testing::internal::GetCapturedStderr());
  ASSERT_EQ(1u, blocks.blocks().size());
  CCodeBlock& entry = *blocks.blocks().front();
  EXPECT_EQ(nullptr, entry.function);
  EXPECT_EQ("UserData", entry.GetName());
  EXPECT_EQ(0x200, entry.fixed_address);
  EXPECT_EQ(blocks.blocks().front().get(), blocks.FindBlock("UserData"));
  std::vector<int32_t> words;
  for (COPCODE* op : entry.opcodes)
    if (auto* dw = dynamic_cast<DIRECTIVE_DW*>(op)) words.push_back(dw->value);
  EXPECT_EQ((std::vector<int32_t>{0x2211, 0xFF44}), words);
  blocks.Clear();
}

TEST_F(ObjectSymbolsTest, EnumVariablesBecomeIntegers) {
  CObjDataType* type = new CObjDataType;
  type->id = 0x10000F00;
  type->name = "colour";
  type->kind = CObjDataType::kEnum;
  type->bit_size = 16;
  type->is_signed = 1;
  ASSERT_TRUE(RegisterType(type));
  CObjVar var(nullptr);
  var.type_id = type->id;
  RetypeEnumVar(&var);
  EXPECT_EQ(0xF0000008u, var.type_id);
  type->bit_size = 24;
  var.type_id = type->id;
  EXPECT_THROW(RetypeEnumVar(&var), CGeneralException);
  UnregisterDataType(type);
  delete type;
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
