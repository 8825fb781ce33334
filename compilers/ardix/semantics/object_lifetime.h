// Constructor and destructor calls of struct, union and class objects: an
// object is a variable and a bit offset inside it (or inside what the
// variable points to).
#pragma once

#include <cstdint>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class COperand;
class CVar;

// The method of `type` taking only "this" (the destructor when the flag is
// set) called on the object; `code` unchanged when there is none.
COperand* CallObjectMethod(CDataType* type, CVar* var, uint16_t bit_offset, COperand* code,
                           bool destructor, const char* file, int line);
// The default constructor, or with none the bases' ones in order.
COperand* ConstructObject(CVar* var, CDataType* type, uint16_t bit_offset, COperand* code,
                          const char* file, int line);
// The destructor; through the object's virtual bytes when it is virtual and
// `allow_virtual` is set.
COperand* DestroyObject(CVar* var, CDataType* type, uint16_t bit_offset, COperand* code,
                        const char* file, int line, bool allow_virtual);

// Makes the model's scope exits and implicit constructors reach the calls
// above for as long as it lives.
class ObjectLifetimeServicesScope {
 public:
  ObjectLifetimeServicesScope();
  ~ObjectLifetimeServicesScope();
  ObjectLifetimeServicesScope(const ObjectLifetimeServicesScope&) = delete;
  ObjectLifetimeServicesScope& operator=(const ObjectLifetimeServicesScope&) = delete;
};

}  // namespace ardix
}  // namespace tarvix
