// A bit-banged two-wire bus master for tests, written from the public bus
// rules, playing the simulated device's part on the fake backend: it drives
// SCL and SDA as port outputs and releases SDA by setting its TRIS bit, so
// that a slave (or a pull-up) decides the line. A start is SDA falling while
// SCL is high, a stop SDA rising while SCL is high, data changes only while
// SCL is low, and the receiver acknowledges by holding SDA low through the
// ninth clock. Every line change is followed by one clock tick of the host.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "fake_backend.h"

namespace busmem_test {

class I2cMaster {
 public:
  I2cMaster(plughost::FakeBackend* backend, std::function<void()> tick, char port = 'C', int scl = 0, int sda = 1);

  // Both lines driven high: the idle bus.
  void Idle();
  // A start, or a repeated start when the bus is busy.
  void Start();
  void Stop();
  // Eight bits, most significant first; true when the slave acknowledged.
  bool Write(uint8_t byte);
  // Eight bits from the slave, then an acknowledge (or not) from the master.
  uint8_t Read(bool acknowledge);

  // Single steps for tests that break the rules on purpose.
  void Scl(bool high);
  void DriveSda(bool high);
  void ReleaseSda();
  bool SdaHigh() const;
  // Like Write, but SDA stays an output through the ninth clock.
  void WriteKeepingSda(uint8_t byte);

  // Whole transactions. Write: start, device address, word address bytes,
  // data, stop; the acknowledges seen, in order.
  std::vector<bool> WriteBytes(const std::vector<uint8_t>& bytes);
  // Random read: start, device address with write, word address bytes,
  // repeated start, device address with read, one byte without
  // acknowledge, stop.
  uint8_t RandomRead(uint8_t device, const std::vector<uint8_t>& word_address, std::vector<bool>* acks = nullptr);

 private:
  plughost::FakeBackend* backend_;
  std::function<void()> tick_;
  char port_;
  int scl_;
  int sda_;
};

}  // namespace busmem_test
