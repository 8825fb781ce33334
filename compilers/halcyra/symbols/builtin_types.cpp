/*
 * Fills a new unit's global scope with the language's built-in types and connects the printing of
 * operands to the symbol model. make_global_scope is the way in: it installs the process-wide text
 * hooks once, creates the scope and has it walk a table of types. Types with a width of their own
 * are created directly, while aliases are tied to a type created earlier in the same walk, so the
 * order of the table matters.
 */
#include <mutex>
#include <string>

#include "ir/instr_text.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// The width of the int types in bytes; the same in both compilers.
constexpr uint16_t kIntSize = 2;

// Chooses the class that a table row is built as; kAlias rows refer to another row instead of
// describing a type.
enum class EBuiltin { kPlain, kBool, kBit, kFloating, kAlias };

// One built-in type. bits is a width in bits, 0 for void and for aliases, whose width comes from
// the target; target is null except in alias rows.
struct BuiltinRow {
  const char* name;
  EBuiltin kind;
  uint16_t bits;
  bool is_signed;
  bool rom;
  const char* target;
};

// An alias must stand below its target, and the target must not be an alias itself: "char" finds
// "unsigned char" because that row was handled just before it.
const BuiltinRow kBuiltins[] = {
    {"void", EBuiltin::kPlain, 0, false, false, nullptr},
    {"bool", EBuiltin::kBool, 1, false, false, nullptr},
    {"bit", EBuiltin::kBit, 1, false, false, nullptr},
    {"unsigned char", EBuiltin::kPlain, 8, false, false, nullptr},
    {"char", EBuiltin::kAlias, 0, false, false, "unsigned char"},
    {"signed char", EBuiltin::kPlain, 8, true, false, nullptr},
    {"unsigned short", EBuiltin::kPlain, 16, false, false, nullptr},
    {"signed short", EBuiltin::kPlain, 16, true, false, nullptr},
    {"short", EBuiltin::kAlias, 0, false, false, "signed short"},
    {"unsigned int", EBuiltin::kPlain, 8 * kIntSize, false, false, nullptr},
    {"unsigned", EBuiltin::kAlias, 0, false, false, "unsigned int"},
    {"signed int", EBuiltin::kPlain, 8 * kIntSize, true, false, nullptr},
    {"int", EBuiltin::kAlias, 0, false, false, "signed int"},
    {"signed", EBuiltin::kAlias, 0, false, false, "signed int"},
    {"unsigned int24", EBuiltin::kPlain, 24, false, false, nullptr},
    {"signed int24", EBuiltin::kPlain, 24, true, false, nullptr},
    {"int24", EBuiltin::kAlias, 0, false, false, "signed int24"},
    {"unsigned long", EBuiltin::kPlain, 32, false, false, nullptr},
    {"signed long", EBuiltin::kPlain, 32, true, false, nullptr},
    {"long", EBuiltin::kAlias, 0, false, false, "signed long"},
    {"float", EBuiltin::kFloating, 32, true, false, nullptr},
    {"double", EBuiltin::kAlias, 0, false, false, "float"},
    {"rom unsigned char", EBuiltin::kPlain, 8, false, true, nullptr},
    {"rom char", EBuiltin::kAlias, 0, false, true, "rom unsigned char"},
};

}  // namespace

void CGlobal_Scope::add_builtin_types() {
  const ScopePtr self = as_scope();
  const SourceRange& range = get_source_range();
  // Holds what add_type returned for each row, by name, for the aliases further down; aliases are
  // not entered.
  std::map<std::string, DatatypePtr> registered;
  for (const BuiltinRow& row : kBuiltins) {
    DatatypePtr type;
    switch (row.kind) {
      case EBuiltin::kPlain:
        type = make_type<CPlainType>(range, self, row.name, false, false, row.rom, row.bits,
                                     row.is_signed);
        break;
      case EBuiltin::kBool:
        type = make_type<CBoolType>(range, self, false, false);
        break;
      case EBuiltin::kBit:
        type = make_type<CBitType>(range, self, false, false);
        break;
      case EBuiltin::kFloating:
        type = make_type<CFloatingType>(range, self, row.name, false, row.bits, row.is_signed);
        break;
      case EBuiltin::kAlias: {
        auto target = registered.find(row.target);
        // A target that is not there yet skips the alias silently, so a misplaced row shows only
        // as a missing type name.
        if (target == registered.end() || !target->second) continue;
        register_type(make_type<CAliasType>(range, self, row.name, target->second, false, false,
                                            row.rom));
        // Continues the loop over the table and so passes by add_type below, which would otherwise
        // get the null type.
        continue;
      }
    }
    registered[row.name] = add_type(type);
  }
}

// A free function, because the hook is given a plain function and not a member.
std::string DatatypeText(const IDatatype& type, uint16_t indent) { return type.get_text(indent); }

// Lists are looked up in the unit's global scope, reached from whatever scope is given. A null
// scope ends in the same exception as a scope without a unit; what is thrown is a std::string.
std::string ListText(const std::shared_ptr<CScope>& scope, uint32_t id) {
  auto global = scope ? scope->get_global_scope() : nullptr;
  auto unit = global ? global->as_global_scope() : nullptr;
  if (!unit) throw std::string("failed to get global scope from CTargetSpecific::InstrText");
  return unit->get_list_string(id);
}

std::shared_ptr<CGlobal_Scope> make_global_scope(const SourceRange& range) {
  // The representation prints types through the symbol model.
  static std::once_flag hooks;
  // Variable ids print under their names while the registry holds them.
  std::call_once(hooks, [] {
    // The hooks are shared by the whole process. call_once makes units started at the same time
    // wait until all three are set, so none goes on with only some of them.
    SetDatatypeTextFunction(&DatatypeText);
    CTargetSpecific::SetVariableNameLookup(&registered_var_name);
    CTargetSpecific::SetListTextLookup(&ListText);
  });
  auto scope = make_type<CGlobal_Scope>(range);
  // Runs after construction, since the types take the scope's own shared pointer as their owner.
  scope->add_builtin_types();
  return scope;
}

}  // namespace halcyra
}  // namespace tarvix
