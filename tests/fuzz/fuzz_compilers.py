#!/usr/bin/env python3
"""Mutation fuzzing of the compilers on the suite's own sources.

Takes the C, C++ and BASIC sources of the tests, mutates them (tokens
deleted, duplicated, swapped or replaced, lines dropped or repeated, deep
nesting spliced in) and runs each mutant through the compilers of a build
tree. Reported, with the mutant kept under the output folder:

  crash      the compiler died of a signal or ran out of its time
  sanitizer  an AddressSanitizer / UndefinedBehaviorSanitizer report
  stale      the compile failed and left the object of an earlier compile
  internal   the compiler blamed itself ("internal error") for the mutant

A sanitizer tree gives the sharpest reports:
    cmake -S . -B build-asan -G Ninja -DTARVIX_SANITIZE=address,undefined
    cmake --build build-asan
    tests/fuzz/fuzz_compilers.py --bin build-asan/bin --runs 500

Every case draws its mutant from the seed, the compiler and its number
alone, so that a run can be split or continued: the summary names the next
case of each compiler for --start. A sanitized Halcyra wants a longer time
per compile under load:
    tests/fuzz/fuzz_compilers.py --bin build-asan/bin -j4 --seed 7 --runs 10000 \
        --timeout 60 --timeout halcyra=150 --slow halcyra=60 --at-once halcyra=1 --minutes 60

Exit code 0 when nothing was found, 1 otherwise.
"""

import argparse
import concurrent.futures
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# compiler -> (device, source extension)
COMPILERS = {
    "ardix_pic18": ("PIC18F452", ".c"),
    "ardix_pic16": ("PIC16F877A", ".c"),
    "ardix++_pic18": ("PIC18F452", ".cpp"),
    "ardix++_pic16": ("PIC16F877A", ".cpp"),
    "zorbel_pic18": ("PIC18F452", ".bas"),
    "zorbel_pic16": ("PIC16F877A", ".bas"),
    "halcyra_pic18": ("PIC18F452", ".c"),
    "halcyra_pic16": ("PIC16F877A", ".c"),
}

SEEDS = {
    ".c": ["tests/results/*.c", "examples/**/*.c", "compilers/halcyra/**/testdata/*.c"],
    ".bas": ["tests/basic/*.bas"],
}

TOKEN = re.compile(r"[A-Za-z_]\w*|0[xX][0-9A-Fa-f]+|\d+|\"(?:\\.|[^\"\\])*\"|'(?:\\.|[^'\\])*'|"
                   r"<<=|>>=|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||[-+*/%&|^=<>!~?:;,.(){}\[\]]|\s+|.",
                   re.S)
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
                       r"UndefinedBehaviorSanitizer")
INTERNAL = re.compile(r"internal error", re.I)
PIECES_C = ["(", ")", "{", "}", ";", "*", "&", "+", "=", "[", "]", "struct", "typedef", "int",
            "char", "0", "x", ",", "\"A\"", "->", ".", "union", "enum", "static", "const"]
PIECES_BASIC = ["(", ")", "+", "=", "If", "Then", "End If", "Dim", "As", "Byte", "Word", "x",
                "0", ",", "\n", "Sub", "End Sub", "\"A\""]


_SEEDS = {}


def seeds(extension):
    if extension in _SEEDS:
        return _SEEDS[extension]
    files = []
    for pattern in SEEDS[extension]:
        files.extend(glob.glob(os.path.join(ROOT, pattern), recursive=True))
    _SEEDS[extension] = sorted(set(files))
    return _SEEDS[extension]


def deep(extension, rng):
    depth = rng.choice([100, 1000, 10000, 100000])
    kind = rng.randrange(4)
    if kind == 0:
        return "x" + "+x" * depth
    if kind == 1:
        return "(" * depth + "x" + ")" * depth
    if kind == 2:
        return "x+(" * depth + "x" + ")" * depth
    if extension == ".bas":
        return "If x Then\n" * depth + "x = 1\n" + "End If\n" * depth
    return "{" * depth + "x = 1;" + "}" * depth


def mutate(text, extension, rng):
    tokens = TOKEN.findall(text)
    if not tokens:
        return text
    pieces = PIECES_BASIC if extension == ".bas" else PIECES_C
    for _ in range(rng.randint(1, 4)):
        i = rng.randrange(len(tokens))
        choice = rng.randrange(7)
        if choice == 0:
            del tokens[i]
        elif choice == 1:
            tokens.insert(i, tokens[i])
        elif choice == 2:
            j = rng.randrange(len(tokens))
            tokens[i], tokens[j] = tokens[j], tokens[i]
        elif choice == 3:
            tokens[i] = rng.choice(pieces)
        elif choice == 4:
            tokens.insert(i, " " + rng.choice(pieces) + " ")
        elif choice == 5:
            j = min(len(tokens), i + rng.randint(1, 20))
            tokens[i:i] = tokens[i:j]
        else:
            tokens.insert(i, " " + deep(extension, rng) + " ")
        if not tokens:
            break
    return "".join(tokens)


def run(bin_dir, compiler, folder, source_name, timeout):
    device, _ = COMPILERS[compiler]
    argv = [os.path.join(bin_dir, compiler), "-t", device, source_name]
    try:
        done = subprocess.run(argv, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "timed out after %g s" % timeout
    return done.returncode, done.stdout.decode("latin-1")


def per_compiler(option, values, default):
    """Seconds for each compiler from "N" and "NAME=N" values; NAME is a
    compiler or the start of compilers' names (halcyra)."""
    result = {compiler: default for compiler in COMPILERS}
    for value in values or []:
        name, _, seconds = value.rpartition("=")
        try:
            seconds = float(seconds)
        except ValueError:
            sys.exit("%s wants SECONDS or COMPILER=SECONDS, not %r" % (option, value))
        chosen = [c for c in COMPILERS if not name or c == name or c.startswith(name)]
        if not chosen:
            sys.exit("%s %r names no compiler" % (option, value))
        for compiler in chosen:
            result[compiler] = seconds
    return result


def case(args, work, compiler, number, timeout, slow):
    """One mutant: its own random stream (from the seed, the compiler and the
    case number), so that any case can be made again on its own."""
    _, extension = COMPILERS[compiler]
    rng = random.Random("%d:%s:%d" % (args.seed, compiler, number))
    files = seeds(".bas" if extension == ".bas" else ".c")
    seed_path = rng.choice(files)
    with open(seed_path, encoding="latin-1") as f:
        text = mutate(f.read(), extension, rng)
    folder = os.path.join(work, "%s_%d" % (compiler, number))
    os.makedirs(folder)
    source_name = "t" + extension
    with open(os.path.join(folder, source_name), "w", encoding="latin-1") as f:
        f.write(text)
    # An object of an "earlier" compile: a failed one must remove it.
    object_path = os.path.join(folder, "t.obj")
    with open(object_path, "w") as f:
        f.write("old object\n")
    began = time.monotonic()
    code, output = run(args.bin, compiler, folder, source_name, timeout)
    seconds = time.monotonic() - began
    kinds = []
    if code is None or code < 0 or code > 1:
        kinds.append("crash")
    if SANITIZER.search(output):
        kinds.append("sanitizer")
    if code == 1 and os.path.exists(object_path):
        kinds.append("stale")
    if INTERNAL.search(output):
        kinds.append("internal")
    kept = None
    if kinds or seconds >= slow:
        # Slow mutants are kept apart: a slow compile is a finding only when
        # its time grows faster than its input, which takes a look.
        label = "_".join(kinds) if kinds else "slow"
        kept = os.path.join(args.out, "%s_%d_%05d_%s%s" % (compiler.replace("+", "p"), args.seed,
                                                            number, label, extension))
        shutil.copy(os.path.join(folder, source_name), kept)
        with open(kept + ".txt", "w") as f:
            f.write("seed %d case %d, %.1f s, exit code %s\n%s" %
                    (args.seed, number, seconds, code, output[-20000:]))
    shutil.rmtree(folder, ignore_errors=True)
    return compiler, number, kinds, seconds, code, os.path.relpath(seed_path, ROOT), kept


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"),
                        help="the build's bin folder (default build/bin)")
    parser.add_argument("--runs", type=int, default=200, help="mutants per compiler")
    parser.add_argument("--start", action="append", metavar="[COMPILER=]NUMBER",
                        help="number of the first case, as for --timeout (to go on with an "
                        "earlier run; default 0)")
    parser.add_argument("--seed", type=int, default=1, help="random seed")
    parser.add_argument("--timeout", action="append", metavar="[COMPILER=]SECONDS",
                        help="seconds per compile, for all compilers or those whose names "
                        "start with COMPILER (repeatable; default 120)")
    parser.add_argument("--slow", action="append", metavar="[COMPILER=]SECONDS",
                        help="seconds from which a compile's mutant is kept as slow, as for "
                        "--timeout (default 10)")
    parser.add_argument("--minutes", type=float, default=0,
                        help="start no case after these many minutes (default: no limit)")
    parser.add_argument("-j", "--jobs", type=int, default=1, help="compiles at once (default 1)")
    parser.add_argument("--at-once", action="append", metavar="[COMPILER=]COUNT",
                        help="at most COUNT compiles of a compiler at once, as for --timeout "
                        "(default: the jobs)")
    parser.add_argument("--compiler", action="append", choices=sorted(COMPILERS),
                        help="only these compilers (repeatable)")
    parser.add_argument("--out", default="fuzz_findings", help="folder for the findings")
    args = parser.parse_args()
    # The compilers run in a folder of their own.
    args.bin = os.path.abspath(args.bin)
    compilers = args.compiler or sorted(COMPILERS)
    missing = [c for c in compilers if not os.path.isfile(os.path.join(args.bin, c))]
    if missing:
        sys.exit("no %s in %s" % (", ".join(missing), args.bin))
    for compiler in compilers:
        if not seeds(".bas" if COMPILERS[compiler][1] == ".bas" else ".c"):
            sys.exit("no seed sources for %s" % compiler)
    limits = per_compiler("--timeout", args.timeout, 120)
    slow_from = per_compiler("--slow", args.slow, 10)
    first = {c: int(n) for c, n in per_compiler("--start", args.start, 0).items()}
    # Leaks are findings too, whatever the caller's options say.
    os.environ["ASAN_OPTIONS"] = "detect_leaks=1 " + os.environ.get("ASAN_OPTIONS", "")

    work = tempfile.mkdtemp(prefix="tarvix_fuzz_")
    os.makedirs(args.out, exist_ok=True)
    done = {c: 0 for c in compilers}
    found = {c: 0 for c in compilers}
    slow = {c: 0 for c in compilers}
    finished = {c: set() for c in compilers}
    deadline = time.monotonic() + args.minutes * 60 if args.minutes else None
    # The compilers take turns, the one furthest behind first, so that a run
    # cut short has gone about as far with each; a slow one held to fewer
    # compiles at once leaves the others the rest of the jobs.
    caps = per_compiler("--at-once", args.at_once, max(1, args.jobs))
    started = {c: 0 for c in compilers}
    running = {c: 0 for c in compilers}

    def next_case():
        ready = [c for c in compilers if started[c] < args.runs and running[c] < caps[c]]
        if not ready:
            return None
        compiler = min(ready, key=lambda c: (started[c], compilers.index(c)))
        number = first[compiler] + started[compiler]
        started[compiler] += 1
        running[compiler] += 1
        return compiler, number

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            pending = set()
            stopped = False
            while True:
                while not stopped and len(pending) < max(1, args.jobs):
                    if deadline is not None and time.monotonic() > deadline:
                        stopped = True
                        break
                    nxt = next_case()
                    if nxt is None:
                        break
                    compiler, number = nxt
                    pending.add(pool.submit(case, args, work, compiler, number, limits[compiler],
                                            slow_from[compiler]))
                if not pending:
                    break
                ready, pending = concurrent.futures.wait(
                    pending, return_when=concurrent.futures.FIRST_COMPLETED)
                for future in ready:
                    compiler, number, kinds, seconds, code, seed_path, kept = future.result()
                    running[compiler] -= 1
                    done[compiler] += 1
                    finished[compiler].add(number)
                    if done[compiler] % 50 == 0:
                        print("%s: %d compile(s)" % (compiler, done[compiler]), flush=True)
                    if kinds:
                        found[compiler] += 1
                        print("%s: %s (exit code %s, case %d) from %s -> %s" %
                              (compiler, ", ".join(kinds), code, number, seed_path, kept),
                              flush=True)
                    elif kept:
                        slow[compiler] += 1
                        print("%s: slow, %.1f s (case %d) from %s -> %s" %
                              (compiler, seconds, number, seed_path, kept), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    going_on = []
    for compiler in compilers:
        # The first case not run is where a further run goes on.
        following = first[compiler]
        while following in finished[compiler]:
            following += 1
        going_on.append("--start %s=%d" % (compiler, following))
        print("%-14s %6d compile(s), %d finding(s), %d slow; next case %d" %
              (compiler, done[compiler], found[compiler], slow[compiler], following))
    print("to go on: --seed %d %s" % (args.seed, " ".join(going_on)))
    print("%d compile(s), %d finding(s)" % (sum(done.values()), sum(found.values())))
    return 1 if any(found.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
