/*
 * Decides whether an operator may join two operands or store one into the other, and words the
 * messages for what it refuses. Both store checks feed one ordered list of rules in which the
 * first rule that returns decides, so moving a rule changes what later ones can assume. A caller
 * that passes a conversion flag is trying out a store: ordinary refusals then stay silent, though
 * warnings are still given. The check for binary operators can also change its operands, turning
 * some pointers into plain numbers for the code that follows.
 */
#include "semantics/expressions/operand_checks.h"

#include <algorithm>
#include <utility>

#include "driver/diagnostics.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/enum_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// The limit includes the three dots that CutTypeText adds.
constexpr size_t kTypeTextLimit = 100;

// Lets an operator that arrives with blanks behind it, such as "+= ", match the list of operators.
std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// Null for an operand without a type; the helpers below test for it and then answer false or zero.
CBaseType* Base(const COperand* operand) {
  return operand->data_type ? operand->data_type->GetBaseType() : nullptr;
}
// An operand without a type counts as a scalar.
int BaseKind(const COperand* operand) {
  return operand->data_type ? operand->data_type->GetKind() : kKindScalar;
}
// Only the base type is looked at, so a pointer to float counts as well.
bool IsFloat(const COperand* operand) { return Base(operand) && Base(operand)->IsFloat(); }
bool HasStringFlag(const COperand* operand) {
  return Base(operand) && Base(operand)->IsString();
}
bool IsStringLike(const COperand* operand) {
  return operand->kind == kOperandString || HasStringFlag(operand);
}
bool IsConst(const COperand* operand) { return operand->kind == kOperandConst; }
bool IsStruct(const COperand* operand) {
  return operand->data_type && operand->data_type->IsStructType();
}
// A whole number held in a variable or computed: what may index a pointer.
bool IsIntegerValue(const COperand* operand) {
  // Constants are left out because the rules treat them separately, often by their value. The
  // width test excludes single bits.
  return !IsConst(operand) && BaseKind(operand) == kKindScalar && !IsFloat(operand) &&
         operand->GetPointerLevel() == 0 && operand->GetBitSize() > 1;
}
// Zero also stands for a base type without a size, which the pointer rules below test for.
uint16_t BaseBits(const COperand* operand) { return Base(operand) ? Base(operand)->GetBitSize() : 0; }
bool BaseSigned(const COperand* operand) { return Base(operand) && Base(operand)->IsSigned(); }
bool InRom(const COperand* operand) { return IsRomType(operand->data_type); }

std::string StructPrefix(int kind) {
  return kind == kKindStruct ? "struct " : kind == kKindUnion ? "union " : "class ";
}

// Puts the kind's word before a name just once: "S" and "struct S" both become "struct S", and an
// empty text becomes "struct <*unnamed*>".
std::string WithPrefix(std::string text, int kind) {
  std::string prefix = StructPrefix(kind);
  if (text.empty()) return prefix + "<*unnamed*>";
  if (text.compare(0, prefix.size(), prefix) != 0) text = prefix + text;
  return text;
}

std::string EnumText(const COperand* operand) {
  std::string text = operand->data_type ? operand->data_type->GetText(0) : std::string();
  return text == "enum " ? "enum <*unnamed*>" : text;
}

std::string Quote(const std::string& format_head, const std::string& a) {
  return format_head + "'" + a + "'";
}

}  // namespace

std::string CutTypeText(const std::string& text) {
  // A text of 101 characters keeps its first 97 and gets three dots, so the result is exactly 100
  // long.
  if (text.size() <= kTypeTextLimit) return text;
  return text.substr(0, kTypeTextLimit - 3) + "...";
}

namespace {

// Messages go to the node's position when there is one, else to the line.
struct Where {
  // Held by reference, so a Where may not outlive the call that builds it.
  const std::string& file;
  int line;
  const ParseNode* node;
  void Error(const std::string& text) const {
    if (node) ReportError(*node, text);
    else ReportErrorAt(file, line, text);
  }
  void Warning(const std::string& text) const {
    if (node) ReportWarning(*node, text, 2);
    else ReportWarningAt(file, line, text, 2);
  }
  void InternalError(const std::string& text) const {
    if (node) ReportInternalError(*node, text);
    else ReportInternalErrorAt(file, line, text);
  }
};

bool IsStoreOperator(const std::string& op) {
  static const char* const kOperators[] = {"=",  "+=", "-=", "*=", "/=",  "%=",
                                           "&=", "|=", "^=", "<<=", ">>="};
  for (const char* known : kOperators)
    if (op == known) return true;
  return false;
}

// Checks a store of source into destination. True means that the store may be generated, and
// *conversion then tells whether a conversion was noted on the way. Passing null for conversion
// makes the refusals appear as errors.
bool CheckStore(const Where& where, COperand* source, COperand* destination, std::string op,
                bool* conversion) {
  COperand* S = source;
  COperand* D = destination;
  if (conversion) *conversion = false;
  op = TrimRight(op);
  // Only the translation itself can hand over another text: a fault of
  // ours, reported as such, that fails the compile instead of ending it.
  if (!IsStoreOperator(op)) {
    where.InternalError("unknown operation '" + op + "'");
    return false;
  }
  // The single way out for most refusals: it prints only when no conversion flag was passed, and
  // it returns false in both cases.
  auto fail = [&](const std::string& text) {
    if (!conversion) where.Error(text);
    return false;
  };
  auto warn = [&](const std::string& text) { where.Warning(text); };
  auto mark = [&] {
    if (conversion) *conversion = true;
  };
  const uint16_t ptr_d = D->GetPointerLevel(), ptr_s = S->GetPointerLevel();
  const uint16_t own_d = D->pointer_level, own_s = S->pointer_level;

  // Whatever the value, a place that is not one (a string literal, the
  // result of a call) takes no store: the string rules below would let it
  // through to code generation, which has nothing to write to.
  if (!D->access_flag1) return fail("left operand must be l-value");
  if (IsStringLike(D)) {
    // Two strings are accepted whatever the operator; anything else must at least have the same
    // pointer level.
    if (IsStringLike(S) || ptr_d == ptr_s) return true;
    // A number stored into a string variable becomes its first character.
    if (op == "=" && ptr_s == 0 && S->kind != kOperandString && D->kind != kOperandString &&
        Base(S) && !Base(S)->IsFloat() && !IsStruct(S))
      return true;
    return fail("incompatible operands");
  }
  if (IsStringLike(S)) {
    if (ptr_d == ptr_s) return true;
    return fail("incompatible operands");
  }

  std::string tdst = D->GetText(), tsrc = S->GetText();
  // A structure type with an alias_target keeps its own text; the others are shown with struct,
  // union or class before the name.
  if (IsStruct(D) && D->data_type->alias_target == 0) tdst = WithPrefix(tdst, BaseKind(D));
  if (IsStruct(S) && S->data_type->alias_target == 0) tsrc = WithPrefix(tsrc, BaseKind(S));
  tdst = CutTypeText(tdst);
  tsrc = CutTypeText(tsrc);
  // The source comes first in this text, although it stands on the right of the operator.
  const std::string pair = "'" + tsrc + "' and '" + tdst + "'";
  const std::string cant_convert = "can't convert '" + tsrc + "' to '" + tdst + "'";
  const std::string illegal_pair = "illegal operation for operands " + pair;

  // Only the object itself is protected: for a destination with a pointer level this rule does not
  // apply.
  if (D->GetVar() && D->GetVar()->is_const && ptr_d == 0)
    return fail("l-value specifies const object");

  const bool is_assign = op == "=";
  const bool compound_step = op == "+=" || op == "-=";
  // A pointer to a structure stepped by an integer variable, as by a
  // constant: whole elements.
  const bool struct_step = compound_step && IsStruct(D) && ptr_d != 0 && IsIntegerValue(S);
  // Floats can be assigned but not computed with. f = 1 passes here, while f += 1 and f = i for an
  // integer variable i fall through to a refusal.
  if (IsFloat(D) && is_assign && (IsConst(S) || IsFloat(S))) {
    // any constant, or another float, may be stored into a float
  } else if (IsFloat(D) && IsFloat(S)) {
    return fail("operation '" + op + "' using operands " + pair + " is not supported");
  } else if (IsFloat(D) != IsFloat(S)) {
    return fail(cant_convert);
  }

  if (IsConst(S) && IsStruct(D) && ptr_d == 0)
    return fail(Quote("can't convert constant to ", tdst));

  if (is_assign) {
    // Zero is the null pointer and goes into any pointer without a warning. Zero for a destination
    // that is no pointer goes on to the later rules.
    if (IsConst(S) && S->GetConstValue() == 0) {
      if (ptr_d != 0) return true;
    } else if (IsConst(S) && ptr_d != 0) {
      warn("assignment of constant to pointer");
      mark();
    } else if (ptr_d != ptr_s) {
      return fail(cant_convert);
    } else if (ptr_d != 0 && BaseBits(D) == 0 && InRom(D) == InRom(S)) {
      // A pointer whose base type has no size takes any pointer of the same level, as long as both
      // point into the same kind of memory.
      return true;
    }
  } else if (op == "+=" || op == "-=" || op == "*=" || op == "/=" || op == "%=") {
    // p += 1 moves a pointer and skips the two refusals below, which would otherwise reject a
    // pointer to a structure.
    bool pointer_step = (compound_step && IsConst(S) && ptr_d != 0) || struct_step;
    if (!pointer_step) {
      if (ptr_d != ptr_s && ptr_s != 0) return fail(Quote("illegal, right operand has type ", tsrc));
      if (IsStruct(D) || IsStruct(S)) return fail(illegal_pair);
    }
  } else {
    // Only the bit and shift operators get here. A pointer on either side is refused, except when
    // the right side is a constant.
    if (!(IsConst(S) && ptr_d != 0)) {
      if (ptr_d == 0 && ptr_s == 0) {
        if (IsStruct(D) || IsStruct(S)) return fail(illegal_pair);
      } else {
        // Reported directly and not through fail, because a pointer on the right gets a second
        // message of its own. When only the left one is a pointer, the next line returns without
        // more text.
        if (ptr_d != 0 && !conversion)
          where.Error(Quote("illegal, left operand has type ", tdst));
        if (ptr_s == 0) return false;
        return fail(Quote("illegal, right operand has type ", tsrc));
      }
    }
  }

  // An enum value may go into another kind, such as an integer, but not the other way round: an
  // integer stored into an enum is refused here.
  if (BaseKind(D) != BaseKind(S) && BaseKind(S) != kKindEnum) {
    bool null_or_step = (own_d != 0 && IsConst(S) && (S->GetConstValue() == 0 || compound_step)) ||
                        struct_step;
    if (!null_or_step) {
      if (ptr_d == ptr_s) return fail("incompatible types " + pair);
      return fail(illegal_pair);
    }
  }
  if (BaseKind(D) == kKindEnum && BaseKind(S) == kKindEnum &&
      D->data_type->GetEnumInfo() != S->data_type->GetEnumInfo())
    return fail("can't convert from '" + EnumText(S) + "' to '" + EnumText(D) + "'");

  // Every path in this block returns, so the rules below never see a structure or a pointer to one
  // as destination.
  if (IsStruct(D)) {
    if (ptr_d != 0 && IsConst(S) && (S->GetConstValue() == 0 || compound_step)) return true;
    if (struct_step) return true;
    if (IsSameDataType(D->data_type, own_d, S->data_type, own_s)) return true;
    return fail(cant_convert);
  }

  if (own_d != 0) {
    // Constants and steps by a plain number have no pointed-to type to compare, so they pass
    // without a check.
    if (IsConst(S) || (own_s == 0 && compound_step)) {
    } else if (InRom(D) != InRom(S)) {
      // A rom pointer holds the number of a constant object, a RAM pointer an
      // address: no store makes the one from the other.
      return fail(cant_convert);
    } else if (BaseBits(D) == 0 && BaseBits(S) != 0) {
      warn("conversion from '" + tsrc + "' to '" + tdst + "'");
      mark();
    } else {
      // Pointers must agree in the sign and the width of what they point to: an unsigned char
      // pointer does not go into a signed char pointer.
      if (BaseSigned(D) != BaseSigned(S) || BaseBits(D) != BaseBits(S)) return fail(cant_convert);
      if (D->array_flag && !S->array_flag && !HasStringFlag(D)) return fail(cant_convert);
    }
  }

  const std::string loss = "conversion from '" + tsrc + "' to '" + tdst + "', possible loss of data";
  // Applies to plain values only. A single bit takes the constants 0 and 1 without a warning,
  // since nothing is lost.
  if (D->GetBitSize() < S->GetBitSize() && own_d == 0 && own_s == 0 &&
      !(D->GetBitSize() == 1 && IsConst(S) &&
        (S->GetConstValue() == 0 || S->GetConstValue() == 1))) {
    warn(loss);
    mark();
  }

  // From here on only plain values of different sign are left.
  if (D->IsSigned() == S->IsSigned() || own_d != 0 || own_s != 0) return true;
  bool warn_sign;
  if (IsConst(S)) {
    warn_sign = !(Base(D) && Base(D)->CanHoldValue(int32_t(S->GetConstValue()))) || S->IsSigned();
  } else {
    // An unsigned char fits into a signed 16-bit integer and gives no warning, while an unsigned
    // value of the same width as the target does.
    warn_sign = S->IsSigned() || BaseBits(S) >= BaseBits(D);
  }
  if (warn_sign) warn(loss);
  // A change of sign is marked as a conversion even when it was not worth a warning.
  mark();
  return true;
}

}  // namespace

bool CheckOperandTypes(const std::string& file, int line, COperand* source,
                       COperand* destination, std::string op, bool* conversion) {
  // Without a node, messages go to the file and line given.
  return CheckStore(Where{file, line, nullptr}, source, destination, std::move(op), conversion);
}

bool CheckOperandTypesAt(const ParseNode& node, COperand* source, COperand* destination,
                         const std::string& op, bool* conversion) {
  return CheckStore(Where{node.start.file, node.start.line, &node}, source, destination, op,
                    conversion);
}

bool IsWholeString(const COperand* operand) {
  // A character, one element of a string, has no pointer level.
  return operand->kind == kOperandString ||
         (HasStringFlag(operand) && operand->GetPointerLevel() != 0);
}

// True when a string as a whole is wanted. A single character of string type has level zero and
// does not count.
bool AsksForString(const COpResult* result) {
  return result && result->kind == kResultTyped && result->pointer_level != 0 &&
         result->data_type && result->data_type->GetBaseType() &&
         result->data_type->GetBaseType()->IsString();
}

// Checks F and G under op. The string cases at the start return false without a message; the
// refusals after them report their own. F or G may leave with another type, so callers must read
// their types after this call and not before.
bool CheckBinaryOperands(const ParseNode& node, COperand* F, COperand* G, const std::string& op) {
  // Characters beside numbers or each other are numbers.
  const bool strings = IsWholeString(F) || IsWholeString(G);
  if (strings && HasStringFlag(F) && F->kind != kOperandString)
    return G->kind == kOperandString || HasStringFlag(G);
  if (strings && HasStringFlag(G) && G->kind != kOperandString) return F->kind == kOperandString;
  // Two literals can only be joined, by + or by &.
  if (F->kind == kOperandString && G->kind == kOperandString) return op == "+" || op == "&";

  auto text = [](const COperand* operand) {
    std::string t = operand->data_type ? operand->data_type->GetText(operand->pointer_level)
                                       : std::string();
    if (IsStructLikeKind(BaseKind(operand))) t = WithPrefix(t, BaseKind(operand));
    return CutTypeText(t);
  };
  const std::string t1 = text(F), t2 = text(G);
  auto refuse = [&] {
    // G is named before F in the message.
    ReportError(node, "illegal operation for operands '" + t2 + "' and '" + t1 + "'");
    return false;
  };
  // A BASIC text has no address to compute with: a string literal beside a
  // number is refused.
  if (BasicGlobalScope() && strings &&
      (F->kind == kOperandString ? G : F)->GetPointerLevel() == 0)
    return refuse();
  // A float is stored and assigned, never computed with: an operator on
  // one (x * (0.275 * 2.0)) would work on its bit pattern as an integer.
  auto is_float = [](const COperand* operand) {
    // Unlike IsFloat above, this leaves pointers to float out, so they can still be compared and
    // stepped.
    return operand->GetPointerLevel() == 0 && operand->data_type &&
           operand->data_type->GetBaseType() && operand->data_type->GetBaseType()->IsFloat();
  };
  if (!BasicGlobalScope() && (is_float(F) || is_float(G))) return refuse();
  const bool logical = op == "&&" || op == "||";
  const bool comparison =
      op == "<=" || op == ">=" || op == "<" || op == ">" || op == "==" || op == "!=";
  const uint16_t pf = F->GetPointerLevel(), pg = G->GetPointerLevel();
  const bool f_struct = IsStructLikeKind(BaseKind(F)), g_struct = IsStruct(G);

  bool to_step5 = false;
  // Two structures, or pointers to them, need the same kind and level; && and || accept any two
  // pointers, since each is only tested for null.
  if (f_struct && g_struct) {
    if ((logical && pf && pg) ||
        (BaseKind(F) == BaseKind(G) && F->pointer_level == G->pointer_level))
      to_step5 = true;
    else
      return refuse();
  } else if (f_struct || g_struct) {
    bool second_side = false;
    // With the pointer first, all that is left to check is whether G can step it or be compared
    // with it.
    if (f_struct && pf && !pg) {
      second_side = true;
    } else if (IsConst(F)) {
      // Covers forms such as 0 == p and 2 + p, with the constant first.
      if ((F->GetConstValue() == 0 && comparison) || op == "+") return true;
      if (logical) second_side = true; else return refuse();
    } else if (op == "+" && IsIntegerValue(F) && IsStructLikeKind(BaseKind(G)) && pg) {
      return true;  // an index before the pointer it steps
    } else if (logical) {
      second_side = true;
    } else {
      return refuse();
    }
    if (second_side) {
      // Reached only for && and ||, where a pointer to a structure on the right is just tested for
      // null. The empty branch accepts it.
      if (IsStructLikeKind(BaseKind(G)) && pg && !pf) {
      } else if (IsConst(G)) {
        // Lets p == 0, p + 1 and p - 1 pass, but not p == 5.
        if ((G->GetConstValue() == 0 && comparison) || op == "+" || op == "-") return true;
        if (!logical) return refuse();
      } else if ((op == "+" || op == "-") && IsIntegerValue(G) && pf) {
        return true;  // a pointer stepped by a variable index, as by a constant one
      } else if (!logical) {
        return refuse();
      }
    }
    to_step5 = true;
  }
  (void)to_step5;

  // Operands of other kinds have passed their rules by now; what follows concerns scalars and
  // pointers to them.
  if (BaseKind(F) != kKindScalar || BaseKind(G) != kKindScalar) return true;
  if (pf || pg) {
    if (pf && pg) {
      if (IsSameDataType(F->data_type, F->pointer_level, G->data_type, G->pointer_level) &&
          (comparison || op == "-")) {
        // A difference of pointers to wide elements keeps them: code
        // selection divides the bytes by the element size.
        CDataType* pointer = GetPointerDataType();
        // The elements of a pointer to pointers are pointers themselves, so their width is that of
        // a pointer and not of the base type.
        uint16_t element_bits = F->GetPointerLevel() > 1 ? (pointer ? pointer->GetBitSize() : 0)
                                                         : BaseBits(F);
        if (op == "-" && element_bits > 8) return true;
        // For comparisons and for elements of at most 8 bits both pointers become plain numbers of
        // pointer width. The difference of two byte addresses is already the count of elements.
        for (COperand* operand : {F, G}) {
          operand->data_type = GetPointerDataType();
          operand->SetPointerLevel(0);
        }
      } else {
        return refuse();
      }
    }
  }
  // The levels are read again instead of using pf and pg, because the loop above may have cleared
  // them.
  bool f_rom = InRom(F) && F->GetPointerLevel();
  bool g_rom = InRom(G) && G->GetPointerLevel();
  if ((f_rom || g_rom) && (op == "+" || op == "-")) {
    ReportError(node, "illegal operation for 'rom' operand '" + (f_rom ? t1 : t2) + "'");
    return false;
  }
  return true;
}

void ReportInvalidOperand(const ParseNode& node) {
  // The operand alone: a node's text may run on over the blanks and the line
  // end behind it (a BASIC statement ends there).
  std::string text = TrimmedText(node);
  // Without a line end the search returns npos; the minimum turns that into the text's size, so
  // nothing is erased.
  text.erase(std::min(text.size(), text.find_first_of("\r\n")));
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  ReportError(node, "invalid operand '" + BoundedText(text) + "'");
}

// Replaces a one-bit constant by one whose type fits its value and leaves other operands alone.
// The old operand is freed, so the caller may keep no second pointer to it.
void WidenBitConstant(COperand** operand) {
  COperand* c = *operand;
  if (c->kind != kOperandConst || c->GetBitSize() != 1) return;
  // The value must be read before the old constant is freed below.
  int64_t value = int64_t(int32_t(c->GetConstValue()));
  *operand = NewConstOperand(int32_t(value), GetConstantType(value), 0);
  delete c;
}

}  // namespace ardix
}  // namespace tarvix
