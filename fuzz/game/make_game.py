#!/usr/bin/env python3
"""Writes the small game directory that the statement fuzzer plays in: pictures, a map with its
chip sheet, place names, sounds and a MIDI stream, each as small as its format allows."""
import os
import struct
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))


def put(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'wb') as f:
        f.write(data)


def bmp(width, height, colour):
    row = bytearray()
    for x in range(width):
        row += bytes(colour(x))
    row += b'\0' * ((4 - len(row) % 4) % 4)
    pixels = b''.join(bytes(row) for _ in range(height))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def wav(samples):
    data = bytes((128 + (i * 7) % 64) for i in range(samples))
    fmt = struct.pack('<HHIIHH', 1, 1, 11025, 11025, 1, 8)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
    return b'RIFF' + struct.pack('<I', len(body)) + body


def name16(text):
    return text.encode() + b'\0' * (16 - len(text))


def map_file(width, height):
    header = b'MapData100\0\x1a' + struct.pack('<iiiii', 1, 1, 1, width, height)
    header += name16('SHEET') + name16('SHEET') + name16('BG001')
    header += struct.pack('<ihhihh', 0, 1, 2, 0, 1, 2) + b'\0' * 32
    cells = b''.join(struct.pack('<I', (x + y) % 2 | (0x10000 if x == 1 else 0))
                     for y in range(height) for x in range(width))
    anim = struct.pack('<16I', *([0 | (100 << 16), 1 | (100 << 16)] + [0] * 14))
    return header + cells + anim


put('GRPH/BG001.BMP', bmp(64, 48, lambda x: (x * 4, 80, 200 - x * 2)))
put('GRPH/PART.BMP', bmp(16, 16, lambda x: (0, 255, 0) if x < 4 else (200, 40, x * 8)))
put('GRPH/STRIP.BMP', bmp(32, 8, lambda x: (x * 8, x * 8, 255)))
put('DATA/SELECT.BMP', bmp(32, 32, lambda x: (255 - x * 8, 0, x * 8)))
put('DATA/MSGWAKU.BMP', bmp(64, 32, lambda x: (30, 30, 60 + x)))
put('DATA/SHEET.BMP', bmp(80, 40, lambda x: (x * 3, 255 - x * 3, 90)))
put('DATA/FIELD.MAP', map_file(4, 3))
put('DATA/PLACES.TXT', b'Shrine\r\nStreet\nStation\n')
put('WAVE/V01.WAV', wav(200))
put('WAVS/SE1.WAV', wav(100))
shutil.copy(os.path.join(HERE, '..', 'seeds', 'mds', 'short.mds'), os.path.join(HERE, 'DATA', 'BGM01.MDS'))
