// Class templates translated in-process: one instance per argument list,
// value arguments bound at the parameter's width, argument kinds checked.
#include <gtest/gtest.h>

#include "model/function.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Translate;
using testing_support::TranslateOptions;

// Instances are compared by address, so equality of the CDataType pointers is what proves sharing;
// two equal but separate types would fail here.
TEST(TemplateTranslation, EqualArgumentsShareOneInstance) {
  auto t = Translate(
      "template <class T> class Stack { T a[2]; char top; };\n"
      "Stack<int> s1;\nStack<int> s2;\nStack<char> s3;");
  ASSERT_TRUE(t->parsed);
  ASSERT_EQ(t->errors, 0) << t->messages;
  CDataType* first = t->Var("s1")->GetDataType();
  EXPECT_EQ(first, t->Var("s2")->GetDataType());
  EXPECT_NE(first, t->Var("s3")->GetDataType());
  // A class keeps a header byte.
  EXPECT_EQ(first->GetBitSize(), 8 + 2 * 16 + 8);
  // With the header byte, the char instance takes 8 + 16 + 8 = 32 bits where the int one takes 48,
  // so T really was substituted in the array.
  EXPECT_EQ(t->Var("s3")->GetDataType()->GetBitSize(), 8 + 2 * 8 + 8);
  ASSERT_NE(first->template_info.source, nullptr);
  EXPECT_EQ(first->template_info.source->name, "class Stack");
}

// The value 300 is 0x12C; bound at the 8 bits of unsigned char it keeps the low byte 0x2C, which
// is 44. The instance therefore records 44, and the lossy conversion is announced at warning level
// 2.
TEST(TemplateTranslation, ValueArgumentTakesTheParameterWidth) {
  const char* source =
      "template <class T, unsigned char N> class Buf { T a[2]; };\nBuf<char, 300> b;";
  TranslateOptions w2;
  w2.warning_level = 2;
  auto t = Translate(source, w2);
  ASSERT_EQ(t->errors, 0) << t->messages;
  CDataType* type = t->Var("b")->GetDataType();
  ASSERT_EQ(type->template_info.args.size(), 2u);
  EXPECT_EQ(type->template_info.args[1].value, 44);
  EXPECT_EQ(t->messages,
            "t.c(2:1): warning: conversion from 'unsigned short' to 'unsigned char', possible "
            "loss of data\n");
  // The same source at the default level binds the same way but has to leave the message text
  // empty.
  auto quiet = Translate(source);
  EXPECT_EQ(quiet->messages, "");
}

TEST(TemplateTranslation, ValueForATypeParameterIsRefused) {
  auto t = Translate("template <class T> class Stack { T a[2]; };\nStack<5> s;");
  EXPECT_NE(t->messages.find("t.c(2:1): error: several templates with identifier "
                             "'class Stack' match the type of arguments in the object"),
            std::string::npos)
      << t->messages;
  EXPECT_GT(t->errors, 0);
}

// The functions named `name` and the callees of f's code, by id.
std::vector<CFunction*> Named(const testing_support::Translation& t, const std::string& name) {
  // Keeps the order of the global function list; the tests index the result and count on the
  // instance of the earlier call coming first.
  std::vector<CFunction*> found;
  for (CFunction* f : t.global()->functions)
    if (f->name == name) found.push_back(f);
  return found;
}

// Three calls use two argument lists, <int> twice and <char> once, so exactly two instances are
// expected, each with a body of its own that was translated to the end.
TEST(TemplateTranslation, FunctionTemplateCallsShareOneInstancePerArgumentList) {
  auto t = Translate(
      "template <class T> T twice(T a) { return a + a; }\n"
      "int x; char c;\n"
      "void f(void) {\n  x = twice<int>(x);\n  x = twice<int>(3);\n  c = twice<char>(c);\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  std::vector<CFunction*> instances = Named(*t, "twice");
  ASSERT_EQ(instances.size(), 2u);
  for (CFunction* instance : instances) {
    ASSERT_NE(instance->template_info.source, nullptr);
    EXPECT_EQ(instance->template_info.source->name, "twice");
    EXPECT_TRUE(instance->defined);
    ASSERT_FALSE(instance->code.empty());
    EXPECT_EQ(instance->code.back().code, uint32_t(INSTR_FUNCTION_END));
  }
  // The parameter and the return value take the argument's type.
  EXPECT_EQ(instances[0]->GetParamType(0)->GetBitSize(), 16);
  // Instance 0 comes from twice<int> and has a 16-bit parameter; instance 1 comes from
  // twice<char>, so both its parameter and its return value shrink to 8 bits.
  EXPECT_EQ(instances[1]->GetParamType(0)->GetBitSize(), 8);
  EXPECT_EQ(instances[1]->GetReturnType()->GetBitSize(), 8);
  // Each call fills the slot of the instance it reaches.
  std::vector<uint32_t> owners;
  // Unnamed variables of f that carry a function id are the call slots. Read in order they must
  // name int, int, char: two slots for the shared instance, one for each of its calls.
  for (CVar* var : t->Function("f")->variables)
    if (var->name.empty() && var->function_id) owners.push_back(var->function_id);
  EXPECT_EQ(owners, (std::vector<uint32_t>{instances[0]->id, instances[0]->id, instances[1]->id}));
}

// Reducing 259 to 8 bits gives 259 - 256 = 3, so the second call has the same bound list as the
// first. Sharing has to be decided on bound values, not on the written ones.
TEST(TemplateTranslation, ValueParameterOfAFunctionTemplate) {
  auto t = Translate(
      "template <class T, unsigned char N> T scaled(T a) { return a * N; }\n"
      "int x;\nvoid f(void) {\n  x = scaled<int, 3>(x);\n  x = scaled<int, 259>(x);\n}");
  ASSERT_EQ(t->errors, 0) << t->messages;
  // 259 is 3 at the parameter's width: the same instance.
  std::vector<CFunction*> instances = Named(*t, "scaled");
  ASSERT_EQ(instances.size(), 1u);
  ASSERT_EQ(instances[0]->template_info.args.size(), 2u);
  EXPECT_EQ(instances[0]->template_info.args[1].value, 3);
}

TEST(TemplateTranslation, FunctionTemplateCallMessages) {
  struct Case {
    const char* call;
    const char* message;
  };
  const Case cases[] = {
      {"x = twice<int, 2>(x);",
       "t.c(3:20): error: no template with identifier 'twice' matches the number of arguments "
       "in the call\n"},
      {"x = twice<int>(x, x);",
       "t.c(3:20): error: unknown template identifier 'twice'\n"},
  };
  for (const Case& c : cases) {
    auto t = Translate(std::string("template <class T> T twice(T a) { return a + a; }\n"
                                   "int x;\nvoid f(void) { ") +
                       c.call + " }");
    ASSERT_TRUE(t->parsed) << c.call;
    // Position 0 means the expected message has to come first; messages that follow from the same
    // mistake are allowed after it.
    EXPECT_EQ(t->messages.find(c.message), 0u) << c.call << "\n" << t->messages;
    EXPECT_GT(t->errors, 0);
  }
}

// A member defined outside its class template is refused, with the unit,
// when its qualifier's arguments are not the template's parameters in
// their order, when no class template of the name and parameters is
// declared, and where the instance's member it defines is refused.
TEST(TemplateTranslation, MemberOutsideItsClassMessages) {
  struct Case {
    const char* definition;
    const char* message;
  };
  const Case cases[] = {
      {"template <class T, class U> U pair<U, T>::sum() { return b; }",
       "t.c(4:30): error: the arguments of 'pair' must be the template's parameters, in their "
       "order\n"},
      {"template <class T> T bag<T>::get() { return v; }",
       "t.c(4:21): error: no class template 'bag' takes these template parameters\n"},
      {"template <class T, class U> int box<T, U>::count = 1;",
       "t.c(4:32): error: no class template 'box' takes these template parameters\n"},
      {"template <class T> int box<T>::total = 1;",
       "t.c(4:32): error: unexpected identifier 'total'\n"},
      {"template <class T> T box<T>::get() { return v; }\n"
       "template <class T> T box<T>::get() { return v; }",
       "t.c(5:30): error: Method 'class box::get' already has a body\n"},
  };
  for (const Case& c : cases) {
    auto t = Translate(std::string("template <class T> class box { public: T v; static int count; "
                                   "T get(); };\n"
                                   "template <class T, class U> class pair { public: T a; U b; U "
                                   "sum(); };\n"
                                   "box<char> made;\n") +
                       c.definition + "\nbox<int> b;\npair<char, int> p;\n");
    ASSERT_TRUE(t->parsed) << c.definition;
    EXPECT_EQ(t->messages.find(c.message), 0u) << c.definition << "\n" << t->messages;
    EXPECT_GT(t->errors, 0) << c.definition;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
