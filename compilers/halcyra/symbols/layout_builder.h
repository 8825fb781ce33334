// Test aggregates written as short texts ("s{c i[2] u{l c} c:3}": c unsigned
// char, i int, l long, t int24, s{...} struct, u{...} union, each with
// optional dimensions, or a bit field of a width after ':'), built through
// the symbol model and printed as the equal C aggregates of fixed-width
// types (int24 as three bytes) whose whole members are packed: no padding,
// while the bit fields keep the host's layout.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace test {

class LayoutBuilder {
 public:
  LayoutBuilder(std::shared_ptr<CGlobal_Scope> global, std::ostringstream* c_text)
      : global_(std::move(global)), c_(c_text) {}

  // Builds the aggregate at text[at] ("s{" or "u{") and answers its scope
  // and its C type name.
  std::pair<DatatypePtr, std::string> Aggregate(const std::string& text, size_t& at) {
    const bool is_union = text[at] == 'u';
    at += 2;  // "s{"
    const std::string name = "A" + std::to_string(count_++);
    auto scope = make_type<CScope>(SourceRange(), name.c_str(), global_,
                                   is_union ? kUnionContainer : kStructContainer);
    std::string members;
    int index = 0;
    while (true) {
      while (text[at] == ' ') ++at;
      if (text[at] == '}') {
        ++at;
        break;
      }
      DatatypePtr type;
      std::string c_type;
      switch (text[at]) {
        case 'c': type = Find("unsigned char"); c_type = "uint8_t"; ++at; break;
        case 'i': type = Find("int"); c_type = "int16_t"; ++at; break;
        case 'l': type = Find("long"); c_type = "int32_t"; ++at; break;
        case 't': type = Find("int24"); c_type = "int24"; ++at; break;
        default: std::tie(type, c_type) = Aggregate(text, at); break;
      }
      const std::string member = "m" + std::to_string(index++);
      if (text[at] == ':') {
        size_t end = at + 1;
        const int width = std::stoi(text.substr(at + 1), &end);
        at += 1 + end;
        scope->add_member(std::make_shared<CVar>(SourceRange(), member.c_str(), type,
                                                 static_cast<uint16_t>(width)));
        members += "  " + c_type + " " + member + " : " + std::to_string(width) + ";\n";
        continue;
      }
      auto variable = std::make_shared<CVar>(SourceRange(), member.c_str(), type);
      std::string dims;
      while (text[at] == '[') {
        size_t close = text.find(']', at);
        const int count = std::stoi(text.substr(at + 1, close - at - 1));
        variable->add_dimension(static_cast<uint16_t>(count));
        dims += "[" + std::to_string(count) + "]";
        at = close + 1;
      }
      scope->add_member(variable);
      members += "  " + c_type + " " + member + dims + " __attribute__((packed));\n";
    }
    scope->set_has_body();
    *c_ << (is_union ? "union " : "struct ") << name << " {\n"
        << members << "};\n";
    return {scope, std::string(is_union ? "union " : "struct ") + name};
  }

 private:
  DatatypePtr Find(const char* name) { return global_->find_type(name, false); }

  std::shared_ptr<CGlobal_Scope> global_;
  std::ostringstream* c_;
  int count_ = 0;
};

}  // namespace test
}  // namespace halcyra
}  // namespace tarvix
