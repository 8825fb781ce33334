# Makes the bitmap blocks of busmem.res.txt: the menu pictures (13x13), a
# variant of each for the checked state, and the About box's picture of an
# eight-pin memory chip (32x32). Run: python3 make_bitmaps.py > bitmaps.txt
# and put the output in place of the bitmap blocks at the end of the text.

PALETTE = ("000000 800000 008000 808000 000080 800080 008080 C0C0C0 "
           "808080 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF FFFFFF")
# Art characters to palette indices; '.' is the silver of the menu.
COLOURS = {'.': 7, 'k': 0, 'w': 15, 'n': 4, 'b': 12, 'g': 2, 'r': 9, 'y': 11, 'd': 8, 't': 6}

ICONS = {
    2030: [  # Reset Plugin: a turning arrow
        ".............", "....nnnnn....", "...n.....n...", "..n.......n..", "..n........n.",
        "..n......nnnn", "..n.......nn.", "..n........n.", "..n...........", "...n.....n...",
        "....nnnnn....", ".............", "............."],
    2035: [  # the info-bar item: a window with a bar underneath
        ".............", ".kkkkkkkkkkk.", ".kwwwwwwwwwk.", ".kwwwwwwwwwk.", ".kwwwwwwwwwk.",
        ".kwwwwwwwwwk.", ".kwwwwwwwwwk.", ".kkkkkkkkkkk.", ".kyyyyyyyyyk.", ".kyyyyyyyyyk.",
        ".kkkkkkkkkkk.", ".............", "............."],
    2037: [  # the click-mode item: an arrow on a cell
        ".............", ".k...........", ".kk..........", ".kwk.........", ".kwwk........",
        ".kwwwk.......", ".kwwwwk......", ".kwwkkkk.....", ".kkkwk.......", "....kwk......",
        ".....kwk.....", "......k......", "............."],
    2038: [  # Save log to file: a disk
        ".............", ".nnnnnnnnnnn.", ".nnwwwwwwwnn.", ".nnwwwwwwwnn.", ".nnwwwwwwwnn.",
        ".nnnnnnnnnnn.", ".nnnnnnnnnnn.", ".nnddddddnnn.", ".nndnnnddnnn.", ".nndnnnddnnn.",
        ".nnddddddnnn.", "..nnnnnnnnnn.", "............."],
    2043: [  # the log window: a page of lines
        ".............", "..kkkkkkkk...", "..kwwwwwwkk..", "..kwkkkkwwk..", "..kwwwwwwwk..",
        "..kwkkkkkwk..", "..kwwwwwwwk..", "..kwkkkkkwk..", "..kwwwwwwwk..", "..kwkkkwwwk..",
        "..kwwwwwwwk..", "..kkkkkkkkk..", "............."],
    2040: [  # logging: a pencil
        ".............", ".........kk..", "........kyyk.", ".......kyyk..", "......kyyk...",
        ".....kyyk....", "....kyyk.....", "...kyyk......", "..kwyk.......", "..kwk........",
        "..kk.........", ".............", "............."],
    2042: [  # Help: a question mark
        ".............", "....bbbbb....", "...bb...bb...", "...bb...bb...", "........bb...",
        ".......bb....", "......bb.....", "......bb.....", ".............", "......bb.....",
        "......bb.....", ".............", "............."],
}
# The checked-state variants.
VARIANTS = {2031: 2030, 2032: 2035, 2033: 2037, 2034: 2038, 2036: 2043, 2039: 2040, 2041: 2042}


def checked(rows):
    out = [list(r) for r in rows]
    for i in range(13):
        for j in (0, 12):
            out[i][j] = 'n'
            out[j][i] = 'n'
    return [''.join(r) for r in out]


def chip():
    rows = [['w'] * 32 for _ in range(32)]
    for y in range(8, 24):
        for x in range(6, 26):
            rows[y][x] = 'k'
    for x in (9, 14, 19, 24):
        for y in list(range(4, 8)) + list(range(24, 28)):
            rows[y][x - 1] = 'd'
            rows[y][x] = 'd'
    for y in range(10, 13):
        for x in range(8, 11):
            rows[y][x] = 'd'
    for x in range(12, 24):
        rows[15][x] = 'w'
        rows[17][x] = 'w'
    return [''.join(r) for r in rows]


def block(ident, rows):
    lines = ["bitmap %d %d %d" % (ident, len(rows[0]), len(rows)), "  palette " + PALETTE]
    for r in rows:
        r = (r + '.' * 13)[:len(rows[0])]
        lines.append("  row " + ''.join("%X" % COLOURS[c] for c in r))
    lines.append("end")
    return '\n'.join(lines)


pictures = dict(ICONS)
for ident, base in VARIANTS.items():
    pictures[ident] = checked(ICONS[base])
pictures[2045] = chip()
print("# Made by make_bitmaps.py.")
for ident in sorted(pictures):
    print(block(ident, pictures[ident]))
