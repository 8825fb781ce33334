// The symbol table of the COFF debug file: per source file its ".file",
// global variables, functions with their blocks and locals, and ".eof";
// once, after the first ".file", the tags that describe bit variables and
// the structure, union and class types. Type words carry COFF's
// fundamental type in the low 5 bits and 3-bit derived levels above.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "linker/model/object_model.h"
#include "linker/opcodes/opcode.h"
#include "linker/writers/coff_writer.h"

namespace tarvix {
namespace linker {

// Storage classes.
enum CoffClass : uint8_t {
  kCoffExternal = 2, kCoffStatic = 3, kCoffMemberOfStruct = 8, kCoffStructTag = 10, kCoffMemberOfUnion = 11,
  kCoffUnionTag = 12, kCoffBitField = 18, kCoffBlock = 100, kCoffFunction = 101, kCoffEndOfStruct = 102,
  kCoffFile = 103, kCoffEndOfFile = 107,
};
// Fundamental types and derived levels.
constexpr uint32_t kCoffNoType = 0xFFFFFFFF;
enum CoffType : uint32_t { kCoffVoid = 1, kCoffChar = 2, kCoffStruct = 8, kCoffUnion = 9 };
enum CoffDerived : uint32_t { kCoffPointer = 1, kCoffFunctionLevel = 2, kCoffArray = 3 };

// The fundamental type of a built-in data type id; kCoffNoType for any
// other id (the bit type included).
uint32_t MapBaseType(uint32_t type_id);
// The type with one derived level inserted as the newest.
uint32_t InsertDerivedLevel(uint32_t type, uint32_t level);
// The absolute, lexically normal form of a source file's path (it need not
// exist); empty when none can be formed.
std::string CoffFullPath(const std::string& path);

// Adds every symbol; throws CGeneralException for function and block
// markers that do not pair up.
void AddCoffSymbols(CCoffWriter& writer, const std::vector<COPCODE*>& elements, const CObjProgram& program,
                    bool verbose);

}  // namespace linker
}  // namespace tarvix
