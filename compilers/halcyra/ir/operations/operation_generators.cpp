/*
 * Keeps one process-wide map of generators behind a reader-writer lock, both built on first use.
 * Lookups copy the function out, so a generator runs without this lock and may itself look up or
 * install others.
 */
#include "ir/operations/operation_generators.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "ir/read_mostly_lock.h"

namespace tarvix {
namespace halcyra {

namespace {

ReadMostlyLock& RegistryLock() {
  static ReadMostlyLock lock;
  return lock;
}
std::map<std::type_index, OperationGenerator>& Registry() {
  static std::map<std::type_index, OperationGenerator> registry;
  return registry;
}

}  // namespace

void SetOperationGenerator(std::type_index operation_class, OperationGenerator generator) {
  std::unique_lock<ReadMostlyLock> hold(RegistryLock());
  Registry()[operation_class] = std::move(generator);
}

bool FindOperationGenerator(std::type_index operation_class, OperationGenerator* generator) {
  std::shared_lock<ReadMostlyLock> hold(RegistryLock());
  auto found = Registry().find(operation_class);
  // An entry holding an empty function counts as absent, though its key stays in the map.
  if (found == Registry().end() || !found->second) return false;
  *generator = found->second;
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
