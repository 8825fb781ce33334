// Test fixtures for the linker: a fresh link state per test, a small register
// file per core family and variables at chosen addresses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "linker/model/object_model.h"
#include "linker/model/opcode_list.h"
#include "linker/opcodes/opcode.h"

namespace tarvix {
namespace linker {

constexpr SourcePos kPos{1, 10};

// Clears every process-wide table and sets the core family; registers the
// built-in types and the register variables of a typical device of the
// family (PIC16F877A, PIC16F1939, PIC18F452).
void ResetLinkState(int family);

class LinkTest : public ::testing::Test {
 protected:
  void TearDown() override;
  void Reset(int family) { ResetLinkState(family); }
  // A byte variable (unsigned char) at a byte address.
  CObjVar* AddVar(const std::string& name, uint32_t address, uint32_t type_id = 0xF0000001);
  // A bit variable whose address field (byte * 8 + bit) is given.
  CObjVar* AddBitVar(const std::string& name, uint32_t bit_address);
  CObjFunction* AddFunction(const std::string& name, uint32_t id);
  uint32_t NextVarId() { return next_id_++; }

  std::unique_ptr<CObjVarList> vars_{new CObjVarList};
  std::vector<std::unique_ptr<CObjFunction>> functions_;
  uint32_t next_id_ = 0x10000100;
};

// The code words of a placed, encoded opcode.
std::vector<uint16_t> Words(COPCODE& op);
std::string Text(COPCODE& op, bool listing = false, bool markers = false);

// The flow shape of a list: element names, label users as "NAME>x" and
// labels as "x:", with the label ids as letters in order of appearance
// (ids the list does not define keep their number).
std::string Shape(COpcodeList& list);

}  // namespace linker
}  // namespace tarvix
