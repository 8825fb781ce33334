#include "window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "gdi/canvas.h"
#include "messages.h"
#include "window_data.h"

namespace uilayer {

const char kDefaultWindowClass[] = "UilayerWindow";

namespace {

std::mutex g_class_mutex;
std::map<std::string, WindowClass>& Classes() {  // by upper-case name
  static auto* classes = [] {
    auto* m = new std::map<std::string, WindowClass>;
    WindowClass standard;
    standard.name = kDefaultWindowClass;
    (*m)["UILAYERWINDOW"] = standard;
    return m;
  }();
  return *classes;
}

std::string ClassKey(const std::string& name) {
  std::string key = name;
  for (char& c : key) c = AsciiUpper(c);
  return key;
}

std::set<HWND>& LiveWindows() {
  static auto* live = new std::set<HWND>;
  return *live;
}

std::vector<HWND>& TopLevel() {
  static auto* top = new std::vector<HWND>;
  return *top;
}

}  // namespace

std::recursive_mutex& TreeLock() {
  static auto* lock = new std::recursive_mutex;
  return *lock;
}

bool IsLiveWindow(HWND window) { return window && LiveWindows().count(window) != 0; }

void RegisterWindowClass(const WindowClass& window_class) {
  if (window_class.name.empty()) throw WindowError("a window class needs a name");
  std::lock_guard<std::mutex> g(g_class_mutex);
  auto& classes = Classes();
  std::string key = ClassKey(window_class.name);
  auto found = classes.find(key);
  if (found != classes.end()) {
    if (found->second.procedure == window_class.procedure && found->second.style == window_class.style &&
        found->second.make_object == window_class.make_object)
      return;
    throw WindowError("window class '" + window_class.name + "' is already registered");
  }
  classes[key] = window_class;
}

bool IsWindowClassRegistered(const std::string& name) {
  std::lock_guard<std::mutex> g(g_class_mutex);
  return Classes().count(ClassKey(name)) != 0;
}

std::vector<HWND> ChildWindows(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  if (!IsLiveWindow(window)) return {};
  return window->children;
}

std::vector<HWND> TopLevelWindows() {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  return TopLevel();
}

LRESULT Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  CWnd* object = nullptr;
  WNDPROC procedure = nullptr;
  {
    std::lock_guard<std::recursive_mutex> g(TreeLock());
    if (!IsLiveWindow(window)) return 0;
    object = window->object;
    procedure = window->procedure;
  }
  if (message == WM_PAINT) {
    std::lock_guard<std::mutex> g(window->lock);
    window->paint_pending = false;
  }
  if (object) return object->WindowProc(message, wparam, lparam);
  if (procedure) return procedure(window, message, wparam, lparam);
  return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace uilayer

using uilayer::IsLiveWindow;
using uilayer::TreeLock;

HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* text, DWORD style, int x, int y,
                    int width, int height, HWND parent, UINT id, CWnd* object) {
  std::string cls = class_name && *class_name ? class_name : uilayer::kDefaultWindowClass;
  uilayer::WindowClass found;
  {
    std::lock_guard<std::mutex> g(uilayer::g_class_mutex);
    auto it = uilayer::Classes().find(uilayer::ClassKey(cls));
    if (it == uilayer::Classes().end()) return nullptr;
    found = it->second;
  }
  HWND w = new HWND__;
  w->class_name = found.name;
  w->procedure = found.procedure;
  w->make_object = found.make_object;
  w->style = style & ~WS_VISIBLE;
  w->ex_style = ex_style;
  w->text = text ? text : "";
  w->rect.left = x;
  w->rect.top = y;
  w->rect.right = x + width;
  w->rect.bottom = y + height;
  w->enabled = (style & WS_DISABLED) == 0;
  w->id = static_cast<int>(id);
  w->owner = std::this_thread::get_id();
  w->object = object;
  {
    std::lock_guard<std::recursive_mutex> g(TreeLock());
    if (parent && !IsLiveWindow(parent)) {
      delete w;
      return nullptr;
    }
    w->parent = parent;
    if (parent)
      parent->children.push_back(w);
    else
      uilayer::TopLevel().push_back(w);
    uilayer::LiveWindows().insert(w);
  }
  if (object) object->m_hWnd = w;
  if (uilayer::Dispatch(w, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(w);
    return nullptr;
  }
  if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
  return w;
}

BOOL DestroyWindow(HWND window) {
  {
    std::lock_guard<std::recursive_mutex> g(TreeLock());
    if (!IsLiveWindow(window) || window->destroying) return FALSE;
    window->destroying = true;
  }
  uilayer::Dispatch(window, WM_DESTROY, 0, 0);
  // Children go first, last made first.
  for (;;) {
    HWND child = nullptr;
    {
      std::lock_guard<std::recursive_mutex> g(TreeLock());
      for (auto it = window->children.rbegin(); it != window->children.rend(); ++it)
        if (!(*it)->destroying) {
          child = *it;
          break;
        }
    }
    if (!child) break;
    DestroyWindow(child);
  }
  uilayer::Dispatch(window, WM_NCDESTROY, 0, 0);
  uilayer::KillWindowTimers(window);
  CWnd* object = nullptr;
  CWnd* temporary = nullptr;
  {
    std::lock_guard<std::recursive_mutex> g(TreeLock());
    auto& siblings = window->parent ? window->parent->children : uilayer::TopLevel();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    uilayer::LiveWindows().erase(window);
    object = window->object;
    temporary = window->temporary;
  }
  uilayer::ForgetWindowMessages(window);
  uilayer::ForgetWindowImage(window);
  if (temporary) {
    temporary->m_hWnd = nullptr;
    delete temporary;
  }
  delete window;
  if (object) {
    object->m_hWnd = nullptr;
    object->PostNcDestroy();
  }
  return TRUE;
}

BOOL IsWindow(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  return IsLiveWindow(window) ? TRUE : FALSE;
}

HWND GetParent(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  return IsLiveWindow(window) ? window->parent : nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  if (!IsLiveWindow(parent)) return nullptr;
  for (HWND child : parent->children)
    if (child->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  return IsLiveWindow(window) ? window->id : 0;
}

// Field access: the tree lock keeps the record alive, its own lock guards
// the fields against a writer on another thread.
template <typename F>
static auto WithWindow(HWND window, F f) -> decltype(f(*window)) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  if (!IsLiveWindow(window)) return decltype(f(*window))();
  std::lock_guard<std::mutex> own(window->lock);
  return f(*window);
}

BOOL SetWindowText(HWND window, const char* text) {
  BOOL changed = WithWindow(window, [&](HWND__& w) {
    w.text = text ? text : "";
    return TRUE;
  });
  if (changed) InvalidateRect(window, nullptr, TRUE);
  return changed;
}

std::string WindowText(HWND window) {
  return WithWindow(window, [](HWND__& w) { return w.text; });
}

std::string WindowClassName(HWND window) {
  return WithWindow(window, [](HWND__& w) { return w.class_name; });
}

int GetWindowText(HWND window, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string text = WindowText(window);
  size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  BOOL done = WithWindow(window, [&](HWND__& w) {
    w.rect.left = x;
    w.rect.top = y;
    w.rect.right = x + width;
    w.rect.bottom = y + height;
    return TRUE;
  });
  if (done && repaint) InvalidateRect(window, nullptr, TRUE);
  return done;
}

BOOL ShowWindow(HWND window, int command) {
  bool was = false;
  BOOL done = WithWindow(window, [&](HWND__& w) {
    was = w.visible;
    w.visible = command != SW_HIDE;
    return TRUE;
  });
  if (done && was != (command != SW_HIDE)) InvalidateRect(window, nullptr, TRUE);
  return was ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  for (HWND w = window; w; w = w->parent) {
    if (!IsLiveWindow(w)) return FALSE;
    std::lock_guard<std::mutex> own(w->lock);
    if (!w->visible) return FALSE;
  }
  return window ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  bool was_disabled = false;
  WithWindow(window, [&](HWND__& w) {
    was_disabled = !w.enabled;
    w.enabled = enable != FALSE;
    if (enable)
      w.style &= ~WS_DISABLED;
    else
      w.style |= WS_DISABLED;
    return TRUE;
  });
  return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  return WithWindow(window, [](HWND__& w) { return w.enabled ? TRUE : FALSE; });
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  if (!rect) return FALSE;
  return WithWindow(window, [&](HWND__& w) {
    *rect = w.rect;
    return TRUE;
  });
}

BOOL GetClientRect(HWND window, RECT* rect) {
  if (!rect) return FALSE;
  return WithWindow(window, [&](HWND__& w) {
    rect->left = rect->top = 0;
    rect->right = w.rect.right - w.rect.left;
    rect->bottom = w.rect.bottom - w.rect.top;
    return TRUE;
  });
}

DWORD GetWindowStyle(HWND window) {
  return WithWindow(window, [](HWND__& w) { return w.style | (w.visible ? WS_VISIBLE : 0u); });
}

void SetWindowStyle(HWND window, DWORD style) {
  WithWindow(window, [&](HWND__& w) {
    w.style = style & ~WS_VISIBLE;
    w.enabled = (style & WS_DISABLED) == 0;
    return 0;
  });
  InvalidateRect(window, nullptr, TRUE);
}

void SetWindowFont(HWND window, HFONT font) {
  WithWindow(window, [&](HWND__& w) {
    w.font = font;
    return 0;
  });
}

HFONT GetWindowFont(HWND window) {
  return WithWindow(window, [](HWND__& w) { return w.font; });
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  bool queue = false;
  BOOL live = WithWindow(window, [&](HWND__& w) {
    queue = !w.paint_pending;
    w.paint_pending = true;
    return TRUE;
  });
  if (live && queue) PostMessage(window, WM_PAINT, 0, 0);
  return live;
}

BOOL UpdateWindow(HWND window) {
  bool now = WithWindow(window, [](HWND__& w) {
    return w.paint_pending && w.owner == std::this_thread::get_id();
  });
  if (now) uilayer::Dispatch(window, WM_PAINT, 0, 0);
  return IsWindow(window);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETTEXT:
      return SetWindowText(window, reinterpret_cast<const char*>(lparam));
    case WM_GETTEXT:
      return GetWindowText(window, reinterpret_cast<char*>(lparam), static_cast<int>(wparam));
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SETFONT:
      SetWindowFont(window, reinterpret_cast<HFONT>(wparam));
      if (LOWORD(static_cast<uint64_t>(lparam))) InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(GetWindowFont(window));
    default:
      return 0;
  }
}

// ---- CWnd ------------------------------------------------------------------------

CWnd::~CWnd() {
  if (m_hWnd) {
    HWND w = m_hWnd;
    {
      std::lock_guard<std::recursive_mutex> g(TreeLock());
      // The object goes away before its window: the window forgets it.
      if (IsLiveWindow(w) && w->object == this) w->object = nullptr;
      if (IsLiveWindow(w) && w->temporary == this) w->temporary = nullptr;
    }
    m_hWnd = nullptr;
    ::DestroyWindow(w);
  }
}

BOOL CWnd::Create(const char* class_name, const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, class_name, text, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD ex_style, const char* class_name, const char* text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
  if (m_hWnd) return FALSE;
  HWND w = ::CreateWindowEx(ex_style, class_name, text, style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id, this);
  if (!w) m_hWnd = nullptr;
  return w ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

CWnd* CWnd::FromHandlePermanent(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  return IsLiveWindow(window) ? window->object : nullptr;
}

CWnd* CWnd::FromHandle(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  if (!IsLiveWindow(window)) return nullptr;
  if (window->object) return window->object;
  if (!window->temporary) {
    window->temporary = window->make_object ? window->make_object() : new CWnd;
    window->temporary->m_hWnd = window;
  }
  return window->temporary;
}

BOOL CWnd::Attach(HWND window) {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  if (m_hWnd || !IsLiveWindow(window) || window->object) return FALSE;
  window->object = this;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() {
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  HWND w = m_hWnd;
  if (IsLiveWindow(w) && w->object == this) w->object = nullptr;
  m_hWnd = nullptr;
  return w;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? static_cast<HFONT>(*font) : nullptr),
                redraw ? 1 : 0);
}

CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT)));
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD before = GetStyle();
  DWORD after = (before & ~remove) | add;
  if (after == before) return FALSE;
  SetWindowStyle(m_hWnd, after);
  if ((after & WS_VISIBLE) != (before & WS_VISIBLE)) ::ShowWindow(m_hWnd, (after & WS_VISIBLE) ? SW_SHOW : SW_HIDE);
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return ::SendMessage(m_hWnd, message, wparam, lparam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return ::PostMessage(m_hWnd, message, wparam, lparam);
}

LRESULT CWnd::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC procedure = nullptr;
  {
    std::lock_guard<std::recursive_mutex> g(TreeLock());
    if (IsLiveWindow(m_hWnd)) procedure = m_hWnd->procedure;
  }
  if (procedure) return procedure(m_hWnd, message, wparam, lparam);
  return ::DefWindowProc(m_hWnd, message, wparam, lparam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wparam));
      return 0;
    case WM_COMMAND:
      if (OnCommand(wparam, lparam)) return 0;
      break;
    default:
      break;
  }
  return Default(message, wparam, lparam);
}
