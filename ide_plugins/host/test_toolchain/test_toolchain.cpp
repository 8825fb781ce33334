// A tool-chain for trying the host: two actions whose commands record the
// folder they run in and fail on purpose; no makefile exports.
#include <unistd.h>

#include <string>

#include "tool_exports.h"

namespace {
CString g_action_name;
}

TOOL_EXPORT const char* toolGetToolName(CString* name) {
  if (name) *name = "Test tools";
  return "Test tools";
}

TOOL_EXPORT int toolGetToolsNumber() { return 2; }

TOOL_EXPORT const char* toolGetToolActionName(int action) {
  g_action_name = action == 0 ? "Record" : action == 1 ? "Wait" : "";
  return g_action_name;
}

TOOL_EXPORT int toolGetToolCmdLine(int action, CString* command, CString*, CString* message, CStringList* inputs,
                                   CStringList* outputs, CStringList*, int* time_limit, const char*, const char*) {
  char folder[4096];
  *message = getcwd(folder, sizeof folder) ? folder : "";
  if (action == 0) {
    // Each input is written beside the folder the step runs in, then a
    // step fails and the one after it must not run.
    CString list;
    for (POSITION p = inputs->GetHeadPosition(); p;) list += inputs->GetNext(p) + " ";
    command->Format("/bin/sh -c \"pwd > %%name%%.%%config%%.out; echo %s%%shorttarget%% >> %%name%%.%%config%%.out\" "
                    "&& /bin/sh -c \"exit 3\" && /bin/sh -c \"touch never\"",
                    list.GetString());
    outputs->AddTail("%name%.%config%.out");
    return 1;
  }
  if (action == 1) {
    *command = "sleep 30";
    *time_limit = 1;
    return 1;
  }
  return 0;
}
