// Build step: turns the template files (templates and case tables) into a
// C++ header and source.
//   ardix_template_compiler <out.h> <out.cpp> <header include> <file.tpl>...
#include <cstdio>
#include <string>
#include <vector>

#include "codegen/case_table_format.h"
#include "codegen/template_format.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  using namespace tarvix;
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: ardix_template_compiler <out.h> <out.cpp> <header include> "
                 "<file.tpl>...\n");
    return 2;
  }
  std::vector<ardix::TemplateDefinition> templates;
  std::vector<ardix::CaseTableDefinition> tables;
  for (int i = 4; i < argc; ++i) {
    std::string text;
    if (!platform::ReadWholeFile(argv[i], &text)) {
      std::fprintf(stderr, "%s: cannot read the file\n", argv[i]);
      return 1;
    }
    std::string error;
    if (!ardix::ParseTemplates(text, argv[i], &templates, &error) ||
        !ardix::ParseCaseTables(text, argv[i], &tables, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  std::string error;
  std::vector<ardix::CaseTableDefinition> set_a, set_b;
  if (!ardix::CheckCaseTemplates(tables, templates, &error) ||
      !ardix::BuildSetBTables(tables, &set_a, &set_b, &error) ||
      !ardix::DeriveSetBCompares(tables, &templates, &set_b, &error) ||
      !ardix::CheckSetBCodes(set_b, templates, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!platform::WriteFileAtomically(argv[1], ardix::TemplateHeaderText(templates)) ||
      !platform::WriteFileAtomically(argv[2], ardix::TemplateSourceText(templates, argv[3]) +
                                                    ardix::CaseTableSourceText(set_a, set_b))) {
    std::fprintf(stderr, "cannot write the generated files\n");
    return 1;
  }
  return 0;
}
