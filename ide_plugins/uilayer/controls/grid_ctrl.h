// A grid of text cells addressed by row and column: fixed rows and columns
// at the top and left, column widths, and per cell a text, a background
// colour and a state (read-only among others). Cells live with the object,
// under its own lock, so a simulation thread may change them while the
// window paints on its owner thread. A click or right click on a cell is
// told to the parent as WM_NOTIFY with the cell's row and column; the grid
// writes itself to a file, cells separated by a separator and rows by "\n".
#pragma once

#include <mutex>
#include <vector>

#include "cstring.h"
#include "window.h"

// The notification header of WM_NOTIFY.
struct NMHDR {
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};

// What the grid sends with its click notifications.
struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
};

enum : UINT { WM_NOTIFY = 0x004E };
enum : UINT { NM_CLICK = static_cast<UINT>(-2), NM_RCLICK = static_cast<UINT>(-5) };
// Cell states and the fields of a GV_ITEM.
enum : UINT { GVIS_READONLY = 0x0010, GVIS_FIXED = 0x0040 };
enum : UINT { GVIF_TEXT = 0x1, GVIF_FORMAT = 0x4, GVIF_STATE = 0x8, GVIF_BKCLR = 0x10, GVIF_FGCLR = 0x20 };
// "No colour of its own": the cell takes the default cell's.
const COLORREF CLR_DEFAULT = 0xFF000000;

struct GV_ITEM {
  UINT mask = 0;
  int row = 0;
  int col = 0;
  UINT nState = 0;
  UINT nFormat = 0;  // the DrawText flags of its text
  COLORREF crBkClr = CLR_DEFAULT;
  COLORREF crFgClr = CLR_DEFAULT;
  CString strText;
};

class CGridCtrl;

// The cell every cell without colours of its own takes them from.
class CGridDefaultCell {
 public:
  void SetTextClr(COLORREF colour);
  COLORREF GetTextClr() const;
  void SetBackClr(COLORREF colour);
  COLORREF GetBackClr() const;

 private:
  friend class CGridCtrl;
  CGridCtrl* grid_ = nullptr;
  bool fixed_ = false;
};

class CGridCtrl : public CWnd {
 public:
  CGridCtrl();
  ~CGridCtrl() override;

  // The window class "MFCGridCtrl".
  BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_TABSTOP | WS_VISIBLE);
  // The grid of a window, or null when the window is no grid.
  static CGridCtrl* FromWindow(HWND window);

  // Shape. Growing adds empty cells; shrinking drops them. Fixed rows and
  // columns stay within the counts.
  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int columns);
  int GetRowCount() const;
  int GetColumnCount() const;
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int columns);
  int GetFixedRowCount() const;
  int GetFixedColumnCount() const;
  BOOL SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;
  BOOL SetRowHeight(int row, int height);
  int GetRowHeight(int row) const;

  // Cells. Calls outside the grid do nothing and read as empty.
  BOOL SetItem(const GV_ITEM* item);
  BOOL SetItemText(int row, int column, const char* text);
  CString GetItemText(int row, int column) const;
  BOOL SetItemBkColour(int row, int column, COLORREF colour = CLR_DEFAULT);
  COLORREF GetItemBkColour(int row, int column) const;
  BOOL SetItemFgColour(int row, int column, COLORREF colour = CLR_DEFAULT);
  COLORREF GetItemFgColour(int row, int column) const;
  BOOL SetItemState(int row, int column, UINT state);
  UINT GetItemState(int row, int column) const;
  BOOL SetItemFormat(int row, int column, UINT format);
  UINT GetItemFormat(int row, int column) const;
  bool IsCellFixed(int row, int column) const;
  bool IsValid(int row, int column) const;

  CGridDefaultCell* GetDefaultCell(BOOL fixed_row, BOOL fixed_column);
  void SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const;
  void SetTextColor(COLORREF colour) { GetDefaultCell(FALSE, FALSE)->SetTextClr(colour); }
  void SetEditable(BOOL editable);
  BOOL IsEditable() const;

  // Every row's cells, fixed ones included, joined by `separator`, each row
  // ended by "\n". A file that cannot be written is told with the message
  // "Unable to save grid list" and gives FALSE.
  BOOL Save(const char* path, char separator = ',');
  // The same text, for the file and for tests.
  std::string SaveText(char separator = ',') const;

  // The cell under a client point (row, column), -1 each outside the cells.
  void CellFromPoint(POINT point, int* row, int* column) const;
  // The client rectangle of a cell; empty outside the grid.
  RECT CellRect(int row, int column) const;
  // As a user's click (or right click) on a cell: the parent hears of it.
  void ClickCell(int row, int column, bool right = false);

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnPaint() override;

 private:
  friend class CGridDefaultCell;
  struct Cell {
    CString text;
    UINT state = 0;
    UINT format = 0x1 | 0x4 | 0x20;  // DrawText: centred both ways, one line
    COLORREF back = CLR_DEFAULT;
    COLORREF fore = CLR_DEFAULT;
  };
  struct Colours {
    COLORREF text;
    COLORREF back;
  };

  Cell* At(int row, int column);
  const Cell* At(int row, int column) const;
  void Notify(UINT code, int row, int column);

  mutable std::recursive_mutex mutex_;
  std::vector<std::vector<Cell>> cells_;  // [row][column]
  int columns_ = 0;
  int fixed_rows_ = 0;
  int fixed_columns_ = 0;
  std::vector<int> widths_;
  std::vector<int> heights_;
  COLORREF background_;
  bool editable_ = true;
  // Plain, fixed-row, fixed-column and corner defaults.
  Colours defaults_[4];
  CGridDefaultCell default_cells_[4];
};
