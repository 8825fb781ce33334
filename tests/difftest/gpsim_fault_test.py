#!/usr/bin/env python3
"""The runner tells gpsim's indirect bit-operation faults from a fault of
ours: a PIC18 program that BCFs INDF0 after a MOVF POSTINC0, or PREINC0, is
gpsim's fault when simrun gives the expected bytes, and ours when the expected bytes are not
what the program computes.

usage: gpsim_fault_test.py BIN_DIR WORK_DIR"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run  # noqa: E402

# res[0..15] at 0x100: 0x12, 0xFF, then 0; the end marker 0xA5 at 0x110.
# BCF INDF0,7 with FSR0 = 0x101 after the POSTINC makes res[1] 0x7F.
PROGRAM = """        list p=18f452
        include <p18f452.inc>
        org 0
        movlb 1
        movlw 0x12
        movwf 0x100, 1
        movlw 0xFF
        movwf 0x101, 1
        lfsr 0, 0x100
        movf POSTINC0, W
        %s
        movlw 0xA5
        movwf 0x110, 1
loop    bra loop
        end
"""


def build(work, name, op):
    with open(os.path.join(work, name + ".asm"), "w") as f:
        f.write(PROGRAM % op)
    subprocess.run(["gpasm", name + ".asm"], cwd=work, check=True, stdout=subprocess.DEVNULL)
    return name + ".hex"


def main():
    bin_dir, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    right = [0x12, 0x7F] + [0] * 14
    failures = []
    for name, op, expected, fault in [
            # gpsim writes 0x12 to res[1]; simrun and the host say 0x7F
            ("bcf", "bcf INDF0, 7", right, True),
            ("bsf", "bsf INDF0, 0", [0x12, 0xFF] + [0] * 14, True),
            # gpsim writes res[1] with bit 7 cleared to res[2]
            ("preinc", "bcf PREINC0, 7", [0x12, 0xFF] + [0] * 14, True),
            # the bytes expected are not what the program computes: ours
            ("wrong", "bcf INDF0, 7", [0x12, 0x7E] + [0] * 14, False),
            # no bit operation on an INDF register: never gpsim's fault
            ("plain", "clrf INDF0", [0x12, 0x01] + [0] * 14, False)]:
        hex_name = build(work, name, op)
        status, values, out = run.simulate(hex_name, "p18f452", 0x100, work)
        got = run.gpsim_indf_fault(bin_dir, hex_name, "PIC18F452", 0x100, work, expected + [0xA5])
        if status != 0 or values[:16] == expected or got != fault:
            failures.append("%s: gpsim %s, taken as gpsim's fault: %s (want %s)"
                            % (name, values and values[:2], got, fault))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
