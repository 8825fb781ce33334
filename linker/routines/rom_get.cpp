/*
 * Builds the `__rom_get` routine as instruction records, one variant for the 14-bit cores and one
 * for the PIC18. Both multiply the object number by the fixed size of a jump-table entry and jump
 * into the table; the chosen entry loads that object's address, and a shared tail adds idx and
 * fetches the byte. With a single object the computed jump is left out and control falls into the
 * only entry. Numbers, labels and data follow the order of the object list, so label i marks
 * object i.
 */
#include "linker/routines/rom_get.h"

#include <iostream>
#include <vector>

#include "linker/model/rom_map.h"
#include "linker/model/var_table.h"
#include "linker/routines/routine_builder.h"

namespace tarvix {
namespace linker {

namespace {

using namespace instr;

// objNumb and idx are single bytes, so a call can select among at most 256 objects and 256 bytes
// within one.
constexpr size_t kMaxObjects = 256;
constexpr size_t kMaxObjectBytes = 256;

// Numbers the objects in order and takes a label for each; false after
// the message when there are too many.
bool NumberObjects(const RomObjects& objects, CRoutineBuilder& routine, std::vector<uint32_t>* labels) {
  bool ok = true;
  uint32_t number = 0;
  for (const auto& object : objects) {
    // Equality reports once, at the 257th object; the loop then goes on so that labels still gets
    // one entry per object, which the builders index without a check.
    if (number == kMaxObjects) {
      std::cout.flush();
      std::cerr << "Error: ROM data max number of objects(256) exceeded!" << std::endl;
      ok = false;
    }
    VarTable().SetRomIndex(object->id, number++);
    labels->push_back(routine.NewLabel());
  }
  return ok;
}

}  // namespace

CObjFunction* BuildRomGetPic16(std::list<CObjFunction*>& functions, const RomObjects& objects) {
  CRoutineBuilder routine("__rom_get");
  CObjVar* number = routine.AddParam("objNumb");
  CObjVar* idx = routine.AddParam("idx");
  CObjVar* address = routine.AddLocal("romAddr", 2);  // [0] high, [1] low
  const bool several = objects.size() > 1;
  const bool large = RomMap().top() > 0x800;
  const uint32_t table = routine.NewLabel(), tail = routine.NewLabel(), jump_table = routine.NewLabel();
  auto carry_into_high = [&] {
    routine.Bit(INSTR_TEST_BIT_SKIP_IF_CLR, kRegStatus, kCarryBit);
    routine.Var(INSTR_INC_MEM, address, 0);
  };

  // The computed jump relies on each entry keeping its exact length, so optimisation stays off
  // until the tables are written.
  routine.Optimisation(false);
  if (several) {
    routine.Var(INSTR_MEM_TO_W, number);
    routine.Var(INSTR_W_TO_MEM, address, 1);
    routine.Var(INSTR_CLR_MEM, address, 0);
    // The rotates pass through carry, so it is cleared first; the high byte's rotate leaves it
    // clear again for the second round. Number 200 becomes 800 (high 3, low 0x20), at four
    // instructions per entry.
    routine.Bit(INSTR_CLR_BIT, kRegStatus, kCarryBit);
    for (int twice = 0; twice < 2; ++twice) {
      routine.Var(INSTR_LSHIFT_MEM_TO_MEM, address, 1);
      routine.Var(INSTR_LSHIFT_MEM_TO_MEM, address, 0);
    }
    if (large) {
      // Entries of six instructions: each addition carries on its own.
      for (int twice = 0; twice < 2; ++twice) {
        // W still holds the number, so two additions turn 4n into 6n: number 3 gives 12, then 15,
        // then 18.
        routine.Var(INSTR_MEM_ADD_W_TO_MEM, address, 1);
        carry_into_high();
      }
    }
    routine.LabelByteToW(table, kLow);
    routine.Var(INSTR_MEM_ADD_W_TO_MEM, address, 1);
    carry_into_high();
    routine.LabelByteToW(table, kHigh);
    routine.Var(INSTR_VAL_ADD_W_TO_W, address, 0);
    routine.Reg(INSTR_W_TO_MEM, kRegPclath);
  }
  routine.Var(INSTR_MEM_TO_W, idx);
  // address[0] can take idx only now that the table's high byte has gone to PCLATH. From here the
  // pair swaps roles: [0] becomes the low byte of the data address, [1] the high byte.
  routine.Var(INSTR_W_TO_MEM, address, 0);
  if (several) {
    routine.Var(INSTR_MEM_TO_W, address, 1);
    // Writing PCL makes the jump and takes the upper address bits from PCLATH, which must
    // therefore be loaded already.
    routine.Reg(INSTR_W_TO_MEM, kRegPcl);
  }
  routine.Label(table);
  routine.Num(kCodeJumpTableBegin, jump_table);
  std::vector<uint32_t> labels;
  bool ok = NumberObjects(objects, routine, &labels);
  for (size_t i = 0; i < labels.size(); ++i) {
    const bool last = i + 1 == labels.size();
    routine.Num(kCodeJumpTableEntry, jump_table);
    // GOTO holds 11 address bits, so past 0x800 words the page of tail must be in PCLATH first.
    // The last entry needs neither, since it runs straight into tail.
    if (!last && large) {
      routine.LabelByteToW(tail, kHigh);
      routine.Reg(INSTR_W_TO_MEM, kRegPclath);
    }
    routine.LabelByteToW(labels[i], kHigh);
    routine.Var(INSTR_W_TO_MEM, address, 1);
    // The low byte stays in W across the GOTO; tail adds it to idx.
    routine.LabelByteToW(labels[i], kLow);
    if (!last) routine.Emit(INSTR_GOTO, kModeNone, tail);
  }
  routine.Num(kCodeJumpTableEnd, jump_table);

  routine.Label(tail);
  routine.Var(INSTR_MEM_ADD_W_TO_MEM, address, 0);
  // Carrying into the high byte lets an object's RETLW table cross a 256-word boundary.
  routine.Bit(INSTR_TEST_BIT_SKIP_IF_CLR, kRegStatus, kCarryBit);
  routine.Var(INSTR_INC_MEM, address, 1);
  routine.Var(INSTR_MEM_TO_W, address, 1);
  routine.Reg(INSTR_W_TO_MEM, kRegPclath);
  routine.Var(INSTR_MEM_TO_W, address, 0);
  routine.Reg(INSTR_W_TO_MEM, kRegPcl);

  size_t i = 0;
  for (const auto& object : objects) {
    routine.Label(labels[i++]);
    for (size_t b = 0; b < object->data.size(); ++b) {
      if (b == kMaxObjectBytes) {
        std::cout.flush();
        std::cerr << "Error: ROM data max size of 255 bytes exceeded!" << std::endl;
        ok = false;
      }
      routine.Num(INSTR_RETLW, object->data[b]);
    }
  }
  routine.Optimisation(true);
  routine.Op(INSTR_RETURN);
  CObjFunction* function = routine.Finish(functions);
  return ok ? function : nullptr;
}

CObjFunction* BuildRomGetPic18(std::list<CObjFunction*>& functions, const RomObjects& objects) {
  CRoutineBuilder routine("__rom_get");
  CObjVar* number = routine.AddParam("objNumb");
  CObjVar* idx = routine.AddParam("idx");
  CObjVar* address = routine.AddLocal("romAddr", 3);  // entry offset low, high; idx
  const uint32_t table = routine.NewLabel(), tail = routine.NewLabel(), jump_table = routine.NewLabel();

  routine.Optimisation(false);
  routine.Var(INSTR_MEM_TO_W, idx);
  routine.Var(INSTR_W_TO_MEM, address, 2);
  if (objects.size() > 1) {
    routine.Var(INSTR_MEM_TO_W, number);
    routine.Var(INSTR_W_TO_MEM, address, 0);
    routine.Var(INSTR_CLR_MEM, address, 1);
    routine.Bit(INSTR_CLR_BIT, kRegStatus, kCarryBit);
    // Four doublings give 16 bytes per entry: six one-word instructions and a two-word GOTO.
    // Number 3 lands at table + 48.
    for (int times = 0; times < 4; ++times) {
      routine.Var(INSTR_LSHIFT_MEM_TO_MEM, address, 0);
      routine.Var(INSTR_LSHIFT_MEM_TO_MEM, address, 1);
    }
    routine.LabelByteToW(table, kLow);
    routine.Var(INSTR_MEM_ADD_W_TO_MEM, address, 0);
    routine.LabelByteToW(table, kHigh);
    routine.Var(INSTR_MEM_ADD_W_ADD_C_TO_MEM, address, 1);
    // PCLATU = upper byte + the carry (neither MOVLW nor CLRF touch C).
    routine.LabelByteToW(table, kUpper);
    routine.Reg(INSTR_CLR_MEM, kRegPclatu);
    routine.Reg(INSTR_MEM_ADD_W_ADD_C_TO_MEM, kRegPclatu);
    routine.Var(INSTR_MEM_TO_W, address, 1);
    routine.Reg(INSTR_W_TO_MEM, kRegPclath);
    routine.Var(INSTR_MEM_TO_W, address, 0);
    routine.Reg(INSTR_W_TO_MEM, kRegPcl);
  }
  routine.Label(table);
  routine.Num(kCodeJumpTableBegin, jump_table);
  std::vector<uint32_t> labels;
  bool ok = NumberObjects(objects, routine, &labels);
  for (size_t i = 0; i < labels.size(); ++i) {
    routine.Num(kCodeJumpTableEntry, jump_table);
    routine.LabelByteToW(labels[i], kUpper);
    routine.Reg(INSTR_W_TO_MEM, kRegTblptru);
    routine.LabelByteToW(labels[i], kHigh);
    routine.Reg(INSTR_W_TO_MEM, kRegTblptrh);
    routine.LabelByteToW(labels[i], kLow);
    routine.Reg(INSTR_W_TO_MEM, kRegTblptrl);
    if (i + 1 != labels.size()) routine.Emit(INSTR_GOTO, kModeNone, tail);
  }
  routine.Num(kCodeJumpTableEnd, jump_table);

  routine.Label(tail);
  routine.Var(INSTR_MEM_TO_W, address, 2);
  routine.Reg(INSTR_MEM_ADD_W_TO_MEM, kRegTblptrl);
  routine.Bit(INSTR_TEST_BIT_SKIP_IF_CLR, kRegStatus, kCarryBit);
  routine.Reg(INSTR_INC_MEM, kRegTblptrh);
  // INCF sets carry on the PIC18, so this test sees whether TBLPTRH itself wrapped: 0x01FFF8 plus
  // 0x10 gives low 0x08, high 0x00, upper 0x02.
  routine.Bit(INSTR_TEST_BIT_SKIP_IF_CLR, kRegStatus, kCarryBit);
  routine.Reg(INSTR_INC_MEM, kRegTblptru);
  routine.Num(INSTR_TBLRD, 0);
  routine.Reg(INSTR_MEM_TO_W, kRegTablat);
  routine.Op(INSTR_RETURN);

  size_t i = 0;
  for (const auto& object : objects) {
    routine.Label(labels[i++]);
    const std::vector<uint8_t>& data = object->data;
    for (size_t b = 0; b < data.size(); b += 2) {
      if (b >= kMaxObjectBytes) {
        std::cout.flush();
        std::cerr << "Error: ROM data max size of 256 bytes exceeded!" << std::endl;
        ok = false;
      }
      // The low byte of a word has the even address, so byte b sits at label + b. Data 1, 2, 3
      // becomes 0x0201, 0x0003, the odd end padded with zero.
      const uint32_t word = data[b] | (b + 1 < data.size() ? data[b + 1] << 8 : 0);
      routine.Num(INSTR_DIRECT, word);
    }
  }
  routine.Optimisation(true);
  routine.Op(INSTR_RETURN);
  CObjFunction* function = routine.Finish(functions);
  return ok ? function : nullptr;
}

}  // namespace linker
}  // namespace tarvix
