// A hand-built function, bound to a real device, expanded into opcodes: its
// assembly text assembled by gpasm must give the words the linker encodes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/register_file.h"
#include "linker/front/target_binding.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

// Checks the linker's own opcode encoding against gpasm. A table of pseudo-instruction records is
// filtered for the device's core, put into a function built by hand and expanded; the same opcodes
// then give both the words held in memory and an assembler source. gpasm assembles that source,
// gpdasm lists the result, and the two sets of words are compared address by address. Opcodes must
// be placed before their operands are resolved, and resolved before they are encoded and written.
constexpr uint32_t kL1 = 0xF0FF0001;
constexpr uint32_t kL2 = 0xF0FF0002;
// Core numbers run from 1 to 3, so the mask for all of them sets bits 1, 2 and 3: 2 + 4 + 8 = 0xE.
constexpr int kAll = 0xE;
constexpr int kP16 = 1 << kPic16;
constexpr int kP16E = 1 << kPic16Ext;
constexpr int kP18 = 1 << kPic18;

// One instruction record and the cores that take it. When operand is set, number is ignored. What
// extra means depends on the row: a bit number for TEST_BIT_SKIP_IF_SET, a label id for GOTO_IF_C.
struct Step {
  int families;
  uint16_t code;
  uint8_t mode;
  const char* operand;  // a variable name, or null for the number
  uint32_t number;
  uint16_t offset;
  uint32_t extra;
};

// What the compilers might write for one function; each family takes the
// rows it can run.
const Step kSteps[] = {
    {kAll, 64, 1, nullptr, 0x1234, 1, 0},     // NUM_TO_W
    {kAll, 102, 2, "x", 0, 0, 0},             // W_TO_MEM
    {kAll, 272, 0, nullptr, kL1, 0, 0},       // LABEL L1
    {kAll, 160, 2, "y", 0, 0, 0},             // VAL_ADD_W_TO_W
    {kAll, 161, 1, nullptr, 3, 0, 0},         // VAL_SUB_W_TO_W
    {kAll, 123, 2, "x", 0, 0, 0},             // DEC_MEM_SKIP_IF_Z
    {kAll, 195, 0, nullptr, 0, 0, kL1},       // GOTO_IF_C, guarded
    {kAll, 118, 2, "x", 0, 0, 3},             // TGL_BIT of a byte
    {kAll, 118, 2, "flag", 0, 0, 0},          // TGL_BIT of a bit variable
    {kAll, 119, 2, "x", 0, 0, 1},             // TEST_BIT_SKIP_IF_SET
    {kAll, 194, 0, nullptr, 0, 0, kL2},       // GOTO_IF_NOT_Z after a skip
    {kAll, 105, 2, "x", 0, 0, 0},             // INC_MEM
    {kAll, 101, 2, "y", 0, 0, 0},             // COMP_MEM_TO_MEM
    {kAll, 104, 2, "y", 0, 1, 0},             // CLR_MEM
    {kAll, 173, 2, "x", 0, 0, 0},             // MEM_SWAP_TO_W
    {kAll, 112, 2, "x", 0, 0, 0},             // LSHIFT_MEM_TO_MEM
    {kAll, 116, 2, "flag", 0, 0, kL1},        // GOTO_IF_BIT_SET of a bit variable
    {kAll, 107, 2, "x", 0, 1, kL2},           // GOTO_IF_NEG
    {kAll, 120, 2, "x", 0, 0, 2},             // TEST_BIT_SKIP_IF_CLR
    {kAll, 175, 2, "ptr", 0, 1, 1},           // INDIRECT_BANK through a pointer, guarded
    {kAll, 175, 2, "y", 0, 0, 0},             // INDIRECT_BANK of a variable
    {kAll, 174, 2, "x", 0, 1, 0},             // ADDR_TO_W
    {kAll, 182, 2, "x", 0, 0, 1},             // ADDR_HIGH_TO_W
    {kAll, 272, 0, nullptr, kL2, 0, 0},       // LABEL L2
    {kAll, 165, 1, nullptr, 0x80, 0, 0},      // VAL_OR_W_TO_W
    {kAll, 166, 2, "y", 0, 0, 0},             // VAL_AND_W_TO_W
    {kAll, 164, 1, nullptr, 0x0F, 0, 0},      // VAL_XOR_W_TO_W
    {kAll, 170, 2, "x", 0, 0, 0},             // RSHIFT_VAL_TO_W
    {kAll, 96, 2, "y", 0, 0, 0},              // MEM_TO_W
    {kAll, 199, 0x80, nullptr, kL1, 0, 0},    // GOTO L1
    {kAll, 65, 1, nullptr, 7, 0, 0},          // RETLW
    {kP16E | kP18, 97, 2, "x", 0, 0, 0},      // MEM_ADD_W_ADD_C_TO_W
    {kP16E, 8194, 2, "x", 0, 0, 0},           // LOGICAL_LSHIFT_MEM_TO_MEM
    {kP16E, 8193, 2, "y", 0, 0, 0},           // ARITH_RSHIFT_MEM_TO_W
    {kP16E, 8272, 1, nullptr, 0x08, 0, 0},    // NUM_TO_PCLATH
    {kP18, 142, 2, "x", 0, 1, 0},             // MEM1_TO_MEM2, source
    {kP18, 142, 2, "y", 0, 0, 0},             // destination
    {kP18, 124, 2, "x", 0, 0, 0},             // MEM_SKIP_IF_EQU
    {kP18, 193, 0, nullptr, 0, 0, kL2},       // GOTO_IF_Z after a skip
    {kP18, 131, 2, "y", 0, 0, 0},             // NEG_MEM
    {kP18, 130, 2, "y", 0, 0, 0},             // SET_MEM
    {kP18, 176, 1, nullptr, 5, 0, 0},         // VAL_MUL_W
    {kP18, 213, 0, nullptr, kL2, 0, 0},       // BRANCH_IF_Z
    {kP18, 201, 0, nullptr, 1, 0, 0},         // RETFIE fast
    {kP16, 201, 0, nullptr, 0, 0, 0},         // RETFIE
    {kAll, 200, 0, nullptr, 0, 0, 0},         // RETURN
};

std::string GpasmDevice(const std::string& device) {
  // The first three characters go and the rest turns to lower case, so PIC16F877A becomes 16f877a,
  // the form gpasm takes. The lambda takes unsigned char because tolower is undefined for most
  // negative values.
  std::string name = device.substr(3);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

class ExpandedCodeGpasmTest : public LinkTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExpandedCodeGpasmTest, AssemblesToTheSameWords) {
  const std::string device = GetParam();
  Reset(kNoCore);
  ResetPseudoInstructionFactory();
  ASSERT_TRUE(BindTargetDescription(device, TARVIX_BIN_DIR));
  // Reset left no core set, so the family is known only after the binding above.
  const int family = Core();
  // The variables as an object file declares them: its own ids, which the
  // records use and the pseudo-instructions translate.
  struct Declared {
    const char* name;
    uint32_t local_id;
    uint32_t address;
    uint32_t type_id;
  };
  // flag is a bit variable, so its address counts bits: 0x27 * 8 + 4 = 316 is bit 4 of byte 0x27.
  // The other addresses count bytes.
  const Declared declared[] = {{"x", 1, 0x25, 0xF0000001},
                               {"y", 2, 0x26, 0xF0000001},
                               {"flag", 3, 0x27 * 8 + 4, kBitTypeId},
                               {"ptr", 4, 0x28, 0xF0000007}};
  std::map<std::string, CObjVar*> vars;
  std::map<std::string, uint32_t> local_ids;
  for (const Declared& d : declared) {
    // NewId ties the file's id to the one the linker uses. The records below keep the file's id,
    // so this must come before the expansion.
    auto* var = new CObjVar(IdMap().NewId(d.local_id), d.name, d.type_id, 1, 0xFFFFFFFF, 0);
    var->address = d.address;
    vars_->AddVar(var);
    vars[d.name] = var;
    local_ids[d.name] = d.local_id;
  }

  CObjProgram program;
  auto* function = new CObjFunction;
  function->id = 0x10000400;
  function->name = function->assembler_name = "fn";
  function->body.id = 0x10000401;
  FunctionTable().scopes[function->body.id] = &function->body;
  program.functions.push_back(function);
  FunctionTable().RegisterFunction(function);
  for (const Step& step : kSteps) {
    // On PIC18 the tested bit is 1 << 3 = 8: rows with kP18 in their mask pass, and a row marked
    // kP16 alone is left out.
    if (!(step.families & (1 << family))) continue;
    SInstrRecord r;
    r.code = step.code;
    r.mode = step.mode;
    r.file_id = 1;
    r.line = 1;
    r.operand = step.operand ? local_ids.at(step.operand) : step.number;
    r.byte_index = step.offset;
    r.extra = step.extra;
    function->body.code.AppendInstruction(r);
  }
  CodeBlocks blocks;
  ExpandFunctions(program, blocks);
  COpcodeList& code = blocks.blocks().front()->opcodes;

  // PIC18 addresses count bytes and those of the other two cores count words, so both origins
  // stand for word 0x100.
  const uint32_t origin = family == kPic18 ? 0x200 : 0x100;
  uint32_t at = origin;
  // Every opcode gets its address before any operand is resolved, because some jumps aim at L2,
  // which comes later in the list.
  for (COPCODE* op : code) at = op->Place(at);
  std::ostringstream source;
  source << "\tprocessor " << GpasmDevice(device) << "\n";
  // Names of the STATUS bits by position, one row per core in the order of the core numbers. The
  // source includes no device header, so names in the assembly text have to be defined in it; a
  // null entry writes no line.
  static const char* const kBits[3][8] = {
      {"C", "DC", "Z", "PD", "TO", "RP0", "RP1", "IRP"},
      {"C", "DC", "Z", "PD", "TO", nullptr, nullptr, nullptr},
      {"C", "DC", "Z", "OV", "N", nullptr, nullptr, nullptr},
  };
  for (int bit = 0; bit < 8; ++bit)
    if (kBits[family - 1][bit]) source << kBits[family - 1][bit] << " EQU " << bit << "\n";
  for (uint32_t id : {kStatusId, kFsr0LId, kFsr0HId, kPclathId})
    if (CObjVar* reg = FindVar(id)) source << reg->assembler_name << " EQU " << HexText(reg->GetAddress(), 4, true) << "\n";
  for (const auto& v : vars) source << v.first << " EQU " << HexText(v.second->GetAddress(), 4, true) << "\n";
  source << "\tORG " << HexText(origin, 4, true) << "\n";
  int words = 0;
  for (COPCODE* op : code) {
    op->ResolveOperands();
    op->Encode();
    op->WriteText(source, false, false);
    words += op->size();
  }
  source << "\tEND\n";
  // An empty or very short expansion would pass the comparison below without proving much, so a
  // minimum size is asked for first.
  ASSERT_GT(words, 40);

  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, "expanded_" + GpasmDevice(device) + "_" + std::to_string(::getpid()));
  oracle::ToolResult assembled = oracle::Assemble(folder, "fn", GpasmDevice(device), source.str());
  if (assembled.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << assembled.error;
  ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output << "\n" << source.str();
  oracle::ToolResult listing = oracle::Disassemble(folder + "/fn.hex", GpasmDevice(device));
  ASSERT_TRUE(listing.ok) << listing.error;
  std::map<unsigned, unsigned> theirs = oracle::DisassembledWords(listing.output);

  // gpdasm lists PIC18 code by byte address, the 14-bit cores by word.
  const unsigned step = family == kPic18 ? 2 : 1;
  for (COPCODE* op : code) {
    std::vector<uint16_t> ours = Words(*op);
    for (size_t i = 0; i < ours.size(); ++i) {
      // A two-word opcode at 0x200 on PIC18 covers 0x200 and 0x202; at 0x100 on the other cores it
      // covers 0x100 and 0x101.
      const unsigned word_address = op->address() + step * static_cast<unsigned>(i);
      // The check comes before the lookup because operator[] would add a missing address with the
      // value 0.
      ASSERT_TRUE(theirs.count(word_address)) << Text(*op);
      EXPECT_EQ(ours[i], theirs[word_address])
          << Text(*op) << " at " << HexText(op->address(), 4, true) << " word " << i;
    }
  }
  // The list in code belongs to blocks, so they are cleared only after the last comparison.
  blocks.Clear();
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

// One device for each core the table knows. The parameter doubles as the test name, which works
// because it holds only letters and digits.
INSTANTIATE_TEST_SUITE_P(Devices, ExpandedCodeGpasmTest, ::testing::Values("PIC16F877A", "PIC16F1827", "PIC18F452"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace linker
}  // namespace tarvix
