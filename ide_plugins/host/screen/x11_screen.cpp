/*
 * Shows the layer's visible top-level windows as X windows and turns X input back into the layer's
 * messages. One Service pass matches shown_ to the layer's windows, drains the X queue through
 * Handle, which passes input to Pointer or Key, then matches again and repaints what changed.
 * Handlers send messages straight into the windows, so any event may create or destroy some; each
 * event therefore looks its window up afresh. Once TakeOverDialogs has run, modal dialogs repeat
 * the same pass in a nested loop, so Service can be entered again from inside a handler.
 */
#include "x11_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <cstring>
#include <vector>

#include "controls/controls.h"
#include "dialogs/ui_script.h"
#include "input.h"
#include "messages.h"
#include "pointer_input.h"
#include "window_picture.h"

namespace plughost {

// One X window and the buffers behind it. `image` points into `pixels` without owning them: the
// vector must not be reallocated while the image lives, and the data pointer must be cleared
// before XDestroyImage, which would otherwise free the vector's memory. `last` is the picture most
// recently sent, and `exposed` forces a repaint even when the picture equals it.
struct X11Screen::Shown {
  Window id = 0;
  XImage* image = nullptr;
  std::vector<uint32_t> pixels;
  uilayer::Image last;
  std::string title;
  bool exposed = true;
};

namespace {

Display* X(void* display) { return static_cast<Display*>(display); }

bool IsClass(HWND window, const char* name) { return strcasecmp(WindowClassName(window).c_str(), name) == 0; }

// Check boxes and radio buttons count as well, being types of the Button class. Owner-drawn
// buttons and group boxes do not, so Pointer sends them plain mouse messages rather than BM_CLICK.
bool IsPushControl(HWND window) {
  if (!IsClass(window, "Button")) return false;
  DWORD type = GetWindowStyle(window) & BS_TYPEMASK;
  return type != BS_OWNERDRAW && type != BS_GROUPBOX;
}

// The innermost window of `window`'s ancestors that is a pop-up (a dialog),
// else the top-level one.
HWND DialogOf(HWND window) {
  // The walk starts at the window itself, so a pop-up yields itself. Null comes back only for a
  // null argument, because the last ancestor has no parent and ends the walk.
  for (HWND w = window; w; w = GetParent(w))
    if ((GetWindowStyle(w) & WS_POPUP) || !GetParent(w)) return w;
  return nullptr;
}

// X numbers the right button 3. Left button with Shift gives MK_LBUTTON | MK_SHIFT, which is 1 | 4
// = 5.
WPARAM MouseFlags(unsigned state) {
  WPARAM flags = 0;
  if (state & Button1Mask) flags |= MK_LBUTTON;
  if (state & Button3Mask) flags |= MK_RBUTTON;
  if (state & ShiftMask) flags |= MK_SHIFT;
  if (state & ControlMask) flags |= MK_CONTROL;
  return flags;
}

// Zero means the key has no virtual key here; Key then sends no WM_KEYDOWN or WM_KEYUP and does
// not ask the host, though typed text still reaches an edit.
int VirtualKey(unsigned long keysym) {
  switch (keysym) {
    case XK_Left: return VK_LEFT;
    case XK_Right: return VK_RIGHT;
    case XK_Up: return VK_UP;
    case XK_Down: return VK_DOWN;
    case XK_Shift_L: case XK_Shift_R: return VK_SHIFT;
    case XK_Control_L: case XK_Control_R: return VK_CONTROL;
    case XK_Return: case XK_KP_Enter: return 0x0D;
    case XK_Escape: return 0x1B;
    case XK_BackSpace: return 0x08;
    case XK_Tab: return 0x09;
    case XK_space: return 0x20;
    case XK_Delete: return 0x2E;
    case XK_Prior: case XK_KP_Prior: return VK_PRIOR;
    case XK_Next: case XK_KP_Next: return VK_NEXT;
    case XK_Home: case XK_KP_Home: return VK_HOME;
    case XK_End: case XK_KP_End: return VK_END;
    case XK_KP_Up: return VK_UP;
    case XK_KP_Down: return VK_DOWN;
    case XK_KP_Left: return VK_LEFT;
    case XK_KP_Right: return VK_RIGHT;
    default: break;
  }
  // Virtual keys of letters are the capital ASCII codes, so Shift makes no difference: XK_c and
  // XK_C both give 0x43.
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>(keysym - XK_a + 'A');
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>(keysym);
  // Both ranges run in step from F1, so XK_F5 gives 0x70 + 4 = 0x74.
  if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<int>(0x70 + (keysym - XK_F1));
  return 0;
}

// A dialog made at run time for a question whose answer is a line of text:
// its title, an edit holding the answer, OK and Cancel.
class TextPrompt : public CWnd {
 public:
  // Differs from IDOK and IDCANCEL, so notifications from the edit cannot end the prompt.
  enum { kEdit = 100 };
  bool done = false;
  bool accepted = false;

  // Only records the answer and leaves the window standing, because AskText still has to read the
  // edit after its loop sees `done`. Enter and Escape arrive here too, sent by Key as the same two
  // commands.
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
      accepted = LOWORD(wparam) == IDOK;
      done = true;
      return 0;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

}  // namespace

std::unique_ptr<X11Screen> X11Screen::Open(const std::string& name, std::string* error) {
  Display* display = XOpenDisplay(name.c_str());
  if (!display) {
    *error = "cannot open the display '" + name + "'";
    return nullptr;
  }
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  // Repaint writes each pixel as 0xRRGGBB, so a visual with other masks would show the wrong
  // colours; it is refused here instead of being converted later.
  if (DefaultDepth(display, DefaultScreen(display)) < 24 || visual->red_mask != 0xFF0000 ||
      visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF) {
    XCloseDisplay(display);
    *error = "the display '" + name + "' does not show 24-bit colour";
    return nullptr;
  }
  // From here the screen owns the connection and its destructor closes it; the failure path above
  // has to close it by hand.
  std::unique_ptr<X11Screen> screen(new X11Screen(display));
  screen->delete_atom_ = XInternAtom(display, "WM_DELETE_WINDOW", False);
  return screen;
}

X11Screen::X11Screen(void* display) : display_(display) {}

// The hooks go first because their lambdas hold `this`. The X windows and images must go before
// the connection they belong to is closed.
X11Screen::~X11Screen() {
  uilayer::SetModalLoop(nullptr);
  uilayer::SetTextQuestion(nullptr);
  for (auto& entry : shown_) {
    Shown& s = *entry.second;
    if (s.image) {
      s.image->data = nullptr;  // the pixels are ours
      XDestroyImage(s.image);
    }
    XDestroyWindow(X(display_), s.id);
  }
  XCloseDisplay(X(display_));
}

void X11Screen::TakeOverDialogs() {
  uilayer::SetModalLoop([this](const std::function<bool()>& ended) {
    // Closing the screen ends the loop as well; otherwise a dialog nobody can answer any more
    // would hold the thread.
    while (!ended() && !closed_) {
      uilayer::PumpUntilIdle();
      Service();
      // Service may just have handled the click that ends the dialog, so asking again saves a
      // further wait of up to 15 ms.
      if (ended() || closed_) break;
      Wait(15);
      uilayer::PumpFor(5);
    }
  });
  uilayer::SetTextQuestion([this](const std::string& title, const std::string& initial, std::string* text) {
    return AskText(title, initial, text);
  });
}

// Builds the prompt inside the first top-level window and blocks in a modal loop until it is
// answered. True means OK with some text in the edit; OK with an empty edit sets *text to empty
// and returns false, and Cancel leaves *text alone.
bool X11Screen::AskText(const std::string& title, const std::string& initial, std::string* text) {
  std::vector<HWND> tops = uilayer::TopLevelWindows();
  if (tops.empty()) return false;
  HWND owner = tops.front();
  RECT area;
  GetClientRect(owner, &area);
  uilayer::RegisterStandardControls();
  // At most 420 wide, with 20 free at each side of a narrower owner. A 600 by 400 client area
  // gives width 420, left 90 and top 152; one 300 wide gives width 260 and left 20.
  const int width = area.right - 40 < 420 ? area.right - 40 : 420, height = 96;
  const int left = (area.right - width) / 2, top = (area.bottom - height) / 2;
  TextPrompt prompt;
  if (!CreateWindowEx(0, uilayer::kDefaultWindowClass, title.c_str(), WS_POPUP | WS_VISIBLE, left, top, width,
                      height, owner, 0, &prompt))
    return false;
  CreateWindowEx(0, "Static", title.c_str(), WS_CHILD | WS_VISIBLE, 10, 8, width - 20, 14, prompt, 0);
  HWND edit = CreateWindowEx(0, "Edit", initial.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 28, width - 20, 20,
                             prompt, TextPrompt::kEdit);
  CreateWindowEx(0, "Button", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, width - 170, 62, 75, 24, prompt, IDOK);
  CreateWindowEx(0, "Button", "Cancel", WS_CHILD | WS_VISIBLE, width - 85, 62, 75, 24, prompt, IDCANCEL);
  HWND focus_before = GetFocus();
  SetFocus(edit);
  // The prompt may also be destroyed without an answer, for instance along with its owner, so a
  // dead window ends the loop too.
  uilayer::RunModalLoop([&] { return prompt.done || !::IsWindow(prompt.m_hWnd); });
  // The text must be read before DestroyWindow, which takes the edit with it. If the loop ended
  // because the screen was closed, `accepted` is still false.
  bool accepted = prompt.accepted && ::IsWindow(edit);
  if (accepted) *text = WindowText(edit);
  prompt.DestroyWindow();
  // The window that had the focus may have gone while the prompt was up.
  if (::IsWindow(focus_before)) SetFocus(focus_before);
  return accepted && !text->empty();
}

void X11Screen::Wait(int ms) {
  // Xlib may already have read events into its own queue, where poll on the socket would not
  // notice them. XPending also sends out buffered requests before the wait.
  if (XPending(X(display_))) return;
  pollfd p = {ConnectionNumber(X(display_)), POLLIN, 0};
  poll(&p, 1, ms);
}

// First drops the X windows whose layer window is gone or hidden, then creates or updates one for
// each visible window. Running it again with nothing changed creates and destroys nothing.
void X11Screen::Sync() {
  Display* d = X(display_);
  std::vector<HWND> tops = uilayer::TopLevelWindows();
  for (auto it = shown_.begin(); it != shown_.end();) {
    bool keep = false;
    for (HWND w : tops) keep = keep || (w == it->first && IsWindowVisible(w));
    if (keep) {
      ++it;
      continue;
    }
    if (it->second->image) {
      it->second->image->data = nullptr;
      XDestroyImage(it->second->image);
    }
    XDestroyWindow(d, it->second->id);
    if (pressed_control_ && DialogOf(pressed_control_) == it->first) pressed_control_ = nullptr;
    it = shown_.erase(it);
  }
  for (HWND w : tops) {
    if (!IsWindowVisible(w)) continue;
    RECT client;
    GetClientRect(w, &client);
    // X rejects a window of zero width or height, so an empty client area is shown as one pixel.
    int width = client.right > 1 ? client.right : 1, height = client.bottom > 1 ? client.bottom : 1;
    auto found = shown_.find(w);
    if (found == shown_.end()) {
      auto s = std::make_unique<Shown>();
      s->id = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, 0, 0);
      // Only the event kinds chosen here reach Handle, apart from ClientMessage, which needs no
      // mask.
      XSelectInput(d, s->id,
                   ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                       KeyReleaseMask | StructureNotifyMask);
      // With this protocol set, a window manager asks for a close by ClientMessage instead of
      // cutting the connection.
      Atom protocols[] = {static_cast<Atom>(delete_atom_)};
      XSetWMProtocols(d, s->id, protocols, 1);
      XClassHint hint;
      char res_name[] = "plughost", res_class[] = "Plughost";
      hint.res_name = res_name;
      hint.res_class = res_class;
      XSetClassHint(d, s->id, &hint);
      // The layer's windows keep the size they were made with.
      XSizeHints* size = XAllocSizeHints();
      if (size) {
        size->flags = PMinSize | PMaxSize;
        size->min_width = size->max_width = width;
        size->min_height = size->max_height = height;
        XSetWMNormalHints(d, s->id, size);
        XFree(size);
      }
      // Mapped last, because window managers read the class, size hints and protocols when a
      // window is mapped.
      XMapWindow(d, s->id);
      found = shown_.emplace(w, std::move(s)).first;
    }
    Shown& s = *found->second;
    std::string title = WindowText(w);
    if (title != s.title) {
      s.title = title;
      XStoreName(d, s.id, title.c_str());
    }
    // Runs for a new window and after a size change. The old image is destroyed before `pixels` is
    // reassigned, since that may move the memory it points to. A new window needs no
    // XResizeWindow, having just been created at this size.
    if (!s.image || s.image->width != width || s.image->height != height) {
      if (s.image) {
        s.image->data = nullptr;
        XDestroyImage(s.image);
        XResizeWindow(d, s.id, static_cast<unsigned>(width), static_cast<unsigned>(height));
      }
      s.pixels.assign(static_cast<size_t>(width) * height, 0);
      // XCreateImage keeps the pointer and copies nothing. The final 0 lets Xlib work out the row
      // length from the width and the 32-bit padding.
      s.image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), static_cast<unsigned>(DefaultDepth(d, DefaultScreen(d))),
                             ZPixmap, 0, reinterpret_cast<char*>(s.pixels.data()), static_cast<unsigned>(width),
                             static_cast<unsigned>(height), 32, 0);
      // The new buffer is all zeros, so the next Repaint must fill it whatever the picture was
      // before.
      s.last = uilayer::Image();
      s.exposed = true;
    }
  }
}

void X11Screen::Repaint(HWND window, Shown& s, bool force) {
  if (!s.image) return;
  uilayer::Image picture = WindowPicture(window);
  if (!force && picture == s.last) return;
  int width = s.image->width, height = s.image->height;
  // The picture may differ in size from the image, so both limits apply.
  for (int y = 0; y < height && y < picture.height; ++y)
    for (int x = 0; x < width && x < picture.width; ++x) {
      // COLORREF keeps red in the lowest byte while the X pixel wants it at bit 16: 0x00332211
      // becomes 0x112233.
      COLORREF c = picture.At(x, y);
      s.pixels[static_cast<size_t>(y) * width + x] =
          (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    }
  XPutImage(X(display_), s.id, DefaultGC(X(display_), DefaultScreen(X(display_))), s.image, 0, 0, 0, 0,
            static_cast<unsigned>(width), static_cast<unsigned>(height));
  s.last = std::move(picture);
}

void X11Screen::Service() {
  Sync();
  Display* d = X(display_);
  while (XPending(d)) {
    XEvent event;
    XNextEvent(d, &event);
    Handle(&event);
    // Messages an event gave rise to are worked off before the next event is read, so a click that
    // opens a window takes effect before the key that follows it.
    uilayer::PumpUntilIdle();
  }
  // Windows may come and go while their events are handled.
  Sync();
  for (auto& entry : shown_) {
    Repaint(entry.first, *entry.second, entry.second->exposed);
    entry.second->exposed = false;
  }
  // Without the flush the drawing could sit in Xlib's buffer until some later call happens to send
  // it.
  XFlush(d);
}

void X11Screen::Handle(void* raw) {
  XEvent& event = *static_cast<XEvent*>(raw);
  HWND top = nullptr;
  Shown* shown = nullptr;
  for (auto& entry : shown_)
    if (entry.second->id == event.xany.window) {
      top = entry.first;
      shown = entry.second.get();
    }
  // Events still queued for an X window that Sync has destroyed find no entry and are dropped.
  if (!top) return;
  switch (event.type) {
    case Expose:
      shown->exposed = true;
      break;
    case ClientMessage:
      // Closing any one of the windows marks the whole screen closed.
      if (static_cast<unsigned long>(event.xclient.data.l[0]) == delete_atom_) closed_ = true;
      break;
    case ButtonPress:
    case ButtonRelease:
      Pointer(top, event.type, static_cast<int>(event.xbutton.button), event.xbutton.x, event.xbutton.y,
              event.xbutton.state);
      break;
    case MotionNotify:
      Pointer(top, MotionNotify, 0, event.xmotion.x, event.xmotion.y, event.xmotion.state);
      break;
    case KeyPress:
    case KeyRelease: {
      // Keys without text, such as the arrows, leave this empty and are known by their keysym
      // alone.
      char typed[8] = {0};
      KeySym keysym = 0;
      int n = XLookupString(&event.xkey, typed, sizeof typed - 1, &keysym, nullptr);
      Key(top, keysym, std::string(typed, n > 0 ? static_cast<size_t>(n) : 0), event.type == KeyPress,
          event.xkey.state);
      break;
    }
    default:
      break;
  }
}

void X11Screen::Pointer(HWND top, int kind, int button, int x, int y, unsigned state) {
  // Buttons 4 and 5 are the wheel's notches away from and toward the user.
  bool wheel = button == 4 || button == 5;
  if (kind != MotionNotify && button != 1 && button != 3 && !wheel) return;
  // X reports a notch as a press and a release; taking only the press gives one message per notch.
  if (wheel && kind != ButtonPress) return;
  // The state an X event carries is from before it; the messages carry the
  // state after it.
  unsigned mask = button == 1 ? Button1Mask : button == 3 ? Button3Mask : 0;
  // A left press arrives with Button1Mask still clear and its release with it still set; after
  // these lines the press carries the button and the release does not.
  if (kind == ButtonPress) state |= mask;
  if (kind == ButtonRelease) state &= ~mask;
  POINT client = {0, 0};
  HWND target = nullptr;
  HWND capture = GetCapture();
  if (capture && ::IsWindow(capture)) {
    HWND root = capture;
    while (GetParent(root)) root = GetParent(root);
    // A capture counts only within the X window the event came from, since (x, y) means nothing in
    // another window's picture.
    if (root == top) {
      POINT at = PictureOffset(capture);
      target = capture;
      // The point may lie outside the capturing window, as in a drag: with the window at (50, 40),
      // an event at (30, 60) gives (-20, 20).
      client = POINT{x - at.x, y - at.y};
    }
  }
  if (!target) target = WindowAt(top, x, y, &client);
  if (!target) return;
  POINT screen = client;
  ClientToScreen(target, &screen);
  uilayer::SetCursorPosition(screen.x, screen.y);
  LPARAM where = MAKELPARAM(client.x, client.y);
  if (wheel) {
    if (!IsWindowEnabled(target)) return;
    int delta = button == 4 ? WHEEL_DELTA : -WHEEL_DELTA;
    // The delta travels as the high word, so -120 is sent as 0xFF88. This message takes screen
    // coordinates, unlike the others here, which take client ones.
    SendMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseFlags(state)), static_cast<WORD>(delta)),
                MAKELPARAM(screen.x, screen.y));
    return;
  }
  if (kind == MotionNotify) {
    SendMessage(target, WM_MOUSEMOVE, MouseFlags(state), where);
    return;
  }
  bool down = kind == ButtonPress;
  // Buttons and edits act here as a person expects of them; every other
  // window, combo boxes and track bars among them, gets the mouse messages
  // themselves.
  if (button == 1 && !GetCapture() && (IsPushControl(target) || IsClass(target, "Edit"))) {
    if (!IsWindowEnabled(target)) return;
    if (down) {
      // The press is only remembered. The click happens on release over the same control, so
      // sliding off before letting go cancels it.
      pressed_control_ = target;
      if (!IsPushControl(target)) SetFocus(target);
      return;
    }
    HWND pressed = pressed_control_;
    // Cleared before BM_CLICK, because a click can open a modal dialog whose loop brings further
    // presses through here before SendMessage returns.
    pressed_control_ = nullptr;
    if (pressed != target) return;
    if (IsPushControl(target)) SendMessage(target, BM_CLICK);
    return;
  }
  if (!IsWindowEnabled(target)) return;
  UINT message = button == 1 ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
  SendMessage(target, message, MouseFlags(state), where);
}

// Offers a key press to its takers in a fixed order: an open drop-down list, the host, the dialog
// around the focus, the text field, and last the focused window as WM_KEYDOWN. Each taker returns,
// so moving one changes who wins.
void X11Screen::Key(HWND top, unsigned long keysym, const std::string& typed, bool down, unsigned state) {
  int key = VirtualKey(keysym);
  // Recorded before any early return, for press and release alike, so a modifier cannot stay down
  // because something else took the key.
  if (key == VK_SHIFT || key == VK_CONTROL) uilayer::SetKeyDown(key, down);
  HWND focus = GetFocus();
  if (focus && ::IsWindow(focus)) {
    HWND root = focus;
    while (GetParent(root)) root = GetParent(root);
    // Keys pressed in one X window are not passed to a focus that lies in another.
    if (root != top) focus = nullptr;
  } else {
    focus = nullptr;
  }
  // A combo box with an edit field takes typed text as an edit does.
  bool typing = focus && (IsClass(focus, "Edit") ||
                          (IsClass(focus, "ComboBox") && (GetWindowStyle(focus) & 0x3) == CBS_DROPDOWN &&
                           !SendMessage(focus, CB_GETDROPPEDSTATE)));
  if (!down) {
    if (focus && key && !typing) SendMessage(focus, WM_KEYUP, static_cast<WPARAM>(key), 0);
    return;
  }
  // An open drop-down list or menu holds the mouse and takes the keys.
  HWND capture = GetCapture();
  if (capture && ::IsWindow(capture) && IsClass(capture, "ComboLBox")) {
    if (key) SendMessage(capture, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
    return;
  }
  if (host_key_ && key && host_key_(key, (state & ControlMask) != 0)) return;
  // Enter and Escape answer the dialog the focus is in, unless the focus
  // takes them itself (an open drop-down list).
  bool wants_all = focus && (SendMessage(focus, WM_GETDLGCODE, static_cast<WPARAM>(key), 0) & DLGC_WANTALLKEYS);
  if ((key == 0x0D || key == 0x1B) && !wants_all) {
    HWND dialog = DialogOf(focus ? focus : top);
    // When no dialog lies between the focus and the top-level window, Enter and Escape go on as
    // ordinary keys.
    if (dialog && dialog != top) {
      SendMessage(dialog, WM_COMMAND, key == 0x0D ? IDOK : IDCANCEL, 0);
      return;
    }
  }
  // One ASCII character from space to tilde. Ctrl+C comes from XLookupString as 0x03 and so is not
  // taken as text.
  bool printable = typed.size() == 1 && typed[0] >= 0x20 && typed[0] < 0x7F;
  // An edit's keys all end in this branch, even those that change nothing, while a combo box lets
  // keys such as the arrows through to WM_KEYDOWN.
  if (typing && (IsClass(focus, "Edit") || key == 0x08 || printable)) {
    // Text changes at its end only and is written back whole: "abc" becomes "ab" on Backspace and
    // "abcd" when d is typed.
    std::string text = WindowText(focus);
    if (key == 0x08) {
      if (text.empty()) return;
      text.pop_back();
    } else if (typed.size() == 1 && typed[0] >= 0x20 && typed[0] < 0x7F) {
      text += typed;
    } else {
      return;
    }
    SendMessage(focus, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return;
  }
  if (focus && key) SendMessage(focus, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
}

}  // namespace plughost
