#pragma once

// The texts an evaluation can fail with. They are thrown as plain C strings
// (a failure without a text is the thrown integer 0) and copied into the
// host's error buffer, which holds 40 bytes: keep every text shorter.
namespace tarvix {
namespace exprion {

constexpr const char* kCallbacksNotSet = "fatal internal error: callbacks not set";
constexpr const char* kIllegalOperation = "illegal operation";
constexpr const char* kIncompatibleOperands = "incompatible operands";
constexpr const char* kDivisionByZero = "division by zero";
constexpr const char* kDivisionOverflow = "division overflow";
constexpr const char* kTooDeeplyNested = "expression nested too deeply";
constexpr const char* kCantGetIndex = "can't getindex of the object";
constexpr const char* kInvalidDimensions = "invalid number of dimensions";
// An object behind a null pointer is refused rather than read.
constexpr const char* kNullPointer = "null pointer";
// The host wrote more extents than the evaluator's buffer holds.
constexpr const char* kTooManyDimensions = "too many array dimensions";

// A failure that carries no text: the host did not answer, or a value
// cannot be used where it stands.
[[noreturn]] inline void FailSilently() { throw 0; }
[[noreturn]] inline void Fail(const char* message) { throw message; }

}  // namespace exprion
}  // namespace tarvix
