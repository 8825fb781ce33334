// Code-page selection analysis on the 14-bit cores: what PCLATH holds along
// the control flow of a block, so that every CODEPAGE_SWITCH changes only
// the bits that can be wrong, and what each function leaves in it.
#pragma once

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CCodeBlock;

// The switches, then the holders; true when either added an element.
bool AddCodePageElements(COpcodeList& list);
// True when a switch ended with another size than after the last analysis.
// `keep` lets the switches' bits only grow.
bool AnalyseCodePages(COpcodeList& list, CCodeBlock& block, bool keep);

}  // namespace linker
}  // namespace tarvix
