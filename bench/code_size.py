#!/usr/bin/env python3
"""Program words of the seven programs under bench/code_size/, built by
halcyra_pic18 / halcyra_pic16, by the Ardix compilers and by SDCC (pic16
port for the PIC18F452, pic14 port for the PIC16F877A, linked by gplink),
side by side with the ratio to SDCC's.

The programs set their inputs in a function of their own, which main
calls first, so that no compiler folds main's computations into constants;
locals.c keeps its constants in locals on purpose. A program with an
"expect res:" line in its comment is run in gpsim after each build of ours,
and the bytes of its array res must be those listed.

Two counts per build:
  image  the words the HEX holds below the configuration area (start-up,
         run-time routines and tables included)
  own    the words of the program's own functions (those the C file
         defines), from the link map: lintrel_picmicro's for ours, the
         function sections of SDCC's main.o for SDCC's

usage: bench/code_size.py [--bin DIR] [--sdcc PATH] [--copt OPT]... [--keep DIR] [-j N]
  --bin   the suite's bin folder (default build/bin, or $TARVIX_BUILD_DIR/bin)
  --sdcc  SDCC's driver (default /root/sdcc/bin/sdcc, or $SDCC); when it is
          missing, its columns are left out and a line says so
  --copt  an option for our compilers (repeatable), e.g. --copt=-O2
  --keep  build in DIR and keep it, to read the listings
  -j      builds run at once (default 4)
Exits non-zero when a build of ours fails or gives other bytes in gpsim.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ["arithmetic", "loops", "functions", "structs", "switch", "globals", "long", "locals"]
GPSIM_CYCLES = 2000000

# target: (device, PIC18?, Halcyra's compiler, Ardix's compiler, Ardix's
# run-time library, SDCC's port and processor)
TARGETS = [
    ("PIC18F452", True, "halcyra_pic18", "ardix_pic18", "libc.pic18.lib", ("-mpic16", "-p18f452")),
    ("PIC16F877A", False, "halcyra_pic16", "ardix_pic16", "libc.pic16.lib", ("-mpic14", "-p16f877a")),
]


class BuildError(Exception):
    pass


def run(argv, folder):
    proc = subprocess.run(argv, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True, timeout=300)
    if proc.returncode != 0:
        raise BuildError("%s failed in %s:\n%s" % (" ".join(argv), folder, proc.stdout[-3000:]))
    return proc.stdout


def hex_words(path, pic18):
    """The program words of an Intel HEX below the configuration area
    (PIC18: below the ID locations at 0x200000; PIC12/16: below 0x2000)."""
    limit = 0x100000 if pic18 else 0x2000  # in words
    words, base = set(), 0
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line.startswith(":"):
                continue
            data = bytes.fromhex(line[1:])
            count, address, kind = data[0], (data[1] << 8) | data[2], data[3]
            if kind == 4:
                base = ((data[4] << 8) | data[5]) << 16
            elif kind == 0:
                for k in range(count):
                    word = (base + address + k) // 2
                    if word < limit:
                        words.add(word)
    return len(words)


def own_functions(source):
    """The names of the functions the C file defines."""
    text = re.sub(r"/\*.*?\*/", "", source, flags=re.S)
    names = re.findall(r"^[A-Za-z_][\w \t\*]*?\b([A-Za-z_]\w*)\s*\([^;{)]*\)\s*\{", text, flags=re.M)
    return set(names) - {"if", "while", "for", "switch"}


def lintrel_own_words(map_path, functions, pic18):
    """Sum of the lengths the map gives the program's own functions
    (bytes on PIC18, words on the PIC12/16)."""
    total = 0
    with open(map_path) as f:
        text = f.read()
    section = text.split("Program Memory usage", 1)[1].split("Register usage", 1)[0]
    for address, length, unique, name in re.findall(
            r"^([0-9A-Fa-f]{8}):([0-9A-Fa-f]{8}) (\S+)\s+(\S[^\n]*?)\s*$", section, flags=re.M):
        if name.split("(", 1)[0] in functions:
            total += int(length, 16)
    return total // 2 if pic18 else total


def expected_bytes(source):
    """The bytes the program's comment lists after "expect res:", or None."""
    m = re.search(r"expect res:([\d\s]+)", source)
    return [int(v) for v in m.group(1).split()] if m else None


def check_in_gpsim(folder, device, expected):
    """Runs main.hex in gpsim and compares res (its address from the map)."""
    with open(os.path.join(folder, "main.map")) as f:
        m = re.search(r"^([0-9A-Fa-f]{8}):[0-9A-Fa-f]{8}\s+gbl_res\s", f.read(), flags=re.M)
    if not m:
        raise BuildError("no res in the map of %s" % folder)
    base = int(m.group(1), 16)
    script = os.path.join(folder, "main.stc")
    with open(script, "w") as f:
        f.write("break c %d\nrun\n" % GPSIM_CYCLES)
        for k in range(len(expected)):
            f.write("reg(0x%X)\n" % (base + k))
        f.write("quit\n")
    out = run(["gpsim", "-i", "-p", device.lower().replace("pic", "p", 1), "-c", script, "main.hex"], folder)
    got = [int(v, 16) for v in re.findall(r"\] = \$([0-9a-fA-F]+)", out)]
    if got != expected:
        raise BuildError("%s: gpsim gives res %s, expected %s" % (folder, got, expected))


def build_ours(compiler, device, library, bin_dir, folder, source, copts):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "main.c"), "w") as f:
        f.write(source)
    run([os.path.join(bin_dir, compiler), "-t", device] + copts + ["main.c"], folder)
    largv = [os.path.join(bin_dir, "lintrel_picmicro"), "-t", device, "-ld", os.path.join(bin_dir, "lib")]
    if library:
        largv.append(library)
    run(largv + ["main.obj", "-p", "main"], folder)
    expected = expected_bytes(source)
    if expected is not None:
        check_in_gpsim(folder, device, expected)
    pic18 = device.startswith("PIC18")
    return (hex_words(os.path.join(folder, "main.hex"), pic18),
            lintrel_own_words(os.path.join(folder, "main.map"), own_functions(source), pic18))


def sdcc_own_words(object_path, functions, pic18):
    """The code sections of SDCC's main.o, read by gpvo: both ports give
    each function a section of its own (S_main__NAME); tables, initial
    values and the start-up have others. Sizes are in bytes."""
    out = subprocess.run(["gpvo", object_path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True).stdout
    total = 0
    for block in out.split("Section Header")[1:]:
        name = re.search(r"^Name\s+(\S+)", block, flags=re.M)
        size = re.search(r"^Size of Section\s+(\d+)", block, flags=re.M)
        if not name or not size or "Executable code" not in block:
            continue
        m = re.match(r"S_main__(\w+)$", name.group(1))
        if not m or m.group(1) not in functions:
            continue
        total += int(size.group(1))
    return total // 2


def build_sdcc(sdcc, port, pic18, folder, source):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "main.c"), "w") as f:
        f.write(source)
    run([sdcc] + list(port) + ["--use-non-free", "-c", "main.c"], folder)
    run([sdcc] + list(port) + ["--use-non-free", "-Wl-m", "main.o", "-o", "main.hex"], folder)
    return (hex_words(os.path.join(folder, "main.hex"), pic18),
            sdcc_own_words(os.path.join(folder, "main.o"), own_functions(source), pic18))


def ratio(a, b):
    return "%.2f" % (a / b) if b else "-"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    root = os.path.dirname(HERE)
    ap.add_argument("--bin", default=os.path.join(os.environ.get("TARVIX_BUILD_DIR", os.path.join(root, "build")), "bin"))
    ap.add_argument("--sdcc", default=os.environ.get("SDCC", "/root/sdcc/bin/sdcc"))
    ap.add_argument("--copt", action="append", default=[])
    ap.add_argument("--keep")
    ap.add_argument("-j", type=int, default=4)
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin)
    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="code_size.")
    have_sdcc = os.path.isfile(args.sdcc) and os.access(args.sdcc, os.X_OK)
    if not have_sdcc:
        print("SDCC not found at %s: its columns are left out (give --sdcc PATH)" % args.sdcc)
    elif not shutil.which("gplink"):
        print("gplink not found: SDCC's columns are left out")
        have_sdcc = False
    print("words: image = the whole HEX below the configuration area, own = the program's functions")
    if args.copt:
        print("our compilers' options: %s" % " ".join(args.copt))
    failed = False
    sources = {}
    for name in PROGRAMS:
        with open(os.path.join(HERE, "code_size", name + ".c")) as f:
            sources[name] = f.read()
    # Every build first, at once; then the tables in order.
    jobs = {}
    pool = ThreadPoolExecutor(max_workers=max(1, args.j))
    for device, pic18, halcyra, ardix, library, port in TARGETS:
        for name in PROGRAMS:
            source, where = sources[name], os.path.join(work, device, name)
            for compiler, lib in ((halcyra, None), (ardix, library)):
                jobs[device, name, compiler] = pool.submit(
                    build_ours, compiler, device, lib, bin_dir, os.path.join(where, compiler), source, args.copt)
            if have_sdcc:
                jobs[device, name, "sdcc"] = pool.submit(
                    build_sdcc, args.sdcc, port, pic18, os.path.join(where, "sdcc"), source)

    def counts(key):
        nonlocal failed
        try:
            return list(jobs[key].result())
        except BuildError as e:
            print(e, file=sys.stderr)
            failed = failed or key[2] != "sdcc"
            return [0, 0]

    try:
        for device, pic18, halcyra, ardix, library, port in TARGETS:
            head = "%-11s %15s %15s" % (device, "Halcyra", "Ardix")
            if have_sdcc:
                head += " %15s   %-11s %-11s" % ("SDCC", "Halcyra/SDCC", "Ardix/SDCC")
            print("\n" + head)
            sub = "%-11s %7s %7s %7s %7s" % ("", "image", "own", "image", "own")
            if have_sdcc:
                sub += " %7s %7s   %5s %5s   %5s %5s" % ("image", "own", "image", "own", "image", "own")
            print(sub)
            sums = [0] * 6
            for name in PROGRAMS:
                row = counts((device, name, halcyra)) + counts((device, name, ardix))
                if have_sdcc:
                    row += counts((device, name, "sdcc"))
                line = "%-11s %7d %7d %7d %7d" % tuple([name] + row[:4])
                if have_sdcc:
                    line += " %7d %7d   %5s %5s   %5s %5s" % (
                        row[4], row[5], ratio(row[0], row[4]), ratio(row[1], row[5]),
                        ratio(row[2], row[4]), ratio(row[3], row[5]))
                print(line)
                for k, v in enumerate(row):
                    sums[k] += v
            line = "%-11s %7d %7d %7d %7d" % tuple(["total"] + sums[:4])
            if have_sdcc:
                line += " %7d %7d   %5s %5s   %5s %5s" % (
                    sums[4], sums[5], ratio(sums[0], sums[4]), ratio(sums[1], sums[5]),
                    ratio(sums[2], sums[4]), ratio(sums[3], sums[5]))
            print(line)
    finally:
        pool.shutdown()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
