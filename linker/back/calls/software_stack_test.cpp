// The software call stack: converted calls and returns, the return-index
// variable, the tasks of Sys_Yield and the return tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "linker/back/calls/software_stack.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {
namespace {

// Every block lives in blocks_ and every function comes from AddFunction, so a test only describes
// a call graph and then runs the drivers on it. Shapes list the elements in order; a jump shows
// its target after a > sign.
class SoftwareStackTest : public LinkTest {
 protected:
  void SetUp() override {
    Reset(kPic18);
    // The six drivers these tests call return at once while this is true; the first test sets it
    // back.
    Settings().hardware_call_stack = false;
  }
  void TearDown() override {
    blocks_.DeleteAll();
    LinkTest::TearDown();
  }
  // A block: FUNCTION_BEGIN, SCOPE_BEGIN, the calls, RETURN, SCOPE_END,
  // FUNCTION_END.
  CCodeBlock& Block(CObjFunction* f, const std::vector<CObjFunction*>& calls = {}) {
    CCodeBlock& block = blocks_.AddBlock();
    block.BeginFunction(f);
    block.opcodes.PushBack(new SCOPE_BEGIN(kPos, nullptr));
    for (CObjFunction* callee : calls) block.opcodes.PushBack(new CALL(kPos, U32Operand(callee->id), 0));
    block.opcodes.PushBack(new RETURN(kPos, 0));
    block.opcodes.PushBack(new SCOPE_END(kPos));
    block.EndFunction();
    return block;
  }
  // The call count is set by hand and not taken from any CALL, so a test has to keep it in line
  // with the calls it builds: it decides whether the function needs a return-index variable.
  CObjFunction* Fn(const std::string& name, bool software, uint32_t calls = 1) {
    CObjFunction* f = AddFunction(name, next_++);
    f->software_return = software ? 1 : 0;
    f->call_info.call_count = calls;
    return f;
  }
  std::string ShapeOf(CCodeBlock& block) { return Shape(block.opcodes); }

  CodeBlocks blocks_;
  uint32_t next_ = 0x10000400;
};

TEST_F(SoftwareStackTest, WithTheHardwareStackNothingChanges) {
  Settings().hardware_call_stack = true;
  // Marked for software return and counted as called twice, so with the software stack its calls
  // and returns would be converted.
  CObjFunction* f = Fn("f", true, 2);
  CCodeBlock& main = Block(Fn("main", false), {f});
  CCodeBlock& fb = Block(f);
  const std::string before = ShapeOf(main) + "|" + ShapeOf(fb);
  blocks_.AddAllReturnPointSaves();
  blocks_.AddAllReturnLabels();
  blocks_.AddTasksToSysYield();
  blocks_.ConvertAllSwStackCalls();
  blocks_.BuildAllReturnTables();
  blocks_.ConvertAllSwStackReturns();
  EXPECT_EQ(before, ShapeOf(main) + "|" + ShapeOf(fb));
}

TEST_F(SoftwareStackTest, CallsAndReturnsThroughTheSoftwareStack) {
  CObjFunction* once = Fn("once", true, 1);
  CObjFunction* twice = Fn("twice", true, 2);
  CObjFunction* yield = Fn("Sys_Yield", true, 1);
  CObjFunction* my_task = Fn("MyTask", true, 1);
  CCodeBlock& main = Block(Fn("main", false), {once, twice, twice});
  CCodeBlock& once_block = Block(once);
  CCodeBlock& twice_block = Block(twice);
  CCodeBlock& yield_block = Block(yield);
  CCodeBlock& task1 = Block(Fn("Task1", false));
  CCodeBlock& idle = Block(Fn("TaskIdle", false));
  CCodeBlock& my_task_block = Block(my_task);
  (void)task1;
  (void)idle;

  // The order matters: the tables are made from the return labels and tasks collected before them,
  // and the returns are converted once the tables stand.
  blocks_.AddAllReturnPointSaves();
  // One call means one return point, so nothing has to be stored; two calls, or Sys_Yield with its
  // tasks, need the index kept in a variable.
  EXPECT_EQ(0u, once->return_index_var_id);
  EXPECT_NE(0u, twice->return_index_var_id);
  EXPECT_NE(0u, yield->return_index_var_id);
  // The MOVWF at the entry stores the index that the caller left in W.
  EXPECT_EQ("FUNCTION_BEGIN SCOPE_BEGIN MOVWF RETURN SCOPE_END FUNCTION_END", ShapeOf(yield_block));

  blocks_.AddAllReturnLabels();
  blocks_.AddTasksToSysYield();
  EXPECT_EQ(2u, yield->call_info.return_label_ids.size());  // Task1 and TaskIdle, not MyTask
  blocks_.ConvertAllSwStackCalls();
  // Each call becomes a load of the index, a jump to the callee and a label, which is the return
  // point.
  EXPECT_EQ("FUNCTION_BEGIN SCOPE_BEGIN MOVLW GOTO>" + std::to_string(once->id) + " a: MOVLW GOTO>" +
                std::to_string(twice->id) + " b: MOVLW GOTO>" + std::to_string(twice->id) +
                " c: RETURN SCOPE_END FUNCTION_END",
            ShapeOf(main));
  COPCODE* load = *std::next(main.opcodes.begin(), 2);
  // The tables do not exist yet, so the load holds a placeholder until the indexes are known.
  EXPECT_EQ(kReturnIndexPlaceholder, load->literal.Get());
  EXPECT_EQ(kReturnIndexSelector, load->literal_kind.Get());
  EXPECT_TRUE(static_cast<GOTO*>(*std::next(main.opcodes.begin(), 3))->IsMode1());

  blocks_.BuildAllReturnTables();
  blocks_.ConvertAllSwStackReturns();
  // Called once: a jump back to its one return point.
  EXPECT_EQ("FUNCTION_BEGIN SCOPE_BEGIN GOTO>a SCOPE_END a: GOTO>" +
                std::to_string(once->call_info.return_label_ids.front()) + " FUNCTION_END",
            ShapeOf(once_block));
  EXPECT_NE(std::string::npos, ShapeOf(twice_block).find("RET_TABLE_BEGIN"));
  EXPECT_EQ(std::string::npos, ShapeOf(my_task_block).find("RETURN"));
  EXPECT_NE(std::string::npos, ShapeOf(main).find("RETURN"));
}

TEST_F(SoftwareStackTest, ReturnTableSizes) {
  // 62 return points are the most the short form takes; 63 is the first count in the long form and
  // 256 the last one allowed.
  struct Case {
    size_t points;
    const char* form;  // an element only the form has
  } cases[] = {{62, "AVOID_CODE_BOUNDARY_BEGIN"}, {63, "RLNCF"}, {256, "RLNCF"}};
  for (const Case& c : cases) {
    CObjFunction* f = Fn("f" + std::to_string(c.points), true, 2);
    for (size_t i = 0; i < c.points; ++i) f->call_info.return_label_ids.push_back(0x20000000 + i);
    CCodeBlock& block = Block(f);
    BuildReturnTable(block);
    EXPECT_NE(std::string::npos, ShapeOf(block).find(c.form)) << c.points;
    std::map<uint32_t, uint32_t> indexes;
    uint32_t at = 0;
    // Place returns the address that follows the element, so this lays the block out from 0 before
    // the indexes are read from it.
    for (COPCODE* op : block.opcodes) at = op->Place(at);
    ComputeReturnTableIndexes(block.opcodes, indexes);
    // Byte offsets of 4-byte GOTOs, or their number in the long form.
    EXPECT_EQ(c.points > 62 ? 1u : 4u, indexes[0x20000001]) << c.points;
  }
  CObjFunction* big = Fn("big", true, 2);
  // One point over the limit; FAIL is reached only if nothing was thrown.
  for (size_t i = 0; i < 257; ++i) big->call_info.return_label_ids.push_back(0x30000000 + i);
  CCodeBlock& block = Block(big);
  try {
    BuildReturnTable(block);
    FAIL();
  } catch (const CGeneralException& e) {
    EXPECT_EQ("Software call stack return table exceeds maxium length of 256 entries in function:'big'", e.Text());
  }
}

TEST_F(SoftwareStackTest, FptrKeepsItsReturnPointOverItsCalls) {
  CObjFunction* fptr = Fn("__fptr", true, 2);
  CObjFunction* target = Fn("target", false);
  CCodeBlock& block = Block(fptr, {target, target});
  // Run on the single block in the order AddAllReturnPointSaves uses; no call is converted here,
  // so both still show as CALL between the two MOVFF.
  AddReturnPointSave(block);
  ProtectFptrReturnPoint(block);
  EXPECT_EQ("FUNCTION_BEGIN SCOPE_BEGIN MOVWF MOVFF CALL>" + std::to_string(target->id) + " CALL>" +
                std::to_string(target->id) + " RETURN MOVFF SCOPE_END FUNCTION_END",
            ShapeOf(block));
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
