/*
 * Turns function-pointer declarators and typedefs into types and variables. Both walk a node's
 * children with one iterator, which each step leaves at the first unread child. A function-pointer
 * typedef takes the declarator path with `declare` off and ends once its named type is made. With
 * `declare` on, a matching type is looked up before a new one is made; a plain variable is then
 * added here, while one with dimensions or further parts goes to TranslateDeclarator.
 */
#include "semantics/typedef_translation.h"

#include <memory>
#include <vector>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/data_type_resolution.h"
#include "semantics/variable_declaration.h"
#include "semantics/code_helpers.h"

namespace tarvix {
namespace ardix {

namespace {

// Moves *it past the stars it counts. It may stop at `last`, so callers test for the end before
// they read on.
uint16_t CountStars(ParseNodeIterator* it, ParseNodeIterator last) {
  uint16_t level = 0;
  while (*it != last && TextStartsWith(**it, '*')) {
    ++level;
    ++*it;
  }
  return level;
}

// The parameter variables of a declarator; owned until handed on.
struct ParamList {
  // Frees the parameters on every way out of the translation, the early failures included.
  ~ParamList() {
    for (CVar* var : vars) delete var;
  }
  std::vector<CVar*> vars;
};

// Returns the type the scope kept, which callers use from then on, or null when the scope took
// none; the new type is then deleted here.
CDataType* MakeFptrType(CDataType* return_type, uint16_t return_level,
                        const std::vector<CVar*>& params, const std::string& name) {
  CDataType* type = CDataType::InitFunctionTypeFromParams(AllocObjectId(), GetUnsignedCharType(),
                                                          return_type, params, name);
  // Made before the type is listed: its text, by which the scope tells
  // types apart, shows the return's pointer level.
  type->CreateReturnVar(return_type, return_level);
  CDataType* kept = CurrentScope()->AddDataType(type);
  if (!kept) {
    delete type;
    return nullptr;
  }
  return kept;
}

}  // namespace

COperand* TranslateDeclaration(ParseNodeIterator node, COperand* code, CVarContainer* container,
                               bool declare, const TemplArgList* template_args) {
  const ParseNode& declarator = *node;
  // The node's own text is the declared name; the return type, dimensions and parameters are its
  // children.
  const std::string name = TrimmedText(declarator);
  ParseNodeIterator last = declarator.children.end();
  ParseNodeIterator it;
  StorageWords words;
  CDataType* return_type = ResolveDataType(ChildrenOf(declarator), &it, &words, true, nullptr,
                                           template_args);
  if (!return_type) return Fail(code);
  uint16_t return_level = CountStars(&it, last);
  // A variable's dimensions follow its name: u8 (*t[2])(u8).
  DimensionList dims;
  // Without `declare` the dimensions are not read, so an array in a typedef fails at the test for
  // '('.
  if (declare && it != last && it->id == array_def_ID) {
    if (ReadArrayDimensions(*it, false, true, true, declarator, &dims) != DimensionsRead::kRead)
      return Fail(code);
    ++it;
  }
  if (it == last || !TextStartsWith(*it, '(') || it + 1 == last) return Fail(code);
  ++it;
  ParamList params;
  while (it != last && !TextStartsWith(*it, ')')) {
    std::unique_ptr<CVar> param;
    if (it->id == function_pointer_declaration_ID) {
      // A parameter that is itself a function pointer is declared as a variable of a temporary
      // scope. That scope ends with this block, so its types are registered with the current scope
      // first and the variable is copied out.
      CScope holder(AllocObjectId(), CurrentScope());
      COperand* inner = TranslateDeclaration(it, nullptr, &holder, true, template_args);
      if (!inner || holder.variables.empty()) {
        delete inner;
        return Fail(code);
      }
      delete inner;
      CurrentScope()->RegisterFptrParamTypes(&holder);
      param.reset(new CVar(*holder.variables.front()));
      ++it;
    } else {
      StorageWords param_words;
      CDataType* type =
          ResolveDataType(NodeRange{it, last}, &it, &param_words, true, nullptr, template_args);
      if (!type || it == last) return Fail(code);
      uint16_t level = CountStars(&it, last);
      bool reference = false;
      if (it != last && TextStartsWith(*it, '&')) {
        reference = true;
        ++it;
      }
      // A parameter's name is skipped and the variable made with an empty one: u8 (*f)(u8 a) and
      // u8 (*f)(u8 b) give the same parameters.
      if (it != last && it->id == identifier_ID) ++it;
      param.reset(new CVar(AllocObjectId(), "", type, level));
      param->reference = reference;
    }
    if (it == last) return Fail(code);
    bool closes = TextStartsWith(*it, ')');
    if (!closes && !TextStartsWith(*it, ',')) return Fail(code);
    CDataType* type = param->GetDataType();
    // A type of no size and no star is 'void'. It may stand alone, where it adds no parameter, so
    // (void) gives the same empty list as (). Both (u8, void) and (void, u8) are errors.
    if (type && type->GetBitSize() == 0 && param->GetOwnPointerLevel() == 0) {
      if (!params.vars.empty() || !closes) {
        ReportError(declarator, "unexpected 'void' parameter in function pointer '" +
                                    BoundedText(name) + "' declaration");
        return Fail(code);
      }
    } else {
      params.vars.push_back(param.release());
    }
    if (!closes) ++it;
  }
  if (it == last) return Fail(code);

  // A typedef gets a type under its own name and no variable. The variable path below makes its
  // type with an empty name, so that later declarators of the same signature can find it.
  if (!declare) {
    CDataType* type = MakeFptrType(return_type, return_level, params.vars, name);
    if (!type) return Fail(code);
    return code ? code : NewCodeOperand();
  }
  CDataType* type = CurrentScope()->FindFptrType(return_type, params.vars, return_level);
  if (!type) type = MakeFptrType(return_type, return_level, params.vars, "");
  if (!type) return Fail(code);
  // The variable is declared as one of the pointer's typedef would be: the
  // return's pointer level stays with the type, and the variable is the
  // one-byte function pointer whatever its function returns.
  ParseNodeIterator parts = it + 1;
  if (!dims.empty() || parts != last) {
    // An empty [] is read as a dimension of 0 and takes its size from the initialiser. A count of
    // -1 leaves the 0 in place.
    if (dims.size() == 1 && dims[0] == 0) {
      int counted = CountInitializerElements(NodeRange{parts, last});
      if (counted >= 0) dims[0] = uint16_t(counted);
    }
    return TranslateDeclarator(declarator, node, parts, last, type, 0, words, dims, code,
                               container);
  }
  CVar* var = container->AddVar(name, type, 0, nullptr, nullptr);
  if (var) {
    var->SetAllocated(!words.is_extern);
  } else {
    // The name may have been declared before. The older variable is reused if it lives in this
    // very container and the two declarations agree; one found in another scope does not count.
    CVar* old = container->FindVar(name, nullptr, false, nullptr);
    if (!old || old->owner_scope != container->id) {
      ReportError(declarator, "can't add variable '" + BoundedText(name) + "'");
      return Fail(code);
    }
    if (!CheckRedeclaration(declarator, type, 0, words.is_static, words.is_const,
                            words.is_extern, old))
      return Fail(code);
    var = old;
  }
  var->SetStatic(words.is_static);
  // A variable once marked extern keeps the mark when a later declaration defines it.
  if (!(var->attributes & kVarExtern)) var->SetExtern(words.is_extern);
  var->source_file = NodeFileId(declarator);
  var->source_line = NodeLine(declarator);
  return code ? code : NewCodeOperand();
}

// Adds the name to the current scope and no instructions: the result is `code` as it came, or an
// empty operand when there was none.
COperand* TranslateTypedef(ParseNodeIterator node, COperand* code) {
  const auto& children = node->children;
  ParseNodeIterator it = children.begin();
  ParseNodeIterator last = children.end();
  if (it == last || it->id != TYPEDEF_ID) return Fail(code);
  ++it;
  if (it == last) return Fail(code);
  if (it->id == function_pointer_declaration_ID)
    return TranslateDeclaration(it, code, CurrentScope(), false, nullptr);
  StorageWords words;
  CDataType* type = ResolveDataType(NodeRange{it, last}, &it, &words, true, nullptr, nullptr);
  if (!type) return Fail(code);
  uint16_t level = CountStars(&it, last);
  if (it == last) return Fail(code);
  ParseNodeIterator name = it;
  ++it;
  // An array typedef is refused whatever its dimensions; they are read first, and if that fails
  // the message below is not given.
  if (it != last && it->id == array_def_ID) {
    DimensionList dims;
    DimensionsRead read =
        ReadArrayDimensions(*it, type->GetBitSize() == 1, false, true, *node, &dims);
    if (read == DimensionsRead::kMalformed) return Fail(code);
    if (read == DimensionsRead::kFailed) return Fail(code);
    ReportError(*node, "arrays can't be used inside typedefs");
    return Fail(code);
  }
  CurrentScope()->AddTypedef(TrimmedText(*name), type, level);
  return code ? code : NewCodeOperand();
}

}  // namespace ardix
}  // namespace tarvix
