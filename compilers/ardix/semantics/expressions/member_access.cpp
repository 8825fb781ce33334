#include "semantics/expressions/member_access.h"

#include <memory>
#include <string>
#include <vector>

#include "codegen/access_path.h"
#include "codegen/instr_codes.h"
#include "codegen/address_operations.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "codegen/pointer_operations.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/calls.h"
#include "semantics/expressions/operation_steps.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kOpenBracket = 48;
constexpr int kCloseBracket = 49;

bool IsOpen(const ParseNode& node) { return node.id == kOpenBracket || TextStartsWith(node, '['); }
bool IsClose(const ParseNode& node) {
  return node.id == kCloseBracket || TextStartsWith(node, ']');
}

int32_t FileOf(const ParseNode& node) { return int32_t(NodeFileId(node)); }

// The word a wrong selector's message names the object by.
std::string KindWord(const CDataType* type) {
  if (!type) return std::string();
  switch (type->GetKind()) {
    case kKindStruct: return "struct";
    case kKindUnion: return "union";
    case kKindClass: return "class";
    default: return std::string();
  }
}

}  // namespace

COperand* StackedValue(COperand* access);

namespace {

void MarkStatus(CAccessPath* path, int status) {
  if (path->status == 0) path->status = status;
}

// `code`'s code first, then all of `produced`'s, in produced's list 1.
COperand* CodeFirst(COperand* code, COperand* produced) {
  if (!code) return produced;
  if (!produced) {
    delete code;
    return nullptr;
  }
  COperand* joined = NewCodeOperand();
  joined->MoveCode(code, 1, 1);
  for (int list = 1; list <= 3; ++list) joined->MoveCode(produced, list, 1);
  produced->list1.swap(joined->list1);
  delete joined;
  delete code;
  return produced;
}

// A signed index through a pointer moves it back when negative. Where the
// offset is added to a whole pointer (an address taken, or FSR0 of the
// enhanced core, whose step carries into FSR0H) it must be as wide as the
// pointer and keep its sign; elsewhere the step moves FSR0L only, and the
// index's low byte is the same modulo 256.
bool SignedIndexWidens(bool address) {
  const ModelSettings& settings = GetModelSettings();
  return WidePointers() && (address || (settings.Pic16Build && settings.EnhancedCore));
}

CDataType* SignedPointerWideType() {
  CDataType* pointer = GetPointerDataType();
  CScope* scope = CurrentScope();
  return pointer && scope ? scope->FindIntegerType(pointer->GetBitSize(), true, false) : nullptr;
}

// A run of bracket groups of `var`: a constant operand of the byte offset
// when every index is constant, else the code that accumulates the offset
// in `temp` at run time. Null after reporting. With `keep_sign` a signed
// index through a pointer retypes `temp` as a signed pointer-wide offset.
COperand* TranslateIndexList(CVar* var, ParseNodeIterator* position, ParseNodeIterator end,
                             CVar* temp, int* counter, bool first_index, bool keep_sign) {
  CDataType* index_type = GetIndexDataType();
  const int dims = var->GetDimensionCount();
  auto translate = [&](ParseNodeIterator at, CDataType* type) -> COperand* {
    COpResult want(type, 0);
    ParseNodeIterator index = at + 1;
    if (index == end) return nullptr;
    COperand* value = TranslateNode(NodeRange{index, index + 1}, &want, false);
    if (!value) ReportError(*at, "invalid index");
    return value;
  };

  // The first index that is not constant, translated by the constant pass
  // and handed to the run-time pass as it is: translating it again there
  // would translate an index inside an index twice per level.
  ParseNodeIterator kept_at = end;
  std::unique_ptr<COperand> kept;

  // Constant indexes only.
  {
    ParseNodeIterator at = *position;
    int groups = 0;
    uint32_t offset = 0;
    bool constant = true;
    while (at != end && IsOpen(*at)) {
      ++groups;
      COperand* value = translate(at, index_type);
      if (!value) return nullptr;
      if (value->kind == kOperandConst) {
        // Once more in a wide signed type, which keeps a constant's sign:
        // -1 moves back by an element, (unsigned char)255 on by 255.
        COperand* wide = translate(at, GetConstantType(-0x80000000LL));
        if (wide && wide->kind == kOperandConst) {
          delete value;
          value = wide;
        } else {
          delete wide;
        }
      }
      if (value->kind != kOperandConst || *counter + groups > std::max(dims, 1) ||
          (dims == 0 && groups > 1)) {
        if (value->kind != kOperandConst) {
          kept_at = at;
          kept.reset(value);
        } else {
          delete value;
        }
        constant = false;
        break;
      }
      at += 2;
      if (at == end || !IsClose(*at)) {
        delete value;
        return nullptr;
      }
      ++at;
      offset += uint32_t(value->GetConstValue()) *
                var->GetIndexStride(uint16_t(*counter + groups - 1));
      delete value;
    }
    if (constant) {
      *position = at;
      *counter += groups;
      // A negative offset (a negative index through a pointer) keeps its sign.
      const int32_t signed_offset = int32_t(offset);
      return NewConstOperand(signed_offset,
                             signed_offset < 0 ? GetConstantType(signed_offset) : index_type, 0);
    }
  }

  // Run-time indexes.
  COperand* code = NewCodeOperand();
  std::unique_ptr<COperand> accumulator(NewVarOperand(temp, index_type, 0));
  ParseNodeIterator at = *position;
  int groups = 0;
  // A pointer without dimensions takes one index per run: each further
  // index follows the pointer reached by the one before.
  while (at != end && IsOpen(*at) && !(dims != 0 && groups == dims) &&
         !(dims == 0 && groups == 1)) {
    const int dimension = *counter + groups;
    ++groups;
    COperand* value = at == kept_at && kept ? kept.release() : translate(at, index_type);
    if (!value) return Fail(code);
    WarnUninitializedLocal(value, *(at + 1));
    ParseNodeIterator open = at;
    at += 2;
    if (at == end || !IsClose(*at)) {
      delete value;
      return Fail(code);
    }
    ++at;
    bool first = first_index || dimension == 0 || dimension >= dims;
    if (keep_sign && groups == 1 && dimension >= dims && value->pointer_level == 0 &&
        value->data_type && value->data_type->IsSigned()) {
      if (CDataType* wide = SignedPointerWideType()) {
        temp->SetType(wide, 0, nullptr);
        accumulator.reset(NewVarOperand(temp, wide, 0));
      }
    }
    COperand* step_code;
    {
      CArrayIndexOperation step(value, accumulator.get(), var,
                                var->GetIndexStride(uint16_t(dimension)), first);
      step_code = GenerateOperation(&step, FileOf(*open), NodeLine(*open));
    }
    if (value != step_code) delete value;
    if (!step_code) {
      ReportError(*open, "invalid index");
      return Fail(code);
    }
    code->MoveCode(step_code, 1, 1);
    code->MoveCode(step_code, 2, 1);
    code->MoveCode(step_code, 3, 1);
    delete step_code;
    // Later indexes of the same list add to the offset.
    first_index = false;
  }
  *position = at;
  *counter += groups;
  return code;
}

// A constant byte offset as a step of `path`: a negative one (a negative
// index through a pointer) moves back.
void AddConstOffsetStep(CAccessPath* path, int32_t offset, bool through_pointer) {
  if (offset < 0 && through_pointer)
    path->AddConstStep(uint16_t(uint32_t(-offset) * 8), -1, true);
  else
    path->AddConstStep(uint16_t(offset * 8), -1);
}

// A run of bracket groups that TranslateIndexList has already read: its
// offset, the temporary it accumulates in, where the run ends and how many
// groups it read.
struct ReadIndexRun {
  COperand* offset = nullptr;
  CVar* temp = nullptr;
  ParseNodeIterator after;
  int groups = 0;
};

// The runs of bracket groups of `var` as steps of `path`; false after
// reporting. `counted` receives the groups read. `first`, when given, is
// the first run as the caller read it, taken over instead of read again
// (an index inside it would otherwise be translated once more per level).
bool AddIndexSteps(CAccessPath* path, CVar* var, ParseNodeIterator* position,
                   ParseNodeIterator end, int* counted, const std::string& name,
                   ReadIndexRun* first = nullptr) {
  CDataType* index_type = GetIndexDataType();
  while (*position != end && IsOpen(**position)) {
    // Every index takes a dimension or a pointer level.
    if (*counted >= int(var->GetDimensionCount()) + int(var->GetPointerLevel())) {
      ReportError(**position, "unexpected [] operation on identifier '" + BoundedText(name) + "'");
      return false;
    }
    const int before = *counted;
    CVar* temp;
    COperand* offset;
    if (first && first->offset) {
      // The temporary a second reading made is still made, unused: the
      // code of the rest of the statement depends on the scope's
      // temporaries, and it stays as it was.
      if (!CurrentScope()->AddTempVar(index_type, 0)) return false;
      temp = first->temp;
      offset = first->offset;
      first->offset = nullptr;
      *position = first->after;
      *counted += first->groups;
    } else {
      temp = CurrentScope()->AddTempVar(index_type, 0);
      if (!temp) return false;
      offset =
          TranslateIndexList(var, position, end, temp, counted, false, SignedIndexWidens(false));
    }
    if (!offset) return false;
    const bool through_pointer = var->GetDimensionCount() < *counted;
    if (through_pointer) {
      path->AddDerefStep();
      MarkStatus(path, 2);
    }
    if (offset->kind == kOperandConst) {
      AddConstOffsetStep(path, int32_t(offset->GetConstValue()), through_pointer);
      delete offset;
    } else {
      path->AddIndexStep(offset, NewVarOperand(temp, temp->GetDataType(), 0), -1);
      MarkStatus(path, 1);
    }
    if (*counted == before) break;
  }
  return true;
}

// '.' or '->' after index groups: the selector must suit what remains.
bool SelectorSuits(const ParseNode& selector, CVar* var, int remaining) {
  const std::string word = KindWord(var->GetDataType());
  if (selector.id == kArrowSelector && remaining < 1) {
    ReportError(selector, "left has a '" + word + "' type, use '.'");
    return false;
  }
  if (selector.id == kDotSelector && remaining > 0) {
    ReportError(selector, "left operand points to '" + word + "', use '->'");
    return false;
  }
  return true;
}

COperand* ZeroTest(COperand* value, COpResult* result, const ParseNode& where) {
  if (!value || !result || result->kind != kResultCondition) return value;
  COperand* zero = NewConstOperand(0, GetUnsignedCharType(), 0);
  COperand* test;
  {
    CNequOperation nequ(value, zero, result, true);
    test = GenerateOperation(&nequ, FileOf(where), NodeLine(where));
  }
  delete zero;
  if (!test) {
    ReportError(where, "failed to generate expression");
    delete value;
    return nullptr;
  }
  if (test != value) delete value;
  return test;
}

// The variable at a constant byte offset.
COperand* TranslateConstOffsetAccess(CVar* var, const ParseNode& where, ParseNodeIterator position,
                                     ParseNodeIterator end, uint32_t offset, int levels,
                                     COpResult* result, bool lvalue, bool address) {
  const int dims = var->GetDimensionCount();
  const int own = var->GetOwnPointerLevel();
  const int level = own + (address ? 1 : 0) + dims - levels;
  COperand* operand = NewVarOperand(var, nullptr, uint16_t(offset * 8));
  if (!operand) return nullptr;
  operand->SetPointerLevel(level);
  if (position != end && IsSelector(*position)) {
    int remaining = std::max(0, own + dims - levels);
    const bool back = int32_t(offset) < 0 && dims < levels;
    CAccessPath path(var, var->GetDataType(), uint16_t(std::max(0, own + dims - levels)), 0,
                     lvalue ? 1 : 0, uint16_t(levels), nullptr, nullptr,
                     back ? uint16_t(0) : uint16_t(offset * 8));
    if (back) AddConstOffsetStep(&path, int32_t(offset), true);
    delete operand;
    if (!SelectorSuits(*position, var, remaining)) return nullptr;
    return TranslateMemberChain(position, end, where, 0, result, &path, address,
                                uint16_t(remaining));
  }
  COperand* out = operand;
  if (dims != 0 && (address || levels < dims)) {
    COpResult want(GetPointerDataType(), 0);
    {
      CVarAddrOperation take(operand, &want, 0);
      out = GenerateOperation(&take, FileOf(where), NodeLine(where));
    }
    if (!out) {
      delete operand;
      return nullptr;
    }
    out->data_type = var->GetDataType();
    out->SetPointerLevel(own + 1);
    if (operand != out) delete operand;
  } else if (dims == 0 && own != 0 && levels > 0 && address) {
    // The address of an element of a pointer: the pointer plus the offset.
    operand->byte_offset = 0;
    operand->SetPointerLevel(own);
    CVar* copy = CurrentScope()->AddTempVar(var->GetDataType(), uint16_t(own));
    if (!copy) {
      delete operand;
      return nullptr;
    }
    copy->assigned = true;
    COperand* target = NewVarOperand(copy, nullptr, 0);
    COperand* stored;
    {
      CAssignOperation assign(operand, target, nullptr, false);
      stored = GenerateOperation(&assign, FileOf(where), NodeLine(where));
    }
    delete operand;
    if (!stored) {
      delete target;
      return nullptr;
    }
    for (int list = 1; list <= 3; ++list) target->MoveCode(stored, list, 1);
    delete stored;
    if (offset != 0) {
      std::unique_ptr<COperand> running(NewVarOperand(copy, nullptr, 0));
      // A negative offset is -k added to the pointer's bytes as a plain
      // number (the offset is in bytes already): the high byte takes the
      // borrow.
      CDataType* constant_type = GetUnsignedCharType();
      if ((int32_t(offset) < 0 || int32_t(offset) > 0xFF) && WidePointers()) {
        constant_type = SignedPointerWideType();
        running.reset(NewVarOperand(copy, GetPointerDataType(), 0));
        if (running) running->SetPointerLevel(0);
      }
      std::unique_ptr<COperand> constant(
          constant_type ? NewConstOperand(int32_t(offset), constant_type, 0) : nullptr);
      if (!constant) {
        delete target;
        return nullptr;
      }
      COperand* sum;
      {
        CPlusassignBitOperation add(constant.get(), running.get(), nullptr, true);
        sum = GenerateOperation(&add, FileOf(where), NodeLine(where));
      }
      if (!sum) {
        delete target;
        return nullptr;
      }
      for (int list = 1; list <= 3; ++list) target->MoveCode(sum, list, 1);
      delete sum;
    }
    out = target;
  } else if (dims == 0 && own != 0 && levels > 0) {
    // A pointer indexed by a constant: through FSR0 at the offset.
    operand->byte_offset = 0;
    operand->SetPointerLevel(own);
    COperand* pointed;
    {
      CPrimaryPointerOperation primary(operand);
      pointed = GenerateOperation(&primary, FileOf(where), NodeLine(where));
    }
    if (pointed != operand) delete operand;
    if (!pointed) return nullptr;
    auto step_back = GetVariantRoutines().ApplyConstStep;
    const bool backwards = int32_t(offset) < 0;
    if ((backwards || int32_t(offset) > 0xFF) && step_back && GetModelSettings().EnhancedCore) {
      // FSR0 of the enhanced core moves as a whole: back by the borrow, on
      // by the carry.
      const uint32_t bytes = backwards ? uint32_t(-int32_t(offset)) : offset;
      pointed = step_back(uint16_t(bytes * 8), pointed, nullptr, backwards);
      if (!pointed) return nullptr;
    } else if (offset != 0) {
      CVar* fsr = GlobalScope()->FindVarById(kRegFSR0L, false);
      CDataType* index_type = GetIndexDataType();
      std::unique_ptr<COperand> target(fsr ? NewVarOperand(fsr, index_type, 0) : nullptr);
      // Back by k: -k in the width FSR0 moves in (with a 2-byte index, both
      // bytes; with one, FSR0L modulo 256); so is an offset past 255.
      CDataType* constant_type = GetUnsignedCharType();
      int32_t added = int32_t(offset);
      if ((added < 0 || added > 0xFF) && index_type && index_type->GetBitSize() == 16) {
        constant_type = index_type;
        added &= 0xFFFF;
      }
      std::unique_ptr<COperand> constant(NewConstOperand(added, constant_type, 0));
      COperand* sum = nullptr;
      if (target) {
        CPlusassignBitOperation add(constant.get(), target.get(), nullptr, true);
        sum = GenerateOperation(&add, FileOf(where), NodeLine(where));
      }
      if (!sum) {
        delete pointed;
        return nullptr;
      }
      // The mid-range core has no FSR0H: there the high byte stays FSR0's
      // second byte, which selects the bank through IRP.
      if (!MidRangeCore())
        for (InstrList* list : {&sum->list1, &sum->list2, &sum->list3})
          NameFsr0Bytes(list, kRegFSR0L);
      pointed->MoveCode(sum, 1, 1);
      pointed->MoveCode(sum, 2, 1);
      pointed->MoveCode(sum, 3, 1);
      delete sum;
    }
    pointed->data_type = var->GetDataType();
    pointed->SetPointerLevel(own - levels);
    pointed->access_flag2 = 1;
    out = StackedValue(pointed);
  }
  if (out) out->access_flag1 = lvalue ? 1 : 0;
  return ZeroTest(out, result, where);
}

}  // namespace

COperand* CallThroughValue(COperand* pointer, const CVar* model, ParseNodeIterator open,
                           ParseNodeIterator stop, const ParseNode& at, const ParseNode& where,
                           const std::string& name, COpResult* result, bool flag) {
  if (!pointer) return nullptr;
  pointer = StackedValue(pointer);
  CVar* temp = CurrentScope()->AddTempVar(model->GetDataType(), model->GetOwnPointerLevel());
  if (!temp) {
    delete pointer;
    return nullptr;
  }
  COperand* target = NewVarOperand(temp, nullptr, 0);
  COperand* stored;
  {
    CAssignOperation assign(pointer, target, nullptr, false);
    stored = GenerateOperation(&assign, FileOf(at), NodeLine(at));
  }
  if (stored != pointer) delete pointer;
  if (stored != target) delete target;
  if (!stored) return nullptr;
  temp->assigned = true;
  COperand* code = NewCodeOperand();
  for (int list = 1; list <= 3; ++list) code->MoveCode(stored, list, 1);
  delete stored;
  ParseNodeIterator position = open;
  CScope* saved = CurrentScope();
  COperand* called =
      TranslateFunctionCall(&position, stop, code, nullptr, temp, name, result, flag, where);
  SetCurrentScope(saved);
  return called;
}

namespace {

// A call through a function-pointer member: the pointer is copied into a
// temporary of its type, and the call goes through that. A member array
// of them is called through one element, m[i](x), never as a whole.
COperand* CallThroughMember(CAccessPath* path, CVar* member, ParseNodeIterator call,
                            const ParseNode& where, COpResult* result) {
  if (!member->IsFunctionPointer() || member->GetDimensionCount() != 0 ||
      call->children.empty() ||
      !TextStartsWith(call->children.front(), '(')) {
    ReportError(*call, "unexpected '('");
    return nullptr;
  }
  COperand* pointer = path->Generate(FileOf(*call), NodeLine(*call), nullptr);
  return CallThroughValue(pointer, member, call->children.begin(), call->children.end(), *call,
                          where, std::string(), result, path->write_back != 0);
}

}  // namespace

COperand* StackedValue(COperand* access) {
  if (!access || !access->access_flag2 || access->kind == kOperandCode) {
    if (access && access->access_flag2) SetStacked(access, true);
    return access;
  }
  COperand* value = NewCodeOperandOfType(access->data_type, 0);
  for (int list = 1; list <= 3; ++list) value->MoveCode(access, list, 1);
  value->data_type = access->data_type;
  value->pointer_level = access->pointer_level;
  value->access_flag1 = access->access_flag1;
  value->access_flag2 = 1;
  SetStacked(value, true);
  delete access;
  return value;
}

uint16_t GetRemainingPointerLevel(const CVar* var, int n) {
  int level = int(var->GetDimensionCount()) + int(var->GetPointerLevel()) - n;
  return uint16_t(level < 0 ? 0 : level);
}

COperand* TranslateMemberAccess(ParseNodeIterator position, ParseNodeIterator end, COperand* base,
                                CVar* var, bool lvalue, bool address, COpResult* result,
                                COperand* code) {
  std::unique_ptr<COperand> base_operand(base);
  const ParseNode& where = *position;
  CDataType* index_type = GetIndexDataType();
  CVar* temp = CurrentScope()->AddTempVar(index_type, 0);
  if (!temp) return Fail(code);
  ParseNodeIterator after = position;
  int levels = 0;
  COperand* index =
      TranslateIndexList(var, &after, end, temp, &levels, false, SignedIndexWidens(address));
  if (!index) return Fail(code);
  const int dims = var->GetDimensionCount();
  const bool more_brackets = after != end && IsOpen(*after);

  if (index->kind == kOperandConst && !more_brackets &&
      ((dims != 0 && levels <= dims) || (dims == 0 && levels != 0))) {
    uint32_t offset = uint32_t(index->GetConstValue());
    delete index;
    if (code && !code->list1.empty()) {
      // Code before a constant access stays in front of it.
      COperand* out = TranslateConstOffsetAccess(var, where, after, end, offset, levels, result,
                                                 lvalue, address);
      return CodeFirst(code, out);
    }
    delete code;
    return TranslateConstOffsetAccess(var, where, after, end, offset, levels, result, lvalue,
                                      address);
  }

  if (!address && (dims == 0 || levels >= dims)) {
    if (after != end && IsSelector(*after)) {
      if (!SelectorSuits(*after, var, dims + int(var->GetPointerLevel()) - levels)) {
        delete index;
        return Fail(code);
      }
      CAccessPath path(var, var->GetDataType(), var->GetOwnPointerLevel(), 0, lvalue ? 1 : 0,
                       uint16_t(levels), nullptr, nullptr, 0);
      if (index->kind == kOperandConst) {
        AddConstOffsetStep(&path, int32_t(index->GetConstValue()), dims < levels);
        delete index;
      } else {
        path.AddIndexStep(index, NewVarOperand(temp, temp->GetDataType(), 0), -1);
        MarkStatus(&path, 1);
      }
      COperand* out = TranslateMemberChain(after, end, where, 0, result, &path, address,
                                           GetRemainingPointerLevel(var, levels));
      return CodeFirst(code, out);
    }
    // Only brackets: the groups as steps of an access path, the first run
    // as it was read above.
    const int own = var->GetOwnPointerLevel();
    CAccessPath path(var, var->GetDataType(), uint16_t(own + (dims ? 1 : 0)), 0, lvalue ? 1 : 0,
                     0, nullptr, nullptr, 0);
    ParseNodeIterator at = position;
    int counted = 0;
    ReadIndexRun first{index, temp, after, levels};
    const bool stepped =
        AddIndexSteps(&path, var, &at, end, &counted, var->GetOriginalName(), &first);
    delete first.offset;  // left when the run was refused before it was taken
    if (!stepped) return Fail(code);
    int yielded = own + dims - counted;
    path.AddTypeStep(var->GetDataType(), uint16_t(yielded < 0 ? 0 : yielded), -1);
    if (counted < dims) {
      path.address_flag = 1;
      path.pointer_increment = 1;
    }
    COpResult* condition = result && result->kind == kResultCondition ? result : nullptr;
    COperand* access = path.Generate(FileOf(where), NodeLine(where), condition);
    if (!access) return Fail(code);
    if (!condition) access = StackedValue(access);
    if (access) access->access_flag1 = lvalue ? 1 : 0;
    return CodeFirst(code, access);
  }

  if (!more_brackets) {
    // The address plus the computed offset.
    if (after != end && IsSelector(*after)) {
      const int pointer_levels = int(base_operand->GetPointerLevel());
      bool still_pointer = levels < pointer_levels;
      const std::string word = KindWord(var->GetDataType());
      if (after->id == kArrowSelector && !still_pointer) {
        ReportError(*after, "left has a '" + word + "' type, use '.'");
        delete index;
        return Fail(code);
      }
      if (after->id == kDotSelector && still_pointer) {
        ReportError(*after, "left operand points to '" + word + "', use '->'");
        delete index;
        return Fail(code);
      }
      CAccessPath path(var, var->GetDataType(), 0, 0, 0, uint16_t(levels), index,
                       NewVarOperand(temp, temp->GetDataType(), 0), 0);
      COperand* out = TranslateMemberChain(after, end, where, 0, result, &path, true,
                                           GetRemainingPointerLevel(var, levels));
      return CodeFirst(code, out);
    }
    const int own = var->GetOwnPointerLevel();
    const int level = own + (address ? 1 : 0) + dims - levels;
    if (index->kind != kOperandConst) {
      // The offset is the index temporary once the index code has run.
      COperand* offset = NewVarOperand(temp, temp->GetDataType(), 0);
      for (int list = 1; list <= 3; ++list) offset->MoveCode(index, list, 1);
      temp->assigned = true;
      delete index;
      index = offset;
    }
    COperand* left;
    if (dims != 0) {
      COpResult want(GetPointerDataType(), 0);
      COperand* self = NewVarOperand(var, nullptr, 0);
      {
        CVarAddrOperation take(self, &want, 0);
        left = GenerateOperation(&take, FileOf(where), NodeLine(where));
      }
      if (left != self) delete self;
      if (!left) {
        delete index;
        return Fail(code);
      }
    } else {
      left = NewVarOperand(var, nullptr, 0);
    }
    left->SetPointerLevel(level);
    COpResult want(left->data_type, left->pointer_level);
    COperand* sum;
    {
      CPlusDirectOperation plus(index, left, &want, true);
      sum = GenerateOperation(&plus, FileOf(where), NodeLine(where));
    }
    if (sum != index) delete index;
    if (sum != left) delete left;
    if (!sum) return Fail(code);
    sum->data_type = var->GetDataType();
    sum->SetPointerLevel(level);
    return CodeFirst(code, sum);
  }
  delete index;
  ReportError(where, "too complex index used with address operation");
  return Fail(code);
}

COperand* TranslateMemberChain(ParseNodeIterator position, ParseNodeIterator end,
                               const ParseNode& where, int pending, COpResult* result,
                               CAccessPath* path, bool address, uint16_t levels) {
  path->address_flag = address ? 1 : 0;
  path->pointer_increment = 1;
  CDataType* type = path->data_type;
  int level = levels;
  std::string name;
  ParseNodeIterator at = position;
  ParseNodeIterator stop = end;
  // The variable or the last member is an array not indexed to its
  // elements: '->' after it reaches its first element, whose address the
  // path already holds; there is no pointer in memory to read.
  bool array_member = path->steps.empty() && path->variable &&
                      path->variable->GetDimensionCount() == 1 &&
                      path->variable->GetOwnPointerLevel() == 0;
  while (at != stop) {
    int selector = pending;
    if (!selector) {
      if (!IsSelector(*at)) break;
      selector = at->id;
    }
    const std::string text = selector == kDotSelector ? "." : "->";
    if (!type || !type->IsStructType()) {
      ReportError(*at, "unexpected '" + text + "' operator" +
                           (name.empty() ? std::string() : " after '" + BoundedText(name) + "'"));
      return nullptr;
    }
    if (!pending) {
      ParseNodeIterator selector_node = at;
      ++at;
      if (at == stop) {
        ReportError(*selector_node, "member name expected");
        return nullptr;
      }
    }
    if (at->id == primary_expression_ID && !at->children.empty()) {
      stop = at->children.end();
      at = at->children.begin();
    }
    pending = 0;
    name = TrimmedText(*at);
    const int own = type->GetOwnPointerLevel() + level;
    if (selector == kDotSelector && own != 0)
      ReportWarning(*at, "'.' is used with a pointer (use '->' instead)", 0);
    if (selector == kArrowSelector && own == 0)
      ReportWarning(*at, "'->' is used with a non-pointer (use '.' instead)", 0);
    std::vector<CFunction*> methods = GlobalScope()->FindMethods(name, type);
    if (methods.empty() && type->alias_target != 0) {
      // A typedef of a class copies its data members; its methods stay the
      // class's own.
      if (CDataType* aliased = CurrentScope()->FindDataTypeById(type->alias_target)) {
        methods = GlobalScope()->FindMethods(name, aliased);
        if (!methods.empty()) type = aliased;
      }
    }
    if (!methods.empty()) {
      // The object's address is the hidden first argument of the call.
      if (selector == kArrowSelector && !array_member) {
        path->AddDerefStep();
        MarkStatus(path, 2);
      }
      path->address_flag = 1;
      path->pointer_increment = selector == kDotSelector ? 1 : 0;
      COperand* object = path->Generate(FileOf(*at), NodeLine(*at), nullptr);
      if (!object) return nullptr;
      if (at->id != function_call_ID || at->children.empty() ||
          !TextStartsWith(at->children.front(), '(')) {
        ReportError(*at, "'(' expected");
        delete object;
        return nullptr;
      }
      object->data_type = type;
      ParseNodeIterator call = at->children.begin();
      CScope* saved = CurrentScope();
      COperand* called =
          TranslateOverloadedCall(&call, at->children.end(), nullptr, methods, result, false, *at,
                                  object, selector == kArrowSelector);
      SetCurrentScope(saved);
      return called;
    }
    uint16_t offset = type->GetMemberOffsetByName(name);
    if (offset == kNoOffset) {
      if (CVar* global = type->GetStaticMemberVar(name)) {
        CAccessPath statics(global, global->GetDataType(), global->GetOwnPointerLevel(),
                            path->bit_offset, path->write_back, 0, nullptr, nullptr, 0);
        return TranslateMemberChain(at + 1, stop, where, 0, result, &statics, address,
                                    uint16_t(level));
      }
      CVar* member = type->FindMember(name);
      if (member && member->IsStatic())
        ReportError(*at, "undeclared static member '" + BoundedText(name) + "'");
      else
        ReportError(*at, "unexpected identifier '" + BoundedText(name) + "'");
      return nullptr;
    }
    CVar* member = type->FindMember(name);
    if (!member) {
      ReportError(*at, "unexpected identifier '" + BoundedText(name) + "'");
      return nullptr;
    }
    type = member->GetDataType();
    if (selector == kArrowSelector && !array_member) {
      path->AddDerefStep();
      MarkStatus(path, 2);
    }
    if (offset != 0) path->AddConstStep(offset, -1);
    const int member_dims = member->GetDimensionCount();
    array_member = member_dims == 1 && member->GetOwnPointerLevel() == 0;
    level = member->GetOwnPointerLevel() + (member_dims ? 1 : 0);
    path->AddTypeStep(type, uint16_t(level), -1);
    if (at->id == function_call_ID)
      return CallThroughMember(path, member, at, where, result);
    ++at;
    if (at != stop && IsOpen(*at)) {
      if (member_dims == 0 && member->GetPointerLevel() == 0) {
        ReportError(*at, "unexpected [] operation on identifier '" + BoundedText(name) + "'");
        return nullptr;
      }
      int counted = 0;
      ParseNodeIterator group = at;
      const int errors = ErrorCount;
      if (!AddIndexSteps(path, member, &at, stop, &counted, name)) {
        if (ErrorCount == errors) ReportInternalError(*group, "failed to generate code");
        return nullptr;
      }
      // Fewer indexes than dimensions leave a row, an array like the
      // member itself: m[1] of m[3][2] is the address of its first element.
      level = counted < member_dims ? member->GetOwnPointerLevel() + 1
                                    : std::max(0, level - counted);
      array_member = false;
      path->AddTypeStep(type, uint16_t(level), -1);
      // m[i](x): a call through an element of an array of function pointers.
      if (at != stop && TextStartsWith(*at, '(')) {
        if (!member->IsFunctionPointer() || counted != member_dims) {
          ReportError(*at, "unexpected '('");
          return nullptr;
        }
        COperand* pointer = path->Generate(FileOf(*at), NodeLine(*at), nullptr);
        return CallThroughValue(pointer, member, at, stop, *at, where, name, result,
                                path->write_back != 0);
      }
    }
    if (at == stop && member_dims != 0 && level != 0) {
      path->address_flag = 1;
      path->pointer_increment = 0;
    }
  }
  COpResult* condition = result && result->kind == kResultCondition ? result : nullptr;
  COperand* access = path->Generate(FileOf(where), NodeLine(where), condition);
  if (!access) return nullptr;
  if (condition) return access;
  access = StackedValue(access);
  access->access_flag1 = path->write_back;
  return access;
}

CVar* MemberOfThisNamed(const std::string& name) {
  CScope* scope = CurrentScope();
  CFunction* method = scope ? scope->GetFunction() : nullptr;
  CDataType* owner = method && !method->is_static ? method->GetOwnerClass() : nullptr;
  CVar* member = owner ? owner->FindMember(name) : nullptr;
  if (!member) return nullptr;
  // The blocks out to the method, which looks at its parameters and then
  // at the members: the first of the name found is the one meant.
  for (CVarContainer* container = scope; container; container = container->parent) {
    if (CVar* found = container->FindVar(name, nullptr, false, nullptr))
      return found == member ? member : nullptr;
    if (container == method) break;
  }
  return member;
}

CVar* ThisOfMember(const std::string& name) {
  if (!MemberOfThisNamed(name)) return nullptr;
  return CurrentScope()->FindVar("this", nullptr, true, nullptr);
}

COperand* TranslateMemberOfThis(ParseNodeIterator node, COperand* operand, COpResult* result,
                                bool flag, bool* handled) {
  *handled = false;
  std::string name;
  if (node->id == primary_expression_ID) {
    if (node->children.empty()) return nullptr;
    name = TrimmedText(node->children.front());
  } else {
    if (!node->text.empty() && node->text[0] == ':') return nullptr;
    name = TrimmedText(*node);
  }
  CVar* self = ThisOfMember(name);
  if (!self) return nullptr;
  *handled = true;
  // As if "this->" stood before the name.
  CAccessPath path(self, self->GetDataType(), 1, 0, flag ? 1 : 0, 0, nullptr, nullptr, 0);
  COperand* member =
      TranslateMemberChain(node, node + 1, *node, kArrowSelector, result, &path, false, 1);
  if (!member) return Fail(operand);
  return CodeFirst(operand, member);
}

}  // namespace ardix
}  // namespace tarvix
