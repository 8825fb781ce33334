#include "sample_program.h"

namespace tarvix {
namespace exprion {
namespace {

FakeHost::type_facts Basic(uint16_t bits, bool is_signed) {
  FakeHost::type_facts t;
  t.bits = bits;
  t.is_signed = is_signed;
  return t;
}

FakeHost::symbol_facts ByValue(int32_t type, uint32_t byte_address, uint16_t level = 0) {
  FakeHost::symbol_facts s;
  s.type = type;
  s.pointer_level = level;
  s.bit_address = byte_address * 8;
  return s;
}

FakeHost::symbol_facts ByLocation(int32_t type, uint32_t bit_address, std::vector<uint16_t> dimensions = {},
                                  uint16_t level = 0) {
  FakeHost::symbol_facts s;
  s.type = type;
  s.pointer_level = level;
  s.dimensions = std::move(dimensions);
  s.bit_address = bit_address;
  s.by_location = true;
  return s;
}

FakeHost::member_facts Member(int32_t type, uint32_t bit_offset, uint16_t level = 0,
                              std::vector<uint16_t> dimensions = {}) {
  FakeHost::member_facts m;
  m.type = type;
  m.pointer_level = level;
  m.dimensions = std::move(dimensions);
  m.bit_offset = bit_offset;
  return m;
}

}  // namespace

void LoadSampleProgram(FakeHost& h) {
  h.types[kS8] = Basic(8, true);
  h.types[kU8] = Basic(8, false);
  h.types[kS16] = Basic(16, true);
  h.types[kU16] = Basic(16, false);
  h.types[kS32] = Basic(32, true);
  h.types[kU32] = Basic(32, false);
  h.types[kU24] = Basic(24, false);
  FakeHost::type_facts single = Basic(32, true);
  single.is_basic = false;
  single.is_float = true;
  h.types[kFloat] = single;
  FakeHost::type_facts point = Basic(192, false);
  point.is_basic = false;
  point.is_struct = true;
  h.types[kPoint] = point;
  FakeHost::type_facts inner = Basic(16, false);
  inner.is_basic = false;
  inner.is_struct = true;
  h.types[kInner] = inner;

  // Scalars by value.
  h.symbols["sc"] = ByValue(kS8, 0x10);
  h.symbols["uc"] = ByValue(kU8, 0x10);
  h.WriteNumber(0x10, 0xFF, 1);
  h.symbols["ss"] = ByValue(kS16, 0x12);
  h.symbols["us"] = ByValue(kU16, 0x12);
  h.WriteNumber(0x12, 0x8000, 2);
  h.symbols["sl"] = ByValue(kS32, 0x14);
  h.symbols["ul"] = ByValue(kU32, 0x14);
  h.WriteNumber(0x14, 0xFFFFFFFF, 4);
  h.symbols["f"] = ByValue(kFloat, 0x18);
  h.WriteSingle(0x18, 1.5f);
  h.symbols["odd"] = ByValue(kU24, 0x1C);
  h.WriteNumber(0x1C, 0x123456, 3);

  // Pointers by value (16 bits).
  h.symbols["p"] = ByValue(kU8, 0x20, 1);
  h.WriteNumber(0x20, 0x30, 2);
  h.symbols["sp"] = ByValue(kS8, 0x20, 1);
  h.WriteNumber(0x30, 0x80, 1);
  h.symbols["pp"] = ByValue(kS16, 0x24, 2);
  h.WriteNumber(0x24, 0x40, 2);
  h.WriteNumber(0x40, 0x0123, 2);
  h.WriteNumber(0x123, 0xFFFE, 2);
  h.symbols["np"] = ByValue(kS16, 0x26, 1);
  h.WriteNumber(0x26, 0, 2);
  h.symbols["fp"] = ByValue(kFloat, 0x28, 1);
  h.WriteNumber(0x28, 0x50, 2);
  h.WriteSingle(0x50, 1.5f);
  h.symbols["sptr"] = ByValue(kPoint, 0x2A, 1);
  h.WriteNumber(0x2A, 0x180, 2);
  h.symbols["nsptr"] = ByValue(kPoint, 0x2C, 1);
  h.WriteNumber(0x2C, 0, 2);

  // Arrays by location.
  h.symbols["grid"] = ByLocation(kS16, 0x100 * 8, {3, 4});
  for (uint32_t i = 0; i < 12; ++i) h.WriteNumber(0x100 + 2 * i, 0xFF00 + i, 2);
  h.symbols["bytes"] = ByLocation(kU8, 0x60 * 8, {4});
  h.symbols["sbytes"] = ByLocation(kS8, 0x60 * 8, {4});
  h.WriteNumber(0x60, 0x04037F01, 4);
  h.WriteNumber(0x62, 0xFF, 1);
  h.symbols["floats"] = ByLocation(kFloat, 0x70 * 8, {2});
  h.WriteSingle(0x70, -2.0f);
  h.WriteSingle(0x74, 1.5f);
  h.symbols["ptrs"] = ByLocation(kS16, 0x78 * 8, {2}, 1);
  h.WriteNumber(0x78, 0x40, 2);
  h.WriteNumber(0x7A, 0x123, 2);
  h.symbols["points"] = ByLocation(kPoint, 0x200 * 8, {2});
  h.symbols["odds"] = ByLocation(kU24, 0x90 * 8, {2});
  h.symbols["deep"] = ByLocation(kU8, 0x60 * 8, std::vector<uint16_t>(17, 1));

  // A structure by location at 0x180 and a bit variable at bit 3 of 0x0A.
  h.symbols["s"] = ByLocation(kPoint, 0x180 * 8);
  h.symbols["flag"] = ByLocation(kU8, 83);
  h.members[{kPoint, "a"}] = Member(kU8, 0);
  h.WriteNumber(0x180, 0x7F, 1);
  h.members[{kPoint, "b11"}] = Member(kU8, 11);
  h.WriteNumber(0x181, 0x5A, 1);
  h.members[{kPoint, "m"}] = Member(kS16, 16);
  h.WriteNumber(0x182, 0xFFFE, 2);
  h.members[{kPoint, "in"}] = Member(kInner, 32);
  h.members[{kInner, "v"}] = Member(kU16, 0);
  h.WriteNumber(0x184, 0x1234, 2);
  h.members[{kPoint, "list"}] = Member(kU8, 64, 0, {4});
  h.WriteNumber(0x188, 0x44332211, 4);
  h.members[{kPoint, "next"}] = Member(kPoint, 96, 1);
  h.members[{kPoint, "q"}] = Member(kU8, 112, 1);
  h.WriteNumber(0x18E, 0x30, 2);
  h.members[{kPoint, "fl"}] = Member(kFloat, 128);
  h.WriteSingle(0x190, 1.5f);
  h.members[{kPoint, "wide"}] = Member(kU24, 160);
  h.WriteNumber(0x194, 0, 3);
  h.WriteNumber(0x218, 0x55, 1);  // points[1].a
}

}  // namespace exprion
}  // namespace tarvix
