/*
 * Draws eight digital lines over a range of ticks and turns clicks back into a line and a tick.
 * The owner sets the range and a pointer to its first entry with SetVisible, then posts WM_USER,
 * which rebuilds the cached background because its labels depend on the range. Paint copies that
 * cache and lets DrawTraces add what changes with the simulation. Drawing and clicks compute their
 * pixel positions from the same Geometry, whose X divides by the tick count, so an empty range has
 * to be ruled out first.
 */
#include "graph_wnd.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gdi/mem_dc.h"
#include "input.h"
#include "messages.h"
#include "pointer_input.h"

namespace stimuli {
namespace {

const char kGraphClass[] = "LogicAnalyzerGraph";
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kSilver = RGB(192, 192, 192);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Every graph's constructor calls this, but the class is registered once per process.
void RegisterGraphClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    uilayer::WindowClass c;
    c.name = kGraphClass;
    uilayer::RegisterWindowClass(c);
  });
}

// The pixel geometry of a client area of W x H showing N ticks.
struct Geometry {
  // The unit u is a third of one line's share of the height: a line takes 3u, of which 2u is its
  // swing and u the gap. A height of 270 gives u = 10, Low(0) = 243, High(0) = 223 and Low(1) =
  // 213.
  int W, H, u, N, P;
  Geometry(int width, int height, uint32_t vstart, uint32_t vend)
      : W(width), H(height), u(((height - 30) / 8) / 3), N(static_cast<int>(vend - vstart)), P(width - 30) {}
  int Low(int line) const { return H - 22 - u / 2 - 3 * u * line; }
  int High(int line) const { return Low(line) - 2 * u; }
  // Maps a tick counted from the left edge. With a width of 430 and 40 ticks, P is 400 and tick 1
  // lies at x = 25.
  int X(int j) const { return 15 + static_cast<int>(static_cast<double>(j) * P / N); }
};

// The millisecond labels share one format, chosen by the first tick's.
const char* MillisecondFormat(double first) {
  // Larger values get fewer decimals: 1234.5, 250.25, 5.125.
  if (first >= 1000) return "%.1f";
  if (first >= 100) return "%.2f";
  return "%.3f";
}

std::string Format(const char* format, long value) {
  char buffer[32];
  snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string FormatDouble(const char* format, double value) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

CGraphWnd::CGraphWnd(const StimulusState* state, const peripherals::PluginServices* services)
    : state_(state), services_(services) {
  RegisterGraphClass();
  NONCLIENTMETRICS metrics;
  // The call needs the structure's size filled in beforehand.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONT font = metrics.lfMessageFont;
  // A font height may be negative, meaning character height, so one step towards zero makes the
  // font smaller in both cases: -12 becomes -11 and 12 becomes 11.
  font.lfHeight += font.lfHeight > 0 ? -1 : 1;
  font_.CreateFontIndirect(&font);
}

CGraphWnd::~CGraphWnd() {
  // The window goes while the members that its messages use still exist.
  DestroyWindow();
  background_.reset();
}

BOOL CGraphWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(kGraphClass, "", style, rect, parent, id);
}

LRESULT CGraphWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Reports the background as erased; Paint covers the area itself, which avoids flicker.
      return 1;
    case WM_SIZE:
      Default(message, wparam, lparam);
      // Unforced: a size message that leaves the size unchanged keeps the cached bitmap.
      BuildBackground(false);
      return 0;
    case WM_USER:
      BuildBackground(true);
      Invalidate(TRUE);
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
      if (callback_) Click(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return Default(message, wparam, lparam);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
      // The IDE's menu belongs to the plug-in window's parent chain.
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      HWND parent = ::GetParent(m_hWnd);
      ClientToScreen(m_hWnd, &p);
      ScreenToClient(parent, &p);
      ::PostMessage(parent, message, wparam, MAKELPARAM(p.x, p.y));
      return Default(message, wparam, lparam);
    }
    default:
      return CWnd::WindowProc(message, wparam, lparam);
  }
}

// A forced call rebuilds even at the same size, as new labels require; an unforced one only after
// a size change. The mutex is not recursive, so nothing called from here may come back to this
// method.
void CGraphWnd::BuildBackground(bool forced) {
  std::lock_guard<std::mutex> g(semaphore_);
  CRect client;
  GetClientRect(&client);
  if (forced) {
    background_.reset();
  } else {
    if (client.IsRectEmpty()) {
      background_.reset();
      return;
    }
    if (background_ && background_size_ == client.Size()) return;
    background_.reset();
  }
  // An empty client area leaves no background, and Paint then draws nothing.
  if (client.IsRectEmpty()) return;
  CClientDC screen(this);
  background_.reset(new CBitmap);
  background_->CreateBitmap(client.Width(), client.Height(), static_cast<UINT>(screen.GetDeviceCaps(PLANES)),
                            static_cast<UINT>(screen.GetDeviceCaps(BITSPIXEL)), nullptr);
  background_size_ = client.Size();
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap* old = memory.SelectObject(background_.get());
  DrawBackground(&memory, client.Width(), client.Height());
  // The bitmap has to leave the DC before the DC goes, so that Paint can select it into another.
  memory.SelectObject(old);
}

void CGraphWnd::DrawBackground(CDC* target, int width, int height) {
  CMemDC dc(target);
  dc.SetMapMode(MM_TEXT);
  Geometry g(width, height, vstart_, vend_);
  dc.FillSolidRect(0, 0, width, height, kBlack);
  CPen axis(PS_SOLID, 1, kSilver);
  CPen* old_pen = dc.SelectObject(&axis);
  // The plot runs from 15 to width - 15, which matches P in Geometry.
  dc.MoveTo(15, height - 27);
  dc.LineTo(15, 15);
  dc.MoveTo(15, height - 27);
  dc.LineTo(width - 15, height - 27);

  CFont* old_font = dc.SelectObject(&font_);
  dc.SetTextColor(kGreen);
  dc.SetBkColor(kBlack);
  dc.SetBkMode(OPAQUE);
  int line_height = dc.GetTextExtent("0", 1).cy;
  int top = height - 26;
  double rate = state_ ? state_->clock_rate : 0;
  bool ms = rate > 0;
  // The rate is in ticks per second: at 1000000, tick 2500 is 2.5 ms.
  auto milliseconds = [&](uint32_t tick) { return tick / (rate / 1000.0); };
  const char* ms_format = ms ? MillisecondFormat(milliseconds(vstart_)) : "";
  auto text = [&](int x, int y, UINT align, const std::string& s) {
    dc.SetTextAlign(align | TA_TOP);
    dc.TextOut(x, y, s.c_str(), static_cast<int>(s.size()));
  };

  text(2, top, TA_LEFT, Format("%ld", static_cast<long>(vstart_)));
  if (ms) text(2, top + line_height, TA_LEFT, FormatDouble(ms_format, milliseconds(vstart_)));
  text(width - 2, top, TA_RIGHT, Format("%ld", static_cast<long>(vend_)));
  if (ms) text(width - 2, top + line_height, TA_RIGHT, "ms");
  std::vector<int> labelled;
  if (g.N > 0) {
    // Keeps the labels to nine at most. 40 ticks give a step of 5 and labels at 5, 10 and so on to
    // 35; the two ends have their own labels.
    int step = g.N / 10 + 1;
    for (int j = 1; j < g.N; ++j) {
      if (j % step) continue;
      labelled.push_back(j);
      uint32_t tick = vstart_ + static_cast<uint32_t>(j);
      text(g.X(j), top, TA_CENTER, Format("%ld", static_cast<long>(tick)));
      if (ms) text(g.X(j), top + line_height, TA_CENTER, FormatDouble(ms_format, milliseconds(tick)));
    }
  }
  int rows = 0;
  // In a low window the lines that would start above the top edge get neither number nor grid.
  for (int i = 0; i < 8 && g.Low(i) >= 0; ++i, ++rows)
    text(14, g.Low(i) - line_height / 2, TA_RIGHT, Format("%d", i));
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.SelectObject(old_font);

  CPen grid(PS_DOT, 1, kSilver);
  dc.SelectObject(&grid);
  for (int i = 0; i < rows; ++i) {
    for (int y : {g.Low(i), g.High(i)}) {
      dc.MoveTo(15, y);
      dc.LineTo(width - 15, y);
    }
  }
  // The vertical grid lines stand exactly at the labelled ticks.
  for (int j : labelled) {
    dc.MoveTo(g.X(j), 15);
    dc.LineTo(g.X(j), height - 27);
  }
  // Takes the grid pen out of the DC before it is destroyed; a pen in use cannot be deleted.
  dc.SelectObject(old_pen);
}

void CGraphWnd::Paint() {
  // entries_ points into the owner's table, so the host's lock is held until the traces are drawn.
  HostLock lock(services_);
  CPaintDC paint(this);
  if (!background_) BuildBackground(true);
  if (!background_) return;
  CRect client;
  GetClientRect(&client);
  CMemDC dc(&paint);
  CDC source;
  source.CreateCompatibleDC(&dc);
  CBitmap* old = source.SelectObject(background_.get());
  dc.BitBlt(0, 0, background_size_.cx, background_size_.cy, &source, 0, 0, SRCCOPY);
  source.SelectObject(old);
  DrawTraces(&dc, client.Width(), client.Height());
}

void CGraphWnd::DrawTraces(CDC* dc, int width, int height) {
  Geometry g(width, height, vstart_, vend_);
  if (entries_ && g.N > 0) {
    // A tick adds at most two points, so this size is enough for any pattern.
    std::vector<POINT> points(static_cast<size_t>(2 * g.N));
    for (int i = 0; i < 8; ++i) {
      size_t count = 0;
      for (int j = 0; j < g.N; ++j) {
        int y = (entries_[j] >> i) & 1 ? g.High(i) : g.Low(i);
        // Ticks at an unchanged level only lengthen the last segment. Levels low, low, high give
        // four points: low from X(0) to X(2), then high from X(2) to X(3). The shared X(2) makes
        // the vertical edge.
        if (count >= 2 && points[count - 1].y == y && points[count - 2].y == y) {
          points[count - 1].x = g.X(j + 1);
          continue;
        }
        points[count].x = g.X(j);
        points[count++].y = y;
        points[count].x = g.X(j + 1);
        points[count++].y = y;
      }
      // Green marks driven lines, which can be clicked; yellow marks the others.
      CPen pen(PS_SOLID, 1, (mask_ >> i) & 1 ? kGreen : kYellow);
      CPen* old = dc->SelectObject(&pen);
      dc->Polyline(points.data(), static_cast<int>(count));
      dc->SelectObject(old);
    }
  }
  uint32_t now = state_ ? state_->current_time : 0;
  // The end tick is not part of the range. The test also keeps the unsigned subtraction below from
  // wrapping.
  if (g.N > 0 && now >= vstart_ && now < vend_) {
    int x = 15 + static_cast<int>(static_cast<double>(g.P) * (now - vstart_) / g.N);
    CPen pen(PS_SOLID, 1, kWhite);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x, 15);
    dc->LineTo(x, height - 27);
    dc->SelectObject(old);
    std::string label = Format("%ld", static_cast<long>(now));
    CFont* old_font = dc->SelectObject(&font_);
    CSize size = dc->GetTextExtent(label.c_str(), static_cast<int>(label.size()));
    // Centres the label on the mark but keeps it right of the axis: a mark at 20 with a label 30
    // wide would start at 5, so 16 is used.
    int left = std::max(16, x - static_cast<int>(size.cx) / 2);
    dc->SetTextColor(kWhite);
    dc->SetBkColor(kBlack);
    dc->SetBkMode(OPAQUE);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(left, 0, label.c_str(), static_cast<int>(label.size()));
    dc->SelectObject(old_font);
  }
}

void CGraphWnd::Click(int x, int y) {
  CRect client;
  GetClientRect(&client);
  Geometry g(client.Width(), client.Height(), vstart_, vend_);
  int row = -1;
  for (int i = 0; i < 8; ++i) {
    // Bottom of the line's clickable band, which is 2u high. Clicks in the gap between two bands
    // hit no line.
    int b = g.H - 15 - g.u - 3 * g.u * i;
    if (b < 0) break;
    if (b - 2 * g.u <= y && y <= b) {
      row = i;
      break;
    }
  }
  // Only lines whose mask bit is set react.
  if (row < 0 || !((mask_ >> row) & 1) || g.N <= 0) return;
  double step = static_cast<double>(g.P) / g.N;
  int half = static_cast<int>(step / 2);
  for (int j = 0; j < g.N; ++j) {
    // Picks the tick whose start is nearest. With 10 pixels a tick, tick 0 takes x from 10 to 20
    // and tick 1 from 20 to 30; the shared 20 goes to tick 0, which is tested first.
    if (static_cast<int>(15 + j * step - half) <= x && x <= static_cast<int>(15 + j * step + half)) {
      callback_(row, vstart_ + static_cast<uint32_t>(j), user_);
      return;
    }
  }
}

}  // namespace stimuli
