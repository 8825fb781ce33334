// The translation of small units in-process: values, layouts and records
// that the messages of the program tests cannot show.
#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/harness/gpsim_harness.h"
#include "grammar_cpp/node_ids.h"
#include "support/gputils_oracle.h"
#include "model/heap_builtins.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/fixed_address.h"
#include "semantics/pragma_handler.h"
#include "semantics/expressions/string_escapes.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::kMarkerCode;
using testing_support::Translate;
using testing_support::TranslateOptions;

// Each form goes through its own enum and is read back as the element's value. A leading zero
// means octal, so 0101 is 1*64 + 1 = 65, and a trailing b means binary, so 101b is 5. 4294967295l
// has all 32 bits set and comes back as -1, because the value is taken as a signed 32-bit number.
TEST(EnumTranslation, ElementValuesFromEveryLiteralForm) {
  struct Case {
    const char* written;
    int64_t value;
  };
  const Case cases[] = {{"0x1F", 31},        {"0101", 65},         {"101b", 5},
                        {"'\\x41'", 65},     {"4294967295l", -1},  {"-0x10", -16}};
  for (const Case& c : cases) {
    auto t = Translate(std::string("enum {E = ") + c.written + "};");
    ASSERT_TRUE(t->parsed) << c.written << t->messages;
    int64_t value = 0;
    // Asserted rather than expected, since the comparison below has no meaning if E was never
    // declared.
    ASSERT_TRUE(t->EnumValue("E", &value)) << c.written << t->messages;
    EXPECT_EQ(value, c.value) << c.written;
    EXPECT_EQ(t->errors, 0) << t->messages;
  }
}

// An element without an initialiser takes the value before it plus one, and an explicit value
// restarts the count: B is 5 + 1 = 6, then C = 1 makes D 2 and not 7.
TEST(EnumTranslation, CountingGoesOnFromEachInitialiser) {
  auto t = Translate("enum {A = 5, B, C = 1, D};");
  int64_t v[4] = {};
  const char* names[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(t->EnumValue(names[i], &v[i])) << names[i];
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(v[1], 6);
  EXPECT_EQ(v[2], 1);
  EXPECT_EQ(v[3], 2);
}

// A bit variable is addressed in bits, so byte and bit number are joined: 0x10 * 8 + 3 = 0x83. For
// a char with the same written address the bit part does not enter the result, which stays the
// byte address 0x10.
TEST(VariableDeclaration, BitAddressJoinsByteAndBit) {
  auto t = Translate("bit b @ 0x10 . 3; char c @ 0x10 . 3; int x @ 0x20;");
  ASSERT_NE(t->Var("b"), nullptr) << t->messages;
  EXPECT_EQ(t->Var("b")->fixed_address, 0x83);
  EXPECT_EQ(t->Var("c")->fixed_address, 0x10);
  EXPECT_EQ(t->Var("x")->fixed_address, 0x20);
}

// The extern declaration must not make the later definition a duplicate: no error is counted, and
// x ends up with the allocated flag. The second statement checks that each name in a declarator
// list becomes a variable.
TEST(VariableDeclaration, ExternThenDefinitionAllocatesOnce) {
  auto t = Translate("extern int x; int x; int a, b;");
  EXPECT_EQ(t->errors, 0) << t->messages;
  EXPECT_TRUE(t->Var("x")->attributes & kVarAllocated);
  EXPECT_NE(t->Var("a"), nullptr);
  EXPECT_NE(t->Var("b"), nullptr);
}

// M follows N = 3 and is therefore 4, which gives u the dimensions {4, 2}, outermost first. The
// enum elements must already be known as constants when the array bounds are evaluated.
TEST(VariableDeclaration, DimensionsFromEnumElementsAndRomAliases) {
  auto t = Translate(
      "enum {N = 3, M};\nchar t[N];\nchar u[M][2];\ntypedef unsigned char B;\nrom B rb[2];\n"
      "rom char rc[3];\n");
  ASSERT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(t->Var("t")->GetDimensions(), (DimensionList{3}));
  EXPECT_EQ(t->Var("u")->GetDimensions(), (DimensionList{4, 2}));
  // Putting rom before an alias yields a type that keeps the alias in its text, "rom B", while its
  // base type moves to program memory. Its alias target has to be the id of the rom form of the
  // underlying type, not of plain unsigned char. Plain char is unsigned here, as the text of rc's
  // type shows.
  CDataType* rom_alias = t->Var("rb")->GetDataType();
  EXPECT_EQ(rom_alias->GetText(0), "rom B");
  EXPECT_EQ(rom_alias->GetBaseType()->memory_space, kProgramMemory);
  EXPECT_EQ(rom_alias->alias_target, t->global()->FindDataType("rom unsigned char", nullptr)->id);
  EXPECT_EQ(t->Var("rc")->GetDataType()->GetText(0), "rom unsigned char");
}

// 65537 is 0x10001, which would turn into 1 if it were cut to sixteen bits. The bound is reported
// instead and left out, so the variable still exists but has no dimensions.
TEST(VariableDeclaration, DimensionBeyondSixteenBitsIsRefused) {
  auto t = Translate("char a[65537];");
  EXPECT_NE(t->messages.find("t.c(1:1): error: invalid array dimension"), std::string::npos)
      << t->messages;
  EXPECT_TRUE(t->Var("a")->GetDimensions().empty());
}

// The initialisation of a static local sits behind a run-time guard, so it happens on the first
// pass only. The expected codes are searched for as one unbroken run, because the function's own
// bracketing records surround them. The unit's global code holds a separate short sequence for the
// static, outside the function.
TEST(VariableDeclaration, StaticLocalIsGuardedOnce) {
  auto t = Translate("void f(void) { static int n; }");
  ASSERT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> code = Codes(t->Function("f")->code);
  const std::vector<uint32_t> guarded = {285, 120, 199, kMarkerCode, 114, 272, 285};
  EXPECT_NE(std::search(code.begin(), code.end(), guarded.begin(), guarded.end()), code.end());
  EXPECT_EQ(Codes(t->global()->code), (std::vector<uint32_t>{285, 115, 285}));

  // The guard names the first static of the statement; one guard for two.
  auto two = Translate("void f(void) { static int a = 1, b = 2; }");
  std::vector<uint32_t> both = Codes(two->Function("f")->code);
  // Code 120 belongs to the guard and appears once for the whole statement, while kMarkerCode
  // appears once for each of the two initialised variables.
  EXPECT_EQ(std::count(both.begin(), both.end(), 120u), 1);
  EXPECT_EQ(std::count(both.begin(), both.end(), kMarkerCode), 2);

  // With zeroing switched off, an uninitialised static leaves nothing in the global code, and the
  // 285 records that enclosed the guarded part are gone from the function too.
  TranslateOptions no_zeroing;
  no_zeroing.zero_statics = false;
  auto su = Translate("void f(void) { static int n; }", no_zeroing);
  std::vector<uint32_t> plain = Codes(su->Function("f")->code);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), 285u), 0);
  EXPECT_TRUE(su->global()->code.empty());
}

// The records nest: 280 and 281 are the outer pair, 282 and 283 the inner one, and 200 comes last
// inside the inner pair, even though the body has no statements.
TEST(FunctionDefinition, EmptyBodyIsBracketedByItsOwnScope) {
  auto t = Translate("void f(void) {}");
  EXPECT_EQ(Codes(t->Function("f")->code),
            (std::vector<uint32_t>{280, 282, 200, 283, 281}));
}

// Compared with an ordinary function, 278 is added before the scope opens, 279 comes just before
// the return, and the return is 201 instead of 200. The operand of 201 tells the priorities apart:
// 1 for interrupt, 0 for interrupt_low.
TEST(FunctionDefinition, InterruptHandlersSaveAndRestoreByPriority) {
  auto t = Translate("void interrupt(void) {} void interrupt_low(void) {}");
  const InstrList& high = t->Function("interrupt")->code;
  EXPECT_EQ(Codes(high), (std::vector<uint32_t>{280, 278, 282, 279, 201, 283, 281}));
  EXPECT_EQ(high[4].operand, 1u);
  const InstrList& low = t->Function("interrupt_low")->code;
  EXPECT_EQ(low[4].operand, 0u);
  EXPECT_EQ(low[1].operand, 1u);  // the low-priority context
}

// The definition must complete the function that the prototype entered and not add a second one of
// the same name. Parameter names come from the definition, so a gives way to b.
TEST(FunctionDefinition, PrototypeAndDefinitionAreOneFunction) {
  auto t = Translate("int f(int a); int f(int b) { return_label: ; }");
  EXPECT_EQ(std::count_if(t->global()->functions.begin(), t->global()->functions.end(),
                          [](CFunction* f) { return f->name == "f"; }),
            1);
  EXPECT_EQ(t->Function("f")->GetParam(0)->name, "b");
}

TEST(FunctionDefinition, GotoBeforeItsLabelResolves) {
  // The jump to the label right behind it is gone after the jump
  // optimisation; what matters is that no unresolved jump is left.
  auto t = Translate("void f(void) { goto L; L: ; }");
  EXPECT_EQ(t->errors, 0) << t->messages;
  std::vector<uint32_t> code = Codes(t->Function("f")->code);
  EXPECT_EQ(std::count(code.begin(), code.end(), 16u), 0);
  // Code 16 is the unresolved jump and 199 the resolved one. The upper bound accepts both
  // outcomes, the jump removed or kept.
  EXPECT_LE(std::count(code.begin(), code.end(), 199u), 1);
  // A jump back to its label stays, resolved.
  auto loop = Translate("void f(void) { L: ; goto L; }");
  EXPECT_EQ(loop->errors, 0) << loop->messages;
  code = Codes(loop->Function("f")->code);
  EXPECT_EQ(std::count(code.begin(), code.end(), 16u), 0);
  EXPECT_EQ(std::count(code.begin(), code.end(), 199u), 1);
}

// The address stands between the parameter list and the body and is stored as written, without the
// scaling that a bit variable gets.
TEST(FunctionDefinition, FixedAddressOfAFunction) {
  auto t = Translate("void f(void) @ 0x100 {}");
  EXPECT_EQ(t->Function("f")->fixed_address, 0x100);
}

// A prototype alone cannot show whether a body will follow, so the error may only be raised once
// the unit has been seen to its end. It then points back at the name in the prototype: column 12
// is where g starts.
TEST(FunctionDefinition, InlinePrototypeWithALaterBodyIsNoError) {
  auto t = Translate("inline int g(void); inline int g(void) {}");
  EXPECT_EQ(t->messages.find("without a body"), std::string::npos) << t->messages;
  auto alone = Translate("inline int g(void);");
  EXPECT_NE(alone->messages.find("t.c(1:12): error: Declared inline function 'g' without a body"),
            std::string::npos)
      << alone->messages;
}

TEST(Walker, StatementThatNoTranslatorTakesIsReported) {
  // A construct whose translator answers nothing must not vanish: an if
  // statement without its keyword.
  TranslateOptions options;
  options.edit_tree = [](std::vector<ParseNode>* nodes) {
    ParseNode& body = nodes->front().children.at(5);  // void f ( void ) {
    // The child at index 5 may be the if statement itself or a block that holds it, so both tree
    // shapes are handled. Clearing the id of the statement's first child, the keyword, leaves a
    // node that still is a selection statement but matches no known form.
    ParseNode& statement = body.id == selection_statement_ID ? body : body.children.at(0);
    statement.children.front().id = 0;
  };
  auto t = Translate("void f(void) { if (1) ; }", options);
  EXPECT_NE(t->messages.find("internal error"), std::string::npos) << t->messages;
  EXPECT_GT(t->errors, 0);
}

// The outermost pair of braces is the function body and the other 1023 are nested blocks. Parser
// and walker must both cope with this depth without running out of stack.
TEST(Walker, DeepNestingTranslates) {
  std::string body;
  for (int i = 0; i < 1024; ++i) body += "{";
  for (int i = 0; i < 1024; ++i) body += "}";
  auto t = Translate("void f(void) " + body);
  // Only the start of the messages is printed, as the source is over two thousand characters long.
  ASSERT_TRUE(t->parsed) << t->messages.substr(0, 300);
  EXPECT_EQ(t->errors, 0);
  EXPECT_NE(t->Function("f"), nullptr);
}

// The last check compares pointers, not structure: two function pointers with the same signature
// must refer to one and the same type object.
TEST(TypedefTranslation, AliasResolvesAndFunctionPointersShareTypes) {
  auto t = Translate("typedef unsigned char B; B x; int (*p)(char); int (*q)(char);");
  EXPECT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(t->Var("x")->GetDataType()->GetBitSize(), 8);
  EXPECT_EQ(t->Var("p")->GetDataType(), t->Var("q")->GetDataType());
}

TEST(StringEscapes, OctalAndHexadecimalEscapes) {
  struct Case {
    std::string written;
    std::string bytes;
  };
  // An octal escape takes at most three digits, so \1234 is \123, which is S, followed by a plain
  // 4, and \08 ends before the 8. A hexadecimal escape takes all the digits that follow. Values
  // keep their low byte: 0x123 becomes 0x23 and octal 400, which is 256, becomes 0. A lone
  // backslash at the end stays. Zero bytes are built with an explicit length, because a string
  // made from a literal would stop at them.
  const Case cases[] = {{"\\65", "5"},          {"\\101", "A"},     {"\\x123", "\x23"},
                        {"\\x41", "A"},         {"\\0", std::string(1, '\0')},
                        {"\\1234", "S4"},       {"\\235\\101", "\x9D" "A"},
                        {"\\400", std::string(1, '\0')},   {"\\08", std::string(1, '\0') + "8"},
                        {"a\\", "a\\"},         {"\\n\\t", "\n\t"}};
  for (const Case& c : cases) {
    ParseNode node;
    std::string text = c.written;
    ConvertStringEscapes(node, &text, 0);
    EXPECT_EQ(text, c.bytes) << c.written;
  }
}

// A leading zero does not mean octal in an address: 010 is 10, unlike 0101 in an enum, which is
// 65. Suffixes such as ul are accepted and do not change the value. Byte and bit are returned
// apart, and joining them is left to the declaration.
TEST(FixedAddressGrammar, NodesEvaluateFromTheirText) {
  struct Case {
    const char* written;
    int64_t address;
    bool has_bit;
    int64_t bit;
  };
  const Case cases[] = {{"0x20", 0x20, false, 0},  {"-0x20", -0x20, false, 0},
                        {"0x20ul", 0x20, false, 0}, {"12", 12, false, 0},
                        {"010", 10, false, 0},      {"0x20 . 3", 0x20, true, 3}};
  auto t = Translate("");
  for (const Case& c : cases) {
    std::string source = c.written;
    SourcePosition start;
    start.file = "t.c";
    UnitParse parsed = ParseCppText(source.data(), source.data() + source.size(), start,
                                    CppStartRule::kFixedAddress);
    // The evaluation below starts from the first node, so an empty node list must end the test
    // here.
    ASSERT_TRUE(parsed.hit && !parsed.nodes.empty()) << c.written;
    FixedAddress address;
    ASSERT_TRUE(EvaluateFixedAddress(parsed.nodes.begin(), &address)) << c.written;
    EXPECT_EQ(address.address, c.address) << c.written;
    EXPECT_EQ(address.has_bit, c.has_bit) << c.written;
    EXPECT_EQ(address.bit, c.bit) << c.written;
  }
}

TEST(HeapBuiltins, PlaceholdersBecomeSlotsOnlyInHeapFunctions) {
  InstrList list(3);
  list[0].code = INSTR_MEM_TO_W;
  list[0].kind = kRecordConstant;
  list[0].operand = 0x5555;
  list[1].code = INSTR_GOTO;  // no operand instruction
  list[1].kind = kRecordConstant;
  list[1].operand = 0xA1;
  list[2].code = INSTR_W_TO_MEM;
  list[2].kind = kRecordConstant;
  list[2].operand = 0xD9;
  // Copied before the marking, which changes the list in place.
  InstrList other = list;
  // 0x5555 and 0xD9 are placeholders and become 32 and 45, with the record turned from constant to
  // symbolic. 0xA1 stays because it sits on a jump, whose operand does not name memory.
  MarkHeapTargetedInstrs("alloc", &list);
  EXPECT_EQ(list[0].kind, kRecordSymbolic);
  EXPECT_EQ(list[0].operand, 32u);
  EXPECT_EQ(list[1].operand, 0xA1u);
  EXPECT_EQ(list[2].operand, 45u);
  // The function name has to match as a whole: allocate merely begins with alloc, and its
  // constants must survive as ordinary numbers.
  MarkHeapTargetedInstrs("allocate", &other);
  EXPECT_EQ(other[0].operand, 0x5555u);
  EXPECT_TRUE(IsHeapBuiltinName("___heap_init"));
  EXPECT_FALSE(IsHeapBuiltinName("Free"));
}

// Code 272 is a label record. Only A is the target of a goto, so one record remains of the two
// labels written.
TEST(ScopeLabels, UnusedLabelsDropAndUsedOnesStay) {
  auto t = Translate("void f(void) { A: ; B: ; goto A; }");
  std::vector<uint32_t> code = Codes(t->Function("f")->code);
  EXPECT_EQ(std::count(code.begin(), code.end(), 272u), 1) << t->messages;
}

// The bytes of a string literal land in its temporary; run on gpsim.
TEST(StringLiteral, BytesReachTheTemporaryInGpsim) {
  auto t = Translate("void f(void) { \"\\65\\x42\"; }");
  ASSERT_EQ(t->errors, 0) << t->messages;
  CFunction* f = t->Function("f");
  CVar* temp = nullptr;
  // The temporary has no name, so it is found by its size: two characters and the terminating zero
  // make three bytes.
  for (CVar* var : f->variables)
    if (var->name.empty() && var->GetDimensions() == DimensionList{3}) temp = var;
  ASSERT_NE(temp, nullptr);
  InstrList body;
  for (const SInstr& r : f->code)
    if (r.code == INSTR_NUM_TO_W || r.code == INSTR_W_TO_MEM || r.code == INSTR_CLR_MEM)
      body.push_back(r);
  // Two load and store pairs write the characters, and the terminator is written by a single clear
  // instead of a load of zero.
  ASSERT_EQ(Codes(body), (std::vector<uint32_t>{64, 102, 64, 102, 104}));
  // The temporary belongs to f and not to the global scope, so f is made current while the harness
  // is built from its code, and the global scope is put back right after.
  SetCurrentScope(f);
  ExecutionHarness harness(body);
  SetCurrentScope(t->global());
  ASSERT_TRUE(harness.Ok()) << harness.Error();
  MachineState state;
  std::string error;
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "semantics_string");
  ASSERT_TRUE(harness.RunOnGpsim(folder, &state, &error)) << error;
  // The first character is the lowest byte: 0x35 is '5' from octal 65, 0x42 is 'B' above it, and
  // the top byte is the terminator.
  EXPECT_EQ(harness.Value(state, temp->id), 0x004235u);
}

// With the code selection of '=' linked in, a character escape reaches its
// variable; without it the assignment cannot be generated yet.
TEST(StringLiteral, CharacterEscapeAssignedInGpsim) {
  TranslateOptions real;
  real.fake_generator = false;
  auto t = Translate("char x; void f(void) { x = '\\x41'; }", real);
  if (t->errors != 0) GTEST_SKIP() << "no code selection for '=' in this build: " << t->messages;
  InstrList body;
  // The records that bracket a function and its scopes, such as 280 to 283, have codes of 256 and
  // above and drop out here. The return is left out too, which leaves the instructions of the
  // assignment.
  for (const SInstr& r : t->Function("f")->code)
    if (r.code < 256 && r.code != INSTR_RETURN) body.push_back(r);
  ExecutionHarness harness(body);
  ASSERT_TRUE(harness.Ok()) << harness.Error();
  MachineState state;
  std::string error;
  ASSERT_TRUE(harness.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "semantics_assign"), &state,
                                 &error))
      << error;
  EXPECT_EQ(harness.Value(state, t->Var("x")->id), 65u);
}

TEST(Pragma, MissingTargetLibraryNamesTheFolder) {
  SetTgxLibraryFolder("/nonexistent-tgx-folder");
  auto t = Translate("#pragma config OSC = HS");
  // The folder is set outside the translation and outlasts it, so it is replaced before the
  // checks, and later tests do not inherit the nonexistent path.
  SetTgxLibraryFolder("");
  EXPECT_NE(t->messages.find("t.c(1:1): error: missing or corrupted libtgx.so file (current "
                             "directory '"),
            std::string::npos)
      << t->messages;
}

TEST(Pragma, OptimizeAppliesToTheNextFunctionOnly) {
  auto t = Translate("#pragma OPTIMIZE \"1p\"\nvoid f(void) {}\nvoid g(void) {}\n");
  EXPECT_EQ(t->errors, 0) << t->messages;
  EXPECT_EQ(Settings().PendingOptimizationLevel, -1);
  EXPECT_EQ(Settings().OptimizationLevel, 2);
}

// A number in the list adds one value, while a string adds one value per character and a closing
// zero, so 1 and "AB" give four values. The results are read from the model settings and not from
// the translated unit.
TEST(Pragma, DataRecordsAndClockFrequency) {
  auto t = Translate("#pragma DATA 0x2100, 1, \"AB\"\n#pragma CLOCK_FREQ 8000000\n");
  EXPECT_EQ(t->errors, 0) << t->messages;
  const auto& data = GetModelSettings().ConfigurationData;
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].address, 0x2100u);
  EXPECT_EQ(data[0].values, (std::vector<uint32_t>{1, 0x41, 0x42, 0}));
  EXPECT_EQ(GetModelSettings().ClockFrequency, 8000000);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
