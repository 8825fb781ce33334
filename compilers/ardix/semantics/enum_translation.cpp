#include "semantics/enum_translation.h"

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/enum_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

bool IsEnumeratorOfScope(CScope* scope, const std::string& name) {
  return scope && scope->FindOwnEnumOfElement(name, true);
}

CEnumInfo* TranslateEnum(NodeRange range) {
  if (range.empty() || range.first->id != ENUM_ID) return nullptr;
  ParseNodeIterator keyword = range.first;
  ParseNodeIterator it = range.first + 1;
  ParseNodeIterator last = range.last;
  if (it == last) {
    ReportError(*keyword, "unexpected end of enum declaration");
    return nullptr;
  }
  std::string name;
  if (it->id == identifier_ID) {
    name = it->text;
    ++it;
    if (it == last) {
      ReportError(*keyword, "unexpected end of enum declaration");
      return nullptr;
    }
  }
  // A BASIC body has no braces, and one element stands alone in place of
  // the body; "end" closes it.
  bool braced = !TranslationFlags().prepass;
  if (it->id == enum_body_ID) {
    last = it->children.end();
    it = it->children.begin();
  } else if (!braced && it->id == identifier_ID) {
    last = it + 1;
  }
  if (braced) {
    if (it == last || !TextStartsWith(*it, '{')) {
      ReportError(it == last ? *keyword : *it, "unexpected end of enum declaration");
      return nullptr;
    }
    ++it;
  }
  if (it == last) return nullptr;
  CEnumInfo* info = CurrentScope()->AddEnum(name);
  if (!info) return nullptr;
  // Counted in 32 bits, kept sign-extended.
  int32_t value = 0;
  while (it != last && it->id == identifier_ID) {
    std::string element = it->text;
    // A variable or an enumerator of this scope already has the name: the
    // enumerator is refused, the others are read on.
    bool taken = CurrentScope()->FindVar(element, nullptr, false, nullptr) != nullptr;
    if (taken) {
      ReportError(*it, "variable '" + BoundedText(element) + "' already exists");
    } else if (IsEnumeratorOfScope(CurrentScope(), element)) {
      taken = true;
      ReportError(*it, "element '" + BoundedText(element) + "' already exists");
    }
    ++it;
    if (it != last && TextStartsWith(*it, '=')) {
      ++it;
      if (it == last) {
        ReportError(*(it - 1), "invalid enum element initializer");
        return nullptr;
      }
      COpResult enum_result(GetDefaultEnumType(), 0);
      COperand* operand = TranslateNode(NodeRange{it, it + 1}, &enum_result, false);
      if (!operand) {
        ReportError(*it, "invalid enum element initializer");
        return nullptr;
      }
      if (operand->kind != kOperandConst) {
        delete operand;
        ReportError(*it, "unexpected expression in enum element initialization");
        return nullptr;
      }
      value = int32_t(operand->GetConstValue());
      delete operand;
      ++it;
    }
    if (!taken) AddEnumElement(info, element, int64_t(value));
    value = int32_t(uint32_t(value) + 1);
  }
  return info;
}

}  // namespace ardix
}  // namespace tarvix
