#!/usr/bin/env python3
"""Writes the LCD plug-in's settings record for hello.c's wiring: the eleven
pins D0..D7, RS, R/W, E (D0..D3 unused in 4-bit mode), 2 rows of 16, black
on white, large font."""
import struct
import sys

PINS = ["RB0", "RB1", "RB2", "RB3", "RB4", "RB5", "RB6", "RB7", "RD0", "RD1", "RD2"]

record = struct.pack("<I", 0x0141FDB3)
for pin in PINS:
    record += struct.pack("<i", len(pin)) + pin.encode()
record += struct.pack("<iiIIIi", 2, 16, 0x000000, 0xFFFFFF, 0xC0C0C0, 2)
with open(sys.argv[1], "wb") as out:
    out.write(record)
