/*
 * Adds the code that takes a function back to its callers through a software call stack, placed
 * right before the function's end marker. A single call needs just a label and a jump to the one
 * return point; several calls get a computed jump into a table of GOTOs, selected by the
 * function's return index variable. The entry label's id is left in the function object for other
 * code to jump to. Table entries follow the order of return_label_ids, so index values must be
 * handed out in that same order.
 */
#include <string>

#include "linker/back/finishing/skip_passes.h"
#include "linker/back/calls/software_stack.h"
#include "linker/model/code_blocks.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/register_file.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

constexpr size_t kMaxReturnPoints = 256;
// The long form below scales by 4 bytes per PIC18 entry, so 62 entries take 248 bytes and leave 8
// of a 256-byte block for the dispatch instructions.
constexpr size_t kMaxShortTable = 62;

GOTO* BackTo(const PosOperand& pos, uint32_t label) {
  auto* jump = new GOTO(pos, U32Operand(label), 1);
  jump->mode.Set(2);
  return jump;
}

}  // namespace

void BuildReturnTable(CCodeBlock& block) {
  CObjFunction* f = block.function;
  if (!f) return;
  COpcodeList& list = block.opcodes;
  auto at = list.begin();
  // A block with no return instruction, or no end marker behind one, is left unchanged.
  while (at != list.end() && !((*at)->kind() == kRETURN || (*at)->kind() == kRETLW || (*at)->kind() == kRETFIE))
    ++at;
  while (at != list.end() && (*at)->kind() != kFUNCTION_END) ++at;
  if (at == list.end()) return;
  const PosOperand pos = (*at)->position.Snapshot();
  const uint32_t ret = IdMap().NewInternalId();
  f->return_dispatch_label_id = ret;
  const std::list<uint32_t>& points = f->call_info.return_label_ids;
  auto add = [&](COPCODE* op) { InsertBefore(list, at, op); };

  if (!(f->call_info.call_count > 1 || f->name == "Sys_Yield")) {
    if (points.empty()) return;
    add(new LABEL(pos, U32Operand(ret), 1));
    add(BackTo(pos, points.front()));
    return;
  }
  const size_t n = points.size();
  if (n > kMaxReturnPoints)
    throw CGeneralException("Software call stack return table exceeds maxium length of 256 entries in function:'" +
                            f->name + "'");
  const uint32_t index = f->return_index_var_id;
  const bool pic18 = Core() == kPic18 || Core() == kPic18Ext;
  const uint32_t table = IdMap().NewInternalId();
  // The entries are GOTOs in a row reached by a computed jump; to the pattern optimiser, each one
  // behind a GOTO would look unreachable.
  add(new OPTIMISE_OFF(pos));
  if (n <= kMaxShortTable || !pic18) {
    // Adding to PCL does not carry into PCLATH, so dispatch code and table must share one
    // 256-address block. The index is added as it stands, with no scaling here.
    add(new AVOID_CODE_BOUNDARY_BEGIN(pos, 256));
    add(new LABEL(pos, U32Operand(ret), 1));
    add(new MOV_LBL_ADDR_W(pos, U32Operand(table), 1));
    add(new MOVWF(pos, U32Operand(kPclathId), I32Operand(0)));
    add(new MOVF(pos, U32Operand(index), I32Operand(0), U8Operand(0)));
    add(new ADDWF(pos, U32Operand(kPclId), I32Operand(0), U8Operand(1)));
  } else {
    const uint32_t la = IdMap().NewInternalId();
    const uint32_t lb = IdMap().NewInternalId();
    const uint32_t lc = IdMap().NewInternalId();
    add(new LABEL(pos, U32Operand(ret), 1));
    add(new MOV_LBL_ADDR_W(pos, U32Operand(table), 1));
    // The long form computes table + index * 4 in two bytes. Bits 6 and 7 of the index add 1 and 2
    // to the high byte, and are tested before the rotation below moves them. Index 200 has both
    // set: 200 * 4 = 0x320, so the high byte grows by 3.
    add(new BTFSC(pos, U32Operand(la), U32Operand(index), I32Operand(0), I32Operand(6)));
    add(new ADDLW(pos, 1));
    add(new LABEL(pos, U32Operand(la), 0));
    add(new BTFSC(pos, U32Operand(lb), U32Operand(index), I32Operand(0), I32Operand(7)));
    add(new ADDLW(pos, 2));
    add(new LABEL(pos, U32Operand(lb), 0));
    add(new MOVWF(pos, U32Operand(kPclathId), I32Operand(0)));
    // The first rotation writes back to the index variable, so its value is not kept; the second
    // leaves its result in W. For 200 that is 0x23, and the mask clears the wrapped-around bits to
    // give 0x20.
    add(new RLNCF(pos, U32Operand(index), I32Operand(0), U8Operand(1)));
    add(new RLNCF(pos, U32Operand(index), I32Operand(0), U8Operand(0)));
    add(new ANDLW(pos, 0xFC));
    add(new ADD_LBL_ADDR_W(pos, U32Operand(table), 0));
    // A carry from the low-byte sum goes into PCLATH before PCL is written, since that write
    // performs the jump.
    add(new BTFSC(pos, U32Operand(lc), U32Operand(kStatusId), I32Operand(0), I32Operand(0)));
    add(new INCF(pos, U32Operand(kPclathId), I32Operand(0), U8Operand(1)));
    add(new LABEL(pos, U32Operand(lc), 0));
    add(new MOVWF(pos, U32Operand(kPclId), I32Operand(0)));
  }
  add(new RET_TABLE_BEGIN(pos, static_cast<int32_t>(n)));
  add(new LABEL(pos, U32Operand(table), 0));
  for (uint32_t point : points) {
    add(new RET_TABLE_ENTRY(pos));
    add(BackTo(pos, point));
  }
  add(new RET_TABLE_END(pos));
  if (n <= kMaxShortTable || !pic18) add(new AVOID_CODE_BOUNDARY_END(pos));
  add(new OPTIMISE_ON(pos));
}

}  // namespace linker
}  // namespace tarvix
