// Linking of argument placeholders, calls of prototypes and through
// function pointers, extern variables and the live ranges of "$ret".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "linker/back/calls/call_linking.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/routines/linker_routines.h"

namespace tarvix {
namespace linker {
namespace {

// Builds small functions, variables and opcode lists by hand for a PIC18 core. The function table
// keeps plain pointers to the functions, and owned_ holds them until the test ends.
class CallLinkingTest : public LinkTest {
 protected:
  void SetUp() override { Reset(kPic18); }
  void TearDown() override {
    // The functions go first, while the state of the base fixture still stands.
    owned_.clear();
    LinkTest::TearDown();
  }
  // A function (or prototype) with byte parameters and, unless void, "$ret".
  CObjFunction* Function(const std::string& name, int params, bool prototype, bool returns = true) {
    // A prototype and its implementation are made by two calls with the same name; each gets its
    // own id, parameters and "$ret", so a test can tell which side an operand names.
    auto* f = new CObjFunction;
    f->id = NextVarId();
    f->name = f->assembler_name = name;
    f->prototype = prototype ? 1 : 0;
    f->return_type_id = returns ? 0xF0000001 : 0xF0000000;
    for (int i = 0; i < params; ++i)
      f->parameters.AddVar(new CObjVar(NextVarId(), "p" + std::to_string(i), 0xF0000001, 0, f->id,
                                       static_cast<uint8_t>(i)));
    // The "$ret" is created with 0xFFFFFFFF in place of an owner id, while the parameters above
    // name their function from the start.
    if (returns) f->body.variables().AddVar(new CObjVar(NextVarId(), "$ret", 0xF0000001, 0, 0xFFFFFFFF, 0));
    FunctionTable().RegisterFunction(f);
    owned_.emplace_back(f);
    return f;
  }
  // `owner` is the id of a function or of a function-pointer variable. Number 255 asks for the
  // pointer value itself instead of an argument.
  CObjVar* Placeholder(uint32_t owner, uint8_t number) {
    auto* var = new CObjVar(NextVarId(), "arg", 0xF0000001, 0, owner, number);
    vars_->AddVar(var);
    return var;
  }
  // Stores into a variable, as a caller does with an argument; the offset selects the byte.
  static COPCODE* Movwf(const CObjVar* var, int32_t offset = 0) {
    return new MOVWF(kPos, U32Operand(var->id), I32Operand(offset));
  }
  // Reads a variable, which counts as a use of a "$ret".
  static COPCODE* Movf(const CObjVar* var) {
    return new MOVF(kPos, U32Operand(var->id), I32Operand(0), U8Operand(0));
  }
  static COPCODE* Call(const CObjFunction* f) { return new CALL(kPos, U32Operand(f->id), 0); }

  std::vector<std::unique_ptr<CObjFunction>> owned_;
};

void Fill(COpcodeList& list, std::vector<COPCODE*> ops) {
  for (COPCODE* op : ops) list.PushBack(op);
}

TEST_F(CallLinkingTest, CallsOfAPrototypeTakeTheImplementation) {
  CObjFunction* proto = Function("add", 1, true);
  CObjFunction* body = Function("add", 1, false);
  CObjVar* proto_param = proto->GetParam(0);
  CObjVar* proto_ret = proto->FindReturnVar();
  COpcodeList list;
  // The same prototype is called twice, so the second call meets variables that the first has
  // already replaced and unregistered, and must still be redirected.
  Fill(list, {Movwf(proto_param), Call(proto), Movf(proto_ret), Movwf(proto_param), Call(proto), Movf(proto_ret)});
  EXPECT_TRUE(ResolveExternalCalls(list));
  std::vector<uint32_t> ids;
  for (COPCODE* op : list) ids.push_back(op->kind() == kCALL ? AsLabelUser(op)->GetLabelId() : op->GetRegisterId());
  const uint32_t p = body->GetParam(0)->id, r = body->FindReturnVar()->id;
  EXPECT_EQ((std::vector<uint32_t>{p, body->id, r, p, body->id, r}), ids);
  // The prototype's variables have to be gone from the table, not just from the list.
  EXPECT_EQ(nullptr, FindVar(proto_param->id));
  EXPECT_EQ(nullptr, FindVar(proto_ret->id));
}

TEST_F(CallLinkingTest, UnresolvedCallsAreListedWithABlankLineBetween) {
  CObjFunction* foo = Function("foo", 0, true);
  CObjFunction* bar = Function("bar", 0, true);
  COpcodeList list;
  Fill(list, {Call(foo), Call(bar)});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ResolveExternalCalls(list));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, errors.find("Error: Unresolved external symbol, function:foo\n")) << errors;
  // The newline in front of "Error" is the separator that is written from the second message on.
  EXPECT_NE(std::string::npos, errors.find("\nError: Unresolved external symbol, function:bar\n")) << errors;
  COpcodeList unknown;
  // An id that belongs to no function is no unresolved symbol: it throws instead of returning
  // false.
  unknown.PushBack(new CALL(kPos, U32Operand(0x10000999u), 0));
  EXPECT_THROW(ResolveExternalCalls(unknown), CGeneralException);
}

TEST_F(CallLinkingTest, PlaceholdersBecomeParameters) {
  CObjFunction* f = Function("f", 2, false);
  CObjVar* second = Placeholder(f->id, 1);
  COpcodeList list;
  auto* scope = new SCOPE_BEGIN(kPos, nullptr);
  // The scope list and the MOVWF share one placeholder, so both ways of naming a variable, by
  // pointer and by id, are covered.
  scope->variables.push_back(second);
  Fill(list, {scope, Movwf(second, 0)});
  ResolveCallArguments(list);
  EXPECT_EQ(f->GetParam(1)->id, list.items().back()->GetRegisterId());
  EXPECT_EQ(f->GetParam(1), scope->variables.front());
  EXPECT_EQ(0x10, f->GetParam(1)->parameter_flags & 0x10);

  // The function has parameters 0 and 1 only, so number 3 has no target; the message shows it as
  // two hex digits.
  CObjVar* missing = Placeholder(f->id, 3);
  COpcodeList bad;
  bad.PushBack(Movwf(missing));
  try {
    ResolveCallArguments(bad);
    FAIL();
  } catch (const CBadVarException& e) {
    EXPECT_EQ("Function arg not found:f arg numb:0x03", e.Text());
  }
}

TEST_F(CallLinkingTest, ArgumentsOfPointerCallsGoToTheArgumentBlock) {
  // A function-pointer type taking (int, char).
  auto* type = new CObjDataType;
  type->id = 0x10000F00;
  type->kind = CObjDataType::kFunctionPointer;
  type->bit_size = 16;
  type->members.reset(new CObjVarList(type));
  // Member 0 stands for the return type, here void; the arguments start at member 1.
  type->members->vars().push_back(new CObjVar(0, "", 0xF0000000, 0, 0xFFFFFFFF, 0));
  type->members->vars().push_back(new CObjVar(0, "", 0xF0000009, 0, 0xFFFFFFFF, 0));
  type->members->vars().push_back(new CObjVar(0, "", 0xF0000001, 0, 0xFFFFFFFF, 0));
  ASSERT_TRUE(RegisterType(type));
  CObjVar* pointer = AddVar("handler", 0xFFFFFFFF, type->id);
  COpcodeList list;
  // The pointer value, byte 1 of the int and byte 0 of the char, in this order.
  Fill(list, {Movwf(Placeholder(pointer->id, 255), 0), Movwf(Placeholder(pointer->id, 0), 1),
              Movwf(Placeholder(pointer->id, 1), 0)});
  // Without __fptr the very first element throws before an operand is changed, so the same list
  // can be resolved again below.
  EXPECT_EQ("Error: Unresolved external symbol, function:__fptr",
            [&] {
              try {
                ResolveCallArguments(list);
              } catch (const CGeneralException& e) {
                return e.Text();
              }
              return std::string("no exception");
            }());
  CObjFunction* fptr = Function("__fptr", 1, false);
  ResolveCallArguments(list);
  std::vector<int32_t> offsets;
  for (COPCODE* op : list) {
    EXPECT_EQ(fptr->GetParam(0)->id, op->GetRegisterId());
    offsets.push_back(op->offset.Get());
  }
  // The pointer value is at 0. Byte 1 of argument 0 is at 1 + 0 + 1 = 2, and argument 1 follows
  // the two-byte int at 1 + 2 + 0 = 3.
  EXPECT_EQ((std::vector<int32_t>{0, 2, 3}), offsets);
  // The type leaves the table before it is deleted, or the table would keep a pointer to freed
  // memory.
  VarTable().RemoveDataType(type->id);
  delete type;
}

TEST_F(CallLinkingTest, ExternsLinkToTheirDefinitions) {
  CObjVar* definition = AddVar("x", 0x20);
  CObjVar* declaration = AddVar("x", 0xFFFFFFFF);
  declaration->flags = 1;
  declaration->global = 1;
  definition->global = 1;
  // The two "text" variables differ in type id but are both pointers, which is enough for a match.
  CObjVar* text = AddVar("text", 0x22, 0xF0000003);
  text->global = 1;
  text->pointer_level = 1;
  CObjVar* text_decl = AddVar("text", 0xFFFFFFFF, 0xF0000001);
  text_decl->flags = 1;
  text_decl->pointer_level = 1;
  // The extern "wide" has another type than its definition and neither is a pointer, so this pair
  // must fail.
  CObjVar* wide = AddVar("wide", 0xFFFFFFFF, 0xF0000009);
  wide->flags = 1;
  CObjVar* narrow = AddVar("wide", 0x24);
  narrow->global = 1;
  CObjVar* nowhere = AddVar("nowhere", 0xFFFFFFFF);
  nowhere->flags = 1;
  ASSERT_TRUE(VarTable().CheckGlobalVars());

  COpcodeList list;
  // The MOVFF names the extern "x" as its second operand, which shows that both operands are
  // linked.
  Fill(list, {new MOVFF(kPos, U32Operand(text->id), I32Operand(0), U32Operand(declaration->id), I32Operand(0)),
              Movf(text_decl)});
  testing::internal::CaptureStderr();
  std::list<CObjVar*> reported;
  EXPECT_TRUE(LinkExternVars(list, reported));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(definition->id, list.front()->GetSecondRegisterId());
  EXPECT_EQ(text->id, list.items().back()->GetRegisterId());

  CodeBlocks blocks;
  // Two blocks use the mismatched variable, yet the text expected below holds a single message for
  // it: the list of reported declarations is shared between the blocks.
  for (int i = 0; i < 2; ++i) blocks.AddBlock().opcodes.PushBack(Movf(wide));
  blocks.AddBlock().opcodes.PushBack(Movf(nowhere));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(blocks.LinkAllExternVars());
  EXPECT_EQ("Error:Linking externs failed, extern declaration and variable declaration types are different for "
            "variable:'wide'\nError: Failed to resolve external:nowhere\n",
            testing::internal::GetCapturedStderr());
  blocks.DeleteAll();
}

TEST_F(CallLinkingTest, ReturnValueLifetimes) {
  CObjFunction* own = Function("own", 0, false);
  CObjFunction* nothing = Function("nothing", 0, false, false);
  CObjFunction* callee = Function("callee", 0, false);
  CodeBlocks blocks;
  for (CObjFunction* f : {own, nothing}) {
    CCodeBlock& block = blocks.AddBlock();
    block.BeginFunction(f);
    // The first call has a use of the result after it and the second has none, which gives both
    // places where an end marker can go.
    Fill(block.opcodes, {Call(callee), new NOP(kPos), Movf(callee->FindReturnVar()), new NOP(kPos), Call(callee),
                         new NOP(kPos), new RETURN(kPos, 0)});
    block.EndFunction();
  }
  CCodeBlock& called = blocks.AddBlock();
  called.BeginFunction(callee);
  called.EndFunction();
  // The lifetime search compares the owner id of a "$ret", so the owners are bound before it runs.
  blocks.BindReturnVars();
  blocks.AddAllReturnVarLifetimes();
  // The first end marker stands right before the MOVF and the second right after its call. The
  // function never names its own "$ret", so the begin marker falls back to the place before
  // FUNCTION_END.
  EXPECT_EQ("FUNCTION_BEGIN CALL>" + std::to_string(callee->id) +
                " NOP VAR_LIFETIME_END MOVF NOP CALL>" + std::to_string(callee->id) +
                " VAR_LIFETIME_END NOP RETURN VAR_LIFETIME_BEGIN FUNCTION_END",
            Shape(blocks[0].opcodes));
  // A void function has no "$ret", so there is no range to begin.
  EXPECT_EQ(std::string::npos, Shape(blocks[1].opcodes).find("VAR_LIFETIME_BEGIN"));
  blocks.DeleteAll();
}

TEST_F(CallLinkingTest, PointerCallsNeedTheDispatchRoutine) {
  auto* type = new CObjDataType;
  type->id = 0x10000F10;
  type->kind = CObjDataType::kFunctionPointer;
  ASSERT_TRUE(RegisterType(type));
  CObjProgram program;
  COpcodeList list;
  // The call target is the id of the type, not of a function.
  list.PushBack(new CALL(kPos, U32Operand(type->id), 0));

  // Before the linker has made its routines the pointer call fails the link.
  try {
    ResolveExternalCalls(list);
    ADD_FAILURE() << "no exception";
  } catch (const CGeneralException& e) {
    EXPECT_EQ("Error: Unresolved external symbol, function:__fptr", e.Text());
  }

  GenerateLinkerRoutines(Core(), 4000000, program.functions, program.rom_objects);
  CObjFunction* fptr = program.functions.back();
  EXPECT_EQ("__fptr", fptr->name);
  ASSERT_NE(nullptr, fptr->GetParam(0));
  EXPECT_NE(nullptr, fptr->FindReturnVar());
  // The earlier attempt threw before it changed the call, so the same list now resolves.
  EXPECT_TRUE(ResolveExternalCalls(list));
  EXPECT_EQ(fptr->id, AsLabelUser(list.front())->GetLabelId());
  // These functions were made outside the Function helper and are not in owned_, so the test
  // deletes them itself.
  for (CObjFunction* f : program.functions) delete f;
  program.functions.clear();
  VarTable().RemoveDataType(type->id);
  delete type;
}

TEST_F(CallLinkingTest, GlobalReturnVarsOfPointerCallsTakeTheDispatchersOwn) {
  CObjVar* ret = AddVar("$ret", 0xFFFFFFFF);
  ret->global = 1;
  CodeBlocks blocks;
  blocks.AddBlock().opcodes.PushBack(Movf(ret));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(blocks.ResolveAllIndirectReturnVars());
  EXPECT_EQ("Internal Error: Failed to resolve __fptr return var:$ret\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(nullptr, FindVar(ret->id));  // no global "$ret" is left

  CObjFunction* fptr = Function("__fptr", 1, false);
  // A new variable is needed, as the failed run has removed the first one from the table.
  CObjVar* again = AddVar("$ret", 0xFFFFFFFF);
  again->global = 1;
  blocks.AddBlock().opcodes.PushBack(Movf(again));
  // The first block still names the removed variable; once it is erased, index 0 is the block
  // added last.
  blocks.blocks().erase(blocks.blocks().begin());
  EXPECT_TRUE(blocks.ResolveAllIndirectReturnVars());
  EXPECT_EQ(fptr->FindReturnVar()->id, blocks[0].opcodes.front()->GetRegisterId());
  blocks.DeleteAll();
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
