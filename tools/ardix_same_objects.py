#!/usr/bin/env python3
"""Compiles one corpus with two sets of Ardix compilers and compares the
objects byte for byte, with the exit codes and messages: the check that a
change meant to make the compilers faster left every generated object as it
was.

The corpus: every .c under tests/ and the Ardix test and run-time sources,
every .bas there for zorbel_pic18 (PIC18F452) and zorbel_pic16 (PIC16F877A),
the random tester's programs for the seeds given, and generated large
functions (long statement runs, deep nested calls, long sums, a long string
literal, deep nested indexes in C and BASIC, a long file). Each goes through ardix_pic18, ardix++_pic18 (PIC18F452)
and ardix_pic16 (PIC16F877A; PIC16F1825 with -16x too, except for the
tester's programs) at -O0, the default level, -O1 and -Oa. The reference results are kept in the cache folder, keyed by the
source, the compiler and its options, so later runs compile only with the new
compilers.

An object records where its compiler was installed, so both sets run from one
place: each is copied in turn to WORK/bin (with its libraries) and run there.

With --images, an object that differs is linked as it was and as it is
now (the reference folder's linker and the core's run-time library) and
the two HEX images are compared: for a change that may renumber the
compiler's temporaries but must not change the code.

usage: tools/ardix_same_objects.py --ref DIR --bin DIR [--seeds 1-200] [-j N]
                                   [--work DIR] [--no-large] [--only REGEX]
                                   [--levels O0,def,O1,Oa] [--images]
Exit status 0 when every object, exit code and message is the same (with
--images: when every differing object links to the same image).
"""

import argparse
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "difftest"))
import gen  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "bench"))
import ardix_growth_source as shapes  # noqa: E402

# name, compiler, options, whether the source is the 14-bit core's variant
CONFIGS = [
    ("c18", "ardix_pic18", ["-t", "PIC18F452"], False),
    ("cpp18", "ardix++_pic18", ["-t", "PIC18F452"], False),
    ("c16", "ardix_pic16", ["-t", "PIC16F877A"], True),
    ("c16x", "ardix_pic16", ["-16x", "-t", "PIC16F1825"], True),
    # The BASIC compilers share the Ardix semantics and code generation.
    ("bas18", "zorbel_pic18", ["-t", "PIC18F452"], False),
    ("bas16", "zorbel_pic16", ["-t", "PIC16F877A"], True),
]
C_CONFIGS = ["c18", "cpp18", "c16", "c16x"]
# The device and run-time library an object of a configuration links with.
LINKS = {"c18": ("PIC18F452", "libc.pic18.lib"), "cpp18": ("PIC18F452", "libc.pic18.lib"),
         "bas18": ("PIC18F452", "libc.pic18.lib"), "c16": ("PIC16F877A", "libc.pic16.lib"),
         "bas16": ("PIC16F877A", "libc.pic16.lib"), "c16x": ("PIC16F1825", "libc.pic16x.lib")}
BASIC_CONFIGS = ["bas18", "bas16"]
LEVELS = {"O0": ["-O0"], "def": [], "O1": ["-O1"], "Oa": ["-Oa"]}
SECONDS = 1800


def large_sources():
    """(name, text, which configurations) of the generated large files."""
    both = C_CONFIGS
    only18 = ["c18", "cpp18"]
    out = []
    for n in (60, 120, 240):
        out.append(("statements%d" % n, shapes.statements(n), both))
    for n in (100, 300):
        out.append(("mixed%d" % n, shapes.mixed(n), both))
    out.append(("calls100", shapes.calls(100), both))
    out.append(("calls300", shapes.calls(300), both))
    out.append(("sum400", shapes.sum_of(400), both))
    out.append(("string3000", shapes.string(3000), both))
    out.append(("array_string200", shapes.array_string(200), both))
    out.append(("array_string3000", shapes.array_string(3000), both))
    out.append(("index6", shapes.index(6), both))
    out.append(("index300", shapes.index(300), both))
    out.append(("index_bas300.bas", shapes.index_bas(300), BASIC_CONFIGS))
    out.append(("pointer60", shapes.pointer(60), both))
    out.append(("conditional100", shapes.conditional(100), both))
    out.append(("whiles60", shapes.whiles(60), both))
    out.append(("file1000", shapes.file_of(1000), only18))
    return out


def collect(args, work):
    """[(name, directory, file, configurations)]"""
    src = os.path.join(work, "src")
    os.makedirs(src, exist_ok=True)
    cases = []
    roots = ["tests", "compilers/ardix/testdata", "compilers/ardix/runtime", "examples"]
    for root in roots:
        for folder, _, files in sorted(os.walk(os.path.join(ROOT, root))):
            for f in sorted(files):
                configs = {".c": C_CONFIGS, ".bas": BASIC_CONFIGS}.get(os.path.splitext(f)[1])
                if configs:
                    rel = os.path.relpath(os.path.join(folder, f), ROOT)
                    cases.append((rel, folder, f, configs))

    def put(name, text):
        file = name if name.endswith(".bas") else name + ".c"
        with open(os.path.join(src, file), "w") as out:
            out.write(text)
        return file

    a, b = (int(x) for x in args.seeds.split("-"))
    for seed in range(a, b + 1):
        cases.append(("seed%d" % seed, src, put("seed%d" % seed, gen.generate(seed, "ardix", False)),
                      ["c18", "cpp18"]))
        cases.append(("seed%d_16" % seed, src,
                      put("seed%d_16" % seed, gen.generate(seed, "ardix", True)), ["c16"]))
    if not args.no_large:
        for name, text, configs in large_sources():
            cases.append((name, src, put(name, text), configs))
    if args.only:
        cases = [c for c in cases if re.search(args.only, c[0])]
    return cases


def stage(source, place):
    """Copies the compilers of `source` to `place`, where every run takes place."""
    shutil.rmtree(place, ignore_errors=True)
    shutil.copytree(source, place, symlinks=True)


def compile_one(bin_dir, compiler, options, folder, file):
    """(exit code, messages, object bytes or None)"""
    out_dir = tempfile.mkdtemp(prefix="obj", dir=os.environ.get("TMPDIR", "/tmp"))
    try:
        argv = [os.path.join(bin_dir, compiler)] + options + ["-obj", out_dir, file]
        env = dict(os.environ, LD_LIBRARY_PATH=bin_dir)  # not the libraries of its build tree
        try:
            p = subprocess.run(argv, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               timeout=SECONDS, env=env)
            rc, text = p.returncode, p.stdout
        except subprocess.TimeoutExpired:
            rc, text = "timeout", b""
        obj = os.path.join(out_dir, os.path.splitext(file)[0] + ".obj")
        data = open(obj, "rb").read() if os.path.exists(obj) else None
        return rc, text, data
    finally:
        shutil.rmtree(out_dir, ignore_errors=True)


def key_of(folder, file, compiler, options):
    h = hashlib.sha256()
    with open(os.path.join(folder, file), "rb") as f:
        h.update(f.read())
    h.update(("\0%s\0%s\0%s" % (compiler, " ".join(options), file)).encode())
    return h.hexdigest()[:32]


def cached(cache, key):
    stem = os.path.join(cache, key)
    if not os.path.exists(stem + ".rc"):
        return None
    rc = open(stem + ".rc").read().strip()
    rc = int(rc) if rc.lstrip("-").isdigit() else rc
    text = open(stem + ".out", "rb").read()
    data = open(stem + ".obj", "rb").read() if os.path.exists(stem + ".obj") else None
    return rc, text, data


def job_argv(job):
    case, config, level = job
    _, compiler, options, _ = next(c for c in CONFIGS if c[0] == config)
    return case[1], case[2], compiler, options + LEVELS[level]


def make_reference(place, cache, job):
    folder, file, compiler, options = job_argv(job)
    stem = os.path.join(cache, key_of(folder, file, compiler, options))
    rc, text, data = compile_one(place, compiler, options, folder, file)
    if data is not None:
        with open(stem + ".obj", "wb") as f:
            f.write(data)
    with open(stem + ".out", "wb") as f:
        f.write(text)
    with open(stem + ".rc", "w") as f:  # written last: marks the entry complete
        f.write(str(rc))


def image_of(ref, config, file, data):
    """The HEX image the object links to, or None where it does not link."""
    device, lib = LINKS[config]
    out_dir = tempfile.mkdtemp(prefix="img", dir=os.environ.get("TMPDIR", "/tmp"))
    try:
        stem = os.path.splitext(file)[0]
        with open(os.path.join(out_dir, stem + ".obj"), "wb") as f:
            f.write(data)
        argv = [os.path.join(ref, "lintrel_picmicro"), "-t", device, "-ld",
                os.path.join(ref, "lib"), lib, stem + ".obj", "-p", stem]
        try:
            subprocess.run(argv, cwd=out_dir, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=SECONDS)
        except subprocess.TimeoutExpired:
            return None
        hex_file = os.path.join(out_dir, stem + ".hex")
        return open(hex_file, "rb").read() if os.path.exists(hex_file) else None
    finally:
        shutil.rmtree(out_dir, ignore_errors=True)


def check(place, cache, job, images=None):
    folder, file, compiler, options = job_argv(job)
    want = cached(cache, key_of(folder, file, compiler, options))
    got = compile_one(place, compiler, options, folder, file)
    what = []
    if want[0] != got[0]:
        what.append("exit %s, was %s" % (got[0], want[0]))
    if want[2] != got[2]:
        if want[2] and got[2] and images:
            was = image_of(images, job[1], file, want[2])
            now = image_of(images, job[1], file, got[2])
            if was is not None and was == now:
                what.append("object differs, image same")
            else:
                what.append("object differs, image %s" %
                            ("differs" if was is not None and now is not None else "missing"))
        else:
            what.append("object differs" if want[2] and got[2] else
                        "object %s" % ("missing" if want[2] else "new"))
    if want[1] != got[1]:
        what.append("messages differ")
    case, config, level = job
    return "%s %s %s" % (case[0], config, level), what, want[2] is not None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--ref", required=True, help="reference compilers' folder (a build/bin)")
    ap.add_argument("--bin", required=True, help="the compilers under test")
    ap.add_argument("--seeds", default="1-200")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--work", default="/tmp/ardix-same-objects")
    ap.add_argument("--no-large", action="store_true", help="leave out the generated large files")
    ap.add_argument("--only", help="cases whose name matches")
    ap.add_argument("--levels", default=",".join(LEVELS))
    ap.add_argument("--images", action="store_true",
                    help="link differing objects and compare their HEX images")
    args = ap.parse_args()
    args.ref, args.bin = os.path.abspath(args.ref), os.path.abspath(args.bin)
    cache = os.path.join(args.work, "ref")
    place = os.path.join(args.work, "bin")
    os.makedirs(cache, exist_ok=True)
    cases = collect(args, args.work)
    levels = args.levels.split(",")
    jobs = [(c, cfg, lv) for c in cases for cfg in c[3] for lv in levels]
    # The largest first, so that the pool does not end on one long compile.
    jobs.sort(key=lambda j: -os.path.getsize(os.path.join(j[0][1], j[0][2])))
    missing = [j for j in jobs if cached(cache, key_of(*job_argv(j))) is None]
    if missing:
        print("%d reference compiles" % len(missing), flush=True)
        stage(args.ref, place)
        with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
            list(pool.map(lambda j: make_reference(place, cache, j), missing))
    stage(args.bin, place)
    differing, objects, same_images = [], 0, 0
    images = args.ref if args.images else None
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        for label, what, had_object in pool.map(lambda j: check(place, cache, j, images), jobs):
            objects += had_object
            if what == ["object differs, image same"]:
                same_images += 1
            elif what:
                differing.append(label)
            if what:
                print("DIFF %s: %s" % (label, "; ".join(what)), flush=True)
    print("%d compiles (%d sources, %d with an object): %d differ" %
          (len(jobs), len(cases), objects, len(differing) + same_images))
    if args.images:
        print("%d differ only in the object, their images the same" % same_images)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
