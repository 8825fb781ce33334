#include "pic16/pic16_routines.h"

#include <string>
#include <vector>

#include "driver/compiler_settings.h"
#include "model/function.h"
#include "model/instr_description.h"
#include "model/model_test_support.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {
namespace {

class Pic16RoutinesTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    GetModelSettings().Pic16Build = true;
    InstallPic16Routines();
  }
  void TearDown() override {
    GetVariantRoutines() = VariantRoutines();
    Settings().DevMode = false;
    ModelTest::TearDown();
  }
  static SInstr Record(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index = 0,
                       uint32_t extra = 0) {
    SInstr record;
    record.code = code;
    record.kind = kind;
    record.operand = operand;
    record.byte_index = byte_index;
    record.extra = extra;
    return record;
  }
};

TEST_F(Pic16RoutinesTest, InterruptLowIsAnOrdinaryName) {
  const struct {
    const char* name;
    bool handler;
  } kCases[] = {{"interrupt", true}, {"interrupt_low", false}, {"Interrupt", false}, {"interrupts", false}};
  for (const auto& c : kCases) {
    bool low = true;
    EXPECT_EQ(Pic16IsInterruptName(c.name, &low), c.handler) << c.name;
    EXPECT_FALSE(low) << c.name;
  }
}

TEST_F(Pic16RoutinesTest, UnresolvedJumps) {
  CFunction* fn = global->CreateFunction("fn", Type("void"), 0, nullptr);
  uint32_t file = uint32_t(global->GetFileId("t.c"));
  CLabel* named = fn->GetLabelRef("l");
  ASSERT_NE(named, nullptr);
  CLabel* placed = fn->AddLabel("p");
  ASSERT_NE(placed, nullptr);
  auto at = [&](SInstr r, uint16_t line) {
    r.file_id = file;
    r.line = line;
    return r;
  };
  fn->code = {at(Record(INSTR_GOTO_UNRESOLVED, 0, named->id), 3),
              at(Record(INSTR_BRA_UNRESOLVED, 0, named->id), 4),
              // The PIC18 pending conditional branches are no codes here.
              at(Record(47, 0, named->id), 5),
              at(Record(INSTR_GOTO_UNRESOLVED, 0, 9999), 6),
              at(Record(INSTR_GOTO, 0, 4242), 7),
              // An absolute target and a placed label are no faults.
              at(Record(INSTR_GOTO, 0, 0x100, 0, 1), 8),
              at(Record(INSTR_GOTO, 0, placed->id), 9),
              at(Record(INSTR_LABEL, 0, placed->id), 10)};
  for (bool dev : {false, true}) {
    Settings().DevMode = dev;
    reporter.messages.clear();
    Pic16ResolveGotoLabel(fn);
    EXPECT_EQ(reporter.messages,
              (std::vector<std::string>{"t.c(3): error: undefined label 'l'",
                                        "t.c(4): error: undefined label 'l'",
                                        "t.c(6): internal error: label lookup error",
                                        dev ? "t.c(7): error: jump to undefined label '4242'"
                                            : "t.c(7): error: jump to undefined label"}));
  }
}

TEST_F(Pic16RoutinesTest, LinearRangeAdmitsOnlyArrays) {
  uint32_t file = uint32_t(global->GetFileId("t.c"));
  CVar* scalar = global->AddVar("x", Type("unsigned char"), 0, nullptr, nullptr);
  scalar->source_file = file;
  scalar->source_line = 5;
  CVar* wide = global->AddVar("w", Type("unsigned int"), 0, nullptr, nullptr);
  DimensionList four = {4};
  CVar* array = global->AddVar("a", Type("unsigned char"), 0, &four, nullptr);
  CVar* flag = global->AddVar("f", Type("bit"), 0, nullptr, nullptr);
  const std::string refused =
      "t.c(5): error: invalid fixed address for variable 'x' (only arrays can be placed into linear "
      "address range)";
  const struct {
    CVar* var;
    int32_t address;
    bool skip_check;
    bool enhanced;
    std::vector<std::string> messages;
  } kCases[] = {
      {scalar, 0x1FFF, false, true, {refused}},
      {scalar, 0x1FFE, false, true, {}},
      {scalar, kLinearAddressRange, false, true, {refused}},
      {scalar, 0x2000, true, true, {}},  // declared with dimensions or 'far'
      {scalar, 0x1FFF, false, false, {}},
      {array, 0x2000, false, true, {}},
      {scalar, kNoFixedAddress, false, true, {}},
      // The first byte past the variable counts: 0x1FFE + 2.
      {wide, 0x1FFE, false, true,
       {"error: invalid fixed address for variable 'w' (only arrays can be placed into linear "
        "address range)"}},
      // A bit's address counts bits: T4CON's bit 0 (0x417) and bank 31's
      // C_SHAD (0xFE4) are banked bytes; its byte, one long, is compared.
      {flag, 0x417 * 8, false, true, {}},
      {flag, 0xFE4 * 8, false, true, {}},
      {flag, 0x1FFE * 8 + 7, false, true, {}},
      {flag, 0x1FFF * 8 + 3, false, true,
       {"error: invalid fixed address for variable 'f' (only arrays can be placed into linear "
        "address range)"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.var->name + " at " + std::to_string(c.address));
    GetModelSettings().EnhancedCore = c.enhanced;
    reporter.messages.clear();
    c.var->SetAddress(c.address, c.skip_check);
    EXPECT_EQ(c.var->fixed_address, c.address);
    EXPECT_EQ(reporter.messages, c.messages);
  }
}

TEST_F(Pic16RoutinesTest, ListingTexts) {
  CVar* var = global->AddVar("v", Type("unsigned int"), 0, nullptr, nullptr);
  var->id = 0x2A;
  CFunction* plain = global->CreateFunction("main", Type("void"), 0, nullptr);
  SInstr call_with_index = Record(198, 0, plain->id, 3);
  SInstr return_with_operand = Record(200, 0, 5);
  const std::string main_id = [&] {
    char text[16];
    std::snprintf(text, sizeof text, "%x", plain->id);
    return std::string(text);
  }();
  const struct {
    SInstr record;
    std::string line;
  } kCases[] = {
      {Record(284, 0, 0), ""},
      {Record(40, 0, 0), "\t*unknown instruction* (0x28)\n"},
      {Record(47, 0, 0), "\t*unknown instruction* (0x2f)\n"},
      {Record(46, 0, 0), "\tBRANCH label (unresolved yet)\n"},
      {Record(199, 0, 0, uint16_t(-3)), "\tGOTO $ - 3\n"},
      {Record(199, 0, 0, 0), "\tGOTO label 0\n"},
      {Record(199, 0, 0xAB, 0, 1), "\tGOTO 0xab\n"},
      {Record(175, 2, 0x2A, 1, 1), "\tV(0x002A)[1] -> IRP\n"},
      {Record(175, 2, 0x2A, 0, 0), "\t&V(0x002A).high -> IRP\n"},
      {Record(175, 2, 0x77, 0, 0), "\t&V(0x??).high -> IRP\n"},
      {return_with_operand, "\tRETURN\n"},
      {Record(201, 0, 1), "\tRETFIE\n"},
      {call_with_index, "\tCALL main (0x" + main_id + ")\n"},
      {Record(198, 0, 0x99), "\tCALL ??? (0x99)\n"},
      {Record(198, 0, 0x200, 0, 1), "\tCALL 0x200\n"},
      {Record(115, 2, 0xFF000001, 0, 7), "\tclear STATUS[0].7\n"},
      {Record(114, 2, 0x2A, 1, 3), "\tset V(0x2a)[1].3\n"},
      {Record(119, 2, 0x77, 0, 2), "\tskip if V(0x??)[0].2) set\n"},
      {Record(101, 2, 0x2A, 1), "\t~V(0x2a)[1] -> V(0x2a)[1]\n"},
      {Record(8194, 2, 0xFF000002, 0), "\tINDF[0],c <<= 1 (no C)\n"},
      {Record(96, 2, 0x2A, 1), "\tV(0x2A)[1] -> W\n"},
      {Record(8320, 2, 0xFF000008, 3), "\tINDF1[3] -> W\n"},
      {Record(212, 5, 0), "\t   (heap targeted instruction)\n"},
      {Record(280, 0, 0xAB), "\tFunction start (0xab)\n"},
  };
  for (const auto& c : kCases) EXPECT_EQ(InstrDescriptionLine(c.record), c.line) << c.record.code;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
