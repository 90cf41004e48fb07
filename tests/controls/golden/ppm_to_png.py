#!/usr/bin/env python3
# Converts the reference tool's PPM ("P6\nW H\n255\n" then RGB bytes) into an
# RGB PNG: ppm_to_png.py IN.ppm OUT.png
import struct
import sys
import zlib

magic, size, depth, pixels = open(sys.argv[1], 'rb').read().split(b'\n', 3)
width, height = map(int, size.split())
assert magic == b'P6' and depth == b'255' and len(pixels) == width * height * 3


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


rows = b''.join(b'\0' + pixels[y * width * 3:(y + 1) * width * 3] for y in range(height))
with open(sys.argv[2], 'wb') as out:
    out.write(b'\x89PNG\r\n\x1a\n')
    out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
    out.write(chunk(b'IDAT', zlib.compress(rows, 9)))
    out.write(chunk(b'IEND', b''))
