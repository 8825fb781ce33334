/*
 * Checks the linker's PIC18 encoding by producing the same function twice and comparing the words
 * by address. The records are expanded, placed and encoded in memory, while the matching text
 * lines are assembled by gpasm and read back through gpdasm. Both sides end up as maps from word
 * address to word, and mismatches are reported with the opcode's text.
 */
#include "support/pic18_gpasm_compare.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "linker/front/target_binding.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/text_helpers.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace oracle {

void Pic18GpasmTest::CompareWithGpasm(const std::vector<linker::SInstrRecord>& records,
                                      uint32_t function_id, const std::string& name,
                                      const std::vector<FixedVar>& vars,
                                      const std::vector<GpasmLine>& lines, uint32_t origin,
                                      const std::string& stem, const std::string& equs) {
  listing_.clear();
  // The linker's side: the device, the variables and the function as an
  // object declares them.
  Reset(linker::kNoCore);
  linker::ResetPseudoInstructionFactory();
  ASSERT_TRUE(linker::BindTargetDescription("PIC18F452", TARVIX_BIN_DIR));
  for (const FixedVar& v : vars) {
    auto* var = new linker::CObjVar(linker::IdMap().NewId(v.id), v.name, 0xF0000001, 1, 0xFFFFFFFF, 0);
    var->address = v.address;
    vars_->AddVar(var);
  }
  linker::CObjProgram program;
  auto* function = new linker::CObjFunction;
  function->id = linker::IdMap().NewId(function_id);
  function->name = function->assembler_name = name;
  function->body.id = 0x10000401;
  linker::FunctionTable().scopes[function->body.id] = &function->body;
  program.functions.push_back(function);
  linker::FunctionTable().RegisterFunction(function);
  for (const linker::SInstrRecord& record : records) function->body.code.AppendInstruction(record);
  linker::CodeBlocks blocks;
  linker::ExpandFunctions(program, blocks);
  ASSERT_EQ(linker::PseudoInstructionErrors(), 0);
  linker::COpcodeList& opcodes = blocks.blocks().front()->opcodes;
  uint32_t at = origin;
  // Place returns the address for the next opcode. The whole list is placed before operands are
  // resolved below, because a forward branch needs the address of an opcode further on.
  for (linker::COPCODE* op : opcodes) at = op->Place(at);
  std::map<unsigned, unsigned> ours;
  for (linker::COPCODE* op : opcodes) {
    op->ResolveOperands();
    op->Encode();
    std::vector<uint16_t> words = linker::Words(*op);
    // Keys are word addresses: a two-word opcode at byte 0x200 fills 0x100 and 0x101.
    for (size_t i = 0; i < words.size(); ++i) ours[(op->address() + 2 * unsigned(i)) / 2] = words[i];
  }

  std::ostringstream source;
  source << "\tprocessor 18f452\n\tradix dec\n" << equs;
  // Addresses are streamed in decimal, which the "radix dec" line above makes gpasm read as such.
  for (const FixedVar& v : vars) source << "_" << v.name << " EQU " << v.address << "\n";
  source << "\torg " << origin << "\n" << name << ":\n";
  for (const GpasmLine& line : lines) {
    std::string text = line.theirs ? line.theirs : line.ours;
    // Labels start in the first column and instructions are indented by a tab. A line must not be
    // empty, since back() needs a character.
    const bool label = text.back() == ':';
    source << (label ? "" : "\t") << text << "\n";
  }
  source << "\tend\n";
  // The process id keeps test processes running side by side out of each other's folder.
  const std::string folder = FreshFolder(TARVIX_TEST_TMP, stem + "_" + std::to_string(::getpid()));
  ToolResult assembled = Assemble(folder, stem, "p18f452", source.str());
  // This prefix is the wording RunTool uses when a program cannot be launched. Changing it there
  // would turn the skip on machines without gpasm into a failure.
  if (assembled.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << assembled.error;
  ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output << "\n" << source.str();
  ToolResult listing = Disassemble(folder + "/" + stem + ".hex", "p18f452");
  ASSERT_TRUE(listing.ok) << listing.error;
  std::map<unsigned, unsigned> theirs;
  // gpdasm lists PIC18 words by byte address.
  for (const auto& w : DisassembledWords(listing.output)) theirs[w.first / 2] = w.second;
  // Two empty maps would otherwise agree and the test would pass without comparing a word.
  ASSERT_FALSE(ours.empty());
  // The loop below looks up our words in gpasm's map, so extra words on gpasm's side show up only
  // in this count.
  EXPECT_EQ(ours.size(), theirs.size());
  for (linker::COPCODE* op : opcodes) {
    std::vector<uint16_t> words = linker::Words(*op);
    for (size_t i = 0; i < words.size(); ++i) {
      const unsigned word = (op->address() + 2 * unsigned(i)) / 2;
      ASSERT_TRUE(theirs.count(word)) << linker::Text(*op);
      // Added at the first word only, so a two-word opcode is listed once.
      if (i == 0) listing_ += linker::Text(*op);
      EXPECT_EQ(words[i], theirs[word])
          << linker::Text(*op) << " at " << linker::HexText(op->address(), 4, true) << " word " << i;
    }
  }
  // `opcodes` refers into `blocks`, so the comparison has to be finished before this call.
  blocks.Clear();
  // After a failure the folder stays, with the source and HEX file to look at.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

}  // namespace oracle
}  // namespace tarvix
