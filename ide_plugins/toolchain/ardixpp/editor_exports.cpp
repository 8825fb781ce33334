// What the IDE asks of the tool-chain beyond building: templates of new
// files, the words its editor colours, file filters, the target's headers
// and where the system headers live.
#include <cstring>
#include <string>

#include "cpath.h"
#include "cstring.h"
#include "module.h"
#include "settings.h"
#include "tool_exports.h"

namespace {

// Kept until the library is unloaded: the IDE holds on to the texts.
CString g_source_text;
CString g_header_text;
CString g_header_ext;

// Neighbouring literals are joined as they stand, so a row that another one follows has to end in
// a blank: without it "goto" and "static" would become the one word "gotostatic".
const char kCppKeywords[] =
    "return if else for while continue break switch case default void asm signed unsigned char short int long goto "
    "static extern register auto enum typedef const bool inline bit struct union rom sizeof true false volatile "
    "template class typename do _asm public protected private friend this float double new delete virtual namespace "
    "using far";
const char kAsmKeywords[] =
    "addwf andwf clrf clrw comf decf decfsz incf incfsz iorwf movf movwf nop rlf rrf subwf swapf xorwf bcf bsf btfss "
    "btfsc addlw andlw call clrwdt goto iorlw movlw retfie retlw return sleep sublw xorlw org end equ and not or xor "
    "add clr dec decsz inc incsz rl rr sub swap clrb sb setb snb mov movsz test jmp ret retp reti retiw retw bank "
    "iread page sleep addwfc cpfseq cpfsgt cpfslt dcfsnz infsnz movff mulwf negf rlcf rlncf rrcf rrncf setf subfwb "
    "subwf subwfb tstfsz btg bc bn bnc bnn bnov bnz bov bra bz daw pop push rcall lfsr movlb mullw tblrd tblwt lslf "
    "lsrf asrf movlb movlp brw callw addfsr moviw movwi";
const char kBasicKeywords[] =
    "call branch do while end for next gosub end goto if then elseif else endif let while wend to sub function dim as "
    "bit byte char integer word long dword asm _asm until loop exit step select case byref byval single string type "
    "enum boolean true false volatile extern float double static";

}  // namespace

TOOL_EXPORT int toolPreProcess() { return 1; }
TOOL_EXPORT int toolPostProcess() { return 1; }

TOOL_EXPORT int toolWizardSupport(char* library) {
  if (library) strcpy(library, "libveskwizard.so");
  return 1;
}

// `header_name` comes without its extension: "delay" adds #include "delay.h" under the system
// header, while null or an empty name leaves that line out. The result points into g_source_text,
// so the next call replaces it and the caller must not free it.
TOOL_EXPORT const char* toolEmptySrcContent(const char* header_name) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::string text = "#include <system.h>\n";
  if (header_name && *header_name) text += std::string("#include \"") + header_name + ".h\"\n";
  text += "\nvoid main()\n{\n\n}\n";
  g_source_text = text.c_str();
  return g_source_text;
}

TOOL_EXPORT const char* toolEmptyHdrContent(const char* name) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CString guard;
  // "delay" becomes _DELAY_H_; a null name is taken as empty and gives __H_.
  guard.Format("_%s_H_", name ? name : "");
  guard.MakeUpper();
  g_header_text.Format("#ifndef %s\n#define %s\n\n\n#endif //%s\n", guard.GetString(), guard.GetString(),
                       guard.GetString());
  return g_header_text;
}

TOOL_EXPORT const char* toolGetHeaderExt() {
  g_header_ext = ".h";
  return g_header_ext;
}

TOOL_EXPORT const char* toolGetFilterExt() { return ".cpp"; }
TOOL_EXPORT const char* toolGetFilterName() { return "C++ files (*.cpp)"; }

// Types 1, 2 and 4 pick the C++, assembler and Basic words; another type returns null and leaves
// `keywords` as it was. The returned pointer comes from the caller's string, so it lasts no longer
// than that string's present text.
TOOL_EXPORT const char* toolGetKeywords(int window_type, CString* keywords) {
  const char* list = window_type == 1 ? kCppKeywords : window_type == 2 ? kAsmKeywords : window_type == 4 ? kBasicKeywords
                                                                                                         : nullptr;
  if (!list) return nullptr;
  *keywords = list;
  return *keywords;
}

TOOL_EXPORT bool toolSupportedCodeWindowType(int window_type) { return window_type == 1 || window_type == 2; }

TOOL_EXPORT void toolGetDefOutputFilter(char* buffer, const char* project) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  strcpy(buffer, project && ardixpp::IsLibraryProject(project)
                     ? ""
                     : "%config%/%name%.asm;%config%/%name%.lst;%config%/%name%.hex;%config%/%name%.map");
}

// Counts the headers that are present for the target and copies the one at `index`, counted from 0
// among the present files, into `path`. The result is the full count whichever index was asked
// for, and `path` stays untouched when the index is out of range. With just system.h and
// ardixpic16.h there for a PIC16F84A, index 1 gives ardixpic16.h and the result is 2.
TOOL_EXPORT int toolGetExtraBrowse(const char* project, int index, char* path) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::string target = ardixpp::ProjectTarget(project);
  // Past this test the target has at least three characters, which substr(3) below needs. The
  // prefix is then written in lower case while the rest keeps its spelling, so PIC16F84A looks for
  // pic16F84A.h; this matters where file names are case-sensitive.
  if (!ardixpp::StartsWithNoCase(target, "pic")) return 0;
  const std::string folder = ardixpp::PluginFolder() + "include/";
  std::string candidates[] = {folder + "system.h", folder + "pic" + target.substr(3) + ".h", folder + "ardix.h",
                              ardixpp::StartsWithNoCase(target, "pic16")   ? folder + "ardixpic16.h"
                              : ardixpp::StartsWithNoCase(target, "pic18") ? folder + "ardixpic18.h"
                                                                           : std::string()};
  int count = 0;
  for (const std::string& candidate : candidates) {
    // The family header is an empty string for a target that is neither pic16 nor pic18, and is
    // passed over here.
    if (candidate.empty() || !ardixpp::FileIsPresent(candidate)) continue;
    if (count == index) strcpy(path, candidate.c_str());
    ++count;
  }
  return count;
}

TOOL_EXPORT const char* toolGetFileOpenFilter() {
  return "Source Files|*.cpp;*.c;*.h;*.asm;*.lst;*.lib|C++ Files(*.cpp)|*.cpp|C Files(*.c)|*.c|Header "
         "Files(*.h)|*.h|Asm Files(*.asm)|*.asm|Lst Files(*.lst)|*.lst|Lib Files(*.lib)|*.lib|All Files(*.*)|*.*|";
}

TOOL_EXPORT const char* toolGetQuickProjectFilter() {
  return "Source Files|*.cpp;*.c;*.lib|C++ Files(*.cpp)|*.cpp|C Files(*.c)|*.c|Lib Files(*.lib)|*.lib|All "
         "Files(*.*)|*.*|";
}

// "include" is added with no separator, so InstallFolder has to return a path that ends in one.
TOOL_EXPORT const char* toolGetSysIncludeDir(const char* project, CString* folder) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  *folder = (ardixpp::InstallFolder(project) + "include").c_str();
  return *folder;
}
