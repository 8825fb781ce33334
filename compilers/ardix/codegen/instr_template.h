// A read-only instruction template as the build compiles it from the
// template files: its records and their count, named for look-up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

struct InstrTemplate {
  const char* name;
  const SInstr* records;
  uint16_t count;
};

// What the case tables of the selectors test.
enum class ResultForm : uint8_t { kNone, kCondition, kValue };
enum OperandFamily : uint8_t {
  kFamilyGeneral = 0,     // the left operand is not constant
  kFamilyRightConst = 1,  // only a right constant (a variant of the general case)
  kFamilyLeftConst = 2,   // the left operand is constant, the right one not
};

// One row of a case table: 0 in a width and -1 in a signedness stand for
// any; the first row that holds names the template.
struct SelectionCase {
  uint8_t family;
  ResultForm form;
  uint8_t left_width;
  int8_t left_signed;
  uint8_t right_width;
  int8_t right_signed;
  uint8_t result_width;
  const InstrTemplate* chosen;
};

// A selector's case table as the build compiles it from the template files.
struct CaseTable {
  const char* name;
  const SelectionCase* rows;
  uint16_t count;
  bool compares_rewritten;  // set B's compares rewritten for the 14-bit cores
};

// The two template sets: A for the PIC18 C and C++ builds, B (the
// instructions the 14-bit cores have) for the PIC12/16 builds and the BASIC
// build for PIC18. The selectors' decisions are the same in both; only the
// templates some cases pass differ.
enum class TemplateSet : uint8_t { kA, kB };
// The set the selectors take their cases from; A until a build chooses.
TemplateSet ActiveTemplateSet();
void SetActiveTemplateSet(TemplateSet set);
// The set of a build: B for the PIC12/16 back end and for the BASIC front
// end, A otherwise.
TemplateSet TemplateSetOfBuild(bool pic16, bool basic);
// Whether set B's comparison tables (their compares rewritten for the
// 14-bit cores) apply: for the PIC12/16 builds, not for the BASIC build for
// PIC18, which keeps the PIC18 compares. On until a build says.
void SetSetBCompares(bool on);
// Both choices for a unit of the build.
void SelectTemplatesOfBuild(bool pic16, bool basic);

namespace templates {
// A compiled template by name; null when there is none.
const InstrTemplate* FindTemplate(const char* name);
// A compiled case table of a set by name; null when there is none.
const CaseTable* FindCaseTable(const char* name, TemplateSet set);
// The active set's table; the comparison tables of set B only when the
// build's core lacks the PIC18 compares.
const CaseTable* FindCaseTable(const char* name);
// Every case table of a set, for the checks over a whole set.
const CaseTable* AllCaseTables(TemplateSet set, size_t* count);
}  // namespace templates

}  // namespace ardix
}  // namespace tarvix
