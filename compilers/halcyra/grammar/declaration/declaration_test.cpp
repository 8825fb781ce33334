/*
 * Runs declaration texts through the grammar in memory and checks what they leave behind: the
 * unread rest, the messages, and the variables, types and constants entered in the scope. A
 * fixture holds one grammar and one global scope, so successive runs on it see each other's
 * declarations, and a clean scope takes a new fixture. Declarator and list rules are also run on
 * their own, where the parsed value itself is compared.
 */
#include "grammar/declaration/grammar_declaration.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>
#include <vector>

#include "grammar/declaration/declaration_parser.h"
#include "grammar/grammar_test_support.h"
#include "ir/operands/operand_kinds.h"
#include "symbols/enum_element.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;
namespace phx = boost::phoenix;

// Declarations parsed one after the other over a fresh global scope.
struct DeclarationFixture {
  lookup_list lookup;
  grammar_declaration declarations{lookup};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();
  // Where Run parses and Var looks up; a test may put a nested scope here, while global keeps the
  // outer one.
  scope_arg scope = global;

  DeclarationFixture() {
    ResetRun();
    register_declaration_parser();
  }
  RuleRun<qi::unused_type> Run(const std::string& text) {
    // The star reads as many declarations as match and also succeeds on none, so a failure shows
    // in rest and err, not in ok.
    return RunRule<qi::unused_type>(*declarations(phx::val(scope)), text);
  }
  std::shared_ptr<CVar> Var(const std::string& name) { return scope->find_var(name, false); }
};

std::string AddressText(const AddressValue& part) {
  if (const uint32_t* number = boost::get<uint32_t>(&part)) return std::to_string(*number);
  // The reference form of get throws boost::bad_get if the part holds neither a number nor a
  // string.
  return boost::get<std::string>(part);
}

// Joins entries with commas and calls itself for an inner list, which it puts in braces: 1
// followed by the list of 2 and 3 becomes 1,{2,3}. A value that is not a numeric operand becomes a
// question mark.
std::string EntriesText(const init_entries& entries) {
  std::string text;
  for (const init_entry& entry : entries) {
    if (!text.empty()) text += ",";
    if (const auto* value = boost::get<std::shared_ptr<COperand>>(&entry)) {
      auto number = std::dynamic_pointer_cast<CNumOperand>(*value);
      text += number ? std::to_string(boost::get<int64_t>(number->get_value())) : "?";
    } else {
      text += "{" + EntriesText(boost::get<init_entries>(entry)) + "}";
    }
  }
  return text;
}

TEST(HalcyraDeclaration, FixedAddressParts) {
  DeclarationFixture fixture;
  // K is entered directly with the value 1.5, so that r @ K names a known constant that is no
  // whole number.
  fixture.global->add_constant(SourceRange(), "K", fixture.global->find_type("float", false),
                               const_value(1.5));
  auto run = fixture.Run(
      "unsigned char x @ 0xF80.3;\n"
      "unsigned char PORTA;\n"
      "bit b @ PORTA.3;\n"
      "enum { N = 0x20 };\n"
      "unsigned char n @ N.1;\n"
      "unsigned char m @ PORTA.N;\n"
      "unsigned char r @ K;\n");
  // A refused declarator leaves its declaration unread.
  EXPECT_EQ(run.rest, "unsigned char r @ K;\n");
  EXPECT_EQ(run.err, "t.c(7):  error: invalid fixed address for 'r\n");
  // Numbers are compared in decimal: 0xF80 is 15 * 256 + 128 = 3968, and N = 0x20 gives 32, as the
  // first part for n and as the second for m.
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  } cases[] = {
      {"x", "3968", "3"},
      {"b", "PORTA", "3"},
      {"n", "32", "1"},
      // A name that is no number stays as written; an enumerator is one.
      {"m", "PORTA", "32"},
  };
  for (const Case& c : cases) {
    auto variable = fixture.Var(c.name);
    ASSERT_TRUE(variable) << c.name;
    EXPECT_EQ(AddressText(variable->get_first_address()), c.first) << c.name;
    EXPECT_EQ(AddressText(variable->get_second_address()), c.second) << c.name;
  }
  EXPECT_FALSE(fixture.Var("r"));
}

// Dimensions are compared as 16-bit values, in which 65537 would become 1 and -1 would become
// 65535; both are refused instead. 256 fits on its own, but 256 * 256 = 65536 elements are refused
// as well. buf takes its open dimension from its two values. The missing value of a ends the parse
// without a message.
TEST(HalcyraDeclaration, DeclaratorsAndSizes) {
  struct Case {
    const char* text;
    const char* rest;
    const char* name;  // the variable made, or the message that refused it
    std::vector<uint16_t> dims;
    const char* message;
  } cases[] = {
      {"char m[2][3];", "", "m", {2, 3}, ""},
      {"char buf[] = {1, 2};", "", "buf", {2}, ""},
      {"char big[65537];", "char big[65537];", "", {}, "array dimension out of range"},
      {"char neg[-1];", "char neg[-1];", "", {}, "array dimension out of range"},
      {"char sq[256][256];", "char sq[256][256];", "", {}, "array dimension out of range"},
      {"int a = ;", "int a = ;", "", {}, ""},
  };
  for (const Case& c : cases) {
    DeclarationFixture fixture;
    auto run = fixture.Run(c.text);
    EXPECT_EQ(run.rest, c.rest) << c.text;
    EXPECT_EQ(run.err, *c.message ? std::string("t.c(1):  error: ") + c.message + "\n" : "")
        << c.text;
    if (!*c.name) continue;
    auto variable = fixture.Var(c.name);
    ASSERT_TRUE(variable) << c.text;
    EXPECT_EQ(variable->GetDimensions(), c.dims) << c.text;
    EXPECT_TRUE(variable->is_initialised()) << c.text;
  }
}

TEST(HalcyraDeclaration, BitFieldsInStructs) {
  DeclarationFixture fixture;
  auto run = fixture.Run("struct s { unsigned char a : 3, b : 7; } v;");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fixture.Var("v"));
  // 8 lies just past the range, though the type has 8 bits; 65537 cut to 16 bits would be 1, a
  // valid width.
  for (const char* text : {"struct t { unsigned char f : 8; } w;",
                           "struct u { unsigned char g : 65537; } w;"}) {
    DeclarationFixture wide;
    EXPECT_NE(wide.Run(text).err.find("error: valid bit field size range is from 1 to 7"),
              std::string::npos)
        << text;
  }
  // A width never follows dimensions, and a bracket without a constant
  // keeps its 0: the declarator ends before what it cannot read.
  struct Declarator {
    const char* text;
    const char* rest;
    std::vector<uint16_t> dims;
  } declarators[] = {{"x[2]: 3", ": 3", {2}}, {"v[n]", "[n]", {0}}, {"w[2][n]", "[n]", {2, 0}}};
  for (const Declarator& d : declarators) {
    DeclarationFixture element;
    // The element rule runs without a declaration around it, given the scope and type directly, so
    // rest shows where the declarator itself ends.
    auto run = RunRule<std::shared_ptr<CVar>>(
        element.declarations.expression.datatypes.element(
            phx::val(element.scope), phx::val(element.global->find_type("unsigned char", false))),
        d.text);
    ASSERT_TRUE(run.ok && run.value) << d.text;
    EXPECT_EQ(run.rest, d.rest) << d.text;
    EXPECT_EQ(run.value->GetDimensions(), d.dims) << d.text;
  }
}

TEST(HalcyraDeclaration, InitialiserRangesAndExternDefinition) {
  DeclarationFixture fixture;
  // The ranges point into the text, which must outlive them.
  const std::string text = "int a = 1, b, c[1] = {2};;; extern int x; int x = 5;";
  auto run = fixture.Run(text);
  EXPECT_EQ(run.rest, "");
  EXPECT_EQ(run.err, "");
  auto text_of = [&](const char* name) {
    // A variable without an initialiser has no range and is written as a dash. Otherwise the two
    // positions delimit the text, so a gives 1 without the comma after it.
    auto range = fixture.Var(name)->get_initialiser_text();
    return range ? std::string(range->begin.position, range->end.position) : "-";
  };
  EXPECT_EQ(text_of("a"), "1");
  EXPECT_EQ(text_of("b"), "-");
  EXPECT_EQ(text_of("c"), "{2}");
  EXPECT_EQ(text_of("x"), "5");
  // The definition is applied to the variable that extern declared: the extern mark is gone and
  // the initialiser is set.
  EXPECT_FALSE(fixture.Var("x")->is_extern());
  EXPECT_TRUE(fixture.Var("x")->is_initialised());
  EXPECT_FALSE(fixture.Var("b")->is_initialised());
}

// A string inside braces becomes a nested list of its own, while a string alone is the list
// itself. Octal 310 is 3 * 64 + 8 = 200, which as a signed 8-bit value is 200 - 256 = -56.
TEST(HalcyraDeclaration, InitialiserLists) {
  DeclarationFixture fixture;
  auto char_type = fixture.global->find_type("char", false);
  auto char_pointer = fixture.global->create_pointer_type(char_type, false, true);
  struct Case {
    DatatypePtr type;
    const char* text;
    const char* entries;
  } cases[] = {
      {char_type, "{\"abc\",\"de\"}", "{97,98,99,0},{100,101,0}"},
      {char_type, "{1, {2, 3}}", "1,{2,3}"},
      {char_type, "\"a\\310\"", "97,-56,0"},
  };
  for (const Case& c : cases) {
    auto run = RunRule<init_entries>(
        fixture.declarations.init_list(phx::val(fixture.scope), phx::val(c.type)), c.text);
    ASSERT_TRUE(run.ok) << c.text;
    EXPECT_EQ(EntriesText(run.value), c.entries) << c.text;
  }
  // For a pointer the string is one value; a trailing comma or empty braces
  // are no list.
  auto pointer = RunRule<init_entries>(
      fixture.declarations.init_list(phx::val(fixture.scope), phx::val(char_pointer)),
      "{\"hi\"}");
  // The size is asserted first because front() on an empty vector is undefined.
  ASSERT_TRUE(pointer.ok && pointer.value.size() == 1);
  EXPECT_TRUE(boost::get<std::shared_ptr<COperand>>(&pointer.value.front()));
  for (const char* text : {"{1, 2,}", "{}"})
    EXPECT_FALSE(
        RunRule<init_entries>(
            fixture.declarations.init_list(phx::val(fixture.scope), phx::val(char_type)), text)
            .ok)
        << text;
}

TEST(HalcyraDeclaration, EnumSpecifiers) {
  DeclarationFixture fixture;
  auto run = fixture.Run("enum E : unsigned char { X = 5, Y } v; enum { P, Q, R } w;");
  EXPECT_EQ(run.err, "");
  auto e = fixture.global->find_type("E", false);
  ASSERT_TRUE(e && e->as_enum());
  EXPECT_EQ(e->as_enum()->get_base_type(), fixture.global->find_type("unsigned char", false));
  struct Case {
    const char* name;
    int64_t value;
  } cases[] = {{"X", 5}, {"Y", 6}, {"P", 0}, {"R", 2}};
  // An element without a value takes the one before it plus one, so Y is 5 + 1 = 6; a list starts
  // at 0, so R is 2. The constants are found in the scope around the enum.
  for (const Case& c : cases) {
    const_value value;
    ASSERT_TRUE(fixture.global->find_constant(nullptr, c.name, &value, false)) << c.name;
    EXPECT_EQ(boost::get<int64_t>(value), c.value) << c.name;
  }
  // enum only as a whole word.
  EXPECT_FALSE(fixture.Run("enumx y;").rest.empty());
  DeclarationFixture open;
  EXPECT_EQ(open.Run("enum G { A B };").err, "t.c(1):  error: missing closing curly bracket\n");
}

TEST(HalcyraDeclaration, TagTypesWithoutDeclarators) {
  DeclarationFixture fixture;
  auto run = fixture.Run("struct s { int a; }; struct fwd; union u { char c; };");
  EXPECT_EQ(run.rest, "");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fixture.global->find_type("s", false));
  EXPECT_TRUE(fixture.global->find_type("u", false));
  // A plain type followed by ';' declares nothing and is no declaration.
  EXPECT_EQ(fixture.Run("int;").rest, "int;");
}

TEST(HalcyraDeclaration, StorageWords) {
  DeclarationFixture fixture;
  // static counts after const as well, and y keeps both marks. The later runs use the same scope
  // and so meet these variables.
  auto run = fixture.Run("const static int x = 1; static extern int y; extern int z;");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fixture.Var("x")->is_static());
  EXPECT_TRUE(fixture.Var("y")->is_static() && fixture.Var("y")->is_extern());
  EXPECT_FALSE(fixture.Var("z")->is_static());
  // static after extern is refused, extern after static is a redeclaration.
  EXPECT_EQ(fixture.Run("static int z;").err,
            "t.c(1):  error: mismatch in variable 'z' storage, variable with this name already "
            "declared on t.c:1 as 'extern'\n");
  EXPECT_EQ(fixture.Run("extern int x;").err,
            "t.c(1):  error: failed to add variable 'x', variable with this name already declared "
            "on t.c:1\n");
}

TEST(HalcyraDeclaration, BlockLevel) {
  DeclarationFixture fixture;
  auto block = std::make_shared<CScope>(SourceRange(), "", fixture.scope, kNoContainer);
  // From here Run and Var work on the block, so the checks can tell its x from one in the global
  // scope.
  fixture.scope = block;
  auto run = fixture.Run("int x; int x;");
  EXPECT_NE(run.err.find("error: failed to add variable 'x'"), std::string::npos) << run.err;
  EXPECT_FALSE(fixture.global->find_var("x", false));
  ASSERT_TRUE(block->find_var("x", false));
  EXPECT_FALSE(block->find_var("x", false)->is_initialised());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
