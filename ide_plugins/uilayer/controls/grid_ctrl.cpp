/*
 * Keeps a table of text cells in memory, paints it and reports mouse clicks to the parent window.
 * The cells, widths, heights, fixed counts and colours are guarded by one recursive mutex, so
 * public methods may call each other and other threads may edit while the window paints. Cell
 * access goes through At, which turns an index outside the grid into null. A button press travels
 * from WindowProc through CellFromPoint and ClickCell to Notify, which sends WM_NOTIFY. Painting
 * takes a cell's own colours first and falls back to one of four defaults chosen by its position.
 */
#include "grid_ctrl.h"

#include <cstdio>
#include <fstream>

#include "dialogs/ui_script.h"
#include "gdi/canvas.h"
#include "input.h"
#include "messages.h"

namespace {

const char kGridClass[] = "MFCGridCtrl";
const int kDefaultWidth = 40;
const int kDefaultHeight = 18;
enum : UINT { kLeftButtonDown = 0x0201, kRightButtonDown = 0x0204 };

// Create calls this each time; call_once lets the first call register the class and makes later
// ones do nothing, even from several threads.
void RegisterGridClass() {
  static std::once_flag once;
  std::call_once(once, [] { uilayer::RegisterWindowClass({kGridClass, nullptr, 0, nullptr}); });
}

// Gives 0 for a plain cell, 1 for a fixed row, 2 for a fixed column and 3 for the corner, where
// both hold. The order must match that of defaults_ and default_cells_.
int DefaultsIndex(bool fixed_row, bool fixed_column) { return (fixed_row ? 1 : 0) + (fixed_column ? 2 : 0); }

}  // namespace

// A default cell holds no colour itself. It finds its slot by its distance from the start of the
// grid's default_cells_, so the third element edits defaults_[2]. This works only on the elements
// inside a grid: a copy elsewhere would give a meaningless index.
void CGridDefaultCell::SetTextClr(COLORREF colour) {
  std::lock_guard<std::recursive_mutex> g(grid_->mutex_);
  grid_->defaults_[this - grid_->default_cells_].text = colour;
}

COLORREF CGridDefaultCell::GetTextClr() const {
  std::lock_guard<std::recursive_mutex> g(grid_->mutex_);
  return grid_->defaults_[this - grid_->default_cells_].text;
}

void CGridDefaultCell::SetBackClr(COLORREF colour) {
  std::lock_guard<std::recursive_mutex> g(grid_->mutex_);
  grid_->defaults_[this - grid_->default_cells_].back = colour;
}

COLORREF CGridDefaultCell::GetBackClr() const {
  std::lock_guard<std::recursive_mutex> g(grid_->mutex_);
  return grid_->defaults_[this - grid_->default_cells_].back;
}

CGridCtrl::CGridCtrl() : background_(GetSysColor(COLOR_WINDOW)) {
  // Index 0 is the plain cell, and 1 to 3 have a fixed row, a fixed column or both, so they start
  // with the button face colour. Setting grid_ here is what lets each default cell reach the
  // colours and the lock.
  for (int i = 0; i < 4; ++i) {
    bool fixed = i != 0;
    defaults_[i].text = GetSysColor(COLOR_WINDOWTEXT);
    defaults_[i].back = fixed ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    default_cells_[i].grid_ = this;
    default_cells_[i].fixed_ = fixed;
  }
}

CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
  RegisterGridClass();
  return CWnd::Create(kGridClass, "", style, rect, parent, id);
}

// The dynamic_cast gives null both for a handle with no permanent object and for a window of
// another class.
CGridCtrl* CGridCtrl::FromWindow(HWND window) { return dynamic_cast<CGridCtrl*>(CWnd::FromHandlePermanent(window)); }

// Keeps cells_ and heights_ the same length. New rows get columns_ cells, so that each row stays
// as long as the column count At checks against. A negative count is refused first, because as a
// size_t it would become enormous.
BOOL CGridCtrl::SetRowCount(int rows) {
  if (rows < 0) return FALSE;
  {
    std::lock_guard<std::recursive_mutex> g(mutex_);
    cells_.resize(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(columns_)));
    heights_.resize(static_cast<size_t>(rows), kDefaultHeight);
    // A shrinking grid pulls the fixed count down with it: 3 fixed rows become 2 when the grid is
    // cut to 2 rows.
    if (fixed_rows_ > rows) fixed_rows_ = rows;
  }
  // The inner block has released the lock by now, so this method does not hold it while calling
  // into the window code.
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
  if (columns < 0) return FALSE;
  {
    std::lock_guard<std::recursive_mutex> g(mutex_);
    columns_ = columns;
    // Existing rows are resized one by one, because the row length in SetRowCount applies only to
    // rows it adds. Cells that remain keep their content.
    for (auto& row : cells_) row.resize(static_cast<size_t>(columns));
    // Remaining columns keep their width. One that is dropped and added again starts at
    // kDefaultWidth: a last column 30 wide comes back 40 wide.
    widths_.resize(static_cast<size_t>(columns), kDefaultWidth);
    if (fixed_columns_ > columns) fixed_columns_ = columns;
  }
  Invalidate();
  return TRUE;
}

int CGridCtrl::GetRowCount() const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return static_cast<int>(cells_.size());
}

int CGridCtrl::GetColumnCount() const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return columns_;
}

// Fixed rows and columns come into being when the grid is too small for them.
BOOL CGridCtrl::SetFixedRowCount(int rows) {
  if (rows < 0) return FALSE;
  // Growing first keeps fixed_rows_ within the row count. Asking for 2 fixed rows in an empty grid
  // creates both rows.
  if (rows > GetRowCount()) SetRowCount(rows);
  std::lock_guard<std::recursive_mutex> g(mutex_);
  fixed_rows_ = rows;
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int columns) {
  if (columns < 0) return FALSE;
  if (columns > GetColumnCount()) SetColumnCount(columns);
  std::lock_guard<std::recursive_mutex> g(mutex_);
  fixed_columns_ = columns;
  return TRUE;
}

int CGridCtrl::GetFixedRowCount() const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return fixed_rows_;
}

int CGridCtrl::GetFixedColumnCount() const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return fixed_columns_;
}

BOOL CGridCtrl::SetColumnWidth(int column, int width) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  if (column < 0 || column >= columns_ || width < 0) return FALSE;
  widths_[static_cast<size_t>(column)] = width;
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  // An unknown column reads as width 0, the same as a column set to zero width.
  return column < 0 || column >= columns_ ? 0 : widths_[static_cast<size_t>(column)];
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  if (row < 0 || row >= static_cast<int>(cells_.size()) || height < 0) return FALSE;
  heights_[static_cast<size_t>(row)] = height;
  return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return row < 0 || row >= static_cast<int>(cells_.size()) ? 0 : heights_[static_cast<size_t>(row)];
}

// Takes no lock, so callers hold mutex_ for the call and for as long as they use the pointer; a
// change of the row or column count may move or destroy the cell.
CGridCtrl::Cell* CGridCtrl::At(int row, int column) {
  if (row < 0 || column < 0 || row >= static_cast<int>(cells_.size()) || column >= columns_) return nullptr;
  return &cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const CGridCtrl::Cell* CGridCtrl::At(int row, int column) const {
  return const_cast<CGridCtrl*>(this)->At(row, column);
}

bool CGridCtrl::IsValid(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return At(row, column) != nullptr;
}

bool CGridCtrl::IsCellFixed(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  // At is tested first, so a position outside the grid is not fixed, even when its row or column
  // number is below a fixed count.
  return At(row, column) && (row < fixed_rows_ || column < fixed_columns_);
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
  if (!item) return FALSE;
  {
    std::lock_guard<std::recursive_mutex> g(mutex_);
    Cell* cell = At(item->row, item->col);
    if (!cell) return FALSE;
    // Only fields named in the mask are written, and the others keep their value. A single lock
    // covers them all, so a painting thread cannot see half of the change.
    if (item->mask & GVIF_TEXT) cell->text = item->strText;
    if (item->mask & GVIF_FORMAT) cell->format = item->nFormat;
    if (item->mask & GVIF_STATE) cell->state = item->nState;
    if (item->mask & GVIF_BKCLR) cell->back = item->crBkClr;
    if (item->mask & GVIF_FGCLR) cell->fore = item->crFgClr;
  }
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int column, const char* text) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  // A null text clears the cell.
  cell->text = text ? text : "";
  return TRUE;
}

CString CGridCtrl::GetItemText(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  const Cell* cell = At(row, column);
  return cell ? cell->text : CString();
}

BOOL CGridCtrl::SetItemBkColour(int row, int column, COLORREF colour) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->back = colour;
  return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  const Cell* cell = At(row, column);
  // CLR_DEFAULT also stands for a cell without a colour of its own; IsValid tells the two cases
  // apart.
  return cell ? cell->back : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFgColour(int row, int column, COLORREF colour) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->fore = colour;
  return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  const Cell* cell = At(row, column);
  return cell ? cell->fore : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemState(int row, int column, UINT state) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->state = state;
  return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  const Cell* cell = At(row, column);
  if (!cell) return 0;
  // The fixed bit is worked out from the position and added to the stored state, so it follows
  // later changes of the fixed counts. With one fixed column, a read-only cell in column 0 reads
  // 0x10 | 0x40 = 0x50.
  return cell->state | ((row < fixed_rows_ || column < fixed_columns_) ? GVIS_FIXED : 0u);
}

BOOL CGridCtrl::SetItemFormat(int row, int column, UINT format) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  Cell* cell = At(row, column);
  if (!cell) return FALSE;
  cell->format = format;
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  const Cell* cell = At(row, column);
  return cell ? cell->format : 0;
}

CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL fixed_row, BOOL fixed_column) {
  // Comparing with FALSE turns any non-zero BOOL into true, which keeps the index within 0 to 3.
  // The pointer is into the grid object and lasts as long as the grid does.
  return &default_cells_[DefaultsIndex(fixed_row != FALSE, fixed_column != FALSE)];
}

void CGridCtrl::SetBkColor(COLORREF colour) {
  {
    std::lock_guard<std::recursive_mutex> g(mutex_);
    // This colour fills the client area before the cells are drawn. The cells paint over it with
    // their own or default background, so it shows beyond them.
    background_ = colour;
  }
  Invalidate();
}

COLORREF CGridCtrl::GetBkColor() const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return background_;
}

void CGridCtrl::SetEditable(BOOL editable) {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  editable_ = editable != FALSE;
}

BOOL CGridCtrl::IsEditable() const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  return editable_;
}

std::string CGridCtrl::SaveText(char separator) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  std::string text;
  for (const auto& row : cells_) {
    for (size_t c = 0; c < row.size(); ++c) {
      // The separator goes before each cell but the first, so a row of three cells has two
      // separators even when all are empty. A grid without rows gives an empty string.
      if (c) text += separator;
      text += row[c].text.str();
    }
    text += "\n";
  }
  return text;
}

BOOL CGridCtrl::Save(const char* path, char separator) {
  // The text is built in full first, so the lock is not held during file access or while the
  // message is shown.
  std::string text = SaveText(separator);
  std::ofstream out(path ? path : "", std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes buffered text, so a failure to write it appears in the stream state before the
  // test below. A failed open skips both steps and ends in the same message.
  if (out) out.close();
  if (!out) {
    AfxMessageBox("Unable to save grid list");
    return FALSE;
  }
  return TRUE;
}

void CGridCtrl::CellFromPoint(POINT point, int* row, int* column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  *row = -1;
  *column = -1;
  int y = 0;
  for (size_t r = 0; r < heights_.size(); ++r) {
    // Each row covers its first pixel but not its last edge: with heights of 18, y 18 belongs to
    // row 1. The ranges do not overlap, so at most one row matches, and a row of height 0 never
    // does.
    if (point.y >= y && point.y < y + heights_[r]) *row = static_cast<int>(r);
    y += heights_[r];
  }
  int x = 0;
  for (size_t c = 0; c < widths_.size(); ++c) {
    if (point.x >= x && point.x < x + widths_[c]) *column = static_cast<int>(c);
    x += widths_[c];
  }
  // A point beside the rows or below the columns may match one direction only; both results are
  // then reset, so callers never get half a position.
  if (*row < 0 || *column < 0) *row = *column = -1;
}

RECT CGridCtrl::CellRect(int row, int column) const {
  std::lock_guard<std::recursive_mutex> g(mutex_);
  RECT rect;
  if (!At(row, column)) return rect;
  for (int r = 0; r < row; ++r) rect.top += heights_[static_cast<size_t>(r)];
  for (int c = 0; c < column; ++c) rect.left += widths_[static_cast<size_t>(c)];
  // Bottom and right are where the next row and column begin, which agrees with the ranges in
  // CellFromPoint. After a column 45 wide, one 30 wide runs from 45 to 75.
  rect.bottom = rect.top + heights_[static_cast<size_t>(row)];
  rect.right = rect.left + widths_[static_cast<size_t>(column)];
  return rect;
}

void CGridCtrl::Notify(UINT code, int row, int column) {
  HWND parent = ::GetParent(m_hWnd);
  if (!parent) return;
  // SendMessage returns only after the parent has handled the message, so the note can live on the
  // stack. A parent that wants the values later has to copy them.
  NM_GRIDVIEW note;
  note.hdr.hwndFrom = m_hWnd;
  note.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  note.hdr.code = code;
  note.iRow = row;
  note.iColumn = column;
  ::SendMessage(parent, WM_NOTIFY, note.hdr.idFrom, reinterpret_cast<LPARAM>(&note));
}

void CGridCtrl::ClickCell(int row, int column, bool right) { Notify(right ? NM_RCLICK : NM_CLICK, row, column); }

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kLeftButtonDown || message == kRightButtonDown) {
    POINT p;
    // The cast to short keeps the sign of coordinates left of or above the client area: 0xFFFF
    // becomes -1, which matches no cell, rather than 65535.
    p.x = static_cast<short>(LOWORD(static_cast<uint64_t>(lparam)));
    p.y = static_cast<short>(HIWORD(static_cast<uint64_t>(lparam)));
    int row, column;
    CellFromPoint(p, &row, &column);
    // A press outside the cells is reported too, with row and column -1.
    ClickCell(row, column, message == kRightButtonDown);
    return 0;
  }
  return CWnd::WindowProc(message, wparam, lparam);
}

void CGridCtrl::OnPaint() {
  // Made before the lock, so it is destroyed after the lock is released.
  CPaintDC dc(this);
  // Held for the whole drawing, so the cells, widths and heights cannot change size while they are
  // indexed below.
  std::lock_guard<std::recursive_mutex> g(mutex_);
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, background_);
  dc.SetBkMode(TRANSPARENT);
  int y = 0;
  for (size_t r = 0; r < cells_.size(); ++r) {
    int x = 0;
    for (size_t c = 0; c < cells_[r].size(); ++c) {
      const Cell& cell = cells_[r][c];
      bool fixed = static_cast<int>(r) < fixed_rows_ || static_cast<int>(c) < fixed_columns_;
      const Colours& d =
          defaults_[DefaultsIndex(static_cast<int>(r) < fixed_rows_, static_cast<int>(c) < fixed_columns_)];
      CRect rect(x, y, x + widths_[c], y + heights_[r]);
      dc.FillSolidRect(&rect, cell.back == CLR_DEFAULT ? d.back : cell.back);
      // Drawn after the fill, which would otherwise cover the raised edge.
      if (fixed) dc.Draw3dRect(&rect, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW));
      dc.SetTextColor(cell.fore == CLR_DEFAULT ? d.text : cell.fore);
      // One pixel in on each side keeps the text off that edge.
      CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
      dc.DrawText(cell.text, &inner, cell.format);
      x += widths_[c];
    }
    y += heights_[r];
  }
}
