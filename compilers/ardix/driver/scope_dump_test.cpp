#include "driver/scope_dump.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvix {
namespace ardix {
namespace {

TEST(ScopeDump, EmptyScopePrintsNothing) {
  std::ostringstream out;
  DumpScope(out, DumpedScope());
  EXPECT_EQ(out.str(), "");
}

TEST(ScopeDump, TypesVariablesAndCode) {
  DumpedScope scope;
  DumpedType point{"struct point", 0x20, 1, 2, {{"x", "char", 3}, {"y", "int", 5}}};
  DumpedType alias{"byte", 0x21, 1, 1, {{"ignored", "char", 3}}};
  scope.types = {point, alias};
  DumpedVariable local{"counter", 26, 1, 5};
  DumpedVariable alias_var{"view", 27, 1, 5, 26};
  DumpedVariable param{"a", 28, 2, 5, kNoId, 0x1f, 1};
  scope.variables = {local, alias_var, param};
  scope.code = {"\tMOVLW 1\n"};
  std::ostringstream out;
  DumpScope(out, scope);
  EXPECT_EQ(out.str(),
            "types:\n"
            "struct point(0x20, sc: 0x1)\n"
            "    (x) char(0x3)\n"
            "    (y) int(0x5)\n"
            "byte(0x21, sc: 0x1)\n"
            "vars:\n"
            "counter(0x1a, sc: 0x1, type: 0x5)\n"
            "view(0x1b, sc: 0x1, type: 0x5, parent: 0x1a)\n"
            "a(0x1c, sc: 0x2, type: 0x5, func: 0x1f, param: 0x1)\n"
            "code:\n"
            "\tMOVLW 1\n");
}

TEST(ScopeDump, FunctionsLeaveOutInlineAndPureVirtual) {
  DumpedFunction add;
  add.name = "add";
  add.parameters = {{"a", 0x10, 0x0f, 5}, {"b", 0x11, 0x0f, 5}};
  DumpedFunction helper;
  helper.name = "helper";
  helper.is_inline = true;
  DumpedFunction shape;
  shape.name = "shape::area";
  shape.is_pure_virtual = true;
  DumpedFunction empty;
  empty.name = "main";
  std::ostringstream out;
  DumpGlobalScope(out, DumpedScope(), {add, helper, shape, empty});
  EXPECT_EQ(out.str(),
            "add: -----\n"
            "par:\n"
            "a(0x10, sc: 0xf)\n"
            "b(0x11, sc: 0xf)\n"
            "main: -----\n");
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
