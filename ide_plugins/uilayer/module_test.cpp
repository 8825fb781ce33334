/*
 * Exercises module registration, the stack of module frames with its resource fallback, the start
 * of application objects, and the resource compiler. The module tests work on shared Module
 * objects that outlive a test, so resource tables set there are taken off again at the end. Frames
 * are opened in inner blocks so that what their end restores can be checked while the test still
 * runs.
 */
#include "module.h"

#include <gtest/gtest.h>

#include "resource_compiler.h"

namespace {

// Id 1 is in both tables and shows which one is asked first; id 2 can come from this table alone,
// and id 3 is in neither.
const uilayer::StringResource kOwnStrings[] = {{1, "own one"}, {2, "own two"}};
// The fields go by position: strings, dialogs and bitmaps, each followed by its count, then the
// version. A count must match its array.
const uilayer::ResourceTable kOwn = {kOwnStrings, 2, nullptr, 0, nullptr, 0, "2.0"};
const uilayer::StringResource kHostStrings[] = {{1, "host one"}};
const uilayer::ResourceTable kHost = {kHostStrings, 1, nullptr, 0, nullptr, 0, nullptr};

// Counts its own InitInstance calls, so a test can tell both that it ran and that it did not run
// twice.
class CountingApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    ++runs;
    return TRUE;
  }
  int runs = 0;
};

// A failed load becomes a visible text, so that a miss can be compared like a found string.
CString Load(UINT id) {
  CString s;
  if (!s.LoadString(id)) s = "<none>";
  return s;
}

}  // namespace

TEST(ModuleTest, ModulesAreNamedByTheirFileAndTheHostIsTheFallback) {
  // FindModule is itself a function of the layer, so its address leads to the layer's module
  // without a name being given.
  uilayer::Module* layer = uilayer::ModuleOfAddress(reinterpret_cast<const void*>(&uilayer::FindModule));
  EXPECT_EQ("uilayer", layer->name());
  EXPECT_EQ(std::string(TARVIX_BIN_DIR) + "/", layer->folder());
  // This lookup accepts the full file name; the next one takes the bare name in another case.
  EXPECT_EQ(layer->handle(), GetModuleHandle("libuilayer.so"));
  EXPECT_EQ(layer, uilayer::FindModule("UILAYER"));
  EXPECT_EQ(uilayer::HostModule()->handle(), AfxGetInstanceHandle());
  {
    AFX_MANAGE_STATE(layer);
    EXPECT_EQ(layer->handle(), AfxGetInstanceHandle());
    {
      // The inner frame hides the outer one until its block ends, after which the layer must be
      // current again.
      AFX_MANAGE_STATE(uilayer::HostModule());
      EXPECT_EQ(uilayer::HostModule()->handle(), AfxGetInstanceHandle());
    }
    EXPECT_EQ(layer->handle(), AfxGetResourceHandle());
  }
  EXPECT_EQ(uilayer::HostModule()->handle(), AfxGetInstanceHandle());
}

TEST(ModuleTest, AnIdMissingInTheCurrentSourceFallsBackToTheModulesOwn) {
  uilayer::Module* layer = uilayer::ModuleOfAddress(reinterpret_cast<const void*>(&uilayer::FindModule));
  layer->set_resources(&kOwn);
  uilayer::HostModule()->set_resources(&kHost);
  {
    AFX_MANAGE_STATE(layer);
    EXPECT_STREQ("own one", Load(1));
    // Switches the resource source but not the current module, so the layer's own table stays
    // within reach as the fallback.
    AfxSetResourceHandle(uilayer::HostModule()->handle());
    EXPECT_STREQ("host one", Load(1));
    // The host table has no id 2, so this text can come from nowhere but the fallback.
    EXPECT_STREQ("own two", Load(2));
    EXPECT_STREQ("<none>", Load(3));
  }
  // The switch ended with the frame.
  {
    AFX_MANAGE_STATE(layer);
    EXPECT_STREQ("own one", Load(1));
  }
  // The tables would otherwise stay set on the shared modules for tests that run later.
  layer->set_resources(nullptr);
  uilayer::HostModule()->set_resources(nullptr);
}

TEST(ModuleTest, InitInstanceRunsOnceAtTheFirstFrame) {
  // The path must be set before the application object is built, because the object takes its name
  // from it: the last part, "module_test_host".
  uilayer::SetHostProgramPath(std::string(TARVIX_TEST_TMP) + "/module_test_host");
  CountingApp app;
  EXPECT_EQ("module_test_host", app.m_strAppName.str());
  // Constructing the object does not start it; the first frame below does.
  EXPECT_EQ(0, app.runs);
  for (int i = 0; i < 3; ++i) {
    AFX_MANAGE_STATE(uilayer::HostModule());
    EXPECT_EQ(&app, AfxGetApp());
  }
  EXPECT_EQ(1, app.runs);
}

// A library unloaded and loaded again brings a new application object to
// the same module: it is initialised too.
TEST(ModuleTest, InitInstanceRunsAgainForTheObjectOfAReload) {
  uilayer::SetHostProgramPath(std::string(TARVIX_TEST_TMP) + "/module_test_reload");
  for (int load = 0; load < 2; ++load) {
    // Each pass builds a new object with its own count at 0, so the second pass reaches 1 only if
    // its object is initialised as well.
    CountingApp app;
    for (int i = 0; i < 2; ++i) {
      AFX_MANAGE_STATE(uilayer::HostModule());
      EXPECT_EQ(&app, AfxGetApp());
    }
    EXPECT_EQ(1, app.runs) << load;
  }
}

TEST(ResourceCompilerTest, MakesTablesAndNamesTheBadLine) {
  std::string source, error;
  ASSERT_TRUE(uilayer::CompileResources("# comment\nversion 1.2.0.3\nstring 7 \"a \\\"b\\\"\\n\"\n"
                                        "dialog 145 \"Target\" 0 0 186 95 style 0x80C800C8\n"
                                        "  control 1 Button \"OK\" 129 7 50 14 style 0x50010001\n"
                                        "end\nbitmap 3 3 1\n  palette 000000 ff0000 00ff00 0000ff 000000 000000 000000 000000 "
                                        "000000 000000 000000 000000 000000 000000 000000 000000\n"
                                        "  row 012\nend\n",
                                        "mod_resources", &source, &error))
      << error;
  // The escaped quotes stay escaped in the generated source, and the newline comes out as the
  // octal escape \012.
  EXPECT_NE(std::string::npos, source.find("{7, \"a \\\"b\\\"\\012\"}")) << source;
  // 1342242817 is the style 0x50010001 in decimal.
  EXPECT_NE(std::string::npos, source.find("{1, \"Button\", 1342242817u, \"OK\", 129, 7, 50, 14}")) << source;
  EXPECT_NE(std::string::npos, source.find("0xffu")) << source;  // red keeps the low byte
  // Two pixels share a byte, the left one in the high half: row 012 gives 01, then 2 filled up
  // with 0 to 20.
  EXPECT_NE(std::string::npos, source.find("0x01, 0x20")) << source;
  EXPECT_NE(std::string::npos, source.find("mod_resources = {kStrings, 1, kDialogs, 1, kBitmaps, 1, \"1.2.0.3\"}"))
      << source;
  struct Case {
    const char* text;
    const char* error;
  } bad[] = {
      {"string 1 \"open\n", "line 1: unterminated"},
      {"string 1 \"a\"\nstring 1 \"b\"\n", "line 2: string 1 given twice"},
      {"dialog 1 \"x\" 0 0 10 10\n  control 1 Button \"OK\" 1 2 3\n", "line 2: expected: control"},
      {"dialog 1 \"x\" 0 0 10 10\n", "line 1: missing end"},
      {"menu 1\n", "line 1: unknown entry 'menu'"},
      {"bitmap 1 2 1\n  row 01\nend\n", "line 3: a bitmap needs 16"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(uilayer::CompileResources(c.text, "x", &source, &error)) << c.text;
    // The message must begin with the expected text; what follows it is left open.
    EXPECT_EQ(0u, error.find(c.error)) << error;
  }
}
