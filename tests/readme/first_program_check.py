#!/usr/bin/env python3
"""Runs the command lines of the README's "First program" and "Compiling on a
build server" sections as a user copies them, in a scratch top folder whose
build/bin holds the build's programs, and checks what each run reads.

A block of compile lines only, right after a block that compiles, links and
runs, holds the other families' compile lines: each is run in place of that
block's first line, followed by the rest of it.

usage: first_program_check.py README BIN_DIR SCRATCH_DIR
"""
import os
import re
import shutil
import signal
import socket
import subprocess
import sys

SECTIONS = ("## First program", "## Compiling on a build server")
COMPILE = re.compile(r"^build/bin/(ardix|ardix\+\+|halcyra|zorbel)_pic1[68] ")
MARK = "@@command "


def sections_text(readme):
    lines = readme.split("\n")
    out, inside = [], False
    for line in lines:
        if line.startswith("## "):
            inside = line.strip() in SECTIONS
        if inside:
            out.append(line)
    return out


def code_blocks(lines):
    """Indented blocks, de-indented; blank lines inside a block belong to it."""
    blocks, current, blanks = [], [], 0
    for line in lines:
        if line.startswith("    "):
            current.extend([""] * blanks)
            blanks = 0
            current.append(line[4:])
        elif not line.strip() and current:
            blanks += 1
        else:
            if current:
                blocks.append(current)
            current, blanks = [], 0
    if current:
        blocks.append(current)
    return blocks


def commands(block):
    """The block's commands; a here-document stays with its command."""
    out, i = [], 0
    while i < len(block):
        command = [block[i]]
        if "<<'EOF'" in block[i]:
            i += 1
            while i < len(block) and block[i] != "EOF":
                command.append(block[i])
                i += 1
            command.append("EOF")
        out.append("\n".join(command))
        i += 1
    return out


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def scratch_top(bin_dir, scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    scratch_bin = os.path.join(scratch, "build", "bin")
    os.makedirs(scratch_bin)
    for name in os.listdir(bin_dir):
        source = os.path.join(bin_dir, name)
        # The server's settings, log and sessions lie beside the program it
        # runs as: a copy of its own keeps them out of the build.
        if name == "Drovex_Server":
            shutil.copy2(source, scratch_bin)
        elif not name.endswith(".ini") and not name.endswith(".log") and not name.endswith(".sqlite"):
            os.symlink(source, os.path.join(scratch_bin, name))
    return scratch


def script_of(command_list):
    # A server that a failed block leaves running is stopped with it.
    parts = ["set -e", "trap 'kill $(jobs -p) 2>/dev/null || true' EXIT"]
    for n, command in enumerate(command_list):
        parts.append("echo '%s%d'" % (MARK, n))
        parts.append(command)
    parts.append("echo '%sdone'" % MARK)
    return "\n".join(parts) + "\n"


def check_output(command, output):
    """Why the command's output is not what the README says; empty when it is."""
    last = [l for l in output.strip().split("\n") if l.strip()]
    if command.startswith("build/bin/simrun"):
        if not last or not re.search(r"^0x[0-9A-F]+ 0x37$", last[-1]):
            return "simrun did not read 0x37"
    elif command.startswith("gpsim"):
        if "= $37" not in output:
            return "gpsim did not read $37"
    elif COMPILE.match(command):
        # Ardix's last line, and Halcyra's summary line.
        if not any(l.strip() == "success" or "succeeded (0 error(s)" in l for l in last[-2:]):
            return "the compiler did not end with success"
    return ""


def run(top, command_list, port):
    command_list = [c.replace("5584", str(port)) for c in command_list]
    # A group of its own, so that a block past its time is stopped whole,
    # a server it started included.
    process = subprocess.Popen(["bash", "-c", script_of(command_list)], cwd=top,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, start_new_session=True)
    try:
        stdout, _ = process.communicate(timeout=300)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        stdout, _ = process.communicate()
        stdout += "\n(stopped after 300 s)"
    pieces = stdout.split(MARK)
    outputs = {}
    for piece in pieces[1:]:
        key, _, text = piece.partition("\n")
        outputs[key] = text
    failures = []
    if "done" not in outputs:
        failures.append("stopped with exit code %d" % process.returncode)
    for n, command in enumerate(command_list):
        if str(n) not in outputs:
            break
        reason = check_output(command, outputs[str(n)])
        if reason:
            failures.append("%s: %s" % (command.split("\n")[0], reason))
    return failures, stdout


def main():
    readme_path, bin_dir, scratch = (os.path.abspath(a) for a in sys.argv[1:4])
    with open(readme_path) as f:
        blocks = [commands(b) for b in code_blocks(sections_text(f.read()))]
    top = scratch_top(bin_dir, scratch)
    port = free_port()
    failed = False
    ran = 0
    previous = None
    for block in blocks:
        alternatives = previous is not None and all(COMPILE.match(c) for c in block)
        runs = [[c] + previous[1:] for c in block] if alternatives else [block]
        for command_list in runs:
            failures, output = run(top, command_list, port)
            ran += 1
            if failures:
                failed = True
                print("FAILED:\n  " + "\n  ".join(failures) + "\n--- output:\n" + output)
        is_core = COMPILE.match(block[0]) and any("lintrel_picmicro" in c for c in block)
        previous = block if is_core else (previous if alternatives else None)
    if ran == 0:
        print("no command lines found in the README's sections")
        failed = True
    print("%d runs of README lines, %s" % (ran, "some failed" if failed else "all as written"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
