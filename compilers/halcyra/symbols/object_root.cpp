/*
 * Settles an object's id in the base constructor, before its name is stored; neither member can be
 * assigned afterwards.
 */
#include "symbols/object_root.h"

#include <utility>

#include "ir/object_id.h"

namespace tarvix {
namespace halcyra {

CObject::CObject() : id_(NewObjectId()) {}
CObject::CObject(const CObject& source) : id_(CopiedObjectId(source.id_)) {}

CNamedObject::CNamedObject(const char* name) : name_(name ? name : "") {}
CNamedObject::CNamedObject(std::string name) : name_(std::move(name)) {}

}  // namespace halcyra
}  // namespace tarvix
