// Texts of types for dumps and messages, and the shape changes of a type
// variable that never touch a registered type.
#pragma once

#include <string>
#include <vector>

#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

std::string const_prefix_text(bool is_const);
std::string volatile_prefix_text(bool is_volatile);
// "<return> (*)(<param>,<param>)" from the types' names.
std::string make_fptr_type_name(const IDatatype& return_type,
                                const std::vector<DatatypePtr>& param_types);
// Runs of blanks between words become one blank; leading and trailing
// blanks go. A null text gives the empty text.
std::string normalize_blanks(const char* text);

// Each replaces the type by a fresh clone without one pointer level (or
// reference); false and the type unchanged when there is none.
bool strip_ptr(DatatypePtr& type);
bool strip_ref(DatatypePtr& type);
// The same for a caller that only reads the answer and drops it: a
// struct's stripped clone is made once and handed to each later caller,
// which takes as many ids as the clone took.
bool strip_ptr_to_read(DatatypePtr& type);
bool strip_ref_to_read(DatatypePtr& type);
// Whether the values of a type are const (volatile): its own flag or, for
// a typedef's name, its target's ("const u8" is an alias of u8 whose
// target is a const unsigned char).
bool carries_const(const IDatatype& type);
bool carries_volatile(const IDatatype& type);
// Whether the type was written with the name of a typedef declared
// volatile, itself or through the typedefs it names ("vu8 *" after
// "typedef volatile u8 vu8"). Only template arguments read it.
bool names_volatile_typedef(const IDatatype& type);
// The type whose const flag says whether a value of the type is const: for
// an alias of a type that is no pointer or reference ("const char") its
// target, else the type itself.
DatatypePtr const_carrier(const DatatypePtr& type);

}  // namespace halcyra
}  // namespace tarvix
