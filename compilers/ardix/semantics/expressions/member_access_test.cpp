// Member selections, indexes and method calls translated in-process with
// the real code selection: their messages, and the records of calls on
// objects. Their values are run in gpsim by the programs of
// tests/programs (program_gpsim_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/instr_codes.h"
#include "codegen/pointer_operations.h"
#include "driver/diagnostics.h"
#include "model/data_type.h"
#include "model/function.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::Translate;
using testing_support::TranslateOptions;

// Switches off only the fake generator and leaves the other options at their defaults, because the
// tests below check the records that code selection itself makes.
std::unique_ptr<testing_support::Translation> Real(const std::string& source) {
  TranslateOptions options;
  options.fake_generator = false;
  return Translate(source, options);
}

TEST(MemberAccess, MessagesAtTheirPositions) {
  struct Case {
    const char* source;
    const char* message;
    // False marks the cases that only warn: their message must appear while the error count stays
    // at zero.
    bool error;
  } cases[] = {
      {"struct A { int b; }; struct T { int a; }; struct T t; int x;\nvoid f(void) {\n"
       "  x = t.a.b;\n}",
       "t.c(3:10): error: unexpected '.' operator after 'a'", true},
      {"struct S { int a; }; struct S *p;\nvoid f(void) {\n  p.a = 1;\n}",
       "t.c(3:5): warning: '.' is used with a pointer (use '->' instead)", false},
      {"struct S { int a; }; struct S s;\nvoid f(void) {\n  s->a = 1;\n}",
       "t.c(3:6): warning: '->' is used with a non-pointer (use '.' instead)", false},
      {"struct S { int a; }; struct S s; int x;\nvoid f(void) {\n  x = s.nope;\n}",
       "t.c(3:9): error: unexpected identifier 'nope'", true},
      {"struct S { char a; }; struct S sa[3]; char i; char x;\nvoid f(void) {\n"
       "  x = sa[i]->a;\n}",
       "t.c(3:12): error: left has a 'struct' type, use '.'", true},
      {"struct S { char a; }; struct S *ps[3]; char i; char x;\nvoid f(void) {\n"
       "  x = ps[i].a;\n}",
       "t.c(3:12): error: left operand points to 'struct', use '->'", true},
      {"struct S { char a; char m; }; struct S s; char x;\nvoid f(void) {\n  x = s.a[1];\n}",
       "t.c(3:10): error: unexpected [] operation on identifier 'a'", true},
      {"char t[4]; char x;\nvoid f(void) {\n  x = t[zz];\n}", "t.c(3:8): error: invalid index",
       true},
      {"struct S { char a; } s;\nvoid f(void) {\n  s.a(1);\n}",
       "t.c(3:5): error: unexpected '('", true},
      {"char t[4]; char i; char x;\nvoid f(void) {\n  x = t[i][i];\n}",
       "t.c(3:11): error: unexpected [] operation on identifier 't'", true},
      {"char *q; char x;\nvoid f(void) {\n  x = q[1][2];\n}",
       "t.c(3:11): error: unexpected [] operation on identifier 'q'", true},
  };
  for (const auto& c : cases) {
    auto t = Real(c.source);
    // A source that does not parse ends the whole test here, since its messages would say nothing
    // about member access.
    ASSERT_TRUE(t->parsed) << c.source;
    // The added line end anchors the message's tail, so a longer message that merely begins with
    // the expected words does not match.
    EXPECT_NE(t->messages.find(std::string(c.message) + "\n"), std::string::npos)
        << c.source << "\n" << t->messages;
    // Comparing truth values checks both directions: an error case must count an error, and a
    // warning case must not count one.
    EXPECT_EQ(t->errors > 0, c.error) << c.source << "\n" << t->messages;
  }
}

TEST(MemberAccess, ConstantIndexesAndMembersNeedNoPointer) {
  // a[2][3] is one constant offset: no FSR0 and no index code.
  auto t = Real(
      "int a[4][5]; struct S { char c; int m[3]; } s; int x;\n"
      "void f(void) {\n  x = a[2][3];\n  x = s.m[2];\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  // The offsets follow from two-byte ints. a[2][3] is element 2 * 5 + 3 = 13, so it starts at byte
  // 26; in s the char takes byte 0 and m starts at byte 1, so m[2] starts at 1 + 2 * 2 = 5.
  for (const SInstr& r : t->Function("f")->code) {
    EXPECT_FALSE(r.kind == kRecordRegister && (r.operand == kRegFSR0L || r.operand == kRegINDF0))
        << InstrCodeName(r.code);
    // The bytes read are those of the elements: byte 26 of a, bytes 5 and 6 of s.
    if (r.code == INSTR_MEM_TO_W && r.operand == t->Var("a")->id) EXPECT_GE(r.byte_index, 26);
    if (r.code == INSTR_MEM_TO_W && r.operand == t->Var("s")->id) EXPECT_GE(r.byte_index, 5);
  }
}

// The records of a call of a virtual method through a pointer: FSR0 to the
// object, its first byte and the slot index added, the method's address.
TEST(MemberAccess, VirtualSlotsOfAMethodCall) {
  struct Case {
    const char* method;
    // The codes expected in on_fsr, in order. The comparison is exact, so an added, missing or
    // reordered step on FSR0 fails the case.
    std::vector<uint32_t> records;
  } cases[] = {
      {"f0", {96, 99, 96}},
      {"f1", {96, 99, 105, 96}},
      {"f3", {96, 99, 64, 99, 96}},
  };
  for (const Case& c : cases) {
    auto t = Real(
        "class C { public: char c; virtual void f0(void); virtual void f1(void);\n"
        "  virtual void f2(void); virtual void f3(void); };\nC *p;\n"
        "void m(void) {\n  p->" +
        std::string(c.method) + "();\n}");
    ASSERT_EQ(t->errors, 0) << c.method << "\n" << t->messages;
    const InstrList& code = t->Function("m")->code;
    // Gathers the codes of records that work on FSR0L or INDF0, leaving out plain stores of W into
    // them. What remains is the walk from the object to its slot.
    std::vector<uint32_t> on_fsr;
    bool through_pointer = false;
    for (const SInstr& r : code) {
      if (r.kind == kRecordRegister && (r.operand == kRegINDF0 || r.operand == kRegFSR0L) &&
          r.code != INSTR_W_TO_MEM)
        on_fsr.push_back(r.code);
      // A constant load names no register, so it is kept only when the last code gathered is an
      // addition into memory. Constants loaded elsewhere in m stay out of the list. One record is
      // either a register or a constant record, so it is added at most once.
      if (r.kind == kRecordConstant && r.code == INSTR_NUM_TO_W && !on_fsr.empty() &&
          on_fsr.back() == INSTR_MEM_ADD_W_TO_MEM)
        on_fsr.push_back(r.code);
      // The kind of the call's operand tells an indirect call from a direct one; the code is
      // INSTR_CALL for both.
      through_pointer |= r.code == INSTR_CALL && r.kind == kRecordFunctionAddress;
    }
    EXPECT_EQ(on_fsr, c.records) << c.method;
    EXPECT_TRUE(through_pointer) << c.method;
  }
}

TEST(MemberAccess, MethodCallsPassTheObjectFirst) {
  auto t = Real(
      "class C { public: char v; void put(char a); char get(void); virtual void w(void); };\n"
      "void C::put(char a) { v = a; w(); }\n"
      "char C::get(void) { return v; }\n"
      "C c; char x;\n"
      "void m(void) {\n  c.put(3);\n  x = c.get();\n  c.w();\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* put = nullptr;
  CFunction* get = nullptr;
  CFunction* w = nullptr;
  // The methods are looked up by bare name, which is enough here because put, get and w are each
  // declared once in the source.
  for (CFunction* f : t->global()->functions) {
    if (f->name == "put") put = f;
    if (f->name == "get") get = f;
    if (f->name == "w") w = f;
  }
  ASSERT_TRUE(put && get && w);
  // The object's slot is parameter 0, the argument parameter 1; a method
  // called through '.' is called directly, a virtual one too.
  int put_slots[2] = {0, 0};
  // m calls put once, so one variable of m is expected for each of put's two parameters. The test
  // on param_number comes before the increment because put_slots has only two entries.
  for (CVar* var : t->Function("m")->variables)
    if (var->function_id == put->id && var->param_number < 2) ++put_slots[var->param_number];
  EXPECT_EQ(put_slots[0], 1);
  EXPECT_EQ(put_slots[1], 1);
  // Direct calls only, in the order of the statements in m: put, get, w. A call of w through its
  // slot would be missing from this list and fail the comparison.
  std::vector<uint32_t> called;
  for (const SInstr& r : t->Function("m")->code)
    if (r.code == INSTR_CALL && r.kind != kRecordFunctionAddress) called.push_back(r.operand);
  EXPECT_EQ(called, (std::vector<uint32_t>{put->id, get->id, w->id}));
  // Inside put, the member is reached through "this" and w through the slots.
  bool through_fsr = false, through_slot = false;
  // w() is written in put without an object, so unlike c.w() in m it must go through the slot.
  for (const SInstr& r : put->code) {
    through_fsr |= r.kind == kRecordRegister && r.operand == kRegFSR0L;
    through_slot |= r.code == INSTR_CALL && r.kind == kRecordFunctionAddress;
  }
  EXPECT_TRUE(through_fsr);
  EXPECT_TRUE(through_slot);
}

TEST(MemberAccess, CallsThroughFunctionPointerMembers) {
  auto t = Real(
      "struct S { char a; char (*fp)(char); } s; struct S *p; char x;\n"
      "char twice(char v) { return v + v; }\n"
      "void f(void) {\n  s.fp = twice;\n  x = s.fp(3);\n  p = &s;\n  x = p->fp(4);\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  // Adding the truth value counts the matching records; s.fp(3) and p->fp(4) should give one each.
  int through_pointer = 0;
  bool address_taken = false;
  for (const SInstr& r : t->Function("f")->code) {
    through_pointer += r.code == INSTR_CALL && r.kind == kRecordFunctionAddress;
    // Taking the address of twice also uses a function address record, but loads it as a number
    // instead of calling it. The code has to be checked along with the kind, or the two uses would
    // be mixed up.
    address_taken |= r.code == INSTR_NUM_TO_W && r.kind == kRecordFunctionAddress &&
                     r.operand == t->Function("twice")->id;
  }
  EXPECT_EQ(through_pointer, 2);
  EXPECT_TRUE(address_taken);
}

TEST(MemberAccess, DeleteOfAMemberPointerReadsItThroughThis) {
  auto t = Real(
      "void free(void *p);\n"
      "class B { public: char z; ~B(); };\nB::~B() { z = 0; }\n"
      "class C { public: char v; char *buf; B *b; void drop(void); };\n"
      "void C::drop(void) { delete buf; delete b; }");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* drop = nullptr;
  CFunction* destructor = nullptr;
  for (CFunction* f : t->global()->functions) {
    if (f->name == "drop") drop = f;
    if (f->IsDestructor()) destructor = f;
  }
  ASSERT_TRUE(drop && destructor);
  // FSR0 moved on from this to each member, both pointer bytes read
  // through it, free called each time, the destructor first.
  std::vector<uint32_t> offsets, calls;
  // The loop runs by index because the distance added to FSR0 stands in the record before the
  // addition, which loads it into W.
  for (size_t k = 0; k < drop->code.size(); ++k) {
    const SInstr& r = drop->code[k];
    // k > 0 keeps the look at the preceding record inside the list.
    if (r.code == INSTR_MEM_ADD_W_TO_MEM && r.operand == kRegFSR0L && k > 0)
      offsets.push_back(drop->code[k - 1].operand);
    // A step of one byte may come as an increment instead of an addition, and counts as offset 1.
    // buf lies behind the single char v, so its offset is 1 in either form.
    if (r.code == INSTR_INC_MEM && r.operand == kRegFSR0L) offsets.push_back(1);
    if (r.code == INSTR_CALL) calls.push_back(r.operand);
  }
  CDataType* c = t->global()->FindDataType("C", nullptr);
  ASSERT_NE(c, nullptr);
  // GetMemberOffsetByName counts bits, while FSR0 moves in bytes, hence the division by 8. An
  // additional step on FSR0L would lengthen the list and fail here.
  EXPECT_EQ(offsets, (std::vector<uint32_t>{c->GetMemberOffsetByName("buf") / 8u,
                                            c->GetMemberOffsetByName("b") / 8u}));
  // The count is asserted first because the next lines index calls up to 2. The expected order is
  // free for buf, the destructor of B, then free for b.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1], destructor->id);
  EXPECT_EQ(calls[0], calls[2]);  // free
}

TEST(MemberAccess, VirtualDestructorIsCalledThroughItsSlotType) {
  auto t = Real(
      "void free(void *p);\n"
      "class B { public: char z; virtual ~B(); };\nB::~B() { z = 0; }\n"
      "B *bp;\nvoid f(void) {\n  delete bp;\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* destructor = nullptr;
  for (CFunction* g : t->global()->functions)
    if (g->IsDestructor()) destructor = g;
  // The marker is asserted because its id is read in the loop below. That id, not the destructor's
  // own, is the operand a call through the slot carries.
  ASSERT_TRUE(destructor && destructor->virtual_marker);
  bool through_slot = false;
  for (const SInstr& r : t->Function("f")->code)
    through_slot |= r.code == INSTR_CALL && r.kind == kRecordFunctionAddress &&
                    r.operand == destructor->virtual_marker->id;
  EXPECT_TRUE(through_slot);
}

TEST(MemberAccess, NewOfClassObjectsConstructsEachUnlessAllocFails) {
  auto t = Real(
      "void *alloc(unsigned char n);\n"
      "class C { public: char v; C(); };\nC::C() { v = 1; }\n"
      "C *p;\nvoid g(void) {\n  p = new C[2];\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* constructor = nullptr;
  // The owner class makes sure that the function named C is a member and so the constructor.
  for (CFunction* f : t->global()->functions)
    if (f->name == "C" && f->GetOwnerClass()) constructor = f;
  ASSERT_NE(constructor, nullptr);
  std::vector<uint32_t> calls;
  uint32_t skip = 0;
  bool skip_placed_last = false;
  for (const SInstr& r : t->Function("g")->code) {
    if (r.code == INSTR_CALL) calls.push_back(r.operand);
    // Only a jump made after the first call and before the second is taken, which is where the
    // result of alloc is tested for null.
    if (r.code == INSTR_GOTO && calls.size() == 1) skip = r.operand;
    // Each label overwrites the flag, so it ends true only if the last label of g is the target of
    // that jump and all three calls come before it.
    if (r.code == INSTR_LABEL) skip_placed_last = r.operand == skip && calls.size() == 3;
  }
  // alloc, then one constructor call per element, all skipped for null.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0], t->Function("alloc")->id);
  EXPECT_EQ(calls[1], constructor->id);
  EXPECT_EQ(calls[2], constructor->id);
  // Zero would mean that no jump was found after alloc.
  EXPECT_NE(skip, 0u);
  EXPECT_TRUE(skip_placed_last);
}

// An internal fault of an operation ends that expression with a counted
// internal error; the translation goes on and the unit fails.
TEST(MemberAccess, OperationFaultIsACountedInternalError) {
  auto t = Real("char c;");
  ASSERT_EQ(t->errors, 0) << t->messages;
  // ErrorCount is a running count shared with other tests, so the check below compares against its
  // value here and not against zero.
  int before = ErrorCount;
  // The test keeps ownership of the operand; the operation receives only the raw pointer.
  std::unique_ptr<COperand> value(NewVarOperand(t->Var("c"), nullptr, 0));
  CPointerFromOperation test(value.get(), nullptr, 0);
  // The message goes to stderr and not into t->messages, so it has to be captured around the call.
  testing::internal::CaptureStderr();
  COperand* out = GenerateOperation(&test, 0, 1);
  std::string printed = testing::internal::GetCapturedStderr();
  // The caller sees a fault as a null operand, the same result the translators test for after each
  // GenerateOperation.
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(ErrorCount, before + 1);
  EXPECT_NE(printed.find("internal error: error #217. Please report to " +
                         PointerFaultSupportAddress()),
            std::string::npos)
      << printed;
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
