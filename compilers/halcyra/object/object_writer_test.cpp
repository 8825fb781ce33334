#include "object/object_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "container/object_envelope.h"
#include "container/object_key.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "grammar/pragma_controls.h"
#include "object/object_test_unit.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

namespace {

class ObjectWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
  }
  void TearDown() override {
    reset_settings(Pic18Variant());
    reset_messages();
  }
};

std::string Folder() {
  std::string folder = std::string(TARVIX_TEST_TMP) + "/halcyra_object_" + std::to_string(::getpid());
  ::mkdir(TARVIX_TEST_TMP, 0777);
  ::mkdir(folder.c_str(), 0777);
  return folder;
}

std::vector<uint32_t> Codes(const SDecodedBlock& block) {
  std::vector<uint32_t> codes;
  for (const SDecodedEntry& entry : block.code)
    if (!entry.block) codes.push_back(entry.record.code);
  return codes;
}

const SDecodedFunction* Find(const SDecodedImage& image, const std::string& name) {
  for (const auto& function : image.functions)
    if (function.head.name == name) return &function;
  return nullptr;
}

TEST_F(ObjectWriterTest, EmptyMainSleepsAndItsCodeSectionCountsOne) {
  STestUnit unit;
  auto main = unit.Function("main", 4);
  container::ImageWriter out;
  ASSERT_TRUE(write_scope_block(main, out));
  const std::string& bytes = out.bytes();
  // Block tag and id, empty type and variable sections, then the code.
  ASSERT_EQ(bytes.size(), 5u + 4 + 4 + 3 + 21 + 2);
  EXPECT_EQ(bytes.substr(13, 3), std::string("\x09\x01\x00", 3));
  SDecodedBlock block;
  container::ImageReader in(bytes);
  std::string error;
  ASSERT_TRUE(DecodeBlock(in, &block, &error)) << error;
  EXPECT_EQ(Codes(block), std::vector<uint32_t>{202});
  EXPECT_EQ(block.code[0].record.file_id, unit.file);
  EXPECT_EQ(block.code[0].record.line, 4);
  EXPECT_EQ(main->get_last_instruction(), 202u);
}

TEST_F(ObjectWriterTest, FunctionsCloseByTheirKindAndLastInstruction) {
  struct Case {
    const char* name;
    bool pic16;
    std::vector<uint32_t> body;
    std::vector<uint32_t> written;  // codes; the first operands are checked below
  } cases[] = {
      {"f", false, {197}, {197, 200}},
      {"f", false, {199}, {199}},
      {"f", false, {205}, {205}},
      {"f", true, {205}, {205, 200}},
      {"f", true, {116}, {116}},
      {"main", false, {197}, {197}},
      {"interrupt", false, {197}, {278, 197, 272, 279, 201}},
      {"interrupt_low", false, {197}, {278, 197, 272, 279, 201}},
  };
  for (const Case& c : cases) {
    reset_settings(c.pic16 ? Pic16Variant() : Pic18Variant());
    STestUnit unit;
    auto function = unit.Function(c.name, 7);
    InstrList code;
    for (uint32_t value : c.body) code.push_back(unit.Instr(value));
    unit.Code(function, code);
    SDecodedImage image = unit.Decode();
    const SDecodedFunction* written = Find(image, c.name);
    ASSERT_TRUE(written) << c.name;
    EXPECT_EQ(Codes(written->body), c.written) << c.name << (c.pic16 ? " pic16" : "");
    EXPECT_EQ(written->body.count, c.written.size());
    if (c.written.front() == 278) {
      bool high = std::string(c.name) == "interrupt";
      const auto& entries = written->body.code;
      EXPECT_EQ(entries[0].record.operand, high ? 0u : 1u);
      EXPECT_EQ(entries[2].record.operand, function->GetInterruptInfo()->get_id());
      EXPECT_EQ(entries[3].record.operand, high ? 0u : 1u);
      EXPECT_EQ(entries[4].record.operand, high ? 1u : 0u);
    }
  }
}

TEST_F(ObjectWriterTest, MovffIsTwoRecordsAndANestedBlockCountsOne) {
  STestUnit unit;
  auto function = unit.Function("f", 2);
  SInstr movff = unit.Instr(142, 2, 0x41);
  movff.byte_index = 1;
  movff.operand2 = 0x42;
  movff.byte_index2 = 3;
  unit.Code(function, {movff});
  // The nested block ends in a goto, but the function's own code does not.
  auto block = make_type<CScope>(unit.At(3), "block", function, kNoContainer);
  unit.Code(block, {unit.Instr(197), unit.Instr(199)});
  function->add_unit(SUnit{kScopeUnit, nullptr, nullptr, block, nullptr});
  SDecodedImage image = unit.Decode();
  const SDecodedFunction* written = Find(image, "f");
  ASSERT_TRUE(written);
  const auto& entries = written->body.code;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(written->body.count, 4);
  EXPECT_EQ(entries[0].record.operand, 0x41u);
  EXPECT_EQ(entries[0].record.byte_index, 1);
  EXPECT_EQ(entries[1].record.code, 142);
  EXPECT_EQ(entries[1].record.operand, 0x42u);
  EXPECT_EQ(entries[1].record.byte_index, 3);
  ASSERT_TRUE(entries[2].block);
  EXPECT_EQ(entries[2].block->count, 2);
  EXPECT_EQ(entries[3].record.code, 200);
  EXPECT_EQ(function->get_instruction_count(), 4u);
}

// A code section counts its entries in 16 bits: code beyond that goes on in
// nested blocks, each in the last place of the one before. The linker reads
// exactly `count` entries, so a count cut to 16 bits does not decode.
TEST_F(ObjectWriterTest, CodeBeyondASectionsCountGoesOnInNestedBlocks) {
  struct Case {
    const char* name;
    uint32_t lists;     // operand units of the body
    uint32_t per_list;  // records of each
    bool movff_last;    // the last record of the body is a movff
    size_t blocks;      // overflow blocks expected
  } cases[] = {
      {"fits with its return", 1, 65533, false, 0},
      {"return overflows", 1, 65534, false, 1},
      {"movff stays whole", 1, 65534, true, 1},
      {"one long list", 1, 140000, false, 2},
      {"many short lists", 20000, 7, false, 2},
  };
  for (const Case& c : cases) {
    STestUnit unit;
    auto function = unit.Function("f", 2);
    std::vector<std::pair<uint32_t, uint32_t>> expected;  // (code, operand) in order
    for (uint32_t list = 0; list < c.lists; ++list) {
      InstrList code;
      for (uint32_t k = 0; k < c.per_list; ++k) {
        const bool movff = c.movff_last && list + 1 == c.lists && k + 1 == c.per_list;
        SInstr record = unit.Instr(movff ? 142 : 197, 2, k);
        record.operand2 = k + 1;
        code.push_back(record);
        expected.emplace_back(record.code, k);
        if (movff) expected.emplace_back(142, k + 1);
      }
      unit.Code(function, code);
    }
    expected.emplace_back(200, 0);
    SDecodedImage image = unit.Decode();
    const SDecodedFunction* written = Find(image, "f");
    ASSERT_TRUE(written) << c.name;
    std::vector<std::pair<uint32_t, uint32_t>> found;
    size_t blocks = 0;
    for (const SDecodedBlock* block = &written->body; block;) {
      const SDecodedBlock* next = nullptr;
      size_t movff_records = 0;
      for (size_t n = 0; n < block->code.size(); ++n) {
        const SDecodedEntry& entry = block->code[n];
        if (!entry.block) {
          found.emplace_back(entry.record.code, entry.record.operand);
          if (entry.record.code == 142) ++movff_records;
          continue;
        }
        EXPECT_EQ(n + 1, block->code.size()) << c.name << ": an overflow block comes last";
        EXPECT_TRUE(entry.block->types.empty() && entry.block->vars.empty()) << c.name;
        // Short lists are not cut: a block opens at a list's first record.
        if (c.per_list < 100 && !entry.block->code.empty() && !entry.block->code[0].block)
          EXPECT_EQ(0u, entry.block->code[0].record.operand) << c.name;
        next = entry.block.get();
        ++blocks;
      }
      EXPECT_EQ(0u, movff_records % 2) << c.name << ": a movff cut in two";
      block = next;
    }
    EXPECT_EQ(blocks, c.blocks) << c.name;
    EXPECT_TRUE(found == expected) << c.name << ": " << found.size() << " of " << expected.size()
                                   << " records in order";
    EXPECT_EQ(function->get_instruction_count(), expected.size() - 1) << c.name;
  }
}

TEST_F(ObjectWriterTest, FunctionRecordFields) {
  STestUnit unit;
  auto enumeration = std::make_shared<CEnumType>(unit.At(2), unit.global, "E", unit.Type("unsigned char"));
  unit.global->add_type(enumeration);
  auto alias = unit.global->make_typedef(unit.At(2), "TE", enumeration, {}, false, false);
  auto returns = unit.global->create_pointer_type(alias, false, true);
  auto b = unit.Function("b", 3, returns);
  auto a = unit.Function("a", 4);
  a->set_static(true);
  a->add_use();
  b->set_fixed_address(0x400);
  auto prototype = std::make_shared<CFunction>(unit.At(5), "p", unit.global, nullptr, false, false);
  prototype->set_extern(true);
  unit.global->add_function(prototype);
  auto inlined = std::make_shared<CFunction>(unit.At(6), "i", unit.global, nullptr, true, false);
  inlined->set_has_body();
  unit.global->add_function(inlined);
  SDecodedImage image = unit.Decode();
  ASSERT_EQ(image.functions.size(), 3u);  // by name; the inline one is not written
  EXPECT_EQ(image.functions[0].head.name, "a");
  EXPECT_EQ(image.functions[1].head.name, "b");
  EXPECT_EQ(image.functions[2].head.name, "p");
  EXPECT_EQ(image.functions[0].head.flags, container::kFunStatic);
  EXPECT_EQ(image.functions[0].head.root_flag, container::kCallTreeRoot);
  EXPECT_EQ(image.functions[0].head.fixed_address, container::kNoneId);
  EXPECT_EQ(image.functions[0].head.line, 4);
  EXPECT_EQ(image.functions[1].head.return_type, unit.Type("unsigned char")->get_id());
  EXPECT_EQ(image.functions[1].head.root_flag, container::kNotRoot);
  EXPECT_EQ(image.functions[1].head.fixed_address, 0x400u);
  EXPECT_EQ(image.functions[2].head.flags, container::kFunExtern);
  EXPECT_TRUE(image.functions[2].body.code.empty());  // a prototype has no code
  EXPECT_EQ(image.functions[0].head.file_id, unit.file);
}

// An instance's record names it by its name and its decorated name, and
// marks it as an instance: the linker keeps the instances of one template
// apart by name and drops one unit's copy of an instance another unit holds.
TEST_F(ObjectWriterTest, ATemplateInstanceIsNamedWithItsArgumentsAndMarked) {
  STestUnit unit;
  auto origin = create_template_scope(
      unit.At(2), unit.global, "twice",
      {std::make_shared<template_type_param>(unit.At(2), "T", nullptr)});
  unit.global->add_template(origin);
  auto instance = unit.Function("twice", 2, unit.Type("char"));
  instance->set_static(true);
  instance->set_specialisation(std::make_shared<SSpecialisation>(
      SSpecialisation{origin->get_template(), {unit.Type("char")}}));
  instance->mangle(*origin, {unit.Type("char")});
  unit.Function("twice2", 3);  // a plain function keeps its name and flags
  SDecodedImage image = unit.Decode();
  ASSERT_EQ(image.functions.size(), 2u);
  EXPECT_EQ(image.functions[0].head.name, "twice" + instance->get_decorated_name());
  EXPECT_EQ(image.functions[0].head.name.substr(0, 6), "twice^");
  EXPECT_EQ(image.functions[0].head.name.substr(image.functions[0].head.name.size() - 6),
            "<char>");
  EXPECT_EQ(image.functions[0].head.flags,
            container::kFunStatic | container::kFunTemplateInstance);
  EXPECT_EQ(image.functions[1].head.name, "twice2");
  EXPECT_EQ(image.functions[1].head.flags, 0);
}

TEST_F(ObjectWriterTest, UnwritableFolderLeavesNoFileAndSaysSoInDeveloperMode) {
  settings().developer = true;
  STestUnit unit;
  unit.Function("main", 2);
  std::string path = Folder() + "/missing/t.obj";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(write_object_file(unit.global, path));
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("error: failed to create output file '" + path + "'"), std::string::npos) << text;
  struct stat info;
  EXPECT_NE(::stat(path.c_str(), &info), 0);
}

TEST_F(ObjectWriterTest, LfsrOffsetGoesIntoTheExtraField) {
  STestUnit unit;
  auto function = unit.Function("f", 2);
  SInstr lfsr = unit.Instr(219, 2, 0x41);
  lfsr.byte_index = 2;
  lfsr.extra = 3;
  unit.Code(function, {lfsr});
  SDecodedImage image = unit.Decode();
  const SDecodedFunction* written = Find(image, "f");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->body.code[0].record.extra, 3u);
  EXPECT_EQ(written->body.code[0].record.byte_index, 2);
}

TEST_F(ObjectWriterTest, RenumberedTextsOfOneUnitBuiltTwiceAreEqual) {
  auto build = [] {
    STestUnit unit;
    unit.global->add_var(std::make_shared<CVar>(unit.At(3), "g", unit.Type("int")));
    auto function = unit.Function("f", 4);
    function->add_var(std::make_shared<CVar>(unit.At(5), "local", unit.Type("char")));
    unit.Code(function, {unit.Instr(102, 2, function->find_var("local", false)->get_id())});
    return RenumberedText(unit.Decode());
  };
  std::string first = build();
  // Other ids in between.
  for (int i = 0; i < 50; ++i) CVar(SourceRange(), "x", nullptr);
  std::string second = build();
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("102 m2 #"), std::string::npos) << first;
}

TEST_F(ObjectWriterTest, LabelPlacementsGoWithoutModeAndResolvedJumps) {
  STestUnit unit;
  auto function = unit.Function("f", 2);
  auto label = function->add_label(std::make_shared<CLabel>("top"));
  label->SetAddress(unit.file, 5);
  unit.Code(function, {unit.Instr(instr::INSTR_LABEL, 2, label->get_id()),
                       unit.Instr(instr::INSTR_GOTO_LABEL, 2, label->get_id())});
  SDecodedImage image = unit.Decode();
  const SDecodedFunction* written = Find(image, "f");
  ASSERT_TRUE(written);
  EXPECT_EQ(Codes(written->body), (std::vector<uint32_t>{272, 199}));
  EXPECT_EQ(written->body.code[0].record.mode, 0);
}

TEST_F(ObjectWriterTest, JumpToAnUnplacedLabelFailsTheUnit) {
  STestUnit unit;
  auto function = unit.Function("f", 2);
  auto label = function->add_label(std::make_shared<CLabel>("nowhere"));
  unit.Code(function, {unit.Instr(instr::INSTR_GOTO_LABEL, 2, label->get_id())});
  container::ImageWriter out;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(serialize_unit(unit.global, SUnitTables(), out));
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("t.c(3):  error: jump to unresolved label"), std::string::npos) << text;
}

TEST_F(ObjectWriterTest, HeaderRecordsFamilyAndSizes) {
  struct Case {
    bool pic16;
    bool enhanced;
    int index_size;
    uint8_t family;
  } cases[] = {{false, false, 1, 18}, {true, false, 1, 16}, {true, true, 2, 161}};
  for (const Case& c : cases) {
    reset_settings(c.pic16 ? Pic16Variant() : Pic18Variant());
    settings().enhanced_core = c.enhanced;
    settings().index_size = c.index_size;
    STestUnit unit;
    SUnitTables tables;
    tables.clock_frequency = 20000000u;
    tables.data.push_back({0x300000, {1, 'A', 'B', 255}});
    tables.config_words = {{0x300003, 0x1F}, {0x300001, 0x22}};
    container::ImageWriter out;
    ASSERT_TRUE(serialize_unit(unit.global, tables, out));
    SDecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeImage(out.bytes(), &image, &error)) << error;
    EXPECT_EQ(image.prologue.core_family, c.family);
    EXPECT_EQ(image.prologue.reserved.compiler_id, container::kCompilerNone);
    EXPECT_EQ(image.prologue.clock_frequency, 20000000u);
    EXPECT_EQ(image.pointer_size, 2);
    EXPECT_EQ(image.index_size, c.index_size);
    ASSERT_EQ(image.user_data.size(), 3u);
    EXPECT_EQ(image.user_data[0].values, (std::vector<uint32_t>{1, 65, 66, 255}));
    EXPECT_EQ(image.user_data[1].address, 0x300001u);
    EXPECT_EQ(image.user_data[2].values, std::vector<uint32_t>{0x1F});
    ASSERT_EQ(image.files.size(), 1u);
    EXPECT_EQ(image.files[0], std::make_pair(unit.file, std::string("t.c")));
  }
  // The data record byte for byte.
  container::ImageWriter out;
  container::WriteUserData(out, {0x300000, {1, 'A', 'B', 255}});
  std::string expected("\x0c\x00\x00\x30\x00\x04\x00", 7);
  for (uint32_t value : {1u, 65u, 66u, 255u}) expected += std::string(reinterpret_cast<char*>(&value), 4);
  EXPECT_EQ(out.bytes(), expected + "\x02");
}

TEST_F(ObjectWriterTest, PragmaRecordsOfTheUnitGoIntoTheHeader) {
  STestUnit unit;
  auto add = [&unit](std::shared_ptr<IControl> control) {
    SUnit record;
    record.kind = kPragmaUnit;
    record.control = std::move(control);
    unit.global->add_unit(record);
  };
  auto data = std::make_shared<SDataControl>(0x300000);
  data->items = {int64_t{1}, std::string("AB"), int64_t{255}, std::string()};
  add(data);
  add(std::make_shared<SClockControl>(8000000));
  add(std::make_shared<SClockControl>(20000000));
  for (uint32_t bits : {0x21u, 0x0Cu}) {
    auto config = std::make_shared<SConfigControl>();
    config->registers[0x300001] = bits;
    add(config);
  }
  SDecodedImage image = unit.Decode();
  EXPECT_EQ(image.prologue.clock_frequency, 20000000u);
  ASSERT_EQ(image.user_data.size(), 2u);
  EXPECT_EQ(image.user_data[0].address, 0x300000u);
  EXPECT_EQ(image.user_data[0].values, (std::vector<uint32_t>{1, 65, 66, 255}));
  EXPECT_EQ(image.user_data[1].address, 0x300001u);
  EXPECT_EQ(image.user_data[1].values, std::vector<uint32_t>{0x2D});
}

TEST_F(ObjectWriterTest, WithoutPragmasTheFileSectionFollowsTheHeader) {
  STestUnit unit;
  container::ImageWriter out;
  ASSERT_TRUE(serialize_unit(unit.global, GatherUnitTables(unit.global), out));
  container::ImageReader in(out.bytes());
  in.Bytes(5);
  ASSERT_EQ(in.U8(), container::kTagReserved);
  container::ReservedBlock reserved;
  ASSERT_TRUE(container::ReadReservedBlockFields(in, &reserved));
  EXPECT_EQ(in.U8(), container::kTagObjHeader);
  EXPECT_EQ(in.U16(), container::kFormatVersion);
  EXPECT_EQ(in.U8(), container::kTagTarget);
  in.U8();
  in.Text();
  EXPECT_EQ(in.U8(), container::kTagFileSection);
}

TEST_F(ObjectWriterTest, BitFieldRunsBecomeUnnamedBytes) {
  struct Case {
    std::vector<uint16_t> widths;  // 0: an int member
    std::vector<std::string> members;
  } cases[] = {
      // A whole member starts on the byte after the bits before it.
      {{3, 5, 4, 0}, {"", "", "d"}},
      {{3, 0}, {"", "d"}},
      {{3, 0, 2}, {"", "d", ""}},
      {{8, 8}, {"", ""}},
  };
  for (const Case& c : cases) {
    STestUnit unit;
    auto aggregate = make_type<CScope>(unit.At(2), "S", unit.global, kStructContainer);
    char name = 'a';
    for (uint16_t width : c.widths) {
      std::string member = width ? std::string(1, name++) : "d";
      aggregate->add_member(width ? std::make_shared<CVar>(unit.At(3), member.c_str(),
                                                           unit.Type("unsigned char"), width)
                                  : std::make_shared<CVar>(unit.At(3), "d", unit.Type("int")));
    }
    container::ImageWriter out;
    ASSERT_TRUE(write_member_section(aggregate, out));
    container::ImageReader in(out.bytes());
    ASSERT_EQ(in.U8(), container::kTagVarSection);
    ASSERT_EQ(in.U16(), c.members.size());
    for (const std::string& expected : c.members) {
      container::VarRecord record;
      container::ReadVar(in, &record);
      EXPECT_EQ(record.name, expected);
      EXPECT_EQ(record.type_id, unit.Type(expected.empty() ? "unsigned char" : "signed int")->get_id());
    }
    EXPECT_EQ(in.U8(), container::kTagEnd);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST_F(ObjectWriterTest, TypeRecordsOfTheScope) {
  STestUnit unit;
  auto params = std::vector<std::shared_ptr<CVar>>{
      std::make_shared<CVar>(unit.At(4), "a", unit.Type("int")),
      std::make_shared<CVar>(unit.At(4), "b", unit.Type("char"))};
  auto fptr = std::make_shared<CFPtrType>(unit.At(4), unit.global, "fp", unit.Type("int"), params);
  unit.global->add_type(fptr);
  auto outer = make_type<CScope>(unit.At(5), "Outer", unit.global, kStructContainer);
  auto inner = make_type<CScope>(unit.At(5), "Inner", outer, kUnionContainer);
  outer->add_type(inner);
  inner->add_member(std::make_shared<CVar>(unit.At(5), "x", unit.Type("int")));
  outer->add_member(std::make_shared<CVar>(unit.At(5), "i", inner));
  unit.global->add_type(outer);
  unit.global->create_pointer_type(unit.Type("signed int"), false, true);
  unit.global->create_pointer_type(outer, false, true);
  unit.global->make_typedef(unit.At(6), "PI", unit.Type("int"), {}, false, false);
  // A structure made from a class template: its name and its decorated name.
  auto instance = make_type<CScope>(unit.At(7), "Pair", unit.global, kStructContainer);
  instance->mangle(*outer, {unit.Type("int")});
  instance->add_member(std::make_shared<CVar>(unit.At(7), "v", unit.Type("int")));
  unit.global->add_type(instance);
  const std::string instance_name = "Pair" + instance->get_decorated_name();
  ASSERT_EQ(instance_name.substr(0, 5), "Pair^");
  SDecodedImage image = unit.Decode();
  std::vector<std::string> order;
  const SDecodedType* fp = nullptr;
  int int_pointers = 0;
  for (const SDecodedType& type : image.global.types) {
    order.push_back(type.record.name);
    if (type.record.name == "fp") fp = &type;
    if (type.record.pointer_level == 1) {
      ++int_pointers;
      EXPECT_EQ(type.record.bit_size, 16);
    }
    EXPECT_NE(type.record.name, "PI");
    EXPECT_LE(type.record.kind, container::kKindFunctionPointer);
  }
  EXPECT_EQ(int_pointers, 1);  // the pointer to the struct is not written
  auto position = [&order](const char* name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_LT(position("Inner"), position("Outer"));
  EXPECT_LT(position("Outer"), static_cast<long>(order.size()));
  EXPECT_LT(position(instance_name.c_str()), static_cast<long>(order.size()));
  EXPECT_EQ(position("Pair"), static_cast<long>(order.size()));
  ASSERT_TRUE(fp);
  EXPECT_EQ(fp->record.kind, container::kKindFunctionPointer);
  ASSERT_EQ(fp->members.size(), 3u);
  EXPECT_EQ(fp->members[0].name, "");
  EXPECT_EQ(fp->members[0].type_id, unit.Type("signed int")->get_id());
  EXPECT_EQ(fp->members[2].name, "b");
}

TEST_F(ObjectWriterTest, VariableRecords) {
  STestUnit unit;
  auto pint = unit.global->create_pointer_type(unit.Type("signed int"), false, true);
  DatatypePtr alias = unit.global->make_typedef(unit.At(6), "PI", pint, {}, false, false);
  DatatypePtr alias2 = unit.global->make_typedef(unit.At(6), "PPI", alias, {}, false, false);
  struct Case {
    std::shared_ptr<CVar> variable;
    uint8_t flags;
    uint8_t pointer_level;
    uint32_t place;
  };
  auto at_bit = std::make_shared<CVar>(unit.At(9), "b", unit.Type("bit"), AddressValue(0x20u),
                                       AddressValue(3u));
  auto bit_only = std::make_shared<CVar>(unit.At(9), "c", unit.Type("bit"),
                                         AddressValue(kNoAddress), AddressValue(3u));
  auto fixed = std::make_shared<CVar>(unit.At(9), "f", unit.Type("int"), AddressValue(0x20u),
                                      AddressValue(kNoAddress));
  auto ext = std::make_shared<CVar>(unit.At(9), "e", unit.Type("int"));
  ext->set_extern(true);
  auto stat = std::make_shared<CVar>(unit.At(9), "s", unit.Type("int"));
  stat->set_static(true);
  Case cases[] = {
      {std::make_shared<CVar>(unit.At(9), "i", unit.Type("int")), 0, 0, container::kNoneId},
      {std::make_shared<CVar>(unit.At(9), "p", pint), 0, 1, container::kNoneId},
      {std::make_shared<CVar>(unit.At(9), "q", alias), 0, 1, container::kNoneId},
      {std::make_shared<CVar>(unit.At(9), "r", alias2), 0, 1, container::kNoneId},
      {fixed, 0, 0, 0x20},
      {at_bit, 0, 0, 259},
      {bit_only, 0, 0, container::kNoneId},
      {ext, 1, 0, container::kNoneId},
      {stat, 2, 0, container::kNoneId},
  };
  for (const Case& c : cases) {
    container::ImageWriter out;
    ASSERT_TRUE(serialize_var(*c.variable, unit.global, out));
    container::ImageReader in(out.bytes());
    container::VarRecord record;
    container::ReadVar(in, &record);
    EXPECT_TRUE(in.AtEnd());
    std::string name = c.variable->get_name();
    EXPECT_EQ(record.name, name);
    EXPECT_EQ(record.flags, c.flags) << name;
    EXPECT_EQ(record.pointer_level, c.pointer_level) << name;
    EXPECT_EQ(record.place, c.place) << name;
    EXPECT_EQ(record.function_id, container::kNoneId) << name;
    EXPECT_EQ(record.file_id, unit.file) << name;
    EXPECT_EQ(record.line, 9) << name;
    bool is_bit = name == "b" || name == "c";
    EXPECT_EQ(record.type_id, unit.Type(is_bit ? "bit" : "signed int")->get_id()) << name;
  }
  auto named = std::make_shared<CVar>(unit.At(9), "n", unit.Type("int"), AddressValue(std::string("PORTB")),
                                      AddressValue(kNoAddress));
  container::ImageWriter out;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(serialize_var(*named, unit.global, out));
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("error: invalid fixed address for 'n"), std::string::npos) << text;
  EXPECT_EQ(text.find("internal error"), std::string::npos) << text;
}

TEST_F(ObjectWriterTest, ListingFramesTheInstructionsAndAFailedUnitHasNoEnd) {
  for (bool fail : {false, true}) {
    reset_messages();
    settings().listing = true;
    STestUnit unit;
    auto function = unit.Function("f", 2);
    auto label = function->add_label(std::make_shared<CLabel>("nowhere"));
    InstrList code = {unit.Instr(197)};
    if (fail) code.push_back(unit.Instr(instr::INSTR_GOTO_LABEL, 2, label->get_id()));
    unit.Code(function, code);
    container::ImageWriter out;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(serialize_unit(unit.global, SUnitTables(), out), !fail);
    flush_thread_messages();
    std::string text =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    size_t start = text.find("Listing start --------------------");
    size_t nop = text.find("  instr nop");
    size_t end = text.find("Listing end ----------------------");
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(nop, std::string::npos) << text;
    EXPECT_LT(start, nop);
    if (fail) {
      EXPECT_EQ(end, std::string::npos) << text;
    } else {
      ASSERT_NE(end, std::string::npos) << text;
      EXPECT_LT(nop, end);
    }
  }
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(ObjectWriterTest, TheFileDeciphersToTheImageAndAFailedUnitLeavesNone) {
  STestUnit unit;
  unit.Function("main", 2);
  std::string path = Folder() + "/t.obj";
  ASSERT_TRUE(write_object_file(unit.global, path));
  container::ImageWriter image;
  ASSERT_TRUE(serialize_unit(unit.global, SUnitTables(), image));
  std::string file = ReadAll(path);
  size_t padded = (image.size() + 7) / 8 * 8;
  ASSERT_EQ(file.size(), padded + 12);
  EXPECT_EQ(file.substr(0, 8), std::string("VESKA\x01\x71\x00", 8));
  uint32_t length = 0;
  memcpy(&length, file.data() + 8, 4);
  EXPECT_EQ(length, padded);
  std::string key;
  std::string error;
  ASSERT_TRUE(container::ReadObjectKey(&key, &error));
  size_t offset = 0;
  std::string deciphered;
  uint16_t version = 0;
  ASSERT_EQ(container::ReadNextContainer(file, &offset, key, &deciphered, &version),
            container::EnvelopeStatus::kImage);
  EXPECT_EQ(deciphered.substr(0, image.size()), image.bytes());
  EXPECT_EQ(deciphered.substr(image.size()), std::string(padded - image.size(), '\0'));

  // The object of the earlier compile goes with the failed one.
  auto function = unit.Function("f", 3);
  auto label = function->add_label(std::make_shared<CLabel>("nowhere"));
  unit.Code(function, {unit.Instr(instr::INSTR_GOTO_LABEL, 2, label->get_id())});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(write_object_file(unit.global, path));
  flush_thread_messages();
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  struct stat info;
  EXPECT_NE(::stat(path.c_str(), &info), 0);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
