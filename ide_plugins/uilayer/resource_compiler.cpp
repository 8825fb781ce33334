#include "resource_compiler.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace uilayer {
namespace {

// Splits a line into words; a quoted word keeps its blanks and escapes are
// resolved. False on an unterminated quote or an unknown escape.
bool Words(const std::string& line, std::vector<std::pair<std::string, bool>>* words) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      std::string w;
      ++i;
      for (;;) {
        if (i >= line.size()) return false;
        char c = line[i++];
        if (c == '"') break;
        if (c == '\\') {
          if (i >= line.size()) return false;
          char e = line[i++];
          if (e == 'n') w += '\n';
          else if (e == 't') w += '\t';
          else if (e == '"' || e == '\\') w += e;
          else return false;
        } else {
          w += c;
        }
      }
      words->push_back({w, true});
    } else {
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      words->push_back({line.substr(start, i - start), false});
    }
  }
  return true;
}

bool Number(const std::string& text, long min, long max, long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = strtol(text.c_str(), &end, 0);
  if (*end || v < min || v > max) return false;
  *value = v;
  return true;
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buffer[8];
      snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

struct Item {
  long id, x, y, cx, cy, style;
  std::string class_name, text;
};

struct Dialog {
  Item head;
  std::vector<Item> items;
};

struct Bitmap {
  long id, width, height;
  std::vector<std::string> palette;
  std::vector<std::string> rows;
};

// Reads "style N" and "class NAME" pairs from position `at` on.
bool Options(const std::vector<std::pair<std::string, bool>>& w, size_t at, Item* item, bool allow_class) {
  for (size_t i = at; i < w.size(); i += 2) {
    if (i + 1 >= w.size()) return false;
    if (w[i].first == "style") {
      if (!Number(w[i + 1].first, 0, 0xFFFFFFFFL, &item->style)) return false;
    } else if (allow_class && w[i].first == "class") {
      item->class_name = w[i + 1].first;
    } else {
      return false;
    }
  }
  return true;
}

bool Rect(const std::vector<std::pair<std::string, bool>>& w, size_t at, Item* item) {
  return w.size() >= at + 4 && Number(w[at].first, -32768, 32767, &item->x) &&
         Number(w[at + 1].first, -32768, 32767, &item->y) && Number(w[at + 2].first, 0, 32767, &item->cx) &&
         Number(w[at + 3].first, 0, 32767, &item->cy);
}

}  // namespace

bool CompileResources(const std::string& text, const std::string& symbol, std::string* source, std::string* error) {
  std::vector<std::pair<long, std::string>> strings;
  std::vector<Dialog> dialogs;
  std::vector<Bitmap> bitmaps;
  std::string version;
  bool have_version = false;
  enum { kTop, kDialog, kBitmap } state = kTop;

  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::pair<std::string, bool>> w;
    if (!Words(line, &w)) return fail("unterminated text or unknown escape");
    if (w.empty() || (!w[0].second && w[0].first[0] == '#')) continue;
    const std::string& key = w[0].first;
    if (state == kDialog) {
      if (key == "end" && w.size() == 1) {
        state = kTop;
        continue;
      }
      Item item{};
      if (key != "control" || w.size() < 8 || !Number(w[1].first, 0, 65535, &item.id) || !w[3].second ||
          !Rect(w, 4, &item) || !Options(w, 8, &item, false))
        return fail("expected: control ID CLASS \"text\" X Y CX CY [style N], or end");
      item.class_name = w[2].first;
      item.text = w[3].first;
      dialogs.back().items.push_back(item);
      continue;
    }
    if (state == kBitmap) {
      Bitmap& b = bitmaps.back();
      if (key == "end" && w.size() == 1) {
        if (b.palette.size() != 16 || static_cast<long>(b.rows.size()) != b.height)
          return fail("a bitmap needs 16 palette colours and one row per line of its height");
        state = kTop;
        continue;
      }
      if (key == "palette") {
        for (size_t i = 1; i < w.size(); ++i) {
          long rgb;
          if (w[i].first.size() != 6 || !Number("0x" + w[i].first, 0, 0xFFFFFF, &rgb)) return fail("bad colour");
          b.palette.push_back(w[i].first);
        }
        continue;
      }
      if (key == "row" && w.size() == 2 && static_cast<long>(w[1].first.size()) == b.width &&
          w[1].first.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
        b.rows.push_back(w[1].first);
        continue;
      }
      return fail("expected: palette, row of WIDTH hex digits, or end");
    }
    if (key == "version" && w.size() == 2) {
      version = w[1].first;
      have_version = true;
    } else if (key == "string") {
      long id;
      if (w.size() != 3 || !Number(w[1].first, 0, 65535, &id) || !w[2].second)
        return fail("expected: string ID \"text\"");
      for (const auto& s : strings)
        if (s.first == id) return fail("string " + std::to_string(id) + " given twice");
      strings.push_back({id, w[2].first});
    } else if (key == "dialog") {
      Dialog d{};
      if (w.size() < 7 || !Number(w[1].first, 0, 65535, &d.head.id) || !w[2].second || !Rect(w, 3, &d.head) ||
          !Options(w, 7, &d.head, true))
        return fail("expected: dialog ID \"caption\" X Y CX CY [style N] [class NAME]");
      d.head.text = w[2].first;
      dialogs.push_back(d);
      state = kDialog;
    } else if (key == "bitmap") {
      Bitmap b{};
      if (w.size() != 4 || !Number(w[1].first, 0, 65535, &b.id) || !Number(w[2].first, 1, 4096, &b.width) ||
          !Number(w[3].first, 1, 4096, &b.height))
        return fail("expected: bitmap ID WIDTH HEIGHT");
      bitmaps.push_back(b);
      state = kBitmap;
    } else {
      return fail("unknown entry '" + key + "'");
    }
  }
  if (state != kTop) return fail("missing end");

  std::ostringstream out;
  out << "// Made from the module's resource text; do not edit.\n#include \"resources.h\"\n\nnamespace {\n";
  out << "const uilayer::StringResource kStrings[] = {\n";
  for (const auto& s : strings) out << "  {" << s.first << ", " << Quote(s.second) << "},\n";
  out << "  {0, nullptr}};\n";
  for (size_t d = 0; d < dialogs.size(); ++d) {
    out << "const uilayer::DialogItemResource kItems" << d << "[] = {\n";
    for (const auto& i : dialogs[d].items)
      out << "  {" << i.id << ", " << Quote(i.class_name) << ", " << i.style << "u, " << Quote(i.text) << ", " << i.x
          << ", " << i.y << ", " << i.cx << ", " << i.cy << "},\n";
    out << "  {0, nullptr, 0, nullptr, 0, 0, 0, 0}};\n";
  }
  out << "const uilayer::DialogResource kDialogs[] = {\n";
  for (size_t d = 0; d < dialogs.size(); ++d) {
    const Item& h = dialogs[d].head;
    out << "  {" << h.id << ", " << Quote(h.class_name) << ", " << h.style << "u, " << Quote(h.text) << ", " << h.x
        << ", " << h.y << ", " << h.cx << ", " << h.cy << ", kItems" << d << ", " << dialogs[d].items.size()
        << "},\n";
  }
  out << "  {0, nullptr, 0, nullptr, 0, 0, 0, 0, nullptr, 0}};\n";
  for (size_t b = 0; b < bitmaps.size(); ++b) {
    out << "const COLORREF kPalette" << b << "[16] = {";
    for (const auto& c : bitmaps[b].palette) {
      long rgb = strtol(c.c_str(), nullptr, 16);
      // Written RRGGBB; a COLORREF keeps red in its low byte.
      out << "0x" << std::hex << (((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)) << std::dec << "u, ";
    }
    out << "};\nconst uint8_t kPixels" << b << "[] = {";
    for (const auto& row : bitmaps[b].rows)
      for (size_t x = 0; x < row.size(); x += 2) {
        std::string pair = row.substr(x, 2);
        if (pair.size() == 1) pair += '0';
        out << "0x" << pair << ", ";
      }
    out << "};\n";
  }
  out << "const uilayer::BitmapResource kBitmaps[] = {\n";
  for (size_t b = 0; b < bitmaps.size(); ++b)
    out << "  {" << bitmaps[b].id << ", " << bitmaps[b].width << ", " << bitmaps[b].height << ", kPalette" << b
        << ", kPixels" << b << "},\n";
  out << "  {0, 0, 0, nullptr, nullptr}};\n}  // namespace\n\n";
  out << "extern const uilayer::ResourceTable " << symbol << ";\n";
  out << "const uilayer::ResourceTable " << symbol << " = {kStrings, " << strings.size() << ", kDialogs, "
      << dialogs.size() << ", kBitmaps, " << bitmaps.size() << ", "
      << (have_version ? Quote(version) : std::string("nullptr")) << "};\n";
  *source = out.str();
  return true;
}

}  // namespace uilayer
