/*
 * Runs short declarations through the function grammar and checks three things: the messages, the
 * text left unread and the functions the global scope then holds. Most tests build a
 * FunctionFixture, call ResetRun so that error counts start afresh, call Parse once and then look
 * functions up by name in the scope. The last test goes a longer way: ParseUnitTemplates indexes
 * and parses a whole preprocessed unit and gives back the text offsets of its templates. Two tests
 * also run built programs in a test folder, and one runs the host C compiler.
 */
#include "grammar/function/grammar_function.h"

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <atomic>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "asm_pic16/pic16_asm_line.h"
#include "asm_pic18/pic18_asm_line.h"
#include "driver/driver_test_support.h"
#include "driver/position_map.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "grammar/function/own_header_body.h"
#include "grammar/grammar_indexer_skipper.h"
#include "grammar/grammar_test_support.h"
#include "grammar/parse_unit.h"
#include "support/tool_run.h"
#include "symbols/symbol_parser.h"
#include "symbols/template_instantiation.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;
namespace phx = boost::phoenix;

// Declarations one after another, as the top level tries them, over a
// fresh global scope of the file t.c.
struct FunctionFixture {
  // Stands ahead of the grammar because members are built in the order they are declared, and the
  // grammar is built over this list.
  lookup_list lookup;
  grammar_function functions{lookup};
  std::shared_ptr<CGlobal_Scope> global = TestGlobal();
  std::string text;  // kept: functions and templates point into it
  // Starts where the loop in Parse stopped, so it is empty when the whole text was consumed, even
  // if errors were reported on the way.
  std::string rest;
  std::string err;
  std::vector<FunctionPtr> results;

  // The grammar takes two scopes. The argument replaces the first, while the second stays the
  // global scope, so a test can place a declaration inside a block and still look for its effect
  // in the global scope.
  void Parse(const std::string& source, scope_arg scope = nullptr) {
    if (!scope) scope = global;
    // The iterators below point into this member and not into the caller's string, which may be a
    // temporary. Another Parse on the same fixture would overwrite the characters that functions
    // and templates of the earlier one refer to, so each source text needs its own fixture.
    text = source;
    results.clear();
    grammar_skipper skipper;
    my_position_iterator first(text.data(), "t.c", nullptr);
    my_position_iterator last = end_of(first, text.data() + text.size());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // One turn reads one declaration. The loop ends at the end of the text or at the first place
    // where no declaration matches.
    for (;;) {
      // The parse below does not skip behind a match, so blanks and newlines after a declaration
      // are still ahead here. Without this step a final newline would not count as the end of the
      // text and would turn up in `rest`.
      qi::skip_over(first, last, skipper);
      FunctionPtr result;
      // The end is tested first so that no attempt is made on empty text, which could add messages
      // of its own. Each attempt gets a new SSpecialisation, so the template arguments of one
      // declaration cannot reach the next.
      if (first == last ||
          !qi::phrase_parse(first, last,
                            functions(phx::val(scope), phx::val(scope_arg(global)),
                                      phx::val(std::make_shared<SSpecialisation>())),
                            skipper, qi::skip_flag::dont_postskip, result))
        break;
      results.push_back(result);
    }
    // Has to come before the captures are closed, or messages still held back would be missing
    // from `err`.
    flush_all_messages();
    // Standard error is put ahead of standard output whatever the order of writing, so expected
    // texts compare against that fixed order.
    err = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    rest = std::string(first.position, last.position);
  }

  // Overloads come back in the order of the scope's function list; an unknown name gives an empty
  // vector.
  std::vector<FunctionPtr> Named(const std::string& name) const {
    std::vector<FunctionPtr> found;
    for (const auto& entry : global->get_functions())
      if (entry.first == name) found.push_back(entry.second);
    return found;
  }
  // Empty both when the name is missing and when it has several entries. A test that asserts the
  // result therefore also proves that prototypes and definition were merged into one function.
  FunctionPtr One(const std::string& name) const {
    auto found = Named(name);
    return found.size() == 1 ? found[0] : nullptr;
  }
  DatatypePtr Type(const char* name) const { return global->find_type(name, false); }
};

// Both iterators must point into the same buffer; the character at `end` is not included.
std::string Text(const my_position_iterator& begin, const my_position_iterator& end) {
  return std::string(begin.position, end.position);
}

// Each case pairs the messages with the unread text, as an error does not tell by itself how far
// reading got. In `void f(int x = 1) { }` the parameter `int x` is read, the `=` is no closing
// bracket and no body or semicolon either, so two messages appear and the rest begins at `=`. The
// redefinition and the specialisation without a base are reported too, yet are consumed whole and
// leave nothing.
TEST(HalcyraFunction, MessagesOfBadDeclarations) {
  struct Case {
    const char* text;
    const char* err;
    const char* rest;
  } cases[] = {
      // Without one parameter read there is no parameter list and no header.
      {"void f(x);", "t.c(1):  error: unexpected identifyer 'x', data type expected\n",
       "void f(x);"},
      {"void f(5);", "t.c(1):  error: unexpected constant '5', data type expected\n",
       "void f(5);"},
      {"void f(int x = 1) { }",
       "t.c(1):  error: missing closing bracket (1)\n"
       "t.c(1):  error: missing function body or semicolon\n",
       "= 1) { }"},
      {"void f(int x, y)",
       "t.c(1):  error: unexpected identifyer 'y', data type expected\n"
       "t.c(1):  error: missing closing bracket (1)\n"
       "t.c(1):  error: missing function body or semicolon\n",
       ", y)"},
      {"int f(void)\n{ return 1;",
       "t.c(2):  error: missing closing curly bracket (1)\n"
       "t.c(2):  error: missing function body or semicolon\n",
       "{ return 1;"},
      {"template <class T> void f(T x);", "t.c(1):  error: error in template declaration\n",
       "template <class T> void f(T x);"},
      {"template <> void g<int>(int x) { }",
       "t.c(1):  error: no base template found for specialisation\n", ""},
      {"template <class T> void h x;",
       "t.c(1):  error: error in function declaration\n"
       "t.c(1):  error: error in template declaration\n",
       "template <class T> void h x;"},
      {"template <int N = 2+3> void k(void) { }",
       "t.c(1):  error: missing closing angle bracket\n"
       "t.c(1):  error: error in template declaration\n",
       "template <int N = 2+3> void k(void) { }"},
      {"int f(void) { }\n\nint f(void) { return 2; }",
       "t.c(3):  error: function f already defined on t.c:1\n", ""},
  };
  for (const Case& c : cases) {
    // A fixture per case keeps the scopes apart: many cases declare `f`, and one left from an
    // earlier case could be taken for a previous declaration.
    FunctionFixture fixture;
    ResetRun();
    fixture.Parse(c.text);
    EXPECT_EQ(fixture.err, c.err) << c.text;
    EXPECT_EQ(fixture.rest, c.rest) << c.text;
  }
}

// Covers how declarations of one name combine: the three of `f` become one function that keeps its
// body, while the two of `g`, which differ in nothing but the return type, stay two entries. The
// doubled semicolon after the last `f` must pass silently.
TEST(HalcyraFunction, PrototypesDefinitionsAndOverloads) {
  FunctionFixture fixture;
  ResetRun();
  fixture.Parse(
      "int f(void);\nint f(void) { return 1; }\nint f(void);;\n"
      "int g(int); char g(int);\n"
      "static extern int s(void); extern static int e(void);\n"
      "main(void) { }\ninterrupt(void) { }\nvoid h(void) @ 0x100; void j() @ main_entry;\n"
      "int k(void) @ 0x10000 * 0x10000 + 0x200;");
  EXPECT_EQ(fixture.err, "");
  EXPECT_EQ(fixture.rest, "");
  FunctionPtr f = fixture.One("f");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->has_body());
  auto end = f->get_body_range();
  ASSERT_TRUE(end);
  EXPECT_EQ(Text(end->begin, end->end), "}");
  EXPECT_EQ(end->begin.line, 2u);
  ASSERT_EQ(fixture.Named("g").size(), 2u);
  EXPECT_NE(fixture.Named("g")[0]->get_return_type(), fixture.Named("g")[1]->get_return_type());
  FunctionPtr s = fixture.One("s");
  FunctionPtr e = fixture.One("e");
  ASSERT_TRUE(s && e);
  // The order of the words counts: `static extern` leaves both marks set, while in `extern static`
  // the later `static` takes the extern mark away.
  EXPECT_TRUE(s->is_static() && s->is_extern());
  EXPECT_TRUE(e->is_static() && !e->is_extern());
  FunctionPtr main_function = fixture.One("main");
  FunctionPtr interrupt = fixture.One("interrupt");
  ASSERT_TRUE(main_function && interrupt);
  // Without a written return type `main` and `interrupt` become void; another name, such as
  // `systemInit` in a later test, becomes int.
  EXPECT_EQ(main_function->get_return_type(), fixture.Type("void"));
  EXPECT_EQ(interrupt->get_return_type(), fixture.Type("void"));
  EXPECT_TRUE(interrupt->GetInterruptInfo());
  EXPECT_FALSE(main_function->GetInterruptInfo());
  ASSERT_TRUE(fixture.One("h") && fixture.One("j") && fixture.One("k"));
  EXPECT_EQ(fixture.One("h")->get_fixed_address(), AddressValue(uint32_t{256}));
  // An address given as a name is kept as that name, not turned into a number.
  EXPECT_EQ(fixture.One("j")->get_fixed_address(), AddressValue(std::string("main_entry")));
  // 0x10000 * 0x10000 is 2 to the power 32, so the sum needs 33 bits. The low 32 bits are what the
  // address keeps: 0x200.
  EXPECT_EQ(fixture.One("k")->get_fixed_address(), AddressValue(uint32_t{0x200}));
  EXPECT_EQ(fixture.One("f")->get_fixed_address(), AddressValue(kNoAddress));
}

// The same two declarations are read three ways: with warnings as they are, with warnings made
// errors, and through the built compiler. The wording, the error count and the exit code have to
// agree in each.
TEST(HalcyraFunction, InlineMismatchWarnsAndIsAnErrorUnderWerr) {
  const char* text = "inline int f(void);\nint f(void) { return 1; }";
  FunctionFixture fixture;
  ResetRun();
  fixture.Parse(text);
  EXPECT_EQ(fixture.err,
            "t.c(2):  warning: missing 'inline' qualifier in function 'f' declared earlier in "
            "t.c:1\n");
  ASSERT_TRUE(fixture.One("f"));
  // The later declaration decides: the definition lacks `inline`, so the merged function loses the
  // mark its prototype had.
  EXPECT_FALSE(fixture.One("f")->is_inline());
  EXPECT_EQ(error_count.load(), 0u);

  FunctionFixture strict;
  ResetRun();
  // Set between ResetRun and Parse, since the kind of message and the count are settled while the
  // text is read.
  settings().warnings_are_errors = true;
  strict.Parse(text);
  EXPECT_EQ(strict.err,
            "t.c(2):  error: missing 'inline' qualifier in function 'f' declared earlier in "
            "t.c:1\n");
  EXPECT_EQ(error_count.load(), 1u);

  // Through the compiler: the warning leaves exit 0, -Werr makes it exit 1.
  // pp puts the system header ahead, whose operator= generates the return.
  const std::string folder = TestFolder();
  WriteFile(folder + "/t.c", text);
  for (bool werr : {false, true}) {
    std::vector<std::string> args = {"t.c"};
    if (werr) args.insert(args.begin(), "-Werr");
    CompilerRun run = RunCompiler(kBin + "/halcyra_pic18", args, folder);
    EXPECT_EQ(run.exit_code, werr ? 1 : 0) << run.out << run.err;
    // Searched for as a part of the output, and cut off before the place of the earlier
    // declaration, so that other output and the way that place is written do not matter.
    const std::string line = std::string("t.c(2):  ") + (werr ? "error" : "warning") +
                             ": missing 'inline' qualifier in function 'f' declared earlier in ";
    EXPECT_NE((run.out + run.err).find(line), std::string::npos) << run.out << run.err;
  }
}

// Several names here begin with a keyword: `direction_t` with `direct`, `systemInit` with
// `system`, `templateCount` with `template`. A grammar that matched keywords without checking
// where the word ends would split them and report errors.
TEST(HalcyraFunction, ParametersKeywordsAndNames) {
  FunctionFixture fixture;
  ResetRun();
  // The typedef must be in the scope before the parse, as `void r(direction_t d)` is a parameter
  // list only if `direction_t` is known as a type.
  fixture.global->add_type(fixture.global->make_typedef(
      SourceRange(), "direction_t", fixture.Type("char"), PointerLevels(), false, false));
  fixture.Parse(
      "void p(indirect int a, direct int b, int c, char *);\n"
      "void q(int (*cb)(int, char c), int (*)(int, char));\n"
      "void r(direction_t d);\n"
      "systemInit(void) { }\n"
      "int templateCount();\n"
      "inline system inline int both(void);\n"
      "int A::operator+(int x) { }\n"
      "::g() { }\n");
  EXPECT_EQ(fixture.err, "");
  EXPECT_EQ(fixture.rest, "");
  FunctionPtr p = fixture.One("p");
  ASSERT_TRUE(p);
  auto params = p->get_params();
  ASSERT_EQ(params.size(), 4u);
  // `indirect` gives mode 2; `direct` and no word at all both give mode 0.
  EXPECT_EQ(params[0]->get_var()->get_passing_mode(), 2);
  EXPECT_EQ(params[1]->get_var()->get_passing_mode(), 0);
  EXPECT_EQ(params[2]->get_var()->get_passing_mode(), 0);
  // An unnamed parameter still owns a variable, with an empty name, so code that walks parameters
  // can reach it like the others.
  EXPECT_EQ(params[3]->get_var()->get_name(), "");
  EXPECT_TRUE(params[3]->get_type()->is_pointer());

  FunctionPtr q = fixture.One("q");
  ASSERT_TRUE(q);
  ASSERT_EQ(q->get_params().size(), 2u);
  auto cb = std::dynamic_pointer_cast<CFPtrType>(q->get_params()[0]->get_type());
  ASSERT_TRUE(cb);
  // The name `c` inside the pointer's own parameter list is no part of the signature, so this type
  // also serves the second parameter, which is written without names.
  ASSERT_EQ(cb->get_params().size(), 2u);
  EXPECT_EQ(cb->get_params()[1]->get_type(), fixture.Type("char"));
  // A second parameter of the same signature takes the registered type.
  EXPECT_EQ(q->get_params()[1]->get_type(), cb);

  ASSERT_TRUE(fixture.One("r"));
  FunctionPtr init = fixture.One("systemInit");
  ASSERT_TRUE(init);
  EXPECT_FALSE(init->is_system());
  EXPECT_EQ(init->get_return_type(), fixture.Type("int"));
  EXPECT_TRUE(fixture.One("templateCount"));
  FunctionPtr both = fixture.One("both");
  ASSERT_TRUE(both);
  // The words may come in mixed order, and a repeated `inline` is accepted without a message.
  EXPECT_TRUE(both->is_inline() && both->is_system());
  // A qualified or operator name is entered as one string, qualifier included, and has to be
  // looked up that way.
  EXPECT_TRUE(fixture.One("A::operator+"));
  EXPECT_TRUE(fixture.One("::g"));
}

// In `{ } }` the two ranges start at offsets 0 and 2. The first is fetched before the second is
// set, so it would read 2 if get_body_range handed out a view of the scope's own field. The ranges
// are told apart by pointer, not by the characters they cover.
TEST(HalcyraFunction, BodyRangeIsACopyAndTheLastOneHolds) {
  FunctionFixture fixture;
  const std::string text = "{ } }";
  my_position_iterator at(text.data(), "t.c", nullptr);
  auto scope = std::make_shared<CScope>(SourceRange(), "code block", fixture.global, kNoContainer);
  EXPECT_FALSE(scope->get_body_range());
  my_position_iterator second = at;
  std::advance(second, 2);
  scope->set_body_range(SourceRange{at, at});
  auto kept = scope->get_body_range();
  scope->set_body_range(SourceRange{second, second});
  ASSERT_TRUE(kept && scope->get_body_range());
  EXPECT_EQ(kept->begin.position, text.data());
  EXPECT_EQ(scope->get_body_range()->begin.position, text.data() + 2);
}

TEST(HalcyraFunction, RedefinitionKeepsTheFirstBody) {
  FunctionFixture fixture;
  ResetRun();
  fixture.Parse("int f(void) { }\n\nint f(void) { return 2; }");
  FunctionPtr f = fixture.One("f");
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->get_body_range());
  EXPECT_EQ(f->get_body_range()->begin.line, 1u);
  EXPECT_EQ(error_count.load(), 1u);
}

// The corpus is plain C: the host compiler accepts it as it stands.
TEST(HalcyraFunction, PlainCorpusParsesAndIsC) {
  const std::string path =
      std::string(TARVIX_SOURCE_DIR) + "/compilers/halcyra/grammar/function/testdata/function_corpus.c";
  const std::string source = oracle::ReadText(path);
  ASSERT_FALSE(source.empty());
  FunctionFixture fixture;
  ResetRun();
  fixture.Parse(source);
  EXPECT_EQ(fixture.err, "");
  EXPECT_EQ(fixture.rest, "");
  struct Expected {
    const char* name;
    size_t params;
    bool body, is_static, is_extern, is_inline;
  } expected[] = {
      {"f", 0, true, false, false, false},  {"s", 2, true, true, false, false},
      {"e", 1, false, false, true, false},  {"g", 2, false, false, false, false},
      {"h", 2, false, false, false, false}, {"k", 2, true, false, false, false},
      {"v", 0, true, false, false, false},  {"in", 1, true, false, false, true},
      {"main", 0, true, false, false, false},
  };
  for (const Expected& e : expected) {
    FunctionPtr function = fixture.One(e.name);
    ASSERT_TRUE(function) << e.name;
    EXPECT_EQ(function->get_params().size(), e.params) << e.name;
    EXPECT_EQ(function->has_body(), e.body) << e.name;
    EXPECT_EQ(function->is_static(), e.is_static) << e.name;
    EXPECT_EQ(function->is_extern(), e.is_extern) << e.name;
    EXPECT_EQ(function->is_inline(), e.is_inline) << e.name;
  }
  // Each name above was found exactly once, so an equal total means the scope holds these nine
  // functions and no others.
  EXPECT_EQ(fixture.global->get_functions().size(), std::size(expected));

  const std::string folder = std::string(TARVIX_TEST_TMP) + "/halcyra_function_corpus";
  std::filesystem::create_directories(folder);
  auto gcc = oracle::RunIn(folder, {"/usr/bin/cc", "-std=c99", "-pedantic", "-fsyntax-only", path});
  EXPECT_EQ(gcc.code, 0) << gcc.output;
  // The host compiler can warn and still exit with 0, so the output must be empty as well.
  EXPECT_EQ(gcc.output, "");
}

// The parser the function grammar registers also reads a braced
// initialiser list, as a variable's initialiser in a template text needs.
TEST(HalcyraFunction, TheRegisteredParserReadsInitialiserLists) {
  // Needed although nothing is parsed with it: building its grammar puts in place the parser that
  // is asked for below.
  FunctionFixture fixture;
  ResetRun();
  const std::string text = "{1, {2, 3}}";
  my_position_iterator first(text.data(), "t.c", nullptr);
  SInitNode list;
  ASSERT_TRUE(registered_symbol_parser()->parse_initialiser_list(
      nullptr, fixture.global, fixture.Type("int"), first, end_of(first, text.data() + text.size()),
      &list));
  // `{1, {2, 3}}` becomes a list of two entries: a plain value for 1 and a nested list holding 2
  // and 3.
  ASSERT_TRUE(list.is_list());
  ASSERT_EQ(list.list.size(), 2u);
  EXPECT_FALSE(list.list[0].is_list());
  EXPECT_EQ(list.list[1].list.size(), 2u);
}

TEST(HalcyraFunction, LocalPrototypesAreRefused) {
  FunctionFixture fixture;
  ResetRun();
  auto block = std::make_shared<CScope>(SourceRange(), "code block", fixture.global, kNoContainer);
  fixture.Parse("int f(void);", block);
  EXPECT_EQ(fixture.err, "t.c(1):  error: local functions are not supported\n");
  // The lookup goes to the global scope around the block, so it shows that the refused prototype
  // did not slip outwards.
  EXPECT_TRUE(fixture.Named("f").empty());
}

TEST(HalcyraFunction, FunctionTemplatesKeepTheirTextAndInstantiate) {
  FunctionFixture fixture;
  ResetRun();
  fixture.Parse(
      "template <class T> /* head */ T id(T x) { return x; }\n"
      "template <class T, int N> T pick(T x) { return x; }\n"
      "template <> int pick<int, 3>(int x) { return x; }");
  EXPECT_EQ(fixture.err, "");
  EXPECT_EQ(fixture.rest, "");
  EXPECT_TRUE(fixture.Named("id").empty());  // no function list keeps a template
  auto templates = fixture.global->find_templates("id", false, 0);
  ASSERT_EQ(templates.size(), 1u);
  TemplatePtr templ = templates[0].first->get_template();
  ASSERT_TRUE(templ);
  // The stored text begins behind the template header and the comment that follows it, and runs on
  // to the start of the next declaration, so it includes the newline.
  EXPECT_EQ(Text(templ->get_text_begin(), templ->get_text_end()),
            "T id(T x) { return x; }\n");
  EXPECT_TRUE(templ->find_type_param("T"));

  auto picks = fixture.global->find_templates("pick", false, 0);
  // The base comes first and the specialisation second, the order they were declared in; the
  // checks below index by it.
  ASSERT_EQ(picks.size(), 2u);
  TemplatePtr special = picks[1].first->get_template();
  ASSERT_TRUE(special);
  ASSERT_EQ(special->argument_count(), 2u);
  EXPECT_EQ(special->get_base(), picks[0].first->get_template());
  auto constant = boost::get<ConstantPtr>(special->get_arguments()[1]);
  ASSERT_TRUE(constant);
  // The constant 3 remembers where it was written, in the argument list on the third line.
  EXPECT_EQ(constant->get_source_range().begin.line, 3u);

  // An instance is parsed from exactly the recorded text.
  ParamList arguments{std::make_shared<IParam>(SourceRange(), fixture.Type("char"), boost::none)};
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // T is worked out from the one argument, of type char. The instance is read from the characters
  // in the fixture's `text`, which must therefore still be alive and unchanged.
  FunctionPtr instance = find_or_instantiate_function(fixture.global, my_position_iterator(),
                                                      nullptr, "id", arguments, {}, false);
  flush_all_messages();
  std::string err =
      ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(err, "");
  ASSERT_TRUE(instance);
  EXPECT_TRUE(instance->has_body());
  // Both sides are resolved before comparing, as the type written as T need not be the same object
  // as the one named char.
  EXPECT_EQ(instance->get_return_type()->resolve(false), fixture.Type("char")->resolve(false));
  ASSERT_EQ(instance->get_params().size(), 1u);
  EXPECT_EQ(instance->get_params()[0]->get_type()->resolve(false), fixture.Type("char")->resolve(false));
}


// A whole unit read as a compile reads it, the compiler's own headers
// being the files under `own` (empty: none): its messages and, per
// template, its name and the offsets of the text it was registered with.
struct UnitTemplates {
  bool parsed = false;
  std::string err;
  // Offsets, unlike iterators, stay usable after the scope and the position map of the run are
  // gone, and two runs over one text can be compared entry by entry.
  std::vector<std::tuple<std::string, ptrdiff_t, ptrdiff_t>> texts;
};

// The order matters: the header folder is set before anything is read, the indexer fills the
// position map, the map's file names go into the scope, and then the unit is parsed. The offsets
// are taken while the map still lives, as the iterators point to it.
UnitTemplates ParseUnitTemplates(const std::string& text, const std::string& own) {
  UnitTemplates unit;
  set_own_header_folder(own);
  PosMap map("t.c", 1);
  my_position_iterator first(text.data(), "t.c", &map);
  EXPECT_TRUE(run_indexer(first, text.data() + text.size()));
  auto global = make_global_scope(SourceRange{first, first});
  for (const std::string& name : map.file_names()) global->add_file_name(name);
  std::atomic<bool> abort(false);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  unit.parsed = parse_translation_unit(first, text.data() + text.size(), global, abort);
  flush_all_messages();
  unit.err = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
  // The folder outlives the call, so it is put back here to keep it from affecting later parses.
  set_own_header_folder("");
  for (const auto& entry : global->get_templates()) {
    TemplatePtr templ = entry.second->get_template();
    // Entries that carry no template have no stored text and are left out.
    if (!templ) continue;
    unit.texts.emplace_back(entry.first, templ->get_text_begin().position - text.data(),
                            templ->get_text_end().position - text.data());
  }
  return unit;
}

// The system header's template bodies are passed over where they are
// defined, each template keeping the text that parsing its body gave it;
// a body elsewhere is still parsed (and reported) where it stands.
TEST(HalcyraFunction, OwnHeaderTemplateBodiesKeepTheParsedText) {
  // For each target the header is preprocessed once and the result parsed twice, with and without
  // its folder named as the compiler's own. Equal offsets show that passing over a body finds the
  // same end as parsing it.
  const std::string folder = TestFolder();
  // An empty source file, so the templates compared come from the header.
  WriteFile(folder + "/e.c", "");
  struct Target {
    const ProgramVariant& program;
    void (*install_asm_line)();
    std::vector<std::string> defines;
  };
  const std::vector<Target> targets = {
      {Pic18Variant(), &install_pic18_asm_line, {"-d", "_PIC18F452", "-d", "_PIC18"}},
      {Pic16Variant(), &install_pic16_asm_line, {"-d", "_PIC16F877A", "-d", "_PIC16"}},
  };
  for (const Target& target : targets) {
    ResetRun(target.program);
    target.install_asm_line();
    std::vector<std::string> args = {"system.h", "e.c", "-i", kBin + "/include", "-la",
                                     "-c2", "-o", "e.pp", "-d", "_HALCYRA", "-d", "_CHAR_INDEX"};
    args.insert(args.end(), target.defines.begin(), target.defines.end());
    CompilerRun pp = RunCompiler(kBin + "/pp", args, folder);
    ASSERT_EQ(pp.exit_code, 0) << pp.out << pp.err;
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(folder + "/e.pp", &text));
    const UnitTemplates parsed = ParseUnitTemplates(text, "");
    const UnitTemplates passed = ParseUnitTemplates(text, kBin + "/include/");
    // Element 0 is the option `-d`, so element 1 is the macro that tells which target failed.
    ASSERT_TRUE(parsed.parsed && passed.parsed) << target.defines[1];
    EXPECT_EQ(parsed.err, "");
    EXPECT_EQ(passed.err, "");
    // Guards the comparison below, which two empty or badly cut lists would also pass.
    EXPECT_GT(parsed.texts.size(), 100u);
    EXPECT_EQ(parsed.texts, passed.texts) << target.defines[1];
  }

  ResetRun();
  // Both bodies hold the same broken `a = ;`, and each `#line` restarts the count at 1. The file
  // name alone tells the messages apart: the body in t.c must be reported, the one under /own/
  // must not.
  const std::string mixed =
      "#line 1 \"/own/h.h\"\n"
      "template <class T> void f(T a) { a = ; }\n"
      "#line 1 \"t.c\"\n"
      "template <class T> void g(T a) { a = ; }\n";
  const UnitTemplates unit = ParseUnitTemplates(mixed, "/own/");
  EXPECT_NE(unit.err.find("t.c(1)"), std::string::npos) << unit.err;
  EXPECT_EQ(unit.err.find("h.h"), std::string::npos) << unit.err;
  ASSERT_FALSE(unit.texts.empty());
  EXPECT_EQ(std::get<0>(unit.texts.front()), "f");
  // Though its body was passed over, `f` keeps its text from behind the template header up to the
  // next declaration, which takes in the `#line` line between the two.
  EXPECT_EQ(mixed.substr(std::get<1>(unit.texts.front()),
                         std::get<2>(unit.texts.front()) - std::get<1>(unit.texts.front())),
            "void f(T a) { a = ; }\n#line 1 \"t.c\"\n");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
