// The exports of a tool-chain plug-in, as the plug-in defines them and the
// host binds them by name. The host owns every object it passes; a plug-in
// assigns or fills them.
#pragma once

#include <cstdio>

#include "cstring.h"
#include "types.h"

// Declared by name only, since the exports pass just pointers to them; the window headers are not
// pulled in.
class CWnd;
class CPropertyPage;

// C linkage keeps the plain name that the lookup by text needs, and default visibility keeps the
// symbol exported even in a library built with hidden symbols. C functions cannot be overloaded,
// so a definition whose parameters differ from the declaration here does not compile.
#define TOOL_EXPORT extern "C" __attribute__((visibility("default")))

TOOL_EXPORT const char* toolGetToolName(CString* name);
TOOL_EXPORT int toolGetToolsNumber();
TOOL_EXPORT const char* toolGetToolActionName(int action);
TOOL_EXPORT int toolGetActive(int action, const char* project);
TOOL_EXPORT void toolSetActive(int action, int active, int as_default, const char* project);
TOOL_EXPORT const char* toolGetDefTarget(const char* project, CString* target);
TOOL_EXPORT const char* toolSetDefTarget(const char* project, CString* target);
// In the asm plug-in IDOK means a different target was chosen and stored in the project.
// Confirming the current one returns IDCANCEL and leaves target as it was.
TOOL_EXPORT int toolTarget(const char* project, CString* target, CWnd* parent);
// Returns 1 or 0. The asm plug-in ignores project and treats a null target as an empty name.
TOOL_EXPORT int toolIsValidTarget(const char* project, const char* target);
TOOL_EXPORT int toolGetToolCmdLine(int action, CString* command, CString* aux, CString* message,
                                   CStringList* inputs, CStringList* outputs, CStringList* dependencies,
                                   int* time_limit, const char* project, const char* configuration);
TOOL_EXPORT int toolGetOutputFiles(int action, CStringList* files, const char* project, const char* configuration);
TOOL_EXPORT int toolGenMake(CStringList* sources, CStringList* outputs, FILE* makefile, CString* message,
                            const char* project, const char* configuration);
TOOL_EXPORT int toolGenMakeAttr(CString* options, const char* project);
TOOL_EXPORT int toolPreProcess();
TOOL_EXPORT int toolPostProcess();
TOOL_EXPORT int toolWizardSupport(char* library);
TOOL_EXPORT const char* toolEmptySrcContent(const char* header_name);
TOOL_EXPORT const char* toolEmptyHdrContent(const char* name);
TOOL_EXPORT const char* toolGetHeaderExt();
TOOL_EXPORT const char* toolGetFilterExt();
TOOL_EXPORT const char* toolGetFilterName();
TOOL_EXPORT const char* toolGetKeywords(int window_type, CString* keywords);
TOOL_EXPORT bool toolSupportedCodeWindowType(int window_type);
TOOL_EXPORT void toolGetDefOutputFilter(char* buffer, const char* project);
TOOL_EXPORT int toolGetExtraBrowse(const char* project, int index, char* path);
TOOL_EXPORT const char* toolGetFileOpenFilter();
TOOL_EXPORT const char* toolGetQuickProjectFilter();
TOOL_EXPORT const char* toolGetSysIncludeDir(const char* project, CString* folder);
// extra_pages holds extra_count pages of the host; null with 0 adds none.
TOOL_EXPORT int toolConfigure(const char* project, const char* configuration, CWnd* parent,
                              CPropertyPage** extra_pages, int extra_count);

// The same as the host binds them.
extern "C" {
// A lookup by name yields an untyped address, so the compiler cannot compare these types with the
// declarations above. Change both together, or calls go out with the wrong arguments.
typedef const char* (*ToolGetToolNameExport)(CString*);
typedef int (*ToolGetToolsNumberExport)();
typedef const char* (*ToolGetToolActionNameExport)(int);
typedef int (*ToolGetActiveExport)(int, const char*);
typedef void (*ToolSetActiveExport)(int, int, int, const char*);
typedef const char* (*ToolTargetTextExport)(const char*, CString*);  // toolGetDefTarget, toolSetDefTarget
typedef int (*ToolTargetExport)(const char*, CString*, CWnd*);
typedef int (*ToolIsValidTargetExport)(const char*, const char*);
// Three CString and then three CStringList pointers stand side by side, so swapped arguments
// compile unnoticed; keep to the order command, aux, message, then inputs, outputs, dependencies.
typedef int (*ToolGetToolCmdLineExport)(int, CString*, CString*, CString*, CStringList*, CStringList*,
                                        CStringList*, int*, const char*, const char*);
typedef int (*ToolGetOutputFilesExport)(int, CStringList*, const char*, const char*);
typedef int (*ToolGenMakeExport)(CStringList*, CStringList*, FILE*, CString*, const char*, const char*);
typedef int (*ToolGenMakeAttrExport)(CString*, const char*);
// Serves both toolPreProcess and toolPostProcess.
typedef int (*ToolProcessExport)();
typedef int (*ToolWizardSupportExport)(char*);
typedef const char* (*ToolTextOfExport)(const char*);  // toolEmptySrcContent, toolEmptyHdrContent
// Shared by the exports that take nothing and return text: the header and filter extensions, the
// filter name and the two file filters.
typedef const char* (*ToolTextExport)();
typedef const char* (*ToolGetKeywordsExport)(int, CString*);
typedef bool (*ToolSupportedCodeWindowTypeExport)(int);
typedef void (*ToolGetDefOutputFilterExport)(char*, const char*);
typedef int (*ToolGetExtraBrowseExport)(const char*, int, char*);
typedef const char* (*ToolGetSysIncludeDirExport)(const char*, CString*);
typedef int (*ToolConfigureExport)(const char*, const char*, CWnd*, CPropertyPage**, int);
}
