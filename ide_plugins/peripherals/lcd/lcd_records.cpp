/*
 * Turns settings and controller state into byte strings and back. Writer appends fields and Reader
 * takes them off in the same order, so each encoder and its decoder must list their fields
 * identically; a change to one alone shifts all that follows. Reader remembers its first failure,
 * which lets the decoders read straight through and judge the result at the end. Settings that
 * fail are replaced by defaults, while a state is built in a copy and reaches the caller's
 * registers only if its values are possible.
 */
#include "lcd_records.h"

#include <cstring>

namespace lcd {
namespace {

class Writer {
 public:
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void I32(int32_t v) {
    // Shifting the unsigned value gives the same four bytes on any machine, also for negative
    // numbers: -5 becomes FB FF FF FF.
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Bytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
  void Pad(size_t count) { out_.append(count, '\0'); }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// Reads stop at the end: a read past it fails the stream and leaves the
// field as it was.
class Reader {
 public:
  // A null pointer or a length of zero or less gives an empty stream, so the first read fails and
  // the data is not touched.
  Reader(const char* data, int length) : data_(data), left_(data && length > 0 ? static_cast<size_t>(length) : 0) {}
  bool failed() const { return failed_; }
  void U8(uint8_t* v) {
    // Take has already moved at_ past the field, so the bytes lie just before it. The other reads
    // count back in the same way.
    if (Take(1)) *v = static_cast<uint8_t>(data_[at_ - 1]);
  }
  void I32(int32_t* v) {
    if (!Take(4)) return;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(data_[at_ - 4 + i])) << (8 * i);
    *v = static_cast<int32_t>(u);
  }
  void U32(uint32_t* v) {
    // Starts from the present value, so a failed read hands the same value back.
    int32_t i = static_cast<int32_t>(*v);
    I32(&i);
    *v = static_cast<uint32_t>(i);
  }
  void Bytes(void* data, size_t size) {
    if (Take(size)) memcpy(data, data_ + at_ - size, size);
  }
  void Skip(size_t size) { Take(size); }
  bool Text(size_t size, std::string* text) {
    if (!Take(size)) return false;
    text->assign(data_ + at_ - size, size);
    return true;
  }
  void Fail() { failed_ = true; }

 private:
  bool Take(size_t size) {
    // The failure sticks. Without that, a short field could still be read after a longer one had
    // failed and would take the wrong bytes. Comparing with left_ before subtracting also keeps
    // the unsigned count from wrapping.
    if (failed_ || size > left_) {
      failed_ = true;
      return false;
    }
    at_ += size;
    left_ -= size;
    return true;
  }
  const char* data_;
  size_t left_;
  size_t at_ = 0;
  bool failed_ = false;
};

// 14 bytes with no padding: the busy timer starts at 208, the other at 222 and the pins at 236.
void WriteTimer(Writer* w, const LcdTimer& t) {
  w->I32(t.end);
  w->I32(t.length);
  w->I32(t.rate);
  w->U8(t.elapsed);
  w->U8(t.pending);
}

void ReadTimer(Reader* r, LcdTimer* t) {
  r->I32(&t->end);
  r->I32(&t->length);
  r->I32(&t->rate);
  r->U8(&t->elapsed);
  r->U8(&t->pending);
}

// The twelve fields after the connection, which the record leaves out.
template <typename Io, typename Pin>
void PinFields(Io* io, Pin* p) {
  // Twelve integers make 48 bytes a pin. Reader fits as Io directly, while writing goes through
  // PinWriter, because Writer::I32 takes a value and not a pointer.
  for (auto* f : {&p->ohms_low, &p->millivolts_low, &p->ohms_high, &p->millivolts_high, &p->ohms_idle,
                  &p->millivolts_idle, &p->low_threshold, &p->high_threshold, &p->reading, &p->level,
                  &p->output_level, &p->driving})
    io->I32(f);
}

struct PinWriter {
  Writer* w;
  void I32(const int32_t* v) { w->I32(*v); }
};

bool Possible(const LcdRegisters& r) {
  bool line = r.line_length == 40 || r.line_length == 80;
  // The shift offset is checked against the record's own line length, so 40 is refused for a line
  // of 40 but allowed for one of 80.
  return r.address_counter >= 0 && r.address_counter <= 127 && line && r.shift_offset >= 0 &&
         r.shift_offset < r.line_length && r.line2_start >= 0 && r.line2_start < 128 && r.line3_start >= 0 &&
         r.line3_start < 128 && r.line4_start >= 0 && r.line4_start < 128 && r.rows >= 1 && r.rows <= 4 &&
         (r.columns == 0 || (r.columns >= 8 && r.columns <= 40));
}

}  // namespace

LcdSettings::LcdSettings() {
  for (auto& p : pins) p = "None";
}

std::string EncodeSettings(const LcdSettings& s) {
  Writer w;
  w.I32(static_cast<int32_t>(kSettingsSignature));
  for (const auto& pin : s.pins) {
    // The length goes before the characters and there is no terminator, so all later offsets
    // depend on the names.
    w.I32(static_cast<int32_t>(pin.size()));
    w.Bytes(pin.data(), pin.size());
  }
  w.I32(s.rows);
  w.I32(s.columns);
  for (uint32_t c : {s.text_colour, s.background_colour, s.leading_colour}) w.I32(static_cast<int32_t>(c));
  w.I32(s.font_size);
  return w.out();
}

bool DecodeSettings(const char* record, int length, LcdSettings* s) {
  Reader r(record, length);
  // Zero differs from the signature, so an empty record also counts as wrong.
  uint32_t signature = 0;
  r.U32(&signature);
  for (auto& pin : s->pins) {
    int32_t n = 0;
    r.I32(&n);
    if (r.failed()) break;
    // This check comes before the conversion to size_t, where a negative length would turn into a
    // huge one.
    if (n < 1 || n > 9) {
      r.Fail();
      break;
    }
    r.Text(static_cast<size_t>(n), &pin);
  }
  r.I32(&s->rows);
  if (!r.failed() && (s->rows < 1 || s->rows > 4)) r.Fail();
  r.I32(&s->columns);
  if (!r.failed() && (s->columns < 8 || s->columns > 40)) r.Fail();
  r.U32(&s->text_colour);
  r.U32(&s->background_colour);
  r.U32(&s->leading_colour);
  bool wrong = signature != kSettingsSignature;
  // Decided before the font size is read, so a record that lacks only the font size keeps its
  // pins, size and colours. Names already read from a bad record are overwritten here.
  if (wrong || r.failed()) {
    LcdSettings defaults;
    for (int i = 0; i < kPinCount; ++i) s->pins[i] = defaults.pins[i];
    s->rows = defaults.rows;
    s->columns = defaults.columns;
    s->text_colour = defaults.text_colour;
    s->background_colour = defaults.background_colour;
    s->leading_colour = defaults.leading_colour;
  }
  r.I32(&s->font_size);
  // After an earlier failure the read above did nothing. After a wrong signature it may have
  // stored a value, which is replaced here.
  if (wrong || r.failed()) s->font_size = kLarge;
  return !wrong && !r.failed();
}

std::string EncodeState(const LcdRegisters& r) {
  Writer w;
  w.U8(r.busy);
  // The padding puts the next integer at byte 4; DecodeState skips the same bytes.
  w.Pad(3);
  for (int32_t v : {r.character_address, r.address_counter, r.lines}) w.I32(v);
  w.U8(r.eight_bit);
  w.Pad(3);
  for (int32_t v : {r.latched, r.read_value, r.columns, r.rows, r.line_length, r.line2_start, r.line3_start,
                    r.line4_start})
    w.I32(v);
  w.Bytes(r.memory, sizeof r.memory);
  for (uint8_t v : {r.display_on, r.increment, r.entry_mode_seen, r.shift_on_write, r.shift_direction,
                    r.cursor_on, r.blink, r.display_memory_selected, r.high_half_next, r.reserved[0],
                    r.reserved[1]})
    w.U8(v);
  // Eleven flags from byte 180 end at 190, and this byte puts the shift offset at 192.
  w.Pad(1);
  for (int32_t v : {r.shift_offset, r.init_step, r.rw_level, r.e_level}) w.I32(v);
  WriteTimer(&w, r.busy_timer);
  WriteTimer(&w, r.init_timer);
  PinWriter pw{&w};
  // Eleven pins of 48 bytes from 236 on end the record at 764.
  for (const LcdPin& p : r.data) PinFields(&pw, &p);
  PinFields(&pw, &r.rw);
  PinFields(&pw, &r.rs);
  PinFields(&pw, &r.e);
  return w.out();
}

bool DecodeState(const char* record, int length, LcdRegisters* registers) {
  // All reads go into a copy, so a refused record leaves the caller's registers alone. Fields that
  // a short record lacks keep their present values.
  LcdRegisters r = *registers;
  Reader in(record, length);
  in.U8(&r.busy);
  in.Skip(3);
  for (int32_t* v : {&r.character_address, &r.address_counter, &r.lines}) in.I32(v);
  in.U8(&r.eight_bit);
  in.Skip(3);
  for (int32_t* v : {&r.latched, &r.read_value, &r.columns, &r.rows, &r.line_length, &r.line2_start,
                     &r.line3_start, &r.line4_start})
    in.I32(v);
  in.Bytes(r.memory, sizeof r.memory);
  for (uint8_t* v : {&r.display_on, &r.increment, &r.entry_mode_seen, &r.shift_on_write, &r.shift_direction,
                     &r.cursor_on, &r.blink, &r.display_memory_selected, &r.high_half_next, &r.reserved[0],
                     &r.reserved[1]})
    in.U8(v);
  in.Skip(1);
  for (int32_t* v : {&r.shift_offset, &r.init_step, &r.rw_level, &r.e_level}) in.I32(v);
  ReadTimer(&in, &r.busy_timer);
  ReadTimer(&in, &r.init_timer);
  for (LcdPin& p : r.data) PinFields(&in, &p);
  PinFields(&in, &r.rw);
  PinFields(&in, &r.rs);
  PinFields(&in, &r.e);
  // Checked before the stream's failure is reported: a short record with possible values is still
  // stored below, though the result is false.
  if (!Possible(r)) return false;
  // The connections are the running plug-in's, not the record's.
  for (int i = 0; i < 8; ++i) r.data[i].connection = registers->data[i].connection;
  r.rw.connection = registers->rw.connection;
  r.rs.connection = registers->rs.connection;
  r.e.connection = registers->e.connection;
  *registers = r;
  return !in.failed();
}

}  // namespace lcd
