#!/usr/bin/env python3
"""Draws the program's two pictures as XPM text (valid C as well):

  die_icon.xpm    32 x 32: a white rounded square with a black outline, a black
                  6 and a bar beneath it, transparent corners.
  copy_glyph.xpm  16 x 15: two overlapping sheets of paper, black outline,
                  white fill, on light grey.

The die icon is also written as ../packaging/windows/korvessan-dice.ico, the
Windows programs' and installer's icon (16 colours), and as PNG files for
the desktop's icon theme, ../packaging/linux/icons/korvessan-dice-<size>.png,
scaled without smoothing by ImageMagick's convert, so that every size shows
the same pixels.

Run it from this folder after changing a drawing; the output is committed.
"""

import subprocess

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]

SIX = [
    "..######..",
    ".########.",
    "###....##.",
    "##........",
    "##........",
    "##.####...",
    "#########.",
    "###....###",
    "##......##",
    "##......##",
    "##......##",
    "###....###",
    ".########.",
    "..######..",
]


def die_icon():
    size = 32
    grid = [[" "] * size for _ in range(size)]
    lo, hi, radius = 1, 30, 5

    def inside(x, y, inset):
        a, b, r = lo + inset, hi - inset, radius - inset
        cx = min(max(x, a + r), b - r)
        cy = min(max(y, a + r), b - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r and a <= x <= b and a <= y <= b

    for y in range(size):
        for x in range(size):
            if inside(x, y, 1):
                grid[y][x] = "."
            elif inside(x, y, 0):
                grid[y][x] = "#"
    for row, line in enumerate(SIX):
        for col, ch in enumerate(line):
            if ch == "#":
                grid[5 + row][11 + col] = "#"
    for y in (22, 23):
        for x in range(10, 22):
            grid[y][x] = "#"
    return "die_icon_xpm", size, size, {" ": "None", "#": "#000000", ".": "#FFFFFF"}, grid


def copy_glyph():
    w, h = 16, 15
    grid = [["+"] * w for _ in range(h)]

    def sheet(x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                grid[y][x] = "#" if edge else "."
        for y in range(y0 + 2, y1 - 1, 2):
            for x in range(x0 + 2, x1 - 1):
                grid[y][x] = "#"

    sheet(1, 1, 8, 10)
    sheet(6, 4, 14, 13)
    return "copy_glyph_xpm", w, h, {"+": "#C0C0C0", "#": "#000000", ".": "#FFFFFF"}, grid


def write(picture, path):
    name, w, h, colours, grid = picture
    lines = ["/* XPM */", f"static const char* const {name}[] = {{",
             f'"{w} {h} {len(colours)} 1",']
    lines += [f'"{k} c {v}",' for k, v in colours.items()]
    rows = ['"' + "".join(r) + '"' for r in grid]
    lines += [r + "," for r in rows[:-1]] + [rows[-1]]
    lines.append("};")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write(die_icon(), "die_icon.xpm")
    write(copy_glyph(), "copy_glyph.xpm")
    subprocess.run(["convert", "die_icon.xpm", "-colors", "16", "../packaging/windows/korvessan-dice.ico"], check=True)
    for size in ICON_SIZES:
        subprocess.run(["convert", "die_icon.xpm", "-filter", "point", "-resize",
                        f"{size}x{size}", "-strip", f"PNG32:../packaging/linux/icons/korvessan-dice-{size}.png"],
                       check=True)
