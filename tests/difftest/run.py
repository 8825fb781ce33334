#!/usr/bin/env python3
"""Runs generated programs through every C compiler configuration as a
user's build does (compiler, lintrel_picmicro with the core's library, the
HEX in gpsim) and compares the 16 result bytes with the host's.

Outcomes: pass, wrong (bytes differ), dnf (the end marker never written),
compile, link (failures), crash (a tool died of a signal), hang (a tool
outlived its time), nofit (the program does not fit the device), gpsim
(gpsim's own fault, see gpsim_indf_fault: not a failure of ours).

usage: run.py --bin DIR (--seeds A-B | --sample FILE) [--configs REGEX]
              [--all-levels] [-j N] [--out DIR] [--no-FEATURE...]
              [--find-passing N] [--include ardix.h] [--reduce]
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402

# device -> gpsim's name, the core's run-time library, 14-bit core, enhanced
DEVICES = {
    "PIC18F452": ("p18f452", "libc.pic18.lib", False, False),
    "PIC16F877A": ("p16f877a", "libc.pic16.lib", True, False),
    "PIC16F1825": ("p16f1825", "libc.pic16x.lib", True, True),
    "PIC16F1823": ("p16f1823", "libc.pic16x.lib", True, True),
}
# Where res lies on a device that has no bank 2 (the PIC16F1823: bank 1).
RESULTS_AT = {"PIC16F1823": 0xA0}
CONFIGS = [
    ("ardix++_pic18", "PIC18F452"), ("ardix_pic18", "PIC18F452"), ("halcyra_pic18", "PIC18F452"),
    ("ardix++_pic16", "PIC16F877A"), ("ardix_pic16", "PIC16F877A"),
    ("halcyra_pic16", "PIC16F877A"),
    ("ardix++_pic16", "PIC16F1825"), ("ardix_pic16", "PIC16F1825"),
    ("halcyra_pic16", "PIC16F1825"),
]
# Run only when named with --config: the enhanced device with the least RAM.
NAMED_CONFIGS = [("ardix++_pic16", "PIC16F1823"), ("ardix_pic16", "PIC16F1823"),
                 ("halcyra_pic16", "PIC16F1823")]
# level -> (compiler options, linker options)
LEVELS = {"O0": (["-O0"], []), "def": ([], [])}
EXTRA_LEVELS = {"O1": (["-O1"], []), "Oa": (["-Oa"], []), "L0": ([], ["-O0"])}
OUTCOMES = ["pass", "wrong", "dnf", "compile", "link", "crash", "hang", "nofit", "gpsim"]
# outcomes that are no fault of the tool-chain
NOT_FAILURES = ("pass", "gpsim")
NOFIT = re.compile(r"Too much code to fit in ROM|No remaining RAM block|do not fit in the access "
                   r"RAM|RAM overflow|not enough RAM|does not fit", re.I)
TOOL_SECONDS = 90
CYCLES = 3000000


def config_name(compiler, device):
    return "%s@%s" % (compiler, device)


def family(compiler):
    return "halcyra" if compiler.startswith("halcyra") else "ardix"


class Program:
    """A seed and the features turned off."""

    def __init__(self, seed, no=()):
        self.seed, self.no = int(seed), tuple(no)

    @property
    def key(self):
        return str(self.seed) + "".join(" --no-" + n for n in self.no)

    @property
    def stem(self):
        return "s%d%s" % (self.seed, "".join("_" + n for n in self.no))

    def text(self, fam, pic16=False, include="system.h"):
        return gen.generate(self.seed, fam, pic16, self.no, include=include)


def run_tool(argv, cwd, seconds=TOOL_SECONDS):
    """(status, output): status is the exit code, 'hang' or 'crash'."""
    try:
        p = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, start_new_session=True)
    except OSError as e:
        return "crash", "cannot start %s: %s" % (argv[0], e)
    try:
        out, _ = p.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, _ = p.communicate()
        return "hang", out.decode("latin-1")
    text = out.decode("latin-1")
    if p.returncode < 0:
        return "crash", text + "\n[killed by signal %d]" % -p.returncode
    return p.returncode, text


# ---------------------------------------------------------------- host


def host_bytes(text, folder):
    """The 17 bytes the host computes, or (None, why) when the program is
    not well defined: UBSan fired or -O0 and -O2 disagree."""
    src = os.path.join(folder, "host.c")
    with open(src, "w") as f:
        f.write(text)
    runs = []
    for name, flags in (("host0", ["-O0", "-fsanitize=undefined", "-fno-sanitize-recover"]),
                        ("host2", ["-O2"])):
        status, out = run_tool(["gcc", "-std=c99", "-w", "-fwrapv"] + flags +
                               ["-o", name, "host.c"], folder)
        if status != 0:
            return None, "host build failed: " + out[:2000]
        status, out = run_tool([os.path.join(folder, name)], folder, 20)
        if status != 0:
            return None, "host run %s failed (%s): %s" % (name, status, out[:500])
        runs.append(out.split())
    if runs[0] != runs[1] or len(runs[0]) != 17:
        return None, "host runs disagree: %s / %s" % (runs[0], runs[1])
    return [int(x) for x in runs[0]], ""


# ---------------------------------------------------------------- target


BANNER = re.compile(r"^(failure|success|Support the developers|Copyright|https?:|Lintrel|Tarvix|"
                    r"Links objects|Ardix|Halcyra|Building|Memory Usage|=+$|RAM available|"
                    r"Heap size|ROM available)")


def first_message(text):
    """The line that says what went wrong: the first error-like one, else
    the last one that is not a banner or a bare verdict."""
    lines = [l.strip() for l in text.splitlines() if l.strip() and not BANNER.match(l.strip())]
    # the most telling first: an internal error, an operand refused, any error
    for pattern in (r"internal error|exception|throws|Unrecognised",
                    r"invalid operand|Too much|No remaining|undefined",
                    r"error|invalid|cannot|can't|unknown|fault|abort"):
        for line in lines:
            if re.search(pattern, line, re.I):
                return line[:300]
    return lines[-1][:300] if lines else ""


def simulate(hex_path, processor, address, folder, cycles=CYCLES):
    script = os.path.join(folder, "run.stc")
    with open(script, "w") as f:
        f.write("break c %d\nrun\n" % cycles)
        for k in range(17):
            f.write("reg(0x%X)\n" % (address + k))
        f.write("quit\n")
    status, out = run_tool(["gpsim", "-i", "-p", processor, "-c", script, hex_path], folder)
    if status != 0:
        return status, None, out
    values = [int(v, 16) for v in re.findall(r"\] = \$([0-9a-fA-F]+)", out)]
    if len(values) != 17:
        return "crash", None, "gpsim answered %d of 17 reads:\n%s" % (len(values), out[-2000:])
    return 0, values, out


def hex_words(path):
    """The program memory words of an Intel HEX file (PIC18: below the ID and
    configuration space)."""
    data, base = {}, 0
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line.startswith(":"):
                continue
            raw = bytes.fromhex(line[1:])
            count, addr, kind = raw[0], (raw[1] << 8) | raw[2], raw[3]
            if kind == 4:
                base = ((raw[4] << 8) | raw[5]) << 16
            elif kind == 0:
                for k in range(count):
                    data[base + addr + k] = raw[4 + k]
    return [data.get(a, 0xFF) | (data.get(a + 1, 0xFF) << 8)
            for a in range(0, max([a for a in data if a < 0x200000] or [0]) + 2, 2)]


INDIRECT_REGISTERS = frozenset(range(0xDB, 0xE0)) | frozenset(range(0xE3, 0xE8)) | \
    frozenset(range(0xEB, 0xF0))


def gpsim_indf_fault(bin_dir, hex_path, device, address, folder, expected, cycles=CYCLES):
    """True when a PIC18 program that gpsim gets wrong uses BCF or BSF on a
    register that reaches memory through an FSR and simrun, run the same
    way, gives the host's bytes. gpsim's BCF/BSF there do not modify the
    byte they write: on INDFn they take the value last read through FSRn's
    indirect registers once a POSTINCn, POSTDECn or PREINCn access has moved
    it (an LFSR or FSR write in between hides the fault), and on PREINCn
    they take the byte FSRn points at before the step. The compilers' code
    for bit-fields, member updates and pointer-walks meets both:
        LFSR 0,0x100 / MOVF POSTINC0,W / BCF INDF0,7  -> writes 0x100's
        value with bit 7 cleared to 0x101
        LFSR 0,0x100 / BCF PREINC0,7                  -> the same"""
    # BCF 1001 bbba ffff ffff / BSF 1000 bbba ffff ffff, access bank, f one
    # of the registers that reach memory through an FSR: INDFn, POSTINCn,
    # POSTDECn, PREINCn, PLUSWn (0xEB-0xEF, 0xE3-0xE7, 0xDB-0xDF)
    if not any((w >> 12) in (8, 9) and not (w & 0x100) and (w & 0xFF) in INDIRECT_REGISTERS
               for w in hex_words(os.path.join(folder, hex_path))):
        return False
    argv = [os.path.join(bin_dir, "simrun"), "-t", device, "-c", str(cycles), "-r",
            ",".join("0x%X" % (address + k) for k in range(17)), hex_path]
    status, out = run_tool(argv, folder)
    keep_output(folder, "simrun.txt", argv, out)
    values = [int(v, 16) for v in re.findall(r"^0x[0-9A-Fa-f]+ 0x([0-9A-Fa-f]+)$", out, re.M)]
    return status == 0 and values[:16] == expected[:16] and values[16:] == [0xA5]


def keep_output(folder, name, argv, out):
    with open(os.path.join(folder, name), "w") as f:
        f.write(" ".join(argv) + "\n" + out)


def run_config(text, compiler, device, level, bin_dir, folder, expected, pic16_at,
               compile_extra=(), link_extra=()):
    """One program through one configuration in `folder`: a result dict."""
    processor, library, pic16, enhanced = DEVICES[device]
    folder = os.path.abspath(folder)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "main.c"), "w") as f:
        f.write(text)
    copts, lopts = (LEVELS.get(level) or EXTRA_LEVELS[level])
    argv = [os.path.join(bin_dir, compiler)]
    if enhanced:
        argv.append("-16x")  # as the IDE's build passes it for the enhanced core
    argv += ["-t", device] + copts + list(compile_extra) + ["main.c"]
    result = {"expected": expected}
    status, out = run_tool(argv, folder)
    keep_output(folder, "compile.txt", argv, out)
    result["compile_output"] = out[-6000:]
    if status != 0 or not os.path.exists(os.path.join(folder, "main.obj")):
        result["outcome"] = status if status in ("hang", "crash") else (
            "nofit" if NOFIT.search(out) else "compile")
        result["message"] = first_message(out)
        return result
    largv = [os.path.join(bin_dir, "lintrel_picmicro"), "-t", device, "-ld",
             os.path.join(bin_dir, "lib")]
    if family(compiler) == "ardix":
        largv.append(library)
    largv += ["main.obj", "-p", "main"] + lopts + list(link_extra)
    status, out = run_tool(largv, folder)
    keep_output(folder, "link.txt", largv, out)
    result["link_output"] = out[-6000:]
    if status != 0 or not os.path.exists(os.path.join(folder, "main.hex")):
        result["outcome"] = status if status in ("hang", "crash") else (
            "nofit" if NOFIT.search(out) else "link")
        result["message"] = first_message(out)
        return result
    status, values, out = simulate("main.hex", processor, pic16_at, folder)
    keep_output(folder, "gpsim.txt", ["gpsim", "-p", processor], out)
    if status != 0:
        result["outcome"] = status if status in ("hang", "crash") else "crash"
        result["message"] = "gpsim: " + first_message(out)
        return result
    result["got"] = values
    if values[16] != 0xA5:
        result["outcome"] = "dnf"
        result["message"] = "end marker 0x%02X" % values[16]
    elif values[:16] != expected[:16]:
        result["outcome"] = "wrong"
        result["message"] = "bytes %s" % ",".join(
            str(k) for k in range(16) if values[k] != expected[k])
    else:
        result["outcome"] = "pass"
        result["message"] = ""
    if result["outcome"] in ("wrong", "dnf") and not pic16 and gpsim_indf_fault(
            bin_dir, "main.hex", device, pic16_at, folder, expected):
        result["outcome"] = "gpsim"
        result["message"] = ("gpsim's BCF/BSF on INDFn after a moving FSR access; simrun gives "
                             "the host's bytes")
    return result


def run_program(prog, configs, levels, bin_dir, work, include="system.h", keep=False):
    """Every configuration and level of one program: [(config, level, result)],
    or None when the host drops the program."""
    folder = os.path.join(work, prog.stem)
    os.makedirs(folder, exist_ok=True)
    expected, why = host_bytes(prog.text("host"), folder)
    if expected is None:
        shutil.rmtree(folder, ignore_errors=True)
        return None, why
    out = []
    for compiler, device in configs:
        pic16 = DEVICES[device][2]
        text = prog.text(family(compiler), pic16, include)
        at = RESULTS_AT.get(device, 0x120 if pic16 else 0x100)
        if device in RESULTS_AT:
            text = text.replace("unsigned char res[16] @ 0x120;", "unsigned char res[16] @ 0x%X;" % at, 1)
            text = text.replace("unsigned char done @ 0x130;", "unsigned char done @ 0x%X;" % (at + 16), 1)
        for level in levels:
            sub = os.path.join(folder, "%s_%s_%s" % (compiler, device, level))
            r = run_config(text, compiler, device, level, bin_dir, sub, expected, at)
            r["source"] = text
            out.append((config_name(compiler, device), level, r))
            if r["outcome"] == "pass" and not keep:
                shutil.rmtree(sub, ignore_errors=True)
    if not keep and all(r["outcome"] == "pass" for _, _, r in out):
        shutil.rmtree(folder, ignore_errors=True)
    return out, ""


# ---------------------------------------------------------------- campaigns


def read_sample(path):
    """The sample file: program lines 'SEED [--no-FEATURE...]' and
    'config COMPILER@DEVICE' lines; '#' begins a comment."""
    programs, configs = [], []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] == "config":
                compiler, device = words[1].split("@")
                configs.append((compiler, device))
            else:
                programs.append(Program(words[0], [w[5:] for w in words[1:]]))
    return programs, configs


def parse_seeds(text):
    if "-" in text:
        a, b = text.split("-")
        return list(range(int(a), int(b) + 1))
    return [int(text)]


def signature(config, outcome, message):
    # numbers and names in a message vary from program to program
    m = re.sub(r"0x[0-9A-Fa-f]+|\b\d+\b", "N", message or "")
    m = re.sub(r"'[^']*'", "'...'", m)
    m = re.sub(r"\bmain\.c\b", "", m)
    return "%s | %s | %s" % (config, outcome, m.strip()[:160])


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin", required=True, help="the build's bin folder")
    ap.add_argument("--seeds", help="A-B or one seed")
    ap.add_argument("--sample", help="a sample file of seeds and configurations")
    ap.add_argument("--configs", default="", help="a regular expression over COMPILER@DEVICE")
    ap.add_argument("--config", action="append", default=[], help="one COMPILER@DEVICE exactly")
    ap.add_argument("--levels", default="O0,def")
    ap.add_argument("--all-levels", action="store_true", help="also -O1, -Oa, linker -O0")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--out", help="a folder to keep failures and results in")
    ap.add_argument("--keep", action="store_true", help="keep the folders of passes too")
    ap.add_argument("--include", default="system.h")
    ap.add_argument("--find-passing", type=int, default=0, metavar="N",
                    help="print the first N seeds that pass in every configuration")
    ap.add_argument("--reduce", action="store_true", help="reduce every failure kept")
    ap.add_argument("--quiet", action="store_true")
    args, rest = ap.parse_known_args()
    no = []
    for r in rest:
        if not r.startswith("--no-") or r[5:] not in gen.FEATURES:
            ap.error("unknown option " + r)
        no.append(r[5:])

    args.bin = os.path.abspath(args.bin)
    configs = CONFIGS
    programs = []
    if args.sample:
        programs, sample_configs = read_sample(args.sample)
        configs = sample_configs or CONFIGS
    if args.seeds:
        programs += [Program(s, no) for s in parse_seeds(args.seeds)]
    if args.configs:
        configs = [c for c in configs if re.search(args.configs, config_name(*c))]
    if args.config:
        configs = [c for c in configs + NAMED_CONFIGS if config_name(*c) in args.config]
    levels = args.levels.split(",")
    if args.all_levels:
        levels += list(EXTRA_LEVELS)
    if not programs or not configs:
        ap.error("no programs or no configurations")
    missing = [p for p in {c for c, _ in configs} | {"lintrel_picmicro"}
               if not os.path.exists(os.path.join(args.bin, p))]
    if missing:
        ap.error("not in %s: %s" % (args.bin, ", ".join(sorted(missing))))

    out_dir = os.path.abspath(args.out or tempfile.mkdtemp(prefix="difftest_"))
    work = os.path.join(out_dir, "work")
    os.makedirs(work, exist_ok=True)
    results_path = os.path.join(out_dir, "results.jsonl")
    if os.path.exists(results_path):
        os.remove(results_path)
    lock = threading.Lock()
    table = {config_name(*c): {o: 0 for o in OUTCOMES} for c in configs}
    groups = {}
    dropped = [0]
    passing = []
    failed_any = [False]

    def one(prog):
        res, why = run_program(prog, configs, levels, args.bin, work, args.include, args.keep)
        with lock:
            if res is None:
                dropped[0] += 1
                if not args.quiet:
                    print("dropped %s: %s" % (prog.key, why[:200]), flush=True)
                return
            ok = True
            with open(results_path, "a") as f:
                for config, level, r in res:
                    table[config][r["outcome"]] += 1
                    rec = {"program": prog.key, "seed": prog.seed, "no": list(prog.no),
                           "config": config, "level": level, "outcome": r["outcome"],
                           "message": r["message"], "expected": r["expected"][:16],
                           "got": (r.get("got") or [])[:16],
                           "folder": os.path.join(work, prog.stem, "%s_%s" % (
                               config.replace("@", "_"), level))}
                    f.write(json.dumps(rec) + "\n")
                    if r["outcome"] not in NOT_FAILURES:
                        ok = False
                        sig = signature(config, r["outcome"], r["message"])
                        groups.setdefault(sig, []).append("%s %s" % (prog.key, level))
                        if not args.quiet:
                            print("%-40s %-4s %-8s %s" % (prog.key + " " + config, level,
                                                          r["outcome"], r["message"][:120]),
                                  flush=True)
            if ok:
                passing.append(prog.key)
            else:
                failed_any[0] = True

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as pool:
        if args.find_passing:
            it = iter(programs)
            pending = set()
            while True:
                while len(pending) < args.j * 2:
                    try:
                        pending.add(pool.submit(one, next(it)))
                    except StopIteration:
                        break
                if not pending or len(passing) >= args.find_passing:
                    break
                done, pending = concurrent.futures.wait(
                    pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for p in pending:
                p.result()
        else:
            list(pool.map(one, programs))

    print_report(table, groups, dropped[0], levels)
    with open(os.path.join(out_dir, "summary.json"), "w") as f:
        json.dump({"table": table, "groups": groups, "dropped": dropped[0]}, f, indent=1)
    if args.find_passing:
        print("passing in every configuration:")
        for key in sorted(passing, key=lambda k: int(k.split()[0]))[:args.find_passing]:
            print(key)
    if args.reduce:
        import reduce as reducer
        reducer.reduce_all(results_path, args.bin, out_dir, args.j, args.include)
    if not args.out:
        shutil.rmtree(out_dir, ignore_errors=True)
    else:
        print("results in %s" % out_dir)
    if args.find_passing:
        return 0
    # a sample program the host drops is a broken sample
    return 1 if failed_any[0] or (args.sample and dropped[0]) else 0


def print_report(table, groups, dropped, levels):
    print("\n%-28s" % "configuration" + "".join("%8s" % o for o in OUTCOMES))
    for config, row in table.items():
        print("%-28s" % config + "".join("%8d" % row[o] for o in OUTCOMES))
    print("(levels %s; %d programs dropped by the host check)" % (",".join(levels), dropped))
    if groups:
        print("\nfailure signatures:")
        for sig, items in sorted(groups.items(), key=lambda kv: -len(kv[1])):
            print("%4d  %s\n      e.g. %s" % (len(items), sig, ", ".join(items[:4])))


if __name__ == "__main__":
    sys.exit(main())
