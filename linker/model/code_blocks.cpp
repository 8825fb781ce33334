/*
 * Fills and looks up the blocks that hold the link's code. The drivers depend on each other:
 * AddStartupFunction has to add its function before ExpandFunctions runs, so that "_startup" gets
 * a block, and GenerateStartupCode then finds that block by name and refills it. AddReturnLabels
 * works later on a list whose calls are already in place.
 */
#include "linker/model/code_blocks.h"

#include <algorithm>

#include "linker/model/function_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/text_helpers.h"
#include "linker/front/pseudo_instruction.h"

namespace tarvix {
namespace linker {

// The container holds pointers, so the returned reference survives later additions and sorts; only
// erasing the block or clearing the container ends it.
CCodeBlock& CodeBlocks::AddBlock() {
  blocks_.emplace_back(new CCodeBlock);
  current_ = blocks_.back().get();
  return *current_;
}

CCodeBlock* CodeBlocks::FindBlock(const std::string& name) {
  for (auto& block : blocks_)
    if (block->GetName() == name) return block.get();
  return nullptr;
}

CCodeBlock& CodeBlocks::GetBlock(const std::string& name) {
  if (CCodeBlock* block = FindBlock(name)) return *block;
  throw CGeneralException("Internal Error:Unable to find function:" + name);
}

// The error text tells two cases apart: a known function without a block is given by name, an
// unknown id in hex.
CCodeBlock& CodeBlocks::GetBlockOfFunction(uint32_t function_id) {
  CObjFunction* function = FindFunctionById(function_id);
  if (function)
    for (auto& block : blocks_)
      if (block->function == function) return *block;
  throw CGeneralException("Internal Error: Failed to find code section " +
                          (function ? "for '" + function->name + "'" : "ID:" + HexText(function_id, 8, true) + "\n"));
}

void CodeBlocks::CollectElements(std::vector<COPCODE*>& elements) {
  for (auto& block : blocks_) {
    // Blocks without a function, such as user data, pass this test and are collected.
    if (block->function && block->function->prototype) continue;
    for (COPCODE* op : block->opcodes) elements.push_back(op);
  }
}

void CodeBlocks::EraseBlock(size_t index) {
  // The comparison comes before the erase, which destroys the block and would leave current_
  // dangling.
  if (blocks_[index].get() == current_) current_ = nullptr;
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CodeBlocks::SortByPriority() {
  std::stable_sort(blocks_.begin(), blocks_.end(),
                   [](const std::unique_ptr<CCodeBlock>& a, const std::unique_ptr<CCodeBlock>& b) {
                     return LessByPriority(a.get(), b.get());
                   });
}

void CodeBlocks::SortByAddress() {
  std::stable_sort(blocks_.begin(), blocks_.end(),
                   [](const std::unique_ptr<CCodeBlock>& a, const std::unique_ptr<CCodeBlock>& b) {
                     return LessByAddress(a.get(), b.get());
                   });
}

void CCodeBlock::Expand(CPINSTRUCT& pseudo) { pseudo.Expand(opcodes); }

void CCodeBlock::BeginFunction(CObjFunction* owner) {
  function = owner;
  PosOperand pos(SourcePos{function->source_file_id, function->source_line});
  AppendOpcode(opcodes, new FUNCTION_BEGIN(pos, function));
}

void CCodeBlock::EndFunction() {
  SourcePos at;
  if (function) at = SourcePos{function->body.source_file_id, function->body.end_line};
  AppendOpcode(opcodes, new FUNCTION_END(PosOperand(at), function));
}

std::string CCodeBlock::GetName() const { return function ? function->name : name; }

std::string CCodeBlock::GetUniqueName() const { return function ? function->assembler_name : name; }

bool LessByAddress(const CCodeBlock* a, const CCodeBlock* b) {
  // An empty list has no first address; it goes last.
  if (a->opcodes.empty()) return false;
  // Two empty lists give false in both directions, so they count as equal; std::stable_sort needs
  // that and keeps their order.
  if (b->opcodes.empty()) return true;
  return a->opcodes.front()->address() < b->opcodes.front()->address();
}

bool LessByPriority(const CCodeBlock* a, const CCodeBlock* b) {
  if (a->priority != b->priority) return a->priority < b->priority;
  return a->GetUniqueName() < b->GetUniqueName();
}

void ExpandFunctions(CObjProgram& program, CodeBlocks& blocks) {
  for (CObjFunction* function : program.functions) {
    if (function->prototype) continue;
    CCodeBlock& block = blocks.AddBlock();
    block.BeginFunction(function);
    // A function without body still gets a block with its two markers, so lookups by name or id
    // find it.
    if (!function->no_body) function->body.Expand(block);
    block.EndFunction();
  }
}

CObjFunction* AddStartupFunction(CObjProgram& program) {
  CObjFunction* function = new CObjFunction;
  function->InitInternal("_startup", kVoidTypeId);
  program.functions.push_back(function);
  CObjFunctionTable& table = FunctionTable();
  table.RegisterFunction(function);
  table.EnterFunction(function);
  // The body must be in the table under its id, since expansion throws for a scope that is not
  // registered.
  table.scopes[function->body.id] = &function->body;
  ++table.scope_counter;
  table.LeaveFunction();
  return function;
}

void GenerateStartupCode(CObjProgram& program, CodeBlocks& blocks) {
  CCodeBlock& entry = blocks.GetBlock("_startup");
  // This also drops the function markers from ExpandFunctions. The block's function pointer stays,
  // so the next run still finds the block by name.
  entry.opcodes.Clear();
  const PosOperand pos(SourcePos{0xFFFFFFFF, 0});
  AppendOpcode(entry.opcodes, new OPTIMISE_OFF(pos));
  AppendOpcode(entry.opcodes, new LABEL(pos, std::string("_startup")));
  // Global initialisers go ahead of the jump, so they run before main.
  program.global_scope.code.Expand(entry);
  CObjFunction* alloc = FunctionTable().FindFunctionByName("alloc");
  // 9999 marks an allocator that the call tree did not reach; the heap set-up is then left out.
  if (alloc && alloc->thread_number != 9999)
    AppendOpcode(entry.opcodes, new CALL(pos, std::string("___heap_init"), 0));
  AppendOpcode(entry.opcodes, new GOTO(pos, std::string("main")));
  AppendOpcode(entry.opcodes, new OPTIMISE_ON(pos));
}

void AddReturnLabels(COpcodeList& opcodes) {
  for (auto it = opcodes.begin(); it != opcodes.end(); ++it) {
    if ((*it)->kind() != kCALL || (*it)->GetName() != std::string("CALL")) continue;
    CObjFunction* callee = static_cast<CALL*>(*it)->GetTargetFunction();
    if (!callee || !callee->software_return) continue;
    const uint32_t id = IdMap().NewInternalId();
    // The iterator moves on to the new label, so the loop continues behind it. A second run over
    // the same list would add another label and id for each such call.
    it = opcodes.items().insert(std::next(it), new LABEL((*it)->position, U32Operand(id), 3));
    callee->call_info.return_label_ids.push_back(id);
  }
}

}  // namespace linker
}  // namespace tarvix
