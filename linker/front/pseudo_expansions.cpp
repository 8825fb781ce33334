// The expansions of the pseudo-instructions into PIC opcodes, and the table
// that ties each instruction code to its class and expansion.
#include <algorithm>
#include <iterator>
#include <vector>

#include "linker/model/function_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/opcode_list.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/front/pseudo_table.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// ---- Frame helpers --------------------------------------------------------

constexpr int kC1 = 1 << kPic16;
// One bit per core family, at the position of the core's own number, so that a row can hold its
// accepted families in one int and CoreIn can test them with a single AND.
constexpr int kC2 = 1 << kPic16Ext;
constexpr int kC3 = 1 << kPic18;
constexpr int kC12 = kC1 | kC2;
constexpr int kC23 = kC2 | kC3;
constexpr int kC123 = kC1 | kC2 | kC3;

// The destination bit of the PIC file-register opcodes: 0 puts the result in W and leaves the
// register as it was, 1 writes the result back to the register.
constexpr uint8_t kW = 0;
constexpr uint8_t kF = 1;

// Fixed ids of core registers. They are compared with p.operand and also handed to opcodes as
// operands, and they lie inside the id range that CheckRegisterOperand looks up.
constexpr uint32_t kBsrId = 0xFF000086;
constexpr uint32_t kProdLId = 0xFF000004;
constexpr uint32_t kProdHId = 0xFF000005;
constexpr uint32_t kIndf1Id = 0xFF000008;
// Ids of the interrupt context areas, whose bytes are chosen by the offset. On PIC18 the first
// serves operand 0 and the third any other operand. On kPic16 the first holds W at byte 0, and the
// second holds STATUS, PCLATH and FSR0L at bytes 0, 1 and 2. ExpandContextSave and
// ExpandContextRestore must agree on this layout.
constexpr uint32_t kInt1ContextId = 0xF8000000;
constexpr uint32_t kInt1BContextId = 0xF8000001;
constexpr uint32_t kInt2ContextId = 0xF8000002;

// The range test runs before the shift: a core number below 1 or above 30 belongs to no family,
// and 1 << 30 is the largest shift that still fits a positive int.
bool CoreIn(int cores) { return Core() > 0 && Core() < 31 && (cores & (1 << Core())) != 0; }

// Core check of the common frame: false (after the message) outside the
// accepted families.
bool CheckCore(const CPINSTRUCT& p, int cores) {
  // The callers have already emitted their annotation and return at once on false, so after the
  // message the annotation stays in the list with no opcode behind it.
  if (CoreIn(cores)) return true;
  p.ReportNotAvailable();
  return false;
}

// Mode check of the common frame: the message only; the caller goes on.
bool CheckMode(const CPINSTRUCT& p, std::initializer_list<uint8_t> accepted) {
  // The result matters to expansions that choose their opcode by mode, which keep it and stop
  // later. The register and move expansions drop it and build their opcode anyway.
  if (std::find(accepted.begin(), accepted.end(), p.mode) != accepted.end()) return true;
  p.ReportModeError();
  return false;
}

// The expansions append their opcodes and markers through this one call, in program order.
// SkipGuard relies on that order when it looks at the last element.
void Add(COpcodeList& out, COPCODE* op) { AppendCodeElement(out, op); }

uint32_t FreshLabel() { return IdMap().NewInternalId(); }

// The byte of a number that an offset selects; the shift count wraps.
int32_t NumberByte(uint32_t value, uint32_t offset) {
  // Offset 0 is the lowest byte. For 0x12345678, offset 1 shifts by 8 and gives 0x56, while offset
  // 4 shifts by 32 % 32 = 0 and gives 0x78 again. The modulo also keeps the shift count below 32,
  // beyond which the shift would be undefined.
  return static_cast<int32_t>((value >> ((8 * offset) % 32)) & 0xFF);
}

// A link-time value is not known yet, so its byte cannot be cut out here as NumberByte does. The
// offset goes into the literal kind instead: offset 2 gives kLiteralLinkTime + 2. The kinds must
// therefore stay consecutive, one for each byte.
uint32_t LinkTimeKind(uint32_t offset) { return kLiteralLinkTime + offset; }

// A skip instruction passes over exactly one opcode: a body of several that
// follows one is entered through a GOTO pair instead.
class SkipGuard {
 public:
  // Must be built before the first opcode of the body is added, because it inspects the last code
  // element to see whether a skip precedes. With an empty list or no skip, both labels stay 0 and
  // nothing is added.
  SkipGuard(const CPINSTRUCT& p, COpcodeList& out) : p_(p), out_(out) {
    COPCODE* last = out.LastCodeElement();
    if (!last || !IsSkipInstruction(last)) return;
    skip_label_ = FreshLabel();
    enter_label_ = FreshLabel();
    // If the earlier skip is not taken, this GOTO runs and enters the body. If it is taken, it
    // passes over this GOTO and runs the next one, which jumps behind the body. The two GOTOs must
    // stay adjacent and in this order.
    Add(out, new GOTO(p.Pos(), U32Operand(enter_label_), 0));
    Add(out, new GOTO(p.Pos(), U32Operand(skip_label_), 0));
    Add(out, new LABEL(p.Pos(), U32Operand(enter_label_), 0));
  }
  // Has to be called by hand after the last opcode of the body, since there is no destructor to do
  // it. Without it the second GOTO would have no label to land on. Resetting skip_label_ makes a
  // second call harmless, and 0 means that no guard was opened.
  void Close() {
    if (skip_label_ != 0) Add(out_, new LABEL(p_.Pos(), U32Operand(skip_label_), 0));
    skip_label_ = 0;
  }

 private:
  // Both references are held, not copied, so the guard must not outlive the expansion call that
  // made it.
  const CPINSTRUCT& p_;
  COpcodeList& out_;
  uint32_t skip_label_ = 0;
  uint32_t enter_label_ = 0;
};

// ---- Markers, labels, calls and jumps ---------------------------------------

void ExpandUnrecognised(CTablePseudo& p, COpcodeList&) {
  // This expansion throws on every path and adds nothing. PseudoRowOf hands out its row for an
  // unknown code without complaint, so the error appears when the instruction is expanded, not
  // when it is looked up. The file name is added if the instruction came from an object file.
  const std::string text = "\nUnrecognised Instruction ID:" + HexText(p.code, 4, true);
  if (p.object_file) throw CGeneralException(text + " in File: '" + *p.object_file + "'");
  throw CGeneralException(text);
}

void ExpandScopeBegin(CTablePseudo& p, COpcodeList& out) {
  // The scope object itself goes into the marker, so an id that does not resolve has to stop the
  // expansion here.
  CObjScope* scope = FindScopeById(p.operand);
  if (!scope) throw CPseudoInstrException("Internal Error:Can't resolve scope ID:" + HexText(p.operand, 8, true));
  Add(out, new SCOPE_BEGIN(p.Pos(), scope));
}

void ExpandScopeEnd(CTablePseudo& p, COpcodeList& out) {
  // SCOPE_END carries no scope, so the id is looked up purely as a check that the end refers to a
  // known scope.
  if (!FindScopeById(p.operand))
    throw CPseudoInstrException("Internal Error:Can't resolve scope ID:" + std::to_string(p.operand));
  Add(out, new SCOPE_END(p.Pos()));
}

void ExpandAvoidBegin(CTablePseudo& p, COpcodeList& out) {
  // The scope and boundary markers emit neither an annotation nor a core check, since they do not
  // depend on the family.
  Add(out, new AVOID_CODE_BOUNDARY_BEGIN(p.Pos(), static_cast<int32_t>(p.operand)));
}

void ExpandAvoidEnd(CTablePseudo& p, COpcodeList& out) { Add(out, new AVOID_CODE_BOUNDARY_END(p.Pos())); }

// The table markers keep the value they are handed in their literal.
template <typename Marker>
void ExpandTableMarker(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  Marker* marker = new Marker(p.Pos());
  // The literal is bound at once, as the operand is already a final number and not something to be
  // resolved at link time.
  marker->literal.SetBound(static_cast<int32_t>(p.operand));
  Add(out, marker);
}

void ExpandLabel(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // The label is defined under p.label_id and not p.operand. It has to be the id that jumps to
  // this label carry as their target.
  Add(out, new LABEL(p.Pos(), U32Operand(p.label_id), 0));
}

void ExpandLabelAddrToW(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  Add(out, new MOV_LBL_ADDR_W(p.Pos(), U32Operand(p.label_id), static_cast<int32_t>(p.byte_selector)));
}

// For opcodes without operands. This form and the two below differ in the accepted families alone:
// all three here, then PIC18, then the enhanced 14-bit core. Choosing the wrong one in kRows would
// let an opcode through on a core that lacks it, or refuse it on one that has it.
template <typename Fixed>
void ExpandFixed(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  Add(out, new Fixed(p.Pos()));
}

template <typename Fixed>
void ExpandFixedPic18(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC3)) return;
  Add(out, new Fixed(p.Pos()));
}

template <typename Fixed>
void ExpandFixedEnhanced(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC2)) return;
  Add(out, new Fixed(p.Pos()));
}

void ExpandCall(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // For calls p.offset is no byte offset: any value other than 0 asks for the fast form of the
  // call.
  const uint8_t fast = p.offset != 0 ? 1 : 0;
  // An extra of 0 means that the operand is a label id; any other value means that it is a program
  // address. ExpandRcall, ExpandGoto and ExpandBranch test for exactly 1 instead.
  if (p.extra == 0)
    Add(out, new CALL(p.Pos(), U32Operand(p.operand), fast));
  else
    Add(out, new CALL_ADDR(p.Pos(), U32Operand(p.operand), fast));
}

void ExpandRcall(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // The same opcode class serves both kinds of target. It is built as if for an id and then
  // switched to an absolute address when extra is 1, which has to happen before it joins the list.
  auto* call = new RCALL(p.Pos(), p.operand);
  if (p.extra == 1) call->SetAbsoluteTarget();
  Add(out, call);
}

void ExpandGoto(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // An extra of exactly 1 marks the operand as an absolute address; with any other value it is the
  // id of a label.
  if (p.extra == 1)
    Add(out, new GOTO_ADDR(p.Pos(), U32Operand(p.operand)));
  else
    Add(out, new GOTO(p.Pos(), U32Operand(p.operand), 0));
}

void ExpandOptimisation(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  // A nonzero operand switches optimisation on and 0 switches it off. No core check is made,
  // because the result is a marker and not an instruction of some family.
  if (p.operand != 0)
    Add(out, new OPTIMISE_ON(p.Pos()));
  else
    Add(out, new OPTIMISE_OFF(p.Pos()));
}

void ExpandCodeDependency(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  // The extra decides between begin and end. The operand goes into both markers, which lets an end
  // be matched with its begin.
  if (p.extra != 0)
    Add(out, new CODE_DEP_BEGIN(p.Pos(), p.operand));
  else
    Add(out, new CODE_DEP_END(p.Pos(), p.operand));
}

// ---- Operations of a value and W --------------------------------------------

using LiteralMaker = COPCODE* (*)(const CTablePseudo& p, int32_t value, uint32_t kind);
using RegisterMaker = COPCODE* (*)(const CTablePseudo& p);

// One row for each code that ExpandValueAndW serves, with a maker for each form the value can
// take: a number (mode 1), a register (mode 2) and a link-time value (mode 5).
struct ValueRow {
  uint16_t code;
  LiteralMaker number;       // given the byte of the number
  RegisterMaker variable;
  LiteralMaker link_time;    // null: nothing for a link-time value
};

// The kind tells the opcode how to read the value: a finished byte with kLiteralNumber, or an
// operand still to be resolved with one of the link-time kinds.
template <typename Op>
COPCODE* MakeLiteral(const CTablePseudo& p, int32_t value, uint32_t kind) {
  return new Op(p.Pos(), value, kind);
}
COPCODE* MakeComplement(const CTablePseudo& p, int32_t value, uint32_t) {
  // The result is computed here, so a plain MOVLW is enough. The mask drops the sign bits that ~
  // sets in the int: 0x0F gives 0xF0 and not a negative number.
  return new MOVLW(p.Pos(), ~value & 0xFF);
}
COPCODE* MakeIncremented(const CTablePseudo& p, int32_t value, uint32_t) {
  // The mask wraps the byte as INCF does on a register: 0xFF becomes 0x00. The value has already
  // been cut to one byte by then, so no carry reaches a higher byte.
  return new MOVLW(p.Pos(), (value + 1) & 0xFF);
}
COPCODE* MakeDecremented(const CTablePseudo& p, int32_t value, uint32_t) {
  // Wraps the other way: 0x00 - 1 is -1, which the mask turns into 0xFF.
  return new MOVLW(p.Pos(), (value - 1) & 0xFF);
}
// The multiply takes the low byte of a link-time value whatever the offset.
COPCODE* MakeMulLinkTime(const CTablePseudo& p, int32_t value, uint32_t) {
  // The whole operand is passed with the base kind, which stands for offset 0, so the kind
  // parameter that carries the offset goes unused.
  return new MULLW(p.Pos(), value, kLiteralLinkTime);
}

// The next three makers differ in the destination: W, the register itself, or none for opcodes
// that have no destination bit, such as CLRF and MULWF.
template <typename Op>
COPCODE* MakeToW(const CTablePseudo& p) {
  return new Op(p.Pos(), p.operand, p.offset, kW);
}
template <typename Op>
COPCODE* MakeToF(const CTablePseudo& p) {
  return new Op(p.Pos(), p.operand, p.offset, kF);
}
template <typename Op>
COPCODE* MakeNoDest(const CTablePseudo& p) {
  return new Op(p.Pos(), p.operand, p.offset);
}

// The literal and register forms of a row must compute the same thing. SUBLW and SUBWF both take W
// away from the value, so row 161 gives value minus W in either mode.
const ValueRow kValueRows[] = {
    {160, MakeLiteral<ADDLW>, MakeToW<ADDWF>, MakeLiteral<ADDLW>},
    {161, MakeLiteral<SUBLW>, MakeToW<SUBWF>, MakeLiteral<SUBLW>},
    {163, MakeComplement, MakeToW<COMF>, nullptr},
    {164, MakeLiteral<XORLW>, MakeToW<XORWF>, MakeLiteral<XORLW>},
    {167, MakeIncremented, MakeToW<INCF>, nullptr},
    {168, MakeDecremented, MakeToW<DECF>, nullptr},
    {176, MakeLiteral<MULLW>, MakeNoDest<MULWF>, MakeMulLinkTime},
};

// A code without a row of its own gets the first row, the addition. Any code that kRows sends to
// ExpandValueAndW therefore needs a row in kValueRows; at present all seven have one.
const ValueRow& ValueRowOf(uint16_t code) {
  for (const ValueRow& row : kValueRows)
    if (row.code == code) return row;
  return kValueRows[0];
}

COPCODE* MakeValueOpcode(const ValueRow& row, const CTablePseudo& p) {
  // Mode 1 cuts the byte out now, while mode 5 passes the whole operand and leaves the byte to the
  // kind. A null result means that there is nothing to add, which covers other modes and rows
  // without a link-time maker.
  switch (p.mode) {
    case 1: return row.number(p, NumberByte(p.operand, p.offset), kLiteralNumber);
    case 2: return row.variable(p);
    case 5: return row.link_time ? row.link_time(p, static_cast<int32_t>(p.operand), LinkTimeKind(p.offset)) : nullptr;
    default: return nullptr;
  }
}

void ExpandValueAndW(CTablePseudo& p, COpcodeList& out) {
  const ValueRow& row = ValueRowOf(p.code);
  p.EmitAnnotation(out);
  // The mode is checked before the core but acted on after it, so an instruction wrong in both
  // ways gets both messages.
  const bool mode_ok = CheckMode(p, {1, 2, 5});
  if (p.code == 176) {
    // The multiplier exists on PIC18 only; the 14-bit families leave it out
    // without a word.
    if (Core() == kPic16 || Core() == kPic16Ext) return;
    if (!CheckCore(p, kC3)) return;
  } else if (!CheckCore(p, kC123)) {
    return;
  }
  if (!mode_ok) return;
  if (COPCODE* op = MakeValueOpcode(row, p)) Add(out, op);
}

void ExpandIncW(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // Adding the literal 1 works on all three families, while the classic 14-bit core has no W
  // register in its file that INCF could address.
  Add(out, new ADDLW(p.Pos(), 1));
}

// ---- Single-register operations ---------------------------------------------

struct RegisterRow {
  uint16_t code;
  bool variable_mode;  // mode 2 expected (mode error otherwise, built anyway)
  int cores;
  COPCODE* (*make)(const CTablePseudo& p);
};

// A skip opcode takes a label id of its own besides the register. A fresh one is drawn for each
// opcode, so two skips do not share an id. The F and W forms differ only in where the changed
// value goes.
template <typename Op>
COPCODE* MakeSkipF(const CTablePseudo& p) {
  return new Op(p.Pos(), U32Operand(FreshLabel()), p.operand, p.offset, kF);
}
template <typename Op>
COPCODE* MakeSkipW(const CTablePseudo& p) {
  return new Op(p.Pos(), U32Operand(FreshLabel()), p.operand, p.offset, kW);
}
template <typename Op>
COPCODE* MakeSkipNoDest(const CTablePseudo& p) {
  return new Op(p.Pos(), U32Operand(FreshLabel()), p.operand, p.offset);
}
// For the bit opcodes p.extra is the bit number and p.offset the byte of the variable that holds
// the bit.
template <typename Op>
COPCODE* MakeBitTest(const CTablePseudo& p) {
  return new Op(p.Pos(), U32Operand(FreshLabel()), p.operand, p.offset, static_cast<int32_t>(p.extra));
}
template <typename Op>
COPCODE* MakeBit(const CTablePseudo& p) {
  return new Op(p.Pos(), p.operand, p.offset, static_cast<int32_t>(p.extra));
}

// The order of the rows is free, since ExpandRegister scans the whole table, but each code must
// appear once. Where a code comes in two forms, MakeToF changes the register and MakeToW leaves it
// and puts the result in W. The RLCF and RRCF rows rotate through carry, whereas RLNCF and RRNCF
// leave carry out.
const RegisterRow kRegisterRows[] = {
    // Arithmetic, moves and tests on a variable byte.
    {99, true, kC123, MakeToF<ADDWF>},
    {97, true, kC23, MakeToW<ADDWFC>},
    {98, true, kC123, MakeToF<ADDWFC>},
    {128, true, kC123, MakeToW<SUBWFB>},
    {101, true, kC123, MakeToF<COMF>},
    {103, true, kC123, MakeToF<MOVF>},
    {104, true, kC123, MakeNoDest<CLRF>},
    {105, true, kC123, MakeToF<INCF>},
    {106, true, kC123, MakeToF<DECF>},
    // Logic, rotate, swap and the skips.
    {100, true, kC123, MakeToF<SUBWF>},
    {109, true, kC123, MakeToF<ANDWF>},
    {110, true, kC123, MakeToF<IORWF>},
    {111, true, kC123, MakeToF<XORWF>},
    {112, true, kC123, MakeToF<RLCF>},
    {113, true, kC123, MakeToF<RRCF>},
    {121, true, kC123, MakeToF<SWAPF>},
    {173, true, kC123, MakeToW<SWAPF>},
    {127, true, kC123, MakeToF<SUBWFB>},
    {136, true, kC3, MakeToF<SUBFWB>},
    {137, true, kC123, MakeToW<SUBFWB>},
    {138, true, kC3, MakeToF<RLNCF>},
    {139, true, kC3, MakeToW<RLNCF>},
    {140, true, kC3, MakeToF<RRNCF>},
    {141, true, kC3, MakeToW<RRNCF>},
    {130, true, kC3, MakeNoDest<SETF>},
    {131, true, kC3, MakeNoDest<NEGF>},
    {114, false, kC123, MakeBit<BSF>},
    {115, false, kC123, MakeBit<BCF>},
    {119, false, kC123, MakeBitTest<BTFSS>},
    {120, false, kC123, MakeBitTest<BTFSC>},
    {122, true, kC123, MakeSkipF<INCFSZ>},
    {123, true, kC123, MakeSkipF<DECFSZ>},
    {171, true, kC123, MakeSkipW<INCFSZ>},
    {172, true, kC123, MakeSkipW<DECFSZ>},
    {132, true, kC3, MakeSkipF<INFSNZ>},
    {133, true, kC3, MakeSkipW<INFSNZ>},
    {134, true, kC3, MakeSkipF<DCFSNZ>},
    {135, true, kC3, MakeSkipW<DCFSNZ>},
    {124, true, kC3, MakeSkipNoDest<CPFSEQ>},
    {125, true, kC3, MakeSkipNoDest<CPFSGT>},
    {126, true, kC3, MakeSkipNoDest<CPFSLT>},
    {129, true, kC3, MakeSkipNoDest<TSTFSZ>},
    // Enhanced 14-bit shifts.
    {8192, true, kC12, MakeToF<ASRF>},
    {8193, true, kC2, MakeToW<ASRF>},
    {8194, true, kC2, MakeToF<LSLF>},
    {8195, true, kC2, MakeToW<LSLF>},
    {8196, true, kC2, MakeToF<LSRF>},
    {8197, true, kC2, MakeToW<LSRF>},
};

// A register an object's record names by its fixed id but the bound core
// does not have (and that no indirect form stands for): the file is damaged.
void CheckRegisterOperand(const CTablePseudo& p) {
  // Only operands of instructions read from an object file are checked, and only ids from
  // 0xFF000000 to 0xFF000FFF. For example 0xFF000086 is looked up, while ids below that range,
  // such as the context areas at 0xF8000000, pass without a lookup.
  if (p.object_file && p.operand >= 0xFF000000u && p.operand < 0xFF001000u && !VarTable().LookupVar(p.operand))
    throw CBadObjException("Register not found id:" + HexText(p.operand, 8, true) + " in File: '" + *p.object_file +
                           "'");
}

void ExpandRegister(CTablePseudo& p, COpcodeList& out) {
  // The row pointer is used without a test below, so each code that kRows routes here must have an
  // entry in kRegisterRows. That holds for the present tables; add new codes to both.
  const RegisterRow* row = nullptr;
  for (const RegisterRow& r : kRegisterRows)
    if (r.code == p.code) row = &r;
  p.EmitAnnotation(out);
  if (row->variable_mode) CheckMode(p, {2});
  // The core check comes before the operand check. On a family that lacks the opcode the user then
  // gets the ordinary message and not an exception about a damaged file. Bit operations skip the
  // mode and operand checks, as their rows have variable_mode false.
  if (!CheckCore(p, row->cores)) return;
  if (row->variable_mode) CheckRegisterOperand(p);
  Add(out, row->make(p));
}

// ---- Moves between W and a variable byte ------------------------------------

// The indirect registers that the enhanced core reaches through MOVIW and
// MOVWI: FSR number and access mode.
struct IndirectRegister {
  uint32_t id;
  int32_t fsr;
  int32_t access;
};
// Searched from front to back, so the rows need no order. As an example, operand 0xFF00000B yields
// FSR 1 with access mode 3, and both numbers go into the opcode unchanged.
const IndirectRegister kIndirectRegisters[] = {
    {0xFF000006, 0, 2}, {0xFF000007, 0, 3}, {0xFF00000A, 1, 2}, {0xFF00000B, 1, 3},
    {0xFF000013, 0, 0}, {0xFF000014, 1, 0}, {0xFF000019, 0, 1}, {0xFF000020, 1, 1},
};

const IndirectRegister* FindIndirect(uint32_t id) {
  for (const IndirectRegister& r : kIndirectRegisters)
    if (r.id == id) return &r;
  return nullptr;
}

void ExpandMove(CTablePseudo& p, COpcodeList& out) {
  const bool to_w = p.code == 96;
  p.EmitAnnotation(out);
  CheckMode(p, {2});
  if (!CheckCore(p, kC123)) return;
  // This has to stand before CheckRegisterOperand: an indirect register may be absent from the
  // bound core's variables, and the lookup would then reject an operand that MOVIW or MOVWI can
  // serve. On the other cores these ids are treated like any other register.
  if (Core() == kPic16Ext) {
    if (const IndirectRegister* r = FindIndirect(p.operand)) {
      if (to_w)
        Add(out, new MOVIW(p.Pos(), r->fsr, r->access));
      else
        Add(out, new MOVWI(p.Pos(), r->fsr, r->access));
      return;
    }
  }
  CheckRegisterOperand(p);
  if (to_w)
    Add(out, new MOVF(p.Pos(), p.operand, p.offset, kW));
  else
    Add(out, new MOVWF(p.Pos(), p.operand, p.offset));
}

void ExpandAddressToW(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // Numbered ROM objects are tested first and return at once: what goes to W for them is the
  // number, so neither the variable lookup nor the high flag applies.
  if (IsRomObjectNumbered(p.operand)) {
    Add(out, new MOVLW(p.Pos(), static_cast<int32_t>(RomObjectNumber(p.operand))));
    return;
  }
  // The address of a variable an object's record names but the object
  // does not have: the file is damaged.
  if (p.object_file && p.operand != 0 && !VarTable().LookupVar(p.operand))
    throw CBadObjException("Var not found id:" + HexText(p.operand, 8, true) + " in File: '" + *p.object_file + "'");
  // Codes 174 and 182 share this expansion; the flag is what makes 182 load the high part of the
  // address. The address is left to the MOVLW, which receives the variable id and not a number.
  const uint8_t high = p.code == 182 ? 1 : 0;
  Add(out, new MOVLW(p.Pos(), p.operand, p.offset, static_cast<uint8_t>(p.extra), high));
}

// ---- Conditional jumps and indirect bank selection --------------------------

struct JumpRow {
  uint16_t code;
  bool set_test;  // BTFSC (jump when set) or BTFSS (jump when clear)
  bool on_status;
  int32_t bit;
  bool guard;
};

// Rows on STATUS test bit 2 (zero) or bit 0 (carry). The others test a fixed bit of the operand,
// bit 0 or the sign bit 7. The bit number has to come from the row because p.extra already holds
// the jump target.
const JumpRow kJumpRows[] = {
    {193, true, true, 2, false},  {194, false, true, 2, false}, {195, true, true, 0, true},
    {196, false, true, 0, true},  {116, true, false, 0, true},  {117, false, false, 0, true},
    {107, true, false, 7, true},  {108, false, false, 7, true},
};

void ExpandConditionalJump(CTablePseudo& p, COpcodeList& out) {
  const JumpRow* row = nullptr;
  for (const JumpRow& r : kJumpRows)
    if (r.code == p.code) row = &r;
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // A skip before a Z test still guards the jump: without the guard the skip
  // would pass over the test alone and land on the GOTO.
  SkipGuard guard(p, out);
  // The STATUS rows replace both the register and the offset, so whatever the instruction carries
  // in those two fields is ignored.
  const uint32_t reg = row->on_status ? kStatusId : p.operand;
  const int32_t offset = row->on_status ? 0 : p.offset;
  const uint32_t label = FreshLabel();
  // The test is the reverse of the jump condition, since a skip passes over the GOTO. BTFSC skips
  // when the bit is clear, so the GOTO runs when it is set; BTFSS does the opposite. The label
  // belongs to the skip opcode, while the GOTO takes its target from p.extra.
  if (row->set_test)
    Add(out, new BTFSC(p.Pos(), U32Operand(label), reg, offset, row->bit));
  else
    Add(out, new BTFSS(p.Pos(), U32Operand(label), reg, offset, row->bit));
  Add(out, new GOTO(p.Pos(), U32Operand(p.extra), 0));
  guard.Close();
}

void ExpandIndirectBank(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  if (Core() == kPic16) {
    // With fewer than two RAM banks there is no bank to choose for indirect access, so nothing is
    // added.
    if (Settings().ram_bank_count < 2) return;
    if (p.extra == 0) {
      // One opcode in the list is something a preceding skip can pass over correctly, so this path
      // returns before a guard is made.
      Add(out, new INDF_BANK(p.Pos(), p.operand));
      return;
    }
    SkipGuard guard(p, out);
    const uint32_t m = FreshLabel();
    // Copies bit 0 of the operand into STATUS bit 7, the indirect bank bit of this core. The bit
    // is cleared first, then set again unless BTFSC finds bit 0 clear and skips to the label. With
    // operand byte 0x01 it ends as 1, with 0x02 as 0.
    Add(out, new BCF(p.Pos(), kStatusId, 0, 7));
    Add(out, new BTFSC(p.Pos(), U32Operand(m), p.operand, p.offset, 0));
    Add(out, new BSF(p.Pos(), kStatusId, 0, 7));
    Add(out, new LABEL(p.Pos(), U32Operand(m), 0));
    guard.Close();
    return;
  }
  // On the other two families the bank goes through W into the FSR, so W is overwritten. Both
  // variants add two elements, which is why a guard is needed here even when extra is 0.
  SkipGuard guard(p, out);
  if (p.extra == 0)
    Add(out, new INDF_BANK(p.Pos(), p.operand));
  else
    Add(out, new MOVF(p.Pos(), p.operand, p.offset, kW));
  Add(out, new MOVW_FSR(p.Pos(), 1));
  guard.Close();
}

// ---- Multi-opcode pseudo-instructions ---------------------------------------

void ExpandToggleBit(CTablePseudo& p, COpcodeList& out) {
  CObjVar* var = FindVarById(p.operand);
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  const bool bit_var = var->IsBitType();
  // PIC18 toggles in place with one BTG, so no guard is needed and W survives. The 14-bit cores
  // have no such opcode and go through W below, which loses the old content of W.
  if (Core() == kPic18) {
    if (bit_var)
      Add(out, new BTG(p.Pos(), p.operand));
    else
      Add(out, new BTG(p.Pos(), p.operand, p.offset, static_cast<int32_t>(p.extra)));
    return;
  }
  SkipGuard guard(p, out);
  Add(out, new MOVF(p.Pos(), p.operand, p.offset, kW));
  // For a bit variable the position is not known here, so the mask is given as 0 together with the
  // variable's id to be filled in later. For a byte the mask comes from extra: 3 gives 1 << 3 =
  // 0x08.
  if (bit_var)
    Add(out, new XORLW(p.Pos(), 0, kLiteralNumber, U32Operand(p.operand)));
  else
    Add(out, new XORLW(p.Pos(), static_cast<int32_t>((1u << (p.extra & 31)) & 0xFF)));
  Add(out, new MOVWF(p.Pos(), p.operand, p.offset));
  guard.Close();
}

void ExpandStackPointer(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC3)) return;
  SkipGuard guard(p, out);
  // Adds the operand to the register with id 0 and stores the sum there. W carries the amount, so
  // its old content is lost.
  Add(out, new MOVLW(p.Pos(), static_cast<int32_t>(p.operand)));
  Add(out, new ADDWF(p.Pos(), 0u, 0, kF));
  guard.Close();
}

void ExpandMem1ToMem2(CTablePseudo& p, COpcodeList& out) {
  // The cast is not checked at run time. It holds because code 142 alone is routed here, and an
  // instruction with that code must be built as this class. The second operand supplies the
  // destination.
  auto& move = static_cast<CINSTR_MEM1_TO_MEM2&>(p);
  p.EmitAnnotation(out);
  CheckMode(p, {2});
  if (!CheckCore(p, kC3)) return;
  // MOVFF copies from memory to memory without passing through W.
  Add(out, new MOVFF(p.Pos(), p.operand, p.offset, move.second.operand, move.second.byte_index));
}

// ---- Literal and control pseudo-instructions --------------------------------

PrototypeResolver& Resolver() {
  static PrototypeResolver resolver = nullptr;
  return resolver;
}

void ExpandNumToW(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // Modes other than 1, 4 and 5 add nothing and give no message, as this expansion makes no mode
  // check.
  switch (p.mode) {
    case 1: Add(out, new MOVLW(p.Pos(), NumberByte(p.operand, p.offset))); break;
    case 4: {
      // Turns the operand into the function id to load. Without a resolver the operand itself is
      // taken as the id. The literal kind marks it as a function id, so the opcode does not take
      // it for a plain number.
      uint32_t id = Resolver() ? Resolver()(p.operand) : p.operand;
      Add(out, new MOVLW(p.Pos(), static_cast<int32_t>(id), kLiteralFunctionId));
      break;
    }
    case 5: Add(out, new MOVLW(p.Pos(), static_cast<int32_t>(p.operand), LinkTimeKind(p.offset))); break;
    default: break;
  }
}

void ExpandOrAnd(CTablePseudo& p, COpcodeList& out) {
  const bool is_or = p.code == 165;
  p.EmitAnnotation(out);
  const bool mode_ok = CheckMode(p, {1, 2, 5});
  // CheckMode has already run, so both messages can appear before the expansion stops here.
  if (!CheckCore(p, kC123) || !mode_ok) return;
  switch (p.mode) {
    case 1:
      if (is_or)
        Add(out, new IORLW(p.Pos(), NumberByte(p.operand, p.offset)));
      else
        Add(out, new ANDLW(p.Pos(), NumberByte(p.operand, p.offset)));
      break;
    case 2:
      if (is_or)
        Add(out, new IORWF(p.Pos(), p.operand, p.offset, kW));
      else
        Add(out, new ANDWF(p.Pos(), p.operand, p.offset, kW));
      break;
    // Only mode 5 can arrive here, because the mode check has turned away everything but 1, 2 and
    // 5.
    default:
      if (is_or)
        Add(out, new IORLW(p.Pos(), static_cast<int32_t>(p.operand), LinkTimeKind(p.offset)));
      else
        Add(out, new ANDLW(p.Pos(), static_cast<int32_t>(p.operand), LinkTimeKind(p.offset)));
      break;
  }
}

void ExpandShiftValue(CTablePseudo& p, COpcodeList& out) {
  const bool left = p.code == 169;
  p.EmitAnnotation(out);
  const bool mode_ok = CheckMode(p, {1, 2, 5});
  if (!CheckCore(p, kC123) || !mode_ok) return;
  if (p.mode == 1) {
    // The whole number is shifted before the byte is cut out, so bits cross byte borders. Shifting
    // 0x0180 left gives 0x0300, and offset 1 then yields 0x03; shifting the byte 0x01 by itself
    // would have given 0x02.
    const uint32_t shifted = left ? p.operand << 1 : p.operand >> 1;
    Add(out, new MOVLW(p.Pos(), NumberByte(shifted, p.offset)));
  } else if (p.mode == 2) {
    // A register is rotated through carry, so the bit shifted in is whatever carry holds at that
    // moment, and the bit shifted out ends up in carry. This lets several bytes be shifted one
    // after another, but the code before must have set carry as it wants it.
    if (left)
      Add(out, new RLCF(p.Pos(), p.operand, p.offset, kW));
    else
      Add(out, new RRCF(p.Pos(), p.operand, p.offset, kW));
  }
}

void ExpandRetlw(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // A number is cut to the byte at the offset now, a link-time value later through its kind. Other
  // modes add nothing.
  if (p.mode == 1)
    Add(out, new RETLW(p.Pos(), NumberByte(p.operand, p.offset)));
  else if (p.mode == 5)
    Add(out, new RETLW(p.Pos(), static_cast<int32_t>(p.operand), LinkTimeKind(p.offset)));
}

void ExpandReturn(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // Any nonzero operand selects the fast return, as the nonzero offset does in ExpandCall.
  Add(out, new RETURN(p.Pos(), p.operand != 0 ? 1 : 0));
}

void ExpandRetfie(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  uint8_t fast = 1;
  // The fast return on PIC18 reloads W, STATUS and BSR from the shadow registers. It is therefore
  // chosen only for operand 1 and only while the shadow registers are in use; the other families
  // get the flag 1 in every case.
  if (Core() == kPic18) fast = p.operand == 1 && !Settings().isr_no_shadow ? 1 : 0;
  Add(out, new RETFIE(p.Pos(), fast));
}

// ---- Second group: PIC18 branches, table access, enhanced-core classes ------

template <typename Branch, int cores>
void ExpandBranch(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, cores)) return;
  auto* branch = new Branch(p.Pos(), U32Operand(p.operand));
  if (p.extra == 1) branch->SetAbsoluteTarget();
  Add(out, branch);
}

void ExpandDirect(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // The operand goes into the program as a data word, with no byte selection by offset.
  Add(out, new DIRECTIVE_DW(p.Pos(), static_cast<int32_t>(p.operand)));
}

void ExpandLfsr(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC23)) return;
  // p.offset is no byte offset here: it goes in as the first field in both modes. The displacement
  // from a variable's address comes from extra instead, and for a plain number it is 0.
  if (p.mode == 1)
    Add(out, new LFSR(p.Pos(), p.offset, 0, p.operand, kLiteralNumber));
  else if (p.mode == 2)
    Add(out, new LFSR(p.Pos(), p.offset, static_cast<int32_t>(p.extra), p.operand, kLiteralVariableAddress));
}

void ExpandLbsr(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC23)) return;
  // The shift count wraps as in NumberByte, but no mask follows: 0x0312 at offset 1 gives 0x03.
  if (p.mode == 1)
    Add(out, new MOVLB(p.Pos(), static_cast<int32_t>(p.operand >> ((8 * p.offset) % 32))));
  else if (p.mode == 2)
    Add(out, new ADDWF(p.Pos(), p.operand, p.offset, kW));
  else if (p.mode == 5)
    Add(out, new ADDLW(p.Pos(), static_cast<int32_t>(p.operand), LinkTimeKind(p.offset)));
}

void ExpandNumToPclath(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  CheckMode(p, {1});
  if (!CheckCore(p, kC2)) return;
  // The operand is passed whole, so the offset has no effect. A wrong mode is reported and the
  // opcode is still built.
  Add(out, new MOVLP(p.Pos(), static_cast<int32_t>(p.operand)));
}

void ExpandAddNumToFsr(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  CheckMode(p, {1});
  if (!CheckCore(p, kC2)) return;
  // The inline assembler writes the FSR number (0 or 1); generated code
  // names FSR1 by its INDF1 id.
  const bool fsr1 = p.operand == kIndf1Id || p.operand == 1;
  // Any operand other than the two forms of FSR1 selects FSR0. The amount to add travels in extra
  // because the operand is taken up by the register.
  Add(out, new ADDFSR(p.Pos(), fsr1 ? 1 : 0, static_cast<int32_t>(p.extra)));
}

void ExpandIndexedIndirect(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  CheckMode(p, {2});
  if (!CheckCore(p, kC2)) return;
  // Only the INDF1 id selects FSR1; any other operand gives FSR0. The offset is the index added to
  // the pointer for this one access, and the pointer itself is not changed.
  const int32_t fsr = p.operand == kIndf1Id ? 1 : 0;
  if (p.code == 8320)
    Add(out, new MOVIW_IDX(p.Pos(), fsr, p.offset));
  else
    Add(out, new MOVWI_IDX(p.Pos(), fsr, p.offset));
}

// The context code uses this for its copies because MOVFF disturbs neither W nor the flags, which
// are themselves part of what is being saved.
void AddMovff(const CTablePseudo& p, COpcodeList& out, uint32_t from, int32_t from_offset, uint32_t to,
              int32_t to_offset) {
  Add(out, new MOVFF(p.Pos(), from, from_offset, to, to_offset));
}

// PIC18 context areas: the registers in the order they are saved.
const uint32_t kFullSave[] = {kStatusId, kBsrId, kFsr0HId, kFsr0LId, kProdHId, kProdLId};
// The short list leaves out STATUS and BSR, and W is not saved either: the shadow registers hold
// these three for the fast return.
const uint32_t kShadowSave[] = {kFsr0HId, kFsr0LId, kProdHId, kProdLId};

void ExpandContextSave(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  // The save adds opcodes on PIC18 only, and none when context handling is turned off. The restore
  // tests the same setting, so the two stay in step.
  if (Core() != kPic18 || Settings().isr_no_context) return;
  const bool low = p.operand != 0;
  const uint32_t area = low ? kInt2ContextId : kInt1ContextId;
  // The full save is used for a nonzero operand, and for operand 0 when the shadow registers are
  // not in use. ExpandContextRestore repeats this condition word for word; if they differed,
  // registers would come back from bytes that were never written.
  const bool full = low || Settings().isr_no_shadow;
  Add(out, new OPTIMISE_OFF(p.Pos()));
  if (full) {
    for (int i = 0; i < 6; ++i) AddMovff(p, out, kFullSave[i], 0, area, i);
    // W goes to byte 6, right behind the six registers. It can wait until last, since the MOVFF
    // copies before it do not touch W.
    Add(out, new MOVWF(p.Pos(), area, 6));
  } else {
    for (int i = 0; i < 4; ++i) AddMovff(p, out, kShadowSave[i], 0, area, i);
  }
  Add(out, new OPTIMISE_ON(p.Pos()));
}

void ExpandContextRestore(CTablePseudo& p, COpcodeList& out) {
  p.EmitAnnotation(out);
  if (!CheckCore(p, kC123)) return;
  if (Core() == kPic16) {
    Add(out, new OPTIMISE_OFF(p.Pos()));
    // SWAPF serves as a load because, unlike MOVF, it leaves the zero flag alone. It also
    // exchanges the nibbles, so the three bytes of this area must have been stored swapped: a
    // saved 0x3A lies there as 0xA3.
    Add(out, new SWAPF(p.Pos(), kInt1BContextId, 2, kW));
    Add(out, new MOVWF(p.Pos(), kFsr0LId, 0));
    Add(out, new SWAPF(p.Pos(), kInt1BContextId, 1, kW));
    Add(out, new MOVWF(p.Pos(), kPclathId, 0));
    Add(out, new SWAPF(p.Pos(), kInt1BContextId, 0, kW));
    // STATUS holds the bank bits on this core. From the moment it is written, a bank switch would
    // spoil the restored value, so the opcodes up to BANK_ON are bracketed off.
    Add(out, new BANK_OFF(p.Pos()));
    Add(out, new MOVWF(p.Pos(), kStatusId, 0));
    // W comes last, since it carried the other registers. Its byte is swapped in place and then
    // swapped again into W, which gives the stored value back (0x3A to 0xA3 to 0x3A) without
    // changing the STATUS just restored.
    Add(out, new SWAPF(p.Pos(), kInt1ContextId, 0, kF));
    Add(out, new SWAPF(p.Pos(), kInt1ContextId, 0, kW));
    Add(out, new BANK_ON(p.Pos()));
    Add(out, new OPTIMISE_ON(p.Pos()));
    return;
  }
  if (Core() != kPic18 || Settings().isr_no_context) return;
  const bool low = p.operand != 0;
  const uint32_t area = low ? kInt2ContextId : kInt1ContextId;
  const bool full = low || Settings().isr_no_shadow;
  Add(out, new OPTIMISE_OFF(p.Pos()));
  if (full) {
    // W is loaded first because MOVF changes the zero and negative flags. STATUS is copied back at
    // the end of the loop, at i = 0, and so overwrites that change. Doing this after the loop
    // would leave the interrupted code with wrong flags.
    Add(out, new MOVF(p.Pos(), area, 6, kW));
    for (int i = 5; i >= 0; --i) AddMovff(p, out, area, i, kFullSave[i], 0);
  } else {
    // The short form brings back FSR0 and PROD alone; the rest is left to the fast return that
    // ExpandRetfie selects.
    for (int i = 3; i >= 0; --i) AddMovff(p, out, area, i, kShadowSave[i], 0);
  }
  Add(out, new OPTIMISE_ON(p.Pos()));
}

// ---- The table --------------------------------------------------------------

using S = ConstructStep;

// The rows must stay in ascending order of code, because PseudoRowOf searches the codes from 512
// upwards by halving. The last column must also fit the first: the shared expansions look the code
// up again in their own tables or compare it directly, so a new code usually needs an entry there
// as well.
const PseudoRow kRows[] = {
    {64, "CINSTR_NUM_TO_W", nullptr, 'H', S::kNumToW, ExpandNumToW},
    {65, "CINSTR_RETLW", nullptr, 'V', S::kNone, ExpandRetlw},
    {66, "CINSTR_DIRECT", nullptr, 'V', S::kNone, ExpandDirect},
    {96, "CINSTR_MEM_TO_W", nullptr, 'H', S::kNone, ExpandMove},
    {97, "CINSTR_MEM_ADD_W_ADD_C_TO_W", nullptr, 'F', S::kNone, ExpandRegister},
    {98, "CINSTR_MEM_ADD_W_ADD_C_TO_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {99, "CINSTR_MEM_ADD_W_TO_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {100, "CINSTR_MEM_SUB_W_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {101, "CINSTR_COMP_MEM_TO_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {102, "CINSTR_W_TO_MEM", nullptr, 'H', S::kNone, ExpandMove},
    {103, "CINSTR_TEST_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {104, "CINSTR_CLR_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {105, "CINSTR_INC_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {106, "CINSTR_DEC_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {107, "CINSTR_GOTO_IF_NEG", nullptr, 'S', S::kMapExtra, ExpandConditionalJump},
    {108, "CINSTR_GOTO_IF_NOT_NEG", nullptr, 'S', S::kMapExtra, ExpandConditionalJump},
    {109, "CINSTR_MEM_AND_W_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {110, "CINSTR_MEM_OR_W_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {111, "CINSTR_MEM_XOR_W_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {112, "CINSTR_LSHIFT_MEM_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {113, "CINSTR_RSHIFT_MEM_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {114, "CINSTR_SET_BIT", nullptr, 'P', S::kNone, ExpandRegister},
    {115, "CINSTR_CLR_BIT", nullptr, 'Q', S::kNone, ExpandRegister},
    {116, "CINSTR_GOTO_IF_BIT_SET", nullptr, 'K', S::kMapExtra, ExpandConditionalJump},
    {117, "CINSTR_GOTO_IF_BIT_CLR", "INSTR_GOTO_IF_BIT_CLEAR", 'K', S::kMapExtra, ExpandConditionalJump},
    {118, "CINSTR_TGL_BIT", "INSTR_TOGGLE_BIT", 'Q', S::kNone, ExpandToggleBit},
    {119, "CINSTR_TEST_BIT_SKIP_IF_SET", nullptr, 'V', S::kNone, ExpandRegister},
    {120, "CINSTR_TEST_BIT_SKIP_IF_CLR", nullptr, 'V', S::kNone, ExpandRegister},
    {121, "CINSTR_MEM_SWAP_TO_MEM", nullptr, 'H', S::kNone, ExpandRegister},
    {122, "CINSTR_INC_MEM_SKIP_IF_Z", nullptr, 'U', S::kNone, ExpandRegister},
    {123, "CINSTR_DEC_MEM_SKIP_IF_Z", nullptr, 'T', S::kNone, ExpandRegister},
    {124, "CINSTR_MEM_SKIP_IF_EQU", nullptr, 'I', S::kNone, ExpandRegister},
    {125, "CINSTR_MEM_SKIP_IF_MORE", nullptr, 'I', S::kNone, ExpandRegister},
    {126, "CINSTR_MEM_SKIP_IF_LESS", nullptr, 'I', S::kNone, ExpandRegister},
    {127, "CINSTR_MEM_SUB_W_SUB_C_TO_MEM", nullptr, 'W', S::kNone, ExpandRegister},
    {128, "CINSTR_MEM_SUB_W_SUB_C_TO_W", nullptr, 'F', S::kNone, ExpandRegister},
    {129, "CINSTR_MEM_TEST_SKIP_IF_Z", nullptr, 'J', S::kNone, ExpandRegister},
    {130, "CINSTR_SET_MEM", nullptr, 'J', S::kNone, ExpandRegister},
    {131, "CINSTR_NEG_MEM", nullptr, 'J', S::kNone, ExpandRegister},
    {132, "CINSTR_INC_MEM_SKIP_IF_NOT_Z", nullptr, 'L', S::kNone, ExpandRegister},
    {133, "CINSTR_INC_MEM_TO_W_SKIP_IF_NOT_Z", nullptr, 'L', S::kNone, ExpandRegister},
    {134, "CINSTR_DEC_MEM_SKIP_IF_NOT_Z", nullptr, 'L', S::kNone, ExpandRegister},
    {135, "CINSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z", nullptr, 'L', S::kNone, ExpandRegister},
    {136, "CINSTR_W_SUB_MEM_SUB_C_TO_MEM", "INSTR_MEM_SUB_W_SUB_C_TO_MEM", 'W', S::kNone, ExpandRegister},
    {137, "CINSTR_W_SUB_MEM_SUB_C_TO_W", nullptr, 'W', S::kNone, ExpandRegister},
    {138, "CINSTR_LSHIFT_NO_C_MEM_TO_MEM", nullptr, 'Y', S::kNone, ExpandRegister},
    {139, "CINSTR_LSHIFT_NO_C_MEM_TO_W", nullptr, 'Y', S::kNone, ExpandRegister},
    {140, "CINSTR_RSHIFT_NO_C_MEM_TO_MEM", nullptr, 'Y', S::kNone, ExpandRegister},
    {141, "CINSTR_RSHIFT_NO_C_MEM_TO_W", nullptr, 'Y', S::kNone, ExpandRegister},
    {142, "CINSTR_MEM1_TO_MEM2", nullptr, 'Y', S::kNone, ExpandMem1ToMem2},
    {160, "CINSTR_VAL_ADD_W_TO_W", nullptr, 'F', S::kNone, ExpandValueAndW},
    {161, "CINSTR_VAL_SUB_W_TO_W", nullptr, 'G', S::kNone, ExpandValueAndW},
    {163, "CINSTR_COMP_VAL_TO_W", nullptr, 'F', S::kNone, ExpandValueAndW},
    {164, "CINSTR_VAL_XOR_W_TO_W", nullptr, 'H', S::kNone, ExpandValueAndW},
    {165, "CINSTR_VAL_OR_W_TO_W", nullptr, 'R', S::kNone, ExpandOrAnd},
    {166, "CINSTR_VAL_AND_W_TO_W", nullptr, 'H', S::kNone, ExpandOrAnd},
    {167, "CINSTR_INC_VAL_TO_W", nullptr, 'H', S::kNone, ExpandValueAndW},
    {168, "CINSTR_DEC_VAL_TO_W", nullptr, 'H', S::kNone, ExpandValueAndW},
    {169, "CINSTR_LSHIFT_VAL_TO_W", nullptr, 'Y', S::kNone, ExpandShiftValue},
    {170, "CINSTR_RSHIFT_VAL_TO_W", nullptr, 'V', S::kNone, ExpandShiftValue},
    {171, "CINSTR_INC_MEM_TO_W_SKIP_IF_Z", nullptr, 'L', S::kNone, ExpandRegister},
    {172, "CINSTR_DEC_MEM_TO_W_SKIP_IF_Z", nullptr, 'L', S::kNone, ExpandRegister},
    {173, "CINSTR_MEM_SWAP_TO_W", nullptr, 'V', S::kNone, ExpandRegister},
    {174, "CINSTR_ADDR_TO_W", nullptr, 'L', S::kMapOperand, ExpandAddressToW},
    {175, "CINSTR_INDIRECT_BANK", nullptr, 'V', S::kNone, ExpandIndirectBank},
    {176, "CINSTR_VAL_MUL_W", nullptr, 'H', S::kNone, ExpandValueAndW},
    {182, "CINSTR_ADDR_HIGH_TO_W", nullptr, 'L', S::kMapOperand, ExpandAddressToW},
    {192, "CINSTR_INC_W", nullptr, 'I', S::kNone, ExpandIncW},
    {193, "CINSTR_GOTO_IF_Z", nullptr, 'J', S::kMapExtra, ExpandConditionalJump},
    {194, "CINSTR_GOTO_IF_NOT_Z", nullptr, 'J', S::kMapExtra, ExpandConditionalJump},
    {195, "CINSTR_GOTO_IF_C", nullptr, 'J', S::kMapExtra, ExpandConditionalJump},
    {196, "CINSTR_GOTO_IF_NOT_C", nullptr, 'J', S::kMapExtra, ExpandConditionalJump},
    {197, "CINSTR_NOP", nullptr, 'I', S::kNone, ExpandFixed<NOP>},
    {198, "CINSTR_CALL", nullptr, 'N', S::kCall, ExpandCall},
    {199, "CINSTR_GOTO", nullptr, 'O', S::kGoto, ExpandGoto},
    {200, "CINSTR_RETURN", nullptr, 'I', S::kNone, ExpandReturn},
    {201, "CINSTR_RETFIE", nullptr, 'V', S::kNone, ExpandRetfie},
    {202, "CINSTR_SLEEP", nullptr, 'V', S::kNone, ExpandFixed<SLEEP>},
    {203, "CINSTR_CLRW", nullptr, 'V', S::kNone, ExpandFixed<CLRW>},
    {204, "CINSTR_CLRWDT", "INSTR_", 'I', S::kNone, ExpandFixed<CLRWDT>},
    {205, "CINSTR_BRANCH_IF_C", nullptr, 'X', S::kBranch, ExpandBranch<BC, kC3>},
    {206, "CINSTR_BRANCH_IF_N", nullptr, 'X', S::kBranch, ExpandBranch<BN, kC3>},
    {207, "CINSTR_BRANCH_IF_NOT_C", nullptr, 'X', S::kBranch, ExpandBranch<BNC, kC3>},
    {208, "CINSTR_BRANCH_IF_NOT_N", nullptr, 'X', S::kBranch, ExpandBranch<BNN, kC3>},
    {209, "CINSTR_BRANCH_IF_NOT_OV", nullptr, 'X', S::kBranch, ExpandBranch<BNOV, kC3>},
    {210, "CINSTR_BRANCH_IF_NOT_Z", nullptr, 'X', S::kBranch, ExpandBranch<BNZ, kC3>},
    {211, "CINSTR_BRANCH_IF_OV", nullptr, 'X', S::kBranch, ExpandBranch<BOV, kC3>},
    {212, "CINSTR_BRANCH", nullptr, 'X', S::kBranch, ExpandBranch<BRA, kC123>},
    {213, "CINSTR_BRANCH_IF_Z", nullptr, 'X', S::kBranch, ExpandBranch<BZ, kC3>},
    {214, "CINSTR_RCALL", nullptr, 'N', S::kBranch, ExpandRcall},
    {215, "CINSTR_DAW", nullptr, 'I', S::kNone, ExpandFixedPic18<DAW>},
    {216, "CINSTR_POP", nullptr, 'V', S::kNone, ExpandFixedPic18<POP>},
    {217, "CINSTR_PUSH", nullptr, 'V', S::kNone, ExpandFixedPic18<PUSH>},
    {218, "CINSTR_RESET", nullptr, 'I', S::kNone, ExpandFixed<RESET>},
    {219, "CINSTR_LFSR", "INSTR_LBSR", 'V', S::kNone, ExpandLfsr},
    {220, "CINSTR_LBSR", nullptr, 'V', S::kNone, ExpandLbsr},
    {224, "CINSTR_TBLRD", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLRDx>},
    {225, "CINSTR_TBLRD_POST_INC", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLRDxp>},
    {226, "CINSTR_TBLRD_POST_DEC", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLRDxm>},
    {227, "CINSTR_TBLRD_PRE_INC", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLRDpx>},
    {228, "CINSTR_TBLWT", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLWTx>},
    {229, "CINSTR_TBLWT_POST_INC", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLWTxp>},
    {230, "CINSTR_TBLWT_POST_DEC", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLWTxm>},
    {231, "CINSTR_TBLWT_PRE_INC", nullptr, 'I', S::kNone, ExpandFixedPic18<TBLWTpx>},
    {256, "CINSTR_SP", nullptr, 'V', S::kNone, ExpandStackPointer},
    {272, "CINSTR_LABEL", nullptr, 'E', S::kLabel, ExpandLabel},
    {278, "CDBG_CONTEXT_SAVE", nullptr, 'I', S::kNone, ExpandContextSave},
    {279, "CDBG_CONTEXT_RESTORE", nullptr, 'I', S::kNone, ExpandContextRestore},
    {284, "CDBG_OPTIMIZATION", nullptr, 'I', S::kNone, ExpandOptimisation},
    {285, "CDBG_CODE_DEP", nullptr, 'I', S::kNone, ExpandCodeDependency},
    {8192, "CINSTR_ARITH_RSHIFT_MEM_TO_MEM", nullptr, 'Y', S::kNone, ExpandRegister},
    {8193, "CINSTR_ARITH_RSHIFT_MEM_TO_W", nullptr, 'Y', S::kNone, ExpandRegister},
    {8194, "CINSTR_LOGICAL_LSHIFT_MEM_TO_MEM", nullptr, 'Y', S::kNone, ExpandRegister},
    {8195, "CINSTR_LOGICAL_LSHIFT_MEM_TO_W", nullptr, 'Y', S::kNone, ExpandRegister},
    {8196, "CINSTR_LOGICAL_RSHIFT_MEM_TO_MEM", nullptr, 'Y', S::kNone, ExpandRegister},
    {8197, "CINSTR_LOGICAL_RSHIFT_MEM_TO_W", nullptr, 'Y', S::kNone, ExpandRegister},
    {8272, "CINSTR_NUM_TO_PCLATH", nullptr, 'Y', S::kNone, ExpandNumToPclath},
    {8288, "CINSTR_ADD_NUM_TO_FSR", nullptr, 'Y', S::kNone, ExpandAddNumToFsr},
    {8320, "CINSTR_IDX_INDF_TO_W", nullptr, 'Y', S::kNone, ExpandIndexedIndirect},
    {8321, "CINSTR_W_TO_IDX_INDF", "INSTR_IDX_INDF_TO_W", 'Y', S::kNone, ExpandIndexedIndirect},
    {8448, "CINSTR_RELATIVE_W_BRANCH", nullptr, 'X', S::kNone, ExpandFixedEnhanced<BRW>},
    {8449, "CINSTR_RELATIVE_W_CALL", nullptr, 'X', S::kNone, ExpandFixedEnhanced<CALLW>},
    {0xFFF0, "CINSTR_SCOPE_BEGIN", nullptr, 'B', S::kNone, ExpandScopeBegin},
    {0xFFF1, "CINSTR_SCOPE_END", nullptr, 'C', S::kNone, ExpandScopeEnd},
    {0xFFF2, "CINSTR_LABEL_ADDR_TO_W", nullptr, 'M', S::kLabelAddress, ExpandLabelAddrToW},
    {0xFFF3, "CINSTR_AVOID_CODE_BOUNDARY_BEGIN", "INSTR_AVOID_BOUNDARY_BEGIN", 'D', S::kNone, ExpandAvoidBegin},
    {0xFFF4, "CINSTR_AVOID_CODE_BOUNDARY_END", "INSTR_AVOID_BOUNDARY_END", 'D', S::kNone, ExpandAvoidEnd},
    {0xFFF5, "CINSTR_JUMP_TABLE_BEGIN", nullptr, 'D', S::kNone, ExpandTableMarker<JMP_TABLE_BEGIN>},
    {0xFFF6, "CINSTR_JUMP_TABLE_ENTRY", nullptr, 'D', S::kNone, ExpandTableMarker<JMP_TABLE_ENTRY>},
    {0xFFF7, "CINSTR_JUMP_TABLE_END", nullptr, 'D', S::kNone, ExpandTableMarker<JMP_TABLE_END>},
};

// Kept apart from kRows so that the search cannot find it as an ordinary entry. It is returned for
// gaps in either part of the code range, including code 0.
const PseudoRow kUnrecognisedRow = {0, "CINSTR_UNRECOGNISED", nullptr, 'A', S::kNone, ExpandUnrecognised};

}  // namespace

// Returns a reference to a row with static lifetime, so callers may keep it, and there is no null
// case to test for.
const PseudoRow& PseudoRowOf(uint16_t code) {
  // The instruction codes below 512 (the most of them) by a table, each
  // with its row; the others by a search over the sorted rows.
  constexpr uint16_t kIndexed = 512;
  static const std::vector<const PseudoRow*> by_code = [] {
    // Every slot starts as the unrecognised row, so a gap such as code 300 needs no further test
    // at lookup.
    std::vector<const PseudoRow*> rows(kIndexed, &kUnrecognisedRow);
    // Filling from the back lets the first of two rows with the same code win, which is also the
    // one lower_bound would find. The lambda runs once, on the first call.
    for (auto it = std::rbegin(kRows); it != std::rend(kRows); ++it)
      if (it->code < kIndexed) rows[it->code] = &*it;
    return rows;
  }();
  if (code < kIndexed) return *by_code[code];
  auto it = std::lower_bound(std::begin(kRows), std::end(kRows), code,
                             [](const PseudoRow& row, uint16_t c) { return row.code < c; });
  // lower_bound stops at the first row not below the code, which may be a larger one. For 8200 it
  // stops at 8272, so the code has to be compared before the row is accepted.
  if (it != std::end(kRows) && it->code == code) return *it;
  return kUnrecognisedRow;
}

// Must be called before the expansions that depend on it, since ExpandNumToW reads the resolver at
// the moment it expands. Setting it again replaces the earlier one for everything expanded
// afterwards.
void SetPrototypeResolver(PrototypeResolver resolver) { Resolver() = resolver; }

}  // namespace linker
}  // namespace tarvix
