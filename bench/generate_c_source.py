#!/usr/bin/env python3
"""Writes a generated C translation unit of about LINES lines (default 2000)
to standard output: typedefs, structures, enums, globals and functions with
every kind of statement, lines of typical length."""
import sys


def unit(lines_wanted):
    out = [
        "typedef unsigned char u8;",
        "typedef unsigned int u16;",
        "#pragma CLOCK_FREQ 20000000",
    ]
    n = 0
    while len(out) < lines_wanted:
        out += [
            f"struct rec{n} {{ u8 kind; u16 count; int values[4]; struct rec{n} *next; }};",
            f"enum state{n} {{ IDLE{n}, BUSY{n} = 2, DONE{n} }};",
            # byte tables: a file of 8,000 lines has 380 of them, and word
            # tables would need more RAM than a PIC18F8722 has
            f"static u8 table{n}[8] = {{ 1, 2, 3, 4, 5, 6, 7, 8 }};",
            f"volatile unsigned char port{n} @ 0x{0xF80 + n % 64:X};",
            f"int work{n}(struct rec{n} *r, u8 limit, int scale) {{",
            f"  int total = 0, i;",
            f"  for (i = 0; i < limit && r != 0; i++) {{",
            f"    total += r->values[i & 3] * scale + (table{n}[i % 8] << 1);",
            f"    if (total > 1000 || (r->kind & 0x0F) == BUSY{n}) total -= 500;",
            f"    else total = total + r->count - (int)port{n};",
            f"  }}",
            f"  while (total > 255) {{ total = total / 2 + (total >> 3); }}",
            f"  switch (r->kind) {{",
            f"  case IDLE{n}: port{n} = (u8)total; break;",
            f"  case DONE{n}: r->count = r->count + 1; break;",
            f"  default: return -1;",
            f"  }}",
            f"  do {{ total--; }} while (total > 0 && !(port{n} & 0x80));",
            f"  return total ? work{n}(r->next, limit - 1, scale * 2) : sizeof(struct rec{n});",
            f"}}",
            "",
        ]
        n += 1
    return "\n".join(out[:lines_wanted]) + "\n"


if __name__ == "__main__":
    sys.stdout.write(unit(int(sys.argv[1]) if len(sys.argv) > 1 else 2000))
