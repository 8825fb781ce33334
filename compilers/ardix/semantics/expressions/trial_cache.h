// Trial translations that only ask what a node would give (its type, width
// or constant value) are made once per node: nested casts and calls would
// otherwise translate each level twice, twice as often at every depth.
#pragma once

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class COperand;
class COpResult;

// What the range translates to with `descriptor`: an operand without code,
// owned by the cache, or null when the translation failed. The first
// request translates; later ones for the same range and descriptor answer
// from the cache.
const COperand* TrialTranslation(NodeRange range, const COpResult& descriptor);

// A call's argument translated for its parameter. Inside a trial the code
// is only looked at and then dropped, and the calls nested in an argument
// translate each argument below again in every enclosing trial: there an
// argument whose translation gave the same operand and took the same
// number of ids, in the same places, in two trials is not translated again
// but given as before, with the ids it takes handed out. Outside trials it
// is TranslateNode.
COperand* TranslateArgument(NodeRange range, COpResult* wanted);

// Forgets every answer (a new unit; the nodes and variables change).
void ClearTrialTranslations();

// How many trial translations were made (for the nesting tests).
long TrialTranslationCount();

}  // namespace ardix
}  // namespace tarvix
