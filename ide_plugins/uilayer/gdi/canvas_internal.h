// Shared between the canvas's files; not for plug-ins.
#pragma once

#include <memory>
#include <string>

#include "gdi/canvas.h"

namespace uilayer {

// The image a window paints into, made anew when the client size changed.
std::shared_ptr<Image> WindowImageFor(HWND window, int width, int height);

void RecordCanvasCall(const std::string& line);

}  // namespace uilayer
