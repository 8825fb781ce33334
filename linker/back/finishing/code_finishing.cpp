/*
 * Takes code blocks through repeated passes until a whole pass changes nothing, then checks the
 * placed result. Within a pass each block gets its skip labels, is optimised if the level asks for
 * it, is placed again whenever a repair alters it, and is finally reserved in the ROM map that the
 * blocks share. Between passes the reservations are released, because a change in one block can
 * affect the others. A block's bank_switching_done and change_counter outlive the pass and steer
 * the later ones. CheckPlacedCode reads final addresses, so it has to come after FinishCode.
 */
#include "linker/back/finishing/code_finishing.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#include "linker/back/finishing/bank_selection.h"
#include "linker/back/placement/code_pages.h"
#include "linker/back/placement/code_placement.h"
#include "linker/back/calls/dead_code.h"
#include "linker/back/finishing/label_passes.h"
#include "linker/back/finishing/patterns.h"
#include "linker/back/finishing/skip_passes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/rom_map.h"
#include "linker/model/text_helpers.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// Counts the attempts on one block within one pass: 20 may end in a change, and reaching the 21st
// throws.
constexpr int kAttemptLimit = 20;
constexpr int kChangeLimit = 20;

// Label cleanup, patterns and goto chaining repeat until they settle, and only then does the
// reachability search run. Removing dead code can open new chances for them, so the loop starts
// over until nothing is removed. Once a block has its bank switching, the patterns are left out.
void Optimise(CCodeBlock& block, int level) {
  COpcodeList& list = block.opcodes;
  for (;;) {
    const bool labels_clean = CleanUpLabels(list);
    bool settled = false;
    const bool patterns = !block.bank_switching_done && ApplyPatterns(list, labels_clean, settled);
    const bool chained = list.ChainGotos();
    // Replacements whose last turn left the list alone, with no jump
    // chained after them: another turn of the loop would find the list as
    // it is and change nothing before the reachability search.
    if (chained || (patterns && !settled)) continue;
    MarkReachable(list);
    if (!RemoveDeadCode(list, level, block.function)) return;
  }
}

// Code that overfills the ROM lies partly in the overflow area, where its
// place moves from pass to pass and its page switches never settle: that is
// reported as the overfill it is. `overfill` is the last pass's.
[[noreturn]] void FailCodePages(const CCodeBlock& block, int32_t overfill) {
  // Reservations are released between passes, so in the middle of a pass the map may hold only
  // some of the blocks. The last pass's figure covers the rest.
  overfill = std::max(overfill, RomMap().Overfill());
  if (overfill > 0) ThrowRomOverfill(overfill);
  throw CGeneralException("Failed to complete adding of code page switching to code section:" + block.GetName());
}

// One block of one pass; true when it changed anything the other blocks
// may see.
bool FinishBlock(CodeBlocks& blocks, CCodeBlock& block, bool fixed, int level, int32_t overfill,
                 bool& pass_changed) {
  COpcodeList& list = block.opcodes;
  // FixFarSkips measures from each skip to its landing label, so the labels have to exist before
  // later steps insert or remove code.
  AddSkipLabels(list);
  if (level > 0) Optimise(block, level);
  if (!block.bank_switching_done) {
    // The flag outlives the pass: selections go in once per block, and Optimise reads it in later
    // passes.
    block.bank_switching_done = 1;
    AddBankSwitching(list, level);
  }
  for (int attempt = 1;; ++attempt) {
    if (attempt == 1) blocks.PlaceBlock(block, fixed);
    bool changed = false;
    if (FixFarSkips(list)) {
      blocks.PlaceBlock(block, fixed);
      changed = true;
    }
    CleanUpLabels(list);
    if (attempt > kAttemptLimit) FailCodePages(block, overfill);
    bool check_only = false;
    if (Core() != kPic18) {
      // The sixth attempt, or the eleventh change charged to the block, turns keep on for the
      // analysis, well before the limits of 20 end the link.
      const bool keep = attempt > 5 || block.change_counter > 10;
      const bool removed = list.RemoveOrphanPageSwitches();
      const bool added = AddCodePageElements(list);
      if (AnalyseCodePages(list, block, keep))
        changed = true;
      else
        changed = added || removed || changed;
      if (!changed)
        check_only = true;
      else
        blocks.PlaceBlock(block, fixed);
    }
    if (changed && !check_only) {
      // Only the first change of a pass is charged, and to the block that made it. The 21st charge
      // to one block exceeds kChangeLimit and ends the link, so blocks that keep disturbing each
      // other cannot loop for ever.
      if (!pass_changed) ++block.change_counter;
      pass_changed = true;
    }
    if (block.change_counter > kChangeLimit) {
      if (!changed) break;
      FailCodePages(block, overfill);
    }
    if (!changed) break;
  }
  list.ClearSkipLabels();
  CleanUpLabels(list);
  if (Core() == kPic18) {
    // A shorter branch draws the code around it closer, which can bring another branch into reach,
    // so the block is placed and searched again until none is left.
    while (ShortenBranches(list)) {
      pass_changed = true;
      blocks.PlaceBlock(block, fixed);
    }
  }
  return blocks.ReserveBlock(block, fixed);
}

std::string SourceText(const COPCODE& op) {
  const SourcePos pos = op.position.Get();
  // This file id stands for no source position. Like an unknown file or no current program, it
  // yields an empty text, and the message simply ends earlier.
  if (pos.file_id == 0xFFFFFFFF) return "";
  const CObjProgram* program = CurrentProgram();
  const CObjSrcFile* file = program ? program->FindSourceFile(pos.file_id) : nullptr;
  if (!file) return "";
  return ", in source file:'" + file->path + "' line:" + std::to_string(pos.line);
}

// Whether a relative branch reaches its destination from where it lies.
bool Reaches(COPCODE& op) {
  LABEL_USER* user = AsLabelUser(&op);
  // RCALL shares its kind with CALL, so only the name tells them apart. The range test below
  // depends on the order of the opcode kinds.
  const bool rcall = op.kind() == kCALL && std::string(op.GetName()) == "RCALL";
  if (!user || !((op.kind() >= kBC && op.kind() <= kBZ) || rcall)) return true;
  const int64_t target = user->GetLabelAddress();
  if (Core() == kPic18) {
    // PIC18 addresses count bytes, and the offset counts 2-byte words from the next instruction. A
    // BZ at 0x100 aimed at 0x200 gives (0x200 - 0x102) / 2 = 127 and just fits; 0x202 gives 128
    // and does not.
    const int64_t words = (target - (static_cast<int64_t>(op.address()) + 2)) / 2;
    const bool long_reach = op.kind() == kBRA || rcall;
    return long_reach ? words >= -1024 && words <= 1023 : words >= -128 && words <= 127;
  }
  if (Core() == kPic16Ext && op.kind() == kBRA) {
    // Addresses here count words, so nothing is halved: from 0x100 to 0x200 is 255, the furthest
    // forward reach.
    const int64_t words = target - static_cast<int64_t>(op.address()) - 1;
    return words >= -256 && words <= 255;
  }
  return true;
}

}  // namespace

bool FinishCode(CodeBlocks& blocks, int level, bool developer) {
  EnsurePatternTable();
  for (auto& block : blocks.blocks()) block->change_counter = 0;
  if (level != 0) {
    std::vector<CObjFunction*> functions;
    for (auto& block : blocks.blocks())
      if (block->function && !block->bank_switching_done) functions.push_back(block->function);
    PresetEntryBanks(functions);
  }
  bool reserved = true;
  int32_t overfill = 0;
  for (;;) {
    bool pass_changed = false;
    // Reset in each pass, so only the final pass decides the result.
    reserved = true;
    // Fixed blocks reserve their memory first, and the others are then placed around them.
    for (bool fixed : {true, false}) {
      for (size_t i = blocks.size(); i-- > 0;) {
        CCodeBlock& block = blocks[i];
        if (CodeBlocks::IsFixedBlock(block) != fixed) continue;
        reserved &= FinishBlock(blocks, block, fixed, level, overfill, pass_changed);
      }
    }
    // Leaving before the release keeps the final reservations in the map.
    if (!pass_changed) break;
    // Has to be read before the release below, which takes the blocks out of the map.
    overfill = RomMap().Overfill();
    for (size_t i = blocks.size(); i-- > 0;)
      if (!blocks[i].opcodes.empty()) RomMap().Release(blocks[i].opcodes.front()->address());
  }
  for (size_t i = blocks.size(); i-- > 0;) blocks[i].opcodes.SetCodePageTargets();
  for (size_t i = blocks.size(); i-- > 0;) {
    CCodeBlock& block = blocks[i];
    if (!block.function || block.opcodes.empty()) continue;
    block.function->first_address = block.opcodes.front()->address();
    block.function->code_size = static_cast<uint32_t>(block.opcodes.GetCodeSize());
  }
  for (auto& block : blocks.blocks())
    if (!AvoidBoundariesFit(block->opcodes))
      throw CGeneralException("Error: Can't fit Avoid code boundary code in function:" + block->GetName());
  if (level > 0 && developer) {
    WritePatternReport(std::cout);
    std::cout << "\n";
  }
  return reserved;
}

namespace {

// A stream buffer that keeps its text in a string of its own, emptied
// without giving up its room.
class CLineBuffer : public std::streambuf {
 public:
  const std::string& text() const { return text_; }
  void Clear() { text_.clear(); }

 protected:
  // No put area is ever set up, so single characters arrive here and longer runs in xsputn. On eof
  // there is nothing to store, and not_eof still reports success.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) text_.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text_.append(s, static_cast<size_t>(n));
    return n;
  }

 private:
  std::string text_;
};

}  // namespace

bool CheckPlacedCode(CodeBlocks& blocks) {
  bool ok = true;
  // One stream for every text, emptied and set back to a new stream's
  // format before each one.
  CLineBuffer buffer;
  std::ostream text(&buffer);
  const std::ios_base::fmtflags fresh_flags = text.flags();
  const std::streamsize fresh_precision = text.precision();
  const char fresh_fill = text.fill();
  for (auto& block : blocks.blocks()) {
    if (block->function && block->function->prototype) continue;
    for (COPCODE* op : block->opcodes) {
      if (op->size() == 0) continue;
      if (!Reaches(*op)) {
        // Flushing first keeps the error behind the output that came before it.
        std::cout.flush();
        std::cerr << "Error: Branch destination out of range at address:" << HexText(op->address(), 8, true)
                  << " in function:'" << block->GetName() << "'" << SourceText(*op) << std::endl;
        ok = false;
      }
      buffer.Clear();
      // An error state left by one instruction would silence the text of those after it.
      text.clear();
      text.flags(fresh_flags);
      text.precision(fresh_precision);
      text.width(0);
      text.fill(fresh_fill);
      op->WriteText(text, false, false);
      const std::string& line = buffer.text();
      // WriteText itself puts this phrase into the line, so the two wordings must stay identical.
      if (line.find("***Instruction not supported on target!") != std::string::npos) {
        std::cout.flush();
        std::string shown = line;
        while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
        while (!shown.empty() && (shown.front() == '\t' || shown.front() == ' ')) shown.erase(0, 1);
        std::cerr << shown << std::endl;
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace linker
}  // namespace tarvix
