#include "linker/front/object_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "container/object_envelope.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/obj_id_map.h"
#include "linker/front/object_symbols.h"
#include "linker/front/object_test_writer.h"
#include "linker/model/var_table.h"
#include "platform/platform.h"

namespace tarvix {
namespace linker {
namespace {

using ObjectReaderTest = ObjectReadingTest;

TestObject WithMain() {
  TestObject object;
  object.functions.push_back({"main", {}, 0, false});
  return object;
}

TEST_F(ObjectReaderTest, ZeroLengthObjectAddsNothing) {
  EXPECT_TRUE(Read(""));
  EXPECT_TRUE(program_->functions.empty());
  EXPECT_EQ("", errors_);
}

TEST_F(ObjectReaderTest, ReadsFunctionsFilesAndTypes) {
  TestObject object = WithMain();
  object.types = {{0x10, "char"}, {0x11, "int", container::kKindSimple, 16, 1}};
  object.functions.push_back({"put", {{"c", 0x10}}, 0, true});
  ASSERT_TRUE(Read(BuildContainer(object)));
  ASSERT_EQ(2u, program_->functions.size());
  CObjFunction* main = Function("main");
  ASSERT_NE(nullptr, main);
  EXPECT_FALSE(main->prototype);
  EXPECT_EQ(main, FunctionTable().FindFunctionById(main->id));
  CObjFunction* put = Function("put");
  EXPECT_TRUE(put->prototype);
  EXPECT_EQ(0xF0000003u, put->parameters.vars().front()->type_id);
  ASSERT_EQ(1u, program_->source_files.size());
  EXPECT_EQ("main.c", program_->source_files.front()->path);
  EXPECT_EQ(kFirstGlobalId, program_->source_files.front()->id & 0xF0000000u);
  EXPECT_EQ(3, reader_->compiler_id);
}

struct EnvelopeCase {
  const char* what;
  std::string (*make)();
  const char* message;
};

std::string Valid() { return BuildContainer(WithMain()); }

const EnvelopeCase kEnvelopeCases[] = {
    {"bad magic", [] { std::string s = Valid(); s[0] = 'W'; return s; }, "Error: Bad .obj file header\n"},
    {"magic with a zero", [] { std::string s = Valid(); s[2] = '\0'; return s; }, "Error: Bad .obj file header\n"},
    {"format byte", [] { std::string s = Valid(); s[5] = 2; return s; }, "Error: Bad .obj file header\n"},
    {"version 112", [] { std::string s = Valid(); s[6] = 112; return s; },
     "Error: .obj or .lib file Incompatible version! (file uses V112, linker requires V113 to V113)\n"},
    {"length 12",
     [] {
       std::string s = Valid();
       s[8] = 12; s[9] = 0; s[10] = 0; s[11] = 0;
       return s;
     },
     "Error: corrupted input file\n"},
    {"cut short", [] { std::string s = Valid(); s.resize(s.size() - 8); return s; }, ""},
    {"trailing bytes", [] { return Valid() + "junk"; }, "Error: Bad .obj file header\n"},
};

TEST_F(ObjectReaderTest, TestObjectsCarryCodeScopesVariablesTypesAndRomObjects) {
  TestObject object = CallsLabelsScopesObject(container::kCorePic18);
  object.types.push_back({0x40, "point", container::kKindStruct, 16, 0, {{0, "x"}, {0, "y"}}});
  object.types.push_back({0x41, "handler", container::kKindFunctionPointer, 16, 0, {{0, "", 0xF0000000}}});
  TestVar flag{0x2010, "flag", 0xF000000D, 0, 0x31 * 8 + 2};
  TestVar table{0x2011, "table", 0xF0000001, container::kVarStatic};
  table.dimensions = {4};
  TestVar outside{0x2012, "outside", 0xF0000001, container::kVarExtern};
  object.globals.insert(object.globals.end(), {flag, table, outside});
  object.rom_objects = {{0x60, "ABC"}};
  object.functions[0].fixed_address = 0x400;
  object.functions[1].root = container::kCallTreeRoot;
  ASSERT_TRUE(Read(BuildContainer(object))) << errors_;

  CObjFunction* main = Function("main");
  CObjFunction* helper = Function("helper");
  ASSERT_TRUE(main && helper);
  EXPECT_EQ(0x400u, helper->fixed_address);
  EXPECT_EQ(1, main->root);
  // A function entered other than by a call is one a pointer may name.
  EXPECT_EQ(1, main->address_taken);
  EXPECT_EQ(0, helper->address_taken);
  EXPECT_EQ("helper.c", helper->GetSourceFileName());
  EXPECT_EQ("demo.c", main->GetSourceFileName());
  EXPECT_EQ(helper->id, main->body.variables().vars().front()->function_id);
  // main's body: the nested scope with its local, then the RETURN record.
  ASSERT_EQ(2u, main->body.code.size());
  auto* inner = dynamic_cast<CObjScope*>(main->body.code.elements().front());
  ASSERT_NE(nullptr, inner);
  EXPECT_EQ("counter", inner->variables().vars().front()->name);
  EXPECT_EQ(9u, inner->code.size());

  auto global = [&](const std::string& name) -> CObjVar* {
    for (CObjCodeElem* element : program_->global_scope.code.elements())
      if (auto* scope = dynamic_cast<CObjScope*>(element))
        for (CObjVar* var : scope->variables().vars())
          if (var->name == name) return var;
    return nullptr;
  };
  CObjVar* port = global("port_copy");
  ASSERT_NE(nullptr, port);
  EXPECT_TRUE(port->fixed_address);
  EXPECT_EQ(0x30u, port->GetAddress());
  CObjVar* bit = global("flag");
  ASSERT_NE(nullptr, bit);
  EXPECT_EQ(2u, bit->GetBitIndex());
  CObjVar* array = global("table");
  ASSERT_NE(nullptr, array);
  EXPECT_EQ(4, array->GetElementCount());
  ASSERT_EQ(1u, program_->rom_objects.size());
  EXPECT_EQ(3u, program_->rom_objects.front()->data.size());
  CObjDataType* point = VarTable().LookupDataType(IdMap().GetId(0x40));
  ASSERT_NE(nullptr, point);
  EXPECT_EQ(2u, point->members->vars().size());
}

TEST_F(ObjectReaderTest, EnvelopeErrors) {
  for (const EnvelopeCase& c : kEnvelopeCases) {
    Start(kPic18);
    EXPECT_FALSE(Read(c.make())) << c.what;
    EXPECT_EQ(c.message, errors_) << c.what;
  }
}

TEST_F(ObjectReaderTest, ImageVersion112IsRefused) {
  TestObject object = WithMain();
  object.image_version = 112;
  EXPECT_FALSE(Read(BuildContainer(object)));
  EXPECT_EQ("Error: .obj or .lib file Incompatible version! (file uses V112, linker requires V113 to V113)\n", errors_);
}

TEST_F(ObjectReaderTest, TargetFamilies) {
  struct Case {
    int family;
    bool has_core;
    uint8_t core;
    bool accepted;
  } cases[] = {
      {kPic18, false, 0, false},
      {kPic16Ext, true, container::kCorePic16, true},
      {kPic16, true, container::kCorePic16Enhanced, false},
      {kPic16, true, container::kCorePic18, false},
      {kPic18, true, container::kCorePic18, true},
  };
  for (const Case& c : cases) {
    Start(c.family);
    TestObject object = WithMain();
    object.has_core = c.has_core;
    object.core = c.core;
    EXPECT_EQ(c.accepted, Read(BuildContainer(object))) << c.family << " " << int(c.core);
    if (!c.accepted) {
      EXPECT_EQ("Error: .obj or .lib file wrong or incompatible target type\n", errors_);
    }
  }
}

TEST_F(ObjectReaderTest, ClockFrequenciesMustAgree) {
  TestObject fast = WithMain();
  fast.clock = 8000000;
  TestObject none;
  TestObject other;
  other.clock = 20000000;
  EXPECT_TRUE(Read(BuildContainer(fast)));
  EXPECT_TRUE(Read(BuildContainer(none)));
  EXPECT_EQ(8000000u, reader_->link_clock_frequency);
  EXPECT_FALSE(Read(BuildContainer(other)));
  EXPECT_EQ("Error: .obj or .lib different clock frequencies specified\n", errors_);
}

TEST_F(ObjectReaderTest, WrongSectionTagNamesTheExpectedOne) {
  TestObject object = WithMain();
  object.global_var_tag = container::kTagStructSection;
  EXPECT_EQ("Expected VAR_SECTION, code:0x05", ReadFailure(BuildContainer(object)));
  ASSERT_EQ(0u, errors_.find(" Bytes:0x00 0x00 0x02 "));
  EXPECT_EQ(std::string(" Bytes:").size() + 32 * 5 + 1, errors_.size());
}

// An id that names nothing of its object marks the file as damaged: it is
// refused when read, not taken later for a fault of the linker.
TEST_F(ObjectReaderTest, ReferencesThatNameNothingAreRefused) {
  using namespace ardix;
  const TestObject good = CallsLabelsScopesObject(container::kCorePic18);
  TestObject type = good, var = good, jump = good, call = good;
  type.globals[1].type_id = 0x77;
  var.functions[0].body.code[1] = Instr(INSTR_W_TO_MEM, kModeVar, 0x77, 0, 0, 5);
  TestScope inner = *jump.functions[1].body.code[0].scope;
  inner.code.back() = Instr(INSTR_GOTO, 0, 0x77, 0, 0, 8);
  jump.functions[1].body.code[0] = NestedScope(inner);
  std::vector<TestElement>& helper_code = call.functions[0].body.code;
  helper_code.insert(helper_code.begin(), Instr(INSTR_CALL, 0, 0x77, 0, 0, 5));
  const struct {
    const TestObject& object;
    const char* message;
  } cases[] = {
      {type, "Data Type not found id:0x1"},
      {var, "Var not found id:0x1"},
      {jump, "Jump destination label not found id:0x1"},
      {call, "Called function not found id:0x1"},
  };
  for (const auto& c : cases) {
    Start(kPic18);
    std::string text = "no exception";
    try {
      Read(BuildContainer(c.object));
    } catch (const CBadObjException& e) {
      text = e.Text();
    }
    EXPECT_EQ(0u, text.find(c.message)) << text;
  }
  Start(kPic18);
  EXPECT_TRUE(Read(BuildContainer(good))) << errors_;
}

TEST_F(ObjectReaderTest, ListStringsSectionIsNoPartOfTheFormat) {
  TestObject object = WithMain();
  object.before_file_section = std::string("\x0F\x00\x00\x02", 4);
  EXPECT_EQ("Expected FILE_SECTION, code:0x04", ReadFailure(BuildContainer(object)));
}

TEST_F(ObjectReaderTest, DuplicateFileIdInOneObject) {
  TestObject object = WithMain();
  object.file_ids = {1, 1};
  EXPECT_EQ("Error: duplicate IDs detected, original ID:0x00000001", ReadFailure(BuildContainer(object)));
  Start(kPic18);
  EXPECT_TRUE(Read(BuildContainer(WithMain())));
  EXPECT_TRUE(Read(BuildContainer(WithMain())));
}

TEST_F(ObjectReaderTest, IndexSizeMismatch) {
  TestObject object = WithMain();
  object.index_size = 2;
  EXPECT_EQ(
      "Error: Array index size does not match linker '-idx' option. Expected:1 byte(s), while array index size "
      "of 2 byte(s) used",
      ReadFailure(BuildContainer(object)));
  Start(kPic18);
  // A library member of the other size is left out without a word.
  EXPECT_TRUE(Read(BuildContainer(object) + BuildContainer(WithMain()), true));
  EXPECT_EQ(1u, program_->functions.size());
  EXPECT_EQ("", errors_);
}

TEST_F(ObjectReaderTest, PointerSizeMismatch) {
  TestObject object = WithMain();
  object.pointer_size = 1;
  EXPECT_EQ("Pointer size of 1 byte(s) when 2 byte(s) expected ", ReadFailure(BuildContainer(object)));
}

TEST_F(ObjectReaderTest, LibraryStopsAtItsFirstBadMember) {
  TestObject second = WithMain();
  second.image_version = 112;
  TestObject third;
  third.functions.push_back({"third", {}, 0, false});
  EXPECT_FALSE(Read(BuildContainer(WithMain()) + BuildContainer(second) + BuildContainer(third), true));
  EXPECT_EQ(1u, program_->functions.size());
  EXPECT_EQ(nullptr, Function("third"));
}

TEST_F(ObjectReaderTest, BasicTypeNamesOnlyForTheBasicCompiler) {
  for (uint8_t compiler : {container::kCompilerZorbel, container::kCompilerArdix}) {
    Start(kPic18);
    TestObject object = WithMain();
    object.compiler_id = compiler;
    object.types = {{0x10, "word", container::kKindSimple, 16, 0}};
    ASSERT_TRUE(Read(BuildContainer(object)));
    const uint32_t id = IdMap().MapId(0x10);
    if (compiler == container::kCompilerZorbel) {
      EXPECT_EQ(0xF0000007u, id);  // the built-in "unsigned int"
    } else {
      ASSERT_NE(nullptr, VarTable().LookupDataType(id));
      EXPECT_EQ("word", VarTable().LookupDataType(id)->name);
    }
  }
}

TEST_F(ObjectReaderTest, ReadsTheArdixCompilersObject) {
  const std::string folder = std::string(TARVIX_TEST_TMP) + "/reader_ardix_" + std::to_string(::getpid());
  ::mkdir(std::string(TARVIX_TEST_TMP).c_str(), 0777);
  ::mkdir(folder.c_str(), 0777);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/prog.c", "void main(void){}\n"));
  platform::ProcessOptions options;
  options.working_folder = folder;
  options.stdout_path = folder + "/compiler.txt";
  options.stderr_to_stdout = true;
  platform::ProcessResult result =
      platform::RunProgram({std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", "PIC18F452", "prog.c"}, 60000, options);
  ASSERT_EQ(0, result.exit_code);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/prog.obj", &bytes));
  ASSERT_TRUE(Read(bytes)) << errors_;
  EXPECT_EQ("", errors_);
  EXPECT_EQ(1u, program_->global_scope.code.size());
  for (CObjFunction* function : program_->functions) EXPECT_EQ(function, FunctionTable().FindFunctionById(function->id));
  EXPECT_EQ(container::kCompilerArdixPlusPlus, reader_->compiler_id);
  EXPECT_EQ(113, reader_->version);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
