// Windows as data: a tree of records (parent, id, class, style, text,
// rectangle, visible, enabled, font, owner thread) with the calls that
// create, destroy, move and show them. A window's messages go to its
// window object (CWnd) or its class's procedure, on the thread that owns it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cstring.h"
#include "types.h"

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

class CWnd;

namespace uilayer {

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowClass {
  std::string name;
  WNDPROC procedure = nullptr;  // null: DefWindowProc
  UINT style = 0;
  // The object FromHandle makes for a window of the class that has none, so
  // that a control's handle yields its control class (CComboBox for a combo
  // box); null: a plain CWnd.
  CWnd* (*make_object)() = nullptr;
};

// Registers a window class; an empty name or a name already taken by a
// different class throws WindowError. Names match without regard to case.
void RegisterWindowClass(const WindowClass& window_class);
bool IsWindowClassRegistered(const std::string& name);
// The class every window object gets when it names none.
extern const char kDefaultWindowClass[];

// The children of a window in creation order.
std::vector<HWND> ChildWindows(HWND window);
std::vector<HWND> TopLevelWindows();

}  // namespace uilayer

class CFont;

HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* text, DWORD style, int x, int y,
                    int width, int height, HWND parent, UINT id, CWnd* object = nullptr);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND window);
BOOL SetWindowText(HWND window, const char* text);
int GetWindowText(HWND window, char* buffer, int size);
std::string WindowText(HWND window);
std::string WindowClassName(HWND window);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL GetWindowRect(HWND window, RECT* rect);  // in the parent's coordinates
BOOL GetClientRect(HWND window, RECT* rect);
DWORD GetWindowStyle(HWND window);
void SetWindowStyle(HWND window, DWORD style);
void SetWindowFont(HWND window, HFONT font);
HFONT GetWindowFont(HWND window);
// Marks the window for repainting; from any thread the repaint is queued to
// the owner, never waited for.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND window);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  virtual BOOL Create(const char* class_name, const char* text, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id);
  BOOL CreateEx(DWORD ex_style, const char* class_name, const char* text, DWORD style, const RECT& rect,
                CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();

  // The window object of a handle: its own object, else a temporary one of
  // its class's object type that lives as long as the window.
  static CWnd* FromHandle(HWND window);
  static CWnd* FromHandlePermanent(HWND window);
  BOOL Attach(HWND window);
  HWND Detach();

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  CWnd* GetParent() const;
  void SetWindowText(const char* text) { ::SetWindowText(m_hWnd, text); }
  // The font the window draws its text in (WM_SETFONT, WM_GETFONT); null
  // while it has none.
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  void GetWindowText(CString& text) const { text = ::WindowText(m_hWnd); }
  int GetWindowTextLength() const { return static_cast<int>(::WindowText(m_hWnd).size()); }
  BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) {
    return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
  }
  BOOL MoveWindow(const RECT* rect, BOOL repaint = TRUE) {
    return ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
  }
  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  DWORD GetStyle() const { return ::GetWindowStyle(m_hWnd); }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse_ms, void (*procedure)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Every message of the window arrives here on its owner thread.
  virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
  // After the window is gone: an object that deletes itself does it here.
  virtual void PostNcDestroy() {}

 protected:
  // By default each hands its message on to the window class (Default).
  virtual int OnCreate() { return static_cast<int>(Default(WM_CREATE, 0, 0)); }
  virtual void OnDestroy() { Default(WM_DESTROY, 0, 0); }
  virtual void OnPaint() { Default(WM_PAINT, 0, 0); }
  virtual void OnTimer(UINT_PTR id) { Default(WM_TIMER, id, 0); }
  virtual BOOL OnCommand(WPARAM wparam, LPARAM lparam) {
    (void)wparam;
    (void)lparam;
    return FALSE;
  }
  // The window class's own handling (a control's behaviour), else the default.
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);
};
