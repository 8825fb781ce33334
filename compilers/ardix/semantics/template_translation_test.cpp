// Class templates translated in-process: one instance per argument list,
// value arguments bound at the parameter's width, argument kinds checked.
#include <gtest/gtest.h>

#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Translate;
using testing_support::TranslateOptions;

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
  EXPECT_EQ(t->Var("s3")->GetDataType()->GetBitSize(), 8 + 2 * 8 + 8);
  ASSERT_NE(first->template_info.source, nullptr);
  EXPECT_EQ(first->template_info.source->name, "class Stack");
}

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
  auto quiet = Translate(source);
  EXPECT_EQ(quiet->messages, "");
}

TEST(TemplateTranslation, ValueForATypeParameterIsRefused) {
  auto t = Translate("template <class T> class Stack { T a[2]; };\nStack<5> s;");
  EXPECT_NE(t->messages.find("t.c(2:1): internal error: several templates with identifier "
                             "'class Stack' match the type of arguments in the object"),
            std::string::npos)
      << t->messages;
  EXPECT_GT(t->errors, 0);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
