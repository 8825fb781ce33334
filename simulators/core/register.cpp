/*
 * Keeps registers in a map of address slots and finds them by name, bit name or pointer. The map
 * owns its registers: a mirrored one sits in several slots and is deleted when the last of them
 * lets it go. Put and RemoveSlot keep to that rule, and the destructor frees what remains.
 * CRegisterBit holds a plain pointer found through the map, so it must be bound again after its
 * register is replaced.
 */
#include "register.h"

#include <strings.h>

#include <algorithm>

namespace tarvix {
namespace sim {

CRegister::CRegister(const std::string& name, ChangedList* changed)
    : name_(name), changed_(changed) {}

void CRegister::SetBitName(int bit, const std::string& text) {
  if (bit < 0 || bit > 7) return;
  if (!bit_names_) bit_names_.reset(new std::array<std::vector<std::string>, 8>());
  std::string name = (!text.empty() && text[0] == '"') ? text.substr(1) : text;
  if (name.empty() || HasBitName(bit, name)) return;
  (*bit_names_)[bit].push_back(name);
}

bool CRegister::HasBitName(int bit, const std::string& name) const {
  if (!bit_names_ || bit < 0 || bit > 7) return false;
  for (const std::string& n : (*bit_names_)[bit])
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return true;
  return false;
}

CRegisterMap::CRegisterMap(uint32_t slots) : slots_(slots, nullptr) {}

CRegisterMap::~CRegisterMap() {
  // A mirrored register fills several slots: each is deleted once.
  std::vector<CRegister*> owned(slots_);
  std::sort(owned.begin(), owned.end());
  // Sorting has put equal pointers side by side, which unique needs. Empty slots leave a single
  // null, and deleting null does nothing.
  owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
  for (CRegister* r : owned) delete r;
}

void CRegisterMap::Put(uint32_t index, CRegister* reg) {
  if (index >= slots_.size()) return;
  if (slots_[index] && slots_[index] != reg) RemoveSlot(index);
  slots_[index] = reg;
}

void CRegisterMap::RemoveSlot(uint32_t index) {
  if (index >= slots_.size() || !slots_[index]) return;
  CRegister* r = slots_[index];
  // The slot is cleared before the search, or the search would find r right here and never delete
  // it.
  slots_[index] = nullptr;
  if (std::find(slots_.begin(), slots_.end(), r) == slots_.end()) delete r;
}

CRegister* CRegisterMap::FindByName(const std::string& name) const {
  for (CRegister* r : slots_)
    if (r && r->has_name() && strcasecmp(r->name().c_str(), name.c_str()) == 0) return r;
  return nullptr;
}

// The lowest slot wins, and mask is written only on a match: bit 3 gives 0x08.
CRegister* CRegisterMap::FindByBitName(const std::string& name, uint8_t* mask) const {
  for (CRegister* r : slots_) {
    if (!r || !r->has_bit_names()) continue;
    for (int bit = 0; bit < 8; ++bit) {
      if (r->HasBitName(bit, name)) {
        if (mask) *mask = static_cast<uint8_t>(1u << bit);
        return r;
      }
    }
  }
  return nullptr;
}

int CRegisterMap::IndexOf(const CRegister* reg) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i] == reg) return static_cast<int>(i);
  return -1;
}

void CRegisterMap::ClearAll() {
  for (size_t i = slots_.size(); i-- > 0;)
    if (slots_[i]) slots_[i]->Clear();
}

void CRegisterMap::archive(CArcStream& stream) {
  // Every non-empty slot, a mirrored register once per slot.
  for (CRegister* r : slots_)
    if (r) r->archive(stream);
}

bool CRegisterBit::Bind(const std::string& bit_name, const CRegisterMap& map) {
  reg_ = map.FindByBitName(bit_name, &mask_);
  return reg_ != nullptr;
}

}  // namespace sim
}  // namespace tarvix
