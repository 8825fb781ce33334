/*
 * Composes one picture from a tree of windows and answers which window lies at a point of it. Draw
 * copies a window's own image, or has DrawControl paint a standard control where there is none,
 * then goes on to the children with the clip narrowed to the parent. Find walks the same tree with
 * the children in reverse, so the window drawn last is tried first. Both rely on ShownRect for the
 * size and DrawingOrder for the children; a change to one walk has to be matched in the other, or
 * clicks stop agreeing with the picture.
 */
#include "window_picture.h"

#include <string>
#include <vector>

#include "controls/controls.h"
#include "gdi/dot_font.h"
#include "input.h"
#include "messages.h"
#include "pointer_input.h"

namespace plughost {
namespace {

using uilayer::Image;

// Right and bottom are exclusive, and the rectangle is cut to the image: columns -3 to 2 paint 0
// and 1. An empty or inverted rectangle paints nothing.
void Fill(Image* image, int left, int top, int right, int bottom, COLORREF colour) {
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > image->width) right = image->width;
  if (bottom > image->height) bottom = image->height;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) image->pixels[static_cast<size_t>(y) * image->width + x] = colour;
}

// The bottom and right edges are drawn last, so they own the corners they share with the top and
// left. Light before shadow looks raised, the reverse sunken.
void Frame(Image* image, const RECT& r, COLORREF top_left, COLORREF bottom_right) {
  Fill(image, r.left, r.top, r.right, r.top + 1, top_left);
  Fill(image, r.left, r.top, r.left + 1, r.bottom, top_left);
  Fill(image, r.left, r.bottom - 1, r.right, r.bottom, bottom_right);
  Fill(image, r.right - 1, r.top, r.right, r.bottom, bottom_right);
}

// Counts every byte, '&' included, so captions go through Shown first.
int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * uilayer::kFontCellWidth; }

// The layer's own font, clipped to `clip`; '&' marks an access key and is
// not drawn.
void Text(Image* image, const RECT& clip, int x, int y, const std::string& text, COLORREF colour) {
  for (char c : text) {
    if (c == '&') continue;
    const uint8_t* rows = uilayer::GlyphRows(static_cast<unsigned char>(c));
    for (int row = 0; row < uilayer::kGlyphRows; ++row)
      for (int column = 0; column < uilayer::kGlyphColumns; ++column) {
        // Bit 4 of a glyph row is column 0 and bit 0 is column 4.
        if (!(rows[row] & (0x10 >> column))) continue;
        int px = x + column, py = y + uilayer::kFontGlyphTop + row;
        if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom && px >= 0 && py >= 0 &&
            px < image->width && py < image->height)
          image->pixels[static_cast<size_t>(py) * image->width + px] = colour;
      }
    x += uilayer::kFontCellWidth;
  }
}

std::string Shown(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '&') out += c;
  return out;
}

// Text wider than `r` starts left of it and loses both ends to the clip. In a rectangle from 0 to
// 60, a text 40 wide starts at 10.
void CentredText(Image* image, const RECT& r, const std::string& text, COLORREF colour) {
  std::string shown = Shown(text);
  int x = (r.left + r.right - TextWidth(shown)) / 2;
  int y = (r.top + r.bottom - uilayer::kFontCellHeight) / 2;
  Text(image, r, x, y, shown, colour);
}

// Window class names do not depend on case. The casts matter because tolower is undefined for
// negative char values.
bool IsClass(HWND window, const char* name) {
  std::string cls = WindowClassName(window);
  if (cls.size() != std::string(name).size()) return false;
  for (size_t i = 0; i < cls.size(); ++i)
    if (tolower(static_cast<unsigned char>(cls[i])) != tolower(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// A standard control's classic look; false for a window this does not draw.
bool DrawControl(Image* image, HWND window, const RECT& r) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), text = GetSysColor(COLOR_BTNTEXT);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT), white = GetSysColor(COLOR_WINDOW);
  COLORREF ink = IsWindowEnabled(window) ? text : grey;
  std::string caption = WindowText(window);
  DWORD style = GetWindowStyle(window);
  if (IsClass(window, "Button")) {
    DWORD type = style & BS_TYPEMASK;
    if (type == BS_OWNERDRAW) return false;
    int check = static_cast<int>(SendMessage(window, BM_GETCHECK));
    if (type == BS_GROUPBOX) {
      RECT box = {r.left, r.top + uilayer::kFontCellHeight / 2, r.right, r.bottom};
      Frame(image, box, shadow, shadow);
      // Wipes the frame behind the caption, with two pixels to spare on each side: the text starts
      // at left + 8, the gap at left + 6.
      Fill(image, r.left + 6, r.top, r.left + 10 + TextWidth(Shown(caption)), r.top + uilayer::kFontCellHeight, face);
      Text(image, r, r.left + 8, r.top, Shown(caption), ink);
      return true;
    }
    Fill(image, r.left, r.top, r.right, r.bottom, face);
    // Radio buttons get the same square box as check boxes. With a height of 20 the middle is 10
    // and the box spans rows 4 to 15; the mark is the 6 by 6 square inside it.
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
      int mid = (r.top + r.bottom) / 2;
      RECT box = {r.left, mid - 6, r.left + 12, mid + 6};
      Fill(image, box.left, box.top, box.right, box.bottom, white);
      Frame(image, box, shadow, light);
      if (check == BST_CHECKED) Fill(image, box.left + 3, box.top + 3, box.right - 3, box.bottom - 3, ink);
      Text(image, r, r.left + 16, mid - uilayer::kFontCellHeight / 2, Shown(caption), ink);
      return true;
    }
    // Other button types look pressed while their check state is set: the two frame colours change
    // places.
    bool pushed = check == BST_CHECKED;
    Frame(image, r, pushed ? shadow : light, pushed ? light : shadow);
    if (type == BS_DEFPUSHBUTTON) Frame(image, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, text, text);
    CentredText(image, r, caption, ink);
    return true;
  }
  if (IsClass(window, "Static")) {
    if ((style & SS_TYPEMASK) == SS_BITMAP) return false;
    Fill(image, r.left, r.top, r.right, r.bottom, face);
    Text(image, r, r.left, r.top, Shown(caption), ink);
    return true;
  }
  if (IsClass(window, "Edit") || IsClass(window, "ComboBox")) {
    Fill(image, r.left, r.top, r.right, r.bottom, IsWindowEnabled(window) ? white : face);
    Frame(image, r, shadow, light);
    RECT inside = {r.left + 2, r.top + 1, r.right - 2, r.bottom - 1};
    if (IsClass(window, "ComboBox")) {
      RECT arrow = {r.right - uilayer::kComboArrowWidth, r.top + 1, r.right - 1, r.bottom - 1};
      Fill(image, arrow.left, arrow.top, arrow.right, arrow.bottom, face);
      Frame(image, arrow, light, shadow);
      CentredText(image, arrow, "v", text);
      inside.right = arrow.left;
    }
    int y = (r.top + r.bottom - uilayer::kFontCellHeight) / 2;
    std::string shown = caption;
    bool focused = GetFocus() == window;
    // A list without an edit field shows its focus as a highlighted
    // choice; where text can be typed a caret marks the end.
    if (focused && IsClass(window, "ComboBox") && (style & 0x3) == CBS_DROPDOWNLIST) {
      Fill(image, inside.left, inside.top + 1, inside.right - 1, inside.bottom - 1, RGB(0, 0, 128));
      ink = RGB(255, 255, 255);
    } else if (focused) {
      shown += '_';
    }
    // The end of a long text stays in sight, as a caret would keep it.
    int room = (inside.right - inside.left - 2) / uilayer::kFontCellWidth;
    // The caret is appended before this cut, so it survives: "ABCDEFG_" with room for 5 becomes
    // "DEFG_".
    if (room > 0 && static_cast<int>(shown.size()) > room) shown = shown.substr(shown.size() - static_cast<size_t>(room));
    Text(image, inside, inside.left + 1, y, shown, ink);
    return true;
  }
  return false;
}

// `x`, `y` is where the source's first pixel lands and `clip` is in the target's coordinates.
// Pixels are copied opaque.
void Blit(Image* image, const Image& from, int x, int y, const RECT& clip) {
  for (int row = 0; row < from.height; ++row) {
    int py = y + row;
    if (py < clip.top || py >= clip.bottom || py < 0 || py >= image->height) continue;
    for (int column = 0; column < from.width; ++column) {
      int px = x + column;
      if (px < clip.left || px >= clip.right || px < 0 || px >= image->width) continue;
      image->pixels[static_cast<size_t>(py) * image->width + px] = from.At(column, row);
    }
  }
}

// Rectangles that do not meet give an inverted result: 0 to 10 with 20 to 30 yields left 20, right
// 10. Draw tests for that.
RECT Intersect(const RECT& a, const RECT& b) {
  RECT r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  return r;
}

// A combo box's rectangle holds room for its dropped-down list too; it
// shows only its edit line.
RECT ShownRect(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  if (IsClass(window, "ComboBox") && client.bottom > uilayer::kComboLineHeight) client.bottom = uilayer::kComboLineHeight;
  return client;
}

// Children in creation order, pop-ups (owned dialogs) after the others so
// that they lie on top.
std::vector<HWND> DrawingOrder(HWND window) {
  // A hidden child is left out, and with it all its descendants, since both walks reach them only
  // through this list.
  std::vector<HWND> plain, popups;
  for (HWND child : uilayer::ChildWindows(window)) {
    if (!IsWindowVisible(child)) continue;
    (GetWindowStyle(child) & WS_POPUP ? popups : plain).push_back(child);
  }
  plain.insert(plain.end(), popups.begin(), popups.end());
  return plain;
}

// `origin` is the window's client corner in the picture; `clip` what of
// the picture it may cover.
void Draw(Image* image, HWND window, POINT origin, const RECT& clip, int depth) {
  RECT client = ShownRect(window);
  RECT area = Intersect(clip, RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
  // Nothing of the window is in sight, so its children, which are clipped to the same area, are
  // skipped too.
  if (area.right <= area.left || area.bottom <= area.top) return;
  Image own = uilayer::WindowImage(window);
  RECT place = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  if (own.width > 0 && own.height > 0) {
    Blit(image, own, origin.x, origin.y, area);
  } else {
    // DrawControl knows no clip, so it paints a scratch image at 0, 0 and Blit does the cutting.
    // Its result can be ignored: a window it does not draw stays plain button face.
    Image scratch(client.right, client.bottom, GetSysColor(COLOR_BTNFACE));
    RECT local = {0, 0, client.right, client.bottom};
    DrawControl(&scratch, window, local);
    Blit(image, scratch, origin.x, origin.y, area);
  }
  // The top window, at depth 0, gets no frame even if it is a pop-up.
  bool popup = depth > 0 && (GetWindowStyle(window) & WS_POPUP);
  if (popup) Frame(image, place, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW));
  // Bounds the recursion: a window at depth 17 is still drawn, its children are not. Find has the
  // same limit.
  if (depth > 16) return;
  for (HWND child : DrawingOrder(window)) {
    RECT r;
    GetWindowRect(child, &r);
    // The child's rectangle is taken as an offset from its parent's client corner; Find and
    // PictureOffset count the same way.
    Draw(image, child, POINT{origin.x + r.left, origin.y + r.top}, area, depth + 1);
  }
}

// Gives the deepest window under the point, or null outside `window`. `client` is written only on
// a hit: for a child at 10, 20 the point 15, 22 becomes 5, 2. Disabled windows are found as well.
HWND Find(HWND window, POINT origin, int x, int y, POINT* client, int depth) {
  RECT c = ShownRect(window);
  if (x < origin.x || y < origin.y || x >= origin.x + c.right || y >= origin.y + c.bottom) return nullptr;
  if (depth <= 16) {
    std::vector<HWND> order = DrawingOrder(window);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      RECT r;
      GetWindowRect(*it, &r);
      if (HWND found = Find(*it, POINT{origin.x + r.left, origin.y + r.top}, x, y, client, depth + 1)) return found;
    }
  }
  client->x = x - origin.x;
  client->y = y - origin.y;
  return window;
}

}  // namespace

// The picture is as large as the client area of `top`; if that cannot be had, a default Image is
// returned.
uilayer::Image WindowPicture(HWND top) {
  RECT client;
  if (!GetClientRect(top, &client)) return Image();
  Image image(client.right, client.bottom, GetSysColor(COLOR_BTNFACE));
  Draw(&image, top, POINT{0, 0}, RECT{0, 0, client.right, client.bottom}, 0);
  return image;
}

HWND WindowAt(HWND top, int x, int y, POINT* client) { return Find(top, POINT{0, 0}, x, y, client, 0); }

// Adds up the offsets along the parents; the outermost window's own position does not count, so it
// gives 0, 0. A button at 10, 20 in a dialog at 100, 50 of the top window gives 110, 70. Adding a
// client point to this gives the picture point that WindowAt takes.
POINT PictureOffset(HWND window) {
  POINT at = {0, 0};
  for (HWND w = window; w && GetParent(w); w = GetParent(w)) {
    RECT r;
    GetWindowRect(w, &r);
    at.x += r.left;
    at.y += r.top;
  }
  return at;
}

}  // namespace plughost
