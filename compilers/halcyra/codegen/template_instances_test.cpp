// Instances of struct templates made for the variables of a parsed unit.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "codegen/template_instances.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "grammar/declaration/declaration_parser.h"
#include "grammar/parse_unit.h"
#include "symbols/function.h"
#include "symbols/symbol_parser.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

const char kBuffers[] = "template <class T, int N> struct buf { T a[N]; unsigned char n; };\n";

// A parse entry that answers every data-type text with one type (none: the
// text does not parse), and nothing else.
class FixedDatatype : public ISymbolParser {
 public:
  explicit FixedDatatype(DatatypePtr answer) : answer_(std::move(answer)) {}
  DatatypePtr parse_datatype(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&,
                             const my_position_iterator&, const my_position_iterator&,
                             const std::string&, const std::string&) override {
    return answer_;
  }
  std::shared_ptr<CFunction> parse_function_header(const std::shared_ptr<IContext>&,
                                                   const std::shared_ptr<CScope>&,
                                                   const my_position_iterator&,
                                                   const my_position_iterator&,
                                                   my_position_iterator*) override {
    return nullptr;
  }
  std::shared_ptr<CFunction> parse_function(const std::shared_ptr<IContext>&,
                                            const std::shared_ptr<CScope>&,
                                            const std::shared_ptr<CScope>&,
                                            const std::shared_ptr<SSpecialisation>&,
                                            const std::shared_ptr<CFunction>&,
                                            const my_position_iterator&,
                                            const my_position_iterator&) override {
    return nullptr;
  }
  bool parse_expression(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&,
                        const my_position_iterator&, const my_position_iterator&,
                        std::shared_ptr<COperand>*) override {
    return false;
  }
  bool parse_initialiser_list(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&,
                              const DatatypePtr&, const my_position_iterator&,
                              const my_position_iterator&, SInitNode*) override {
    return false;
  }

 private:
  DatatypePtr answer_;
};

struct TemplateInstances : ::testing::Test {
  std::shared_ptr<std::string> text;  // positions point into it
  std::shared_ptr<CGlobal_Scope> global;
  CScope::TypeMap map;
  std::string messages;

  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
    register_declaration_parser();
  }
  void TearDown() override { reset_messages(); }

  void Parse(const std::string& source) {
    text = std::make_shared<std::string>(source);
    my_position_iterator first(text->data(), "t.c", nullptr);
    global = make_global_scope(SourceRange{first, first});
    global->add_file_name("t.c");
    std::atomic<bool> abort(false);
    ASSERT_TRUE(parse_translation_unit(first, text->data() + text->size(), global, abort))
        << source;
  }
  // The visit that code generation starts with, its messages kept.
  void Instantiate() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    instance_type_visitor(std::make_shared<IContext>(), &map).visit_scope(global);
    flush_all_messages();
    messages = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  }
  // The same with a parse entry that answers every data-type text with
  // answer; the grammars' own entry is put back after.
  void InstantiateAnswering(const DatatypePtr& answer) {
    const std::shared_ptr<ISymbolParser> grammar = registered_symbol_parser();
    register_symbol_parser(std::make_shared<FixedDatatype>(answer));
    Instantiate();
    register_symbol_parser(grammar);
  }
  // Nothing was instantiated: the variable keeps the placeholder, which is
  // still generated.
  void ExpectUnchanged(const char* variable, const DatatypePtr& placeholder) {
    EXPECT_EQ(TypeOf(variable), placeholder);
    EXPECT_TRUE(placeholder->as_scope()->is_active());
    EXPECT_TRUE(map.empty());
  }
  DatatypePtr TypeOf(const char* name) { return global->find_var(name, false)->get_type(); }
  // The registered types of that decorated name.
  int Registered(const std::string& decorated) {
    int count = 0;
    for (const auto& entry : global->get_types()) {
      auto scope = entry.second->as_scope();
      if (scope && scope->get_decorated_name() == decorated) ++count;
    }
    return count;
  }
};

TEST_F(TemplateInstances, UsesWithEqualArgumentsShareOneRegisteredInstance) {
  Parse(std::string(kBuffers) +
        "buf<char, 4> b;\nbuf<char, 4> c;\nbuf<short, 3> d;\n"
        "void f(void) { buf<short, 3> e; }\n");
  const DatatypePtr placeholder = TypeOf("b");
  EXPECT_EQ(placeholder->get_size(), 0);
  Instantiate();
  EXPECT_EQ(messages, "");
  const DatatypePtr b = TypeOf("b"), c = TypeOf("c"), d = TypeOf("d");
  EXPECT_NE(b, placeholder);
  EXPECT_EQ(b, c);
  EXPECT_NE(b, d);
  EXPECT_EQ(b->get_size(), 4 * 8 + 8);
  EXPECT_EQ(d->get_size(), 3 * 16 + 8);
  EXPECT_EQ(b->get_name(), "buf<char,4>");
  EXPECT_EQ(Registered("^buf<char,4>"), 1);
  EXPECT_EQ(Registered("^buf<short,3>"), 1);
  EXPECT_FALSE(b->as_scope()->is_template());
  uint16_t offset = 0;
  EXPECT_EQ(d->as_scope()->get_member_type_by_name("n", &offset)->get_name(), "unsigned char");
  EXPECT_EQ(offset, 48);
  // Uses with equal arguments share one placeholder already; each one
  // reached is paired with its instance and no longer generated, and a
  // function's local takes the instance its globals made.
  std::set<DatatypePtr> instances;
  for (const auto& entry : map) {
    EXPECT_FALSE(entry.first->as_scope()->is_active());
    instances.insert(entry.second);
  }
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(instances, (std::set<DatatypePtr>{b, d}));
  auto f = global->find_functions("f", false).front();
  std::shared_ptr<CVar> e;
  for (const auto& entry : f->get_vars())
    if (entry.second->get_name() == "e") e = entry.second;
  for (const SUnit& unit : f->get_units())
    if (!e && unit.kind == kScopeUnit) e = unit.scope->find_var("e", false);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->get_type(), d);
}

// A member of a template type counts its instance in the aggregate's
// layout, before the aggregate's variables are reached.
TEST_F(TemplateInstances, AMemberOfATemplateTypeTakesItsInstance) {
  Parse(std::string(kBuffers) +
        "struct S { unsigned char k; buf<short, 3> b; unsigned char z; };\nstruct S s;\n");
  Instantiate();
  EXPECT_EQ(messages, "");
  auto aggregate = TypeOf("s")->as_scope();
  uint16_t offset = 0;
  DatatypePtr member = aggregate->get_member_type_by_name("b", &offset);
  EXPECT_EQ(member->get_name(), "buf<short,3>");
  aggregate->get_member_type_by_name("z", &offset);
  EXPECT_EQ(offset, 8 + 3 * 16 + 8);
  EXPECT_EQ(TypeOf("s")->get_size(), 8 + 3 * 16 + 8 + 8);
}

// The placeholder itself answering its registration leaves everything as
// it was.
TEST_F(TemplateInstances, ARegistrationAnsweringThePlaceholderChangesNothing) {
  Parse(std::string(kBuffers) + "buf<char, 4> b;\n");
  const DatatypePtr placeholder = TypeOf("b");
  InstantiateAnswering(placeholder);
  EXPECT_EQ(messages, "");
  ExpectUnchanged("b", placeholder);
}

TEST_F(TemplateInstances, ATextThatDoesNotParseIsReportedOncePerUse) {
  Parse(std::string(kBuffers) + "buf<char, 4> b;\n\nbuf<int, 2> c;\n");
  const DatatypePtr placeholder = TypeOf("b");
  InstantiateAnswering(nullptr);
  EXPECT_EQ(messages,
            "t.c(2):  error: failed to parse template 'buf'\n"
            "t.c(4):  error: failed to parse template 'buf'\n");
  ExpectUnchanged("b", placeholder);
}

// A qualification naming a placeholder is given the instance, and the map
// stays with the scope being generated.
TEST_F(TemplateInstances, AQualifierIsReplacedByItsInstance) {
  Parse(std::string(kBuffers) + "buf<char, 2> b;\n");
  const DatatypePtr placeholder = TypeOf("b");
  auto block = make_type<CScope>(SourceRange(), "block", global, kNoContainer);
  const DatatypePtr instance =
      instantiate_qualifier(std::make_shared<IContext>(), block, placeholder);
  EXPECT_NE(instance, placeholder);
  EXPECT_EQ(instance->as_scope()->get_decorated_name(), "^buf<char,2>");
  EXPECT_EQ(instance->get_size(), 2 * 8 + 8);
  ASSERT_EQ(block->get_type_map().size(), 1u);
  EXPECT_EQ(block->get_type_map()[0].first, placeholder);
  const DatatypePtr plain = global->find_type("int", false);
  EXPECT_EQ(instantiate_qualifier(std::make_shared<IContext>(), block, plain), plain);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
