// Passes over the labels of one code list: pairing of scope markers,
// tidying and numbering of labels, destinations by name and the check that
// every label user has one.
#pragma once

#include <cstdint>
#include <map>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class LABEL;
class LABEL_USER;

// Gives every SCOPE_END its SCOPE_BEGIN (nested scopes pair inside out);
// throws when a SCOPE_BEGIN has no end.
void MatchScopeEnds(COpcodeList& list);

// Drops plain labels that no user of the list aims at, then folds labels
// that only zero-size elements separate into the first one. True when a
// further clean-up of the list as it is left would change nothing (it
// changed nothing, or no two of its labels shared an id).
bool CleanUpLabels(COpcodeList& list);

// Numbers the labels of the list in order from `counter` on and enters them
// into `labels` by id.
void NumberLabels(COpcodeList& list, uint32_t& counter, std::map<uint32_t, LABEL*>& labels);

// A user without destination id takes the id of the function (by unique
// name) or label its destination name gives; throws when there is none.
void ResolveTargetByName(LABEL_USER& user);

// Resolves the users of the list (skips excepted, their landing labels come
// later) and reports all users still without destination in one exception.
void CheckLabelsResolved(COpcodeList& list);

}  // namespace linker
}  // namespace tarvix
