// The object container (.obj, and .lib = containers one after another): the
// one contract between the writers (Ardix, Zorbel, Ardix++ and Halcyra
// compilers) and the reader (the linker). Where a writer and the linker's
// reader ever gave a field two meanings, the reader's meaning is the one
// written down here, and every writer writes exactly that.
//
// All numbers are little-endian and unaligned. A "text" is a u16 byte count
// followed by that many bytes, no terminator (the count is the text length cut
// to 16 bits, and exactly that many bytes follow). Sections and records open
// with a one-byte Tag and close with kTagEnd.
//
// ---- Envelope (what lies on disk) -----------------------------------------
//   "VESKA"          5 bytes
//   u8  1            kEnvelopeVersion
//   u16 113          kFormatVersion
//   u32 L            body length, a multiple of 8 (and at least 8)
//   L bytes          the image followed by zero bytes up to the next multiple
//                    of 8, enciphered as a whole: Blowfish ECB, big-endian
//                    halves, the whole 41-byte key (object_key.h), no IV.
// Reader: wrong magic or envelope byte -> "Error: Bad .obj file header";
// version != 113 -> the incompatible-version message; L % 8 != 0 ->
// "Error: corrupted input file"; a body cut short -> failure without message.
//
// ---- Image (the deciphered body), in order --------------------------------
//  1. "VESKA".
//  2. Reserved block: kTagReserved; u8 compiler id (CompilerId); text; text;
//     u32; u32; kTagEnd. The reader reads exactly these fields (it does not
//     scan for a byte 2). The compiler id names the product in the link
//     header and switches on the BASIC type-name mapping for kCompilerZorbel.
//  3. kTagObjHeader; u16 kFormatVersion (113; 112 is refused).
//  4. kTagTarget; u8 core family byte (CoreFamilyByte); text: the LINK pragma
//     text, empty when none (the reader keeps it as the object's target name
//     and acts on nothing in it). An image without this tag has family 0 and
//     is refused by every target.
//  5. Optional: kTagClockFreq; u32 clock in Hz; kTagEnd. 0 or absent means no
//     clock; non-zero clocks of the objects of one link must agree.
//  6. Zero or more user-data records: kTagUserData; u32 address; u16 count n;
//     n x u32 values; kTagEnd. Always before the file section.
//  7. kTagFileSection; u16 count; per file: u32 file id, text path; kTagEnd.
//     Tag 15 (a list-strings section) is NOT part of the format: the reader
//     expects 12 or 4 here and refuses anything else ("Expected FILE_SECTION,
//     code:0x04"); writers never write it.
//  8. u8 data pointer size in bytes; u8 array index size in bytes. Both must
//     equal the linker's -sp / -idx values (a .obj is refused, a library
//     member is skipped silently).
//  9. kTagRomSection; u16 count; per ROM object: u32 id, u16 byte count, the
//     bytes; kTagEnd.
// 10. The global scope block (scope block below).
// 11. Zero or more function records.
// 12. kTagEnd (closes kTagObjHeader; the last byte of the image).
//
// Scope block: kTagScopeStart; u32 scope id; type section; variable section;
//   code section; kTagEnd.
// Type section: kTagStructSection; u16 count; per type a TypeRecord
//   (object_records.h) followed, for kinds 2, 3, 5, by a variable section of
//   its members, and for kind 6 by a variable section of its parameters (its
//   return variable first); kTagEnd.
// Variable section: kTagVarSection; u16 count; VarRecord each; kTagEnd.
// Code section: kTagCode; u16 element count; elements; kTagEnd. An element is
//   one OPCODE record or one nested scope block; the count counts OPCODE
//   records plus nested blocks (a nested block counts 1 however much it
//   holds). movff (code 142) is two consecutive OPCODE records, counted 2.
//   Only instruction codes the linker's pseudo-instruction table knows, and
//   operand modes 0 to 5.
// OPCODE record: kTagOpcode; u16 code; u8 mode; u32 source file id; u16 line;
//   u32 operand; u16 byte index; u32 extra; kTagEnd (21 bytes).
// Function record: kTagFunStart; u32 id; text name; u8 FunctionFlags; u32
//   source file id; u16 line; u32 return type id; u8 call-tree root flag;
//   u32 fixed address (kNoneId none); variable section of the parameters;
//   scope block of the body (scope id = function id); kTagEnd.
//   A defined function needs at least one OPCODE record carrying its own
//   source file id in its body, or the reader takes it for a prototype.
//
// ---- Ids -------------------------------------------------------------------
// Ids a file defines (files, ROM objects, types, variables, functions,
// scopes, labels) lie in 1 .. 0xEFFFFFFF and are unique within the file; 0
// means "no object" and is never a defined id (so a first file or ROM string
// is never numbered 0). Ids from 0xF0000000 up are global and never
// translated: the built-in types (kBuiltinTypes) and registers.
// Source-file, base-type (alias target), parent-variable and return-type ids
// must be defined before the record that uses them.
// "None" in a source-file, function or place field is kNoneId (0xFFFFFFFF),
// never 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvix {
namespace container {

constexpr char kMagic[] = "VESKA";
constexpr size_t kMagicLength = 5;
constexpr uint8_t kEnvelopeVersion = 1;
constexpr uint16_t kFormatVersion = 113;
constexpr size_t kEnvelopeHeaderLength = 12;

enum Tag : uint8_t {
  kTagObjHeader = 1,
  kTagEnd = 2,
  kTagFunStart = 3,
  kTagFileSection = 4,
  kTagVarSection = 5,
  kTagStructSection = 6,
  kTagOpcode = 7,
  kTagScopeStart = 8,
  kTagCode = 9,
  kTagRomSection = 10,
  kTagTarget = 11,
  kTagUserData = 12,
  kTagClockFreq = 13,
  kTagReserved = 14,
};

// The name the reader's messages give a tag ("OBJ_HEADER", "_END", ...);
// empty for tags without a name (11, 14) and unknown bytes.
const char* TagName(uint8_t tag);

// First byte of the reserved block. The Halcyra compilers have no entry of
// their own in the linker's product table: they write kCompilerNone, which
// leaves the link's compiler id to the other objects of the link (and the
// link header reads "Unknown!" when none gives one). Never 2 for a C
// compiler: 2 makes the reader rename BASIC type names.
enum CompilerId : uint8_t {
  kCompilerNone = 0,
  kCompilerArdix = 1,
  kCompilerZorbel = 2,
  kCompilerArdixPlusPlus = 3,
};

// Core family byte after kTagTarget. The enhanced 14-bit core is 161 in
// every writer (not 16): a 16 object links on both 14-bit targets, a 161
// object only on the enhanced one.
enum CoreFamilyByte : uint8_t {
  kCorePic16 = 16,
  kCorePic16Enhanced = 161,
  kCorePic18 = 18,
};

// Kind byte of a type record, as the reader reads it. Writers map their own
// kinds onto these: every scalar (integer, floating, bool, bit) is
// kKindSimple; an enum is written as its base integer type; a pointer typedef
// is the kind of what it points to with its pointer levels in the pointer
// level byte. kKindPointer is the reader's value for pointer types only (no
// writer of the suite emits it; a floating type must never be written as 1).
enum TypeKind : uint8_t {
  kKindSimple = 0,
  kKindPointer = 1,
  kKindStruct = 2,
  kKindUnion = 3,
  kKindEnum = 4,
  kKindClass = 5,
  kKindFunctionPointer = 6,
};

// Flags byte of a variable record.
enum VarFlags : uint8_t {
  kVarExtern = 0x01,
  kVarStatic = 0x02,
  kVarMemberOfParent = 0x04,  // place holds the parent variable's id
  kVarReference = 0x08,       // carried, not used by the reader
};

// Flags byte of a function record. Bit 0 is "extern", never "has no body":
// the reader tells a prototype by its body (see the function record above).
enum FunctionFlags : uint8_t {
  kFunExtern = 0x01,
  kFunStatic = 0x02,            // file-local; not a class member
  kFunTemplateInstance = 0x04,  // instance of a function template
};

// The byte after a function's return type id is the call-tree root flag:
// 1 when the function may be entered other than by a direct call (its
// address is taken, or it is a virtual method), else 0. It is not a use
// count.
constexpr uint8_t kNotRoot = 0;
constexpr uint8_t kCallTreeRoot = 1;

// "None" in source-file, function and place fields. Any other place value
// is a fixed address (for a bit-typed variable a bit address: byte * 8 +
// bit); with kVarMemberOfParent it is the parent variable's id, and
// kInLinearMemory marks an array of the enhanced core that waits for the
// linker to give it a run of linear memory ('far').
constexpr uint32_t kNoneId = 0xFFFFFFFF;
constexpr uint32_t kInLinearMemory = 0xFFFFFFFE;
constexpr uint16_t kNoLine = 0xFFFF;
// Alias-target field of a type record that is no typedef.
constexpr uint32_t kNoAliasTarget = 0;
// Ids from here up are global and never translated.
constexpr uint32_t kFirstGlobalId = 0xF0000000;
// Special-function register ids; variables with these ids are never written.
constexpr uint32_t kFirstRegisterId = 0xFF000001;
constexpr uint32_t kLastRegisterId = 0xFF000015;

// Instruction codes the container itself treats specially.
constexpr uint16_t kCodeMovff = 142;  // written as two OPCODE records
constexpr uint16_t kCodeLabel = 272;  // written with operand mode 0

constexpr uint8_t kMaxOperandMode = 5;

// Built-in data type names and the fixed ids the reader gives them. A writer
// spells its built-in types exactly so to get these ids; several names share
// one id.
struct BuiltinType {
  const char* name;
  uint32_t id;
};
extern const BuiltinType kBuiltinTypes[];
extern const size_t kBuiltinTypeCount;
// The fixed id of a built-in type name, or 0 when the name is no built-in.
uint32_t BuiltinTypeId(const char* name);

}  // namespace container
}  // namespace tarvix
