// Vectors, block priorities, placement of whole blocks in program memory and
// the assembly text of all blocks.
#include <iostream>
#include <map>
#include <sstream>

#include "linker/back/placement/code_placement.h"
#include "linker/front/object_symbols.h"
#include "linker/model/code_blocks.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/model/text_helpers.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kInt1ContextId = 0xF8000000;
constexpr uint32_t kInt1BContextId = 0xF8000001;
// Destination operand that leaves the result in W instead of writing it back to the register.
constexpr uint8_t kToW = 0;
// The vectors come from no source line.
PosOperand NoPosition() { return PosOperand(SourcePos{0xFFFFFFFF, 0}); }

// These routines get 10 more in the priority sum than other functions of the same thread, which
// puts them behind those in the order.
bool IsDelayOrRomGet(const std::string& name) {
  static const char* const kNames[] = {"delay_us", "delay_10us", "delay_100us", "delay_ms", "delay_s", "__rom_get"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

// The block list holds its blocks through pointers, so the returned reference stays good while
// further blocks are added.
CCodeBlock& AddVectorBlock(CodeBlocks& blocks, const std::string& name, int32_t priority, int32_t address) {
  CCodeBlock& block = blocks.AddBlock();
  block.name = name;
  block.priority = priority;
  block.fixed_address = address;
  return block;
}

// OPTIMISE_OFF, the jump (after `extra`), OPTIMISE_ON.
void AddJump(CCodeBlock& block, const std::string& target, bool nop_first) {
  block.opcodes.PushBack(new OPTIMISE_OFF(NoPosition()));
  if (nop_first) block.opcodes.PushBack(new NOP(NoPosition()));
  block.opcodes.PushBack(new GOTO(NoPosition(), target));
  block.opcodes.PushBack(new OPTIMISE_ON(NoPosition()));
}

std::string Hex8(uint32_t value) { return HexText(value, 8, true); }

}  // namespace

// Adds the vector blocks and gives the blocks their priority; a lower number comes first. Vectors,
// interrupt functions and "_startup" take 1 to 5, while other functions of thread 0 start at 1000.
void CodeBlocks::AddVectorsAndPriorities(bool icd2, int level) {
  const int32_t base = RomMap().GetRomBase();
  const bool pic18 = Core() == kPic18 || Core() == kPic18Ext;
  const int32_t interrupt_vector = base + (pic18 ? 8 : 4);
  const int32_t low_vector = base + 24;

  CCodeBlock& reset = AddVectorBlock(*this, "_resetvector", 2, base);
  // On kPic18Ext the reset block exists but gets no opcodes, and WriteCode passes over a block
  // without opcodes.
  if (Core() != kPic18Ext) {
    AddJump(reset, "_startup", icd2);
    // Reserves the whole gap up to the interrupt vector, 8 on PIC18 and 4 otherwise, so that no
    // other block is placed between the two.
    reset.reserved_size = pic18 ? 8 : 4;
  }

  CCodeBlock* interrupt = nullptr;
  CCodeBlock* interrupt_low = nullptr;
  for (auto& block : blocks_) {
    const std::string name = block->GetName();
    if (name == "interrupt") {
      interrupt = block.get();
    } else if (name == "_startup") {
      block->priority = 3;
    } else if (name == "interrupt_low") {
      interrupt_low = block.get();
    } else if (block->function) {
      const CObjFunction& f = *block->function;
      const int32_t thread = static_cast<int32_t>(f.thread_number);
      const int32_t depth = static_cast<int32_t>(f.call_height);
      // The thread counts in hundreds and the call height is added: "delay_ms" in thread 0 at
      // height 1 gets (0 + 20) * 100 + 1 = 2001. Heights below 100 keep neighbouring threads
      // apart.
      block->priority = (thread + (IsDelayOrRomGet(f.name) ? 20 : 10)) * 100 + depth;
    }
  }

  if (interrupt && Core() != kPic18Ext) {
    CCodeBlock& vector = AddVectorBlock(*this, "_interruptVector", 1, interrupt_vector);
    COpcodeList& code = vector.opcodes;
    if (Core() == kPic16) {
      code.PushBack(new OPTIMISE_OFF(NoPosition()));
      // The interrupted code may have left any bank selected, and selecting one would change
      // STATUS before it is saved. Bank selection therefore stays off until W is stored and STATUS
      // has been read.
      code.PushBack(new BANK_OFF(NoPosition()));
      code.PushBack(new MOVWF(NoPosition(), U32Operand(kInt1ContextId), I32Operand(0)));
      // SWAPF copies STATUS into W without changing the flags, which MOVF would do to Z. The saved
      // value has its halves exchanged, so the code that restores it must swap again.
      code.PushBack(new SWAPF(NoPosition(), U32Operand(kStatusId), I32Operand(0), U8Operand(kToW)));
      code.PushBack(new BANK_ON(NoPosition()));
      code.PushBack(new MOVWF(NoPosition(), U32Operand(kInt1BContextId), I32Operand(0)));
      code.PushBack(new SWAPF(NoPosition(), U32Operand(kPclathId), I32Operand(0), U8Operand(kToW)));
      // Offset 0 of this variable holds STATUS, offset 1 PCLATH and offset 2 the low byte of FSR0.
      // The restoring code depends on this layout.
      code.PushBack(new MOVWF(NoPosition(), U32Operand(kInt1BContextId), I32Operand(1)));
      code.PushBack(new SWAPF(NoPosition(), U32Operand(kFsr0LId), I32Operand(0), U8Operand(kToW)));
      code.PushBack(new MOVWF(NoPosition(), U32Operand(kInt1BContextId), I32Operand(2)));
      code.PushBack(new GOTO(NoPosition(), "interrupt"));
      code.PushBack(new OPTIMISE_ON(NoPosition()));
      // The size is fixed before the final code is known: eight instructions, plus room for the
      // bank and page selections among them. Level 0 gets the larger reserve.
      vector.reserved_size = level > 0 ? 12 : 18;
    } else {
      AddJump(vector, "interrupt", false);
      vector.reserved_size = Core() == kPic16Ext ? 3 : 4;
    }
    interrupt->priority = 2;
  }

  if (interrupt_low) {
    if (Core() == kPic16 || Core() == kPic16Ext)
      throw CGeneralException("Error: target does not support low priority interrupt, remove function:" +
                              interrupt_low->GetName() + "()\n");
    CCodeBlock& vector = AddVectorBlock(*this, "_interruptVectorLow", 4, low_vector);
    AddJump(vector, "interrupt_low", false);
    vector.reserved_size = 4;
    interrupt_low->priority = 5;
  }
}

int32_t CodeBlocks::FixedAddressOf(const CCodeBlock& block) {
  // -1 stands for no fixed address. An address on the block itself wins over one given to its
  // function.
  if (block.fixed_address != -1) return block.fixed_address;
  if (block.function && block.function->has_fixed_address) return static_cast<int32_t>(block.function->fixed_address);
  return -1;
}

// A reserved size replaces the measured one, even if the code is shorter. PlaceBlock and
// ReserveBlock both ask here, so they work with the same size.
int32_t CodeBlocks::PlacementSize(CCodeBlock& block) {
  return block.reserved_size > 0 ? block.reserved_size : block.opcodes.GetCodeSize();
}

// Gives the opcodes their addresses but does not take the space; ReserveBlock does that. In the
// free pass the next block must wait for it, or it could be offered the same memory. A block that
// finds no room keeps its old addresses.
void CodeBlocks::PlaceBlock(CCodeBlock& block, bool fixed_pass) {
  const int32_t size = PlacementSize(block);
  uint32_t address = 0;
  if (fixed_pass) {
    address = static_cast<uint32_t>(FixedAddressOf(block));
  } else {
    SRomBlock* free_block = RomMap().FindFreeBlock(static_cast<uint32_t>(size));
    if (!free_block) {
      std::cerr << "Failed to allocate memory for:" << block.GetName() << "\n";
      return;
    }
    address = free_block->start;
  }
  PlaceCodeList(block.opcodes, address);
}

bool CodeBlocks::ReserveBlock(CCodeBlock& block, bool fixed_pass) {
  const int32_t size = PlacementSize(block);
  std::string map_name = block.GetUniqueName();
  // Pads short names to 17 characters so that the signatures line up in the map; longer names are
  // not cut.
  if (map_name.size() < 17) map_name.resize(17, ' ');
  if (block.function)
    map_name += SignatureText(*block.function);
  else
    map_name += block.name;
  map_name += " ";
  const int32_t address = FixedAddressOf(block);
  if (fixed_pass) {
    if (RomMap().AllocateFixed(static_cast<uint32_t>(address), static_cast<uint32_t>(size), map_name)) return true;
    // Configuration words and other user data outside program memory have
    // no place in the map.
    if (block.GetName() == "UserData") return true;
    // Overlapping fixed code would leave a HEX image with two owners of one
    // address: that fails the link.
    std::cout.flush();
    std::cerr << "Error: Failed to reserve fixed address memory for: '" << block.GetName()
              << "' address:" << Hex8(static_cast<uint32_t>(address)) << " size:" << size << "\n";
    std::cerr.flush();
    return false;
  }
  // Running out of room here is only a warning and the result stays true; false comes from the
  // fixed pass alone.
  if (!RomMap().Allocate(static_cast<uint32_t>(size), map_name)) {
    std::cerr << "Warning: Failed to allocate memory for:'" << block.GetName()
              << "' address:" << Hex8(static_cast<uint32_t>(address)) << " size:" << size << "\n";
    std::cerr.flush();
  }
  return true;
}

// Needed only where return addresses are not kept on the hardware stack. The index map is filled
// before the first block is patched, and both passes use the same map.
void CodeBlocks::PatchReturnIndexes() {
  if (Settings().hardware_call_stack) return;
  std::map<uint32_t, uint32_t> indexes;
  ComputeAllReturnTableIndexes(indexes);
  for (auto& block : blocks_) block->opcodes.SetReturnLabelLiterals(indexes);
  for (auto& block : blocks_) block->opcodes.ResolveTaskIds(indexes);
}

// The blocks must have been placed before, since each ORG takes the address of the block's first
// opcode.
void CodeBlocks::WriteCode(std::ostream& out, bool assembly_only) {
  for (auto& block : blocks_) {
    if (block->function && block->function->prototype) continue;
    // A block without code has no address to give.
    if (block->opcodes.empty()) continue;
    out << "\tORG " << Hex8(block->opcodes.front()->address()) << "\n";
    try {
      // The function label is written only with the marker flag, and the
      // text must assemble.
      block->opcodes.WriteAllText(out, !assembly_only, true);
    } catch (const CGeneralException& e) {
      // The opcode text routines do not know their block, so its name is added to the message
      // here.
      throw CGeneralException(e.Text() + " in Function '" + block->GetName() + "'");
    }
  }
}

}  // namespace linker
}  // namespace tarvix
