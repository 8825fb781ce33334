// The Call Tree Dump and the Function Resource Usage Dump.
#include <ostream>
#include <string>

#include "linker/back/calls/call_tree.h"
#include "linker/front/object_symbols.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

namespace {

using STACK_MANAGER::CCallBranch;
using STACK_MANAGER::CStackChangePoint;

// Writes one node and recurses into its callees, depth first. A function called from two places is
// written in full under each caller, because its visit count drops back to zero once it is done.
// Nothing breaks the line after a brace, so a callee's indentation follows its caller's opening
// brace on the same line.
void WriteTree(std::ostream& out, CCallBranch& node, int indent) {
  const std::string spaces(static_cast<size_t>(indent), ' ');
  const CObjFunction& f = *node.function;
  out << spaces << f.name << ":\"" << f.GetSourceFileName() << "\",line = " << f.source_line << "\n";
  out << spaces << "{";
  for (CCallBranch* callee : node.Callees()) {
    if (callee->visit != 0 || !callee->function) continue;
    // Raised while the callee is written, so that a recursion ends.
    ++callee->visit;
    WriteTree(out, *callee, indent + 2);
    --callee->visit;
  }
  out << spaces << "}";
}

}  // namespace

void CCallTree::WriteTreeDump(std::ostream& out) {
  out << "// Tarvix Linker Call Tree Dump\n\n";
  for (CStackChangePoint* point : CallRoot().elements) {
    // The elements list mixes calls with pushes and pops, so the kind must be tested before the
    // downcast.
    if (point->kind != CStackChangePoint::kCallBranch) continue;
    auto* node = static_cast<CCallBranch*>(point);
    if (!node->function) continue;
    node->visit = 0;
    WriteTree(out, *node, 0);
  }
}

void CCallTree::WriteResourceDump(std::ostream& out, uint32_t global_ram_bits) {
  out << "// Tarvix Linker Function Resource Usage Dump\n\n";
  // Bits are printed as whole bytes, a dot and the remaining bits, not as a decimal fraction: 20
  // bits give 2.4.
  out << "#GLOBAL:\"global\",line = 0,ram = " << global_ram_bits / 8 << "." << global_ram_bits % 8 << ",rom = 0;\n";
  for (const auto& entry : CallRoot().nodes) {
    const CCallBranch& node = *entry.second;
    if (!node.function) continue;
    const CObjFunction& f = *node.function;
    WriteSignature(f, out);
    out << ":\"" << f.GetSourceFileName() << "\",line = " << f.source_line << ",ram = " << node.ram_peak / 8 << "."
        << node.ram_peak % 8 << ",rom = " << f.code_size << ";\n";
  }
}

}  // namespace linker
}  // namespace tarvix
