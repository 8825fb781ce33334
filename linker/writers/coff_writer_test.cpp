/*
 * Tests the COFF writer by building small opcode lists, running WriteCoffImage on them and taking
 * the bytes apart with the separate reader. The fixture owns the opcodes, types and source files
 * of a test. Its Write helper keeps the image, the captured error text and the result for the
 * checks that follow. Tests lay out opcodes and tables first, call Write, then look symbols and
 * sections up by name or index. Two of them also pass the image to gpvo.
 */
#include "linker/writers/coff_writer.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/writers/coff_symbols.h"
#include "linker/writers/coff_test_reader.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

constexpr uint32_t kMainFile = 0x10000001;
constexpr uint32_t kOtherFile = 0x10000002;
constexpr uint8_t kClassFile = 103;

// elements_ owns the opcodes, while list_ holds the same ones as plain pointers in the form the
// writer takes. The two must be filled and cleared together, or list_ would point at deleted
// opcodes.
class CoffWriterTest : public LinkTest {
 protected:
  void Start(int family) {
    Reset(family);
    // void is no type of the shared fixture.
    AddType(0xF0000000, "", CObjDataType::kSimple, 0);
  }
  void TearDown() override {
    // The opcodes and the variable table go before the types and before the base fixture's own
    // clean-up.
    elements_.clear();
    ResetVarTable();
    types_.clear();
    LinkTest::TearDown();
  }

  // Opcodes reach the writer in the order of these calls, so a test places them by rising address.
  // The typed pointer comes back for further set-up.
  template <typename Op>
  Op* Place(Op* op, uint32_t address) {
    op->Place(address);
    elements_.emplace_back(op);
    list_.push_back(op);
    return op;
  }
  NOP* Nop(uint32_t address, uint16_t line = 0, uint32_t file = kMainFile) {
    return Place(new NOP(PosOperand(SourcePos{file, line})), address);
  }
  CObjDataType* AddType(uint32_t id, const std::string& name, uint8_t kind, uint16_t bits) {
    types_.emplace_back(new CObjDataType);
    CObjDataType* type = types_.back().get();
    type->id = id;
    type->name = name;
    type->kind = kind;
    type->bit_size = bits;
    RegisterType(type);
    return type;
  }
  CObjVar* Member(CObjDataType* owner, const std::string& name, uint32_t type_id) {
    // The member list is made with the first member, so a type that never gets one keeps a null
    // list.
    if (!owner->members) owner->members.reset(new CObjVarList(owner));
    CObjVar* var = new CObjVar(owner);
    var->name = name;
    var->type_id = type_id;
    owner->members->vars().push_back(var);
    return var;
  }
  // The source file id decides whether the variable gets a symbol at all, as its file must be in
  // the program's source table.
  CObjVar* Global(const std::string& name, uint32_t address, uint32_t type_id = 0xF0000001,
                  uint32_t file = kMainFile) {
    CObjVar* var = AddVar(name, address, type_id);
    var->source_file_id = file;
    return var;
  }
  void AddFile(uint32_t id, const std::string& path) {
    program_.source_files.emplace_back(new CObjSrcFile);
    program_.source_files.back()->id = id;
    program_.source_files.back()->path = path;
  }
  coff_test::File Write(bool verbose = false) {
    std::vector<uint8_t> bytes;
    // Standard error is captured around the call alone, so errors_ holds exactly what this one
    // write reported.
    testing::internal::CaptureStderr();
    ok_ = WriteCoffImage(list_, program_, Core(), Core() == kPic18 ? 0x452F : 0x877A, 1234567, verbose, bytes);
    bytes_ = bytes;
    errors_ = testing::internal::GetCapturedStderr();
    coff_test::File file = coff_test::Read(bytes);
    // A failed write leaves an empty image, for which the reader always reports a problem, so
    // these checks apply to successful ones.
    if (ok_) {
      EXPECT_TRUE(file.problems.empty()) << ::testing::PrintToString(file.problems);
      EXPECT_EQ(1234567u, file.time_stamp);
      EXPECT_EQ(Core() == kPic18 ? 0x452Fu : 0x877Au, file.processor);
      EXPECT_EQ(2, file.flags);
      EXPECT_EQ(8u, file.ram_width);
    }
    return file;
  }
  // gpvo reads the last file written without an error or warning line.
  void ExpectGpvoReadsIt() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id in the folder name keep test runs at the same time from sharing a
    // file.
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("coff_") + info->name() + "_" + std::to_string(::getpid()));
    // A failed ASSERT leaves this helper and not the calling test, so it belongs at the end of a
    // test.
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/unit.cof", std::string(bytes_.begin(), bytes_.end())));
    oracle::ToolResult dumped = oracle::DumpCoff(folder + "/unit.cof");
    ASSERT_TRUE(dumped.ok) << dumped.error << dumped.output;
    for (const char* bad : {"error", "Error", "warning", "Warning", "unknown"})
      EXPECT_EQ(std::string::npos, dumped.output.find(bad)) << bad << "\n" << dumped.output;
  }

  std::vector<std::unique_ptr<COPCODE>> elements_;
  std::vector<COPCODE*> list_;
  std::vector<std::unique_ptr<CObjDataType>> types_;
  CObjProgram program_;
  bool ok_ = false;
  std::string errors_;
  std::vector<uint8_t> bytes_;
};

TEST_F(CoffWriterTest, NoCodeGivesTheOneSectionVars) {
  Start(kPic16);
  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  ASSERT_EQ(1u, file.sections.size());
  const coff_test::Section& vars = file.sections[0];
  EXPECT_EQ("VARS", vars.name);
  EXPECT_EQ(0x80u, vars.flags);
  EXPECT_EQ(0u, vars.size);
  EXPECT_EQ(0u, vars.data_offset);
  EXPECT_EQ(0u, vars.line_offset);
  EXPECT_EQ(0u, file.entry_count);
  EXPECT_EQ(14u, file.rom_width);
  // The length word alone: VARS fits its name field, and nothing else has a name.
  EXPECT_EQ(4u, file.strings.size());
  // File header, optional header and one section header; with no data or lines the symbol table
  // would start right there.
  EXPECT_EQ(20u + 18 + 40, file.symbol_offset);
}

// Runs of contiguous code, by core: each section's address, size and lines.
TEST_F(CoffWriterTest, RunsOfCodeBecomeSections) {
  struct Case {
    const char* what;
    int core;
    std::vector<std::pair<uint32_t, int>> ops;  // address; 0 NOP, 1 LABEL, 2 GOTO_ADDR
    std::vector<std::pair<uint32_t, uint32_t>> sections;  // address, size in bytes
    std::vector<size_t> line_counts;
  };
  // Labels have no size, so the one at 0x11 leaves the NOPs at 0x10 and 0x11 in one run of two
  // words, 4 bytes. In the PIC18 case a 4-byte GOTO_ADDR and a 2-byte NOP give 6 bytes and three
  // line entries.
  const Case cases[] = {
      {"one-unit gap", kPic16, {{0x10, 0}, {0x12, 0}}, {{0x10, 2}, {0x12, 2}}, {1, 1}},
      {"label between", kPic16, {{0x10, 0}, {0x11, 1}, {0x11, 0}}, {{0x10, 4}}, {2}},
      {"label after a gap", kPic16, {{0x10, 0}, {0x12, 1}, {0x12, 0}}, {{0x10, 2}, {0x12, 2}}, {1, 1}},
      {"PIC18 two-word instruction", kPic18, {{0x200, 2}, {0x204, 0}}, {{0x200, 6}}, {3}},
      {"PIC18 bytes", kPic18, {{0x10, 0}, {0x12, 0}, {0x16, 0}}, {{0x10, 4}, {0x16, 2}}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both lists are emptied before Start, so that no case sees the opcodes of the one before.
    elements_.clear();
    list_.clear();
    Start(c.core);
    uint16_t line = 1;
    for (const auto& op : c.ops) {
      const PosOperand pos(SourcePos{kMainFile, line++});
      if (op.second == 0) Place(new NOP(pos), op.first);
      if (op.second == 1) Place(new LABEL(pos, std::string("x")), op.first);
      if (op.second == 2) Place(new GOTO_ADDR(pos, U32Operand(0x1234)), op.first);
    }
    coff_test::File file = Write();
    ASSERT_TRUE(ok_);
    // VARS always comes first, so CODE.i is found at i + 1.
    ASSERT_EQ(c.sections.size() + 1, file.sections.size());
    for (size_t i = 0; i < c.sections.size(); ++i) {
      const coff_test::Section& s = file.sections[i + 1];
      EXPECT_EQ("CODE." + std::to_string(i), s.name);
      EXPECT_EQ(0x20u, s.flags);
      EXPECT_EQ(c.sections[i].first, s.physical);
      EXPECT_EQ(c.sections[i].first, s.virtual_address);
      EXPECT_EQ(c.sections[i].second, s.size);
      EXPECT_EQ(c.line_counts[i], s.lines.size());
    }
    EXPECT_EQ(c.core == kPic18 ? 8u : 14u, file.rom_width);
  }
}

TEST_F(CoffWriterTest, FourteenBitRunHasItsWordsAndOneLinePerWord) {
  Start(kPic16);
  // Ten one-word instructions at 0x100 to 0x109, each on a line of its own from 20 to 29, so that
  // a swapped or lost entry shows.
  for (uint32_t i = 0; i < 10; ++i)
    Place(new MOVLW(PosOperand(SourcePos{kMainFile, static_cast<uint16_t>(20 + i)}), static_cast<int32_t>(i)),
          0x100 + i);
  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  ASSERT_EQ(2u, file.sections.size());
  const coff_test::Section& code = file.sections[1];
  EXPECT_EQ(0x100u, code.physical);
  EXPECT_EQ(20u, code.size);
  ASSERT_EQ(10u, code.lines.size());
  ASSERT_EQ(20u, code.data.size());
  for (uint32_t i = 0; i < 10; ++i) {
    // movlw i: 0x3000 | i, low byte first.
    EXPECT_EQ(i, code.data[2 * i]);
    EXPECT_EQ(0x30u, code.data[2 * i + 1]);
    EXPECT_EQ(0x100u + i, code.lines[i].address);
    EXPECT_EQ(20u + i, code.lines[i].line);
    EXPECT_EQ(0u, code.lines[i].flags);
    // No source file symbol: the file is not in the source table.
    EXPECT_EQ(0u, code.lines[i].source_index);
  }
}

TEST_F(CoffWriterTest, TwoWordInstructionOnPic18HasTwoLineEntries) {
  Start(kPic18);
  AddFile(kMainFile, "/src/main.c");
  Place(new GOTO_ADDR(PosOperand(SourcePos{kMainFile, 7}), U32Operand(0x40)), 0x300);
  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  const coff_test::Section& code = file.sections.at(1);
  EXPECT_EQ(4u, code.size);
  ASSERT_EQ(2u, code.lines.size());
  EXPECT_EQ(0x300u, code.lines[0].address);
  EXPECT_EQ(0x302u, code.lines[1].address);
  // goto 0x40: 0xEF20 0xF000.
  EXPECT_EQ((std::vector<uint8_t>{0x20, 0xEF, 0x00, 0xF0}), code.data);
  const coff_test::Symbol* source = file.Find(".file");
  ASSERT_TRUE(source);
  EXPECT_EQ(source->index, code.lines[0].source_index);
  EXPECT_EQ(7, code.lines[1].line);
}

TEST_F(CoffWriterTest, LongSectionNamesGoThroughTheStringTable) {
  Start(kPic16);
  // Even addresses leave a gap of one unit after every one-word NOP, so each of the 1001 becomes a
  // section. With VARS that makes 1002, the last of them CODE.1000 at address 2000.
  for (uint32_t i = 0; i <= 1000; ++i) Nop(2 * i);
  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  ASSERT_EQ(1002u, file.sections.size());
  // Exactly eight characters fill the field; nine take the string table.
  EXPECT_EQ("CODE.999", file.sections[1000].name);
  EXPECT_FALSE(file.sections[1000].long_name);
  EXPECT_EQ("CODE.1000", file.sections[1001].name);
  EXPECT_TRUE(file.sections[1001].long_name);
  EXPECT_EQ(2000u, file.sections[1001].physical);
  // The table holds that one name, and nothing else.
  EXPECT_EQ(4u + 10, file.strings.size());
}

TEST_F(CoffWriterTest, SourceFilesGetTheirSymbolsAndTagsFollowTheFirstOnly) {
  Start(kPic18);
  AddFile(kMainFile, "/work/./src/../src/main.c");
  AddFile(0x10000003, "");  // no full path can be formed
  AddFile(kOtherFile, "lib/other.c");
  // The code belongs to the file without a path, so its line entry has no file symbol to name.
  Nop(0x10, 3, 0x10000003);
  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  // Three files are in the table, but the one with the empty path gets no symbol.
  ASSERT_TRUE(file.Find(".file", 1));
  EXPECT_FALSE(file.Find(".file", 2));
  const coff_test::Symbol* first = file.Find(".file");
  EXPECT_EQ(0u, first->index);
  EXPECT_EQ(-2, first->section);
  EXPECT_EQ(kClassFile, first->storage_class);
  ASSERT_EQ(1u, first->aux.size());
  // For a file symbol the first word of the auxiliary entry is the string-table offset of its
  // path, here already in normal form.
  EXPECT_EQ("/work/src/main.c", file.StringAt(first->aux[0].U32(0)));
  EXPECT_EQ(0u, first->aux[0].U32(4));
  const coff_test::Symbol* second = file.Find(".file", 1);
  const std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(cwd + "/lib/other.c", file.StringAt(second->aux[0].U32(0)));
  // The eight bit tags, then the ".eof" of the first file, then the second file.
  const coff_test::Symbol* bit0 = file.Find("__bit_0");
  ASSERT_TRUE(bit0);
  // The first file symbol and its auxiliary entry take indexes 0 and 1.
  EXPECT_EQ(2u, bit0->index);
  EXPECT_EQ(10, bit0->storage_class);
  EXPECT_EQ(8u, bit0->type);
  EXPECT_EQ(1, bit0->aux[0].U16(6));
  // Two entries on, past the tag's own auxiliary entry.
  const coff_test::Symbol* bbb = file.At(bit0->index + 2);
  EXPECT_EQ("bbb", bbb->name);
  EXPECT_EQ(18, bbb->storage_class);
  EXPECT_EQ(-1, bbb->section);
  // Eight members of two entries each follow the tag's two, which puts the end at 18 past the tag,
  // index 20 here.
  const coff_test::Symbol* eos = file.At(bit0->index + 2 + 8 * 2);
  EXPECT_EQ(".eos", eos->name);
  EXPECT_EQ(bit0->index, eos->aux[0].U32(0));
  // The end index at offset 12 is one past the entry of .eos, which is the auxiliary entry of .eos
  // itself.
  EXPECT_EQ(eos->index + 1, bit0->aux[0].U32(12));
  const coff_test::Symbol* bit7 = file.Find("__bit_7");
  // The place of "bbb" among the eight members gives the bit: place 0 in __bit_0, place 7 in
  // __bit_7.
  EXPECT_EQ("bbb", file.At(bit7->index + 2 + 7 * 2)->name);
  EXPECT_LT(file.Find("__bit_7")->index, file.Find(".eof")->index);
  EXPECT_LT(file.Find(".eof")->index, second->index);
  // A second set of bit tags after the second file would be found here.
  EXPECT_FALSE(file.Find("__bit_0", 1));
  // The line of the file without symbol names none.
  EXPECT_EQ(0u, file.sections.at(1).lines.at(0).source_index);
}

TEST_F(CoffWriterTest, VariablesTypesAndStorageClasses) {
  Start(kPic18);
  AddFile(kMainFile, "/p/main.c");
  // The 16 bits come back below as a size of 2, since sizes in the file are in bytes.
  CObjDataType* either = AddType(0x20000001, "either", CObjDataType::kUnion, 16);
  Member(either, "c", 0xF0000003);
  Member(either, "i", 0xF0000009);
  CObjDataType* object = AddType(0x20000002, "Thing", CObjDataType::kClass, 24);
  Member(object, "first", 0xF0000003);
  Member(object, "second", 0xF0000003);
  CObjDataType* pair = AddType(0x20000003, "", CObjDataType::kStruct, 32);
  Member(pair, "u", 0x20000001);
  CObjVar* pointer = Member(pair, "p", 0xF0000009);
  pointer->pointer_level = 1;
  // No type has the id 0x7777, so this member must be left out with a warning while the rest of
  // its structure stays.
  Member(pair, "odd", 0x7777);

  Global("shared", 0x20);
  Global("exactly8", 0x22);
  Global("ninechars", 0x23);
  // This flag bit turns the storage class of a global from 2 into 3.
  Global("hidden", 0x21)->flags |= 2;
  CObjVar* grid = Global("grid", 0x40, 0xF0000009);
  // Five dimensions are one more than an auxiliary entry has room for.
  grid->SetDimensionCount(5);
  for (uint8_t d = 0; d < 5; ++d) grid->SetDimension(d, 2);
  Global("pair_var", 0x60, 0x20000003);
  // The address of a bit variable counts bits: 0x70 * 8 + 5 is bit 5 of byte 0x70. Its symbol has
  // the byte as value and the tag __bit_5.
  Global("flag", 0x70 * 8 + 5, 0xF000000D);
  Global("elsewhere", 0x80, 0xF0000001, kOtherFile);

  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  const std::string too_deep = "Warning: Array dimensions exceed max for COFF file\n";
  const size_t first_warning = errors_.find(too_deep);
  EXPECT_NE(std::string::npos, first_warning) << errors_;
  // A second search from just past the first match shows that the warning came once, not once per
  // dimension or symbol.
  EXPECT_EQ(std::string::npos, errors_.find(too_deep, first_warning + 1)) << errors_;
  EXPECT_NE(std::string::npos, errors_.find("Coff generation: Internal Warning: Member Var:odd Unrecognised type id:0x00007777\n"));

  const coff_test::Symbol* u = file.Find("either");
  ASSERT_TRUE(u);
  EXPECT_EQ(12, u->storage_class);
  EXPECT_EQ(9u, u->type);
  EXPECT_EQ(2, u->aux[0].U16(6));
  for (const char* name : {"c", "i"}) {
    const coff_test::Symbol* m = file.Find(name);
    ASSERT_TRUE(m) << name;
    // Union members all lie at 0, and their storage class differs from that of structure members.
    EXPECT_EQ(0u, m->value) << name;
    EXPECT_EQ(11, m->storage_class);
  }
  EXPECT_EQ(2u, file.Find("c")->type);
  EXPECT_EQ(4u, file.Find("i")->type);
  // A class's first member sits one byte in.
  EXPECT_EQ(1u, file.Find("first")->value);
  EXPECT_EQ(2u, file.Find("second")->value);
  EXPECT_EQ(8, file.Find("first")->storage_class);
  EXPECT_EQ(10, file.Find("Thing")->storage_class);
  // The unnamed structure: a union member tagged after all tags, a pointer member.
  const coff_test::Symbol* tag = file.Find("__tag_0");
  ASSERT_TRUE(tag);
  EXPECT_EQ(4, tag->aux[0].U16(6));
  const coff_test::Symbol* member_u = file.Find("u");
  EXPECT_EQ(9u, member_u->type);
  EXPECT_EQ(u->index, member_u->aux[0].U32(0));
  const coff_test::Symbol* member_p = file.Find("p");
  // The pointer follows the union u, which takes the first 2 bytes.
  EXPECT_EQ(2u, member_p->value);
  // Base type 4 with a pointer level, code 1, at bits 5 to 7: 4 + 32 = 36.
  EXPECT_EQ(4u | 1u << 5, member_p->type);
  EXPECT_EQ(0, member_p->aux_count);
  EXPECT_FALSE(file.Find("odd"));
  // The end index is one past .eos, so one less finds the .eos symbol; the index itself would fall
  // on an auxiliary entry, for which At gives null.
  const coff_test::Symbol* tag_end = file.At(tag->aux[0].U32(12) - 1);
  EXPECT_EQ(".eos", tag_end->name);
  EXPECT_EQ(tag->index, tag_end->aux[0].U32(0));

  EXPECT_EQ(2, file.Find("shared")->storage_class);
  EXPECT_EQ(1, file.Find("shared")->section);
  EXPECT_EQ(0x20u, file.Find("shared")->value);
  EXPECT_EQ(12u, file.Find("shared")->type);
  EXPECT_EQ(3, file.Find("hidden")->storage_class);
  // Eight characters fill the name field; nine go to the string table.
  ASSERT_TRUE(file.Find("exactly8"));
  EXPECT_FALSE(file.Find("exactly8")->long_name);
  ASSERT_TRUE(file.Find("ninechars"));
  EXPECT_TRUE(file.Find("ninechars")->long_name);

  const coff_test::Symbol* g = file.Find("grid");
  ASSERT_TRUE(g);
  // Base type 4 with four array levels of code 3, the most the type word shows here although the
  // variable has five dimensions.
  EXPECT_EQ(4u | 3u << 5 | 3u << 8 | 3u << 11 | 3u << 14, g->type);
  // The size still covers all five dimensions: 2 * 2 * 2 * 2 * 2 = 32 elements of 2 bytes.
  EXPECT_EQ(64, g->aux[0].U16(6));
  // The four dimensions lie at offsets 8, 10, 12 and 14; the last two share their bytes with the
  // end index of a tag.
  for (int d = 0; d < 4; ++d) EXPECT_EQ(2, g->aux[0].U16(8 + 2 * d));

  const coff_test::Symbol* pv = file.Find("pair_var");
  EXPECT_EQ(8u, pv->type);
  // A structure variable names its tag by index, and its size is the 4 bytes of the whole
  // structure.
  EXPECT_EQ(tag->index, pv->aux[0].U32(0));
  EXPECT_EQ(4, pv->aux[0].U16(6));

  const coff_test::Symbol* bit = file.Find("flag");
  EXPECT_EQ(0x70u, bit->value);
  EXPECT_EQ(8u, bit->type);
  EXPECT_EQ(file.Find("__bit_5")->index, bit->aux[0].U32(0));
  EXPECT_EQ(1, bit->aux[0].U16(6));

  // A global of a file not in the source table has no symbol.
  EXPECT_FALSE(file.Find("elsewhere"));
  ExpectGpvoReadsIt();
}

TEST_F(CoffWriterTest, FunctionsBlocksAndTheirLines) {
  Start(kPic16);
  AddFile(kMainFile, "/p/main.c");
  CObjDataType* pair = AddType(0x20000003, "pair", CObjDataType::kStruct, 16);
  Member(pair, "a", 0xF0000001);
  Member(pair, "b", 0xF0000001);

  CObjFunction* main = AddFunction("main", 0x100);
  main->return_type_id = 0xF0000000;
  CObjFunction* make = AddFunction("make_pair", 0x101);
  // The structure return type is what keeps this function from having a symbol of its own below.
  make->return_type_id = 0x20000003;
  CObjVar* param = new CObjVar(NextVarId(), "seed", 0xF0000001, 0, make->id, 1);
  param->address = 0x30;
  make->parameters.AddVar(param);

  CObjVar local(NextVarId(), "count", 0xF0000001, 0, 0xFFFFFFFF, 0);
  local.address = 0x31;
  local.source_file_id = kMainFile;
  // It has the name and owner of make_pair's parameter but is listed in main's block, to show that
  // the writer goes by the owner.
  CObjVar placeholder(NextVarId(), "seed", 0xF0000001, 0, make->id, 1);

  // main at 0x20: { nop; { local; nop; nop } nop }
  Place(new FUNCTION_BEGIN(PosOperand(SourcePos{kMainFile, 10}), main), 0x20);
  Nop(0x20, 11);
  SCOPE_BEGIN* scope = Place(new SCOPE_BEGIN(PosOperand(SourcePos{kMainFile, 12}), nullptr), 0x21);
  // The block holds plain pointers to objects on the stack, which must live until Write has run.
  scope->variables = {&local, &placeholder};
  Nop(0x21, 13);
  Nop(0x22, 13);
  Place(new SCOPE_END(PosOperand(SourcePos{kMainFile, 14})), 0x23);
  Nop(0x23, 15);
  // The end marker lies one past the last instruction of main, at 0x23.
  Place(new FUNCTION_END(PosOperand(SourcePos{kMainFile, 16}), main), 0x24);
  // make_pair right after: its lines name no function.
  Place(new FUNCTION_BEGIN(PosOperand(SourcePos{kMainFile, 20}), make), 0x24);
  Nop(0x24, 21);
  Place(new FUNCTION_END(PosOperand(SourcePos{kMainFile, 22}), make), 0x25);

  coff_test::File file = Write();
  ASSERT_TRUE(ok_) << errors_;
  const coff_test::Symbol* fn = file.Find("main");
  ASSERT_TRUE(fn);
  EXPECT_EQ(2, fn->storage_class);
  // Base type 1 with a function level, code 2, at bits 5 to 7: 1 + 64 = 65.
  EXPECT_EQ(1u | 2u << 5, fn->type);
  EXPECT_EQ(0x20u, fn->value);
  // VARS is section 1, so the single run of code is section 2.
  EXPECT_EQ(2, fn->section);
  ASSERT_EQ(1, fn->aux_count);
  EXPECT_EQ(std::vector<uint8_t>(20, 0), fn->aux[0].bytes);

  // Index + 1 is the function's auxiliary entry, so the next symbol is at + 2.
  const coff_test::Symbol* bf = file.At(fn->index + 2);
  ASSERT_EQ(".bf", bf->name);
  EXPECT_EQ(101, bf->storage_class);
  EXPECT_EQ(10, bf->aux[0].U16(4));
  const coff_test::Symbol* bb = file.Find(".bb");
  ASSERT_TRUE(bb);
  EXPECT_EQ(100, bb->storage_class);
  EXPECT_EQ(0x21u, bb->value);
  EXPECT_EQ(12, bb->aux[0].U16(4));
  // The local follows its block, in class 3; the placeholder of another
  // function's parameter is not main's.
  const coff_test::Symbol* count = file.At(bb->index + 2);
  EXPECT_EQ("count", count->name);
  EXPECT_EQ(3, count->storage_class);
  EXPECT_EQ(0x31u, count->value);
  const coff_test::Symbol* eb = file.Find(".eb");
  EXPECT_EQ(count->index + 1, eb->index);
  // The closing marker is at 0x23, but the value is the address of the last instruction inside the
  // block, 0x22. For .ef it is 0x23 in the same way, with the marker at 0x24.
  EXPECT_EQ(0x22u, eb->value);
  // As with the tags, the beginning of a block points one past the entry of its end symbol.
  EXPECT_EQ(eb->index + 1, bb->aux[0].U32(12));
  const coff_test::Symbol* ef = file.Find(".ef");
  EXPECT_EQ(0x23u, ef->value);
  EXPECT_EQ(16, ef->aux[0].U16(4));
  EXPECT_EQ(ef->index + 1, bf->aux[0].U32(12));

  // The structure-returning function: blocks and locals, no symbol of its own.
  EXPECT_FALSE(file.Find("make_pair"));
  const coff_test::Symbol* bf2 = file.Find(".bf", 1);
  ASSERT_TRUE(bf2);
  EXPECT_EQ(0x24u, bf2->value);
  const coff_test::Symbol* seed = file.At(bf2->index + 2);
  EXPECT_EQ("seed", seed->name);
  EXPECT_EQ(3, seed->storage_class);
  EXPECT_TRUE(file.Find(".ef", 1));
  EXPECT_EQ(".eof", file.symbols.back().name);

  const coff_test::Section& code = file.sections.at(1);
  // Five NOPs give five entries. Both functions lie in one section, as nothing separates 0x23 from
  // 0x24.
  ASSERT_EQ(5u, code.lines.size());
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(fn->index, code.lines[i].function_index) << i;
  // The last entry is at 0x24, beyond main and in the function without symbol, so it keeps index 0
  // but still names its source file.
  EXPECT_EQ(0u, code.lines[4].function_index);
  EXPECT_EQ(file.Find(".file")->index, code.lines[4].source_index);
  ExpectGpvoReadsIt();
}

// What the tables do not know is left out with a warning; the file stays whole.
TEST_F(CoffWriterTest, UnknownFunctionsAndTypesAreLeftOut) {
  Start(kPic18);
  AddFile(kMainFile, "/p/main.c");
  // Built by hand and never added to the function table, so looking its id up must fail. The id
  // 0x345 appears in the message in decimal, as 837.
  CObjFunction stray;
  stray.id = 0x345;
  stray.name = "stray";
  CObjFunction* odd = AddFunction("odd", 0x346);
  // This function is in the table, but its return type is not, which is a separate path to having
  // no symbol.
  odd->return_type_id = 0x9999;
  CObjVar* param = new CObjVar(NextVarId(), "arg", 0xF0000001, 0, odd->id, 1);
  param->address = 0x10;
  odd->parameters.AddVar(param);
  Place(new FUNCTION_BEGIN(PosOperand(SourcePos{kMainFile, 1}), &stray), 0x40);
  Nop(0x40, 2);
  // A PIC18 NOP takes two bytes, so the code at 0x40 ends at 0x42.
  Place(new FUNCTION_END(PosOperand(SourcePos{kMainFile, 3}), &stray), 0x42);
  Place(new FUNCTION_BEGIN(PosOperand(SourcePos{kMainFile, 4}), odd), 0x42);
  Nop(0x42, 5);
  Place(new FUNCTION_END(PosOperand(SourcePos{kMainFile, 6}), odd), 0x44);
  CObjVar* untyped = Global("untyped", 0x50, 0x12345);
  // An enumeration is a known type that has no COFF counterpart, unlike the unknown id of
  // "untyped"; its message depends on the verbose flag.
  CObjDataType* count = AddType(0x20000009, "count", CObjDataType::kEnum, 8);
  (void)count;
  Global("counted", 0x51, 0x20000009);

  coff_test::File file = Write(true);
  ASSERT_TRUE(ok_) << errors_;
  std::ostringstream id;
  // The message gives the variable's id, not its type id, in upper-case hexadecimal without
  // padding, so the text is built from the id the fixture assigned.
  id << "Coff generation: Internal Warning: Unrecognised data type ID:0x" << std::hex << std::uppercase
     << untyped->id << ":\n";
  EXPECT_NE(std::string::npos, errors_.find(id.str())) << errors_;
  EXPECT_NE(std::string::npos, errors_.find("Coff generation: Internal Warning: Unrecognised OBJ function ID:837\n"))
      << errors_;
  EXPECT_NE(std::string::npos,
            errors_.find("Coff generation: Internal Warning: Unrecognised OBJ return data type ID:0x00009999:\n"))
      << errors_;
  EXPECT_NE(std::string::npos,
            errors_.find("Warning: cannot symbolize, no COFF equivalent data type for variable: 'counted'\n"))
      << errors_;
  EXPECT_FALSE(file.Find("untyped"));
  EXPECT_FALSE(file.Find("counted"));
  EXPECT_FALSE(file.Find("stray"));
  EXPECT_FALSE(file.Find("odd"));
  EXPECT_FALSE(file.Find(".bf"));
  // Each function still ends, and its parameters are there.
  EXPECT_TRUE(file.Find(".ef", 1));
  EXPECT_TRUE(file.Find("arg"));
  // Without a function symbol there is no index to give, so the line entries stay at 0.
  for (const coff_test::Line& line : file.sections.at(1).lines) EXPECT_EQ(0u, line.function_index);

  // Without -v the type without COFF equivalent goes unmentioned.
  file = Write(false);
  EXPECT_EQ(std::string::npos, errors_.find("cannot symbolize")) << errors_;
}

TEST_F(CoffWriterTest, UnpairedMarkersFailTheFile) {
  struct Case {
    std::vector<int> kinds;  // 0 FUNCTION_BEGIN, 1 FUNCTION_END, 2 SCOPE_BEGIN, 3 SCOPE_END
    const char* text;
  };
  // In turn: a function begun while another is open, an end without a beginning, a function ended
  // while a scope is open, and a scope ended that was never begun.
  const Case cases[] = {
      {{0, 0}, "Coff generation: Internal Error: Coff: Nested functions or Missing function end with correct source ID!"},
      {{1}, "Coff generation: Internal Error: Coff: function end with no matching function start"},
      {{0, 2, 1}, "Coff generation: Internal Error: Coff: Function start inside scope block"},
      {{0, 3}, "Coff generation: Internal Error: Coff: scope end with no matching scope begin"},
  };
  for (const Case& c : cases) {
    elements_.clear();
    list_.clear();
    Start(kPic16);
    AddFile(kMainFile, "/p/main.c");
    // Name and id follow the size of the function table, so a function left by an earlier case
    // would not be mistaken for this one.
    CObjFunction* f = AddFunction("f" + std::to_string(functions_.size()), 0x200 + static_cast<uint32_t>(functions_.size()));
    f->return_type_id = 0xF0000000;
    const PosOperand pos(SourcePos{kMainFile, 1});
    for (int kind : c.kinds) {
      if (kind == 0) Place(new FUNCTION_BEGIN(pos, f), 0);
      if (kind == 1) Place(new FUNCTION_END(pos, f), 0);
      if (kind == 2) Place(new SCOPE_BEGIN(pos, nullptr), 0);
      if (kind == 3) Place(new SCOPE_END(pos), 0);
    }
    // Starting with bytes in the buffer shows that a failure empties it and does not merely leave
    // it alone.
    std::vector<uint8_t> bytes = {1, 2, 3};
    testing::internal::CaptureStderr();
    // The call is made directly, since the helper would start with a buffer of its own.
    EXPECT_FALSE(WriteCoffImage(list_, program_, Core(), 0, 0, false, bytes));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find(c.text)) << errors;
    EXPECT_TRUE(bytes.empty());
    // The source table belongs to the test object, so without this the next pass would add the
    // same file again.
    program_.source_files.clear();
  }
}

TEST_F(CoffWriterTest, FullPathsAreAbsoluteAndLexicallyNormal) {
  const std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ("/a/c.c", CoffFullPath("/a/b/../c.c"));
  EXPECT_EQ("/a/b/c.c", CoffFullPath("/a//b/./c.c"));
  // A backslash counts as a separator, and a relative path is taken from the current folder.
  EXPECT_EQ(cwd + "/src/x.c", CoffFullPath("src\\x.c"));
  EXPECT_EQ("", CoffFullPath(""));
  // No length limit: a long path that does not exist keeps its length.
  const std::string deep = "/" + std::string(300, 'd') + "/" + std::string(300, 'e') + ".c";
  EXPECT_EQ(deep, CoffFullPath(deep));
}

TEST_F(CoffWriterTest, TooManyLineEntriesStopTheSectionsLines) {
  Start(kPic16);
  AddFile(kMainFile, "/p/main.c");
  // 0x10001 adjoining words make one section with 65537 possible entries, two more than the 0xFFFF
  // that are stored. The last stored address is therefore 0xFFFE.
  for (uint32_t i = 0; i < 0x10001; ++i) Nop(i, 1);
  coff_test::File file = Write();
  ASSERT_TRUE(ok_);
  EXPECT_EQ(0xFFFFu, file.sections.at(1).line_count);
  EXPECT_EQ(0xFFFFu, file.sections.at(1).lines.size());
  EXPECT_EQ(0xFFFEu, file.sections.at(1).lines.back().address);
  // Comparing the whole text, not searching in it, shows that the warning came once although two
  // entries were dropped.
  EXPECT_EQ("Warning: Maximum source line info in COF file reached, source line debugging will be affected!\n",
            errors_);
}

TEST_F(CoffWriterTest, TypeWordsAndBaseTypes) {
  // Different type ids may share one COFF code, as the first two do with 12.
  EXPECT_EQ(12u, MapBaseType(0xF0000001));
  EXPECT_EQ(12u, MapBaseType(0xF000000E));
  EXPECT_EQ(15u, MapBaseType(0xF000000A));
  EXPECT_EQ(7u, MapBaseType(0xF000001E));
  // No base code exists for the bit type, which is described by a tag instead, nor for an id
  // outside the built-in range.
  EXPECT_EQ(kCoffNoType, MapBaseType(0xF000000D));
  EXPECT_EQ(kCoffNoType, MapBaseType(0x20000000));
  // The newest level sits at bits 5-7, older ones move up by three.
  EXPECT_EQ(4u | 1u << 5, InsertDerivedLevel(4, 1));
  // Level 1 on type 4 gives 36. Adding level 2 moves the old level to bits 8 to 10, so the result
  // is 4 + 64 + 256 = 324.
  EXPECT_EQ(4u | 2u << 5 | 1u << 8, InsertDerivedLevel(InsertDerivedLevel(4, 1), 2));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
