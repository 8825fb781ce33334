// Scopes as code elements, expansion of functions and the startup code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/label_registry.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/renumber_table.h"
#include "linker/model/text_helpers.h"

#include <functional>
#include <sstream>

namespace tarvix {
namespace linker {
namespace {

SInstrRecord Record(uint16_t code, uint8_t mode, uint32_t operand, uint32_t file = 1, uint16_t line = 10) {
  SInstrRecord r;
  r.code = code;
  r.mode = mode;
  r.file_id = file;
  r.line = line;
  r.operand = operand;
  r.byte_index = 0;
  r.extra = 0;
  return r;
}

// Flattens a list into comparable text. A label or label user with a text name gets it appended,
// as in "LABEL _startup" or "GOTO main"; one known only by id shows just its opcode name.
std::vector<std::string> Names(COpcodeList& list) {
  std::vector<std::string> names;
  for (COPCODE* op : list) {
    std::string name = op->GetName();
    if (op->kind() == kLABEL && !static_cast<LABEL*>(op)->name.empty()) name += " " + static_cast<LABEL*>(op)->name;
    if (LABEL_USER* user = AsLabelUser(op))
      if (!user->GetLabelName().empty()) name += " " + user->GetLabelName();
    names.push_back(name);
  }
  return names;
}

class CodeBlocksTest : public LinkTest {
 protected:
  void SetUp() override {
    Reset(kPic18);
    ResetPseudoInstructionFactory();
  }
  // Runs after the test body has returned, when a program declared there no longer exists; the
  // global pointer to it must therefore be reset before the next test.
  void TearDown() override {
    blocks_.Clear();
    CurrentProgram() = nullptr;
    LinkTest::TearDown();
  }
  // The code list takes ownership of the scope, so callers must not delete it. The entry in the
  // function table is what lets the scope expand.
  CObjScope* NewScope(CObjCodeList& into, uint32_t id) {
    auto* scope = new CObjScope;
    scope->id = id;
    FunctionTable().scopes[id] = scope;
    into.Append(scope);
    return scope;
  }
  CodeBlocks blocks_;
};

TEST_F(CodeBlocksTest, EmptyScopeExpandsToItsMarkers) {
  CObjScope scope;
  scope.id = 0x10000010;
  FunctionTable().scopes[scope.id] = &scope;
  CCodeBlock& entry = blocks_.AddBlock();
  scope.Expand(entry);
  EXPECT_EQ(Names(entry.opcodes), std::vector<std::string>({"SCOPE_BEGIN", "SCOPE_END"}));
  EXPECT_TRUE(scope.code.empty());
  // A nested scope that was never registered ends the expansion; the
  // markers leave the code list all the same.
  NewScope(scope.code, 0x10000011);
  // Only the table entry goes; the nested scope itself stays in the code list, which still owns
  // it.
  FunctionTable().scopes.erase(0x10000011);
  EXPECT_THROW(scope.Expand(entry), CPseudoInstrException);
  // The one element left is the nested scope. With the markers still in place the size would be 3.
  EXPECT_EQ(scope.code.size(), 1u);
}

TEST_F(CodeBlocksTest, SourceRange) {
  CObjScope scope;
  scope.code.AppendInstruction(Record(197, 0, 0, 1, 12));
  scope.code.AppendInstruction(Record(197, 0, 0, 2, 7));
  scope.code.AppendInstruction(Record(197, 0, 0, 1, 7));
  SourcePos* first = scope.FirstSourcePos(0xFFFFFFFF);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->file_id, 2u);
  EXPECT_EQ(scope.FirstSourcePos(1)->line, 7);
  EXPECT_EQ(scope.FirstSourcePos(1)->file_id, 1u);
  EXPECT_EQ(scope.LastSourcePos(0xFFFFFFFF)->line, 12);
  EXPECT_EQ(scope.FirstSourcePos(3), nullptr);
}

// Follows the order of a link: functions registered, startup function added, all expanded, then
// the startup block filled several times under changing conditions.
TEST_F(CodeBlocksTest, FunctionsAndStartupCode) {
  CObjProgram program;
  CurrentProgram() = &program;
  // A global block that initialises a variable.
  CObjScope* block = NewScope(program.global_scope.code, 0x10000020);
  // This instruction sits in a scope nested in the global one and is the MOVLW expected between
  // the scope markers below.
  block->code.AppendInstruction(Record(64, 1, 5));
  // Registers the function and its body scope, as AddStartupFunction does for its own; expansion
  // needs the scope entry.
  auto add = [&](const std::string& name, uint8_t prototype, uint8_t no_body) {
    auto* f = new CObjFunction;
    f->id = IdMap().NewInternalId();
    f->name = f->assembler_name = name;
    f->prototype = prototype;
    f->no_body = no_body;
    f->body.id = IdMap().NewInternalId();
    FunctionTable().scopes[f->body.id] = &f->body;
    program.functions.push_back(f);
    FunctionTable().RegisterFunction(f);
    return f;
  };
  add("main", 0, 0)->body.code.AppendInstruction(Record(200, 0, 0));
  add("proto", 1, 0);
  add("empty", 0, 1);
  // Has to come before ExpandFunctions, or "_startup" would have no block and GenerateStartupCode
  // would throw.
  CObjFunction* startup = AddStartupFunction(program);
  EXPECT_EQ(startup->name, "_startup");
  EXPECT_EQ(FunctionTable().FindScopeById(startup->body.id), &startup->body);

  ExpandFunctions(program, blocks_);
  // The three are main, empty and _startup, in program order.
  ASSERT_EQ(blocks_.blocks().size(), 3u);  // no entry for the prototype
  auto it = blocks_.blocks().begin();
  EXPECT_EQ(Names((*it)->opcodes),
            std::vector<std::string>({"FUNCTION_BEGIN", "SCOPE_BEGIN", "RETURN", "SCOPE_END", "FUNCTION_END"}));
  ++it;
  // No scope markers here: with no_body set the body is not expanded at all, not even as an empty
  // scope.
  EXPECT_EQ(Names((*it)->opcodes), std::vector<std::string>({"FUNCTION_BEGIN", "FUNCTION_END"}));

  const std::vector<std::string> without_heap = {"OPTIMISE_OFF", "LABEL _startup", "SCOPE_BEGIN", "MOVLW",
                                                 "SCOPE_END",    "GOTO main",      "OPTIMISE_ON"};
  GenerateStartupCode(program, blocks_);
  EXPECT_EQ(Names(blocks_.FindBlock("_startup")->opcodes), without_heap);
  // Built anew, not twice.
  GenerateStartupCode(program, blocks_);
  EXPECT_EQ(Names(blocks_.FindBlock("_startup")->opcodes), without_heap);

  // A heap allocator that the call tree reached.
  CObjFunction* alloc = add("alloc", 0, 0);
  alloc->thread_number = 0;
  GenerateStartupCode(program, blocks_);
  std::vector<std::string> with_heap = without_heap;
  // The list ends in GOTO main and OPTIMISE_ON, so two before the end is the place of the GOTO;
  // the call lands right after SCOPE_END.
  with_heap.insert(with_heap.end() - 2, "CALL ___heap_init");
  EXPECT_EQ(Names(blocks_.FindBlock("_startup")->opcodes), with_heap);
  // Taking the allocator out of reach again must also remove the call, since the block follows the
  // state at each run.
  alloc->thread_number = 9999;
  GenerateStartupCode(program, blocks_);
  EXPECT_EQ(Names(blocks_.FindBlock("_startup")->opcodes), without_heap);

  EXPECT_EQ(nullptr, blocks_.FindBlock("nothing"));
  // The program is destroyed when this body ends, before TearDown, so the blocks pointing at its
  // functions go first.
  blocks_.Clear();
}

TEST_F(CodeBlocksTest, ReturnLabelsAfterSoftwareStackCalls) {
  CObjFunction* callee = AddFunction("callee", 0x10000050);
  callee->software_return = 1;
  AddFunction("plain", 0x10000051);
  COpcodeList list;
  // Calls one and three go to the software-return callee, call two to a plain function, so two
  // labels are expected and none after the middle call.
  list.PushBack(new CALL(kPos, U32Operand(0x10000050u), 0));
  list.PushBack(new CALL(kPos, U32Operand(0x10000051u), 0));
  list.PushBack(new CALL(kPos, U32Operand(0x10000050u), 0));
  AddReturnLabels(list);
  EXPECT_EQ(Names(list), std::vector<std::string>({"CALL", "LABEL", "CALL", "CALL", "LABEL"}));
  ASSERT_EQ(callee->call_info.return_label_ids.size(), 2u);
  // The second element is the label of the first call, and its id must be the first one recorded
  // with the callee.
  auto* label = static_cast<LABEL*>(*std::next(list.begin()));
  EXPECT_EQ(label->GetLabelId(), callee->call_info.return_label_ids.front());
  EXPECT_EQ(label->mode.Get(), 3);
}

TEST_F(CodeBlocksTest, CopyIdsAndIdDump) {
  CObjVar* local = AddVar("local", 0x30);
  local->global = 0;
  CObjVar* global = AddVar("global", 0x31);
  AddFunction("f", 0x10000050);
  CCopyIdMap first(0x30000000), second(0x40000000);
  // Copy ids count up from the map's base: the first new id gives base + 1, the next base + 2, and
  // a repeated id gets its earlier number. Each map counts by itself.
  EXPECT_EQ(MapCopyId(first, local->id), 0x30000001u);
  EXPECT_EQ(MapCopyId(first, 0x1234), 0x30000002u);  // a label
  EXPECT_EQ(MapCopyId(first, local->id), 0x30000001u);
  EXPECT_EQ(MapCopyId(second, local->id), 0x40000001u);
  // Global variables and functions keep their ids in a copy; only local variables and labels get
  // fresh ones.
  EXPECT_EQ(MapCopyId(second, global->id), global->id);
  EXPECT_EQ(MapCopyId(second, 0x10000050u), 0x10000050u);
  std::ostringstream out;
  WriteId(out, 0x2A);
  EXPECT_EQ(out.str(), "0x0000002A:");
}

TEST_F(CodeBlocksTest, LookupOrdersAndElements) {
  CObjFunction* zeta = AddFunction("zeta", 0x10000030);
  CObjFunction* proto = AddFunction("proto", 0x10000031);
  proto->prototype = 1;
  // The references taken here stay usable through later AddBlock calls and the sort, because the
  // container moves pointers and not blocks.
  CCodeBlock& first = blocks_.AddBlock();
  first.BeginFunction(zeta);
  first.opcodes.PushBack(new NOP(kPos));
  first.EndFunction();
  CCodeBlock& data = blocks_.AddBlock();
  data.name = "UserData";
  data.opcodes.PushBack(new NOP(kPos));
  CCodeBlock& twin = blocks_.AddBlock();
  // Shares its name with the block before it, to show that the first match wins, and stays empty
  // for the address order below.
  twin.name = "UserData";
  CCodeBlock& prototype = blocks_.AddBlock();
  prototype.BeginFunction(proto);
  EXPECT_EQ(&prototype, blocks_.current());

  EXPECT_EQ(&data, blocks_.FindBlock("UserData"));
  EXPECT_EQ(&first, blocks_.FindBlock("zeta"));
  // A mere prefix of "zeta" must not match.
  EXPECT_EQ(nullptr, blocks_.FindBlock("zet"));
  EXPECT_EQ(&first, &blocks_.GetBlockOfFunction(zeta->id));
  // Registered but never expanded: this gives the error that names the function, unlike the
  // unknown id, which gives the hex form.
  CObjFunction* blockless = AddFunction("blockless", 0x10000032);
  const std::pair<std::function<void()>, std::string> failures[] = {
      {[&] { blocks_.GetBlock("zet"); }, "Internal Error:Unable to find function:zet"},
      {[&] { blocks_.GetBlockOfFunction(blockless->id); }, "Internal Error: Failed to find code section for 'blockless'"},
      {[&] { blocks_.GetBlockOfFunction(0x10000999); }, "Internal Error: Failed to find code section ID:0x10000999\n"},
  };
  for (const auto& failure : failures) {
    try {
      failure.first();
      // Reached only when the call returned without throwing.
      ADD_FAILURE() << failure.second;
    } catch (const CGeneralException& e) {
      EXPECT_EQ(failure.second, e.Text());
    }
  }
  EXPECT_EQ(-1, data.fixed_address);
  EXPECT_EQ(-1, data.reserved_size);

  std::vector<COPCODE*> elements;
  blocks_.CollectElements(elements);
  // Three from zeta's block (begin, NOP, end) and one from the first UserData block.
  EXPECT_EQ(4u, elements.size());  // nothing of the prototype's block

  // Equal priorities go by unique name; a block without function by its own.
  EXPECT_TRUE(LessByPriority(&data, &first));
  // Renaming flips the order: "UserData" sorts before "zeta", but "Alpha" before "UserData". The
  // priority of -1 below then outweighs the names.
  zeta->assembler_name = "Alpha";
  EXPECT_TRUE(LessByPriority(&first, &data));
  data.priority = -1;
  EXPECT_TRUE(LessByPriority(&data, &first));

  uint32_t at = 0x100;
  // Place returns the address for the next element, so zeta's block starts at 0x100, behind the
  // data block at 0x80.
  for (COPCODE* op : first.opcodes) at = op->Place(at);
  data.opcodes.front()->Place(0x80);
  EXPECT_TRUE(LessByAddress(&data, &first));
  EXPECT_FALSE(LessByAddress(&twin, &first));  // an empty list goes last
  EXPECT_TRUE(LessByAddress(&first, &twin));
  blocks_.SortByAddress();
  EXPECT_EQ(&prototype, &blocks_[0]);  // never placed: address 0
  EXPECT_EQ(&data, &blocks_[1]);
  // Sorted order is prototype at 0, data at 0x80, zeta at 0x100, and the empty block last.
  EXPECT_EQ(&twin, &blocks_[3]);
  blocks_.Clear();
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
