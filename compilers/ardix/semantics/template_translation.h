// Templates: declarations recorded with their parse-tree node, argument
// lists, binding with value conversion, and class template instances made
// once per argument list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/template_arg.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;

// The arguments from `first` (just after '<') up to the closing '>';
// `*after` is the node after the '>'. False (reported) otherwise.
bool ParseTemplateArgs(ParseNodeIterator first, ParseNodeIterator last,
                       std::vector<CTemplArgPairNoName>* args, ParseNodeIterator* after);

// Argument i bound to parameter i of `templ`; a value argument takes the
// parameter's type and width (warned at level 2 when that may lose data).
void BindTemplateArgs(const ParseNode& where, const std::vector<CTemplArgPairNoName>& args,
                      const CTemplate& templ, TemplArgList* bound);

// The instance of the class template `full_name` ("class Stack") for the
// arguments from `first` (just after '<'); null (reported) otherwise.
// `*after` is the node after the '>'.
CDataType* InstantiateClassTemplate(const std::string& full_name, ParseNodeIterator first,
                                    ParseNodeIterator last, const ParseNode& where,
                                    ParseNodeIterator* after);

// The function a call of a function template reaches, for the arguments
// from `first` (just after '<'): an instance made once per argument list
// and chosen among the templates of that name by the call's arguments.
// `*open` is the '(' of the call. Null (reported) otherwise.
CFunction* CompileTemplateCall(const std::string& identifier, ParseNodeIterator first,
                               ParseNodeIterator last, const ParseNode& where,
                               ParseNodeIterator* open);

// Forgets the members defined outside their class templates and the
// instances that took them: the unit's tree they point into goes.
void ForgetClassTemplateMembers();

}  // namespace ardix
}  // namespace tarvix
