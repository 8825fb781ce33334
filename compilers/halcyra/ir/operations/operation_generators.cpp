#include "ir/operations/operation_generators.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace tarvix {
namespace halcyra {

namespace {

struct SEntry {
  OperationGenerator generator;
  std::shared_mutex generation_lock;
};

std::shared_mutex& RegistryLock() {
  static std::shared_mutex lock;
  return lock;
}
// Entries are never erased, so a generation lock outlives every user.
std::map<std::type_index, SEntry>& Registry() {
  static std::map<std::type_index, SEntry> registry;
  return registry;
}

}  // namespace

void SetOperationGenerator(std::type_index operation_class, OperationGenerator generator) {
  std::unique_lock<std::shared_mutex> hold(RegistryLock());
  Registry()[operation_class].generator = std::move(generator);
}

bool FindOperationGenerator(std::type_index operation_class, OperationGenerator* generator,
                            std::shared_mutex** generation_lock) {
  std::shared_lock<std::shared_mutex> hold(RegistryLock());
  auto found = Registry().find(operation_class);
  if (found == Registry().end() || !found->second.generator) return false;
  *generator = found->second.generator;
  *generation_lock = &found->second.generation_lock;
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
