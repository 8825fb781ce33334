// Process-wide settings of one link, set once before the link (target
// binding, command line) and read by the opcode classes and passes.
#pragma once

#include <cstdint>

namespace tarvix {
namespace linker {

enum CoreFamily : int {
  kNoCore = 0,
  kPic16 = 1,     // 14-bit core
  kPic16Ext = 2,  // enhanced 14-bit core
  kPic18 = 3,
  kPic18Ext = 4,
};

struct LinkerSettings {
  int core_family = kNoCore;
  bool verbose = false;
  bool dev_mode = false;
  bool hide_source_positions = false;
  // -isrnoshadow: PIC18 interrupts do not use the shadow registers.
  bool isr_no_shadow = false;
  // -isrnocontext: no context save and restore in PIC18 interrupt routines.
  bool isr_no_context = false;
  // Off with -swcs: calls return through the software call stack.
  bool hardware_call_stack = true;
  // -dev obj: the object reader prints the sections it reads.
  bool object_trace = false;
  uint16_t pointer_size = 0;
  uint16_t array_index_size = 1;
  // RAM bank count of the target; family-1 bank selection writes both RP bits
  // only when there are more than two banks.
  int ram_bank_count = 0;
  // Hardware call-stack depth of the target; 0 when the target gives none.
  uint32_t hardware_stack_depth = 0;
  // Program memory of the target, first and last address.
  uint32_t program_memory_start = 0;
  uint32_t program_memory_end = 0;
  // The processor field of the COFF debug file; 0 when the device has none.
  uint32_t coff_processor_type = 0;
  // Code bytes the listing column holds (4 on PIC18, 2 otherwise).
  int listing_code_width = 2;
  // Heap layout values that literals may name by index 32..45.
  int32_t link_time_values[14] = {};
};

LinkerSettings& Settings();
inline int Core() { return Settings().core_family; }

// Sets the core family and what follows from it (listing width).
void SetCoreFamily(int family);

// The listing shows up to that many code bytes per opcode.
inline void SetListingCodeWidth(int bytes) { Settings().listing_code_width = bytes; }

// Program addresses count words on families 1 and 2 and bytes on family 3.
inline int BytesPerAddressUnit() { return Core() == kPic16 || Core() == kPic16Ext ? 2 : 1; }

}  // namespace linker
}  // namespace tarvix
