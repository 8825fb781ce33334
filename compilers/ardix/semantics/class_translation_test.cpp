// Struct, union and class definitions, implicit constructors and the
// virtual slots of class objects, translated in-process.
#include <gtest/gtest.h>

#include <algorithm>

#include "grammar_cpp/node_ids.h"
#include "model/function.h"
#include "model/struct_type.h"
#include "semantics/expressions/pending_operations.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::Translation;
using testing_support::TranslateOptions;

// The fake, except that a call keeps its own record: these tests read whom
// the generated code calls.
COperand* CallKeepingGenerator(COperation* operation, int32_t file_id, uint16_t line) {
  // A call record generates itself, so its INSTR_CALL with the callee's id survives into the
  // function's code, where Calls and the operand checks below look for it. Operations of other
  // types fall through to the fake.
  if (auto* call = dynamic_cast<CCallStandin*>(operation)) return call->generate(file_id, line);
  return testing_support::FakeGenerator(operation, file_id, line);
}

std::unique_ptr<Translation> TranslateKeepingCalls(const std::string& source,
                                                   TranslateOptions options = {}) {
  // Fills in the generator just when the caller left it empty, so a test can set another option,
  // such as body_passes, and still get its calls recorded.
  if (!options.generator) options.generator = CallKeepingGenerator;
  return testing_support::Translate(source, options);
}

// The calls of a function's code in order, by callee name.
std::vector<std::string> Calls(const testing_support::Translation& t, const char* name) {
  std::vector<std::string> calls;
  // The function must exist, as the result is used without a null check. A call whose operand
  // matches no known function id is left out of the list. Overloads come out under the same name,
  // so a test that needs to tell them apart compares ids instead.
  for (const SInstr& r : t.Function(name)->code)
    if (r.code == INSTR_CALL)
      if (CFunction* callee = t.global()->FindFunctionById(r.operand))
        calls.push_back(callee->name);
  return calls;
}

// The message is a complete diagnostic line with position and newline, searched for as a substring
// of the translation's messages.
struct MessageCase {
  const char* source;
  const char* message;
};

// A second body for the same name is an error, but it must not replace or drop the type already
// registered: x holds a pointer to that type, and the lookup by name has to return the same
// object.
TEST(ClassTranslation, FailedSecondBodyKeepsTheFirstType) {
  auto t = TranslateKeepingCalls("struct s { char a; } x;\nstruct s { char a; };");
  EXPECT_GT(t->errors, 0);
  CDataType* type = t->global()->FindDataType("struct s", nullptr);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(t->Var("x")->GetDataType(), type);
}

TEST(ClassTranslation, DefinitionMessages) {
  const MessageCase cases[] = {
      {"struct S { char a; bool b; };",
       "t.c(1:1): error: class/struct/union can't have 'bit' data members\n"},
      {"struct S { char a; virtual void f(void); };",
       "t.c(1:1): error: invalid specifier 'virtual', for performance reasons virtual functions "
       "can be used only in class objects\n"},
      {"struct s { char a; };\nstruct s { char b; };",
       "t.c(2:1): error: redefinition of 'struct s' data type\n"},
  };
  for (const MessageCase& c : cases) {
    auto t = TranslateKeepingCalls(c.source);
    // These are errors of meaning, not of syntax, so the parse still has to reach its end. An
    // unparsed source would make the message check below misleading.
    ASSERT_TRUE(t->parsed) << c.source;
    EXPECT_NE(t->messages.find(c.message), std::string::npos) << c.source << "\n" << t->messages;
    EXPECT_GT(t->errors, 0) << c.source;
  }
}

// Both directions are refused, class from struct and struct from class. The messages are compared
// whole, so a follow-up error caused by the rejected definition would fail the test too.
TEST(ClassTranslation, ClassAndStructDoNotInheritFromEachOther) {
  const char* mixed[] = {"struct A { char a; };\nclass D : A { char q; };",
                         "class A { char a; };\nstruct D : public A { char q; };"};
  for (const char* source : mixed) {
    auto t = TranslateKeepingCalls(source);
    EXPECT_EQ(t->messages,
              "t.c(2:1): error: invalid base type, for performance reasons class and struct "
              "objects can not be inherited from each other\n")
        << source;
    // The refused type must not stay registered. Both names are looked up for both sources,
    // although a source defines one of them, which spares the table a column for the name.
    EXPECT_EQ(t->global()->FindDataType("class D", nullptr), nullptr) << source;
    EXPECT_EQ(t->global()->FindDataType("struct D", nullptr), nullptr) << source;
  }
  // A union counts as a struct-like base here: struct E may derive from it, and the union is
  // recorded as its single base.
  auto u = TranslateKeepingCalls("union U { char a; int b; };\nstruct E : U { char q; };");
  EXPECT_EQ(u->errors, 0) << u->messages;
  CDataType* e = u->global()->FindDataType("struct E", nullptr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetBases()->size(), 1u);
}

// Constructors are stored under the bare name of their type, so "P" or "T" finds one, and null
// means that none was made.
CFunction* Method(const testing_support::Translation& t, const std::string& name) {
  return t.Function(name);
}

// P holds a plain int and gets no constructor. T is given one because its member c has a type with
// a constructor that must run.
TEST(ClassTranslation, ImplicitConstructorOnlyForConstructedMembers) {
  auto t = TranslateKeepingCalls(
      "struct P { int a; } p;\n"
      "class C { char c; public: C() { } };\n"
      "struct T { char x; class C c; } t;");
  ASSERT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(Method(*t, "P"), nullptr);
  CFunction* made = Method(*t, "T");
  ASSERT_NE(made, nullptr);
  CFunction* constructor = Method(*t, "C");
  ASSERT_NE(constructor, nullptr);
  // Its prologue calls C's constructor on the member at byte 1.
  std::vector<uint32_t> codes = Codes(made->code);
  // The count comes first because the loop after it would also pass on code without any call.
  // Together they prove one call, and that it goes to C's constructor.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), uint32_t(INSTR_CALL)), 1);
  for (const SInstr& r : made->code)
    if (r.code == INSTR_CALL) EXPECT_EQ(r.operand, constructor->id);
  CDataType* type = t->global()->FindDataType("struct T", nullptr);
  ASSERT_NE(type, nullptr);
  // Offsets are in bits: the char x takes bits 0 to 7, so c starts at 8, which is byte 1.
  EXPECT_EQ(type->GetMemberOffsetByName("c"), 8);
  // The member declaration itself calls nothing: no temporaries behind.
  CDataType* c_type = t->global()->FindDataType("class C", nullptr);
  for (CVar* var : t->global()->variables)
    EXPECT_FALSE(var->name.empty() && var->GetPointerLevel() == 1 && var->GetDataType() == c_type);
  // t itself is constructed by the implicit constructor.
  bool calls_t = false;
  // The construction of a file-scope object is generated into the global scope's own code, not
  // into a function.
  for (const SInstr& r : t->global()->code)
    calls_t = calls_t || (r.code == INSTR_CALL && r.operand == made->id);
  EXPECT_TRUE(calls_t);
}

TEST(ClassTranslation, VirtualSlotsOfANewObject) {
  auto t = TranslateKeepingCalls("class C { char c; virtual void f(void); virtual void g(void); } c;");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CDataType* type = t->global()->FindDataType("class C", nullptr);
  ASSERT_NE(type, nullptr);
  // One header byte, one byte for c and one byte for each of the two virtual slots make 4 bytes,
  // or 32 bits.
  EXPECT_EQ(type->GetBitSize(), 32);
  CVar* c = t->Var("c");
  CFunction* f = t->Function("f");
  CFunction* g = t->Function("g");
  ASSERT_TRUE(c && f && g);
  // Three pairs of load and store: 2 goes to byte 0, the address of f to byte 2 and that of g to
  // byte 3. Byte 1 is c itself, which the set-up leaves alone.
  std::vector<SInstr> expected = {
      MakeInstr(INSTR_NUM_TO_W, kRecordConstant, 2, 0, 0, 0),
      MakeInstr(INSTR_W_TO_MEM, kRecordRegister, c->id, 0, 0, 0),
      MakeInstr(INSTR_NUM_TO_W, kRecordFunctionAddress, f->id, 0, 0, 0),
      MakeInstr(INSTR_W_TO_MEM, kRecordRegister, c->id, 2, 0, 0),
      MakeInstr(INSTR_NUM_TO_W, kRecordFunctionAddress, g->id, 0, 0, 0),
      MakeInstr(INSTR_W_TO_MEM, kRecordRegister, c->id, 3, 0, 0),
  };
  const InstrList& code = t->global()->code;
  // Records ahead of the first constant load are skipped. If there is no such load, start is the
  // end of the code and the size assertion stops the test before the loop indexes past it.
  auto start = std::find_if(code.begin(), code.end(),
                            [](const SInstr& r) { return r.code == INSTR_NUM_TO_W; });
  ASSERT_GE(code.end() - start, 6);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(start[i].code, expected[i].code) << i;
    EXPECT_EQ(start[i].kind, expected[i].kind) << i;
    EXPECT_EQ(start[i].operand, expected[i].operand) << i;
    EXPECT_EQ(start[i].byte_index, expected[i].byte_index) << i;
  }
}

// The least a slot initialisation needs to go ahead: the high-pointer code is an empty but
// non-null operand, and destructor requests hand back the code they were given.
class HighPointerServices : public TranslatorServices {
 public:
  COperand* GenerateDestructorCall(CVar*, CDataType*, uint16_t, COperand* code, const char*,
                                   int) override {
    return code;
  }
  COperand* GenerateHighPointerCode(CVar*, const char*, int) override { return NewCodeOperand(); }
};

TEST(ClassTranslation, ObjectThroughAPointerAtByteOneIncrementsFsr) {
  auto t = TranslateKeepingCalls("class C { char c; virtual void f(void); }; class C *p;");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CDataType* type = t->global()->FindDataType("class C", nullptr);
  HighPointerServices services;
  // The services object is local, so it is uninstalled again before the first assertion that could
  // leave the test early. The last check depends on this too: it makes the same call with no
  // services installed and expects null.
  SetTranslatorServices(&services);
  // The 8 is an offset in bits, so the object starts one byte past the address in p, and FSR has
  // to be stepped once before the first store.
  COperand* code = type->GenerateVirtualSlotInit(t->Var("p"), 8, nullptr, nullptr, 1);
  SetTranslatorServices(nullptr);
  ASSERT_NE(code, nullptr);
  std::vector<uint32_t> codes = Codes(code->list1);
  // Load the pointer into FSR, step it by one, store the header byte.
  std::vector<uint32_t> head(codes.begin(), codes.begin() + 5);
  EXPECT_EQ(head, (std::vector<uint32_t>{96, 102, 105, 64, 102}));
  // The returned operand belongs to the caller, so the test frees it.
  delete code;

  // Without the high byte's code nothing is generated.
  EXPECT_EQ(type->GenerateVirtualSlotInit(t->Var("p"), 8, nullptr, nullptr, 1), nullptr);
}

// The written bodies of D are empty, so the calls found in them can come just from the member c,
// whose constructor and destructor D has to run.
TEST(ClassTranslation, WrittenConstructorsAndDestructorsReachTheMembers) {
  auto t = TranslateKeepingCalls(
      "class C { char c; public: C() { } ~C() { } };\n"
      "class D { char d; class C c; public: D() { } ~D() { } };");
  ASSERT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(Calls(*t, "D"), (std::vector<std::string>{"C"}));
  EXPECT_EQ(Calls(*t, "~D"), (std::vector<std::string>{"~C"}));
}

TEST(ClassTranslation, VirtualDestructorIsReachedThroughItsSlot) {
  struct Case {
    const char* methods;
    // Instruction codes that must appear as one unbroken run somewhere in f. The walk depends on
    // the destructor's place among the virtual methods: first needs no step, second adds a single
    // 105, and fourth uses the pair 64, 99 instead of repeated steps.
    std::vector<uint32_t> table_walk;
  };
  const Case cases[] = {
      {"virtual ~C() { }", {96, 99, 96}},
      {"virtual void a(void) { } virtual ~C() { }", {96, 99, 105, 96}},
      {"virtual void a(void) { } virtual void b(void) { } virtual void d(void) { } "
       "virtual ~C() { }",
       {96, 99, 64, 99, 96}},
  };
  for (const Case& c : cases) {
    auto t = TranslateKeepingCalls(std::string("class C { char c; public: ") + c.methods +
                       " };\nvoid f(void) { class C k; }");
    ASSERT_EQ(t->errors, 0) << c.methods << t->messages;
    std::vector<uint32_t> codes = Codes(t->Function("f")->code);
    EXPECT_NE(std::search(codes.begin(), codes.end(), c.table_walk.begin(), c.table_walk.end()),
              codes.end())
        << c.methods;
    EXPECT_TRUE(Calls(*t, "f").empty()) << c.methods;  // no plain call of ~C
  }
}

TEST(ClassTranslation, MethodsGetOneThisUnlessStatic) {
  auto t = TranslateKeepingCalls(
      "class C { char c; public: static void s(void); void m(char v); };\n"
      "void C::m(char v) { }\nvoid C::s(void) { }");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* m = t->Function("m");
  CFunction* st = t->Function("s");
  ASSERT_TRUE(m && st);
  // this and v. The method is declared in the class and defined outside it, so a count of 2 also
  // shows that the definition does not add a second this.
  ASSERT_EQ(m->GetParamCount(), 2u);
  EXPECT_EQ(m->GetParam(0)->name, "this");
  EXPECT_EQ(m->GetParam(1)->name, "v");
  EXPECT_EQ(st->GetParamCount(), 0u);
  EXPECT_EQ(m->owner_class, t->global()->FindDataType("class C", nullptr));
}

TEST(ClassTranslation, ObjectsAreConstructedThenDestroyedAtScopeExits) {
  const char* klass = "class C { char c; public: C() { } ~C() { } };\n";
  auto t = TranslateKeepingCalls(std::string(klass) + "void f(void) { class C k; }");
  ASSERT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(Calls(*t, "f"), (std::vector<std::string>{"C", "~C"}));

  // break leaves the block: the destructor runs before the jump.
  auto b = TranslateKeepingCalls(std::string(klass) +
                     "int x;\nvoid f(void) { while (1) { class C k; if (x < 1) break; } }");
  ASSERT_EQ(b->errors, 0) << b->messages;
  const InstrList& code = b->Function("f")->code;
  // Finds the first jump in f, the one made by break. It must not be the first record, because the
  // check below reads the record just before it.
  auto jump = std::find_if(code.begin(), code.end(), [](const SInstr& r) {
    return r.code == INSTR_GOTO;
  });
  ASSERT_NE(jump, code.end());
  ASSERT_NE(jump, code.begin());
  CFunction* destructor = b->Function("~C");
  ASSERT_NE(destructor, nullptr);
  EXPECT_EQ((jump - 1)->code, uint32_t(INSTR_SCOPE_CLOSE));
  bool destroyed = false;
  // The scan stops at the jump, so the destructor call for the normal end of the block cannot
  // satisfy the check.
  for (auto r = code.begin(); r != jump; ++r)
    destroyed = destroyed || (r->code == INSTR_CALL && r->operand == destructor->id);
  EXPECT_TRUE(destroyed);
}

TEST(ClassTranslation, DerivedClassHoldsItsBaseMembers) {
  auto t = TranslateKeepingCalls(
      "class A { public: char a; int b; };\n"
      "class D : public A { public: char d; void set(void) { a = 5; d = 6; } };\n"
      "class E : A { char e; };\n"
      "D x; E y;");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CDataType* a = t->global()->FindDataType("class A", nullptr);
  // E names its base without an access specifier and D writes public; both must record A as their
  // one base.
  for (const char* name : {"class D", "class E"}) {
    CDataType* derived = t->global()->FindDataType(name, nullptr);
    ASSERT_NE(derived, nullptr) << name;
    ASSERT_NE(derived->GetBases(), nullptr) << name;
    EXPECT_EQ(*derived->GetBases(), (std::vector<CDataType*>{a})) << name;
    EXPECT_TRUE(derived->IsDerivedFrom(a)) << name;
  }
  CDataType* d = t->global()->FindDataType("class D", nullptr);
  // The header byte, the base's members, then its own.
  EXPECT_EQ(d->GetBitSize(), 8 + 8 + 16 + 8);
  // In bits: the header byte fills 0 to 7, a starts at 8, the 16-bit b at 16 and d at 32, for a
  // total of 40. The base adds its members but no second header byte.
  EXPECT_EQ(d->GetMemberOffsetByName("a"), 8);
  EXPECT_EQ(d->GetMemberOffsetByName("b"), 16);
  EXPECT_EQ(d->GetMemberOffsetByName("d"), 32);
}

TEST(ClassTranslation, ConstructorWithArgumentsIsChosenByTheArguments) {
  auto t = TranslateKeepingCalls(
      "class C { char v; public: C(char a) { } C(char a, int b) { } ~C() { } };\n"
      "void f(void) { class C k(1, 300); }");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* two = nullptr;
  // Both constructors are named C, so the wanted one is picked by its parameter count: the hidden
  // this plus a and b make 3.
  for (CFunction* function : t->global()->functions)
    if (function->name == "C" && function->GetParamCount() == 3) two = function;
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Calls(*t, "f"), (std::vector<std::string>{"C", "~C"}));
  for (const SInstr& r : t->Function("f")->code)
    if (r.code == INSTR_CALL && t->global()->FindFunctionById(r.operand)->name == "C")
      EXPECT_EQ(r.operand, two->id);
  // The object is the hidden first parameter, the arguments follow it.
  std::vector<int> numbers;
  // The unnamed variables of f that carry the constructor's id are the argument variables of the
  // call. Their parameter numbers must run 0, 1, 2 in the order they were created.
  for (CVar* var : t->Function("f")->variables)
    if (var->name.empty() && var->function_id == two->id) numbers.push_back(var->param_number);
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2}));

  // S has a plain char and therefore no constructor that could take the 1. The message names the
  // object s, not the type S, and points at the start of the declaration.
  auto none = TranslateKeepingCalls("struct S { char v; };\nvoid f(void) { struct S s(1); }");
  EXPECT_EQ(none->messages, "t.c(2:16): error: no appropriate constructor available for 's'\n");
}

// The list lives as long as the test process, so a test has to clear it before it translates.
std::vector<std::string>& PassedBodies() {
  static std::vector<std::string> names;
  return names;
}

// Notes the name, then does the ordinary bare body work, so the code of the functions is still
// built and can be inspected afterwards.
void RecordingBodyPasses(CFunction* function, const FunctionBodySteps& steps) {
  PassedBodies().push_back(function->name);
  testing_support::BareFunctionBody(function, steps);
}

TEST(ClassTranslation, ImplicitMethodsGoThroughTheBodyPasses) {
  PassedBodies().clear();
  TranslateOptions recording;
  recording.body_passes = RecordingBodyPasses;
  auto t = TranslateKeepingCalls(
      "class C { char v; public: C() { } ~C() { } };\n"
      "struct T { char x; class C c; } t;",
      recording);
  ASSERT_EQ(t->errors, 0) << t->messages;
  // The source writes no constructor or destructor for T, yet both pass through the hook, after
  // those of C.
  EXPECT_EQ(PassedBodies(), (std::vector<std::string>{"C", "~C", "T", "~T"}));
  const InstrList& code = Method(*t, "T")->code;
  // Guards the index size() - 2 below, and leaves room for the start, return and end records to be
  // three different ones.
  ASSERT_GE(code.size(), 3u);
  EXPECT_EQ(code.front().code, uint32_t(INSTR_FUNCTION_START));
  EXPECT_EQ(code[code.size() - 2].code, uint32_t(INSTR_RETURN));
  EXPECT_EQ(code.back().code, uint32_t(INSTR_FUNCTION_END));
  EXPECT_TRUE(Method(*t, "T")->defined);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
