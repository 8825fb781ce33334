/*
 * Finds the name of a node id by a linear search in a table generated from ARDIX_CPP_NODE_IDS, and
 * returns nullptr when no row has that number.
 */
#include "grammar_cpp/node_ids.h"

namespace tarvix {
namespace ardix {

namespace {

struct NamedNodeId {
  int id;
  const char* name;
};

const NamedNodeId kCppNodeIds[] = {
#define ARDIX_CPP_NODE_ID_ENTRY(name, number) {number, #name},
    ARDIX_CPP_NODE_IDS(ARDIX_CPP_NODE_ID_ENTRY)
#undef ARDIX_CPP_NODE_ID_ENTRY
};

}  // namespace

const char* CppNodeIdName(int id) {
  for (const NamedNodeId& entry : kCppNodeIds)
    if (entry.id == id) return entry.name;
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
