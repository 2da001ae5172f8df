#!/usr/bin/env python3
"""Writes the same small map in every form Tiled saves: one test checks they all load alike.

Run from anywhere: python3 make_forms.py (needs the zstd command for the zstd form).
The map is 6x4 tiles of 100 px using tiles/blocks.tsx: a ground row, a half block, a slope and an
animated tile, with one tile flipped. The infinite forms hold the same tiles in two chunks, three
columns left of tile (0, 0) and three right of it.
"""
import base64
import gzip
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FLIP_H = 0x80000000
ROWS = [
    [4, 0, 0, 0, 0, 0],
    [0, 0, 0, 0, 0, 4],
    [0, 0, 0, 3, 2, 1],
    [1, 1, 1 | FLIP_H, 1, 1, 1],
]
WIDTH, HEIGHT = 6, 4


def csv(rows):
    return "\n" + ",\n".join(",".join(str(g) for g in row) for row in rows) + "\n"


def packed(rows, compression):
    raw = b"".join(struct.pack("<I", g) for row in rows for g in row)
    if compression == "zlib":
        raw = zlib.compress(raw)
    elif compression == "gzip":
        raw = gzip.compress(raw, mtime=0)
    elif compression == "zstd":
        raw = subprocess.run(["zstd", "-q", "-c"], input=raw, stdout=subprocess.PIPE, check=True).stdout
    return "\n" + base64.b64encode(raw).decode() + "\n"


def data(rows, form):
    if form == "csv":
        return '<data encoding="csv">' + csv(rows) + "</data>"
    if form == "xml":
        return "<data>\n" + "".join('<tile gid="%d"/>\n' % g if g else "<tile/>\n" for row in rows for g in row) + "</data>"
    compression = "" if form == "base64" else ' compression="%s"' % form
    return '<data encoding="base64"%s>' % compression + packed(rows, form if compression else "") + "</data>"


def chunk_rows(x0):
    # A 16x16 chunk at (x0, 0): the map's columns x0+13..x0+15 shifted so that x = -3..2 hold the map.
    rows = [[0] * 16 for _ in range(16)]
    for y in range(HEIGHT):
        for x in range(16):
            mx = x0 + x + 3
            if 0 <= mx < WIDTH:
                rows[y][x] = ROWS[y][mx]
    return rows


def infinite_data(form):
    inner = []
    for x0 in (-16, 0):
        rows = chunk_rows(x0)
        body = csv(rows) if form == "csv" else packed(rows, form)
        inner.append('<chunk x="%d" y="0" width="16" height="16">%s</chunk>' % (x0, body))
    attrs = 'encoding="csv"' if form == "csv" else 'encoding="base64" compression="%s"' % form
    return "<data %s>\n%s\n</data>" % (attrs, "\n".join(inner))


def write_map(name, layer_data, infinite):
    text = f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="{WIDTH}" height="{HEIGHT}" tilewidth="100" tileheight="100" infinite="{1 if infinite else 0}" nextlayerid="2" nextobjectid="1">
 <tileset firstgid="1" source="tiles/blocks.tsx"/>
 <layer id="1" name="Ground" width="{WIDTH}" height="{HEIGHT}">
  <properties>
   <property name="collision" type="bool" value="true"/>
  </properties>
  {layer_data}
 </layer>
</map>
"""
    with open(os.path.join(HERE, name), "w") as f:
        f.write(text)


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    for form in ("csv", "base64", "zlib", "gzip", "zstd", "xml"):
        write_map("blocks_%s.tmx" % form, data(ROWS, form), False)
    for form in ("csv", "zlib", "zstd"):
        write_map("blocks_infinite_%s.tmx" % form, infinite_data(form), True)
    colours = [(90, 70, 50, 255), (120, 160, 70, 255), (160, 120, 80, 255), (230, 180, 40, 255)]
    with open(os.path.join(HERE, "tiles", "blocks.png"), "wb") as f:
        f.write(png(400, 100, lambda x, y: colours[x // 100] if (x % 100) > 3 and y > 3 else (40, 30, 20, 255)))


if __name__ == "__main__":
    main()
