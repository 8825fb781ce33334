// The linker's object reader is the judge of every field the writer puts
// into an object: units built through the symbol interfaces are written and
// read back by it.
#include <gtest/gtest.h>

#include <map>

#include "container/object_envelope.h"
#include "container/object_key.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "linker/front/object_test_writer.h"
#include "linker/model/var_table.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "object/object_test_unit.h"

namespace tarvix {
namespace halcyra {

namespace {

using linker::CObjVar;

// Globals of every kind the writer knows, a function with a parameter and
// one with a body, rom strings and a configuration word.
struct SRichUnit : STestUnit {
  SUnitTables tables;
  uint32_t rom_id = 0;

  SRichUnit() {
    auto add = [this](const char* name, const DatatypePtr& type) {
      return global->add_var(std::make_shared<CVar>(At(3), name, type));
    };
    add("g", Type("int"));
    // Placed at a fixed byte address with no bit position, while flag below has both: byte 0x21,
    // bit 3.
    global->add_var(std::make_shared<CVar>(At(4), "fixed", Type("unsigned char"),
                                           AddressValue(0x20u), AddressValue(kNoAddress)));
    global->add_var(std::make_shared<CVar>(At(4), "flag", Type("bit"), AddressValue(0x21u),
                                           AddressValue(3u)));

    // The bit fields a and b fill one byte with 3 + 5 bits, c takes 4 bits of the next and d two
    // bytes more, so the structure has 4 bytes.
    auto s = make_type<CScope>(At(5), "S", global, kStructContainer);
    s->add_member(std::make_shared<CVar>(At(5), "a", Type("unsigned char"), 3));
    s->add_member(std::make_shared<CVar>(At(5), "b", Type("unsigned char"), 5));
    s->add_member(std::make_shared<CVar>(At(5), "c", Type("unsigned char"), 4));
    s->add_member(std::make_shared<CVar>(At(5), "d", Type("int")));
    global->add_type(s);
    add("s", s);

    // The members share their storage, so the size is that of the largest, the 4 bytes of x.
    auto u = make_type<CScope>(At(6), "U", global, kUnionContainer);
    u->add_member(std::make_shared<CVar>(At(6), "x", Type("long")));
    u->add_member(std::make_shared<CVar>(At(6), "y", Type("char")));
    global->add_type(u);
    add("u", u);

    auto e = std::make_shared<CEnumType>(At(7), global, "E", Type("int"));
    global->add_type(e);
    add("e", e);

    // The variable's type is a typedef of a pointer; the linker must see through the name and
    // report one pointer level.
    auto pint = global->create_pointer_type(Type("int"), false, true);
    add("pp", global->make_typedef(At(8), "PI", pint, {}, false, false));

    // The parameters are named a and b like two members of S, so a lookup by name alone would mix
    // them up.
    auto fptr = std::make_shared<CFPtrType>(
        At(9), global, "fp", Type("int"),
        std::vector<std::shared_ptr<CVar>>{std::make_shared<CVar>(At(9), "a", Type("int")),
                                           std::make_shared<CVar>(At(9), "b", Type("char"))});
    global->add_type(fptr);
    add("handler", fptr);

    std::string message;
    global->add_rom_string("abc", &message, &rom_id);
    // Configuration words have no record kind of their own on the reading side: this one must come
    // back as user data with its address and a single value.
    tables.config_words[0x300001] = 0x22;
    tables.clock_frequency = 4000000u;

    auto f = Function("twice", 11);
    auto param = std::make_shared<CVar>(At(11), "v", Type("int"));
    f->add_param(param, boost::none);
    Code(f, {Instr(197, 0, 0, 12)});
    auto main = Function("main", 14);
    Code(main, {Instr(197, 0, 0, 15)});
  }

  std::string Container() const {
    container::ImageWriter image;
    // An EXPECT and not an ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns a string.
    EXPECT_TRUE(serialize_unit(global, tables, image));
    return container::EncodeContainer(image.bytes(), linker::TestKey());
  }
};

class LinkerReaderTest : public linker::ObjectReadingTest {
 protected:
  void SetUp() override {
    // The target is chosen here, before a test body builds its unit, so that building and writing
    // both run under the PIC18 settings.
    linker::ObjectReadingTest::SetUp();
    reset_settings(Pic18Variant());
    reset_messages();
  }
  // Indexes the linker's variables by name, leaving out those owned by a type or a function, whose
  // names may repeat. The pointers are borrowed from the linker's table and are valid only as long
  // as its variables are.
  std::map<std::string, CObjVar*> Globals() {
    std::map<std::string, CObjVar*> globals;
    for (const auto& entry : linker::VarTable().vars()) {
      CObjVar* var = entry.second;
      if (!var->owner_type && var->function_id == container::kNoneId) globals[var->name] = var;
    }
    return globals;
  }
};

TEST_F(LinkerReaderTest, ReadsEveryKindOfGlobalWithItsSize) {
  SRichUnit unit;
  ASSERT_TRUE(Read(unit.Container())) << errors_;
  EXPECT_EQ(errors_, "");
  EXPECT_EQ(reader_->clock_frequency, 4000000u);
  ASSERT_EQ(program_->user_data.size(), 1u);
  EXPECT_EQ(program_->user_data.front()->address, 0x300001u);
  EXPECT_EQ(program_->user_data.front()->values, std::vector<uint32_t>{0x22});
  ASSERT_EQ(program_->rom_objects.size(), 1u);
  EXPECT_EQ(program_->rom_objects.front()->data, (std::vector<uint8_t>{'a', 'b', 'c', 0}));

  // The sizes are those of the PIC18 target: int, the enumeration based on it and the pointer take
  // 2 bytes each. A bit variable counts as one byte here and is told apart by its type further
  // down.
  struct Case {
    const char* name;
    uint32_t bytes;
    uint8_t pointer_level;
  } cases[] = {{"g", 2, 0}, {"fixed", 1, 0}, {"s", 4, 0}, {"u", 4, 0},
               {"e", 2, 0}, {"pp", 2, 1},    {"flag", 1, 0}};
  auto globals = Globals();
  for (const Case& c : cases) {
    // Has to come before the lookup with brackets, which would insert a null pointer for a missing
    // name.
    ASSERT_TRUE(globals.count(c.name)) << c.name;
    CObjVar* var = globals[c.name];
    ASSERT_TRUE(var->GetDataType()) << c.name;
    EXPECT_EQ(var->GetByteSize(), c.bytes) << c.name;
    EXPECT_EQ(var->pointer_level, c.pointer_level) << c.name;
  }
  EXPECT_TRUE(globals.count("handler"));
  EXPECT_TRUE(globals["flag"]->IsBitType());

  CObjVar* s = globals["s"];
  // Stops the test before the loop below goes through a missing member table.
  ASSERT_TRUE(s->GetDataType()->members);
  std::vector<std::string> members;
  for (CObjVar* member : s->GetDataType()->members->vars()) members.push_back(member->name);
  // The bytes of a and b, then of c, then d.
  EXPECT_EQ(members.size(), 3u);
  EXPECT_EQ(members[2], "d");

  auto twice = Function("twice");
  ASSERT_TRUE(twice);
  EXPECT_TRUE(Function("main"));
  EXPECT_EQ(twice->name, "twice");
}

TEST_F(LinkerReaderTest, ReadsTheEnhancedCoreFamilyOnlyOnItsCore) {
  // Replaces the PIC18 settings of SetUp, so the unit is written for a core the reader is not set
  // to.
  reset_settings(Pic16Variant());
  settings().enhanced_core = true;
  STestUnit unit;
  unit.Function("main", 2);
  container::ImageWriter image;
  // Writing has to succeed, since the refusal is expected from the reader. The message is checked
  // as well, so that a failure for another reason does not pass.
  ASSERT_TRUE(serialize_unit(unit.global, SUnitTables(), image));
  std::string bytes = container::EncodeContainer(image.bytes(), linker::TestKey());
  EXPECT_FALSE(Read(bytes));
  EXPECT_NE(errors_.find("incompatible target type"), std::string::npos) << errors_;
}

TEST(LinkerProgram, DeveloperViewShowsWhatWasWritten) {
  // A plain test without the fixture, so it selects the target itself, before the unit is built.
  reset_settings(Pic18Variant());
  SRichUnit unit;
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "halcyra-object-link");
  container::ImageWriter image;
  ASSERT_TRUE(serialize_unit(unit.global, unit.tables, image));
  std::string error;
  ASSERT_TRUE(container::WriteObjectFile(folder + "/t.obj", image.bytes(), linker::TestKey(), &error))
      << error;
  platform::ProcessOptions options;
  // The object is passed by its bare name and the view is read from this folder afterwards, so the
  // linker has to run inside it.
  options.working_folder = folder;
  options.stdout_path = folder + "/link.txt";
  // Both streams go to one file, so a failed check below prints everything the linker said.
  options.stderr_to_stdout = true;
  platform::ProcessResult result = platform::RunProgram(
      {std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro", "-t", "PIC18F452", "-dev", "t.obj"}, 60000,
      options);
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/link.txt", &text));
  EXPECT_EQ(result.exit_code, 0) << text;
  EXPECT_NE(text.find("\nsuccess"), std::string::npos) << text;
  std::string view;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "/tview.txt", &view));
  // Each text may stand anywhere in the view; the order is not checked. The fixed variable appears
  // with its byte address 0x20, while flag appears with a bit address: 0x21 * 8 + 3 = 0x10B.
  const char* shown[] = {
      "User data: 0x00300001 0x00000022",
      "0x61 0x62 0x63 0x00",
      " S ID:",
      "struct u32 members:",
      " U ID:",
      "union u32 members:",
      " fp ID:",
      "func ptr",
      " g        ID:",
      "Fixed Addr:0x00000020",
      "Fixed Addr:0x0000010B",
      " pp        ID:",
      "ptr depth:*",
      " handler        ID:",
      "Func: main ID:",
      "Func: twice ID:",
  };
  for (const char* line : shown) EXPECT_NE(view.find(line), std::string::npos) << line << "\n" << view;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
