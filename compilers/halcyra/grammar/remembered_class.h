// What a walk does with an object that follows from its class alone, asked
// of a class once per thread: the walks over a read's objects meet tens of
// thousands of objects of a few dozen classes.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace tarvix {
namespace halcyra {

// The answer of `classify` for the object's class. Each call site gives a
// lambda of its own, whose type keeps the answers apart.
template <typename Object, typename Classify>
auto remembered_class(const Object& object, Classify classify) -> decltype(classify(object)) {
  using Answer = decltype(classify(object));
  thread_local std::vector<std::pair<const std::type_info*, Answer>> known;
  const std::type_info* type = &typeid(object);
  for (const auto& entry : known)
    if (entry.first == type) return entry.second;
  const Answer found = classify(object);
  known.emplace_back(type, found);
  return found;
}

}  // namespace halcyra
}  // namespace tarvix
