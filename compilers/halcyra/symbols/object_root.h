// The roots of every Halcyra compiler object: an id of its own and a name.
#pragma once

#include <cstdint>
#include <string>

namespace tarvix {
namespace halcyra {

class CObject {
 public:
  CObject();
  // A copy is a new object: it takes an id of its own, or, in a copy that
  // stands for a read of the source's text, the id that read would give
  // (CopiedObjectId).
  CObject(const CObject&);
  CObject& operator=(const CObject&) = delete;
  virtual ~CObject() = default;

  uint32_t get_id() const { return id_; }

 private:
  const uint32_t id_;
};

// The name is fixed at construction and never changes, so it is read
// without a lock.
class CNamedObject : public CObject {
 public:
  explicit CNamedObject(const char* name);  // null gives the empty name
  explicit CNamedObject(std::string name);
  CNamedObject(const CNamedObject& source) = default;

  std::string get_name() const { return name_; }
  bool is_unnamed() const { return name_.empty(); }
  bool has_name(const char* name) const { return name && name_ == name; }
  // Compared in place: a look-up asks every candidate, and a copy of each
  // name cost more than the comparison.
  bool has_name(const std::string& name) const { return name_ == name; }
  bool has_same_name(const CNamedObject& other) const { return name_ == other.name_; }

 private:
  const std::string name_;
};

}  // namespace halcyra
}  // namespace tarvix
