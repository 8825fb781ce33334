// Faults that end the whole assembly line rather than one alternative of it:
// a leftover text would otherwise be ignored, and "movlw 4/0" would quietly
// become "movlw 4". The line compiler catches them and reports the text.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tarvix {
namespace ardix {

class AsmLineError : public std::runtime_error {
 public:
  explicit AsmLineError(const std::string& text) : std::runtime_error(text) {}
};

// Right-grouping operators recurse once per operator, so a long or deeply
// nested expression would exhaust the stack. A line compiler holds a guard
// for the length of its parse; the expression rules measure how far the
// stack has grown below it and end the line when the budget is spent.
class AsmStackGuard {
 public:
  AsmStackGuard();
  ~AsmStackGuard();
  AsmStackGuard(const AsmStackGuard&) = delete;
  AsmStackGuard& operator=(const AsmStackGuard&) = delete;

 private:
  const char* previous_;
};

// Throws AsmLineError when the stack below the innermost guard has grown
// past the budget; does nothing outside a guard.
void CheckAsmStackDepth();

constexpr std::size_t kAsmStackBudget = 256 * 1024;

}  // namespace ardix
}  // namespace tarvix
