/*
 * Gives the opcodes of a list their addresses and, with those addresses, rewrites jumps into
 * shorter ones. Placing runs once over the whole list and again from each avoid-boundary region
 * that needs padding, so later regions are judged by their moved addresses. The fit check and the
 * shortening read the addresses of the last placement and do not update them. Replacing a jump
 * changes sizes, so the addresses are stale until the list is placed again.
 */
#include "linker/back/placement/code_placement.h"

#include <iterator>
#include <unordered_set>

#include "linker/model/label_registry.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kStatusId = 0xFF000001;

COpcodeList::iterator FindRegionEnd(COpcodeList& list, COpcodeList::iterator begin) {
  for (auto at = std::next(begin); at != list.end(); ++at) {
    if ((*at)->kind() == kAVOID_CODE_BOUNDARY_BEGIN)
      throw CGeneralException("Error: Avoid Code Boundarys cannot be nested");
    if ((*at)->kind() == kAVOID_CODE_BOUNDARY_END) return at;
  }
  throw CGeneralException("Error: No matching Avoid Code Boundary End");
}

uint32_t PlaceFrom(COpcodeList& list, COpcodeList::iterator from, uint32_t address) {
  for (auto at = from; at != list.end(); ++at) address = (*at)->Place(address);
  return address;
}

// The short branch that stands for "skip over GOTO" on that STATUS bit.
COPCODE* ShortBranchFor(const COPCODE& skip, const LABEL_USER& jump) {
  const bool on_clear = skip.kind() == kBTFSC;  // skipped when clear: branch when set
  const PosOperand& pos = skip.position;
  CBranchOpcode* branch = nullptr;
  // Null for bits without a conditional branch, such as bit 1; the caller then keeps the pair.
  // Otherwise the caller takes over the new opcode.
  switch (skip.bit.Get()) {
    case 0:
      branch = on_clear ? static_cast<CBranchOpcode*>(new BC(pos, jump.GetLabelName()))
                        : static_cast<CBranchOpcode*>(new BNC(pos, jump.GetLabelName()));
      break;
    case 2:
      branch = on_clear ? static_cast<CBranchOpcode*>(new BZ(pos, jump.GetLabelName()))
                        : static_cast<CBranchOpcode*>(new BNZ(pos, jump.GetLabelName()));
      break;
    case 3:
      branch = on_clear ? static_cast<CBranchOpcode*>(new BOV(pos, jump.GetLabelName()))
                        : static_cast<CBranchOpcode*>(new BNOV(pos, jump.GetLabelName()));
      break;
    case 4:
      branch = on_clear ? static_cast<CBranchOpcode*>(new BN(pos, jump.GetLabelName()))
                        : static_cast<CBranchOpcode*>(new BNN(pos, jump.GetLabelName()));
      break;
    default:
      return nullptr;
  }
  // The constructors get only the name; the id is carried over so that the branch refers to the
  // same label.
  branch->SetLabelId(jump.GetLabelId());
  return branch;
}

// Destination - GOTO address, when the destination is a placed label
// known to the label maps.
bool Distance(const LABEL_USER& jump, int32_t& distance) {
  COPCODE* target = nullptr;
  try {
    target = FindTargetLabel(jump);
  } catch (const CGeneralException&) {
    return false;
  }
  if (!target || !target->placed()) return false;
  // Subtracted unsigned and then made signed, so a destination behind the jump gives a negative
  // distance.
  distance = static_cast<int32_t>(target->address() - jump.address());
  return true;
}

// The instruction before `at`, past labels and markers; null at the start.
const COPCODE* PreviousInstruction(COpcodeList& list, COpcodeList::iterator at) {
  while (at != list.begin()) {
    --at;
    if ((*at)->size() > 0) return *at;
  }
  return nullptr;
}

}  // namespace

uint32_t PlaceCodeList(COpcodeList& list, uint32_t start) {
  bool has_region = false;
  for (COPCODE* op : list.items()) has_region |= op->kind() == kAVOID_CODE_BOUNDARY_BEGIN;
  uint32_t end = PlaceFrom(list, list.begin(), start);
  if (!has_region) return end;
  for (auto at = list.begin(); at != list.end(); ++at) {
    if ((*at)->kind() != kAVOID_CODE_BOUNDARY_BEGIN) continue;
    auto* begin = static_cast<AVOID_CODE_BOUNDARY_BEGIN*>(*at);
    auto region_end = FindRegionEnd(list, at);
    const int64_t b = begin->block;
    const int64_t v = begin->address();
    const int64_t p = begin->size();
    const int64_t e = (*region_end)->address();
    // e - v - p is the code length without padding. A region longer than its block is left alone,
    // and testing b first keeps zero out of the divisions below.
    if (b <= 0 || e - v - p > b) continue;
    // The region's last unit is at e - 1, so one that ends exactly on a boundary does not cross
    // it. With v = 250, b = 256 and 10 units of code, e is 260: 259 / 256 is 1, 250 / 256 is 0,
    // and the padding becomes 256 * 1 - 250 = 6.
    if ((e - 1) / b != v / b) {
      const int64_t padding = b * ((e - 1) / b) - v;
      // A padding once set never shrinks.
      if (padding > p) {
        begin->set_size(static_cast<int>(padding));
        if (static_cast<size_t>(padding) * BytesPerAddressUnit() > begin->code_capacity())
          begin->AllocateCodeBuffer(static_cast<size_t>(padding) * BytesPerAddressUnit());
      }
      // Everything from this marker on moves, so regions further down are tested with their new
      // addresses.
      end = PlaceFrom(list, at, static_cast<uint32_t>(v));
    }
  }
  return end;
}

bool AvoidBoundariesFit(COpcodeList& list) {
  for (auto at = list.begin(); at != list.end(); ++at) {
    if ((*at)->kind() != kAVOID_CODE_BOUNDARY_BEGIN) continue;
    auto* begin = static_cast<AVOID_CODE_BOUNDARY_BEGIN*>(*at);
    auto region_end = FindRegionEnd(list, at);
    // The current padding is left out, so it does not count against the region; a length equal to
    // the boundary still fits.
    const int64_t length =
        static_cast<int64_t>((*region_end)->address()) - begin->address() - begin->size();
    if (length > begin->block) return false;
  }
  return true;
}

bool ShortenBranches(COpcodeList& list) {
  bool changed = false;
  bool optimise = true;
  // The list's own labels, read when first asked for: this pass turns
  // branches into others and never moves a label.
  std::unordered_set<const COPCODE*> labels;
  bool labels_read = false;
  for (auto at = list.begin(); at != list.end(); ++at) {
    COPCODE* x = *at;
    if (x->kind() == kOPTIMISE_OFF) optimise = false;
    if (x->kind() == kOPTIMISE_ON) optimise = true;
    if (!optimise) continue;
    auto next = std::next(at);
    const bool status_skip =
        (x->kind() == kBTFSC || x->kind() == kBTFSS) && x->GetRegisterId() == kStatusId;
    // A skip just before the pair skips the BTFSS alone and lands on the
    // GOTO; one branch in the pair's place would be skipped whole.
    if (status_skip && next != list.end() && (*next)->kind() == kGOTO) {
      const COPCODE* before = PreviousInstruction(list, at);
      // Only the pair is left alone; the next round meets the GOTO on its own and may still make
      // it a BRA.
      if (before && IsSkipInstruction(before)) continue;
      auto* jump = static_cast<GOTO*>(*next);
      int32_t distance = 0;
      // Measured from the GOTO, while the branch will stand at the skip, 2 bytes earlier. Its
      // reach of -254 to 256 bytes from its own address thus becomes -256 to 254 here.
      if (Distance(*jump, distance) && distance >= -256 && distance <= 254) {
        if (COPCODE* branch = ShortBranchFor(*x, *jump)) {
          *at = branch;
          delete x;
          list.Erase(next);
          changed = true;
          // x is deleted by now, so the GOTO test below must not be reached.
          continue;
        }
      }
    }
    // A skip whose bit has no branch also comes here: it is passed over, and its GOTO gets its own
    // turn.
    if (x->kind() != kGOTO) continue;
    auto* jump = static_cast<GOTO*>(x);
    COPCODE* target = nullptr;
    try {
      target = FindTargetLabel(*jump);
    } catch (const CGeneralException&) {
      continue;
    }
    // Only a LABEL of this very list: a function's start may move apart.
    if (!target || target->kind() != kLABEL || !target->placed()) continue;
    if (!labels_read) {
      for (COPCODE* op : list)
        if (op->kind() == kLABEL) labels.insert(op);
      labels_read = true;
    }
    if (labels.count(target) == 0) continue;
    const int32_t distance = static_cast<int32_t>(target->address() - jump->address());
    if (distance < kBraReachBack || distance > kBraReachAhead) continue;
    BRA* bra = new BRA(jump->position, jump->GetLabelName());
    bra->SetLabelId(jump->GetLabelId());
    *at = bra;
    delete jump;
    changed = true;
  }
  return changed;
}

}  // namespace linker
}  // namespace tarvix
