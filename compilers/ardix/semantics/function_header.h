// Function headers: the CFunction of a prototype or definition, merged with
// an earlier declaration of the same signature.
#pragma once

#include <cstdint>

#include "model/template_arg.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;

struct HeaderOutputs {
  ParseNodeIterator end;  // the child after the header (and its address)
  uint32_t file_id = 0;
  uint16_t line = 0;
};

CFunction* TranslateFunctionHeader(ParseNodeIterator node, ParseNodeIterator header,
                                   ParseNodeIterator header_end, HeaderOutputs* out,
                                   CDataType* class_type);

CFunction* DeclareFunction(ParseNodeIterator node, ParseNodeIterator header,
                           ParseNodeIterator header_end, HeaderOutputs* out, bool* is_static,
                           bool* is_extern, bool* is_inline, const TemplArgList* template_args);

}  // namespace ardix
}  // namespace tarvix
