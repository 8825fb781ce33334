/*
 * Exercises scopes through the model's public calls: adding, finding, merging and removing
 * variables, types, enumerations, labels and code, plus the path of a target's tgx file. The tests
 * build on a fixture that supplies the global scope, a message reporter and helpers for making
 * types. Many follow one pattern: look something up, change the model, then look it up again, so
 * that a result remembered from before the change would show. Names and ids repeat on purpose,
 * because the order of the lists decides which entry is found.
 */
#include "model/scope.h"

#include <filesystem>
#include <fstream>

#include "model/enum_type.h"
#include "model/function.h"
#include "model/model_test_support.h"
#include "model/operand.h"
#include "model/tgx_path.h"

namespace tarvix {
namespace ardix {
namespace {

using ScopeTest = ModelTest;

TEST_F(ScopeTest, VariableLookUp) {
  CVar* global_x = global->AddVar("x", Type("int"), 0, nullptr, nullptr);
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CVar* local_x = function->AddVar("x", Type("char"), 0, nullptr, nullptr);
  ASSERT_NE(local_x, nullptr);
  EXPECT_EQ(function->FindVar("x", nullptr, true, nullptr), local_x);
  // A leading :: passes over the local x and goes straight to the global one; the next check has a
  // blank and a tab after it, which are skipped.
  EXPECT_EQ(function->FindVar("::x", nullptr, true, nullptr), global_x);
  EXPECT_EQ(function->FindVar(":: \tx", nullptr, true, nullptr), global_x);
  EXPECT_EQ(function->FindVar("", nullptr, true, nullptr), nullptr);

  CScope block(AllocObjectId(), function);
  // The third argument lets the search go on into the enclosing scopes. The block has no x yet, so
  // true reaches the function's and false finds nothing.
  EXPECT_EQ(block.FindVar("x", nullptr, true, nullptr), local_x);
  EXPECT_EQ(block.FindVar("x", nullptr, false, nullptr), nullptr);
  // Only the container itself is checked for duplicates.
  CVar* inner_x = block.AddVar("x", Type("long"), 0, nullptr, nullptr);
  ASSERT_NE(inner_x, nullptr);
  // The function has an x of its own already, so a second one is refused with null and the first
  // stays.
  EXPECT_EQ(function->AddVar("x", Type("long"), 0, nullptr, nullptr), nullptr);
  // A plain block answers for the function around it: name and return type are those of f.
  EXPECT_EQ(block.GetFunction(), function);
  EXPECT_EQ(*block.GetName(), "f");
  EXPECT_EQ(block.GetReturnType(), Type("void"));

  // After merging, found by id but not by name.
  EXPECT_TRUE(function->MergeScope(&block, true));
  // The merge leaves the block's list empty and puts inner_x under the function. Its owner_scope
  // still holds the block's id, so it can be told from the variables f declared itself, and the
  // name x goes on giving local_x.
  EXPECT_TRUE(block.variables.empty());
  EXPECT_EQ(function->FindVar("x", nullptr, false, nullptr), local_x);
  EXPECT_EQ(function->FindVarById(inner_x->id, false), inner_x);
  EXPECT_EQ(global->FindVarById(inner_x->id, false), inner_x);
  EXPECT_EQ(inner_x->owner_scope, block.id);
}

// The unit's look-up by id gives the first variable with the id in the walk
// over the global scope's variables, then each function's in list order
// (own variables with their struct members, parameters, class members),
// whatever changed since the last look-up; ids repeat, so the order counts.
TEST_F(ScopeTest, LookUpByIdKeepsTheWalkOrderThroughChanges) {
  // Asks the global scope, so each check covers the whole unit and not just one function.
  auto find = [this](uint32_t id) { return global->FindVarById(id, false); };
  CVar* g = global->AddVar("g", Type("int"), 0, nullptr, nullptr);
  CFunction* f1 = global->CreateFunction("f1", Type("void"), 0, nullptr);
  CFunction* f2 = global->CreateFunction("f2", Type("void"), 0, nullptr);
  CVar* x = f1->AddVar("x", Type("int"), 0, nullptr, nullptr);
  CVar* y = f2->AddVar("y", Type("int"), 0, nullptr, nullptr);
  EXPECT_EQ(find(g->id), g);
  EXPECT_EQ(find(x->id), x);
  EXPECT_EQ(find(y->id), y);
  // An id beyond the last one given out belongs to no variable. The miss must not spoil the
  // look-ups after it.
  EXPECT_EQ(find(LastObjectId() + 1), nullptr);

  // A view has the id of its variable: the earlier in the walk is found.
  EXPECT_NE(f1->AddTempVarFor(g, Type("char"), 0), nullptr);
  // The view sits in f1, behind the global scope's variables, so g itself is still met first.
  EXPECT_EQ(find(g->id), g);
  CVar* y_view = f1->AddTempVarFor(y, Type("char"), 0);
  // f1 stands before f2 in the function list, so the view in f1 is met before y. Taking the view
  // away must bring y back.
  EXPECT_EQ(find(y->id), y_view);
  EXPECT_TRUE(f1->RemoveVar(y_view));
  EXPECT_EQ(find(y->id), y);

  // Parameters come after the function's own variables.
  CVar* p = new CVar(AllocObjectId(), "p", Type("int"), 0);
  // Only the id is used after the parameters are replaced below, so the test does not depend on p
  // still existing then.
  uint32_t p_id = p->id;
  f2->AddParam(p);
  EXPECT_EQ(find(p_id), p);
  CVar* p_view = f2->AddTempVarFor(p, Type("char"), 0);
  EXPECT_EQ(find(p_id), p_view);
  std::vector<CVar*> no_params;
  // An empty vector takes all parameters away. The view is one of f2's own variables and not a
  // parameter, so it stays and answers for the id until it is removed as well.
  f2->SetParams(&no_params);
  EXPECT_EQ(find(p_id), p_view);
  EXPECT_TRUE(f2->RemoveVarById(p_id));
  EXPECT_EQ(find(p_id), nullptr);

  // A nested scope's variables come under the function when merged.
  CScope block(AllocObjectId(), f1);
  CVar* z = block.AddVar("z", Type("int"), 0, nullptr, nullptr);
  // A block that has not been merged is no part of the unit's walk, even though its parent is f1.
  EXPECT_EQ(find(z->id), nullptr);
  EXPECT_TRUE(f1->MergeScope(&block, true));
  EXPECT_EQ(find(z->id), z);

  // Struct members come with a variable of the type: after a change of its
  // type, and when added to the type later.
  CDataType* rec = Compound(kComplexStruct, "struct rec");
  CVar* a = Member(rec, "a", "int");
  CVar* s = f2->AddVar("s", Type("int"), 0, nullptr, nullptr);
  // s is still an int here, so nothing in the walk leads to the members of rec.
  EXPECT_EQ(find(a->id), nullptr);
  s->SetType(rec, 0, nullptr);
  EXPECT_EQ(find(a->id), a);
  // b joins rec after s has taken the type and after a look-up has been made, so a set of members
  // remembered from then would miss it.
  CVar* b = Member(rec, "b", "char");
  EXPECT_EQ(find(b->id), b);
  // Changing the type back must take both members out of the walk again, including the one added
  // later.
  s->SetType(Type("int"), 0, nullptr);
  EXPECT_EQ(find(a->id), nullptr);
  EXPECT_EQ(find(b->id), nullptr);

  // A method's class members, from the binding on.
  CDataType* cls = Compound(kComplexClass, "class C");
  CVar* count = Member(cls, "count", "int");
  CFunction* tick = global->CreateFunction("tick", Type("void"), 0, nullptr);
  tick->AddParam(new CVar(AllocObjectId(), "this", cls, 1));
  // A parameter called "this" that points to the class is not enough: the members are reached once
  // BindMethod has tied the function to it.
  EXPECT_EQ(find(count->id), nullptr);
  cls->BindMethod(tick);
  EXPECT_EQ(find(count->id), count);

  // The order of the function list, not of the changes: a view made last
  // in the first function hides the variable of a later one.
  CFunction* f3 = global->CreateFunction("f3", Type("void"), 0, nullptr);
  CVar* w = f3->AddVar("w", Type("int"), 0, nullptr, nullptr);
  EXPECT_EQ(find(w->id), w);
  CVar* w_view = f1->AddTempVarFor(w, Type("char"), 0);
  // The view was made after w and after a look-up that gave w, yet f1 comes before f3, so the
  // answer has to change.
  EXPECT_EQ(find(w->id), w_view);

  // A change told while another unit's global scope is the current one.
  CVar* late = nullptr;
  {
    CGlobalScope other(AllocObjectId());
    late = f3->AddVar("late", Type("int"), 0, nullptr, nullptr);
  }
  EXPECT_EQ(find(late->id), late);
}

// The look-ups by name of a scope's variables, types and enumeration
// elements, and the registry's first entry of a scope, give what the walk
// in list order gave, whatever changed since the last look-up; names and
// ids repeat, so the order counts.
TEST_F(ScopeTest, LookUpsByNameKeepTheWalkOrderThroughChanges) {
  // Searches the global scope alone. The owner picks between variables of one name: a class for
  // its static storage, null for a plain variable.
  auto var = [this](const std::string& name, const CDataType* owner) {
    return global->FindVar(name, nullptr, false, owner);
  };
  CDataType* cls = Compound(kComplexClass, "class C");
  EXPECT_EQ(var("x", nullptr), nullptr);
  CVar* x_of_c = global->AddVar("x", Type("int"), 0, nullptr, cls);
  CVar* x = global->AddVar("x", Type("int"), 0, nullptr, nullptr);
  // Both entries are named x and x_of_c is listed first, so the look-up must compare owners and
  // not stop at the first name.
  EXPECT_EQ(var("x", nullptr), x);
  EXPECT_EQ(var("x", cls), x_of_c);
  // Removing the plain x must not take the class's entry of the same name with it.
  EXPECT_TRUE(global->RemoveVar(x));
  EXPECT_EQ(var("x", nullptr), nullptr);
  EXPECT_EQ(var("x", cls), x_of_c);
  // A merged variable stays in the list ahead of a later one of its name.
  CFunction* f = global->CreateFunction("f", Type("void"), 0, nullptr);
  CScope block(AllocObjectId(), f);
  EXPECT_NE(block.AddVar("y", Type("int"), 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(f->FindVar("y", nullptr, false, nullptr), nullptr);
  EXPECT_TRUE(f->MergeScope(&block, true));
  EXPECT_EQ(f->FindVar("y", nullptr, false, nullptr), nullptr);
  // The merged y does not count as a duplicate, so this one is accepted. It stands behind the
  // merged one in the list, and the look-up has to pass over that to reach it.
  CVar* y = f->AddVar("y", Type("char"), 0, nullptr, nullptr);
  EXPECT_EQ(f->FindVar("y", nullptr, false, nullptr), y);

  // A struct is found with and without its keyword, before a later typedef
  // of the bare name; a removed type is not found.
  EXPECT_EQ(Type("rec"), nullptr);
  // The failed look-up just above came before the struct existed; that miss must not be
  // remembered.
  CDataType* rec = Compound(kComplexStruct, "struct rec");
  CDataType* rec_alias = global->AddTypedef("rec", Type("int"), 0);
  ASSERT_NE(rec_alias, nullptr);
  EXPECT_EQ(Type("rec"), rec);
  EXPECT_EQ(Type("struct rec"), rec);
  std::vector<CDataType*> found;
  // Both entries answer to the bare name and come in list order, the struct first, which is why a
  // single look-up gives rec.
  EXPECT_EQ(global->FindDataTypes("rec", &found), 2);
  EXPECT_EQ(found, (std::vector<CDataType*>{rec, rec_alias}));
  // With the struct gone the typedef is next in line for the bare name, while the spelling with
  // the keyword matches nothing any more.
  EXPECT_TRUE(global->RemoveDataTypeById(rec->id));
  EXPECT_EQ(Type("rec"), rec_alias);
  EXPECT_EQ(Type("struct rec"), nullptr);

  // Elements: the first enumeration of the list that has one, also when an
  // earlier enumeration gains it after a later one did.
  int64_t value = 0;
  EXPECT_FALSE(global->FindEnumElement("RED", nullptr, &value, nullptr));
  CEnumInfo* colour = global->AddEnum("colour");
  colour->AddElement("RED", 1);
  CEnumInfo* shade = global->AddEnum("shade");
  shade->AddElement("RED", 5);
  // Both enumerations have RED, with 1 and 5. colour was added first, so the value is 1.
  EXPECT_TRUE(global->FindEnumElement("RED", nullptr, &value, nullptr));
  EXPECT_EQ(value, 1);
  shade->AddElement("BLUE", 7);
  EXPECT_TRUE(global->FindEnumElement("BLUE", nullptr, &value, nullptr));
  EXPECT_EQ(value, 7);
  // shade alone had BLUE, which gave 7. colour stands before shade, so once it gains BLUE the
  // answer must turn to 3. Adding colour at the end of the element's entries would leave shade in
  // front and keep 7, which is why EnumList::ElementAdded drops its index in this case.
  colour->AddElement("BLUE", 3);
  EXPECT_TRUE(global->FindEnumElement("BLUE", nullptr, &value, nullptr));
  EXPECT_EQ(value, 3);
  // A nested scope's enumeration, merged, is the function's but was not
  // declared there.
  CScope inner(AllocObjectId(), f);
  CEnumInfo* tag = inner.AddEnum("tag");
  // These misses come before the element exists, so the look-ups after AddElement cannot rely on
  // what was found here.
  EXPECT_EQ(f->FindOwnEnumOfElement("T1", false), nullptr);
  EXPECT_EQ(inner.FindOwnEnumOfElement("T1", true), nullptr);
  tag->AddElement("T1", 0);
  EXPECT_EQ(inner.FindOwnEnumOfElement("T1", true), tag);
  EXPECT_TRUE(f->MergeScope(&inner, true));
  EXPECT_EQ(f->FindOwnEnumOfElement("T1", false), tag);
  // The flag true accepts only enumerations the scope declared itself. tag came to f by the merge,
  // so it is found with false and not with true.
  EXPECT_EQ(f->FindOwnEnumOfElement("T1", true), nullptr);
  EXPECT_EQ(inner.FindOwnEnumOfElement("T1", false), nullptr);
  // An element the moved enumeration gains goes to its new list.
  tag->AddElement("T2", 1);
  // This works because adding tag to f's list sets its list pointer there, and clearing the old
  // list leaves a pointer to another list alone.
  EXPECT_EQ(f->FindOwnEnumOfElement("T2", false), tag);

  // A scope registered again keeps its first entry.
  CScope a(AllocObjectId(), f);
  CScope b(AllocObjectId(), f);
  EXPECT_EQ(global->GetOuterScope(a.id, b.id), f->id);
  // The second entry would place b inside a at depth 3. Both scopes were first registered under f,
  // so f must remain the scope that encloses the two.
  global->RegisterScope(b.id, a.id, 3);
  EXPECT_EQ(global->GetOuterScope(a.id, b.id), f->id);
}

TEST_F(ScopeTest, OwnerClassSeparatesNames) {
  CDataType* cls = Compound(kComplexClass, "class C");
  CVar* member_storage = global->AddVar("x", Type("int"), 0, nullptr, cls);
  ASSERT_NE(member_storage, nullptr);
  // Storage owned by class C is not seen by a search without an owner, and so does not block the
  // plain x added next.
  EXPECT_EQ(global->FindVar("x", nullptr, false, nullptr), nullptr);
  CVar* plain = global->AddVar("x", Type("int"), 0, nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(global->FindVar("x", nullptr, false, cls), member_storage);
  EXPECT_EQ(global->FindVar("x", nullptr, false, nullptr), plain);
  EXPECT_EQ(global->FindStaticMemberVar("x", cls), member_storage);
  // Without a class there is no static member to find, even though a plain x exists by now.
  EXPECT_EQ(global->FindStaticMemberVar("x", nullptr), nullptr);
}

TEST_F(ScopeTest, FunctionParametersAndMembers) {
  CDataType* cls = Compound(kComplexClass, "class Counter");
  CVar* count = Member(cls, "count", "int");
  CFunction* method = global->CreateFunction("tick", Type("void"), 0, nullptr);
  // Here the class is set directly, without BindMethod; that is enough for the method's own
  // look-ups below.
  method->owner_class = cls;
  method->AddParam(new CVar(AllocObjectId(), "this", cls, 1));
  CVar* x = new CVar(AllocObjectId(), "x", Type("int"), 0);
  method->AddParam(x);

  // Parameters count as duplicates too: a local may not take the name of one.
  EXPECT_EQ(method->AddVar("x", Type("int"), 0, nullptr, nullptr), nullptr);
  bool member = false;
  // Besides the variable the call reports through the flag that it came from the class and is no
  // local or parameter.
  EXPECT_EQ(method->FindVar("count", &member, true, nullptr), count);
  EXPECT_TRUE(member);
  EXPECT_EQ(method->FindVar("x", nullptr, true, nullptr), x);
  // The starting value 9 is no valid index here, so the 1 can only come from the call: "this" is
  // at 0 and x at 1.
  size_t index = 9;
  EXPECT_TRUE(method->GetParamIndex(x->id, &index));
  EXPECT_EQ(index, 1u);
  EXPECT_FALSE(method->GetParamIndex(count->id + 1000, &index));
  EXPECT_EQ(method->FindVarById(count->id, false), count);

  method->is_static = true;
  // Reset first, because the earlier call left it true; otherwise the check could not tell whether
  // this call sets it.
  member = false;
  EXPECT_EQ(method->FindVar("count", &member, true, nullptr), nullptr);
  EXPECT_FALSE(member);
  method->is_static = false;
  CVar* global_count = global->AddVar("count", Type("int"), 0, nullptr, nullptr);
  member = false;
  EXPECT_EQ(method->FindVar("count", &member, true, nullptr), global_count);
  EXPECT_FALSE(member);
}

TEST_F(ScopeTest, FunctionBasics) {
  CFunction* destructor = global->CreateFunction("~Box", Type("void"), 0, nullptr);
  CFunction* constructor = global->CreateFunction("Box", Type("void"), 0, nullptr);
  EXPECT_TRUE(destructor->IsDestructor());
  EXPECT_FALSE(constructor->IsDestructor());
  EXPECT_EQ(constructor->GetPrototypeText(), "void (*)()");
  // The variable for the return value is there from the function's creation, belongs to the
  // function's own scope and is found by its reserved name, even in a function returning void.
  EXPECT_EQ(constructor->FindVar("$ret", nullptr, false, nullptr)->owner_scope, constructor->id);
  EXPECT_TRUE(constructor->FindVar("$ret", nullptr, false, nullptr)->IsReturnValue());

  EXPECT_EQ(constructor->GetInlineBodyId(), 0u);
  constructor->SetInline(true);
  uint32_t body = constructor->GetInlineBodyId();
  EXPECT_NE(body, 0u);
  // Setting the flag a second time must keep the body's id, or whatever refers to the first one
  // would lose its target.
  constructor->SetInline(true);
  EXPECT_EQ(constructor->GetInlineBodyId(), body);

  EXPECT_FALSE(constructor->IsTemplateInstance());
  CTemplate* templ = global->AddTemplate(new CTemplate("Box", kFunctionTemplate));
  EXPECT_TRUE(constructor->SetTemplate(templ));
  TemplArgList args = {CTemplArgPair("T", Type("int"), 0, false)};
  constructor->SetTemplateArgs(args);
  EXPECT_TRUE(constructor->IsTemplateInstance());
  // An instance is known by its template together with the arguments, so both are passed.
  EXPECT_TRUE(constructor->IsInstanceOf(templ, args));
  EXPECT_EQ(constructor->FindTemplateArg("T")->type, Type("int"));
  EXPECT_EQ(constructor->FindTemplateArg("U"), nullptr);
  // Name and kind must both fit: the same name asked for as a class template gives an empty list.
  EXPECT_EQ(global->FindTemplates("Box", kFunctionTemplate), std::vector<CTemplate*>{templ});
  EXPECT_TRUE(global->FindTemplates("Box", kClassTemplate).empty());
}

TEST_F(ScopeTest, SharedParametersAreFreedOnce) {
  CFunction* declared = global->CreateFunction("f", Type("void"), 0, nullptr);
  declared->AddParam(new CVar(AllocObjectId(), "a", Type("int"), 0));
  CFunction* defined = global->CreateFunction("f", Type("void"), 0, nullptr);
  defined->CopyParamsFrom(declared);
  // The second copy is of parameters the function shares already; it must not upset who frees
  // them.
  defined->CopyParamsFrom(declared);
  EXPECT_EQ(defined->GetParam(0), declared->GetParam(0));
  std::vector<CVar*> fresh = {new CVar(AllocObjectId(), "b", Type("char"), 0)};
  // declared gets new parameters and takes them out of the vector, which is left empty. The old
  // one is still in use by defined and so must survive; the checks below read its name after the
  // change.
  declared->SetParams(&fresh);
  EXPECT_TRUE(fresh.empty());
  EXPECT_EQ(declared->GetParam(0)->name, "b");
  EXPECT_EQ(defined->GetParam(0)->name, "a");
  EXPECT_EQ(declared->GetParam(0)->owner_scope, declared->id);
}

TEST_F(ScopeTest, LabelsAndResolution) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CScope block(AllocObjectId(), function);
  // A reference can be made before its label exists. Asking again under the same name gives the
  // same object, so all jumps to one label carry one id.
  CLabel* later_ref = block.GetLabelRef("later");
  EXPECT_EQ(block.GetLabelRef("later"), later_ref);
  CLabel* never_ref = function->GetLabelRef("never");
  EXPECT_EQ(function->GetLabelRef(""), nullptr);

  // The list mixes jumps to a label defined later, a jump to one that is never defined, and an
  // instruction of another kind whose operand merely equals the reference's id.
  InstrList code(4);
  code[0].code = INSTR_GOTO_UNRESOLVED;
  code[0].operand = later_ref->id;
  code[1].code = 41;
  code[1].operand = later_ref->id;
  code[2].code = INSTR_GOTO_UNRESOLVED;
  code[2].operand = never_ref->id;
  code[3].code = 96;
  code[3].operand = later_ref->id;

  CLabel* later = block.AddLabel("later");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(block.AddLabel("later"), nullptr);
  EXPECT_EQ(block.AddLabel(""), nullptr);
  // The result is true although one jump has no label yet. That one keeps its code and operand, so
  // it can still be resolved later.
  EXPECT_TRUE(block.ResolveLabelsInList(&code));
  EXPECT_EQ(code[0].code, uint32_t(INSTR_GOTO));
  EXPECT_EQ(code[0].operand, later->id);
  EXPECT_EQ(code[1].code, 207u);
  EXPECT_EQ(code[2].code, uint32_t(INSTR_GOTO_UNRESOLVED));
  EXPECT_EQ(code[2].operand, never_ref->id);
  // The operand alone does not make an instruction a jump: code 96 stays as it is, while code 41
  // with the same operand became 207 above.
  EXPECT_EQ(code[3].code, 96u);
  EXPECT_EQ(code[3].operand, later_ref->id);

  // An operand that is no known reference is an error, unlike a label merely not defined yet. File
  // and line of the instruction go into the message.
  InstrList lost(1);
  lost[0].code = 45;
  lost[0].operand = 0x7FFFFFFF;
  lost[0].file_id = uint32_t(global->GetFileId("main.c"));
  lost[0].line = 12;
  EXPECT_FALSE(block.ResolveLabelsInList(&lost));
  EXPECT_EQ(reporter.messages,
            std::vector<std::string>{"main.c(12): internal error: label lookup error"});
}

TEST_F(ScopeTest, CodeAndTargets) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CScope loop(AllocObjectId(), function);
  CScope body(AllocObjectId(), &loop);
  CScope* found = nullptr;
  // With no target in any enclosing scope the answer is 0 and not an error.
  EXPECT_EQ(body.GetBreakTarget(&found), 0u);
  // The last entry is the current target, so 9 is expected and not 7. body has none of its own and
  // the search goes up to loop, which is handed back through found.
  loop.break_targets = {7, 9};
  loop.continue_targets = {8};
  EXPECT_EQ(body.GetBreakTarget(&found), 9u);
  EXPECT_EQ(found, &loop);
  // The scope pointer is optional: null is accepted when only the target matters.
  EXPECT_EQ(body.GetContinueTarget(nullptr), 8u);

  InstrList list;
  AddContextSaveInstr(&list, 3, 10, false);
  AddContextRestoreInstr(&list, 3, 11, true);
  SInstr label;
  label.code = INSTR_LABEL;
  label.operand = 55;
  list.push_back(label);
  EXPECT_TRUE(body.AppendCode(list));
  EXPECT_TRUE(body.CodeHasLabel(55));
  EXPECT_FALSE(body.CodeHasLabel(56));
  EXPECT_EQ(body.code[0].code, 278u);
  EXPECT_EQ(body.code[0].operand, 1u);
  EXPECT_EQ(body.code[1].code, 279u);
  EXPECT_EQ(body.code[1].operand, 0u);
  EXPECT_EQ(body.code[1].line, 11);

  // The last instruction is a label, which is not dropped. Only after the placeholder is added
  // does the call remove something, and the size is back at 3.
  EXPECT_FALSE(DropTrailingInstr(&list));
  SInstr placeholder;
  placeholder.code = INSTR_ALWAYS_FALSE;
  list.push_back(placeholder);
  EXPECT_TRUE(DropTrailingInstr(&list));
  EXPECT_EQ(list.size(), 3u);
  InstrList empty;
  EXPECT_FALSE(DropTrailingInstr(&empty));
}

TEST_F(ScopeTest, ScopesRegisterWithDepth) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CScope block(AllocObjectId(), function);
  // Constructing a scope registers it, with no further call: the entries are the global scope, the
  // function and the block, in order of creation. A depth is one more than the parent's, here 1
  // and then 2.
  ASSERT_EQ(global->Registry().size(), 3u);
  EXPECT_EQ(global->Registry()[0].id, 1u);
  EXPECT_EQ(global->Registry()[1].id, function->id);
  EXPECT_EQ(global->Registry()[1].parent_id, 1u);
  EXPECT_EQ(global->Registry()[1].depth, 1);
  EXPECT_EQ(global->Registry()[2].parent_id, function->id);
  EXPECT_EQ(global->Registry()[2].depth, 2);
}

// Records the destructor calls the scope asks for.
class FakeTranslator : public TranslatorServices {
 public:
  COperand* GenerateDestructorCall(CVar* var, CDataType*, uint16_t bit_offset, COperand*,
                                   const char*, int line) override {
    COperand* call = NewCodeOperand();
    SInstr record;
    // The instruction serves as a plain record: the variable's id goes into operand and the bit
    // offset into byte_index, where the test reads them back.
    record.operand = var->id;
    record.byte_index = bit_offset;
    record.line = uint16_t(line);
    call->GetCodeList(1)->push_back(record);
    return call;
  }
};

TEST_F(ScopeTest, DestructorCallsLastObjectFirst) {
  FakeTranslator translator;
  SetTranslatorServices(&translator);
  CDataType* obj = Compound(kComplexClass, "class Obj");
  Member(obj, "x", "int");
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CVar* outer = function->AddVar("outer", obj, 0, nullptr, nullptr);
  CScope block(AllocObjectId(), function);
  CVar* first = block.AddVar("first", obj, 0, nullptr, nullptr);
  // The pointer and the int are there to be passed over, since neither needs a destructor call; no
  // record of them may appear.
  block.AddVar("pointer", obj, 1, nullptr, nullptr);
  block.AddVar("number", Type("int"), 0, nullptr, nullptr);
  DimensionList three = {3};
  CVar* array = block.AddVar("array", obj, 0, &three, nullptr);

  COperand* code = block.GenerateDestructorCalls(nullptr, "main.c", 5, nullptr);
  const InstrList& calls = *code->GetCodeList(1);
  // array was declared after first, so it comes before it. Its own elements go forwards, 24 bits
  // apart: 0, 24, 48.
  const struct {
    uint32_t id;
    uint16_t bit_offset;
  } kExpected[] = {{array->id, 0}, {array->id, 24}, {array->id, 48}, {first->id, 0}};
  ASSERT_EQ(calls.size(), 4u);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].operand, kExpected[i].id);
    EXPECT_EQ(calls[i].byte_index, kExpected[i].bit_offset);
  }
  // The returned operand belongs to the caller, who has to delete it after reading the calls.
  delete code;

  // Up to the function: the enclosing scopes' objects follow.
  code = block.GenerateDestructorCalls(nullptr, "main.c", 5, global.get());
  // The last argument is the scope where the walk up ends. Starting at the block and stopping at
  // the global scope, it adds outer to the four calls from before, which makes five, with the
  // inner objects first.
  ASSERT_EQ(code->GetCodeList(1)->size(), 5u);
  EXPECT_EQ(code->GetCodeList(1)->back().operand, outer->id);
  delete code;

  function->AppendPrologueCode(nullptr);
  EXPECT_NE(function->prologue, nullptr);
}

TEST_F(ScopeTest, TemplateValueArguments) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  // N is a value argument with its flag set, T a type argument. Each of the two look-ups below
  // must skip the other kind.
  function->template_bindings.push_back({CTemplArgPair("N", Type("int"), 300, true),
                                         CTemplArgPair("T", Type("long"), 0, false)});
  CScope block(AllocObjectId(), function);
  COperand* value = block.FindTemplateValueArg("N");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->kind, kOperandConst);
  EXPECT_EQ(value->GetConstValue(), 300);
  // The constant gets its type from the value and not from the int in the binding: 300 is more
  // than 255 and does not fit in eight bits, so unsigned short is expected.
  EXPECT_EQ(value->data_type, Type("unsigned short"));
  delete value;
  EXPECT_EQ(block.FindTemplateValueArg("T"), nullptr);
  EXPECT_EQ(block.FindDataType("T", nullptr), Type("long"));
  EXPECT_EQ(function->FindDataType("T", nullptr), Type("long"));
  // Bindings work as a stack. Once the only entry is popped, T means nothing in the function
  // again.
  function->PopTemplateBindings();
  EXPECT_EQ(function->FindDataType("T", nullptr), nullptr);
}

TEST_F(ScopeTest, FunctionPointerTypesAreListedNotOwnedTwice) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CDataType* fptr = CDataType::InitFunctionType(AllocObjectId(), Type("unsigned short"),
                                                Type("int"), nullptr, "cb");
  ASSERT_EQ(function->AddDataType(fptr), fptr);
  function->AddVar("callback", fptr, 0, nullptr, nullptr);
  // The type now stands in the function's list and in the global one, as the same pointer and not
  // a copy.
  EXPECT_TRUE(global->RegisterFptrParamTypes(function));
  EXPECT_EQ(global->FindFptrType(Type("int"), {}), fptr);
  EXPECT_TRUE(global->RegisterFptrParamTypes(function));
  // Registering twice must not list the type twice: the global scope holds the built-in types and
  // exactly one more.
  EXPECT_EQ(global->types.size(), kBuiltinScalarCount + 1);
  global.reset();  // each type deleted once
}

TEST_F(ScopeTest, MergedTypesAreHiddenFromLookUp) {
  CFunction* function = global->CreateFunction("f", Type("void"), 0, nullptr);
  CScope block(AllocObjectId(), function);
  CDataType* inner = block.AddTypedef("inner_t", Type("int"), 0);
  CEnumInfo* tag = block.AddEnum("tag");
  EXPECT_EQ(block.FindDataType("inner_t", nullptr), inner);
  function->MergeScope(&block, true);
  EXPECT_EQ(function->FindDataType("inner_t", nullptr), nullptr);
  // Types differ from variables here: a merged variable is still found by its id, a merged type is
  // not.
  EXPECT_EQ(function->FindDataTypeById(inner->id), nullptr);
  EXPECT_EQ(function->FindEnum("tag"), nullptr);
  // Hidden does not mean gone: the function's list still holds the enumeration after the merge.
  EXPECT_EQ(function->enumerations, std::vector<CEnumInfo*>{tag});
  uint32_t inner_id = inner->id;
  // Removal by id does reach the merged type although look-up does not. The second call finds
  // nothing left and returns false.
  EXPECT_TRUE(function->RemoveDataTypeById(inner_id));
  EXPECT_FALSE(function->RemoveDataTypeById(inner_id));
}

TEST_F(ScopeTest, TgxFilePath) {
  // The process id in the folder name keeps test runs at the same time from using each other's
  // files.
  std::string folder = std::string(TARVIX_TEST_TMP) + "/model_tgx_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(folder + "config");
  std::ofstream(folder + "config/PIC18F452.tgx") << "x";

  GetModelSettings().TargetName = "pic18f452";
  // The target name is in lower case and the file in upper case; the result must have the spelling
  // of the file.
  EXPECT_EQ(GetTgxFilePathFor(folder), folder + "config/PIC18F452.tgx");
  GetModelSettings().TargetName = "PIC18F1";
  // No such file exists for this target, yet a path is returned, built from the name as given.
  EXPECT_EQ(GetTgxFilePathFor(folder), folder + "config/PIC18F1.tgx");
  GetModelSettings().TgxDirectory = "/opt/tgx";
  // A configured directory replaces the folder and its config part. The separator is added only
  // where it is missing, so both spellings give one path.
  EXPECT_EQ(GetTgxFilePathFor(folder), "/opt/tgx/PIC18F1.tgx");
  GetModelSettings().TgxDirectory = "/opt/tgx/";
  EXPECT_EQ(GetTgxFilePathFor(folder), "/opt/tgx/PIC18F1.tgx");
  EXPECT_TRUE(reporter.messages.empty());
  // With the directory still set, the empty folder passed below might not matter, so it is cleared
  // first.
  GetModelSettings().TgxDirectory.clear();
  GetModelSettings().TargetName = "PIC18F1";
  GetTgxFilePathFor("");
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"internal error: failed to parse module name"});
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
