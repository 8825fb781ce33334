/*
 * Checks the bit lowering without a simulator, by comparing the emitted instruction codes and by
 * running them in a small interpreter. The fixture supplies a scope, operands and operations. For
 * a store, each test lets the guard go out of scope first and then takes the merge from the
 * operation's last operand; for a read, the code sits on the returned operand. Further tests cover
 * operands that are refused and fields reached through a pointer.
 */
#include "ir/bit_lowering.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// Runs the records the lowering emits on the host: variables by id, their
// bytes in order, and W.
struct Machine {
  // Bytes come into being as zero on first access, so a test has to seed the ones whose old
  // content matters.
  std::map<uint32_t, std::vector<uint8_t>> memory;
  uint8_t w = 0;

  // The reference stays valid only until the same variable grows again.
  uint8_t& At(const SInstr& r) {
    auto& bytes = memory[r.operand];
    if (bytes.size() <= r.byte_index) bytes.resize(r.byte_index + 1u);
    return bytes[r.byte_index];
  }
  // A skip steps the index over exactly one record, so the record after a skip must be the whole
  // conditional action. A code outside the lowering's set fails the test.
  void Run(const InstrList& code) {
    for (size_t i = 0; i < code.size(); ++i) {
      const SInstr& r = code[i];
      switch (r.code) {
        case 64: w = uint8_t(r.operand); break;
        case 96: w = At(r); break;
        case 102: At(r) = w; break;
        case 104: At(r) = 0; break;
        case 109: At(r) = uint8_t(At(r) & w); break;
        case 110: At(r) = uint8_t(At(r) | w); break;
        case 112: At(r) = uint8_t(At(r) << 1); break;
        case 113: At(r) = uint8_t(At(r) >> 1); break;
        case 114: At(r) = uint8_t(At(r) | (1u << r.extra)); break;
        case 115: At(r) = uint8_t(At(r) & ~(1u << r.extra)); break;
        case 119: if (At(r) & (1u << r.extra)) ++i; break;
        case 120: if (!(At(r) & (1u << r.extra))) ++i; break;
        case 121: At(r) = uint8_t((At(r) << 4) | (At(r) >> 4)); break;
        default: ADD_FAILURE() << "unexpected code " << r.code;
      }
    }
  }
};

struct Fixture {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  uint32_t file = 0;
  // The file name is registered so that reported messages can begin with "b.c".
  Fixture() {
    global->add_file_name("b.c");
    file = global->find_file_id("b.c");
  }
  DatatypePtr Type(const char* name) { return global->find_type(name, false); }
  // A field of width w at position p in byte `offset` of a variable.
  OperandPtr Field(const std::shared_ptr<CVar>& variable, uint16_t w, uint16_t p,
                   uint16_t offset = 0, const char* type = "unsigned char") {
    // The type decides how wide the temporary becomes: the default gives one byte, "unsigned int"
    // adds an upper byte that a read must clear.
    OperandPtr field = MakeVarOperandTyped(variable, Type(type), false, file, 3, offset);
    field->set_bitfield_width(w);
    field->set_bitfield_offset(p);
    return field;
  }
  std::shared_ptr<IOperation> Operation() {
    return std::make_shared<CAssignOperation>(MakeIntOperand(0, global, file, 3),
                                              MakeIntOperand(0, global, file, 3));
  }
  // The merge code the guard left in the operation.
  InstrList Merge(const IOperation& operation) {
    // The guard appends the merge last; an operation without operands means that nothing was
    // armed.
    auto operands = operation.get_operands();
    return operands.empty() ? InstrList() : operands.back()->get_code();
  }
};

std::vector<uint32_t> Codes(const InstrList& code) {
  std::vector<uint32_t> codes;
  for (const SInstr& r : code) codes.push_back(r.code);
  return codes;
}

// Pins the exact instruction sequence for one field, so a change of order shows up even if the
// result stays the same.
TEST(BitLowering, ThreeBitFieldAtTwoStoresWithShiftsAndMasks) {
  Fixture f;
  auto x = f.global->add_var(std::make_shared<CVar>(SourceRange(), "x", f.Type("unsigned char")));
  auto operation = f.Operation();
  {
    SBitfieldStore guard(operation.get(), f.global);
    OperandPtr target = f.Field(x, 3, 2);
    ASSERT_TRUE(GenBitfieldLValue(guard, target, f.global));
    // Arming alone must leave the operation untouched, since the value has not been computed yet.
    EXPECT_EQ(operation->get_operands().size(), 0u);
  }
  auto operands = operation->get_operands();
  ASSERT_EQ(operands.size(), 2u);  // the target, then the merge
  InstrList merge = operands[1]->get_code();
  // Two shifts reach bit 2, the mask is applied to the temporary and its inverse to x, then the
  // temporary is loaded and ORed into x.
  EXPECT_EQ(Codes(merge), (std::vector<uint32_t>{112, 112, 64, 109, 64, 109, 96, 110}));
  // 7 << 2 is 0x1C, and its inverse in a byte is 0xE3.
  EXPECT_EQ(merge[2].operand, 0x1Cu);
  EXPECT_EQ(merge[4].operand, 0xE3u);
  // The records at 5 and 7 are the ones that change x; the other byte records work on the
  // temporary.
  EXPECT_EQ(merge[5].operand, x->get_id());
  EXPECT_EQ(merge[7].operand, x->get_id());
}

// Goes through the 35 fields of width 1 to 7 that fit in one byte, each with every old byte and
// every stored byte.
TEST(BitLowering, EveryFieldStoresAndReadsLikeTheFormulaForAllBytePairs) {
  Fixture f;
  auto s = f.global->add_var(std::make_shared<CVar>(SourceRange(), "s", f.Type("unsigned int")));
  for (uint16_t w = 1; w <= 7; ++w) {
    for (uint16_t p = 0; p + w <= 8; ++p) {
      // In the second byte of the variable: the field's own byte is used.
      auto operation = f.Operation();
      std::shared_ptr<CVar> value;
      {
        SBitfieldStore guard(operation.get(), f.global);
        OperandPtr temporary = GenBitfieldLValue(guard, f.Field(s, w, p, 1), f.global);
        ASSERT_TRUE(temporary);
        value = std::dynamic_pointer_cast<CVarOperand>(temporary)->GetVar();
      }
      // The code is generated once per field and run for each byte pair, since it does not depend
      // on the values.
      InstrList store = f.Merge(*operation);
      OperandPtr read = GenBitfieldRValue(f.Operation().get(), f.Field(s, w, p, 1, "unsigned int"),
                                          f.global);
      ASSERT_TRUE(read);
      uint32_t read_id = std::dynamic_pointer_cast<CVarOperand>(read)->GetVar()->get_id();
      const uint8_t mask = uint8_t(((1u << w) - 1u) << p);
      for (unsigned before = 0; before < 256; ++before) {
        for (unsigned v = 0; v < 256; ++v) {
          // The merge shifts and masks the temporary in place, so each pair needs a fresh machine.
          Machine m;
          m.memory[s->get_id()] = {0x5A, uint8_t(before)};
          m.memory[value->get_id()] = {uint8_t(v)};
          m.Run(store);
          // For width 3 at 2, storing 0 over 0xFF leaves 0xE3; bits of v above the field's width
          // are dropped by the mask.
          const uint8_t expected = uint8_t((before & ~mask) | ((v << p) & mask));
          ASSERT_EQ(m.memory[s->get_id()][1], expected) << "w " << w << " p " << p << " v " << v;
          ASSERT_EQ(m.memory[s->get_id()][0], 0x5A);
        }
        Machine m;
        // The 0xFF beside the field and the junk in the temporary would show up in the result if
        // the wrong byte were read or the upper byte left alone.
        m.memory[s->get_id()] = {0xFF, uint8_t(before)};
        m.memory[read_id] = {0xAA, 0xBB};
        m.Run(read->get_code());
        ASSERT_EQ(m.memory[read_id][0], (before >> p) & ((1u << w) - 1u)) << w << " " << p;
        ASSERT_EQ(m.memory[read_id][1], 0) << "upper byte of the wider temporary";
      }
    }
  }
}

TEST(BitLowering, BitAccessReadsAndWritesItsByteAndBit) {
  Fixture f;
  auto v = f.global->add_var(std::make_shared<CVar>(SourceRange(), "v", f.Type("unsigned int")));
  OperandPtr access = MakeBitAccessOperand("v", 12, false, f.file, 3);
  // The operand starts with only a name; it needs its variable before the lowering, which returns
  // null without one.
  ASSERT_TRUE(access->generate(nullptr, f.global, false, nullptr));
  OperandPtr read = GenBitRValue(f.Operation().get(), access, f.global);
  ASSERT_TRUE(read);
  InstrList code = read->get_code();
  // Clear the temporary, skip if the source bit is clear, set the temporary.
  EXPECT_EQ(Codes(code), (std::vector<uint32_t>{115, 120, 114}));
  EXPECT_EQ(code[1].operand, v->get_id());
  // Bit 12 is bit 4 of byte 1.
  EXPECT_EQ(code[1].byte_index, 1);
  EXPECT_EQ(code[1].extra, 4u);
  EXPECT_EQ(read->get_type(), f.Type("bit"));

  auto operation = f.Operation();
  std::shared_ptr<CVar> temporary;
  {
    SBitfieldStore guard(operation.get(), f.global);
    OperandPtr written = GenBitLValue(guard, access, f.global);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->is_written());
    temporary = std::dynamic_pointer_cast<CVarOperand>(written)->GetVar();
  }
  InstrList merge = f.Merge(*operation);
  EXPECT_EQ(Codes(merge), (std::vector<uint32_t>{119, 115, 120, 114}));
  for (uint8_t bit : {0, 1}) {
    Machine m;
    // The byte starts with the opposite value in the tested bit, so a merge that did nothing would
    // fail: 0xFF with a 0 stored gives 0xEF, 0x00 with a 1 gives 0x10.
    m.memory[v->get_id()] = {0x00, uint8_t(bit ? 0x00 : 0xFF)};
    m.memory[temporary->get_id()] = {bit};
    m.Run(merge);
    EXPECT_EQ(m.memory[v->get_id()][1], bit ? 0x10 : 0xEF);
  }
}

// A plain variable is refused silently, while a bit field that has no place in memory produces an
// error.
TEST(BitLowering, OnlyBitsAndFieldsAreLoweredAndOthersAreReported) {
  Fixture f;
  auto x = f.global->add_var(std::make_shared<CVar>(SourceRange(), "x", f.Type("unsigned char")));
  auto operation = f.Operation();
  OperandPtr plain = MakeVarOperand(x, false, f.file, 3);
  {
    SBitfieldStore guard(operation.get(), f.global);
    EXPECT_EQ(GenBitRValue(operation.get(), plain, f.global), nullptr);
    EXPECT_EQ(GenBitfieldRValue(operation.get(), plain, f.global), nullptr);
    EXPECT_EQ(GenBitLValue(guard, plain, f.global), nullptr);
    EXPECT_EQ(GenBitfieldLValue(guard, plain, f.global), nullptr);
    // A refused operand must not arm the guard, or its destructor would add operands to the
    // operation.
    EXPECT_FALSE(guard.armed());
  }
  EXPECT_TRUE(operation->get_operands().empty());

  // A field of a constant is neither a variable nor reached through a pointer.
  OperandPtr constant = MakeIntOperand(5, f.global, f.file, 8);
  // The width makes the constant count as a bit field, which takes it past the silent return to
  // the check that reports.
  constant->set_bitfield_width(3);
  reset_messages();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  SBitfieldStore guard(operation.get(), f.global);
  EXPECT_EQ(GenBitfieldRValue(operation.get(), constant, f.global), nullptr);
  EXPECT_EQ(GenBitfieldLValue(guard, constant, f.global), nullptr);
  // Messages have to be flushed before the captured output is read.
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("b.c(8):  error: unsupported bitfield r-value"), std::string::npos) << text;
  EXPECT_NE(text.find("b.c(8):  error: unsupported bitfield l-value"), std::string::npos) << text;
  reset_messages();
}

TEST(BitLowering, FieldThroughAPointerUsesIndfAndNamesItWhenMissing) {
  Fixture f;
  // The temporary takes the type pointed to, not the pointer's own type.
  auto pointer = f.global->create_pointer_type(f.Type("unsigned char"), false, true);
  OperandPtr through = MakeIndirectOperand(pointer, false, f.file, 4);
  through->set_bitfield_width(2);
  through->set_bitfield_offset(1);
  reset_messages();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Without 'indf' the lookup reports an internal error and the read gives up before making a
  // temporary.
  EXPECT_EQ(GenBitfieldRValue(f.Operation().get(), through, f.global), nullptr);
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(text.find("internal error: no variable 'indf'"), std::string::npos) << text;

  auto indf = f.global->add_var(std::make_shared<CVar>(SourceRange(), "indf", f.Type("unsigned char")));
  OperandPtr read = GenBitfieldRValue(f.Operation().get(), through, f.global);
  ASSERT_TRUE(read);
  // A field two bits wide is first copied through W, so the first record must name 'indf' as its
  // source.
  EXPECT_EQ(read->get_code()[0].operand, indf->get_id());
  reset_messages();
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
