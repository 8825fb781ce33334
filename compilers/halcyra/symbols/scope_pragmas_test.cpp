#include <gtest/gtest.h>

#include "grammar/pragma_controls.h"
#include "symbols/symbol_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using test::Messages;

TEST(ScopePragmas, OptimiseLettersAreFilteredAndAccumulate) {
  auto global = make_global_scope(SourceRange());
  EXPECT_EQ(Messages([&] { global->set_opt_control(std::make_shared<SOptControl>("02z")); }),
            "warning: unsupported argument 'z' of #pragma \"O02z\" (ignored)\n");
  EXPECT_EQ(global->get_opt_control()->letters, "02");
  global->set_opt_control(std::make_shared<SOptControl>("ap1"));
  EXPECT_EQ(global->get_opt_control()->letters, "02ap1");
  global->clear_opt_control();
  EXPECT_FALSE(global->get_opt_control());
}

TEST(ScopePragmas, ClockAndDataRecords) {
  auto global = make_global_scope(SourceRange());
  global->set_clock_control(std::make_shared<SClockControl>(4000000));
  // A second clock record replaces the first, while the data records below pile up in call order.
  global->set_clock_control(std::make_shared<SClockControl>(8000000));
  EXPECT_EQ(global->get_clock_control()->frequency, 8000000);
  auto first = std::make_shared<SDataControl>(0x10), second = std::make_shared<SDataControl>(0x20);
  global->add_data_control(first);
  global->add_data_control(second);
  // The elements are compared as pointers, so the very same records must come back.
  EXPECT_EQ(global->get_data_controls(), (std::vector<SDataControlPtr>{first, second}));
}

// Each record carries the word as it sets it (its default elsewhere) and
// the bits of the fields it names.
SConfigControlPtr Config(uint32_t address, uint32_t word, uint32_t fields) {
  auto control = std::make_shared<SConfigControl>();
  control->registers[static_cast<int32_t>(address)] = word;
  control->masks[static_cast<int32_t>(address)] = fields;
  return control;
}

TEST(ScopePragmas, ConfigurationRecordsReplaceOnlyTheirFields) {
  auto global = make_global_scope(SourceRange());
  const uint32_t word = 0x300001;
  // The values passed are 0x22, 0x17 and 0x25. The first is stored whole; the second changes only
  // bits 4-5, giving 0x12; the third changes only bits 0-2, giving 0x15. Bits 0-2 of the second
  // are set but must not get through its mask.
  global->merge_config(Config(word, 0x27 & ~0x07u | 0x02, 0x07));  // field 0-2 := 2
  global->merge_config(Config(word, 0x27 & ~0x30u | 0x10, 0x30));  // field 4-5 := 1
  global->merge_config(Config(word, 0x27 & ~0x07u | 0x05, 0x07));  // field 0-2 := 5
  EXPECT_EQ(global->get_config_words(), (std::map<uint32_t, uint32_t>{{word, 0x15}}));
}

TEST(GlobalTables, RomStringsAreNumberedUpTo255) {
  auto global = make_global_scope(SourceRange());
  std::string message;
  for (int i = 1; i <= 255; ++i)
    EXPECT_EQ(global->add_rom_string("s" + std::to_string(i), &message), i - 1);
  EXPECT_EQ(message, "");
  // A string already in the table gets its old index back, here 7 - 1 = 6, even though all 255
  // places are taken.
  EXPECT_EQ(global->add_rom_string("s7", &message), 6);
  // This is the 256th different string, the first that no longer fits.
  global->add_rom_string("one too many", &message);
  EXPECT_EQ(message, "too many rom strings (max number 255 per project)");
}

TEST(ScopePragmas, EnumElementsFoundAsConstants) {
  auto global = make_global_scope(SourceRange());
  auto block = make_type<CScope>(SourceRange(), nullptr, global, kNoContainer);
  auto colours = make_type<CEnumType>(SourceRange(), global, "colour",
                                      global->find_type("int", false));
  colours->add_element("RED", 0, 1);
  colours->add_element("GREEN", 0, 1);
  global->add_type(colours);
  const_value value;
  // The enum is stored in the global scope, so the block finds GREEN only when the search may go
  // on to its parent.
  EXPECT_FALSE(block->find_constant(nullptr, "GREEN", &value, false));
  ConstantPtr green = block->find_constant(nullptr, "GREEN", &value, true);
  ASSERT_TRUE(green);
  // boost::get throws if the variant holds another alternative, so this also checks that the value
  // is an int64_t.
  EXPECT_EQ(boost::get<int64_t>(value), 1);
  EXPECT_EQ(green->get_type(), colours);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
