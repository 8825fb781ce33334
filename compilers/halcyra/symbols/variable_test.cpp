/*
 * Tests variables and the scopes, functions, parameters and templates that hold them, along with
 * the symbol dump and the naming of variables in instruction texts. Each test builds its own
 * global scope, takes the built-in types from it by name, and adds variables and aggregates
 * through the small helpers at the top. Error paths are checked by running the call inside
 * Messages and looking at the captured text. The index size and the registry of variables by id
 * are set through free functions and not through a scope, so they aren't renewed with it.
 */
#include "symbols/variable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "driver/print_manager.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "ir/instr_text.h"
#include "symbols/symbol_dump.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

std::string Hex(uint32_t value) {
  // Room for "0x", eight digits and the terminator. The digits are lower case and unpadded, as in
  // the dump lines compared below.
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

std::string Messages(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  action();
  // Flushed while the capture is still active, so that messages held back for the thread end up in
  // the result. The result has stdout first and then stderr, whatever order they were written in.
  // Captures can't be nested in Google Test, so the action must not call Messages itself.
  flush_thread_messages();
  return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
}

// Dimensions are given outermost first; none makes a scalar. The name may be null for an unnamed
// variable.
VarPtr Var(const char* name, const DatatypePtr& type, std::vector<uint16_t> dims = {}) {
  auto variable = std::make_shared<CVar>(kNowhere, name, type);
  for (uint16_t d : dims) variable->add_dimension(d);
  return variable;
}

// The scope isn't added to the global scope's types, so find_type isn't the way to reach it; the
// caller keeps the returned pointer. The body flag is set after the members, and it matters when
// unnamed structs are compared.
std::shared_ptr<CScope> Aggregate(const std::shared_ptr<CGlobal_Scope>& global, const char* name,
                                  uint32_t kind, std::vector<VarPtr> members) {
  auto scope = make_type<CScope>(kNowhere, name, global, kind);
  for (const VarPtr& member : members) scope->add_member(member);
  scope->set_has_body();
  return scope;
}

TEST(Variables, SizesInBits) {
  auto global = make_global_scope(kNowhere);
  auto uchar = global->find_type("unsigned char", false);
  auto ushort = global->find_type("unsigned short", false);
  auto lng = global->find_type("long", false);
  auto integer = global->find_type("int", false);
  // Three ints of 16 bits make 48, and 2 * 3 longs of 32 bits make 192. A bit field counts its own
  // width, not that of its type.
  EXPECT_EQ(Var("a", integer, {3})->get_size(), 48);
  EXPECT_EQ(Var("b", lng, {2, 3})->get_size(), 192);
  EXPECT_EQ(std::make_shared<CVar>(kNowhere, "f", integer, uint16_t{3})->get_size(), 3);

  // Makes new variables on each call, so the union and the struct don't share members.
  auto members = [&] { return std::vector<VarPtr>{Var("x", uchar), Var("y", ushort)}; };
  auto onion = Aggregate(global, "U", kUnionContainer, members());
  auto strukt = Aggregate(global, "S", kStructContainer, members());
  auto empty = Aggregate(global, "E", kStructContainer, {});
  // The union is as large as its widest member, 16, and the struct is the sum 8 + 16 = 24 without
  // padding. A pointer to that struct has 16 bits whatever it points to.
  EXPECT_EQ(onion->get_size(), 16);
  EXPECT_EQ(strukt->get_size(), 24);
  EXPECT_EQ(empty->get_size(), 0);
  EXPECT_EQ(global->create_pointer_type(strukt, false, true)->get_size(), 16);
  EXPECT_EQ(strukt->get_member_size("y"), 16);
  EXPECT_EQ(strukt->get_member_size("z"), 0);
  // Starts at a value no lookup here gives, so the checks show that the offset is written. Offsets
  // are in bits: y lies behind the 8 bits of x in the struct and at 0 in the union. A lookup that
  // fails still writes the offset, leaving it at the end of the struct, 24.
  uint16_t offset = 99;
  EXPECT_EQ(strukt->get_member_type_by_name("y", &offset), ushort);
  EXPECT_EQ(offset, 8);
  EXPECT_EQ(onion->get_member_type_by_name("y", &offset), ushort);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(strukt->get_member_type_by_name("z", &offset), nullptr);
  EXPECT_EQ(offset, 24);
}

TEST(Variables, AddressTextsAndIndexLimit) {
  auto global = make_global_scope(kNowhere);
  auto chr = global->find_type("char", false);
  // Numbers are printed in decimal, so 0x20 appears as 32, and names are printed as given. A
  // second part without a first one prints nothing.
  struct Case {
    AddressValue first, second;
    const char* text;
  } cases[] = {
      {kNoAddress, kNoAddress, ""},
      {uint32_t{0x20}, kNoAddress, " @ 32"},
      {uint32_t{0x20}, uint32_t{3}, " @ 32.3"},
      {std::string("PORTB"), uint32_t{1}, " @ PORTB.1"},
      {kNoAddress, uint32_t{3}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CVar(kNowhere, "v", chr, c.first, c.second).address_text(), c.text);

  // With an index of one byte an array may have 256 elements in total, over all dimensions: 16 *
  // 16 passes, 16 * 17 = 272 doesn't.
  set_index_size(1);
  std::string text = Messages([&] {
    EXPECT_TRUE(check_array_index_limit(*Var("a", chr, {256}), kNowhere.begin));
    EXPECT_TRUE(check_array_index_limit(*Var("a", chr, {16, 16}), kNowhere.begin));
    EXPECT_FALSE(check_array_index_limit(*Var("a", chr, {16, 17}), kNowhere.begin));
    EXPECT_FALSE(check_array_index_limit(*Var("a", chr, {256, 256}), kNowhere.begin));
  });
  EXPECT_NE(text.find("total number of array elements can not exceed 0x100"), std::string::npos);
  set_index_size(2);
  EXPECT_TRUE(check_array_index_limit(*Var("a", chr, {257}), kNowhere.begin));
  // Sizes are 16-bit: a count or a size in bits beyond is refused.
  for (std::vector<uint16_t> dims : {std::vector<uint16_t>{256, 256}, {8192}}) {
    // Here the wider index is in force, so the 16-bit sizes set the limit: 256 * 256 = 65536
    // elements are too many, and 8192 chars take 65536 bits. The 8191 chars checked below take
    // 65528 bits and fit.
    EXPECT_EQ(Messages([&] {
                EXPECT_FALSE(check_array_index_limit(*Var("t", chr, dims), kNowhere.begin));
              }),
              "?\?\?(1):  error: array 't' is too large (its element count and size in bits must fit 16 "
              "bits)\n");
  }
  EXPECT_TRUE(check_array_index_limit(*Var("t", chr, {8191}), kNowhere.begin));
  // The setting outlives this test, so it is put back to 1 for those that follow.
  set_index_size(1);
}

TEST(Variables, ClonesAndReturnVariables) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto variable = Var("v", integer, {4});
  variable->set_static(true);
  // Set so that the check below proves something: a clone keeps name, dimensions and the static
  // flag, but gets a new id and no initialiser.
  variable->set_initialiser_text(kNowhere);
  auto copy = variable->clone();
  EXPECT_NE(copy->get_id(), variable->get_id());
  EXPECT_EQ(copy->get_name(), "v");
  EXPECT_EQ(copy->GetDimensions(), std::vector<uint16_t>{4});
  EXPECT_TRUE(copy->is_static());
  EXPECT_FALSE(copy->get_initialiser_text());

  auto wide = std::make_shared<CRetVar>(kNowhere, global->find_type("long", false));
  auto narrow = std::make_shared<CRetVar>(kNowhere, global->find_type("unsigned char", false));
  // Each return variable is as wide as its own type; a later narrower one
  // changes no other, and a type given later only widens.
  EXPECT_EQ(wide->get_storage_type()->get_size(), 32);
  EXPECT_EQ(narrow->get_storage_type()->get_size(), 8);
  // The long widens the storage from 8 to 32 bits, and the char that follows leaves it at 32.
  narrow->set_type(global->find_type("long", false));
  narrow->set_type(global->find_type("char", false));
  EXPECT_EQ(narrow->get_storage_type()->get_size(), 32);
  // Return variables, like the element variables below, clone to themselves, so code that clones a
  // scope keeps sharing them.
  EXPECT_EQ(wide->clone(), wide);

  auto element = std::make_shared<CElementVar>(global, variable);
  EXPECT_EQ(element->clone(), element);
  // The parent's id can be looked up once the element variable has been made; 0 means that the id
  // has no parent.
  EXPECT_EQ(global->get_element_parent(element->get_id()), variable->get_id());
  EXPECT_EQ(global->get_element_parent(variable->get_id()), 0u);
  // The first binding stays: a second call is refused, even for the same function with another
  // parameter index.
  EXPECT_TRUE(variable->set_param_binding(0x2a, 1));
  EXPECT_FALSE(variable->set_param_binding(0x2a, 2));
}

TEST(VariableContainer, NamesKeepTheLaterAndIdsKeepBoth) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  // Both variables stay in the container under their ids, while the name leads to the one added
  // last. The unnamed one and the element variable count too, which gives four.
  auto first = global->add_var(Var("x", integer));
  auto second = global->add_var(Var("x", integer));
  auto unnamed = global->add_var(Var(nullptr, integer));
  auto ghost = global->add_var(std::make_shared<CElementVar>(global, first));
  EXPECT_EQ(global->find_var("x", false), second);
  EXPECT_EQ(global->find_var_by_id(first->get_id(), false), first);
  EXPECT_EQ(global->find_var_by_id(ghost->get_id(), false), ghost);
  EXPECT_EQ(global->get_vars().size(), 4u);
  auto temp = global->add_temp_var(kNowhere, integer);
  EXPECT_TRUE(is_temp_var_id(temp->get_id()));
  EXPECT_TRUE(is_unbound_temp_var(temp->get_id(), global));
  // Parameter index 0 is a real binding, so the temporary no longer counts as unbound. The unnamed
  // variable never did, as it isn't a temporary.
  temp->set_param_binding(7, 0);
  EXPECT_FALSE(is_unbound_temp_var(temp->get_id(), global));
  EXPECT_FALSE(is_unbound_temp_var(unnamed->get_id(), global));
}

TEST(VariableContainer, EightThreadsAddTemporariesAndMembersWhileOthersRead) {
  auto global = make_global_scope(kNowhere);
  auto uchar = global->find_type("unsigned char", false);
  auto s = make_type<CScope>(kNowhere, "S", global, kStructContainer);
  auto inner = make_type<CScope>(kNowhere, "I", global, kStructContainer);
  inner->add_member(Var("x", uchar));
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop goes on changing it.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        global->add_temp_var(kNowhere, uchar);
        // Odd threads add a char and even ones a struct holding one char. Both have 8 bits, so the
        // final size doesn't depend on how the threads interleave: 8 * 50 = 400 members and 400 *
        // 8 bits.
        s->add_member(t % 2 ? Var("m", uchar) : Var("n", inner));
        s->get_size();  // members that are structs take the member lock again
        global->get_vars();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(global->get_vars().size(), 400u);
  EXPECT_EQ(s->get_members().size(), 400u);
  EXPECT_EQ(s->get_size(), 400 * 8);
}

TEST(Functions, ReturnVariablesByNameAndInlineFlag) {
  auto global = make_global_scope(kNowhere);
  // With no return type given, main becomes void and gets no return variable, while other names
  // default to int and get one. It is called "$ret", or "$inline_ret" when the function is inline
  // from the start.
  auto main_function = std::make_shared<CFunction>(kNowhere, "main", global, nullptr, false, false);
  EXPECT_EQ(main_function->get_return_type()->get_name(), "void");
  EXPECT_TRUE(main_function->get_vars().empty());
  auto f = std::make_shared<CFunction>(kNowhere, "f", global, nullptr, false, false);
  EXPECT_EQ(f->get_return_type()->get_name(), "int");
  auto ret = f->find_var("$ret", false);
  ASSERT_TRUE(ret);
  EXPECT_TRUE(ret->is_ret_var());
  EXPECT_TRUE(ret->is_initialised());
  auto g = std::make_shared<CFunction>(kNowhere, "g", global, nullptr, true, false);
  EXPECT_TRUE(g->find_var("$inline_ret", false));
  EXPECT_FALSE(g->find_var("$ret", false));

  // The name alone makes this an interrupt function with a void result. Copying one is reported as
  // an error, so the copy is made inside Messages.
  auto irq = std::make_shared<CFunction>(kNowhere, "interrupt_low", global, nullptr, false, false);
  EXPECT_EQ(irq->get_return_type()->get_name(), "void");
  EXPECT_TRUE(irq->GetInterruptInfo());
  std::string text = Messages([&] { CFunction copy(*irq, global); });
  EXPECT_NE(text.find("unexpected cloning of interrupt function"), std::string::npos);

  auto block = make_type<CScope>(kNowhere, "true", f, kNoContainer);
  EXPECT_EQ(block->get_function(), f);
  // Called on a block, this returns false, yet it marks the enclosing function as inline.
  EXPECT_FALSE(block->set_inline());
  EXPECT_TRUE(f->is_inline());
}

TEST(Parameters, FoundFromTheFunctionsInnerScopes) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto f = global->add_function(
      std::make_shared<CFunction>(kNowhere, "f", global, nullptr, false, false));
  auto a = f->add_param(Var("a", integer), boost::none)->get_var();
  auto b = f->add_param(Var("b", integer), boost::none)->get_var();
  auto block = make_type<CScope>(kNowhere, "true", f, kNoContainer);
  auto inner = make_type<CScope>(kNowhere, "_1", block, kNoContainer);
  // The search climbs from the inner block through the outer one to the function. It doesn't go
  // downwards: the global scope finds no parameter of f.
  EXPECT_EQ(inner->find_param_by_name("b", false), b);
  EXPECT_EQ(inner->find_param_by_id(a->get_id(), false), a);
  EXPECT_EQ(inner->find_param_by_name("c", true), nullptr);
  EXPECT_EQ(global->find_param_by_name("a", true), nullptr);
  std::vector<DatatypePtr> types;
  f->get_param_types(&types);
  EXPECT_EQ(types, (std::vector<DatatypePtr>{integer, integer}));
  // An index past the last parameter gives null, so callers can probe without checking the count
  // first.
  EXPECT_EQ(f->get_param_var(2), nullptr);
}

TEST(Parameters, AReferenceOfTheOtherSideIsLookedThrough) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto reference = global->create_reference_type(integer, false, true);
  IParam by_value(kNowhere, integer, boost::none);
  IParam by_reference(kNowhere, reference, boost::none);
  // The comparison isn't symmetric: a reference is looked through on the argument's side but not
  // on the side of the object called. Swapping the two changes the answer.
  EXPECT_TRUE(by_value.has_same_type(by_reference));
  EXPECT_FALSE(by_reference.has_same_type(by_value));
  std::string text = Messages([&] {
    // A parameter without a variable can still be constructed; it reports the error and has no
    // type.
    IParam empty(nullptr, nullptr, boost::none);
    EXPECT_FALSE(empty.get_type());
  });
  EXPECT_NE(text.find("empty var passed to IParam::IParam"), std::string::npos);
}

TEST(Members, UnnamedStructsCompareByMembersOnceTheOtherHasABody) {
  auto global = make_global_scope(kNowhere);
  auto uchar = global->find_type("unsigned char", false);
  auto a = Aggregate(global, nullptr, kStructContainer, {Var("x", uchar), Var("y", uchar)});
  auto b = Aggregate(global, nullptr, kStructContainer, {Var("x", uchar), Var("y", uchar)});
  // Differs from a in nothing but the width of y, 3 bits instead of 8, which is enough to make the
  // two unequal.
  auto narrower = Aggregate(global, nullptr, kStructContainer,
                            {Var("x", uchar), std::make_shared<CVar>(kNowhere, "y", uchar,
                                                                     uint16_t{3})});
  auto bodiless = make_type<CScope>(kNowhere, nullptr, global, kStructContainer);
  EXPECT_TRUE(a->is_equal(*b));
  EXPECT_FALSE(a->is_equal(*narrower));
  EXPECT_FALSE(a->is_equal(*bodiless));
}

TEST(Cloning, AStructCloneHasItsOwnVariablesLabelsAndTypes) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto s = Aggregate(global, "S", kStructContainer, {Var("m", integer)});
  auto local = s->add_var(Var("v", integer));
  auto type = s->add_type(make_type<CDummyType>(kNowhere, s, "T"));
  // Cloned into the same parent. The checks look up variable, member and type in the copy by name
  // or position and make sure that they aren't shared with the original.
  auto copy = s->clone(global)->as_scope();
  ASSERT_TRUE(copy);
  auto copied = copy->find_var("v", false);
  ASSERT_TRUE(copied);
  EXPECT_NE(copied, local);
  EXPECT_NE(copy->get_members()[0], s->get_members()[0]);
  EXPECT_EQ(copy->get_size(), 16);
  auto copied_type = copy->find_type("T", false);
  ASSERT_TRUE(copied_type);
  EXPECT_NE(copied_type->get_id(), type->get_id());
}

TEST(Cloning, AFunctionAsUnitAndInTheContainerGivesTwoCopies) {
  auto global = make_global_scope(kNowhere);
  auto s = make_type<CScope>(kNowhere, "S", global, kClassContainer);
  auto method = std::make_shared<CFunction>(kNowhere, "m", s, nullptr, false, false);
  // The method is entered twice, as a unit and in the function container. Cloning copies each
  // entry on its own, so the copy holds two different functions, neither of them the original.
  // Code that matches units to functions by pointer can't rely on the two being the same after a
  // clone. The copied unit belongs to the new struct but shares the return type.
  s->add_unit(SUnit{kFunctionUnit, nullptr, nullptr, method, nullptr});
  s->add_function(method);
  auto copy = s->clone(global)->as_scope();
  auto units = copy->get_units();
  auto functions = copy->get_functions();
  ASSERT_EQ(units.size(), 1u);
  ASSERT_EQ(functions.size(), 1u);
  auto from_units = units[0].scope->as_function();
  ASSERT_TRUE(from_units);
  EXPECT_NE(from_units, method);
  EXPECT_NE(functions[0].second, method);
  EXPECT_NE(from_units, functions[0].second);
  EXPECT_EQ(from_units->get_parent(), copy);
  EXPECT_EQ(from_units->get_return_type(), method->get_return_type());
}

TEST(Templates, OwnTemplatesFirstThenOutwardsByDepth) {
  auto global = make_global_scope(kNowhere);
  auto f = std::make_shared<CFunction>(kNowhere, "f", global, nullptr, false, false);
  // Templates are made without a parent; add_template sets it to the scope that takes them.
  auto outer = global->add_template(make_type<CScope>(kNowhere, "T", nullptr, kStructContainer));
  auto inner = f->add_template(make_type<CScope>(kNowhere, "T", nullptr, kStructContainer));
  f->add_template(make_type<CScope>(kNowhere, "U", nullptr, kStructContainer));
  // Returns pairs of template and depth, nearest scope first: 0 for the function's own, 1 for the
  // global one. U is left out because of its name, and with false the search stays in the
  // function.
  auto found = f->find_templates("T", true, 0);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], std::make_pair(inner, uint16_t{0}));
  EXPECT_EQ(found[1], std::make_pair(outer, uint16_t{1}));
  EXPECT_EQ(f->find_templates("T", false, 0).size(), 1u);
  EXPECT_EQ(inner->get_parent(), f);
}

TEST(SymbolDump, VariablesAndFunctionLines) {
  auto global = make_global_scope(kNowhere);
  auto integer = global->find_type("int", false);
  auto chr = global->find_type("char", false);
  auto x = global->add_var(Var("x", integer));
  auto pointer = global->create_pointer_type(global->create_pointer_type(chr, false, true),
                                             false, true);
  auto p = global->add_var(Var("p", pointer));
  // An alias of a pointer, to show that the pointer inside the alias counts towards the level
  // printed for q.
  auto alias = global->make_typedef(kNowhere, "PI", global->create_pointer_type(integer, false, true),
                                    {}, false, false);
  global->add_type(alias);
  auto q = global->add_var(Var("q", alias));
  auto temp = global->add_temp_var(kNowhere, integer);
  temp->set_param_binding(0x2a, 1);
  auto inactive = global->add_var(Var("gone", integer));
  inactive->set_active(false);
  global->add_function(std::make_shared<CFunction>(kNowhere, "main", global, nullptr, false, false));
  auto g = global->add_function(std::make_shared<CFunction>(kNowhere, "g", global, nullptr, true, false));
  g->add_param(Var("a", integer), boost::none);
  // The last flag differs from the other functions here, and with it the function is left out of
  // the dump.
  global->add_function(std::make_shared<CFunction>(kNowhere, "sys", global, nullptr, false, true));

  std::vector<std::string> lines;
  dump_global_scope(global, [&lines](const std::string& line) { lines.push_back(line); });
  // Compares whole lines, so spacing and order of the fields matter.
  auto has = [&lines](const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  };
  // A variable's type is shown at the end of its alias chain: "int" is an
  // alias of "signed int", "char" of "unsigned char".
  const std::string int_id = Hex(global->find_type("signed int", false)->get_id());
  const std::string uchar_id = Hex(global->find_type("unsigned char", false)->get_id());
  EXPECT_TRUE(has("  var: x " + Hex(x->get_id()) + " (type: signed int " + int_id +
                  ", ptr level: 0, size: 16)"));
  EXPECT_TRUE(has("  var: p " + Hex(p->get_id()) + " (type: unsigned char " + uchar_id +
                  ", ptr level: 2, size: 16)"));
  EXPECT_TRUE(has("  var: q " + Hex(q->get_id()) + " (type: signed int " + int_id +
                  ", ptr level: 1, size: 16)"));
  // A temporary has no name, hence the two spaces. The func and param fields are there because it
  // was bound above; the unbound variables' lines end after the size.
  EXPECT_TRUE(has("  var:  " + Hex(temp->get_id()) + " (type: signed int " + int_id +
                  ", ptr level: 0, size: 16, func: 0x2a, param: 0x1)"));
  EXPECT_TRUE(has("g (INLINE, won't go into obj file)"));
  EXPECT_TRUE(has("main"));
  // Unlike a variable, a parameter shows its type as declared, "int" with the alias's own id.
  EXPECT_TRUE(has("  par: a " + Hex(g->get_params()[0]->get_var()->get_id()) + " (type: int " +
                  Hex(integer->get_id()) + ")"));
  for (const std::string& line : lines) {
    // Searches for parts of lines, so these two names must not occur inside any other name in this
    // test.
    EXPECT_EQ(line.find("sys"), std::string::npos);
    EXPECT_EQ(line.find("gone"), std::string::npos);
  }
}

TEST(VariableRegistry, InstructionTextsNameRegisteredVariables) {
  auto global = make_global_scope(kNowhere);
  auto x = Var("x", global->find_type("unsigned char", false));
  // Alive but never registered, so its text falls back to the id.
  auto gone_id = Var("y", global->find_type("unsigned char", false));
  register_var_by_id(x);
  uint32_t dropped_id;
  {
    // Dies at the end of this block. The registry doesn't keep it alive, and the lookup of its id
    // then gives null.
    auto dropped = Var("z", global->find_type("unsigned char", false));
    dropped_id = dropped->get_id();
    register_var_by_id(dropped);
  }
  EXPECT_EQ(lookup_registered_var(x->get_id()), x);
  EXPECT_EQ(lookup_registered_var(dropped_id), nullptr);
  auto text = [](uint32_t id) {
    std::ostringstream out;
    SInstr record;
    record.kind = kModeVariable;
    record.operand = id;
    // The byte index is printed in brackets after the name, or after the id in the fallback form.
    record.byte_index = 1;
    print_operand(out, record);
    return out.str();
  };
  EXPECT_EQ(text(x->get_id()), "x[1]");
  EXPECT_EQ(text(gone_id->get_id()), "v(" + Hex(gone_id->get_id()) + ")[1]");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
