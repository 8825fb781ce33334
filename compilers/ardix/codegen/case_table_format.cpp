#include "codegen/case_table_format.h"

#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "codegen/instr_codes.h"

namespace tarvix {
namespace ardix {

namespace {

// "*", "8", "u16", "s32": width 0 and sign -1 stand for any.
bool ParseOperandShape(const std::string& text, uint8_t* width, int8_t* is_signed) {
  *width = 0;
  *is_signed = -1;
  if (text == "*") return true;
  size_t at = 0;
  if (text[0] == 'u' || text[0] == 's') {
    *is_signed = text[0] == 's' ? 1 : 0;
    at = 1;
  }
  std::string digits = text.substr(at);
  if (digits.empty() || digits.size() > 2) return false;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  int w = std::stoi(digits);
  if (w != 1 && w != 8 && w != 16 && w != 24 && w != 32) return false;
  *width = uint8_t(w);
  return true;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

const char* FormName(ResultForm f) {
  switch (f) {
    case ResultForm::kNone: return "ResultForm::kNone";
    case ResultForm::kCondition: return "ResultForm::kCondition";
    case ResultForm::kValue: return "ResultForm::kValue";
  }
  return "";
}

}  // namespace

bool ParseCaseTables(const std::string& text, const std::string& source_name,
                     std::vector<CaseTableDefinition>* tables, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool in_template = false;
  CaseTableDefinition* open = nullptr;
  std::set<std::string> names;
  for (const CaseTableDefinition& t : *tables)
    names.insert(t.set_b_rows ? t.name + " in B" : t.name);
  auto fail = [&](const std::string& why) {
    *error = source_name + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (words.empty()) continue;
    if (in_template) {
      if (words[0] == "end") in_template = false;
      continue;
    }
    if (!open) {
      if (words[0][0] == '#') continue;
      if (words[0] == "template") {
        in_template = true;
        continue;
      }
      if (words[0] != "cases") continue;  // the template notation reports it
      bool set_b = (words.size() == 4 || words.size() == 5) && words[2] == "in" &&
                    words[3] == "B";
      bool compares = set_b && words.size() == 5;
      if (compares && words[4] != "compare") return fail("'in B' takes only 'compare'");
      if (words.size() != 2 && !set_b)
        return fail("cases needs one name, or a name and 'in B'");
      if (compares) {
        if (!names.insert(words[1] + " in B compare").second)
          return fail("cases '" + words[1] + "' defined twice");
        CaseTableDefinition t{words[1], {}, true};
        t.set_b_compares = true;
        tables->push_back(t);
        open = &tables->back();
        continue;
      }
      if (!names.insert(set_b ? words[1] + " in B" : words[1]).second)
        return fail("cases '" + words[1] + "' defined twice");
      tables->push_back({words[1], {}, set_b});
      open = &tables->back();
      continue;
    }
    if (words[0][0] == '#') continue;
    if (words[0] == "end") {
      if (words.size() != 1) return fail("bad 'end'");
      if (open->rows.empty() && !open->set_b_compares)
        return fail("cases '" + open->name + "' has no rows");
      open = nullptr;
      continue;
    }
    if (open->set_b_compares) return fail("'in B compare' takes no rows");
    if (words.size() != 7 || words[5] != "->")
      return fail("a row is: family form left right result -> template");
    CaseRowDefinition r{};
    if (words[0] == "general") r.row.family = kFamilyGeneral;
    else if (words[0] == "rightconst") r.row.family = kFamilyRightConst;
    else if (words[0] == "leftconst") r.row.family = kFamilyLeftConst;
    else return fail("unknown family '" + words[0] + "'");
    if (words[1] == "none") r.row.form = ResultForm::kNone;
    else if (words[1] == "condition") r.row.form = ResultForm::kCondition;
    else if (words[1] == "value") r.row.form = ResultForm::kValue;
    else return fail("unknown result form '" + words[1] + "'");
    if (!ParseOperandShape(words[2], &r.row.left_width, &r.row.left_signed))
      return fail("bad left operand '" + words[2] + "'");
    if (!ParseOperandShape(words[3], &r.row.right_width, &r.row.right_signed))
      return fail("bad right operand '" + words[3] + "'");
    int8_t unused;
    if (!ParseOperandShape(words[4], &r.row.result_width, &unused) || unused != -1)
      return fail("bad result width '" + words[4] + "'");
    r.template_name = words[6];
    open->rows.push_back(r);
  }
  if (open) return fail("cases '" + open->name + "' has no end");
  return true;
}

bool CheckCaseTemplates(const std::vector<CaseTableDefinition>& tables,
                        const std::vector<TemplateDefinition>& templates, std::string* error) {
  std::set<std::string> defined;
  for (const TemplateDefinition& t : templates) defined.insert(t.name);
  for (const CaseTableDefinition& table : tables)
    for (const CaseRowDefinition& r : table.rows)
      if (!defined.count(r.template_name)) {
        *error = "cases " + table.name + ": no template '" + r.template_name + "'";
        return false;
      }
  return true;
}

namespace {

bool SameShape(const SelectionCase& a, const SelectionCase& b) {
  return a.family == b.family && a.form == b.form && a.left_width == b.left_width &&
         a.left_signed == b.left_signed && a.right_width == b.right_width &&
         a.right_signed == b.right_signed && a.result_width == b.result_width;
}

}  // namespace

bool BuildSetBTables(const std::vector<CaseTableDefinition>& tables,
                     std::vector<CaseTableDefinition>* set_a,
                     std::vector<CaseTableDefinition>* set_b, std::string* error) {
  set_a->clear();
  for (const CaseTableDefinition& t : tables)
    if (!t.set_b_rows) set_a->push_back(t);
  *set_b = *set_a;
  for (const CaseTableDefinition& replacing : tables) {
    if (!replacing.set_b_rows) continue;
    CaseTableDefinition* target = nullptr;
    for (CaseTableDefinition& t : *set_b)
      if (t.name == replacing.name) target = &t;
    if (!target) {
      *error = "cases " + replacing.name + " in B: no such set A table";
      return false;
    }
    if (replacing.set_b_compares) continue;
    for (const CaseRowDefinition& row : replacing.rows) {
      bool replaced = false;
      for (CaseRowDefinition& r : target->rows)
        if (SameShape(r.row, row.row)) {
          r.template_name = row.template_name;
          replaced = true;
        }
      if (!replaced) {
        *error = "cases " + replacing.name + " in B: the row for " + row.template_name +
                 " replaces none of set A";
        return false;
      }
    }
  }
  return true;
}

bool DeriveSetBCompares(const std::vector<CaseTableDefinition>& tables,
                        std::vector<TemplateDefinition>* templates,
                        std::vector<CaseTableDefinition>* set_b, std::string* error) {
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < templates->size(); ++i) index[(*templates)[i].name] = i;
  for (const CaseTableDefinition& rule : tables) {
    if (!rule.set_b_compares) continue;
    for (CaseTableDefinition& t : *set_b) {
      if (t.name != rule.name) continue;
      t.compares_rewritten = true;
      for (CaseRowDefinition& row : t.rows) {
        auto found = index.find(row.template_name);
        if (found == index.end()) {
          *error = "cases " + t.name + ": no template '" + row.template_name + "'";
          return false;
        }
        if (!UsesCompares((*templates)[found->second])) continue;
        std::string name = row.template_name + "_B";
        if (!index.count(name)) {
          TemplateDefinition derived;
          std::string why;
          if (!DeriveCompares((*templates)[found->second], name, &derived, &why)) {
            // Read flags or W the rule cannot keep: the row keeps its
            // template.
            continue;
          }
          index[name] = templates->size();
          templates->push_back(std::move(derived));
        }
        row.template_name = name;
      }
    }
  }
  return true;
}

bool CheckSetBCodes(const std::vector<CaseTableDefinition>& set_b,
                    const std::vector<TemplateDefinition>& templates, std::string* error) {
  std::map<std::string, const TemplateDefinition*> index;
  for (const TemplateDefinition& t : templates) index[t.name] = &t;
  for (const CaseTableDefinition& table : set_b)
    for (const CaseRowDefinition& row : table.rows) {
      auto found = index.find(row.template_name);
      if (found == index.end()) continue;  // CheckCaseTemplates reports it
      const std::vector<SInstr>& records = found->second->records;
      for (size_t i = 0; i < records.size(); ++i)
        if (IsPic18OnlyCode(records[i].code)) {
          *error = "cases " + table.name + " in B: template '" + row.template_name +
                   "' record " + std::to_string(i) + " is " + InstrCodeName(records[i].code) +
                   " (" + std::to_string(records[i].code) + "), which the 14-bit cores lack";
          return false;
        }
    }
  return true;
}

std::string CaseTableSourceText(const std::vector<CaseTableDefinition>& set_a,
                                const std::vector<CaseTableDefinition>& set_b) {
  std::ostringstream out;
  out << "\nnamespace tarvix {\nnamespace ardix {\nnamespace templates {\n\nnamespace {\n";
  auto rows = [&](const std::vector<CaseTableDefinition>& tables, const char* suffix) {
    for (const CaseTableDefinition& t : tables) {
      out << "const SelectionCase k" << t.name << "Cases" << suffix << "[] = {\n";
      for (const CaseRowDefinition& r : t.rows)
        out << "    {" << unsigned(r.row.family) << ", " << FormName(r.row.form) << ", "
            << unsigned(r.row.left_width) << ", " << int(r.row.left_signed) << ", "
            << unsigned(r.row.right_width) << ", " << int(r.row.right_signed) << ", "
            << unsigned(r.row.result_width) << ", &" << r.template_name << "},\n";
      out << "};\n";
    }
    out << "const CaseTable kAll" << suffix << "[] = {\n";
    for (const CaseTableDefinition& t : tables)
      out << "    {" << Quoted(t.name) << ", k" << t.name << "Cases" << suffix << ", "
          << t.rows.size() << ", " << int(t.compares_rewritten) << "},\n";
    out << "};\n";
  };
  rows(set_a, "A");
  rows(set_b, "B");
  out << "}  // namespace\n\n"
         "const CaseTable* AllCaseTables(TemplateSet set, size_t* count) {\n"
         "  if (set == TemplateSet::kB) {\n"
         "    *count = sizeof(kAllB) / sizeof(kAllB[0]);\n"
         "    return kAllB;\n"
         "  }\n"
         "  *count = sizeof(kAllA) / sizeof(kAllA[0]);\n"
         "  return kAllA;\n"
         "}\n\n"
         "const CaseTable* FindCaseTable(const char* name, TemplateSet set) {\n"
         "  size_t count = 0;\n"
         "  const CaseTable* all = AllCaseTables(set, &count);\n"
         "  for (size_t i = 0; i < count; ++i)\n"
         "    if (std::strcmp(all[i].name, name) == 0) return &all[i];\n"
         "  return nullptr;\n}\n\n"
         "}  // namespace templates\n}  // namespace ardix\n}  // namespace tarvix\n";
  return out.str();
}

}  // namespace ardix
}  // namespace tarvix
