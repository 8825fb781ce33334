/*
 * Drives the two bus lines as port outputs of the fake backend and calls the host's tick after
 * each change, so a slave can react before the next step. Start, Write and Read end with SCL low,
 * where SDA may change without meaning a start or stop; Stop and Idle end with both lines high.
 * WriteBytes and RandomRead chain these steps and rely on that.
 */
#include "i2c_master.h"

#include <string>

namespace busmem_test {

I2cMaster::I2cMaster(plughost::FakeBackend* backend, std::function<void()> tick, char port, int scl, int sda)
    : backend_(backend), tick_(std::move(tick)), port_(port), scl_(scl), sda_(sda) {}

void I2cMaster::Scl(bool high) {
  backend_->SetPortBit(port_, scl_, high);
  backend_->SetTrisBit(port_, scl_, false);
  tick_();
}

// The latch first, then the direction: the line changes once.
void I2cMaster::DriveSda(bool high) {
  backend_->SetPortBit(port_, sda_, high);
  backend_->SetTrisBit(port_, sda_, false);
  tick_();
}

void I2cMaster::ReleaseSda() {
  backend_->SetTrisBit(port_, sda_, true);
  tick_();
}

bool I2cMaster::SdaHigh() const { return backend_->PinVoltage(std::string("R") + port_ + char('0' + sda_)) > 2500; }

void I2cMaster::Idle() {
  DriveSda(true);
  Scl(true);
}

void I2cMaster::Start() {
  // In a repeated start SCL is still low here, so raising SDA is not taken for a stop.
  DriveSda(true);
  Scl(true);
  DriveSda(false);
  Scl(false);
}

void I2cMaster::Stop() {
  DriveSda(false);
  Scl(true);
  DriveSda(true);
}

bool I2cMaster::Write(uint8_t byte) {
  for (int i = 7; i >= 0; --i) {
    DriveSda((byte >> i) & 1);
    Scl(true);
    Scl(false);
  }
  // SDA is let go while SCL is still low, and sampled only with SCL high, when the slave's
  // acknowledge is valid.
  ReleaseSda();
  Scl(true);
  bool acknowledged = !SdaHigh();
  Scl(false);
  return acknowledged;
}

void I2cMaster::WriteKeepingSda(uint8_t byte) {
  for (int i = 7; i >= 0; --i) {
    DriveSda((byte >> i) & 1);
    Scl(true);
    Scl(false);
  }
  Scl(true);
  Scl(false);
}

uint8_t I2cMaster::Read(bool acknowledge) {
  ReleaseSda();
  uint8_t byte = 0;
  for (int i = 0; i < 8; ++i) {
    Scl(true);
    // The first bit ends as bit 7: samples 1, 0, 1 give 5, and five more shifts move them to the
    // top.
    byte = static_cast<uint8_t>((byte << 1) | (SdaHigh() ? 1 : 0));
    Scl(false);
  }
  if (acknowledge)
    DriveSda(false);
  else
    ReleaseSda();
  Scl(true);
  Scl(false);
  return byte;
}

std::vector<bool> I2cMaster::WriteBytes(const std::vector<uint8_t>& bytes) {
  std::vector<bool> acks;
  Start();
  for (uint8_t b : bytes) acks.push_back(Write(b));
  Stop();
  return acks;
}

uint8_t I2cMaster::RandomRead(uint8_t device, const std::vector<uint8_t>& word_address, std::vector<bool>* acks) {
  std::vector<bool> seen;
  Start();
  seen.push_back(Write(device));
  for (uint8_t b : word_address) seen.push_back(Write(b));
  Start();
  seen.push_back(Write(static_cast<uint8_t>(device | 1)));
  uint8_t byte = Read(false);
  Stop();
  if (acks) *acks = seen;
  return byte;
}

}  // namespace busmem_test
