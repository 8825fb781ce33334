// Whole programs through vectors, bank and code-page selection, branch
// shortening and placement: gpasm must make the very words we encode, and
// the program must compute the expected values in gpsim (simrun for the
// PIC16F1827).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <iostream>

#include "linker/back/finishing/code_finishing.h"
#include "linker/back/finishing/finishing_harness.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/object_model.h"
#include "linker/model/rom_map.h"
#include "linker/model/text_helpers.h"
#include "linker/model/register_file.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

constexpr uint32_t kStartup = 0x10001000;
constexpr uint32_t kMain = 0x10001001;
constexpr uint32_t kFar = 0x10001002;
constexpr uint32_t kNear = 0x10001003;
constexpr uint32_t kLoop = 0xF0FF2001;

class CodeFinishingGpsimTest : public FinishingHarness {
 protected:
  void Store(CCodeBlock& block, int value, uint32_t var) {
    block.opcodes.PushBack(new MOVLW(kPos, value));
    block.opcodes.PushBack(new MOVWF(kPos, U32Operand(var), I32Operand(0)));
  }
  void Call(CCodeBlock& block, uint32_t id) { block.opcodes.PushBack(new CALL(kPos, U32Operand(id), 0)); }
  void Return(CCodeBlock& block) { block.opcodes.PushBack(new RETURN(kPos, 0)); }
  // A loop on itself where main ends.
  void Stop(CCodeBlock& block) {
    block.opcodes.PushBack(new LABEL(kPos, U32Operand(kLoop), 0));
    block.opcodes.PushBack(new GOTO(kPos, U32Operand(kLoop), 0));
  }
  void Startup() {
    CCodeBlock& startup = Function("_startup", kStartup);
    startup.opcodes.PushBack(new GOTO(kPos, U32Operand(kMain), 1));
    End(startup);
  }
  CObjFunction* FunctionRecord(uint32_t id) {
    for (auto& f : functions_)
      if (f->id == id) return f.get();
    return nullptr;
  }
};

// Writes in all four banks, a call from page 0 to a function fixed at 0x900
// and back, then a call inside page 0 (which needs the page selected back).
TEST_F(CodeFinishingGpsimTest, Pic16F877AInAllBanksAndTwoPages) {
  for (int level : {0, 1}) {
    ASSERT_TRUE(Bind("PIC16F877A"));
    names_.clear();
    const uint32_t v0 = Var("v0", 0x20), v1 = Var("v1", 0xA0), v2 = Var("v2", 0x110), v3 = Var("v3", 0x190);
    const uint32_t r1 = Var("r1", 0x1A0), r2 = Var("r2", 0x120), r3 = Var("r3", 0x21);
    Startup();
    CCodeBlock& main = Function("main", kMain);
    Store(main, 0x11, v0);
    Store(main, 0x22, v1);
    Store(main, 0x33, v2);
    Store(main, 0x44, v3);
    Call(main, kFar);
    Call(main, kNear);
    Store(main, 0x77, r3);
    Stop(main);
    End(main);
    CCodeBlock& far = Function("far", kFar);
    far.function->has_fixed_address = 1;
    far.function->fixed_address = 0x900;
    Store(far, 0x55, r1);
    Return(far);
    End(far);
    CCodeBlock& near = Function("near", kNear);
    Store(near, 0x66, r2);
    Return(near);
    End(near);

    ASSERT_TRUE(Finish(level));
    if (getenv("SHOW_ASM")) std::cerr << Assembly();
    EXPECT_EQ(0x900u, FunctionRecord(kFar)->first_address);
    EXPECT_LT(FunctionRecord(kNear)->first_address, 0x800u);
    const std::string hex = AssembleAndCompare("877a_O" + std::to_string(level));
    if (hex.empty()) GTEST_SKIP() << "gputils not available";
    std::map<unsigned, unsigned> got = Run(hex, 2000, {0x20, 0xA0, 0x110, 0x190, 0x1A0, 0x120, 0x21});
    const std::map<unsigned, unsigned> expected = {{0x20, 0x11}, {0xA0, 0x22}, {0x110, 0x33}, {0x190, 0x44},
                                                   {0x1A0, 0x55}, {0x120, 0x66}, {0x21, 0x77}};
    EXPECT_EQ(expected, got) << "level " << level << "\n" << Assembly();
    blocks_.DeleteAll();
    functions_.clear();
    vars_.reset(new CObjVarList);
  }
}

struct DeviceRun {
  const char* device;
  uint32_t bank_a, bank_b;  // two variables in different banks
  uint32_t counter, count;  // loop counter and its result
  uint32_t far_address;     // where the called function is fixed
  int level;
};

// A counting loop whose exit is a skip on Z over a GOTO (PIC18: becomes BZ,
// the loop's GOTO a BRA), stores in two banks and a call to a function fixed
// far away that stores in a third place.
TEST_F(CodeFinishingGpsimTest, LoopsBanksAndFarCallsOnEachCore) {
  const DeviceRun runs[] = {
      {"PIC18F452", 0x120, 0x230, 0x20, 0x21, 0x900, 1},
      {"PIC18F452", 0x120, 0x230, 0x20, 0x21, 0x900, 0},
      {"PIC16F1823", 0xA0, 0x20, 0x21, 0x22, 0x600, 1},
      {"PIC16F1827", 0xA0, 0x120, 0x21, 0x22, 0x880, 1},
      {"PIC16F1827", 0xA0, 0x120, 0x21, 0x22, 0x880, 0},
  };
  for (const DeviceRun& run : runs) {
    ASSERT_TRUE(Bind(run.device)) << run.device;
    names_.clear();
    const uint32_t a = Var("va", run.bank_a), b = Var("vb", run.bank_b);
    const uint32_t counter = Var("counter", run.counter), count = Var("count", run.count);
    const uint32_t done = 0xF0FF2002, top = 0xF0FF2003;
    Startup();
    CCodeBlock& main = Function("main", kMain);
    COpcodeList& code = main.opcodes;
    Store(main, 5, counter);
    code.PushBack(new CLRF(kPos, U32Operand(count), I32Operand(0)));
    code.PushBack(new LABEL(kPos, U32Operand(top), 0));
    code.PushBack(new DECF(kPos, U32Operand(counter), I32Operand(0), U8Operand(1)));
    code.PushBack(new BTFSC(kPos, U32Operand(0u), U32Operand(kStatusId), I32Operand(0), I32Operand(2)));
    code.PushBack(new GOTO(kPos, U32Operand(done), 0));
    code.PushBack(new INCF(kPos, U32Operand(count), I32Operand(0), U8Operand(1)));
    code.PushBack(new GOTO(kPos, U32Operand(top), 0));
    code.PushBack(new LABEL(kPos, U32Operand(done), 0));
    Store(main, 0x5A, a);
    Call(main, kFar);
    Store(main, 0xA5, b);
    code.PushBack(new LABEL(kPos, U32Operand(kLoop), 0));
    code.PushBack(new CLRWDT(kPos));
    code.PushBack(new GOTO(kPos, U32Operand(kLoop), 0));
    End(main);
    CCodeBlock& far = Function("far", kFar);
    far.function->has_fixed_address = 1;
    far.function->fixed_address = run.far_address;
    Store(far, 0x3C, counter);
    Return(far);
    End(far);

    ASSERT_TRUE(Finish(run.level)) << run.device;
    EXPECT_EQ(run.far_address, FunctionRecord(kFar)->first_address);
    int short_branches = 0, bank_selects = 0, page_elements = 0;
    for (auto& block : blocks_.blocks())
      for (COPCODE* op : block->opcodes) {
        short_branches += op->kind() == kBZ || op->kind() == kBRA;
        bank_selects += op->kind() == kBANK && op->size() > 0;
        page_elements += op->kind() == kCODEPAGE_SWITCH || op->kind() == kCODEPAGE_HOLDER;
      }
    // The code-page analysis never runs on PIC18.
    EXPECT_EQ(Core() == kPic18, page_elements == 0);
    if (Core() == kPic18)
      EXPECT_EQ(3, short_branches) << Assembly();  // BZ done, BRA top and the end loop; the far call stays
    else
      EXPECT_EQ(0, short_branches);
    EXPECT_GT(bank_selects, 0);
    const std::string tag = std::string(run.device) + "_O" + std::to_string(run.level);
    const std::string hex = AssembleAndCompare(tag);
    if (hex.empty()) GTEST_SKIP() << "gputils not available";
    std::map<unsigned, unsigned> got = Run(hex, 3000, {run.bank_a, run.bank_b, run.counter, run.count});
    const std::map<unsigned, unsigned> expected = {
        {run.bank_a, 0x5A}, {run.bank_b, 0xA5}, {run.counter, 0x3C}, {run.count, 4}};
    EXPECT_EQ(expected, got) << tag << "\n" << Assembly();
    blocks_.DeleteAll();
    functions_.clear();
    vars_.reset(new CObjVarList);
  }
}

// PIC18 with -rb 0x800: the reset vector at the ROM base, the interrupt
// vectors 8 and 24 bytes above it, as gpasm assembles them.
TEST_F(CodeFinishingGpsimTest, Pic18VectorsAboveTheRomBase) {
  ASSERT_TRUE(Bind("PIC18F452"));
  RomMap().ReserveBase(0x800);
  Startup();
  CCodeBlock& main = Function("main", kMain);
  Stop(main);
  End(main);
  for (const char* name : {"interrupt", "interrupt_low"}) {
    CCodeBlock& handler = Function(name, name[9] ? 0x10001010 : 0x10001011);
    handler.opcodes.PushBack(new RETFIE(kPos, 0));
    End(handler);
  }
  ASSERT_TRUE(Finish(1));
  const std::map<std::string, uint32_t> vectors = {
      {"_resetvector", 0x800}, {"_interruptVector", 0x808}, {"_interruptVectorLow", 0x818}};
  for (const auto& v : vectors) {
    CCodeBlock* block = blocks_.FindBlock(v.first);
    ASSERT_NE(nullptr, block) << v.first;
    EXPECT_EQ(v.second, block->opcodes.front()->address()) << v.first;
  }
  EXPECT_NE(std::string::npos, Assembly().find("\tORG 0x00000800\n\tGOTO\t_startup\n"));
  if (AssembleAndCompare("vectors18").empty()) GTEST_SKIP() << "gputils not available";
}

// The checks of the placed code: branches out of reach, instructions the
// core lacks, regions that do not fit.
TEST_F(CodeFinishingGpsimTest, PlacedCodeChecks) {
  ASSERT_TRUE(Bind("PIC18F452"));
  CObjProgram program;
  std::unique_ptr<CObjSrcFile> file(new CObjSrcFile);
  file->id = 7;
  file->path = "user.c";
  program.source_files.push_back(std::move(file));
  CObjProgram* previous_program = CurrentProgram();
  CurrentProgram() = &program;
  Startup();
  CCodeBlock& main = Function("main", kMain);
  // A user's BZ to a numeric address out of reach, one to a label out of
  // reach (a BZ is never lengthened), and a BRA within reach.
  BZ* numeric = new BZ(PosOperand(SourcePos{0xFFFFFFFF, 0}), U32Operand(0x4000u));
  numeric->SetAbsoluteTarget();
  main.opcodes.PushBack(numeric);
  BZ* to_label = new BZ(PosOperand(SourcePos{7, 12}), U32Operand(kLoop));
  main.opcodes.PushBack(to_label);
  for (int i = 0; i < 200; ++i) main.opcodes.PushBack(new NOP(kPos));
  BRA* near = new BRA(kPos, U32Operand(0x10u));
  near->SetAbsoluteTarget();
  main.opcodes.PushBack(near);
  Stop(main);
  End(main);
  std::ostringstream errors;
  std::streambuf* old = std::cerr.rdbuf(errors.rdbuf());
  const bool linked = Finish(1);
  std::cerr.rdbuf(old);
  CurrentProgram() = previous_program;
  EXPECT_FALSE(linked);
  EXPECT_EQ("Error: Branch destination out of range at address:" + HexText(numeric->address(), 8, true) +
                " in function:'main'\n"
                "Error: Branch destination out of range at address:" + HexText(to_label->address(), 8, true) +
                " in function:'main', in source file:'user.c' line:12\n",
            errors.str());
  blocks_.DeleteAll();
  functions_.clear();

  ASSERT_TRUE(Bind("PIC16F877A"));
  const uint32_t v = Var("v", 0x20);
  Startup();
  CCodeBlock& f = Function("main", kMain);
  f.opcodes.PushBack(new CPFSEQ(kPos, U32Operand(0u), U32Operand(v), I32Operand(0)));
  f.opcodes.PushBack(new NOP(kPos));
  Stop(f);
  End(f);
  errors.str("");
  old = std::cerr.rdbuf(errors.rdbuf());
  EXPECT_FALSE(Finish(1));
  std::cerr.rdbuf(old);
  EXPECT_EQ("CPFSEQ***Instruction not supported on target!\n", errors.str());
  blocks_.DeleteAll();
  functions_.clear();

  ASSERT_TRUE(Bind("PIC16F877A"));
  Startup();
  CCodeBlock& g = Function("main", kMain);
  g.opcodes.PushBack(new AVOID_CODE_BOUNDARY_BEGIN(kPos, 2));
  for (int i = 0; i < 3; ++i) g.opcodes.PushBack(new NOP(kPos));
  g.opcodes.PushBack(new AVOID_CODE_BOUNDARY_END(kPos));
  Stop(g);
  End(g);
  try {
    Finish(0);
    ADD_FAILURE() << "no exception";
  } catch (const CGeneralException& e) {
    EXPECT_EQ("Error: Can't fit Avoid code boundary code in function:main", e.Text());
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
