#include "ir/operations/operation_generators.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace tarvix {
namespace halcyra {

namespace {

std::shared_mutex& RegistryLock() {
  static std::shared_mutex lock;
  return lock;
}
std::map<std::type_index, OperationGenerator>& Registry() {
  static std::map<std::type_index, OperationGenerator> registry;
  return registry;
}

}  // namespace

void SetOperationGenerator(std::type_index operation_class, OperationGenerator generator) {
  std::unique_lock<std::shared_mutex> hold(RegistryLock());
  Registry()[operation_class] = std::move(generator);
}

bool FindOperationGenerator(std::type_index operation_class, OperationGenerator* generator) {
  std::shared_lock<std::shared_mutex> hold(RegistryLock());
  auto found = Registry().find(operation_class);
  if (found == Registry().end() || !found->second) return false;
  *generator = found->second;
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
