// The plug-ins' windows on an X display: each visible top-level window of
// the layer becomes an X window showing its picture, repainted when the
// picture changes; the person's mouse and keys come back as the layer's
// messages, on the thread that owns the windows (the one calling Service).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gdi/canvas.h"
#include "window.h"

namespace plughost {

class X11Screen {
 public:
  // The display `name` names (the DISPLAY variable's form); null with a
  // message when it cannot be opened or cannot show 24-bit colour.
  static std::unique_ptr<X11Screen> Open(const std::string& name, std::string* error);
  ~X11Screen();
  X11Screen(const X11Screen&) = delete;
  X11Screen& operator=(const X11Screen&) = delete;

  // Shows new windows, drops gone ones, hands the pending X events to the
  // windows and repaints what changed. Call it often from the owner thread.
  void Service();
  // Waits up to `ms` for an X event.
  void Wait(int ms);
  // A person asked to close a window (through a window manager, or Close).
  bool closed() const { return closed_; }
  void Close() { closed_ = true; }

  // Modal dialogs and text questions of the layer go through this screen
  // while it lives.
  void TakeOverDialogs();

  // A key the host keeps for itself (its virtual key, and whether Ctrl is
  // held): asked before the windows hear of a key press; true takes it.
  using HostKey = std::function<bool(int key, bool control)>;
  void SetHostKey(HostKey host_key) { host_key_ = std::move(host_key); }

 private:
  struct Shown;
  explicit X11Screen(void* display);
  void Sync();
  void Handle(void* event);
  void Repaint(HWND window, Shown& shown, bool force);
  void Pointer(HWND top, int kind, int button, int x, int y, unsigned state);
  void Key(HWND top, unsigned long keysym, const std::string& typed, bool down, unsigned state);
  bool AskText(const std::string& title, const std::string& initial, std::string* text);

  void* display_;
  unsigned long delete_atom_ = 0;
  std::map<HWND, std::unique_ptr<Shown>> shown_;
  HWND pressed_control_ = nullptr;
  bool closed_ = false;
  HostKey host_key_;
};

}  // namespace plughost
