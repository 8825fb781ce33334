#include "symbol_locks.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

std::vector<const void*>& HeldLocks() {
  thread_local std::vector<const void*> held;
  return held;
}

}  // namespace

void EnableLockCheck(bool on) { lock_check::on.store(on); }
bool LockCheckEnabled() { return lock_check::on.load(); }

bool HeldByThisThread(const void* lock) {
  const auto& held = HeldLocks();
  return std::find(held.begin(), held.end(), lock) != held.end();
}

namespace lock_check {

std::atomic<bool> on{false};

void NoteTaking(const void* lock, const char* name) {
  if (HeldByThisThread(lock)) {
    // Taking it again would deadlock or be undefined; stop where it happens.
    std::fprintf(stderr, "internal error: the %s is taken again by the thread that holds it\n",
                 name);
    std::fflush(stderr);
    std::abort();
  }
  HeldLocks().push_back(lock);
}

void NoteReleased(const void* lock) {
  auto& held = HeldLocks();
  auto found = std::find(held.begin(), held.end(), lock);
  if (found != held.end()) held.erase(found);
}

}  // namespace lock_check

#define TARVIX_SYMBOL_LOCK(Type, Function, text) \
  Type& Function() {                             \
    static Type lock(text);                      \
    return lock;                                 \
  }

TARVIX_SYMBOL_LOCK(SymbolLock, AliasLock, "alias lock")
TARVIX_SYMBOL_LOCK(SymbolLock, EnumTypeLock, "enum-type lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ElementListLock, "element-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, InitialiserLock, "initialiser lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ConstantListLock, "constant-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, FileNameListLock, "file-name-list lock")
TARVIX_SYMBOL_LOCK(SymbolUpgradeLock, FunctionListLock, "function-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, LabelListLock, "label-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, MemberListLock, "member-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, TemplateListLock, "template-list lock")
TARVIX_SYMBOL_LOCK(SymbolUpgradeLock, TypeListLock, "type-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, VariableListLock, "variable-list lock")
TARVIX_SYMBOL_LOCK(SymbolLock, FunctionLock, "function lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ParameterLock, "parameter lock")
TARVIX_SYMBOL_LOCK(SymbolLock, TemplateObjectLock, "template-object lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ContextLock, "context lock")
TARVIX_SYMBOL_LOCK(SymbolLock, BindingLock, "binding lock")
TARVIX_SYMBOL_LOCK(SymbolLock, FunctionTextLock, "function-text lock")
TARVIX_SYMBOL_LOCK(SymbolLock, VariableLock, "variable lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ReturnTypeLock, "return-type lock")
TARVIX_SYMBOL_LOCK(SymbolLock, VarRegistryLock, "variable-registry lock")
TARVIX_SYMBOL_LOCK(SymbolLock, TempSetLock, "temporary-set lock")
TARVIX_SYMBOL_LOCK(SymbolLock, ElementMapLock, "element-map lock")
TARVIX_SYMBOL_LOCK(SymbolLock, PragmaLock, "pragma lock")
TARVIX_SYMBOL_LOCK(SymbolLock, GlobalTableLock, "global-table lock")

#undef TARVIX_SYMBOL_LOCK

SymbolLockStripes::SymbolLockStripes(const char* name) {
  for (size_t i = 0; i < kLockStripes; ++i) stripes_.emplace_back(name);
}

#define TARVIX_STRIPED_LOCK(Function, text)          \
  SymbolLock& Function(const void* object) {        \
    static SymbolLockStripes stripes(text);          \
    return stripes.of(object);                       \
  }

TARVIX_STRIPED_LOCK(TypeLock, "type lock")
TARVIX_STRIPED_LOCK(UnitListLock, "unit-list lock")
TARVIX_STRIPED_LOCK(ScopeTemplateLock, "scope-template lock")

#undef TARVIX_STRIPED_LOCK

}  // namespace halcyra
}  // namespace tarvix
