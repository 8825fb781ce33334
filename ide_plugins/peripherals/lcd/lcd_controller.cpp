/*
 * Models a character LCD's controller as seen from its pins. A falling enable edge with read/write
 * low samples the data pins; once a byte is complete it runs as a command or is stored as data,
 * depending on the register select pin. A rising edge with read/write high puts a byte, or half of
 * one, on the data pins. The state lives in r_, and executed writes start a busy time, measured in
 * clock ticks, during which further writes are dropped. Display code reads the result through
 * GetDisplayText and GetCursor when the refresh callback asks for it.
 */
#include "lcd_controller.h"

#include <algorithm>
#include <cstring>

namespace lcd {
namespace {

// In two-line mode a line holds at most 40 addresses, as the module's own
// two-line mode does; this also keeps the counter within display memory.
const int kTwoLineMax = 40;

}  // namespace

LcdRegisters::LcdRegisters() {
  memset(memory, 0x20, sizeof memory);
  for (LcdPin& p : data) {
    // As outputs, the data pins pull to 0 mV through 1,000 ohms or to 5,000 mV through 12,500
    // ohms.
    p.ohms_low = 1000;
    p.millivolts_low = 0;
    p.ohms_high = 12500;
    p.millivolts_high = 5000;
  }
  // These three are inputs: driving is set for data pins alone, so SetSource gives these their
  // idle values.
  for (LcdPin* p : {&rw, &rs, &e}) {
    p->ohms_low = -1;
    p->millivolts_low = 0;
    p->ohms_high = -1;
    p->millivolts_high = 0;
  }
}

CLcdController::CLcdController(const peripherals::PluginServices* services, std::function<void()> refresh)
    : services_(services), refresh_(std::move(refresh)) {
  // Reset ends in Refresh, so the callback already runs during construction, before the caller
  // holds the finished object.
  Reset();
}

void CLcdController::Refresh() {
  if (refresh_) refresh_();
}

LcdPin* CLcdController::Pin(int index) {
  if (index < 8) return &r_.data[index];
  if (index == kRS) return &r_.rs;
  if (index == kRW) return &r_.rw;
  return &r_.e;
}

int CLcdController::Now() {
  int ticks = 0;
  services_->GetClk(&ticks);
  return ticks;
}

// With 80 addresses per line, two-line mode still gives 40. The zero that Reset leaves in lines
// counts as two-line here and in MoveAddress.
int CLcdController::LineLength() const {
  return r_.lines == 1 ? r_.line_length : std::min(r_.line_length, kTwoLineMax);
}

void CLcdController::ReadPin(LcdPin* pin) {
  // An unconnected pin reads low, so with read/write left unwired the falling enable edges count
  // as writes.
  if (!pin->connection) {
    pin->level = 0;
    return;
  }
  services_->GetPinV(pin->connection, &pin->reading);
  // Between the two thresholds the level stays as it was, which keeps a slow edge from flickering.
  if (pin->reading > pin->high_threshold) pin->level = 1;
  else if (pin->reading <= pin->low_threshold) pin->level = 0;
}

// Without a connection nothing is sent, but the pin's fields keep their values and ConnectPins
// applies them later.
void CLcdController::SetSource(LcdPin* pin) {
  if (!pin->connection) return;
  int millivolts = pin->millivolts_idle, ohms = pin->ohms_idle;
  if (pin->driving) {
    millivolts = pin->output_level ? pin->millivolts_high : pin->millivolts_low;
    ohms = pin->output_level ? pin->ohms_high : pin->ohms_low;
  }
  services_->SetConnectionV(pin->connection, millivolts);
  services_->SetConnectionR(pin->connection, ohms);
}

// The initialisation step, the timers and the last seen enable and read/write levels are left
// alone, because LatchWrite calls this in the middle of the initialisation sequence.
void CLcdController::Reset() {
  r_.busy = 0;
  r_.character_address = 0;
  r_.address_counter = 0;
  r_.lines = 0;
  r_.eight_bit = 1;
  r_.latched = 0;
  r_.read_value = 0;
  r_.display_on = 0;
  r_.increment = 0;
  r_.entry_mode_seen = 0;
  r_.cursor_on = 0;
  r_.blink = 0;
  r_.shift_on_write = 0;
  r_.shift_direction = 0;
  r_.shift_offset = 0;
  r_.display_memory_selected = 1;
  r_.high_half_next = 1;
  r_.reserved[0] = r_.reserved[1] = 0;
  memset(r_.memory, 0x20, sizeof r_.memory);
  Refresh();
}

void CLcdController::ReleaseOutputs() {
  for (int i = 0; i < kPinCount; ++i) {
    LcdPin* pin = Pin(i);
    if (!pin->driving) continue;
    // Cleared before SetSource, which chooses between output and idle values by this flag.
    pin->driving = 0;
    SetSource(pin);
  }
}

void CLcdController::ConnectPins() {
  peripherals::ServiceLock lock(*services_);
  // Releases the old connections first, since their handles are overwritten below.
  DisconnectPins();
  for (int i = 0; i < kPinCount; ++i) {
    LcdPin* pin = Pin(i);
    services_->MakeConnectionToPin(pin_names_[i].c_str(), &pin->connection);
    SetSource(pin);
  }
  // Only enable and read/write need callbacks; the data and register select pins are sampled when
  // an enable edge arrives.
  if (r_.e.connection) services_->AddPinVChangeCallBack(r_.e.connection, &OnEnableChange, this, 0);
  if (r_.rw.connection) services_->AddPinVChangeCallBack(r_.rw.connection, &OnReadWriteChange, this, 0);
}

void CLcdController::DisconnectPins() {
  peripherals::ServiceLock lock(*services_);
  // The callbacks go before the connections because removing them needs a live handle. Zeroed
  // handles make a second call harmless.
  if (r_.e.connection) services_->RemovePinVChangeCallBack(r_.e.connection, &OnEnableChange, this, 0);
  if (r_.rw.connection) services_->RemovePinVChangeCallBack(r_.rw.connection, &OnReadWriteChange, this, 0);
  for (int i = 0; i < kPinCount; ++i) {
    LcdPin* pin = Pin(i);
    if (!pin->connection) continue;
    services_->ReleaseConnection(pin->connection);
    pin->connection = 0;
  }
}

// A timer already running keeps its end; the new rate counts from the next start.
void CLcdController::SetClockRate(int ticks_per_second) {
  peripherals::ServiceLock lock(*services_);
  r_.busy_timer.rate = ticks_per_second;
  r_.init_timer.rate = ticks_per_second;
}

void CLcdController::StartTimer(LcdTimer* timer, int64_t ticks) {
  timer->length = static_cast<int32_t>(ticks);
  // Added as unsigned so that the tick counter may wrap: starting at 2147483640 with length 20,
  // the end becomes -2147483636.
  timer->end = static_cast<int32_t>(static_cast<uint32_t>(Now()) + static_cast<uint32_t>(timer->length));
  timer->elapsed = 0;
  timer->pending = 1;
}

bool CLcdController::TimerElapsed(LcdTimer* timer) {
  // Once elapsed, a timer stays so until it is restarted, even if the counter later wraps past its
  // end.
  if (timer->elapsed) return true;
  if (!timer->pending) return false;
  // The wrapped difference is read as signed, so it works across the counter's overflow for spans
  // below 2^31 ticks: 13 ticks before the end it is -13.
  if (static_cast<int32_t>(static_cast<uint32_t>(Now()) - static_cast<uint32_t>(timer->end)) >= 0) {
    timer->elapsed = 1;
    timer->pending = 0;
    return true;
  }
  return false;
}

void CLcdController::StartBusy(int64_t microseconds) {
  r_.busy = 1;
  // The product needs 64 bits: 10,000,000 ticks per second times 1640 is 16.4 billion, which gives
  // 16,400 ticks.
  StartTimer(&r_.busy_timer, static_cast<int64_t>(r_.busy_timer.rate) * microseconds / 1000000);
}

// The same wrap-proof test as TimerElapsed, but with the tick count passed in, so no service call
// is made.
void CLcdController::OnClock(int ticks) {
  if (!r_.busy) return;
  LcdTimer& t = r_.busy_timer;
  if (t.elapsed) {
    r_.busy = 0;
  } else if (t.pending && static_cast<int32_t>(static_cast<uint32_t>(ticks) - static_cast<uint32_t>(t.end)) >= 0) {
    t.elapsed = 1;
    t.pending = 0;
    r_.busy = 0;
  }
}

void CLcdController::OnEnableChange(int, int, void* controller, int) {
  static_cast<CLcdController*>(controller)->EnableChanged();
}

void CLcdController::OnReadWriteChange(int, int, void* controller, int) {
  static_cast<CLcdController*>(controller)->ReadWriteChanged();
}

// The data pins drive while read/write is high and go back to idle when it is low. Voltage changes
// that don't change the level end at the comparison.
void CLcdController::ReadWriteChanged() {
  ReadPin(&r_.rw);
  if (r_.rw.level == r_.rw_level) return;
  for (LcdPin& pin : r_.data) {
    if (r_.rw.level == 1 && !pin.driving) {
      pin.driving = 1;
      SetSource(&pin);
    } else if (r_.rw.level == 0 && pin.driving) {
      pin.driving = 0;
      SetSource(&pin);
    }
  }
  r_.rw_level = r_.rw.level;
}

void CLcdController::EnableChanged() {
  ReadPin(&r_.e);
  if (r_.e.level == r_.e_level) return;
  r_.e_level = r_.e.level;
  // Read/write is sampled afresh so that the edge is judged by the pin's present level.
  ReadPin(&r_.rw);
  if (r_.e.level == 0) {
    if (r_.rw.level == 0 && LatchWrite()) ExecuteCommand();
  } else if (r_.rw.level == 1) {
    PutReadValue();
  }
}

// Returns true when r_.latched holds a byte to execute. It also tracks the power-up sequence of
// three writes whose high half is 3, which can reset the controller and hold writes back.
bool CLcdController::LatchWrite() {
  if (r_.busy) return false;
  for (LcdPin& pin : r_.data) ReadPin(&pin);
  bool complete;
  int pattern;
  if (r_.eight_bit) {
    r_.latched = 0;
    for (int i = 0; i < 8; ++i) r_.latched |= r_.data[i].level << i;
    complete = true;
    pattern = r_.latched;
  } else {
    int half = 0;
    // Four-bit mode uses data pins 4 to 7 only, high half first: 4 then 1 makes 0x41.
    for (int i = 4; i < 8; ++i) half |= r_.data[i].level << (i - 4);
    if (r_.high_half_next) {
      r_.latched = half * 16;
      r_.high_half_next = 0;
      complete = false;
    } else {
      r_.latched |= half;
      r_.high_half_next = 1;
      complete = true;
    }
    pattern = half * 16;
  }
  ReadPin(&r_.rs);
  bool rs = r_.rs.level == 1;
  // Only the high half counts, so 0x30 to 0x3F match, and a single four-bit write can match too.
  bool init_pattern = (pattern >> 4) == 0x3;
  switch (r_.init_step) {
    case 0:
      if (!rs && init_pattern) {
        // The second pattern must come at least 4 ms later. This first one still runs as an
        // ordinary command if its byte is complete.
        StartTimer(&r_.init_timer, static_cast<int64_t>(r_.init_timer.rate) * 4 / 1000);
        r_.init_step = 1;
      }
      return complete;
    case 1:
      if (rs || !init_pattern) {
        r_.init_step = 0;
        return complete;
      }
      // A repeat that comes too early is swallowed, and the step stays at 1.
      if (!TimerElapsed(&r_.init_timer)) return false;
      Reset();
      // The third pattern must wait 90 microseconds more; Reset has already put the controller in
      // eight-bit mode.
      StartTimer(&r_.init_timer, static_cast<int64_t>(r_.init_timer.rate) * 90 / 1000000);
      r_.init_step = 2;
      return false;
    case 2:
      if (!rs && init_pattern && TimerElapsed(&r_.init_timer)) {
        r_.init_step = 3;
        r_.high_half_next = 1;
      }
      // In this step each write is swallowed, whether or not it moves the sequence on.
      return false;
    default:
      r_.high_half_next = 1;
      // Data, or a write whose high half is 2 or 3, ends the sequence and returns to normal
      // tracking.
      if (rs || (pattern >> 5) == 0x1) r_.init_step = 0;
      return complete;
  }
}

// The highest set bit of the byte selects the command, so the tests must run from 0x80 downwards.
void CLcdController::ExecuteCommand() {
  if (r_.busy) return;
  if (r_.rs.connection) {
    ReadPin(&r_.rs);
    if (r_.rs.level == 1) {
      WriteData();
      return;
    }
  }
  int b = r_.latched & 0xFF;
  // No bit is set, so there is no command and no busy time.
  if (b == 0) return;
  bool refresh = true;
  int64_t busy = 40;
  if (b & 0x80) {
    // 0xC0 sets address 64, where the second line begins in two-line mode.
    r_.address_counter = b & 0x7F;
    r_.display_memory_selected = 1;
  } else if (b & 0x40) {
    r_.character_address = b & 0x3F;
    r_.display_memory_selected = 0;
    refresh = false;
  } else if (b & 0x20) {
    // 0x28 selects four-bit transfers and two lines.
    r_.eight_bit = (b >> 4) & 1;
    r_.lines = (b & 0x08) ? 2 : 1;
  } else if (b & 0x10) {
    if (b & 0x08) ShiftDisplay((b >> 2) & 1);
    else MoveAddress((b >> 2) & 1);
  } else if (b & 0x08) {
    r_.display_on = (b >> 2) & 1;
    r_.cursor_on = (b >> 1) & 1;
    r_.blink = b & 1;
  } else if (b & 0x04) {
    r_.increment = (b >> 1) & 1;
    // Opposite to the address's direction, so that a write with shifting moves the text under a
    // cursor that stays in place.
    r_.shift_direction = !r_.increment;
    r_.shift_on_write = b & 1;
    r_.entry_mode_seen = 1;
    refresh = false;
  } else if (b & 0x02) {
    r_.shift_offset = 0;
    r_.address_counter = 0;
    // Home and clear take 1,640 microseconds instead of 40.
    busy = 1640;
  } else {
    memset(r_.memory, 0x20, sizeof r_.memory);
    r_.address_counter = 0;
    busy = 1640;
  }
  StartBusy(busy);
  if (refresh) Refresh();
}

void CLcdController::WriteData() {
  if (r_.display_memory_selected) {
    r_.memory[r_.address_counter & 0x7F] = static_cast<uint8_t>(r_.latched);
    MoveAddress(r_.increment != 0);
    if (r_.shift_on_write) ShiftDisplay(r_.shift_direction);
    Refresh();
  }
  StartBusy(40);
}

// In one-line mode the counter wraps within the line. In two-line mode the lines start at 0 and
// 64, so with 40 addresses 39 steps to 64 and 103 to 0, and backwards the other way round.
void CLcdController::MoveAddress(bool forward) {
  int l = LineLength();
  int& a = r_.address_counter;
  if (r_.lines == 1) {
    a = forward ? (a >= l - 1 ? 0 : a + 1) : (a <= 0 ? l - 1 : a - 1);
    return;
  }
  if (forward) {
    if (a == l - 1) a = 64;
    else if (a == 64 + l - 1) a = 0;
    else a = a + 1;
  } else {
    if (a == 0) a = 64 + l - 1;
    else if (a == 64) a = l - 1;
    else a = a - 1;
  }
  // An address set outside the two lines (40..63, 104..127) walks on within
  // display memory.
  a &= 0x7F;
}

// Keeps the offset from 0 to the line length minus 1, the range GetDisplayText and GetCursor work
// in. Direction 1 moves the text right: 0 becomes 39 on a 40-address line.
void CLcdController::ShiftDisplay(int direction) {
  int l = r_.line_length;
  if (direction == 1) r_.shift_offset = r_.shift_offset - 1 < 0 ? l - 1 : r_.shift_offset - 1;
  else r_.shift_offset = r_.shift_offset + 1 >= l ? 0 : r_.shift_offset + 1;
}

void CLcdController::ComputeReadValue() {
  if (r_.rs.connection) ReadPin(&r_.rs);
  if (r_.rs.connection && r_.rs.level == 1) {
    if (r_.busy || !r_.display_memory_selected) {
      r_.read_value = 0xFF;
    } else {
      r_.read_value = r_.memory[r_.address_counter & 0x7F];
      // Reading steps the address just as writing does.
      MoveAddress(r_.increment != 0);
    }
  } else {
    // The status byte: 0x81 means busy with display memory selected.
    r_.read_value = (r_.busy ? 0x80 : 0) + (r_.display_memory_selected ? 1 : 0);
  }
}

void CLcdController::PutReadValue() {
  int first = 0, count = 8, shift = 0;
  if (r_.eight_bit) {
    ComputeReadValue();
  } else if (r_.high_half_next) {
    // Computed for the high half only; the low half comes from the same stored value, so the
    // address moves once per byte.
    ComputeReadValue();
    first = 4;
    count = 4;
    shift = 4;
    r_.high_half_next = 0;
  } else {
    first = 4;
    count = 4;
    shift = 0;
    r_.high_half_next = 1;
  }
  for (int k = 0; k < count; ++k) {
    LcdPin& pin = r_.data[first + k];
    if (!pin.connection) continue;
    int level = (r_.read_value >> (shift + k)) & 1;
    if (level == pin.output_level) continue;
    // Kept even while the pin isn't driving, so that ReadWriteChanged can output it once
    // read/write goes high.
    pin.output_level = level;
    if (pin.driving) SetSource(&pin);
  }
}

// Returns the number of characters written and adds no zero byte. With the display off it fills
// the whole buffer with blanks.
int CLcdController::GetDisplayText(char* buffer, int size) {
  peripherals::ServiceLock lock(*services_);
  if (size <= 0) return 0;
  if (!r_.display_on) {
    memset(buffer, ' ', static_cast<size_t>(size));
    return size;
  }
  int rows = r_.rows == 4 ? 4 : r_.rows == 2 ? 2 : 1;
  const int bases[4] = {0, r_.line2_start, r_.line3_start, r_.line4_start};
  int l = r_.line_length, written = 0;
  // The column wraps within its line: offset 39 and column 1 on 40 addresses read address 0 of
  // that line.
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < r_.columns && written < size; ++col)
      buffer[written++] = static_cast<char>(r_.memory[(bases[row] + (r_.shift_offset + col) % l) & 0x7F]);
  return written;
}

LcdCursor CLcdController::GetCursor() {
  peripherals::ServiceLock lock(*services_);
  int a = r_.address_counter, row = 0, l = r_.line_length;
  if (r_.lines == 2 && a >= 64) {
    row = 1;
    a -= 64;
  }
  // The line length is added first to keep the sum from going negative: length 40, offset 5 and
  // address 2 give column 37.
  int column = (l - r_.shift_offset + a) % l;
  LcdCursor cursor{column, row, r_.cursor_on != 0, r_.blink != 0};
  // Column and row -1 mean there is no cursor to show.
  if (column < 0 || column >= r_.columns || row >= r_.rows || !r_.display_on) cursor.column = cursor.row = -1;
  return cursor;
}

void CLcdController::SetColumns(int n) {
  {
    peripherals::ServiceLock lock(*services_);
    if (n == r_.columns) return;
    r_.columns = n;
  }
  // Called after the lock's scope has closed, so the callback doesn't run under the lock taken
  // here.
  Refresh();
}

void CLcdController::SetRows(int n) {
  {
    peripherals::ServiceLock lock(*services_);
    // Set before the comparison, so the length is right even when the row count doesn't change.
    r_.line_length = (n == 2 || n == 4) ? 40 : 80;
    if (n == r_.rows) return;
    r_.rows = n;
  }
  Refresh();
}

// The name takes effect at the next ConnectPins; an index out of range is ignored.
void CLcdController::SetPinName(int index, const std::string& name) {
  peripherals::ServiceLock lock(*services_);
  if (index >= 0 && index < kPinCount) pin_names_[index] = name;
}

std::string CLcdController::PinName(int index) const {
  peripherals::ServiceLock lock(*services_);
  return index >= 0 && index < kPinCount ? pin_names_[index] : std::string();
}

}  // namespace lcd
