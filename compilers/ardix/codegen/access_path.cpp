/*
 * Turns a path, a variable with a list of steps, into one operand that carries the code reaching
 * the value or its address. If the steps are constant and no pointer is followed, the result is a
 * plain variable operand with the offsets summed up; otherwise code moves FSR0, or a pointer
 * temporary when the address is wanted, step by step. Steps are added first, then Generate walks
 * them in that order while the code gathered so far travels inside the operand. Null means failure
 * throughout. The path owns the operands of its index steps, and the caller owns the result.
 */
#include "codegen/access_path.h"

#include <memory>
#include <string>

#include "codegen/address_operations.h"
#include "codegen/instr_codes.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "codegen/optimizer/peephole_filter.h"
#include "codegen/pointer_operations.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// Without a global scope the name is empty, so an error can still be reported.
std::string FileName(int32_t file_id) {
  CGlobalScope* global = GlobalScope();
  return global ? global->GetFileName(uint32_t(file_id)) : std::string();
}

// Called when the zero test of a condition cannot be built; the other failures in Generate return
// null without a message from here.
void ReportFailedExpression(int32_t file_id, uint16_t line) {
  Reporter().ReportErrorAt(FileName(file_id), line, "failed to generate expression");
}

// The write-back mark sits in access_flag1, and the later steps carry it along whenever they
// rebuild the operand or add code to it.
COperand* PathVarOperand(CVar* var, CDataType* type, uint16_t bits, uint16_t level,
                         uint8_t write_back) {
  COperand* op = NewVarOperand(var, type, bits);
  if (!op) return nullptr;
  op->SetPointerLevel(level);
  op->access_flag1 = write_back;
  return op;
}

// FSR is found by its fixed object id. A null result makes PointerTarget fail, and with it the
// step that wanted to move FSR0.
CVar* FsrVar() {
  CGlobalScope* global = GlobalScope();
  return global ? global->FindVarById(kRegisterFsrId, false) : nullptr;
}

// The type in which an index moves FSR0 (or the pointer temporary). On the
// mid-range core an index only ever moves FSR itself: no object there
// crosses a 256-byte half of RAM, and IRP stays as the object's address set
// it. The enhanced core's linear memory runs across 256-byte pages, so an
// index into an object that may lie there (fixed there, or behind a
// pointer) carries into the high byte.
CDataType* StepType(bool into_fsr, bool may_cross_page) {
  if (into_fsr && MidRangeCore()) return GetUnsignedCharType();
  CDataType* index = GetIndexDataType();
  CDataType* pointer = GetPointerDataType();
  // Example with an 8-bit index and a 16-bit pointer type: 0x20F0 plus 0x20 must give 0x2110, but
  // an 8-bit sum would change only the low byte and end at 0x2010. The wider type costs more code,
  // so it is chosen only where a page may be crossed.
  if (may_cross_page && GetModelSettings().Pic16Build && index && pointer &&
      pointer->GetBitSize() > index->GetBitSize())
    return pointer;
  return index;
}

// An operand on the running pointer: `pointer`, or FSR0 moved in `type`,
// read as an index.
COperand* PointerTarget(CVar* pointer, CDataType* type) {
  CVar* target = pointer ? pointer : FsrVar();
  if (!target) return nullptr;
  COperand* op = NewVarOperand(target, type, 0);
  // The temporary's own pointer level is taken off, so that the sum works on a plain number of the
  // given type and not on a pointer.
  if (op && pointer) op->SetPointerLevel(int(op->GetPointerLevel()) - int(pointer->pointer_level));
  return op;
}

// `value` added into `target` by the '+=' links; null on failure.
COperand* AddInto(COperand* value, COperand* target, int32_t file_id, uint16_t line) {
  // Both operands stay with the caller, who frees them after the call; the result is a separate
  // operand holding the code. AssignTo is used in the same way.
  CPlusassignBitOperation add(value, target, nullptr, true);
  return add.generate(file_id, line);
}

// `value` assigned to `target`; null on failure.
COperand* AssignTo(COperand* value, COperand* target, int32_t file_id, uint16_t line) {
  CAssignOperation assign(value, target, nullptr, false);
  return assign.generate(file_id, line);
}

COperand* ZeroByte() { return NewConstOperand(0, GetUnsignedCharType(), 0); }

// A 16-bit pointer variable's value into the pointer temporary where the
// build has its own step for the pointer's high byte (the 14-bit cores: the
// address an access through the pointer would reach). Null elsewhere, and
// for a pointer that is not a plain variable.
COperand* CopyPointerValue(const COperand* pointer, CVar* temp) {
  auto variant = GetVariantRoutines().LoadPointerHigh;
  CVar* var = pointer ? pointer->GetVar() : nullptr;
  // The copy below reads the variable's bytes by id alone. An operand that already carries code,
  // or whose value lies behind FSR0, would lose that on the way, so it is refused and the caller
  // falls back to an assignment.
  if (!variant || !WidePointers() || !var || pointer->kind != kOperandVar || pointer->access_flag2 ||
      IsStacked(pointer) || !pointer->list1.empty() || !pointer->list2.empty() || !pointer->list3.empty())
    return nullptr;
  // The routine delivers a pattern: its selector records name a side, not a register, and are
  // filled in below.
  std::vector<SInstr> high;
  if (!variant(&high, true)) return nullptr;
  // The pointer may be a member: at bit offset 16 `first` is 2, so a pattern record for byte 1
  // reads byte 3 of the variable.
  const uint16_t first = uint16_t(BitOffset(pointer) / 8);
  COperand* out = NewVarOperand(temp, nullptr, 0);
  auto add = [&](uint32_t code, uint32_t id, uint16_t byte, uint32_t extra) {
    SInstr r;
    r.code = code;
    r.kind = kRecordRegister;
    r.operand = id;
    r.byte_index = byte;
    r.extra = extra;
    out->list1.push_back(r);
  };
  for (const SInstr& r : high) {
    // Labels and records that name no side are copied unchanged. kSelectLeft stands for the source
    // variable, any other selector for the temporary.
    if (r.kind != kRecordSelector || r.code == INSTR_LABEL)
      out->list1.push_back(r);
    else if (r.operand == kSelectLeft)
      add(r.code, var->id, uint16_t(first + r.byte_index), r.extra);
    else
      add(r.code, temp->id, r.byte_index, r.extra);
  }
  // The pattern covers only the high byte; the low byte follows through W into byte 0 of the
  // temporary.
  add(INSTR_MEM_TO_W, var->id, first, 0);
  add(INSTR_W_TO_MEM, temp->id, 0, 0);
  return out;
}

// An operand whose value lies behind FSR0 as the code operand that reads
// it through FSR0 (the operand deleted).
COperand* StackedPointer(COperand* access) {
  // A code operand is marked in place, any other kind is rebuilt as one. The caller must go on
  // with the returned pointer, because the argument may have been deleted.
  if (access->kind == kOperandCode) {
    SetStacked(access, true);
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

}  // namespace

bool CodeUsesFsr0(const InstrList& list) {
  for (const SInstr& r : list)
    if (r.kind == kRecordRegister && r.operand == kRegFSR0L) return true;
  return false;
}

void NameFsr0Bytes(InstrList* list, uint32_t id) {
  for (SInstr& r : *list) {
    if (r.kind != kRecordRegister || r.operand != id) continue;
    r.operand = r.byte_index == 1 ? kRegFSR0H : kRegFSR0L;
    r.byte_index = 0;
  }
}

bool CodeMakesCall(const COperand& code) {
  for (const InstrList* list : {&code.list1, &code.list2, &code.list3})
    for (const SInstr& r : *list)
      if (r.code == INSTR_CALL) return true;
  return false;
}

bool CodeCallsPointerReader(const COperand& code) {
  CGlobalScope* global = GlobalScope();
  for (const InstrList* list : {&code.list1, &code.list2, &code.list3})
    for (const SInstr& r : *list) {
      if (r.code != INSTR_CALL) continue;
      // The run-time library's products and quotients (an index i * 3 or
      // j / 3 on a core without the instruction) reach no pointer.
      const CFunction* callee = global ? global->FindFunctionById(r.operand) : nullptr;
      // A callee that cannot be found has an empty name, fits no prefix and so counts as a pointer
      // reader; in doubt the pointer is saved. rfind from position 0 accepts the prefix only at
      // the start of the name.
      const std::string name = callee ? callee->name : std::string();
      if (name.rfind("__mul_", 0) != 0 && name.rfind("__div_", 0) != 0 &&
          name.rfind("__rem_", 0) != 0)
        return true;
    }
  return false;
}

// A list number outside 0 to 3 selects nothing and gives false.
bool OperandUsesFsr0(const COperand* operand, int list_number) {
  if (!operand) return false;
  if (list_number == 1 || list_number == 0) {
    if (CodeUsesFsr0(operand->list1)) return true;
  }
  if (list_number == 2 || list_number == 0) {
    if (CodeUsesFsr0(operand->list2)) return true;
  }
  if (list_number == 3 || list_number == 0) {
    if (CodeUsesFsr0(operand->list3)) return true;
  }
  return false;
}

CAccessPath::CAccessPath(CVar* var, CDataType* type, uint16_t level, uint16_t bits,
                         uint8_t write_back_flag, uint16_t levels, COperand* index_code,
                         COperand* index_value, uint16_t const_bits)
    : variable(var),
      data_type(type),
      pointer_level(level),
      bit_offset(bits),
      index_levels(levels),
      write_back(write_back_flag) {
  // Fewer dimensions than index levels means that the remaining level goes through a pointer. For
  // a pointer without dimensions that is indexed once, 0 < 1 puts a dereference in front of all
  // other steps.
  if (var && var->GetDimensionCount() < levels) {
    AddDerefStep();
    status = 2;
  }
  // Added after the dereference, so the offset moves the address pointed to and not the place of
  // the pointer itself.
  if (const_bits != 0) AddConstStep(const_bits, -1);
  if (index_code) {
    AddIndexStep(index_code, index_value, -1);
    // Status 2 is kept when an index follows a dereference: Generate prepares FSR0 from the
    // variable's own address only for status 1. The Add methods leave the status alone.
    if (status == 0) status = 1;
  }
}

// Operands handed to AddIndexStep belong to the path from then on and must not be freed elsewhere.
// A null entry does no harm to delete.
CAccessPath::~CAccessPath() {
  for (SAccessStep& step : steps) {
    for (COperand* op : step.code_operands) delete op;
    for (COperand* op : step.value_operands) delete op;
  }
}

void CAccessPath::AddDerefStep() {
  // Holds the place of the latest dereference, since a further one overwrites it. Generate makes
  // the pointer temporary only there, because what comes before merely finds the pointer.
  deref_position = int(steps.size());
  SAccessStep step;
  step.kind = kStepDeref;
  steps.push_back(step);
}

void CAccessPath::AddIndexStep(COperand* code, COperand* value, int16_t level) {
  SAccessStep step;
  step.kind = kStepIndex;
  step.index_level = level;
  // Code and value are pushed as a pair, null or not, so that entry i of one list belongs to entry
  // i of the other in AddIndexesToPointer.
  step.code_operands.push_back(code);
  step.value_operands.push_back(value);
  steps.push_back(step);
}

void CAccessPath::AddConstStep(uint16_t bits, int16_t level, bool backwards) {
  SAccessStep step;
  step.kind = kStepConst;
  // The amount is unsigned, so a negative index is stored as its size with `backwards` set.
  step.value = bits;
  step.backwards = backwards;
  step.index_level = level;
  steps.push_back(step);
}

void CAccessPath::AddTypeStep(CDataType* type, uint16_t level, int16_t index_level) {
  SAccessStep step;
  step.kind = kStepType;
  step.data_type = type;
  step.pointer_level = level;
  step.index_level = index_level;
  steps.push_back(step);
}

CVar* CAccessPath::MakePointerTemp() {
  CDataType* type = data_type;
  uint16_t level = pointer_level;
  // The last type step decides, because it gives the type at the end of the path. The level is
  // then raised by pointer_increment: a value of level 0 gets a temporary of level 1 by default.
  for (const SAccessStep& step : steps)
    if (step.kind == kStepType) type = step.data_type, level = step.pointer_level;
  CScope* scope = CurrentScope();
  CVar* temp = scope ? scope->AddTempVar(type, uint16_t(level + pointer_increment)) : nullptr;
  if (temp) temp->assigned = true;
  return temp;
}

// Meant to run once for a path: deref_position is counted down, index_levels may change, and the
// code of the index steps is moved into the result.
COperand* CAccessPath::Generate(int32_t file_id, uint16_t line, COpResult* condition) {
  if (!variable) return nullptr;
  // A. Every step constant and no pointer followed: a plain variable operand.
  if (variable->GetDimensionCount() >= index_levels) {
    // Works on copies, so the members are still untouched if a later step turns out to need the
    // general route.
    CDataType* type = data_type;
    uint16_t level = pointer_level;
    uint32_t bits = bit_offset;
    uint16_t levels = index_levels;
    bool general = false;
    for (const SAccessStep& step : steps) {
      if (step.kind == kStepDeref || step.kind == kStepIndex) {
        general = true;
        break;
      }
      if (step.kind == kStepType) type = step.data_type, level = step.pointer_level;
      // Offsets add up in bits: a start of 16, a step of 24 and one of 8 backwards give 32, which
      // is byte 4.
      if (step.kind == kStepConst) bits = step.backwards ? bits - step.value : bits + step.value;
      if (step.index_level != -1) levels = uint16_t(step.index_level);
    }
    if (!general) {
      index_levels = levels;
      COperand* op = PathVarOperand(variable, type, uint16_t(bits), level, write_back);
      if (!op) return nullptr;
      if (address_flag) {
        COpResult want(op->data_type, uint16_t(op->pointer_level + pointer_increment));
        COperand* address;
        {
          // The inner block ends the operation before its operand is deleted, so its destructor
          // still finds that operand alive. The other blocks of this kind keep the same order.
          CVarAddrOperation take(op, &want, 0);
          address = take.generate(file_id, line);
        }
        delete op;
        if (!address) {
          done = 1;
          return nullptr;
        }
        address->SetPointerLevel(pointer_increment + level);
        op = address;
      }
      if (condition) {
        COperand* zero = ZeroByte();
        COperand* test;
        {
          CNequOperation nequ(op, zero, condition, true);
          test = nequ.generate(file_id, line);
        }
        delete zero;
        if (!test) {
          delete op;
          ReportFailedExpression(file_id, line);
          return nullptr;
        }
        op->MoveAllCode(test);
        delete test;
      }
      done = 1;
      return op;
    }
  }

  // B. Through FSR0 or a pointer temporary.
  COperand* op = PathVarOperand(variable, data_type, bit_offset, pointer_level, write_back);
  if (!op) return nullptr;
  CVar* temp = nullptr;
  // Only a variable index needs the variable's address as a start; with status 2 the dereference
  // step brings the address from the pointer.
  if (status == 1) {
    // For a wanted address with no later dereference, the address goes straight into the
    // temporary. If a dereference comes later, the steps before it run through FSR0 and the
    // temporary is made in the loop.
    if (!(address_flag && deref_position == 0)) {
      COpResult want(op->data_type, op->pointer_level);
      COperand* prepared;
      {
        CIndirectPrepareOperation prepare(op, &want, 0);
        prepared = prepare.generate(file_id, line);
      }
      delete op;
      op = prepared;
    } else {
      temp = MakePointerTemp();
      if (!temp) {
        delete op;
        return nullptr;
      }
      COpResult want(temp->GetDataType(), temp->pointer_level);
      COperand* address;
      {
        CVarAddrOperation take(op, &want, 0);
        address = take.generate(file_id, line);
      }
      delete op;
      op = nullptr;
      if (address) {
        COperand* on_temp = NewVarOperand(temp, nullptr, 0);
        COperand* assigned = AssignTo(address, on_temp, file_id, line);
        delete address;
        if (assigned) {
          // The operand now names the temporary and carries the code that fills it, which is the
          // form the steps below build on.
          on_temp->MoveCodeFrom(assigned);
          delete assigned;
          op = on_temp;
        } else {
          delete on_temp;
        }
      }
    }
    if (!op) return nullptr;
  }

  for (SAccessStep& step : steps) {
    if (address_flag) {
      // The position counts down to the dereference: for index, constant, dereference it starts at
      // 2 and is 0 at the third step, where the temporary is made. Afterwards it is negative, so
      // this happens once.
      if (deref_position == 0 && !temp) {
        temp = MakePointerTemp();
        if (!temp) {
          delete op;
          return nullptr;
        }
      }
      --deref_position;
    }
    switch (step.kind) {
      case kStepType:
        op->data_type = step.data_type;
        // With a temporary the operand is the pointer to the value, hence the extra level.
        op->SetPointerLevel(step.pointer_level + (temp ? pointer_increment : 0));
        if (step.index_level != -1) index_levels = uint16_t(step.index_level);
        break;
      case kStepDeref:
        if (temp) {
          // A null result leaves the operand as it was, so the general way below can still use it.
          if (COperand* copied = CopyPointerValue(op, temp)) {
            delete op;
            temp->assigned = true;
            op = copied;
            break;
          }
          // A pointer behind FSR0 (an element, or a pointer reached
          // through another) is read through it, from its first byte.
          if (op->access_flag2) op = StackedPointer(op);
          COperand* on_temp = NewVarOperand(temp, nullptr, 0);
          COperand* assigned = AssignTo(op, on_temp, file_id, line);
          delete op;
          if (!assigned) {
            delete on_temp;
            return nullptr;
          }
          on_temp->MoveCodeFrom(assigned);
          delete assigned;
          temp->assigned = true;
          op = on_temp;
          // The copy holds the pointer's whole high byte; where an access
          // counts only part of it (IRP, bit 0, on the mid-range core) the
          // address as a value takes that part, as it does from a pointer
          // variable.
          if (MidRangeCore() && op->list2.empty() && op->list3.empty()) {
            CVar* counted = MakePointerTemp();
            // CopyPointerValue refuses an operand that carries code, so it gets a bare one for the
            // temporary.
            std::unique_ptr<COperand> plain(NewVarOperand(temp, nullptr, 0));
            // Without 16-bit pointers there is no high byte to count.
            if (COperand* copied = counted && plain ? CopyPointerValue(plain.get(), counted) : nullptr) {
              // The code that fills the first temporary must run before the code that reads it, so
              // it goes in front. Only list 1 is carried over, which is why the other two had to
              // be empty.
              copied->list1.insert(copied->list1.begin(), op->list1.begin(), op->list1.end());
              delete op;
              op = copied;
              counted->assigned = true;
              // Later steps move the second temporary, the one that holds the counted address.
              temp = counted;
            }
          }
        } else {
          COperand* deref;
          {
            CPrimaryPointerOperation primary(op);
            deref = primary.generate(file_id, line);
          }
          delete op;
          if (!deref) return nullptr;
          op = deref;
        }
        break;
      case kStepIndex:
        // The callee takes the operand over and has already freed it when it returns null;
        // AdvancePointer does the same in its general part.
        op = AddIndexesToPointer(op, step.code_operands, step.value_operands, file_id, line,
                                 temp);
        if (!op) return nullptr;
        if (step.index_level != -1) index_levels = uint16_t(step.index_level);
        break;
      case kStepConst:
        // Once the address sits in FSR0 or a temporary, a constant needs code to move it. Before
        // that it only changes the operand's offset, which costs no instruction.
        if (op->access_flag2 || temp) {
          op = AdvancePointer(step.value, op, temp, step.backwards);
          if (!op) return nullptr;
        } else if (step.backwards) {
          op->byte_offset = uint16_t(op->byte_offset - step.value);
        } else {
          // The offset is counted in bits here, like the step's value: a member 3 bytes on adds
          // 24.
          op->byte_offset = uint16_t(op->byte_offset + step.value);
        }
        if (step.index_level != -1) index_levels = uint16_t(step.index_level);
        break;
    }
  }

  if (condition) {
    COperand* code = NewCodeOperand();
    code->MoveCodeFrom(op);
    // A value behind FSR0 is read through it by the test.
    if (op->access_flag2) SetStacked(code, true);
    delete op;
    COperand* zero = ZeroByte();
    COperand* test;
    {
      CNequOperation nequ(code, zero, condition, true);
      test = nequ.generate(file_id, line);
    }
    delete zero;
    if (!test) {
      delete code;
      ReportFailedExpression(file_id, line);
      return nullptr;
    }
    // Cleared first, so that the operand ends up with exactly the lists the test returned.
    code->ClearCode(0);
    for (int list = 1; list <= 3; ++list)
      if (!code->MoveCode(test, list, 1)) break;
    delete test;
    op = code;
  }
  FilterAccessPathCode(&op->list1);
  return op;
}

COperand* CAccessPath::AdvancePointer(uint16_t bits, COperand* operand, CVar* pointer,
                                      bool backwards) {
  // Pointers move by whole bytes: 24 bits become 3, and fewer than 8 leave the operand unchanged.
  if (bits < 8) return operand;
  if (auto variant = GetVariantRoutines().ApplyConstStep)
    return variant(bits, operand, pointer, backwards);
  int32_t bytes = bits / 8;
  CDataType* index_type = GetIndexDataType();
  CDataType* constant_type = GetConstantType(bytes);
  // The constant is never wider than the index type, so the sum keeps the width of the index.
  if (constant_type && index_type && constant_type->GetBitSize() > index_type->GetBitSize())
    constant_type = index_type;
  if (backwards && index_type) {
    // Back by k: the sum with -k in the width of the step.
    const uint32_t width = index_type->GetBitSize();
    // Back by 3 in 8 bits adds 253: 0x10 + 253 is 0x10D, of which the low byte 0x0D remains. A
    // width of 32 has its own mask because shifting a 32-bit value by 32 is undefined.
    bytes = int32_t(uint32_t(-bytes) & (width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1));
    constant_type = index_type;
  }
  COperand* constant = NewConstOperand(bytes, constant_type, 0);
  bool narrow_index = index_type && index_type->GetBitSize() == 8;
  COperand* target = nullptr;
  CVar* fixed = nullptr;
  // FSR0L alone serves as target for an 8-bit step, and a temporary is added to directly. Only a
  // wider step on FSR0 needs one variable that spans both of its bytes.
  if (narrow_index || pointer) {
    target = PointerTarget(pointer, index_type);
  } else {
    // A 16-bit temporary whose two bytes are FSR0L and FSR0H.
    CScope* scope = CurrentScope();
    fixed = scope ? scope->AddTempVar(index_type, 0) : nullptr;
    if (fixed) {
      fixed->SetAddress(0xFE9);  // FSR0L, with FSR0H above it
      target = NewVarOperand(fixed, index_type, 0);
    }
  }
  COperand* sum = target ? AddInto(constant, target, 0, 0) : nullptr;
  delete constant;
  delete target;
  if (!sum) {
    delete operand;
    return nullptr;
  }
  if (fixed) NameFsr0Bytes(&sum->list1, fixed->id);
  CDataType* type = operand->data_type;
  uint16_t level = operand->pointer_level;
  uint8_t stacked = operand->access_flag2;
  sum->access_flag1 = operand->access_flag1;
  // The operand goes on describing the same value and only takes over the sum's code, so type and
  // level are put back afterwards.
  operand->MoveCodeFrom(sum);
  delete sum;
  operand->data_type = type;
  operand->pointer_level = level;
  // Moving FSR0 leaves the value behind it, which the flag records; moving a temporary does not
  // change where the value lies.
  operand->access_flag2 = pointer ? stacked : 1;
  return operand;
}

// Builds the code in a fixed order: save the pointer if needed, then for each index run its code
// and add its value, and last write the pointer back. The operand is returned, or freed on
// failure; the index operands stay with their step.
COperand* CAccessPath::AddIndexesToPointer(COperand* operand,
                                           const std::vector<COperand*>& code_operands,
                                           const std::vector<COperand*>& value_operands,
                                           int32_t file_id, uint16_t line, CVar* pointer) {
  CDataType* type = operand->data_type;
  uint16_t level = operand->pointer_level;
  uint8_t write_back_mark = operand->access_flag1;
  bool may_cross_page = variable && variable->IsInLinearAddressRange();
  for (const SAccessStep& step : steps)
    if (step.kind == kStepDeref) may_cross_page = true;
  CDataType* index_type = StepType(!pointer, may_cross_page);
  COperand* target = PointerTarget(pointer, index_type);
  if (!target) {
    delete operand;
    return nullptr;
  }
  bool narrow_index = index_type && index_type->GetBitSize() == 8;
  CScope* scope = CurrentScope();

  // Index code that moves FSR0 itself, or calls a function that may (any
  // read through a pointer does), would lose the pointer: save it.
  bool save = false;
  // One index that disturbs FSR0 is enough to make all sums of this step run on the saved copy.
  for (const COperand* code : code_operands)
    if (code && (CodeUsesFsr0(code->list1) || CodeCallsPointerReader(*code))) save = true;
  CVar* high = nullptr;
  CVar* saved = nullptr;
  auto take_code = [&](COperand* from) {
    // Adding code does not change whether the value lies behind FSR0, so the flag is kept across
    // the move.
    uint8_t stacked = operand->access_flag2;
    operand->MoveCodeFrom(from, operand->data_type);
    operand->access_flag2 = stacked;
  };
  auto fail = [&]() -> COperand* {
    delete operand;
    delete target;
    return nullptr;
  };
  if (save) {
    // An 8-bit target covers only the low byte, so the high byte is saved on its own. With a wider
    // index type the copy below holds the whole pointer.
    if (narrow_index) {
      high = scope ? scope->AddTempVar(index_type, 0) : nullptr;
      if (!high) return fail();
      std::unique_ptr<COperand> h(NewVarOperand(high, nullptr, 0));
      std::unique_ptr<COperand> got(CGetHiPtrValueOperation(h.get(), 0).generate(file_id, line));
      if (!got) return fail();
      take_code(got.get());
    }
    saved = scope ? scope->AddTempVar(target->data_type, target->pointer_level) : nullptr;
    if (!saved) return fail();
    std::unique_ptr<COperand> g(NewVarOperand(saved, nullptr, 0));
    std::unique_ptr<COperand> copy(AssignTo(target, g.get(), file_id, line));
    if (!copy) return fail();
    take_code(copy.get());
  }
  for (size_t i = 0; i < code_operands.size() && i < value_operands.size(); ++i) {
    // The code comes first, because the value is valid only once it has run. A null entry means
    // that nothing has to be computed.
    if (code_operands[i]) take_code(code_operands[i]);
    // Each sum gets an operand of its own, so that `target` stays as it is for the next index and
    // for the write-back.
    std::unique_ptr<COperand> running(saved ? NewVarOperand(saved, nullptr, 0)
                                            : new COperand(*target));
    std::unique_ptr<COperand> sum(AddInto(value_operands[i], running.get(), file_id, line));
    if (!sum) return fail();
    uint8_t stacked = operand->access_flag2;
    operand->MoveCodeFrom(sum.get(), operand->data_type);
    operand->access_flag2 = pointer ? stacked : 1;
  }
  if (save) {
    std::unique_ptr<COperand> g(NewVarOperand(saved, nullptr, 0));
    // The finished sum returns to the pointer only now, after the last index code that could have
    // disturbed it. The high byte follows unchanged, since the 8-bit sums do not carry into it.
    std::unique_ptr<COperand> back(AssignTo(g.get(), target, file_id, line));
    if (!back) return fail();
    take_code(back.get());
    if (high) {
      std::unique_ptr<COperand> h(NewVarOperand(high, nullptr, 0));
      std::unique_ptr<COperand> set(CSetHiPtrValueOperation(h.get(), 0).generate(file_id, line));
      if (!set) return fail();
      take_code(set.get());
    }
  }
  // The moves above may have left other marks, so the operand gets back the type, level and
  // write-back mark it came with.
  operand->access_flag1 = write_back_mark;
  operand->data_type = type;
  operand->pointer_level = level;
  delete target;
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
