// The bit-field lowering's code runs on the PIC18 in gpsim as the formulas
// say: S' = (S & ~m) | ((V << p) & m) and (S >> p) & (2^w - 1).
#include <gtest/gtest.h>

#include "ir/bit_lowering.h"
#include "ir/gpsim_program.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "support/gputils_oracle.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

struct Field {
  uint16_t width;
  uint16_t position;
};

// The ids are kept because results are looked up only after the whole program has run.
struct Case {
  Field field;
  uint8_t before;  // the field's byte before the store, and the byte read
  uint8_t value;   // what is stored
  uint32_t store_id = 0;
  uint32_t read_source_id = 0;
  uint32_t read_id = 0;
};

TEST(BitLoweringGpsim, SampleOfFieldsStoresAndReadsLikeTheFormulas) {
  // The sample covers both ends of the byte, fields moved by shifts alone, by a swap alone (4 at
  // 4) and by a swap with shifts (2 at 5).
  const Field fields[] = {{1, 0}, {1, 7}, {3, 2}, {4, 4}, {2, 5}, {7, 1}, {5, 3}};
  // A mixed pair, then ones stored over zeros and zeros over ones, which show a neighbour that is
  // wrongly changed.
  const std::pair<uint8_t, uint8_t> values[] = {{0xA5, 0x3C}, {0x00, 0xFF}, {0xFF, 0x00}};
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "halcyra-bitfield-gpsim");
  for (const auto& value : values) {
    auto global = make_global_scope(SourceRange());
    DatatypePtr byte = global->find_type("unsigned char", false);
    DatatypePtr word = global->find_type("unsigned int", false);
    // The code of every field is joined into one program, so gpsim runs once per value pair.
    SGpsimProgram program;
    std::vector<Case> cases;
    for (const Field& field : fields) {
      Case c{field, value.first, value.second};
      // The field lies in the second byte of its variable.
      auto s = global->add_var(std::make_shared<CVar>(SourceRange(), "s", word));
      auto t = global->add_var(std::make_shared<CVar>(SourceRange(), "t", word));
      auto assign = std::make_shared<CAssignOperation>(MakeIntOperand(0, global, 1, 1),
                                                       MakeIntOperand(0, global, 1, 1));
      {
        // The merge exists only after this block ends and destroys the guard, so it is fetched
        // below the block.
        SBitfieldStore guard(assign.get(), global);
        OperandPtr target = MakeVarOperandTyped(s, byte, true, 1, 1, 1);
        target->set_bitfield_width(field.width);
        target->set_bitfield_offset(field.position);
        OperandPtr temporary = GenBitfieldLValue(guard, target, global);
        ASSERT_TRUE(temporary);
        auto v = std::dynamic_pointer_cast<CVarOperand>(temporary)->GetVar();
        program.variables[v->get_id()] = {c.value};
      }
      InstrList merge = assign->get_operands().back()->get_code();
      program.code.insert(program.code.end(), merge.begin(), merge.end());
      // The 0x5A in the first byte must survive, which proves that the store respects the byte
      // offset.
      program.variables[s->get_id()] = {0x5A, c.before};
      c.store_id = s->get_id();

      // The read uses a variable of its own, so the store before it cannot influence the result.
      OperandPtr source = MakeVarOperandTyped(t, word, false, 1, 1, 1);
      source->set_bitfield_width(field.width);
      source->set_bitfield_offset(field.position);
      OperandPtr read = GenBitfieldRValue(assign.get(), source, global);
      ASSERT_TRUE(read);
      InstrList code = read->get_code();
      program.code.insert(program.code.end(), code.begin(), code.end());
      // A read from the wrong byte would see 0xFF here.
      program.variables[t->get_id()] = {0xFF, c.before};
      c.read_source_id = t->get_id();
      c.read_id = std::dynamic_pointer_cast<CVarOperand>(read)->GetVar()->get_id();
      // Junk in the temporary shows whether the read overwrites the low byte and clears the upper
      // one.
      program.variables[c.read_id] = {0xAA, 0xBB};
      cases.push_back(c);
    }
    SGpsimRun run = RunInGpsim(folder, program);
    ASSERT_TRUE(run.ok) << run.error;
    for (const Case& c : cases) {
      const uint16_t w = c.field.width;
      const uint16_t p = c.field.position;
      const uint8_t mask = uint8_t(((1u << w) - 1u) << p);
      const std::string name = "w " + std::to_string(w) + " p " + std::to_string(p);
      EXPECT_EQ(run.variables[c.store_id][0], 0x5A) << name;
      // Width 3 at 2, 0x3C stored over 0xA5: the mask is 0x1C, the kept bits are 0xA1, the new
      // ones 0x10, together 0xB1.
      EXPECT_EQ(run.variables[c.store_id][1], uint8_t((c.before & ~mask) | ((c.value << p) & mask)))
          << name;
      // The same field read from 0xA5 gives 0x29 & 7 = 1.
      EXPECT_EQ(run.variables[c.read_id][0], (c.before >> p) & ((1u << w) - 1u)) << name;
      EXPECT_EQ(run.variables[c.read_id][1], 0) << name;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
