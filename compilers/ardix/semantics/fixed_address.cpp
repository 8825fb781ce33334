/*
 * Turns the address nodes after '@' into integers. EvaluateFixedAddress splits off a bit part when
 * the node holds one and hands each part to EvaluateAddressNode. That picks by node id: literals
 * are parsed from their text, bare names are looked up as template value arguments, and the rest
 * is translated as an expression that must fold to a constant. False means no constant was found.
 */
#include "semantics/fixed_address.h"

#include <cctype>

#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

// Sign, "0x" (inside a signed hex text), digits; a suffix never reaches the
// text. False for anything else.
bool ParseAddressText(const std::string& raw, int base, int64_t* value) {
  std::string text = raw;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // The sign is consumed before the prefix test, so "-0x10" in base 16 skips to "10", reads 16 and
  // yields -16.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (base == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
    i += 2;
  // An empty text, a lone sign or a bare "0x" has no digits and is refused.
  if (i >= text.size()) return false;
  uint64_t result = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
    if (digit < 0) return false;
    result = result * uint64_t(base) + uint64_t(digit);
    // Checked after each digit, so the 64-bit accumulator can't wrap: at most 0xFFFFFFFF * 16 + 15
    // is ever formed.
    if (result > 0xFFFFFFFFull) return false;
  }
  *value = negative ? -int64_t(result) : int64_t(result);
  return true;
}

// A name of the constant-name table: a template value argument in scope.
bool EvaluateName(const std::string& name, int64_t* value) {
  // The operand found is deleted here, so its value has to be read first.
  COperand* operand = CurrentScope()->FindTemplateValueArg(name);
  if (!operand) return false;
  bool constant = operand->kind == kOperandConst;
  if (constant) *value = operand->GetConstValue();
  delete operand;
  return constant;
}

}  // namespace

bool EvaluateAddressNode(ParseNodeIterator node, int64_t* value) {
  switch (node->id) {
    case hex_literal_ID:
      return ParseAddressText(node->text, 16, value);
    case int_constant_ID:
      // An evaluated constant carries its value; the fixed-address grammar
      // leaves its decimal text unevaluated.
      if (node->value != 0) {
        *value = node->value;
        return true;
      }
      // A zero value may mean either a real 0 or a text not yet evaluated, so the text decides; if
      // it doesn't parse, the zero stands and this case still succeeds.
      if (ParseAddressText(node->text, 10, value)) return true;
      *value = 0;
      return true;
    case int_constant_grammar_ID:
      if (node->children.empty()) return EvaluateName(TrimmedText(*node), value);
      return false;
    case 0:
      if (!node->children.empty()) break;
      // A leaf that is no template argument still gets its chance as an ordinary expression below.
      if (EvaluateName(TrimmedText(*node), value)) return true;
      break;
    default:
      break;
  }
  ParseNodeIterator subject = node;
  if (node->id == primary_expression_ID && !node->children.empty())
    subject = node->children.begin();
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* operand = TranslateNode(NodeRange{subject, subject + 1}, &free_result, false);
  if (!operand) return false;
  bool constant = operand->kind == kOperandConst;
  if (constant) *value = operand->GetConstValue();
  delete operand;
  return constant;
}

bool EvaluateFixedAddress(ParseNodeIterator node, FixedAddress* out) {
  *out = FixedAddress();
  if (node->id == int_constant_grammar_ID && node->children.size() == 3) {
    ParseNodeIterator address = node->children.begin();
    // The children are address, separator and bit, hence the step of 2. When the bit fails,
    // has_bit is already set, so the result counts only when true is returned.
    if (!EvaluateAddressNode(address, &out->address)) return false;
    out->has_bit = true;
    return EvaluateAddressNode(address + 2, &out->bit);
  }
  return EvaluateAddressNode(node, &out->address);
}

}  // namespace ardix
}  // namespace tarvix
