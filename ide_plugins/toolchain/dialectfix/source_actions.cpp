/*
 * Turns the constructs the source grammar recognises into queued text replacements. The include
 * action opens the way: it sets dialect_found and loads the register table, and the name action
 * does nothing before that flag is set, while interrupt declarations are rewritten regardless of
 * it. The actions share the converter state, and with detect_only set they queue nothing.
 */
#include "source_actions.h"

#include "converter_state.h"
#include "target_header.h"

namespace dialectfix {

namespace {

const char* const kVendorDeviceHeaders[] = {"PIC.H", "PIC18.H", "HTC.H"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Queue(const char* first, const char* last, std::string text) {
  converter().replacement_list.push_back({first, static_cast<size_t>(last - first), std::move(text)});
}

}  // namespace

converter_state& converter() {
  static converter_state state;
  return state;
}

void ht_include_action(const char* first, const char* last) {
  converter_state& state = converter();
  // Only the first vendor include of a source is handled.
  if (state.dialect_found) return;
  // The comparison runs on an upper-case copy, so pic18.h matches PIC18.H; first and last still
  // mark the original spelling for the rewrite.
  std::string name(first, last);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  bool vendor = false;
  for (const char* header : kVendorDeviceHeaders) vendor = vendor || name == header;
  if (!vendor) return;
  // Set before the detect_only test, so that a run which only detects still reports its find.
  state.dialect_found = true;
  if (state.detect_only) return;
  Queue(first, last, "system.h");
  load_target_header();
}

void ht_inter_action(const char* first, const char* last) {
  if (!converter().detect_only) Queue(first, last, "void interrupt");
}

void ht_inter_low_action(const char* first, const char* last) {
  if (!converter().detect_only) Queue(first, last, "void interrupt_low");
}

// The result points into candidates, so it is valid only while that vector lives unchanged. The
// name must not be empty, since its last character is read.
const register_entry* choose_bit_register(const std::string& name, const std::vector<register_entry>& candidates) {
  if (candidates.size() == 1) return &candidates[0];
  if (IsDigit(name.back())) {
    // RB0 belongs to the register whose name ends in 0 too; the first
    // candidate is not considered.
    for (size_t i = 1; i < candidates.size(); ++i)
      if (!candidates[i].name.empty() && candidates[i].name.back() == name.back()) return &candidates[i];
    return nullptr;
  }
  const register_entry* lettered = nullptr;
  int lettered_count = 0;
  for (const register_entry& candidate : candidates) {
    if (candidate.name.empty() || IsDigit(candidate.name.back())) continue;
    lettered = &candidate;
    ++lettered_count;
  }
  if (lettered_count == 1) return lettered;
  if (lettered_count > 1) return nullptr;
  const register_entry* smallest = nullptr;
  for (const register_entry& candidate : candidates) {
    if (candidate.name.empty()) continue;
    // The strict comparison keeps the earliest of equal endings.
    if (!smallest || static_cast<unsigned char>(candidate.name.back()) < static_cast<unsigned char>(smallest->name.back()))
      smallest = &candidate;
  }
  return smallest;
}

void ht_id_action(const char* first, const char* last) {
  const converter_state& state = converter();
  // Only names after the vendor include are renamed.
  if (state.detect_only || !state.dialect_found) return;
  std::string name(first, last);
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_')) return;

  register_entry entry;
  // A register's own location wins over a bit name: with portb at PORTB holding RB0, PORTB becomes
  // portb and RB0 becomes portb.RB0.
  if (find_by_location(name, &entry)) {
    Queue(first, last, entry.name);
    return;
  }
  std::vector<register_entry> candidates;
  if (!collect_by_bit(name, &candidates)) return;
  if (const register_entry* chosen = choose_bit_register(name, candidates)) Queue(first, last, chosen->name + "." + name);
}

}  // namespace dialectfix
