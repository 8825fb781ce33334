// Temporary block scopes for one expression or loop, and the small shared
// services of the translators: interrupt handler names and enum elements.
#pragma once

#include <cstdint>
#include <string>

namespace tarvix {
namespace ardix {

class CScope;
struct CEnumInfo;

// A scope entered for one step; its variables, types and enumerations end
// up in the scope that was current before, also when the step fails.
class NestedScope {
 public:
  NestedScope() = default;
  ~NestedScope() { Leave(); }
  NestedScope(const NestedScope&) = delete;
  NestedScope& operator=(const NestedScope&) = delete;

  void Enter();
  void Leave();
  CScope* saved() const { return saved_; }

 private:
  CScope* saved_ = nullptr;
};

inline void EnterNestedScope(NestedScope* record) { record->Enter(); }
inline void LeaveNestedScope(NestedScope* record) { record->Leave(); }

// "interrupt" or "interrupt_low", exactly; the flag tells the low one.
bool IsInterruptName(const std::string& name, bool* low_priority = nullptr);

// False when the enumeration has an element of that name already.
bool AddEnumElement(CEnumInfo* info, const std::string& name, int64_t value);

}  // namespace ardix
}  // namespace tarvix
