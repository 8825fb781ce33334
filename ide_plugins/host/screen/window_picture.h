// The picture of a top-level window as a person would see it: the window's
// own painting with each visible child's on top at its place, and the
// standard controls, which paint nothing of their own, drawn in the classic
// look. Also which window a point of that picture falls on.
#pragma once

#include "gdi/canvas.h"
#include "window.h"

namespace plughost {

uilayer::Image WindowPicture(HWND top);

// The deepest visible window under (x, y) of the top-level window's
// picture, children drawn last taken first; `client` gets the point in that
// window's client coordinates. Null when the point is outside.
HWND WindowAt(HWND top, int x, int y, POINT* client);

// The point's place in the top-level window's picture for a point in a
// window's client coordinates.
POINT PictureOffset(HWND window);

}  // namespace plughost
