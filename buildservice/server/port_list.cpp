#include "port_list.h"

#include <boost/spirit/include/qi.hpp>

#include <vector>

namespace tarvix {
namespace buildserver {

bool ParsePortList(const std::string& text, std::set<uint16_t>* ports) {
  namespace qi = boost::spirit::qi;
  std::vector<uint32_t> values;
  auto first = text.begin();
  // uint_parser refuses values that overflow 32 bits; a trailing comma is
  // not part of the list, so the whole-text check below catches it.
  bool ok = qi::phrase_parse(first, text.end(), qi::uint_parser<uint32_t>() % ',',
                             qi::standard::space, values);
  if (!ok || first != text.end()) return false;
  for (uint32_t value : values) ports->insert(static_cast<uint16_t>(value & 0xFFFF));
  return true;
}

}  // namespace buildserver
}  // namespace tarvix
