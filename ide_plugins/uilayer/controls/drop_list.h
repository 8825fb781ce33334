// The list a combo box drops down, and a pop-up menu shown the same way: a
// pop-up window over the owner's top-level window (and its dialogs) with the items to pick from, one
// line each, a scroll bar when they do not all fit. It holds the mouse
// while open: a click on an item (or Enter on the highlighted one) picks
// it, a click outside (or Escape) closes it with nothing picked; the
// wheel, the arrow keys, Page Up and Down, Home and End move through it,
// and a typed letter or digit goes to the next item that begins with it.
// Either way it sends its owner kDropListDone with the picked index (-1:
// none) as wparam, then goes.
#pragma once

#include <string>
#include <vector>

#include "messages.h"
#include "window.h"

namespace uilayer {

const UINT kDropListDone = WM_USER + 0x3F1;
const int kDropListRowHeight = 12;

// Opens the list for `owner` with its rows' top-left corner at `at` in the
// owner's client coordinates (above the owner when `at` is there and the
// list does not fit below), `width` wide and at most `rows` rows high,
// `current` highlighted and in sight. Null when there is nothing to show.
HWND OpenDropList(HWND owner, const std::vector<std::string>& items, int current, POINT at, int width, int rows);

// The list's keys and wheel, for the owner that keeps the keyboard focus
// while it is open.
void DropListKey(HWND list, int virtual_key);
void DropListWheel(HWND list, int notches);

// The next item after `from` (wrapping) whose text begins with `c`, case
// blind; -1 when none does.
int NextItemStartingWith(const std::vector<std::string>& items, int from, char c);

}  // namespace uilayer
