#include "codegen/optimizer/goto_filters.h"

#include <utility>
#include <vector>

#include "codegen/instr_codes.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsTableSkip(uint32_t code) { return code >= INSTR_SKIP_IF_NOT_Z && code <= INSTR_SKIP_IF_NEG; }

// A position whose previous record may skip it stays as it is.
bool InSkipShadow(const InstrList& list, size_t p) { return p > 0 && IsSkipCode(list[p - 1].code); }

// Whether the real instruction before `p` (labels between them aside) may
// skip it.
bool AfterRealSkip(const InstrList& list, size_t p) {
  while (p > 0 && list[p - 1].code == INSTR_LABEL) --p;
  return InSkipShadow(list, p);
}

void ReportAtOperation(int32_t file_id, uint16_t line, const char* text) {
  CGlobalScope* global = GlobalScope();
  std::string file = global ? global->GetFileName(uint32_t(file_id)) : std::string();
  Reporter().ReportInternalErrorAt(file, line, text);
}

// These lines are counted as internal errors: a jump whose label was never
// placed must not reach an object file.
void ReportFilterFailure(const char* text) { Reporter().PrintInternalError(text); }

// The target of goto FALSE (7) or goto TRUE (8); false for other codes.
bool ConditionTarget(uint32_t code, const COpResult* result, uint32_t* target) {
  if (code == INSTR_GOTO_FALSE) return *target = result->target1, true;
  if (code == INSTR_GOTO_TRUE) return *target = result->target2, true;
  return false;
}

// Before the real record at `gone` is erased: every relative GOTO that
// passes over it is shortened by one. False, with nothing changed, when one
// lands on it.
bool DropFromRelativeGotos(InstrList* work, size_t gone) {
  InstrList& list = *work;
  std::vector<std::pair<size_t, int>> steps;
  for (size_t at = 0; at < list.size(); ++at) {
    size_t target;
    if (!IsRelativeGoto(list[at]) || !RelativeGotoTarget(list, at, &target)) continue;
    if (target == gone) return false;
    if (at < gone && gone < target) steps.push_back({at, -1});
    if (target < gone && gone < at) steps.push_back({at, +1});
  }
  for (const auto& s : steps)
    list[s.first].byte_index = uint16_t(int16_t(int16_t(list[s.first].byte_index) + s.second));
  return true;
}

// The bit test that does what a status skip (17..20) does.
void LowerStatusSkip(SInstr* r) {
  bool on_z = r->code == INSTR_SKIP_IF_NOT_Z || r->code == INSTR_SKIP_IF_Z;
  bool when_set = r->code == INSTR_SKIP_IF_Z || r->code == INSTR_SKIP_IF_C;
  r->code = when_set ? INSTR_TEST_BIT_SKIP_IF_SET : INSTR_TEST_BIT_SKIP_IF_CLR;
  r->kind = kRecordRegister;
  r->operand = kRegSTATUS;
  r->byte_index = 0;
  r->extra = on_z ? kStatusZ : kStatusC;
}

}  // namespace

uint32_t MergeBranchCode(uint32_t skip) {
  static const uint32_t kMerge[] = {INSTR_GOTO_IF_Z,   INSTR_GOTO_IF_NOT_Z, INSTR_GOTO_IF_C,
                                    INSTR_GOTO_IF_NOT_C, INSTR_GOTO_IF_NEG, INSTR_GOTO_IF_NOT_NEG};
  return IsTableSkip(skip) ? kMerge[skip - INSTR_SKIP_IF_NOT_Z] : skip;
}

uint32_t OverBranchCode(uint32_t skip) {
  static const uint32_t kOver[] = {INSTR_GOTO_IF_NOT_Z, INSTR_GOTO_IF_Z, INSTR_GOTO_IF_NOT_C,
                                   INSTR_GOTO_IF_C, INSTR_GOTO_IF_NOT_NEG, INSTR_GOTO_IF_NEG};
  return IsTableSkip(skip) ? kOver[skip - INSTR_SKIP_IF_NOT_Z] : skip;
}

SInstr MakeLabelRecord(uint32_t label, int32_t file_id, uint16_t line) {
  return MakeRecord(INSTR_LABEL, kRecordSelector, label, 0, file_id, line);
}

void CopyTemplateRecords(const SInstr* records, uint16_t count, InstrList* work,
                         const COpResult* result, int32_t file_id, uint16_t line) {
  work->insert(work->end(), records, records + count);
  if (count <= 1 || !result || result->kind != kResultCondition) return;

  InstrList& list = *work;
  // A skip, one instruction, then a jump to a target: branch straight to the
  // target when the instruction would be skipped.
  if (list.size() > 2) {
    for (size_t p = 0; p + 2 < list.size(); ++p) {
      if (InSkipShadow(list, p) || !IsTableSkip(list[p].code)) continue;
      if (IsPseudoCode(list[p + 1].code))
        ReportAtOperation(file_id, line, "unhandled non code instruction");
      uint32_t next = list[p + 2].code;
      if (next == INSTR_GOTO_END) {
        ReportAtOperation(file_id, line, "unhandled 'goto end'");
        return;
      }
      uint32_t target;
      if (!ConditionTarget(next, result, &target)) continue;
      list[p].code = OverBranchCode(list[p].code);
      list[p].extra = target;
      p = size_t(-1);
    }
  }
  // A skip right before a jump to a target: one branch. The jump goes, so
  // the relative GOTOs over it count one record less; one that lands on it
  // keeps it.
  if (list.size() >= 2) {
    for (size_t p = 0; p + 1 < list.size(); ++p) {
      if (InSkipShadow(list, p) || !IsTableSkip(list[p].code)) continue;
      uint32_t next = list[p + 1].code;
      if (next == INSTR_GOTO_END) {
        ReportAtOperation(file_id, line, "unhandled 'goto end'");
        return;
      }
      uint32_t target;
      if (!ConditionTarget(next, result, &target)) continue;
      if (!DropFromRelativeGotos(&list, p + 1)) continue;
      list[p].code = MergeBranchCode(list[p].code);
      list[p].extra = target;
      list.erase(list.begin() + long(p) + 1);
      p = size_t(-1);
    }
  }
}

void FilterRelativeGoto(InstrList* work, int32_t file_id, uint16_t line) {
  InstrList& list = *work;
  for (;;) {
    size_t at = 0;
    while (at < list.size() && !IsRelativeGoto(list[at])) ++at;
    if (at == list.size()) return;
    int counter = int16_t(list[at].byte_index);
    uint32_t label = AllocObjectId();
    list[at].operand = label;
    list[at].byte_index = 0;
    SInstr label_record = MakeLabelRecord(label, file_id, line);
    bool placed = false;
    if (counter >= 0) {
      for (size_t p = at; p < list.size(); ++p) {
        if (!IsRealInstruction(list[p].code)) continue;
        if (counter == 0) {
          list.insert(list.begin() + long(p), label_record);
          placed = true;
          break;
        }
        --counter;
      }
      if (!placed && counter == 0) {
        list.push_back(label_record);
        placed = true;
      }
    } else {
      for (size_t p = at + 1; p-- > 0;) {
        if (!IsRealInstruction(list[p].code)) continue;
        if (counter == 0) {
          list.insert(list.begin() + long(p), label_record);
          placed = true;
          break;
        }
        ++counter;
      }
      if (!placed && counter == 0) {
        list.insert(list.begin(), label_record);
        placed = true;
      }
    }
    if (!placed) {
      ReportFilterFailure("HELP!!! INTERNAL ERROR #2 IN FilterRelativeGoto");
      return;
    }
  }
}

void MergeSkipGoto(InstrList* work) {
  InstrList& list = *work;
  for (size_t p = 0; p + 1 < list.size(); ++p) {
    if (!IsTableSkip(list[p].code) || list[p + 1].code != INSTR_GOTO) continue;
    // A skip before it steps over the skip alone and runs the GOTO.
    if (AfterRealSkip(list, p)) continue;
    list[p].code = MergeBranchCode(list[p].code);
    list[p].extra = list[p + 1].operand;
    list.erase(list.begin() + long(p) + 1);
    p = size_t(-1);
  }
}

void FilterConditionalGoto1(InstrList* work, int32_t file_id, uint16_t line) {
  InstrList& list = *work;
  for (size_t at = 0; at < list.size(); ++at) {
    if (!IsTableSkip(list[at].code)) continue;
    // A skip that a real skip may step over stays one instruction: as a
    // branch and its target it would be stepped over only in part. (Every
    // skip before it that was to become a branch is one by now.)
    // A real skip before it steps over one instruction: a status skip
    // becomes its bit test of STATUS now (left as its template code, it
    // would reach the object file, whose reader has no such code); a sign
    // test becomes its branch, marked so that the binding makes it one bit
    // test of the operand (a constant's is decided).
    bool shadowed = AfterRealSkip(list, at);
    if (shadowed && list[at].code != INSTR_SKIP_IF_NEG && list[at].code != INSTR_SKIP_IF_NOT_NEG) {
      LowerStatusSkip(&list[at]);
      continue;
    }
    uint32_t label = AllocObjectId();
    list[at].code = OverBranchCode(list[at].code);
    list[at].extra = label;
    if (shadowed) list[at].extra2 = kBranchOverOne;
    int counter = 2;
    bool placed = false;
    for (size_t p = at; p < list.size(); ++p) {
      if (!IsRealInstruction(list[p].code)) continue;
      if (counter == 0) {
        list.insert(list.begin() + long(p), MakeLabelRecord(label, file_id, line));
        placed = true;
        break;
      }
      --counter;
    }
    if (!placed && counter == 0) {
      list.push_back(MakeLabelRecord(label, file_id, line));
      placed = true;
    }
    if (!placed) ReportFilterFailure("HELP!!! INTERNAL ERROR #1 IN FilterConditionalGoto1");
    at = size_t(-1);
  }
}

void FilterStatusSkips(InstrList* work, int32_t file_id, uint16_t line) {
  InstrList& list = *work;
  for (size_t at = 0; at < list.size(); ++at) {
    uint32_t branch;
    switch (list[at].code) {
      case INSTR_SKIP_35: branch = INSTR_BRANCH_IF_NOT_N; break;
      case INSTR_SKIP_36: branch = INSTR_BRANCH_IF_N; break;
      case INSTR_SKIP_37: branch = INSTR_BRANCH_IF_NOT_OV; break;
      case INSTR_SKIP_38: branch = INSTR_BRANCH_IF_OV; break;
      default: continue;
    }
    uint32_t label = AllocObjectId();
    list[at].code = branch;
    list[at].kind = kRecordSelector;
    list[at].operand = label;
    list[at].byte_index = 0;
    list[at].extra = 0;
    size_t p = at + 1;
    while (p < list.size() && !IsRealInstruction(list[p].code)) ++p;
    if (p < list.size()) ++p;
    list.insert(list.begin() + long(p), MakeLabelRecord(label, file_id, line));
  }
}

void ResolveGotoEnd(InstrList* work) {
  uint32_t label = 0;
  const SInstr* last = nullptr;
  for (SInstr& record : *work) {
    if (record.code != INSTR_GOTO_END) continue;
    if (!label) label = AllocObjectId();
    record.code = INSTR_GOTO;
    record.operand = label;
    last = &record;
  }
  if (!label) return;
  SInstr end = MakeLabelRecord(label, int32_t(last->file_id), last->line);
  work->push_back(end);
}

}  // namespace ardix
}  // namespace tarvix
