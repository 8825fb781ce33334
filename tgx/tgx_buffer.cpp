/*
 * Turns a TargetDescription or a ConfigDescription into one block of bytes and back. For each
 * type, FlatSize adds up the bytes, WriteFlat emits them through ByteWriter, and the decoder takes
 * them in the same order through ByteReader. The block holds no tags or field offsets, so a field
 * added, dropped or moved in one of the three must change in the other two as well. The writer
 * does not know where its memory ends and relies on FlatSize being exact.
 */
#include "tgx/tgx_buffer.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tarvix {
namespace tgx {

namespace {

// ---- Size ------------------------------------------------------------------

size_t TextSize(const std::string& t) { return 4 + t.size(); }

// The leading 4 is the count: {"C", "CARRY"} takes 4 + (4 + 1) + (4 + 5) = 18 bytes.
size_t NameListSize(const NameList& list) {
  size_t n = 4;
  for (const auto& name : list) n += TextSize(name);
  return n;
}

// An empty outer list is 4 bytes, and an empty list inside it adds 4 more.
size_t NameListsSize(const std::vector<NameList>& lists) {
  size_t n = 4;
  for (const auto& list : lists) n += NameListSize(list);
  return n;
}

size_t PortSize(const Port& p) { return TextSize(p.name) + NameListsSize(p.pinNames); }

// ---- Writing ---------------------------------------------------------------

class ByteWriter {
 public:
  explicit ByteWriter(uint8_t* out) : p_(out) {}
  // Shifting out the low byte first gives the same bytes on any host: 0x300001 becomes 01 00 30
  // 00.
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) *p_++ = static_cast<uint8_t>(v >> (8 * i));
  }
  void U8(uint8_t v) { *p_++ = v; }
  // The length counts bytes and no terminator follows, so a text may contain zero bytes.
  void Text(const std::string& t) {
    U32(static_cast<uint32_t>(t.size()));
    if (!t.empty()) std::memcpy(p_, t.data(), t.size());
    p_ += t.size();
  }
  // The value is written even when absent, so the record is 5 bytes either way. An unset value is
  // 0, 0, 0, 0, 1, and Set(0) gives five zeros.
  void Optional(const OptionalValue& v) {
    U32(v.value);
    U8(v.absent);
  }
  // NameList is the same vector type, so this also writes pin names, bit names and group members.
  void Texts(const std::vector<std::string>& list) {
    U32(static_cast<uint32_t>(list.size()));
    for (const auto& t : list) Text(t);
  }
  void NameLists(const std::vector<NameList>& lists) {
    U32(static_cast<uint32_t>(lists.size()));
    for (const auto& list : lists) Texts(list);
  }
  void Words(const std::vector<uint32_t>& words) {
    U32(static_cast<uint32_t>(words.size()));
    for (uint32_t w : words) U32(w);
  }
  void PortRecord(const Port& p) {
    Text(p.name);
    NameLists(p.pinNames);
  }
  uint8_t* position() const { return p_; }

 private:
  uint8_t* p_;
};

// ---- Reading ---------------------------------------------------------------

// Walks a block front to back. Every read checks the remaining length, so a
// malformed block is refused instead of read past its end.
class ByteReader {
 public:
  ByteReader(const void* buffer, size_t size)
      : p_(static_cast<const uint8_t*>(buffer)), left_(size) {}

  // Putting the number together from single bytes lets it start at any address, which matters
  // because texts of any length precede it.
  bool U32(uint32_t* v) {
    if (left_ < 4) return false;
    *v = static_cast<uint32_t>(p_[0]) | static_cast<uint32_t>(p_[1]) << 8 |
         static_cast<uint32_t>(p_[2]) << 16 | static_cast<uint32_t>(p_[3]) << 24;
    Advance(4);
    return true;
  }
  bool U8(uint8_t* v) {
    if (left_ < 1) return false;
    *v = *p_;
    Advance(1);
    return true;
  }
  // U32 has already taken its 4 bytes off left_, so n is compared with what follows the length. A
  // failed read does not step back; the decoders give up at the first false.
  bool Text(std::string* t) {
    uint32_t n;
    if (!U32(&n) || left_ < n) return false;
    t->assign(reinterpret_cast<const char*>(p_), n);
    Advance(n);
    return true;
  }
  bool Optional(OptionalValue* v) { return U32(&v->value) && U8(&v->absent); }
  // Reads a count and then that many elements with read_one.
  template <typename T, typename F>
  bool List(std::vector<T>* list, F read_one) {
    // The count comes from the block, so no memory is reserved for it. With a count of 0xFFFFFFFF
    // and 10 bytes left, a list of words fails at its third element.
    uint32_t n;
    if (!U32(&n)) return false;
    list->clear();
    for (uint32_t i = 0; i < n; ++i) {
      T element{};
      if (!read_one(&element)) return false;
      list->push_back(std::move(element));
    }
    return true;
  }
  bool Texts(std::vector<std::string>* list) {
    return List(list, [this](std::string* t) { return Text(t); });
  }
  bool NameLists(std::vector<NameList>* lists) {
    return List(lists, [this](NameList* l) { return Texts(l); });
  }
  bool Words(std::vector<uint32_t>* words) {
    return List(words, [this](uint32_t* w) { return U32(w); });
  }
  bool PortRecord(Port* p) { return Text(&p->name) && NameLists(&p->pinNames); }
  bool AtEnd() const { return left_ == 0; }

 private:
  // Callers compare n with left_ first, since an unsigned left_ would wrap around instead of going
  // below zero.
  void Advance(size_t n) {
    p_ += n;
    left_ -= n;
  }
  const uint8_t* p_;
  size_t left_;
};

// Stands for a block of unknown length. Counting down from it does not reach zero at the block's
// real end, so the decoders skip the AtEnd check when they see it.
constexpr size_t kUnknownSize = std::numeric_limits<size_t>::max() / 2;

}  // namespace

size_t FlatSize(const TargetDescription& d) {
  // The 16 is two text lengths, the instruction set and the count of configuration fields.
  size_t n = 16 + d.formatVersion.size() + d.coreType.size();
  for (const auto& c : d.configRegisters) {
    // Name length, regAddr, bitMask and settings count make 16; a setting has its value and two
    // text lengths, 12.
    n += 16 + c.name.size();
    for (const auto& s : c.settings) n += 12 + s.name.size() + s.description.size();
  }
  // Two program memory bounds (8), three optional values (15) and the count of ports (4) make 27.
  n += 27 + PortSize(d.gpio);
  for (const auto& p : d.ports) n += PortSize(p);
  n += 4;
  for (const auto& r : d.sfRegisters) {
    // The 20 is three text lengths and two list counts. NameListsSize includes the count of
    // bitNames again, hence the - 4.
    n += 20 + r.name.size() + r.description.size() + r.description2.size() +
         4 * r.addresses.size() + NameListsSize(r.bitNames) - 4;
  }
  n += 4;
  // Two text lengths, the address count and the 5 bytes of the optional size make 17.
  for (const auto& r : d.gpRegisters)
    n += 17 + r.description.size() + r.description2.size() + 4 * r.addresses.size();
  n += 4;
  for (const auto& g : d.groups) n += 4 + TextSize(g.name) + NameListSize(g.members) - 4;
  n += 4;
  for (const auto& p : d.peripherals) n += TextSize(p);
  return n;
}

// The order of these calls is the format. The returned position lets a caller check that exactly
// FlatSize bytes were written.
uint8_t* WriteFlat(const TargetDescription& d, uint8_t* out) {
  ByteWriter w(out);
  w.Text(d.formatVersion);
  w.Text(d.coreType);
  w.U32(d.instructionSet);
  w.U32(static_cast<uint32_t>(d.configRegisters.size()));
  for (const auto& c : d.configRegisters) {
    w.Text(c.name);
    w.U32(c.regAddr);
    w.U32(c.bitMask);
    w.U32(static_cast<uint32_t>(c.settings.size()));
    for (const auto& s : c.settings) {
      w.U32(s.value);
      w.Text(s.name);
      w.Text(s.description);
    }
  }
  w.U32(d.programMemoryStart);
  w.U32(d.programMemoryEnd);
  w.Optional(d.accessBankSplit);
  w.Optional(d.stackDepth);
  w.Optional(d.eepromSize);
  w.PortRecord(d.gpio);
  w.U32(static_cast<uint32_t>(d.ports.size()));
  for (const auto& p : d.ports) w.PortRecord(p);
  w.U32(static_cast<uint32_t>(d.sfRegisters.size()));
  for (const auto& r : d.sfRegisters) {
    w.Text(r.name);
    w.Text(r.description);
    w.Text(r.description2);
    w.Words(r.addresses);
    w.NameLists(r.bitNames);
  }
  w.U32(static_cast<uint32_t>(d.gpRegisters.size()));
  for (const auto& r : d.gpRegisters) {
    w.Text(r.description);
    w.Text(r.description2);
    w.Words(r.addresses);
    w.Optional(r.size);
  }
  w.U32(static_cast<uint32_t>(d.groups.size()));
  for (const auto& g : d.groups) {
    w.Text(g.name);
    w.Texts(g.members);
  }
  w.Texts(d.peripherals);
  return w.position();
}

bool DecodeTgxBuffer(const void* buffer, TargetDescription* description) {
  return DecodeTgxBuffer(buffer, kUnknownSize, description);
}

// Decodes into a local description and moves it to out only at the end, so a refused block leaves
// the caller's object as it was. The && chain runs left to right and stops at the first failed
// read, which keeps the reads in the order of WriteFlat.
bool DecodeTgxBuffer(const void* buffer, size_t size, TargetDescription* out) {
  if (!buffer || !out) return false;
  ByteReader r(buffer, size);
  TargetDescription d;
  bool ok =
      r.Text(&d.formatVersion) && r.Text(&d.coreType) && r.U32(&d.instructionSet) &&
      r.List(&d.configRegisters,
             [&r](TargetConfig* c) {
               return r.Text(&c->name) && r.U32(&c->regAddr) && r.U32(&c->bitMask) &&
                      r.List(&c->settings, [&r](ConfigSetting* s) {
                        return r.U32(&s->value) && r.Text(&s->name) && r.Text(&s->description);
                      });
             }) &&
      r.U32(&d.programMemoryStart) && r.U32(&d.programMemoryEnd) &&
      r.Optional(&d.accessBankSplit) && r.Optional(&d.stackDepth) &&
      r.Optional(&d.eepromSize) && r.PortRecord(&d.gpio) &&
      r.List(&d.ports, [&r](Port* p) { return r.PortRecord(p); }) &&
      r.List(&d.sfRegisters,
             [&r](SfRegisterInfo* s) {
               return r.Text(&s->name) && r.Text(&s->description) &&
                      r.Text(&s->description2) && r.Words(&s->addresses) &&
                      r.NameLists(&s->bitNames);
             }) &&
      r.List(&d.gpRegisters,
             [&r](GpRegisterInfo* g) {
               return r.Text(&g->description) && r.Text(&g->description2) &&
                      r.Words(&g->addresses) && r.Optional(&g->size);
             }) &&
      r.List(&d.groups, [&r](PinGroup* g) { return r.Text(&g->name) && r.Texts(&g->members); });
  if (!ok) return false;
  // The peripheral count is read as a signed number: zero or less means none.
  uint32_t count;
  if (!r.U32(&count)) return false;
  // List would take the count as unsigned, so this one is read by hand. 0xFFFFFFFF is -1 here and
  // gives no names.
  if (static_cast<int32_t>(count) > 0) {
    for (uint32_t i = 0; i < count; ++i) {
      std::string name;
      if (!r.Text(&name)) return false;
      d.peripherals.push_back(std::move(name));
    }
  }
  // With a known size, bytes left over mean the block does not match this layout.
  if (size != kUnknownSize && !r.AtEnd()) return false;
  *out = std::move(d);
  return true;
}

size_t FlatSize(const ConfigDescription& d) {
  size_t n = 4;
  for (const auto& g : d.configGroups) {
    // Two text lengths and the option count make 12; an option has two text lengths, 8.
    n += 12 + g.settingName.size() + g.description.size();
    for (const auto& o : g.options) n += 8 + o.name.size() + o.comment.size();
  }
  return n;
}

uint8_t* WriteFlat(const ConfigDescription& d, uint8_t* out) {
  ByteWriter w(out);
  w.U32(static_cast<uint32_t>(d.configGroups.size()));
  for (const auto& g : d.configGroups) {
    w.Text(g.settingName);
    w.Text(g.description);
    w.U32(static_cast<uint32_t>(g.options.size()));
    for (const auto& o : g.options) {
      w.Text(o.name);
      w.Text(o.comment);
    }
  }
  return w.position();
}

bool DecodeCfgBuffer(const void* buffer, ConfigDescription* description) {
  return DecodeCfgBuffer(buffer, kUnknownSize, description);
}

bool DecodeCfgBuffer(const void* buffer, size_t size, ConfigDescription* out) {
  if (!buffer || !out) return false;
  ByteReader r(buffer, size);
  ConfigDescription d;
  // The lambdas nest as the data does: the outer one reads a group's texts, then hands its options
  // to a second List.
  bool ok = r.List(&d.configGroups, [&r](ConfigGroupDescription* g) {
    return r.Text(&g->settingName) && r.Text(&g->description) &&
           r.List(&g->options, [&r](ConfigOption* o) {
             return r.Text(&o->name) && r.Text(&o->comment);
           });
  });
  if (!ok || (size != kUnknownSize && !r.AtEnd())) return false;
  *out = std::move(d);
  return true;
}

}  // namespace tgx
}  // namespace tarvix
