/*
 * Finds functions with equal name, thread, parameter types and code, and moves every use of the
 * later ones to the first. Only template instances and class members with a thread number other
 * than 9999 take part. The blocks of the duplicates are left in place.
 */
#include "linker/back/calls/duplicate_functions.h"

#include <iostream>
#include <map>

#include "linker/model/code_blocks.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

namespace {

bool IsTemplate(const CObjFunction& function) { return (function.flags & 4) != 0; }

bool SameParameters(const CObjFunction& a, const CObjFunction& b) {
  return a.parameters.HasSameTypes(b.parameters);
}

bool AreDuplicates(CCodeBlock& a, CCodeBlock& b) {
  const CObjFunction& fa = *a.function;
  const CObjFunction& fb = *b.function;
  return fa.name == fb.name && fa.thread_number == fb.thread_number && SameParameters(fa, fb) &&
         CodeBlocks::HaveEqualCode(a, b);
}

}  // namespace

void EliminateDuplicateFunctions(CodeBlocks& blocks) {
  // Sorted by call depth; functions of equal depth keep their block order, which decides the one
  // that stays.
  std::multimap<uint32_t, CCodeBlock*> candidates;
  for (auto& block : blocks.blocks()) {
    const CObjFunction* f = block->function;
    if (!f || f->thread_number == 9999) continue;
    if (IsTemplate(*f) || f->GetMethodClass()) candidates.emplace(f->call_info.call_depth, block.get());
  }
  for (auto a = candidates.begin(); a != candidates.end(); ++a) {
    for (auto b = std::next(a); b != candidates.end();) {
      if (!AreDuplicates(*a->second, *b->second)) {
        ++b;
        continue;
      }
      CObjFunction& kept = *a->second->function;
      CObjFunction& removed = *b->second->function;
      blocks.RetargetLabelEverywhere(removed.id, kept.id);
      blocks.ReplaceFunctionVars(removed, kept);
      if (Settings().verbose)
        std::cout << (IsTemplate(removed) ? "Message: Template" : "Message: Class member") << " function: '"
                  << removed.name << "' - duplicate eliminated!\n";
      // An erased duplicate never becomes `a` itself, so nothing is retargeted to a function that
      // was already replaced.
      b = candidates.erase(b);
    }
  }
}

}  // namespace linker
}  // namespace tarvix
