/*
 * Checks the assignments generated from a variable's initialiser text, by value and by memory
 * layout. A small number grammar, registered before each test and removed after it, parses the
 * texts. The fixture declares a variable in a scope and has it generate its code, and the tests
 * read the scope's units back as pairs of bit offset and value, or as a byte image. The last test
 * puts the same declarations into a C program, builds and runs it with the host's cc, and compares
 * the bytes. That test needs a C compiler and a little-endian host, because the image is built low
 * byte first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "symbols/layout_builder.h"
#include "symbols/symbol_parser.h"
#include "symbols/symbol_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using test::Messages;

// A grammar stand-in for initialisers: decimal numbers, and braced lists
// of them.
class NumberGrammar : public ISymbolParser {
 public:
  // No function text is parsed in these tests, so both function hooks return null and leave the
  // out iterator untouched.
  FunctionPtr parse_function_header(const std::shared_ptr<IContext>&, const ScopePtr&,
                                    const my_position_iterator&, const my_position_iterator&,
                                    my_position_iterator*) override {
    return nullptr;
  }
  FunctionPtr parse_function(const std::shared_ptr<IContext>&, const ScopePtr&, const ScopePtr&,
                             const SpecialisationPtr&, const FunctionPtr&,
                             const my_position_iterator&, const my_position_iterator&) override {
    return nullptr;
  }
  // The end iterator is ignored here and in the list hook: reading stops at the first character
  // that doesn't fit, so the text must be null-terminated.
  bool parse_expression(const std::shared_ptr<IContext>&, const ScopePtr& scope,
                        const my_position_iterator& begin, const my_position_iterator&,
                        OperandPtr* value) override {
    const char* at = begin.position;
    return Number(scope, &at, value);
  }
  bool parse_initialiser_list(const std::shared_ptr<IContext>&, const ScopePtr& scope,
                              const DatatypePtr&, const my_position_iterator& begin,
                              const my_position_iterator&, SInitNode* list) override {
    const char* at = begin.position;
    return List(scope, &at, list);
  }

 private:
  static void Blanks(const char** at) {
    while (**at == ' ') ++*at;
  }
  // Fails without writing the value unless a digit follows the blanks, so a sign or a letter is a
  // parse error. On success the cursor stands just behind the last digit.
  static bool Number(const ScopePtr& scope, const char** at, OperandPtr* value) {
    Blanks(at);
    if (!std::isdigit(static_cast<unsigned char>(**at))) return false;
    char* end = nullptr;
    const long number = std::strtol(*at, &end, 10);
    *at = end;
    *value = MakeIntOperand(number, scope, 0, 0);
    return true;
  }
  // Recursive: text without an opening brace fills the node's value, a brace fills its list. The
  // new child is appended first and parsed in place; the reference stays valid because the
  // recursion appends only to the child's own list. "{{1}, 2}" gives a list of two nodes, the
  // first a list holding 1, the second the value 2.
  static bool List(const ScopePtr& scope, const char** at, SInitNode* node) {
    Blanks(at);
    if (**at != '{') return Number(scope, at, &node->value);
    ++*at;
    Blanks(at);
    // An unclosed list can't run past the text: at the terminator Number finds no digit and the
    // failure is passed up. The comma is optional, so a trailing one is accepted, and "{}" gives
    // an empty list.
    while (**at != '}') {
      node->list.emplace_back();
      if (!List(scope, at, &node->list.back())) return false;
      Blanks(at);
      if (**at == ',') ++*at;
      Blanks(at);
    }
    ++*at;
    return true;
  }
};

class Initialisers : public ::testing::Test {
 protected:
  void SetUp() override { register_symbol_parser(std::make_shared<NumberGrammar>()); }
  // The parser is registered outside the fixture, so it has to be taken out again or it would stay
  // in place for tests that follow.
  void TearDown() override { register_symbol_parser(nullptr); }

  // A variable of the type, initialised by text in scope.
  VarPtr Declare(const ScopePtr& scope, const DatatypePtr& type, std::vector<uint16_t> dims,
                 const char* text, bool* generated = nullptr) {
    auto variable = std::make_shared<CVar>(SourceRange(), "v", type);
    for (uint16_t dimension : dims) variable->add_dimension(dimension);
    // The source range holds pointers into this string, so the fixture keeps it after the call.
    // Growth of the vector can move short strings, which is why the code is generated before
    // another text is added.
    texts_.emplace_back(text);
    my_position_iterator begin(texts_.back().c_str(), nullptr, nullptr);
    variable->set_initialiser_text(
        SourceRange{begin, end_of(begin, texts_.back().c_str() + texts_.back().size())});
    scope->add_var(variable);
    const bool done = variable->generate_init_code(nullptr, scope);
    if (generated) *generated = done;
    return variable;
  }

  ScopePtr Struct(const char* name, uint32_t kind,
                  std::vector<std::pair<const char*, std::vector<uint16_t>>> ints) {
    auto scope = make_type<CScope>(SourceRange(), name, global_, kind);
    for (const auto& member : ints) {
      auto variable = std::make_shared<CVar>(SourceRange(), member.first, Int());
      for (uint16_t dimension : member.second) variable->add_dimension(dimension);
      scope->add_member(variable);
    }
    // Marked as having a body only after its members are in. Callers use the scope that add_type
    // returns.
    scope->set_has_body();
    return global_->add_type(scope)->as_scope();
  }

  DatatypePtr Int() { return global_->find_type("int", false); }

  // (bit offset, value) of each assignment the scope holds, in order.
  static std::vector<std::pair<int, int>> Assignments(const ScopePtr& scope) {
    // The offset joins the byte offset and the bit field's position: the second int of an array is
    // at byte 2, so 2 * 8 + 0 = 16. Units that aren't assignments, such as labels, are skipped,
    // and a value that isn't constant shows up as -1.
    std::vector<std::pair<int, int>> found;
    for (const SUnit& unit : scope->get_units()) {
      auto assignment = std::dynamic_pointer_cast<CAssignOperation>(unit.operation);
      if (!assignment) continue;
      bool is_constant = false;
      const const_value value = assignment->GetRight()->get_const_value(&is_constant);
      const OperandPtr& left = assignment->GetLeft();
      found.emplace_back(left->get_offset() * 8 + left->get_bitfield_offset(),
                         is_constant ? static_cast<int>(boost::get<int64_t>(value)) : -1);
    }
    return found;
  }

  // Google Test builds a new fixture for each test, so types and guards added to this scope don't
  // reach the next test.
  std::shared_ptr<CGlobal_Scope> global_ = make_global_scope(SourceRange());
  std::vector<std::string> texts_;
};

using Expected = std::vector<std::pair<int, int>>;

TEST_F(Initialisers, AggregatesAreFilledAsCFillsThem) {
  auto pair = Struct("pair", kStructContainer, {{"x", {}}, {"y", {}}});
  auto nested = Struct("nested", kStructContainer, {{"v", {2}}, {"c", {}}});
  auto either = Struct("either", kUnionContainer, {{"i", {}}, {"j", {}}});
  struct Case {
    const char* text;
    DatatypePtr type;
    std::vector<uint16_t> dims;
    Expected assignments;
    std::string messages;
  } cases[] = {
      {"{1, 2, 3}", Int(), {3}, {{0, 1}, {16, 2}, {32, 3}}, ""},
      {"{1}", Int(), {3}, {{0, 1}, {16, 0}, {32, 0}}, ""},
      {"{1, 2, 3}", Int(), {2}, {{0, 1}, {16, 2}}, "?\?\?(1):  error: too many initialisers\n"},
      {"{{1, 2}, {3, 4}}", Int(), {2, 2}, {{0, 1}, {16, 2}, {32, 3}, {48, 4}}, ""},
      {"{1, 2, 3, 4}", Int(), {2, 2}, {{0, 1}, {16, 2}, {32, 3}, {48, 4}}, ""},
      {"{{1}, {3}}", Int(), {2, 2}, {{0, 1}, {16, 0}, {32, 3}, {48, 0}}, ""},
      {"{1, 2}", pair, {}, {{0, 1}, {16, 2}}, ""},
      {"{1, 2, 3}", pair, {}, {{0, 1}, {16, 2}}, "?\?\?(1):  error: too many initialisers\n"},
      {"{1, 2, 3, 4}", pair, {2}, {{0, 1}, {16, 2}, {32, 3}, {48, 4}}, ""},
      {"{1, 2}", nested, {}, {{0, 1}, {16, 2}, {32, 0}}, ""},
      {"{{1}, 2}", nested, {}, {{0, 1}, {16, 0}, {32, 2}}, ""},
      {"{7}", either, {}, {{0, 7}}, ""},
      {"{7, 8}", either, {}, {{0, 7}}, "?\?\?(1):  error: too many initialisers\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new scope per case, since Assignments returns whatever the scope has gathered.
    auto scope = make_type<CScope>(SourceRange(), nullptr, global_, kNoContainer);
    std::string printed = Messages([&] { Declare(scope, c.type, c.dims, c.text); });
    EXPECT_EQ(Assignments(scope), c.assignments);
    EXPECT_EQ(printed, c.messages);
  }
}

// A first dimension of 0 stands for an open one. Three values in rows of two need two rows, and
// the fourth element, at bit 48, is filled with 0.
TEST_F(Initialisers, AnOpenArrayTakesItsDimensionFromTheList) {
  auto scope = make_type<CScope>(SourceRange(), nullptr, global_, kNoContainer);
  EXPECT_EQ(Declare(scope, Int(), {0}, "{1, 2}")->GetDimensions(), std::vector<uint16_t>{2});
  auto rows = make_type<CScope>(SourceRange(), nullptr, global_, kNoContainer);
  EXPECT_EQ(Declare(rows, Int(), {0, 2}, "{1, 2, 3}")->GetDimensions(),
            (std::vector<uint16_t>{2, 2}));
  EXPECT_EQ(Assignments(rows), (Expected{{0, 1}, {16, 2}, {32, 3}, {48, 0}}));
}

TEST_F(Initialisers, SingleValuesAndTextsThatDoNotParse) {
  auto scope = make_type<CScope>(SourceRange(), nullptr, global_, kNoContainer);
  Declare(scope, Int(), {}, "5");
  EXPECT_EQ(Assignments(scope), (Expected{{0, 5}}));
  // Starts as true, so the false checked below must come from the failed generation. A text that
  // doesn't parse leaves no units behind.
  bool generated = true;
  auto empty = make_type<CScope>(SourceRange(), nullptr, global_, kNoContainer);
  EXPECT_EQ(Messages([&] { Declare(empty, Int(), {}, "x", &generated); }),
            "?\?\?(1):  error: failed to parse expression\n");
  EXPECT_FALSE(generated);
  EXPECT_TRUE(empty->get_units().empty());
}

TEST_F(Initialisers, StaticLocalsAreInitialisedOnce) {
  // Both blocks lie in one function, and each static gets a guard of its own.
  auto function = std::make_shared<CFunction>(SourceRange(), "f", global_, nullptr, false, false);
  for (std::pair<std::vector<uint16_t>, const char*> declaration :
       {std::make_pair(std::vector<uint16_t>{}, "5"),
        std::make_pair(std::vector<uint16_t>{2}, "{1, 2}")}) {
    auto block = make_type<CScope>(SourceRange(), nullptr, function, kNoContainer);
    auto variable = std::make_shared<CVar>(SourceRange(), "s", Int());
    variable->set_static(true);
    for (uint16_t dimension : declaration.first) variable->add_dimension(dimension);
    texts_.emplace_back(declaration.second);
    my_position_iterator begin(texts_.back().c_str(), nullptr, nullptr);
    variable->set_initialiser_text(
        SourceRange{begin, end_of(begin, texts_.back().c_str() + texts_.back().size())});
    ASSERT_TRUE(variable->generate_init_code(nullptr, block));
    // The block: the test of the guard, its label, the values, the guard
    // set, the label after.
    const std::vector<SUnit> units = block->get_units();
    // Four units surround the values: 5 in all for the scalar, 6 for the array of two.
    ASSERT_EQ(units.size(), 4u + (declaration.first.empty() ? 1u : declaration.first.front()));
    EXPECT_EQ(units.front().kind, kOperandUnit);
    EXPECT_TRUE(std::dynamic_pointer_cast<CLabelOperation>(units[1].operation));
    EXPECT_TRUE(std::dynamic_pointer_cast<CLabelOperation>(units.back().operation));
    // The unit before the last label sets the guard to 1, after the values are stored.
    auto set = std::dynamic_pointer_cast<CAssignOperation>(units[units.size() - 2].operation);
    ASSERT_TRUE(set);
    bool is_constant = false;
    EXPECT_EQ(boost::get<int64_t>(set->GetRight()->get_const_value(&is_constant)), 1);
  }
  // Each guard is cleared by the global code.
  EXPECT_EQ(Assignments(global_), (Expected{{0, 0}, {0, 0}}));
}

// Declarations whose bytes the host C compiler lays out: the variable's
// type as a layout text (or a scalar letter), its dimensions and its
// initialiser.
struct SOracleCase {
  // The dimensions and the initialiser are pasted into the C program and also parsed here, so they
  // must be valid for both: dimensions without blanks, values as unsigned decimals.
  const char* layout;
  const char* dims;
  const char* init;
};

const SOracleCase kOracleCases[] = {
    {"i", "[4]", "{1, 2}"},
    {"c", "[2][3]", "{1, 2, 3, 4}"},
    {"i", "[2][2]", "{{1}, {3, 4}}"},
    {"s{c i l}", "", "{1, 258, 65539}"},
    {"s{i[2] c}", "", "{1, 2, 3}"},
    {"s{c s{i c}[2] l}", "", "{1, {2}, 3, 4, 5}"},
    {"s{i c}", "[3]", "{1, 2, 3, {4}, 5}"},
    {"u{c l}", "", "{7}"},
    {"s{u{c i} c}", "[2]", "{{{9}, 8}, 6}"},
    // Bit fields fill their bits only; a whole member after them takes
    // the next byte.
    {"s{c:3 c:2 c}", "", "{5, 3, 126}"},
    {"s{c:5 c:5 i}", "[2]", "{17, 9, 65534, 3, 31}"},
};

// Our assignments applied to a zeroed image, as hex bytes.
std::string ImageOf(const ScopePtr& scope, size_t bytes) {
  std::vector<uint8_t> image(bytes, 0);
  for (const SUnit& unit : scope->get_units()) {
    auto assignment = std::dynamic_pointer_cast<CAssignOperation>(unit.operation);
    if (!assignment) continue;
    bool is_constant = false;
    const int64_t value = boost::get<int64_t>(assignment->GetRight()->get_const_value(&is_constant));
    const size_t at = assignment->GetLeft()->get_offset();
    // A bit field changes its own bits of one byte and keeps its neighbours. With width 2 at
    // position 3 the mask is ((1 << 2) - 1) << 3 = 0x18; storing 3 over a byte that holds 5 gives
    // 0x1d.
    if (const uint16_t field = assignment->GetLeft()->get_bitfield_width()) {
      const unsigned position = assignment->GetLeft()->get_bitfield_offset();
      const unsigned mask = ((1u << field) - 1u) << position;
      if (at < bytes)
        image[at] = static_cast<uint8_t>((image[at] & ~mask) | ((unsigned(value) << position) & mask));
      continue;
    }
    // Type sizes are in bits. The low byte goes first, so 258 in two bytes becomes 02 01.
    const size_t width = assignment->GetLeft()->get_type()->get_size() / 8;
    for (size_t i = 0; i < width && at + i < bytes; ++i)
      image[at + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  std::string text;
  char hex[3];
  for (uint8_t byte : image) {
    std::snprintf(hex, sizeof hex, "%02x", byte);
    text += hex;
  }
  return text;
}

TEST_F(Initialisers, BytesAgreeWithTheHostCompiler) {
  std::ostringstream program;
  program << "#include <stdint.h>\n#include <stdio.h>\n"
          << "typedef struct __attribute__((packed)) { uint8_t b[3]; } int24;\n";
  test::LayoutBuilder builder(global_, &program);
  std::vector<std::pair<std::string, size_t>> ours;
  // Kept apart from the program text, because the builder is given that stream for its types;
  // objects and main are appended after the loop.
  std::ostringstream objects, prints;
  int index = 0;
  for (const SOracleCase& c : kOracleCases) {
    DatatypePtr type;
    std::string c_type;
    const std::string layout = c.layout;
    if (layout == "c") {
      type = global_->find_type("unsigned char", false);
      c_type = "uint8_t";
    } else if (layout == "i") {
      type = Int();
      c_type = "int16_t";
    } else {
      size_t at = 0;
      std::tie(type, c_type) = builder.Aggregate(layout, at);
    }
    std::vector<uint16_t> dims;
    // Each number is read from behind its '[' and the cursor then steps over the ']': "[2][3]"
    // gives 2 and 3.
    for (const char* at = c.dims; *at == '[';) {
      char* end = nullptr;
      dims.push_back(static_cast<uint16_t>(std::strtol(at + 1, &end, 10)));
      at = end + 1;
    }
    auto scope = make_type<CScope>(SourceRange(), nullptr, global_, kNoContainer);
    auto variable = Declare(scope, type, dims, c.init);
    ours.emplace_back(ImageOf(scope, variable->get_size() / 8), variable->get_size() / 8);
    const std::string name = "v" + std::to_string(index++);
    objects << c_type << " " << name << c.dims << " = " << c.init << ";\n";
    prints << "  dump(&" << name << ", sizeof " << name << ");\n";
  }
  // The types come first, then the objects that use them, then dump and a main that prints one
  // line per object in case order.
  program << objects.str()
          << "static void dump(const void* p, unsigned n) {\n"
          << "  for (unsigned i = 0; i < n; ++i) printf(\"%02x\", ((const uint8_t*)p)[i]);\n"
          << "  printf(\"\\n\");\n}\n"
          << "int main(void) {\n" << prints.str() << "  return 0;\n}\n";

  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "halcyra_init_oracle");
  const std::string c_file = folder + "/init.c", exe = folder + "/init";
  const std::string out = folder + "/init.txt";
  ASSERT_TRUE(platform::WriteFileAtomically(c_file, program.str()));
  platform::ProcessOptions options;
  options.search_path = true;
  platform::ProcessResult compiled =
      platform::RunProgram({"cc", "-O0", "-w", "-o", exe, c_file}, 120000, options);
  ASSERT_EQ(compiled.exit_code, 0) << compiled.error << program.str();
  platform::ProcessOptions run;
  run.stdout_path = out;
  ASSERT_EQ(platform::RunProgram({exe}, 60000, run).exit_code, 0);
  std::ifstream lines(out);
  // Line i belongs to case i. Reading by word skips blank lines, so an object without bytes would
  // shift the later results; each case needs a size above zero.
  for (size_t i = 0; i < ours.size(); ++i) {
    std::string expected;
    ASSERT_TRUE(lines >> expected);
    EXPECT_EQ(ours[i].first, expected) << kOracleCases[i].layout << kOracleCases[i].dims << " = "
                                       << kOracleCases[i].init;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
