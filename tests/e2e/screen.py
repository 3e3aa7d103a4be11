#!/usr/bin/env python3
"""Finds the benches' windows on a screenshot where the compositor has placed them itself.

    screen.py SHOT.ppm window WIDTH HEIGHT   "X Y" of the inside of a window of that size
                                             that is whole on the screen
    screen.py SHOT.ppm bench                 "X Y MX MY" of the bench window's client area
                                             and of its second menu's title
    screen.py SHOT.ppm spot X Y [WX WY WW WH]...
                                             "X Y" of a point of the face of the bench whose
                                             client area starts at X Y, outside the windows
                                             of the insides given, and their frames
    screen.py SHOT.ppm lines X Y W H         how many lines of dark text a rectangle holds

A window's inside is drawn in the benches' face colour along all its edges, and Qt's own
frame, of one colour, runs all round it; a window covered anywhere at its edges is not found.
The bench window is found by its instrument's green display. Exits 1 when nothing is found.
"""
import re
import sys

FACE = bytes((212, 208, 200))
FACE_RUN = re.compile(b"(?:\xd4\xd0\xc8)+")
MENU_BAR = 18  # pixels, the bench's menu bar with its bottom line
CLIENT_HEIGHT = 549  # pixels, the bench's client area (8235 twips)


class Shot:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        # A binary PPM of 8-bit samples (ImageMagick's "-depth 8 ppm:"): "P6\nW H\n255\n",
        # then the pixels, which may well start with a byte that reads as a blank.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not header:
            sys.exit(f"{path}: not an 8-bit PPM")
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return self.pixels[i:i + 3]

    def row(self, y):
        return self.pixels[3 * y * self.width:3 * (y + 1) * self.width]

    def insides(self):
        """(x, y, width, height) of every face-coloured rectangle inside a one-coloured ring."""
        for y in range(1, self.height - 1):
            for run in FACE_RUN.finditer(self.row(y)):
                if run.start() % 3:
                    continue
                x, width = run.start() // 3, (run.end() - run.start()) // 3
                if x == 0 or self.at(x, y - 1) == FACE:
                    continue  # not a top-left corner
                height = 0
                while y + height < self.height and self.at(x, y + height) == FACE:
                    height += 1
                if self.whole(x, y, width, height):
                    yield x, y, width, height

    def whole(self, x, y, width, height):
        if x + width >= self.width or y + height >= self.height:
            return False
        right, bottom = x + width - 1, y + height - 1
        if any(self.at(right, j) != FACE for j in range(y, bottom + 1)):
            return False
        if self.row(bottom)[3 * x:3 * (right + 1)] != FACE * width:
            return False
        ring = self.at(x - 1, y)
        edges = [(i, y - 1) for i in range(x - 1, right + 2)]
        edges += [(i, bottom + 1) for i in range(x - 1, right + 2)]
        edges += [(x - 1, j) for j in range(y, bottom + 1)] + [(right + 1, j) for j in range(y, bottom + 1)]
        return ring != FACE and all(self.at(i, j) == ring for i, j in edges)


def green(rgb):
    r, g, b = rgb
    return g > r + 25 and g > b + 40


def bench(shot):
    """The client area's origin, from the green of the display (its picture starts 48, 56 px
    into the client area, with a one-pixel edge), and the centre of the second menu's title."""
    found = [(x, y) for y in range(shot.height) for x in green_columns(shot.row(y))]
    if not found:
        return None
    x = min(p[0] for p in found) - 49
    y = min(p[1] for p in found) - 57
    # The menu bar lies just above the client area; its titles are runs of dark columns.
    band = range(y - MENU_BAR + 2, y - 2)
    dark = [any(sum(shot.at(i, j)) < 300 for j in band) for i in range(x, x + 300)]
    titles, start = [], None
    for i, d in enumerate(dark + [False] * 8):
        if d and start is None:
            start = i
        if start is not None and not any(dark[i:i + 8]):  # more than a gap between letters
            titles.append(x + (start + i) // 2)
            start = None
    if len(titles) < 2:
        return None
    return x, y, titles[1], y - MENU_BAR // 2


def green_columns(row):
    return (i // 3 for i in range(0, len(row), 3) if green(row[i:i + 3]))


def spot(shot, x, y, others):
    """A point on the client area's left margin, which nothing of the bench covers."""
    for j in range(y + 6, y + CLIENT_HEIGHT - 6, 8):
        # Each window's frame: its title bar above the inside, a few pixels on the other sides.
        if any(ox - 8 <= x + 6 <= ox + ow + 8 and oy - 40 <= j <= oy + oh + 8 for ox, oy, ow, oh in others):
            continue
        if shot.at(x + 6, j) == FACE:
            return x + 6, j
    return None


def text_lines(shot, x, y, width, height):
    inked = [any(sum(shot.at(i, j)) < 300 for i in range(x, x + width)) for j in range(y, y + height)]
    return sum(1 for j, ink in enumerate(inked) if ink and (j == 0 or not inked[j - 1]))


def main():
    shot = Shot(sys.argv[1])
    if sys.argv[2] == "window":
        size = (int(sys.argv[3]), int(sys.argv[4]))
        for x, y, width, height in shot.insides():
            if (width, height) == size:
                print(x, y)
                return
    elif sys.argv[2] == "bench":
        found = bench(shot)
        if found:
            print(*found)
            return
    elif sys.argv[2] == "spot":
        n = [int(a) for a in sys.argv[3:]]
        found = spot(shot, n[0], n[1], [tuple(n[i:i + 4]) for i in range(2, len(n), 4)])
        if found:
            print(*found)
            return
    elif sys.argv[2] == "lines":
        print(text_lines(shot, *(int(a) for a in sys.argv[3:7])))
        return
    sys.exit(1)


if __name__ == "__main__":
    main()
