#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "container/container_format.h"
#include "container/image_reader.h"
#include "container/object_envelope.h"
#include "container/object_key.h"
#include "container/object_records.h"
#include "model/enum_type.h"
#include "model/model_test_support.h"
#include "model/operand.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

namespace fs = std::filesystem;
using container::ImageReader;

// Little-endian bytes written by hand, so the expected image does not come
// from the code under test.
struct Bytes {
  std::string data;
  Bytes& U8(unsigned v) { data += char(v); return *this; }
  Bytes& U16(unsigned v) { return U8(v & 0xFF).U8(v >> 8 & 0xFF); }
  Bytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  Bytes& Text(const std::string& t) { U16(unsigned(t.size())); data += t; return *this; }
  Bytes& Raw(const std::string& t) { data += t; return *this; }
};

// What a walk through the image along the container contract saw.
struct Walk {
  std::string error;
  uint8_t compiler_id = 0;
  uint8_t core = 0;
  std::string link_text;
  bool has_clock = false;
  uint32_t clock = 0;
  std::vector<container::UserDataRecord> user_data;
  std::map<uint32_t, std::string> files;
  uint8_t pointer_size = 0;
  uint8_t index_size = 0;
  std::map<uint32_t, std::string> rom;
  std::vector<container::TypeRecord> types;
  std::vector<container::VarRecord> vars;
  std::map<uint32_t, uint16_t> code_counts;  // scope id -> element count
  std::vector<std::pair<uint32_t, container::OpcodeRecord>> opcodes;  // scope id, record
  std::vector<container::FunctionHead> functions;
  size_t image_length = 0;
};

class Walker {
 public:
  Walker(const std::string& image, Walk* walk) : in_(image), walk_(walk) {}

  bool Run() {
    if (in_.Bytes(5) != "VESKA") return Fail("magic");
    if (!Expect(container::kTagReserved, "reserved")) return false;
    container::ReservedBlock reserved;
    if (!container::ReadReservedBlockFields(in_, &reserved)) return Fail("reserved block");
    walk_->compiler_id = reserved.compiler_id;
    if (!Expect(container::kTagObjHeader, "OBJ_HEADER")) return false;
    if (in_.U16() != container::kFormatVersion) return Fail("version");
    if (!Expect(container::kTagTarget, "target")) return false;
    walk_->core = in_.U8();
    walk_->link_text = in_.Text();
    if (Next() == container::kTagClockFreq) {
      in_.U8();
      walk_->has_clock = true;
      walk_->clock = in_.U32();
      if (!Expect(container::kTagEnd, "clock end")) return false;
    }
    while (Next() == container::kTagUserData) {
      in_.U8();
      container::UserDataRecord record;
      container::ReadUserDataFields(in_, &record);
      walk_->user_data.push_back(record);
      if (!Expect(container::kTagEnd, "user data end")) return false;
    }
    if (!Expect(container::kTagFileSection, "FILE_SECTION")) return false;
    for (uint16_t n = in_.U16(); n > 0; --n) {
      uint32_t id = in_.U32();
      if (!Define(id)) return false;
      walk_->files[id] = in_.Text();
    }
    if (!Expect(container::kTagEnd, "file end")) return false;
    walk_->pointer_size = in_.U8();
    walk_->index_size = in_.U8();
    if (!Expect(container::kTagRomSection, "ROM_SECTION")) return false;
    for (uint16_t n = in_.U16(); n > 0; --n) {
      uint32_t id = in_.U32();
      if (!Define(id)) return false;
      walk_->rom[id] = in_.Bytes(in_.U16());
    }
    if (!Expect(container::kTagEnd, "rom end")) return false;
    if (!Scope()) return false;
    while (Next() == container::kTagFunStart) {
      in_.U8();
      container::FunctionHead head;
      container::ReadFunctionHeadFields(in_, container::kFormatVersion, &head);
      if (!Define(head.id) || !Known(head.file_id) || !Known(head.return_type)) return false;
      walk_->functions.push_back(head);
      if (!VarSection()) return false;
      if (Next() == container::kTagScopeStart && !Scope()) return false;
      if (!Expect(container::kTagEnd, "function end")) return false;
    }
    if (!Expect(container::kTagEnd, "OBJ_HEADER end")) return false;
    walk_->image_length = in_.position();
    // Only the padding may follow, and less than a block of it.
    std::string rest = in_.Bytes(in_.size() - in_.position());
    if (rest.find_first_not_of('\0') != std::string::npos) return Fail("padding");
    if (rest.size() >= 8) return Fail("padding length");
    return !in_.overrun() || Fail("overrun");
  }

 private:
  uint8_t Next() const {
    uint8_t byte = 0;
    in_.Peek(&byte);
    return byte;
  }
  bool Fail(const std::string& what) {
    if (walk_->error.empty())
      walk_->error = what + " at " + std::to_string(in_.position());
    return false;
  }
  bool Expect(uint8_t tag, const char* what) {
    return in_.U8() == tag || Fail(std::string("expected ") + what);
  }
  bool Define(uint32_t id) {
    if (id == 0 || id >= container::kFirstGlobalId) return Fail("bad id " + std::to_string(id));
    if (!defined_.insert(id).second) return Fail("duplicate id " + std::to_string(id));
    return true;
  }
  // Ids that must be defined before they are used.
  bool Known(uint32_t id) {
    if (id == container::kNoneId || id == 0 || id >= container::kFirstGlobalId) return true;
    return defined_.count(id) || Fail("undefined id " + std::to_string(id));
  }
  bool VarSection() {
    if (!Expect(container::kTagVarSection, "VAR_SECTION")) return false;
    for (uint16_t n = in_.U16(); n > 0; --n) {
      container::VarRecord var;
      container::ReadVar(in_, &var);
      if (!Known(var.file_id)) return false;
      if ((var.flags & container::kVarMemberOfParent) && !Known(var.place)) return false;
      if (var.id != 0) defined_.insert(var.id);
      walk_->vars.push_back(var);
    }
    return Expect(container::kTagEnd, "var end");
  }
  bool Scope() {
    if (!Expect(container::kTagScopeStart, "SCOPE_START")) return false;
    return ScopeBody(in_.U32());
  }
  // A scope block after its tag.
  bool ScopeBody(uint32_t scope_id) {
    if (!Expect(container::kTagStructSection, "STRUCT_SECTION")) return false;
    for (uint16_t n = in_.U16(); n > 0; --n) {
      container::TypeRecord type;
      container::ReadType(in_, &type);
      if (!Known(type.alias_target)) return false;
      if (type.kind == container::kKindPointer || type.kind == container::kKindEnum)
        return Fail("kind " + std::to_string(type.kind));
      defined_.insert(type.id);
      walk_->types.push_back(type);
      if (container::TypeHasVarSection(type.kind) && !VarSection()) return false;
    }
    if (!Expect(container::kTagEnd, "types end")) return false;
    if (!VarSection()) return false;
    if (!Expect(container::kTagCode, "CODE")) return false;
    uint16_t count = in_.U16();
    walk_->code_counts[scope_id] = count;
    for (uint16_t i = 0; i < count; ++i) {
      uint8_t tag = in_.U8();
      if (tag == container::kTagOpcode) {
        container::OpcodeRecord record;
        container::ReadOpcodeFields(in_, &record);
        if (record.mode > container::kMaxOperandMode) return Fail("mode");
        if (!Known(record.file_id)) return false;
        walk_->opcodes.emplace_back(scope_id, record);
        if (!Expect(container::kTagEnd, "opcode end")) return false;
      } else if (tag == container::kTagScopeStart) {
        if (!ScopeBody(in_.U32())) return false;
      } else {
        return Fail("code element");
      }
    }
    if (!Expect(container::kTagEnd, "code end")) return false;
    return Expect(container::kTagEnd, "scope end");
  }

  mutable ImageReader in_;
  Walk* walk_;
  std::set<uint32_t> defined_;
};

class ObjectWriterTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    folder_ = fs::path(TARVIX_TEST_TMP) /
              ("objwriter_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::string error;
    ASSERT_TRUE(container::ReadObjectKey(&key_, &error)) << error;
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ModelTest::TearDown();
  }

  std::string ObjPath() const { return (folder_ / "unit.obj").string(); }

  // Writes the unit and deciphers the file again.
  std::string WriteAndDecipher() {
    EXPECT_TRUE(global->WriteObjectFile(ObjPath())) << ::testing::PrintToString(reporter.messages);
    std::string file;
    EXPECT_TRUE(platform::ReadWholeFile(ObjPath(), &file));
    size_t offset = 0;
    std::string image;
    uint16_t version = 0;
    EXPECT_EQ(container::ReadNextContainer(file, &offset, key_, &image, &version),
              container::EnvelopeStatus::kImage);
    EXPECT_EQ(offset, file.size());
    return image;
  }

  Walk WalkImage(const std::string& image) {
    Walk walk;
    Walker walker(image, &walk);
    EXPECT_TRUE(walker.Run()) << walk.error;
    return walk;
  }

  static SInstr Instr(uint32_t code, uint32_t operand, uint32_t file_id = kNoFileId,
                      uint16_t line = kNoSourceLine) {
    SInstr record;
    record.code = code;
    record.operand = operand;
    record.file_id = file_id;
    record.line = line;
    return record;
  }

  fs::path folder_;
  std::string key_;
};

TEST_F(ObjectWriterTest, EmptyUnitImageByteForByte) {
  Bytes expected;
  expected.Raw("VESKA");
  expected.U8(14).U8(3).Text("Tarvix").Text("Ardix").U32(113).U32(0).U8(2);
  expected.U8(1).U16(113);
  expected.U8(11).U8(18).Text("");
  expected.U8(4).U16(0).U8(2);
  expected.U8(2).U8(1);
  expected.U8(10).U16(0).U8(2);
  expected.U8(8).U32(1);
  expected.U8(6).U16(21);
  // The built-in types take the ids from 4 on, in table order.
  const struct {
    const char* name;
    unsigned bits;
    unsigned is_signed;
  } kTypes[] = {
      {"void", 0, 0},           {"unsigned char", 8, 0},      {"signed char", 8, 1},
      {"unsigned short", 16, 0}, {"signed short", 16, 1},       {"unsigned int", 16, 0},
      {"signed int", 16, 1},    {"unsigned long", 32, 0},     {"signed long", 32, 1},
      {"bit", 1, 0},            {"bool", 1, 0},               {"float", 32, 0},
      {"rom unsigned char", 8, 0}, {"rom signed char", 8, 1}, {"rom unsigned short", 16, 0},
      {"rom signed short", 16, 1}, {"rom unsigned int", 16, 0}, {"rom signed int", 16, 1},
      {"rom unsigned long", 32, 0}, {"rom signed long", 32, 1}, {"rom bool", 1, 0},
  };
  uint32_t id = 4;
  for (const auto& type : kTypes)
    expected.U32(id++).U32(0).Text(type.name).U8(0).U8(0).U16(type.bits).U8(type.is_signed);
  expected.U8(2);
  expected.U8(5).U16(0).U8(2);  // the built-in registers are left out
  expected.U8(9).U16(0).U8(2);
  expected.U8(2);
  expected.U8(2);
  std::string padded = expected.data;
  padded.resize((padded.size() + 7) / 8 * 8, '\0');

  std::string image = WriteAndDecipher();
  EXPECT_EQ(image, padded);

  std::string file;
  ASSERT_TRUE(platform::ReadWholeFile(ObjPath(), &file));
  Bytes header;
  header.Raw("VESKA").U8(1).U16(113).U32(uint32_t(padded.size()));
  EXPECT_EQ(file.substr(0, 12), header.data);
  EXPECT_EQ(file.size(), 12 + padded.size());
  WalkImage(image);
}

TEST_F(ObjectWriterTest, ImageOfWholeBlocksGetsNoPadding) {
  GetModelSettings().Preprocess = false;
  size_t bare = WalkImage(WriteAndDecipher()).image_length;
  // A file entry adds its id, the name's length and the name.
  size_t name_length = 8 - (bare + 6) % 8 + 8;
  global->GetFileId(std::string(name_length, 'a').c_str());
  std::string image = WriteAndDecipher();
  EXPECT_EQ(WalkImage(image).image_length, image.size());
  EXPECT_EQ(image.size() % 8, 0u);
}

TEST_F(ObjectWriterTest, HeaderSettings) {
  ModelSettings& settings = GetModelSettings();
  settings.CompilerId = container::kCompilerArdix;
  settings.Pic16Build = true;
  settings.EnhancedCore = true;
  settings.LinkPragmaText = "PIC16F1937";
  settings.ClockFrequency = 8000000;
  settings.PointerSize = 1;
  settings.IndexSize = 2;
  settings.ConfigurationData = {{0x300000, {0x22, 0x1F}}, {0x2007, {}}};
  settings.Preprocess = false;
  global->GetFileId("src/main.c");
  uint8_t text[] = {'h', 'i', 0};
  CConstObj* rom = global->AddConstObj(text, 3, true);

  Walk walk = WalkImage(WriteAndDecipher());
  EXPECT_EQ(walk.compiler_id, container::kCompilerArdix);
  EXPECT_EQ(walk.core, 161);
  EXPECT_EQ(walk.link_text, "PIC16F1937");
  EXPECT_TRUE(walk.has_clock);
  EXPECT_EQ(walk.clock, 8000000u);
  ASSERT_EQ(walk.user_data.size(), 2u);
  EXPECT_EQ(walk.user_data[0].address, 0x300000u);
  EXPECT_EQ(walk.user_data[0].values, (std::vector<uint32_t>{0x22, 0x1F}));
  EXPECT_TRUE(walk.user_data[1].values.empty());
  ASSERT_EQ(walk.files.size(), 1u);
  EXPECT_EQ(walk.files.begin()->second, "src/main.c");  // as held without -pp
  EXPECT_EQ(walk.pointer_size, 1);
  EXPECT_EQ(walk.index_size, 2);
  EXPECT_EQ(walk.rom[rom->id], std::string("hi\0", 3));

  settings.ClockFrequency = -1;
  settings.Preprocess = true;
  settings.Pic16Build = false;
  walk = WalkImage(WriteAndDecipher());
  EXPECT_FALSE(walk.has_clock);
  EXPECT_EQ(walk.core, 18);
  EXPECT_EQ(walk.files.begin()->second, platform::FullPath("src/main.c"));
}

TEST_F(ObjectWriterTest, UnitWalksThroughTheContract) {
  uint32_t file = uint32_t(global->GetFileId("main.c"));
  CDataType* point = Compound(kComplexStruct, "struct Point");
  Member(point, "x", "signed int");
  Member(point, "y", "signed int");
  CDataType* box = Compound(kComplexClass, "class Box");
  CEnumInfo* colour = global->AddEnum("colour");
  colour->AddElement("red", 0);
  colour->AddElement("far", 300);
  CDataType* colour_type = global->FindEnumType(colour);
  ASSERT_NE(colour_type, nullptr);

  CVar* count = global->AddVar("count", Type("unsigned char"), 0, nullptr, box);
  count->SetStatic(true);
  DimensionList big = {8192};
  CVar* buffer = global->AddVar("buffer", Type("unsigned char"), 0, nullptr, nullptr);
  buffer->dimensions = big;  // 8 KiB: its size no longer fits 16 bits
  CVar* port = global->AddVar("port", Type("unsigned char"), 0, nullptr, nullptr);
  port->SetAddress(0xF80);
  port->SetExtern(true);
  port->SetAllocated(false);
  CVar* low = global->AddVar("low", Type("unsigned char"), 0, nullptr, nullptr);
  low->alias_target = port->id;
  low->alias_offset = 4;
  global->AddVar("nothing", Type("void"), 0, nullptr, nullptr);
  global->code.push_back(Instr(197, 0, file, 3));

  CFunction* f = global->CreateFunction("f", Type("signed int"), 0, nullptr);
  f->source_file = file;
  f->source_line = 10;
  f->called_indirectly = true;
  CVar* param = new CVar(AllocObjectId(), "a", Type("unsigned char"), 0);
  param->function_id = f->id;
  f->AddParam(param);
  CVar* local = f->AddVar("local", Type("unsigned int"), 0, nullptr, nullptr);
  uint32_t inner = AllocObjectId();
  CVar* inner_var = f->AddVar("i", Type("unsigned char"), 0, nullptr, nullptr);
  inner_var->owner_scope = inner;
  SInstr movff = Instr(INSTR_MEM1_TO_MEM2, local->id, file, 11);
  movff.kind = 2;
  movff.operand2 = param->id;
  movff.byte_index2 = 1;
  SInstr label = Instr(INSTR_LABEL, 77, file, 12);
  label.kind = 2;
  f->code = {Instr(INSTR_FUNCTION_START, f->id, file, 10),
             Instr(INSTR_ALWAYS_FALSE, 0, file, 10),
             movff,
             Instr(INSTR_SCOPE_OPEN, inner, file, 11),
             Instr(105, inner_var->id, file, 12),
             Instr(105, inner_var->id, file, 12),
             Instr(105, inner_var->id, file, 12),
             Instr(INSTR_SCOPE_CLOSE, inner, file, 13),
             label,
             Instr(200, 0, file, 14),
             Instr(INSTR_FUNCTION_END, f->id, file, 14)};

  CFunction* proto = global->CreateFunction("g", Type("void"), 0, nullptr);
  proto->is_extern = true;
  CFunction* helper = global->CreateFunction("helper", Type("void"), 0, nullptr);
  helper->SetInline(true);
  CFunction* area = global->CreateFunction("area", Type("void"), 0, nullptr);
  area->owner_class = box;
  area->pure_virtual = true;
  CFunction* make = global->CreateFunction("make", Type("void"), 0, nullptr);
  make->owner_class = box;
  make->is_static = true;

  Walk walk = WalkImage(WriteAndDecipher());

  std::map<std::string, container::VarRecord> vars;
  for (const container::VarRecord& var : walk.vars) vars[var.name] = var;
  EXPECT_TRUE(vars.count("Box$count"));
  EXPECT_TRUE(vars.count("x") && vars.count("y"));
  EXPECT_EQ(vars["x"].type_id, Type("signed int")->id);
  ASSERT_TRUE(vars.count("buffer"));  // never dropped for its size
  EXPECT_EQ(vars["buffer"].dimensions, std::vector<uint16_t>{8192});
  EXPECT_FALSE(vars.count("nothing"));
  EXPECT_FALSE(vars.count("$STATUS"));
  EXPECT_EQ(vars["port"].flags, container::kVarExtern);
  EXPECT_EQ(vars["port"].place, 0xF80u);
  EXPECT_EQ(vars["low"].flags, container::kVarMemberOfParent);
  EXPECT_EQ(vars["low"].place, port->id);
  EXPECT_EQ(vars["low"].bit_offset, 4);
  EXPECT_EQ(vars["a"].function_id, f->id);
  EXPECT_TRUE(vars.count("local") && vars.count("i") && vars.count("$ret"));

  std::map<std::string, container::TypeRecord> types;
  for (const container::TypeRecord& type : walk.types) types[type.name] = type;
  EXPECT_EQ(types["struct Point"].kind, container::kKindStruct);
  EXPECT_EQ(types["struct Point"].bit_size, 32);
  EXPECT_EQ(types["class Box"].kind, container::kKindClass);
  // An enum goes out as the integer that holds it.
  EXPECT_EQ(types["enum colour"].kind, container::kKindSimple);
  EXPECT_EQ(types["enum colour"].bit_size, 16);

  ASSERT_EQ(walk.functions.size(), 3u);  // no inline function, no pure virtual method
  EXPECT_EQ(walk.functions[0].name, "f");
  EXPECT_EQ(walk.functions[0].root_flag, container::kCallTreeRoot);
  EXPECT_EQ(walk.functions[0].return_type, Type("signed int")->id);
  EXPECT_EQ(walk.functions[0].line, 10);
  EXPECT_EQ(walk.functions[1].name, "g");
  EXPECT_EQ(walk.functions[1].flags, container::kFunExtern);
  EXPECT_EQ(walk.functions[1].fixed_address, container::kNoneId);
  EXPECT_EQ(walk.functions[2].name, "Box$make");

  // movff counts 2, the nested scope 1, the label and the return 1 each.
  EXPECT_EQ(walk.code_counts[f->id], 5);
  EXPECT_EQ(walk.code_counts[inner], 3);
  EXPECT_EQ(walk.code_counts[proto->id], 0);
  EXPECT_EQ(walk.code_counts[global->id], 1);
  std::vector<container::OpcodeRecord> f_code;
  for (const auto& entry : walk.opcodes)
    if (entry.first == f->id) f_code.push_back(entry.second);
  ASSERT_EQ(f_code.size(), 4u);
  EXPECT_EQ(f_code[0].code, INSTR_MEM1_TO_MEM2);
  EXPECT_EQ(f_code[0].operand, local->id);
  EXPECT_EQ(f_code[1].code, INSTR_MEM1_TO_MEM2);
  EXPECT_EQ(f_code[1].operand, param->id);
  EXPECT_EQ(f_code[1].byte_index, 1);
  EXPECT_EQ(f_code[1].mode, 2);
  EXPECT_EQ(f_code[2].code, INSTR_LABEL);
  EXPECT_EQ(f_code[2].mode, 0);
  EXPECT_EQ(f_code[2].file_id, file);
  EXPECT_EQ(f_code[2].line, 12);
  EXPECT_TRUE(reporter.messages.empty());
}

// A code section counts its entries in 16 bits: one that would hold more
// goes on in an empty block nested in its last place, and so on; one that
// fits is one section. Case by case, the counts of the sections in the order
// of their scope ids: the function's, its inner block's and that one's
// overflow blocks (cut when the inner block ends), then the function's
// overflow blocks. The records come back in their order, a movff's two in
// one section.
TEST_F(ObjectWriterTest, LongCodeSectionsGoOnInNestedBlocks) {
  struct Case {
    const char* name;
    uint32_t before;  // records before the movff
    bool movff;
    uint32_t after;   // records after it
    uint32_t inner;   // records of an inner block at the end
    std::vector<uint16_t> counts;
  } cases[] = {
      {"fits exactly", 65535, false, 0, 0, {65535}},
      {"one over", 65536, false, 0, 0, {65535, 2}},
      {"movff in the last place", 65533, true, 1, 0, {65534, 3}},
      {"a long list", 200000, false, 0, 70000, {65535, 65535, 4466, 65535, 65535, 3399}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    reporter.messages.clear();
    uint32_t file = uint32_t(global->GetFileId("main.c"));
    CFunction* f = global->CreateFunction("f", Type("void"), 0, nullptr);
    uint32_t next = 0;
    f->code = {Instr(INSTR_FUNCTION_START, f->id, file, 1)};
    for (uint32_t k = 0; k < c.before; ++k) f->code.push_back(Instr(INSTR_NUM_TO_W, next++, file, 2));
    if (c.movff) {
      SInstr movff = Instr(INSTR_MEM1_TO_MEM2, next++, file, 3);
      movff.operand2 = next++;
      f->code.push_back(movff);
    }
    for (uint32_t k = 0; k < c.after; ++k) f->code.push_back(Instr(INSTR_NUM_TO_W, next++, file, 4));
    if (c.inner) {
      uint32_t inner = AllocObjectId();
      f->code.push_back(Instr(INSTR_SCOPE_OPEN, inner, file, 5));
      for (uint32_t k = 0; k < c.inner; ++k) f->code.push_back(Instr(INSTR_NUM_TO_W, next++, file, 6));
      f->code.push_back(Instr(INSTR_SCOPE_CLOSE, inner, file, 7));
    }
    f->code.push_back(Instr(INSTR_FUNCTION_END, f->id, file, 8));

    Walk walk = WalkImage(WriteAndDecipher());
    std::vector<uint16_t> counts;
    for (const auto& entry : walk.code_counts)
      if (entry.first >= f->id) counts.push_back(entry.second);
    EXPECT_EQ(counts, c.counts);
    std::vector<uint32_t> operands;
    for (const auto& entry : walk.opcodes) operands.push_back(entry.second.operand);
    ASSERT_EQ(operands.size(), next);
    for (uint32_t k = 0; k < next; ++k)
      if (operands[k] != k) {
        ADD_FAILURE() << "record " << k << " holds operand " << operands[k];
        break;
      }
    EXPECT_TRUE(reporter.messages.empty());
  }
}

TEST_F(ObjectWriterTest, UnresolvedJumpWritesNoObjectFile) {
  uint32_t file = uint32_t(global->GetFileId("main.c"));
  CFunction* f = global->CreateFunction("f", Type("void"), 0, nullptr);
  f->code = {Instr(INSTR_FUNCTION_START, f->id, file, 4), Instr(42, 99, file, 7),
             Instr(INSTR_FUNCTION_END, f->id, file, 8)};
  // An object of an earlier compile must not pass for this one.
  ASSERT_TRUE(platform::WriteFileAtomically(ObjPath(), "old"));
  EXPECT_FALSE(global->WriteObjectFile(ObjPath()));
  EXPECT_FALSE(platform::FileExists(ObjPath()));
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"main.c(7): error: label lookup error"});
  for (const auto& entry : fs::directory_iterator(folder_))
    ADD_FAILURE() << "left behind: " << entry.path();
}

// A template code has no form the linker reads: the writer refuses the
// whole object, in a function or in the global code, and says which code
// and where.
TEST_F(ObjectWriterTest, TemplateCodeWritesNoObjectFile) {
  struct Case {
    uint32_t code;
    bool in_function;
    const char* message;
  } cases[] = {
      {INSTR_SKIP_IF_C, true,
       "main.c(7): internal error: instruction code 20 (SKIP_IF_C) has no object form; the object "
       "file is not written"},
      {INSTR_NONE, true,
       "main.c(7): internal error: instruction code 0 (NONE) has no object form; the object file "
       "is not written"},
      {INSTR_GOTO_FALSE, false,
       "main.c(7): internal error: instruction code 7 (GOTO_FALSE) has no object form; the "
       "object file is not written"},
      {INSTR_SKIP_38, true,
       "main.c(7): internal error: instruction code 38 (SKIP_38) has no object form; the object "
       "file is not written"},
      {63, true,
       "main.c(7): internal error: instruction code 63 has no object form; the object file is "
       "not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TearDown();
    SetUp();
    reporter.messages.clear();
    uint32_t file = uint32_t(global->GetFileId("main.c"));
    if (c.in_function) {
      CFunction* f = global->CreateFunction("f", Type("void"), 0, nullptr);
      f->code = {Instr(INSTR_FUNCTION_START, f->id, file, 4), Instr(c.code, 0, file, 7),
                 Instr(INSTR_FUNCTION_END, f->id, file, 8)};
    } else {
      global->code = {Instr(c.code, 0, file, 7)};
    }
    ASSERT_TRUE(platform::WriteFileAtomically(ObjPath(), "old"));
    EXPECT_FALSE(global->WriteObjectFile(ObjPath()));
    EXPECT_FALSE(platform::FileExists(ObjPath()));
    EXPECT_EQ(reporter.messages, std::vector<std::string>{c.message});
  }
}

// The decided conditions are dropped, not refused; code 64 is the first
// the linker reads.
TEST_F(ObjectWriterTest, DecidedConditionsAndLiteralCodesAreWritten) {
  uint32_t file = uint32_t(global->GetFileId("main.c"));
  CFunction* f = global->CreateFunction("f", Type("void"), 0, nullptr);
  f->code = {Instr(INSTR_FUNCTION_START, f->id, file, 4), Instr(INSTR_ALWAYS_FALSE, 0, file, 5),
             Instr(INSTR_ALWAYS_TRUE, 0, file, 6), Instr(INSTR_NUM_TO_W, 3, file, 7),
             Instr(INSTR_FUNCTION_END, f->id, file, 8)};
  Walk walk = WalkImage(WriteAndDecipher());
  std::vector<uint32_t> codes;
  for (const auto& entry : walk.opcodes) codes.push_back(entry.second.code);
  EXPECT_EQ(codes, std::vector<uint32_t>{INSTR_NUM_TO_W});
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ObjectWriterTest, ForeignFunctionStartAbandonsTheImage) {
  CFunction* f = global->CreateFunction("f", Type("void"), 0, nullptr);
  f->code = {Instr(INSTR_FUNCTION_START, f->id + 100)};
  EXPECT_FALSE(global->WriteObjectFile(ObjPath()));
  EXPECT_FALSE(platform::FileExists(ObjPath()));
}

TEST_F(ObjectWriterTest, UnwritableFolderFails) {
  EXPECT_FALSE(global->WriteObjectFile((folder_ / "missing" / "unit.obj").string()));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
