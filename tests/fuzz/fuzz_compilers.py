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

Exit code 0 when nothing was found, 1 otherwise.
"""

import argparse
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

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


def seeds(extension):
    files = []
    for pattern in SEEDS[extension]:
        files.extend(glob.glob(os.path.join(ROOT, pattern), recursive=True))
    return sorted(set(files))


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
        return None, "timed out after %d s" % timeout
    return done.returncode, done.stdout.decode("latin-1")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"),
                        help="the build's bin folder (default build/bin)")
    parser.add_argument("--runs", type=int, default=200, help="mutants per compiler")
    parser.add_argument("--seed", type=int, default=1, help="random seed")
    parser.add_argument("--timeout", type=int, default=120, help="seconds per compile")
    parser.add_argument("--compiler", action="append", choices=sorted(COMPILERS),
                        help="only these compilers (repeatable)")
    parser.add_argument("--out", default="fuzz_findings", help="folder for the findings")
    args = parser.parse_args()
    # The compilers run in a folder of their own.
    args.bin = os.path.abspath(args.bin)
    missing = [c for c in args.compiler or sorted(COMPILERS)
               if not os.path.isfile(os.path.join(args.bin, c))]
    if missing:
        sys.exit("no %s in %s" % (", ".join(missing), args.bin))

    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="tarvix_fuzz_")
    os.makedirs(args.out, exist_ok=True)
    findings = 0
    compiles = 0
    try:
        for compiler in args.compiler or sorted(COMPILERS):
            _, extension = COMPILERS[compiler]
            files = seeds(".bas" if extension == ".bas" else ".c")
            if not files:
                print("no seed sources for", compiler)
                continue
            for number in range(args.runs):
                seed_path = rng.choice(files)
                with open(seed_path, encoding="latin-1") as f:
                    text = mutate(f.read(), extension, rng)
                folder = os.path.join(work, compiler)
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder)
                source_name = "t" + extension
                with open(os.path.join(folder, source_name), "w", encoding="latin-1") as f:
                    f.write(text)
                # An object of an "earlier" compile: a failed one must remove it.
                object_path = os.path.join(folder, "t.obj")
                with open(object_path, "w") as f:
                    f.write("old object\n")
                code, output = run(args.bin, compiler, folder, source_name, args.timeout)
                compiles += 1
                # A long run (a sanitizer tree) says how far it got.
                if (number + 1) % 50 == 0:
                    print("%s: %d compile(s)" % (compiler, number + 1), flush=True)
                kinds = []
                if code is None or code < 0 or code > 1:
                    kinds.append("crash")
                if SANITIZER.search(output):
                    kinds.append("sanitizer")
                if code == 1 and os.path.exists(object_path):
                    kinds.append("stale")
                if INTERNAL.search(output):
                    kinds.append("internal")
                if not kinds:
                    continue
                findings += 1
                name = "%s_%04d_%s%s" % (compiler.replace("+", "p"), number, "_".join(kinds),
                                         extension)
                shutil.copy(os.path.join(folder, source_name), os.path.join(args.out, name))
                with open(os.path.join(args.out, name + ".txt"), "w") as f:
                    f.write("exit code %s\n%s" % (code, output[-20000:]))
                print("%s: %s (exit code %s) from %s -> %s" %
                      (compiler, ", ".join(kinds), code, os.path.relpath(seed_path, ROOT),
                       os.path.join(args.out, name)), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d compile(s), %d finding(s)" % (compiles, findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
