/*
 * Feeds small case-table texts through the notation's parsers and checks the rows, the set B
 * tables and the errors that come out. Most tests follow the build's own order: ParseTemplates and
 * ParseCaseTables read the same text, BuildSetBTables splits the tables into set A and set B, and
 * then DeriveSetBCompares or CheckSetBCodes works on set B. One test skips the parsers and looks
 * up the tables already compiled into the program. Nothing is shared between tests, so each can be
 * changed alone.
 */
#include "codegen/case_table_format.h"

#include <gtest/gtest.h>

#include "codegen/instr_codes.h"

namespace tarvix {
namespace ardix {
namespace {

// One text serves both parsers: ParseCaseTables has to pass over the template block, and
// ParseTemplates further down has to pass over the cases block. Comment lines are placed both
// outside and inside the table.
TEST(CaseTableFormatTest, ReadsTheNotationBesideTemplates) {
  const char* text =
      "template T1\n  MEM_TO_W L[0]\nend\n"
      "# a comment\n"
      "cases Sample\n"
      "  # family form left right result -> template\n"
      "  general   value     u8 s16 16 -> T1\n"
      "  leftconst condition *  8   *  -> T1\n"
      "end\n";
  std::vector<CaseTableDefinition> tables;
  std::string error;
  ASSERT_TRUE(ParseCaseTables(text, "c.tpl", &tables, &error)) << error;
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables[0].rows.size(), 2u);
  const SelectionCase& a = tables[0].rows[0].row;
  EXPECT_EQ(a.family, kFamilyGeneral);
  EXPECT_EQ(a.form, ResultForm::kValue);
  EXPECT_EQ(a.left_width, 8);
  // Signedness has three states: `u8` gives 0, `s16` gives 1, and a bare width or `*` gives -1 for
  // either.
  EXPECT_EQ(a.left_signed, 0);
  EXPECT_EQ(a.right_width, 16);
  EXPECT_EQ(a.right_signed, 1);
  EXPECT_EQ(a.result_width, 16);
  const SelectionCase& b = tables[0].rows[1].row;
  EXPECT_EQ(b.family, kFamilyLeftConst);
  // `*` is stored as width 0, for the left operand here and for the result below.
  EXPECT_EQ(b.left_width, 0);
  EXPECT_EQ(b.right_signed, -1);
  EXPECT_EQ(b.result_width, 0);
  std::vector<TemplateDefinition> templates;
  ASSERT_TRUE(ParseTemplates(text, "c.tpl", &templates, &error)) << error;
  EXPECT_TRUE(CheckCaseTemplates(tables, templates, &error)) << error;
}

TEST(CaseTableFormatTest, RefusesBadRows) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"cases X\n  sideways value 8 8 8 -> T\nend\n", "c.tpl:2: unknown family"},
      {"cases X\n  general value 12 8 8 -> T\nend\n", "c.tpl:2: bad left operand"},
      {"cases X\n  general value 8 8 s8 -> T\nend\n", "c.tpl:2: bad result width"},
      {"cases X\n  general value 8 8 8 T\nend\n", "c.tpl:2: a row is"},
      {"cases X\n  general value 8 8 8 -> T\n", "c.tpl:2: cases 'X' has no end"},
  };
  for (const Case& c : cases) {
    std::vector<CaseTableDefinition> tables;
    std::string error;
    EXPECT_FALSE(ParseCaseTables(c.text, "c.tpl", &tables, &error)) << c.text;
    // Position 0 means the message must begin with the source name and line; what follows the
    // expected words is left free.
    EXPECT_EQ(error.find(c.message), 0u) << error;
  }
  std::vector<CaseTableDefinition> tables;
  std::string error;
  // An unknown template name is not a parse error. The row is read as usual and only
  // CheckCaseTemplates, given the list of templates, can refuse it.
  ASSERT_TRUE(ParseCaseTables("cases X\n  general none 8 8 * -> Missing\nend\n", "c.tpl",
                              &tables, &error));
  EXPECT_FALSE(CheckCaseTemplates(tables, {}, &error));
  EXPECT_NE(error.find("Missing"), std::string::npos);
}

TEST(CaseTableFormatTest, EverySelectorHasItsCompiledTable) {
  for (const char* name : {"And", "Land", "Comp", "Equ", "Assign", "AssignConst", "Andassign",
                           "AndassignConst"}) {
    const CaseTable* table = templates::FindCaseTable(name);
    ASSERT_NE(table, nullptr) << name;
    EXPECT_GT(table->count, 0u);
    // In the compiled tables a row carries a pointer to its template, where a parsed row carries
    // only the name. A null here would mean a row that matches and yields no template.
    for (uint16_t i = 0; i < table->count; ++i) EXPECT_NE(table->rows[i].chosen, nullptr);
  }
  EXPECT_EQ(templates::FindCaseTable("Nothing"), nullptr);
}

// Set B's table is set A's with the rows of the same shape replaced; a row
// that replaces nothing and a set B table without its set A table are
// errors of the build.
TEST(CaseTableFormatTest, SetBReplacesRowsOfTheSameShape) {
  // The second and third rows of Sum agree in form and widths and differ only in family. The `in
  // B` row is general, so it must replace the second and leave the leftconst row with A2.
  const std::string text =
      "cases Sum\n  general value 8 8 8 -> A1\n  general value s8 16 16 -> A2\n"
      "  leftconst value s8 16 16 -> A2\nend\n"
      "cases Sum in B\n  general value s8 16 16 -> B2\nend\n";
  std::vector<CaseTableDefinition> tables;
  std::string error;
  ASSERT_TRUE(ParseCaseTables(text, "c.tpl", &tables, &error)) << error;
  std::vector<CaseTableDefinition> a, b;
  ASSERT_TRUE(BuildSetBTables(tables, &a, &b, &error)) << error;
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  // Set A must come out unchanged; replacing rows in a shared copy would show here.
  EXPECT_EQ(a[0].rows[1].template_name, "A2");
  EXPECT_EQ(b[0].rows[0].template_name, "A1");
  EXPECT_EQ(b[0].rows[1].template_name, "B2");
  EXPECT_EQ(b[0].rows[2].template_name, "A2");
  // Both texts parse, since a single table cannot show the mistake. The first has a row whose
  // shape (16 8 8) is absent from set A, the second a table name that set A lacks.
  for (const char* bad : {"cases Sum\n  general value 8 8 8 -> A1\nend\n"
                          "cases Sum in B\n  general value 16 8 8 -> B1\nend\n",
                          "cases Other in B\n  general value 8 8 8 -> B1\nend\n"}) {
    std::vector<CaseTableDefinition> t;
    ASSERT_TRUE(ParseCaseTables(bad, "c.tpl", &t, &error)) << error;
    EXPECT_FALSE(BuildSetBTables(t, &a, &b, &error)) << bad;
  }
  std::vector<CaseTableDefinition> twice;
  // A second `in B` table of the same name is refused earlier, by the parser itself.
  EXPECT_FALSE(ParseCaseTables("cases Sum in B\n  general value 8 8 8 -> B1\nend\n"
                               "cases Sum in B\n  general value 8 8 8 -> B1\nend\n",
                               "c.tpl", &twice, &error));
}

// `in B compare`: set B's rows whose templates compare with W pass the
// rewritten template (name and "_B"), shared between rows; the others and
// set A keep theirs; such a table takes no rows.
TEST(CaseTableFormatTest, SetBComparesPassRewrittenTemplates) {
  // Cmp holds a skip on comparing with W and Plain only moves a byte, so the rule has one template
  // to rewrite and one to leave. Cmp is named by two rows, which tests the sharing.
  const std::string text =
      "template Cmp\n  MEM_TO_W L[0]\n  MEM_SKIP_IF_EQU R[0]\n  GOTO_FALSE\nend\n"
      "template Plain\n  MEM_TO_W L[0]\n  W_TO_MEM RES[0]\nend\n"
      "cases Equal\n  general condition 8 8 * -> Cmp\n  general value 8 8 8 -> Plain\n"
      "  leftconst condition 8 8 * -> Cmp\nend\n"
      "cases Equal in B compare\nend\n";
  std::vector<TemplateDefinition> templates;
  std::vector<CaseTableDefinition> tables;
  std::string error;
  ASSERT_TRUE(ParseTemplates(text, "c.tpl", &templates, &error)) << error;
  ASSERT_TRUE(ParseCaseTables(text, "c.tpl", &tables, &error)) << error;
  std::vector<CaseTableDefinition> a, b;
  ASSERT_TRUE(BuildSetBTables(tables, &a, &b, &error)) << error;
  // The rule takes the parsed tables again because the `in B compare` request is held there; it
  // appends to the templates and changes set B's rows in place, so BuildSetBTables has to run
  // first.
  ASSERT_TRUE(DeriveSetBCompares(tables, &templates, &b, &error)) << error;
  // Two parsed templates plus one new one: the two rows that pass Cmp must not produce two copies.
  ASSERT_EQ(templates.size(), 3u);
  EXPECT_EQ(templates[2].name, "Cmp_B");
  EXPECT_EQ(templates[2].records[1].code, INSTR_VAL_XOR_W_TO_W);
  EXPECT_EQ(a[0].rows[0].template_name, "Cmp");
  EXPECT_EQ(b[0].rows[0].template_name, "Cmp_B");
  EXPECT_EQ(b[0].rows[1].template_name, "Plain");
  EXPECT_EQ(b[0].rows[2].template_name, "Cmp_B");
  // The first table has a row where `compare` allows none; the second has an unknown word after
  // `in B`.
  for (const char* bad : {"cases Equal in B compare\n  general value 8 8 8 -> Plain\nend\n",
                          "cases Equal in B carry\nend\n"}) {
    std::vector<CaseTableDefinition> t;
    EXPECT_FALSE(ParseCaseTables(bad, "c.tpl", &t, &error)) << bad;
  }
}

// Set B holds nothing the 14-bit cores lack: a compare with W left in one
// of its tables (the rule refused the template) stops the build with the
// table, the template and the record; set A's own tables may keep it.
TEST(CaseTableFormatTest, SetBRefusesCodesTheFourteenBitCoresLack) {
  // There is no `in B` table here, so set B is a plain copy of set A and both templates reach the
  // check.
  const std::string text =
      "template Kept\n  MEM_TO_W L[0]\n  MEM_SKIP_IF_LESS R[0]\n  GOTO_FALSE\n"
      "  IF_NOT_C\n  INC_MEM RES[0]\nend\n"
      "template Toggle\n  TGL_BIT RES[0] 0\nend\n"
      "cases Less\n  general condition 8 8 * -> Kept\n  general value 8 8 8 -> Toggle\nend\n";
  std::vector<TemplateDefinition> templates;
  std::vector<CaseTableDefinition> tables;
  std::string error;
  ASSERT_TRUE(ParseTemplates(text, "c.tpl", &templates, &error)) << error;
  ASSERT_TRUE(ParseCaseTables(text, "c.tpl", &tables, &error)) << error;
  std::vector<CaseTableDefinition> a, b;
  ASSERT_TRUE(BuildSetBTables(tables, &a, &b, &error)) << error;
  // The check stops at the first offending row, which is Kept's. Records count from 0: MEM_TO_W is
  // 0 and the compare is 1.
  EXPECT_FALSE(CheckSetBCodes(b, templates, &error));
  EXPECT_EQ(error,
            "cases Less in B: template 'Kept' record 1 is MEM_SKIP_IF_LESS (126), which the "
            "14-bit cores lack");
  // With Kept's row gone the check reaches Toggle. Kept is still in the template list, so this
  // also shows that only templates named by a row are examined.
  std::vector<CaseTableDefinition> only_toggle = b;
  only_toggle[0].rows.erase(only_toggle[0].rows.begin());
  EXPECT_FALSE(CheckSetBCodes(only_toggle, templates, &error));
  EXPECT_NE(error.find("'Toggle' record 0 is TOGGLE_BIT (118)"), std::string::npos) << error;
  std::vector<CaseTableDefinition> clean = b;
  clean[0].rows.clear();
  EXPECT_TRUE(CheckSetBCodes(clean, templates, &error));
  EXPECT_TRUE(CheckSetBCodes({}, templates, &error));
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
