#!/usr/bin/env python3
"""Compare the objects two builds of the Halcyra compilers write.

Compiles one corpus with the reference binaries (--ref) and with the ones
under test (--new): every Halcyra fixture .c of the source tree, the test
programs of tests/programs and tests/results, random tester programs
(tests/difftest/gen.py --family halcyra, one per seed) and generated large
functions (switches, long sums, if/else-if chains). Each file is compiled
alone with -s1 by halcyra_pic18 and halcyra_pic16, at -O0 and at the
default level, and the objects are compared byte for byte, together with
the exit status and the messages. An object names the system header by
its path in the binary folder, so each side is first copied to one and the
same staging folder and compiled from there, one side after the other.

With --dumps, objects whose bytes differ are compared again through
halcyra_objdump, which numbers the object ids in the order they appear: a
change that makes the compiler build fewer objects of its own (the ids are
one process-wide count) gives other ids but the same listing.

Prints one line per difference and a summary; the exit status is 1 when
anything differs. The reference side is kept in --cache, so that a second
run against a changed build compiles only the new side.

Example:
  tools/halcyra_determinism.py --ref /tmp/ref-bin --new build/bin -j4
"""
import argparse
import concurrent.futures
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
COMPILERS = ("halcyra_pic18", "halcyra_pic16")
LEVELS = ("-O0", "")


def switch_source(cases):
    lines = ["int x;", "int y;", "void f(void) {", "  switch (x) {"]
    lines += ["  case %d: y = %d; break;" % (i, i * 3 + 1) for i in range(cases)]
    lines += ["  default: y = -1;", "  }", "}"]
    return "\n".join(lines) + "\n"


def sum_source(terms):
    return "int x;\nvoid f(void) {\n  x = x" + "+x" * (terms - 1) + ";\n}\n"


def chain_source(arms):
    lines = ["int x;", "int y;", "void f(void) {", "  if (x == 0) y = 0;"]
    lines += ["  else if (x == %d) y = %d;" % (i, i) for i in range(1, arms)]
    lines += ["  else y = -1;", "}"]
    return "\n".join(lines) + "\n"


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if not part:
            continue
        if "-" in part:
            low, high = part.split("-")
            seeds += range(int(low), int(high) + 1)
        else:
            seeds.append(int(part))
    return seeds


def build_corpus(folder, seeds, large, jobs):
    """Writes the corpus into folder; answers {compiler: [file names]}."""
    shared = []
    fixtures = sorted((ROOT / "compilers" / "halcyra").rglob("*.c"))
    for sub in ("tests/programs", "tests/results"):
        fixtures += sorted((ROOT / sub).glob("*.c"))
    for path in fixtures:
        relative = path.relative_to(ROOT)
        name = "fx_" + str(relative).replace("/", "_")
        shutil.copyfile(path, folder / name)
        shared.append(name)
    for kind, sizes, make in (("switch", large, switch_source), ("sum", large, sum_source),
                              ("chain", large, chain_source)):
        for size in sizes:
            name = "big_%s%d.c" % (kind, size)
            (folder / name).write_text(make(size))
            shared.append(name)
    corpus = {compiler: list(shared) for compiler in COMPILERS}
    gen = ROOT / "tests" / "difftest" / "gen.py"

    def generate(seed, compiler, extra):
        name = "gen_%s_%d.c" % (compiler[-5:], seed)
        text = subprocess.run([sys.executable, str(gen), "--family", "halcyra"] + extra +
                              [str(seed)], check=True, capture_output=True, text=True).stdout
        (folder / name).write_text(text)
        return compiler, name

    requests = [(seed, compiler, extra) for seed in seeds
                for compiler, extra in (("halcyra_pic18", []), ("halcyra_pic16", ["--pic16"]))]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for compiler, name in pool.map(lambda request: generate(*request), requests):
            corpus[compiler].append(name)
    return corpus


STAGE = pathlib.Path(tempfile.gettempdir()) / "halcyra-determinism-stage" / "bin"


def stage(bin_dir):
    """Copies what the compilers read to STAGE; answers STAGE."""
    shutil.rmtree(STAGE, ignore_errors=True)
    STAGE.mkdir(parents=True)
    source = pathlib.Path(bin_dir)
    for name in COMPILERS + ("pp", "halcyra_objdump"):
        shutil.copy2(source / name, STAGE / name)
    # The device data library is loaded from the compilers' own folder.
    for library in source.glob("*.so"):
        shutil.copy2(library, STAGE / library.name)
    for name in ("include", "config", "lib"):
        if (source / name).is_dir():
            shutil.copytree(source / name, STAGE / name)
    return STAGE


def fingerprint(bin_dir):
    """Tells reference builds apart in the cache."""
    digest = hashlib.sha1()
    for name in COMPILERS:
        digest.update((pathlib.Path(bin_dir) / name).read_bytes())
    return digest.hexdigest()[:12]


# The summary's compile time, wherever it stands: alone on its line, or
# after a message that did not end its line, as a refused file's can.
TIME = re.compile(r"\d+\.\d+ s: ((remote )?compilation )")


def without_times(text):
    """The messages without the compile times, which differ from run to run."""
    kept = []
    for line in text.splitlines():
        line = TIME.sub(r"\1", line)
        if not line.startswith(("compilation ", "remote compilation ")):
            kept.append(line)
    # Without the blank line the dropped summary leaves at the end: the
    # cached messages pass through here again when read, and must come out
    # as they went in.
    return "\n".join(kept).rstrip("\n")


def compile_one(bin_dir, compiler, level, source, out_dir, timeout):
    """Compiles source alone in a fresh folder; answers (status, messages, object bytes)."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="hdet-", dir=out_dir))
    try:
        shutil.copyfile(source, work / source.name)
        command = [str(pathlib.Path(bin_dir) / compiler), "-s1"]
        if level:
            command.append(level)
        command.append(source.name)
        try:
            done = subprocess.run(command, cwd=work, capture_output=True, timeout=timeout)
            status = done.returncode
            text = (done.stdout + done.stderr).decode("latin-1")
        except subprocess.TimeoutExpired:
            status, text = "timeout", ""
        obj = work / (source.stem + ".obj")
        data = obj.read_bytes() if obj.exists() else None
        return status, without_times(text), data
    finally:
        shutil.rmtree(work, ignore_errors=True)


def cache_path(args, compiler, level, source):
    key = hashlib.sha1(source.read_bytes()).hexdigest()[:16]
    # "-t": messages kept without their times; older caches dropped whole lines.
    return (pathlib.Path(args.cache) / (args.ref_print + "-t") / compiler / (level or "default") /
            (source.name + "." + key))


def load_cached(cache):
    status = cache.with_suffix(".status").read_text()
    messages = without_times(cache.with_suffix(".txt").read_text())
    data = cache.with_suffix(".obj").read_bytes() if cache.with_suffix(".obj").exists() else None
    return (int(status) if status.lstrip("-").isdigit() else status), messages, data


def reference_result(args, bin_dir, compiler, level, source, scratch):
    cache = cache_path(args, compiler, level, source)
    if cache.with_suffix(".done").exists():
        return
    status, messages, data = compile_one(bin_dir, compiler, level, source, scratch, args.timeout)
    cache.parent.mkdir(parents=True, exist_ok=True)
    cache.with_suffix(".status").write_text(str(status))
    cache.with_suffix(".txt").write_text(messages)
    if data is not None:
        cache.with_suffix(".obj").write_bytes(data)
    cache.with_suffix(".done").write_text("")


def check(args, bin_dir, compiler, level, source, scratch):
    ref = load_cached(cache_path(args, compiler, level, source))
    new = compile_one(bin_dir, compiler, level, source, scratch, args.timeout)
    label = "%s %s %s" % (compiler, level or "-O2", source.name)
    problems = []
    if ref[0] != new[0]:
        problems.append("exit status %s -> %s" % (ref[0], new[0]))
    if ref[1] != new[1]:
        problems.append("messages differ")
    if (ref[2] is None) != (new[2] is None):
        problems.append("object %s -> %s" % ("written" if ref[2] is not None else "none",
                                             "written" if new[2] is not None else "none"))
    elif ref[2] is not None and ref[2] != new[2]:
        if args.dumps and dump_of(bin_dir, ref[2], scratch) == dump_of(bin_dir, new[2], scratch):
            return label, problems, True, True
        problems.append("object bytes differ")
    return label, problems, ref[2] is not None, False


def dump_of(bin_dir, data, scratch):
    """halcyra_objdump's listing of an object: its content with the object
    ids numbered in the order they first appear."""
    with tempfile.NamedTemporaryFile(suffix=".obj", dir=scratch) as obj:
        obj.write(data)
        obj.flush()
        done = subprocess.run([str(pathlib.Path(bin_dir) / "halcyra_objdump"), obj.name],
                              capture_output=True)
        return done.returncode, done.stdout, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ref", required=True, help="folder of the reference binaries")
    parser.add_argument("--new", default=str(ROOT / "build" / "bin"),
                        help="folder of the binaries under test (default build/bin)")
    parser.add_argument("--seeds", default="0-199", help="tester seeds, e.g. 0-199 or 1,5,9")
    parser.add_argument("--large", default="300,600",
                        help="sizes of the generated switches, sums and chains ('' for none)")
    parser.add_argument("--cache", default=os.path.join(tempfile.gettempdir(),
                                                        "halcyra-determinism-ref"),
                        help="where the reference results are kept between runs")
    parser.add_argument("--timeout", type=int, default=900, help="seconds per compile")
    parser.add_argument("--levels", default="-O0,default",
                        help="the levels to compile at: -O0, default or both")
    parser.add_argument("--cached-only", action="store_true",
                        help="compare only the files the cache holds reference results of")
    parser.add_argument("--dumps", action="store_true",
                        help="objects whose bytes differ but whose dumps are equal (the same "
                             "content under other object ids) count as equal")
    parser.add_argument("-j", "--jobs", type=int, default=4)
    args = parser.parse_args()
    large = [int(size) for size in args.large.split(",") if size]

    scratch = pathlib.Path(tempfile.mkdtemp(prefix="halcyra-determinism-"))
    try:
        corpus_dir = scratch / "corpus"
        corpus_dir.mkdir()
        corpus = build_corpus(corpus_dir, parse_seeds(args.seeds), large, args.jobs)
        levels = ["" if level == "default" else level for level in args.levels.split(",")]
        tasks = [(compiler, level, corpus_dir / name)
                 for compiler in COMPILERS for level in LEVELS if level in levels
                 for name in corpus[compiler]]
        # The large files first, as they take longest; then the others by
        # their place in the corpus, taking every compiler and level in turn.
        places = {}
        for compiler in COMPILERS:
            for at, name in enumerate(corpus[compiler]):
                places[(compiler, name)] = at
        tasks.sort(key=lambda task: (not task[2].name.startswith("big_"),
                                     places[(task[0], task[2].name)]))
        args.ref_print = fingerprint(args.ref)
        if args.cached_only:
            tasks = [task for task in tasks
                     if cache_path(args, *task).with_suffix(".done").exists()]
        missing = [task for task in tasks
                   if not cache_path(args, *task).with_suffix(".done").exists()]
        if missing:
            print("compiling %d files with the reference" % len(missing), flush=True)
            bin_dir = stage(args.ref)
            with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
                for future in [pool.submit(reference_result, args, bin_dir, *task, scratch)
                               for task in missing]:
                    future.result()
        differing = 0
        objects = 0
        renumbered = 0
        bin_dir = stage(args.new)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = [pool.submit(check, args, bin_dir, compiler, level, source, scratch)
                       for compiler, level, source in tasks]
            for future in concurrent.futures.as_completed(futures):
                label, problems, had_object, same_dump = future.result()
                objects += had_object
                renumbered += same_dump
                if problems:
                    differing += 1
                    print("DIFFERS %s: %s" % (label, "; ".join(problems)), flush=True)
        summary = "%d compiles, %d objects compared, %d differing" % (len(tasks), objects,
                                                                      differing)
        if args.dumps:
            summary += " (%d of the equal ones under other object ids)" % renumbered
        print(summary)
        return 1 if differing else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
