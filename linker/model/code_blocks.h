// All code of the link: one block per function body (between FUNCTION_BEGIN
// and FUNCTION_END) or per named run of code without function (user data,
// vectors, tables), each with its code list; the two block orders; and the
// drivers that run one pass over every block for the link.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CObjFunction;
class CObjProgram;
class CPINSTRUCT;

class CCodeBlock {
 public:
  // Lets the pseudo-instruction expand itself into the block's code.
  void Expand(CPINSTRUCT& pseudo);
  // Records the function and appends its FUNCTION_BEGIN.
  void BeginFunction(CObjFunction* owner);
  void EndFunction();
  void SetFixedAddress(int32_t address) { fixed_address = address; }

  // The function's name, else the block's own name.
  std::string GetName() const;
  // The function's assembly name, else the block's own name.
  std::string GetUniqueName() const;

  COpcodeList opcodes;
  CObjFunction* function = nullptr;
  int32_t priority = 0;
  uint8_t bank_switching_done = 0;
  int32_t change_counter = 0;
  std::string name;  // of a block without function
  int32_t fixed_address = -1;
  int32_t reserved_size = -1;
};

// Placement order: the address of the first element; a block with an empty
// list sorts after every other one.
bool LessByAddress(const CCodeBlock* a, const CCodeBlock* b);
// Priority, then unique name.
bool LessByPriority(const CCodeBlock* a, const CCodeBlock* b);

class CodeBlocks {
 public:
  using Blocks = std::vector<std::unique_ptr<CCodeBlock>>;

  Blocks& blocks() { return blocks_; }
  size_t size() const { return blocks_.size(); }
  CCodeBlock& operator[](size_t index) { return *blocks_[index]; }

  // Appends a new empty block and makes it the current one.
  CCodeBlock& AddBlock();
  CCodeBlock* current() { return current_; }
  // The first block of that name in container order; none when absent.
  CCodeBlock* FindBlock(const std::string& name);
  // The same, throwing when there is none.
  CCodeBlock& GetBlock(const std::string& name);
  // The first block of the function; throws when there is none.
  CCodeBlock& GetBlockOfFunction(uint32_t function_id);
  // The pointers of every element of every block in order, except blocks
  // whose function is a prototype; the list does not own them.
  void CollectElements(std::vector<COPCODE*>& elements);
  // Destroys the block at the index and takes it out of the container.
  void EraseBlock(size_t index);
  void SortByPriority();
  void SortByAddress();
  void DeleteAll() {
    blocks_.clear();
    current_ = nullptr;
  }
  void Clear() { DeleteAll(); }

  // Per-block drivers.
  void ResolveAllLabels();   // last block to first
  void MatchAllScopeEnds();
  void ResolveAllCallArguments();
  // False when a call stayed unresolved; every block is processed.
  bool ResolveAllExternalCalls();
  // Afterwards no global "$ret" is left in the variable table.
  bool ResolveAllIndirectReturnVars();
  bool LinkAllExternVars();
  void BindReturnVars();
  void AddAllReturnVarLifetimes();
  void RetargetLabelEverywhere(uint32_t from, uint32_t to);
  void ResolveAllOperandValues();
  void CleanUpAllBlocks(int level);  // last block to first
  void CountVarReferences();
  void RemoveAllUnusedVarCode();
  void RemoveAllUnreferencedLocalVars();
  void RemoveUnreferencedFunctions();
  void DropParamsOfUnreachedFunctions();
  // Every use of the removed function's parameters and return variable in
  // every block becomes the kept function's.
  void ReplaceFunctionVars(const CObjFunction& removed, const CObjFunction& kept);
  // Same code: the elements that take room, copied with fresh local ids,
  // compare equal pair by pair.
  static bool HaveEqualCode(CCodeBlock& a, CCodeBlock& b);
  // Software call stack; with the hardware stack (no -swcs) they do nothing.
  void AddAllReturnLabels();
  void AddTasksToSysYield();
  void ConvertAllSwStackCalls();
  void BuildAllReturnTables();
  void ConvertAllSwStackReturns();
  void AddAllReturnPointSaves();
  // Return-point label id -> return table index, over every block.
  void ComputeAllReturnTableIndexes(std::map<uint32_t, uint32_t>& indexes);
  // Numbers the labels of all blocks from 1 and copies the numbers into
  // their users.
  void NumberLabelTargets();

  // Placement in program memory.
  // The reset and interrupt vector blocks and every block's priority;
  // throws for a low-priority interrupt on a 14-bit core.
  void AddVectorsAndPriorities(bool icd2, int level);
  // The fixed address of the block or of its function; -1 for none.
  static int32_t FixedAddressOf(const CCodeBlock& block);
  static bool IsFixedBlock(const CCodeBlock& block) { return FixedAddressOf(block) != -1; }
  // The reserved size when set, else the code size.
  static int32_t PlacementSize(CCodeBlock& block);
  // Places the code at the fixed address (fixed pass) or the first free
  // program memory that fits.
  void PlaceBlock(CCodeBlock& block, bool fixed_pass);
  // Takes the block's final range out of the ROM map; false when a fixed
  // block overlaps code already there (reported), which fails the link.
  bool ReserveBlock(CCodeBlock& block, bool fixed_pass);
  // -swcs: the return-point and task literals from the return tables.
  void PatchReturnIndexes();
  // Every block that is no prototype as assembly text with its ORG line.
  void WriteCode(std::ostream& out, bool assembly_only);
  void WriteAsmCode(std::ostream& out) { WriteCode(out, true); }
  void WriteListingCode(std::ostream& out) { WriteCode(out, false); }

 private:
  Blocks blocks_;
  CCodeBlock* current_ = nullptr;
};

// One block per function that is not a prototype, in program order.
void ExpandFunctions(CObjProgram& program, CodeBlocks& blocks);
// Creates and registers the function "_startup" (the timing, ROM access and
// function pointer routines come before it from the linker-made routines).
CObjFunction* AddStartupFunction(CObjProgram& program);
// Fills the "_startup" block: global initialisation, heap set-up when the
// call tree reaches "alloc", and the jump to "main". Starts afresh each run.
void GenerateStartupCode(CObjProgram& program, CodeBlocks& blocks);
// A LABEL after every CALL of a function that returns through the software
// stack; its id joins the callee's return labels.
void AddReturnLabels(COpcodeList& opcodes);

}  // namespace linker
}  // namespace tarvix
