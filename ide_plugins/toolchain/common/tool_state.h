// The on/off state of a plug-in's actions, by the action's name under
// "Tool State": the project's own, else the user's default.
#pragma once

#include <string>

// The project's state of the action `name`, or `user_default` when the
// project has none.
int ProjectToolState(const char* project, const std::string& name, int user_default);

// Writes the state as the user's default (the application profile), or
// else into the project.
void WriteToolState(const char* project, const std::string& name, int active, bool as_default);
