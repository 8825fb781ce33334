// The logic analyser on the simulator: a gpasm-built PIC18F452 program
// samples PORTB into RAM while it toggles RB1, and the plug-in drives RB0
// high from a tick on. The RAM bytes equal gpsim's under a stimulus on RB0
// at that tick's cycle, and the recorded RB1 levels change at the ticks the
// program's cycle counts give.
#include <gtest/gtest.h>

#include "dialogs/ui_script.h"
#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "plugin_wnd.h"
#include "simulator_backend.h"
#include "stimulus_table.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace oracle = tarvix::oracle;

namespace {

// Seven set-up cycles, then seven a pass: clrwdt, movf, movwf, btg,
// decfsz, bra (two).
const char kSamplingProgram[] =
    "  #include <p18f452.inc>\n"
    "  org 0\n"
    "  movlw 0xFD\n"
    "  movwf TRISB, ACCESS\n"
    "  clrf LATB, ACCESS\n"
    "  lfsr 0, 0x100\n"
    "  movlw .32\n"
    "  movwf 0x20, ACCESS\n"
    "loop:\n"
    "  clrwdt\n"
    "  movf PORTB, W, ACCESS\n"
    "  movwf POSTINC0, ACCESS\n"
    "btg_at:\n"
    "  btg LATB, 1, ACCESS\n"
    "  decfsz 0x20, F, ACCESS\n"
    "  bra loop\n"
    "done:\n"
    "  clrwdt\n"
    "  bra done\n"
    "  end\n";
const int kSamples = 32;
const unsigned kCycles = 300;
const uint32_t kTableEnd = 2000;

}  // namespace

TEST(StimuliSimTest, DrivenAndRecordedLinesAgreeWithGpsim) {
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/stimuli_sim_test", "sampling");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kSamplingProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;
  std::string hex = dir + "/prog.hex";

  // RB0 rises between two samples, well away from either.
  const uint32_t rise = 81 * 4;
  stimuli::StimulusTable table = stimuli::ResizedTable(stimuli::StimulusTable(), 0, kTableEnd);
  for (uint32_t t = rise; t < kTableEnd; ++t) table.At(t) = 0x01;
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/rise.sti", stimuli::EncodeStimulusFile(table, 0x01)));

  std::vector<unsigned> addresses;
  for (int k = 0; k < kSamples; ++k) addresses.push_back(0x100 + static_cast<unsigned>(k));
  std::string setup =
      "stimulus asynchronous_stimulus\ninitial_state 0\nstart_cycle 0\n{ " + std::to_string(rise / 4) +
      ", 1 }\nname rb0rise\nend\nnode n0\nattach n0 rb0rise portb0\n";
  oracle::SimulationResult gpsim = oracle::Simulate(hex, "p18f452", kCycles, addresses, setup);
  ASSERT_TRUE(gpsim.ok) << gpsim.error;

  plughost::SimulatorBackend simulator;
  std::string error;
  ASSERT_TRUE(simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "pic18f452", "", &error)) << error;
  ASSERT_TRUE(simulator.LoadHex(hex, &error)) << error;
  ASSERT_TRUE(simulator.PowerOnReset(&error)) << error;
  plughost::PeripheralHost host(&simulator);
  ASSERT_TRUE(host.Load(std::string(TARVIX_BIN_DIR) + "/libstimuli.so", &error)) << error;
  ASSERT_TRUE(host.Create());
  MoveWindow(host.plugin_window(), 0, 0, 475, 393, TRUE);
  uilayer::ClearUiScripts();
  uilayer::QueueAnswer(IDOK, dir + "/rise.sti");
  SendMessage(host.plugin_window(), WM_COMMAND, stimuli::kLoadButton, 0);
  ASSERT_TRUE(host.Start());
  ASSERT_TRUE(simulator.Run(kCycles, [&](int ticks) { host.Clock(ticks); }, [] { uilayer::PumpUntilIdle(); }, &error))
      << error;
  host.Stop();
  uilayer::PumpUntilIdle();

  int high_samples = 0;
  for (int k = 0; k < kSamples; ++k) {
    unsigned address = 0x100 + static_cast<unsigned>(k);
    // The backend's register handles are data addresses + 1.
    EXPECT_EQ(gpsim.memory[address], static_cast<unsigned>(simulator.GetRegister(static_cast<int>(address) + 1)))
        << "sample " << k;
    high_samples += gpsim.memory[address] & 1;
  }
  EXPECT_GT(high_samples, 0);
  EXPECT_LT(high_samples, kSamples);

  uilayer::QueueAnswer(IDOK, dir + "/recorded.sti");
  SendMessage(host.plugin_window(), WM_COMMAND, stimuli::kSaveAsButton, 0);
  std::string bytes;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(dir + "/recorded.sti", &bytes));
  stimuli::StimulusTable recorded;
  uint8_t direction = 0;
  ASSERT_TRUE(stimuli::DecodeStimulusFile(bytes, &recorded, &direction));
  EXPECT_EQ(0x01, direction);
  // Each btg changes RB1 at the end of its own cycle; clocked at every
  // tick, the plug-in records the new level from that cycle's last tick
  // on. Our clock also counts the cycle that fills the pipeline after
  // reset; a cycle is four ticks.
  long first_btg = oracle::CyclesToReach(hex, "p18f452", 0x14);
  ASSERT_GT(first_btg, 0);
  std::vector<uint32_t> expected, edges;
  for (int k = 0; k < kSamples; ++k) expected.push_back(static_cast<uint32_t>(4 * (1 + first_btg + 7 * k) + 3));
  for (uint32_t t = 1; t < kTableEnd; ++t)
    if (((recorded.At(t) ^ recorded.At(t - 1)) >> 1) & 1) edges.push_back(t);
  EXPECT_EQ(expected, edges);
  // The driven line is recorded as drawn.
  EXPECT_EQ(0x00, recorded.At(rise - 1) & 1);
  EXPECT_EQ(0x01, recorded.At(rise) & 1);
  host.Free();
}

// plughost runs the plug-in with a settings record and shows its window.
TEST(StimuliSimTest, RunsUnderPlughost) {
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/stimuli_sim_test", "plughost");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kSamplingProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;
  stimuli::Settings settings;
  settings.port = "PortB";
  settings.direction = 0x01;
  settings.start = 0;
  settings.end = kTableEnd;
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/rb.rec", stimuli::EncodeSettings(settings)));
  oracle::ToolRun run = oracle::RunIn(dir, {std::string(TARVIX_BIN_DIR) + "/plughost", "-t", "pic18f452", "-p",
                                            "stimuli", "-s", dir + "/rb.rec", "-c", std::to_string(kCycles),
                                            dir + "/prog.hex"});
  ASSERT_EQ(0, run.code) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("Reset\n<\nLoad\nSave\nSave As\n>\nFollow\n-\n")) << run.output;
}
