/*
 * Writes the linked program as text, with the device include and the heap and variable EQUs ahead
 * of the code, and END as the last line.
 */
#include "linker/writers/assembly_writer.h"

#include "linker/model/register_file.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

void WriteAsmFile(std::ostream& out, const std::string& target_text, CodeBlocks& blocks) {
  out << "\tinclude \"P" << target_text << ".inc\"\n";
  RegisterFile().WriteHeapEqus(out);
  VarTable().WriteEquListing(out);
  blocks.WriteAsmCode(out);
  out << "\tEND\n";
}

void WriteListingFile(std::ostream& out, CodeBlocks& blocks) { blocks.WriteListingCode(out); }

}  // namespace linker
}  // namespace tarvix
