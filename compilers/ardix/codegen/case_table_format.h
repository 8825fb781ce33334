// The case-table notation: the selectors' flat case lists are written in the
// template files beside their templates, and the build turns them into
// read-only arrays (template_compiler).
//
//   cases And                 one table: a name, its rows, `end`
//     # family  form   left right result -> template
//     general   value  8    16    8      -> AndValue8
//     leftconst value  s8   16    16     -> AndLeftConstValueSigned8x16
//   end
//
// family: general, rightconst or leftconst; form: none, condition or value;
// left and right: a width (any signedness), u or s and a width, or `*`
// (anything); result: a width or `*`. The first row that holds names the
// template, which must be defined in one of the files.
//
//   cases Equ in B compare    set B's table of that name with its comparing
//   end                       templates rewritten (DeriveSetBCompares)
//
//   cases Plus in B           template set B's table: set A's table of that
//     general value s8 16 16 -> PlusB20     name with each row of the same
//   end                       shape passing the template given here instead
#pragma once

#include <string>
#include <vector>

#include "codegen/instr_template.h"
#include "codegen/template_format.h"

namespace tarvix {
namespace ardix {

struct CaseRowDefinition {
  SelectionCase row;  // `chosen` unset
  std::string template_name;
};
struct CaseTableDefinition {
  std::string name;
  std::vector<CaseRowDefinition> rows;
  bool set_b_rows = false;  // `cases NAME in B`: rows that replace set A's
  bool set_b_compares = false;  // `cases NAME in B compare`: no rows
  bool compares_rewritten = false;  // a set-B table the compare rule went over
};

// Parses every case table of `text` (templates are skipped); false with a
// message naming the line on the first error.
bool ParseCaseTables(const std::string& text, const std::string& source_name,
                     std::vector<CaseTableDefinition>* tables, std::string* error);

// Set B's tables: every set A table, its rows of the same shape as a row of
// its `in B` table passing that row's template. False with a message for an
// `in B` table without a set A table or a row that replaces none.
bool BuildSetBTables(const std::vector<CaseTableDefinition>& tables,
                     std::vector<CaseTableDefinition>* set_a,
                     std::vector<CaseTableDefinition>* set_b, std::string* error);

// For every `in B compare` table: each template of set B's table that
// compares (UsesCompares) is rewritten by the compare rule into a template
// of its name and "_B", which the row passes instead. A template the rule
// cannot rewrite (it reads W or a flag the compare kept) stays.
bool DeriveSetBCompares(const std::vector<CaseTableDefinition>& tables,
                        std::vector<TemplateDefinition>* templates,
                        std::vector<CaseTableDefinition>* set_b, std::string* error);

// False with a message naming the table, the template and the record when
// a template of set B holds a code the 14-bit cores lack (IsPic18OnlyCode).
bool CheckSetBCodes(const std::vector<CaseTableDefinition>& set_b,
                    const std::vector<TemplateDefinition>& templates, std::string* error);

// False with a message when a row names a template that is not defined.
bool CheckCaseTemplates(const std::vector<CaseTableDefinition>& tables,
                        const std::vector<TemplateDefinition>& templates, std::string* error);

// The C++ source that defines the tables and FindCaseTable; appended to the
// templates' source, whose names it uses.
std::string CaseTableSourceText(const std::vector<CaseTableDefinition>& set_a,
                                const std::vector<CaseTableDefinition>& set_b);

}  // namespace ardix
}  // namespace tarvix
