// The steps of a link after the objects are read and checked, in the order
// RunLink runs them. The outputs are written into the link's buffers; they
// reach their files only when every step succeeded.
#pragma once

#include <ostream>
#include <string>

#include "linker/model/code_blocks.h"
#include "linker/front/linker_options.h"
#include "linker/model/object_model.h"
#include "linker/front/object_reader.h"
#include "linker/front/output_files.h"
#include "linker/writers/map_file.h"

namespace tarvix {
namespace linker {

struct LinkContext {
  CObjProgram& program;
  CodeBlocks& blocks;
  CObjReader& reader;
  COutputFiles& outputs;
  const LinkerOptions& options;
  bool prototypes_resolved;
};

// The call tree of one link.
void CreateCallTree();
void ReleaseCallTree();
// Adds the linker's own routines for the core and the clock (delays, ROM
// data access, function-pointer dispatch) and the startup function.
void AddInternalFunctions(CObjProgram& program, uint32_t clock_frequency);

using LinkStep = bool (*)(LinkContext& link);
struct NamedLinkStep {
  const char* name;
  LinkStep run;
};
// Steps 13 onward of the link, in order; a step answering false fails it.
extern const NamedLinkStep kBackEndSteps[];
extern const size_t kBackEndStepCount;

}  // namespace linker
}  // namespace tarvix
