#!/usr/bin/env python3
"""Generates the device data of the tool-chain from the gputils data.

Writes into the configuration folder map.txt, one <DEVICE>.tgx target
description and one <DEVICE>.cfg configuration file per device, the table of
COFF processor ids (coff_processors.txt), and into the include folder one
pic<device>.h register header per device.  See writers.py
for the form the files are written in.

Usage: devgen.py --config-dir DIR --include-dir DIR [--gputils DIR]
                 [--gpasm PROGRAM] [--facts FILE] [--stamp FILE]
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

# The build runs this from the source tree, which it must not write into.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import device_model  # noqa: E402
import gputils_data  # noqa: E402
import writers  # noqa: E402


class GenerationError(Exception):
    pass


def write_if_changed(path, text):
    """Writes through a temporary file renamed into place, and leaves a file
    that already holds the text alone so that its time stamp stays."""
    data = text.encode("ascii")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    folder = os.path.dirname(path) or "."
    fd, tmp = tempfile.mkstemp(prefix=".devgen-", dir=folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        raise


def read_text(path):
    with open(path, "r", encoding="latin-1") as f:
        return f.read()


def run_gpasm(gpasm):
    try:
        done = subprocess.run([gpasm, "-s"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=120, check=False)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise GenerationError("cannot run '%s -s': %s" % (gpasm, e))
    if done.returncode != 0:
        raise GenerationError("'%s -s' failed with exit code %d" % (gpasm, done.returncode))
    return done.stdout.decode("latin-1")


COFF_FILE_MAGIC = 0x1240
COFF_OPTIONAL_MAGIC = 0x5678
COFF_PROCESSOR_OFFSET = 26   # file header (20), optional magic (2), version (4)


def coff_processor_of_object(data):
    """The processor field of a gpasm COFF object."""
    if len(data) < COFF_PROCESSOR_OFFSET + 4:
        raise GenerationError("gpasm object too short")
    magic, = struct.unpack_from("<H", data, 0)
    optional_magic, = struct.unpack_from("<H", data, 20)
    if magic != COFF_FILE_MAGIC or optional_magic != COFF_OPTIONAL_MAGIC:
        raise GenerationError("gpasm object of an unknown COFF form (magic 0x%04X, 0x%04X)"
                              % (magic, optional_magic))
    processor, = struct.unpack_from("<I", data, COFF_PROCESSOR_OFFSET)
    return processor


def coff_processor_id(gpasm, gpasm_name, folder):
    """Assembles an empty source for the device and reads the processor id
    gpasm puts into the object."""
    source = os.path.join(folder, "empty.asm")
    with open(source, "w") as f:
        f.write("\tEND\n")
    obj = os.path.join(folder, "empty.o")
    try:
        done = subprocess.run([gpasm, "-c", "-p", gpasm_name, "-o", obj, source],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60, check=False)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise GenerationError("cannot run '%s -c -p %s': %s" % (gpasm, gpasm_name, e))
    if done.returncode != 0:
        raise GenerationError("'%s -c -p %s' failed with exit code %d" % (gpasm, gpasm_name, done.returncode))
    with open(obj, "rb") as f:
        return coff_processor_of_object(f.read())


def coff_processor_ids(gpasm, devices, workers=4):
    """Device name -> COFF processor id, one gpasm run per device."""
    root = tempfile.mkdtemp(prefix="devgen-coff-")
    try:
        def one(index, dev):
            folder = os.path.join(root, str(index))
            os.mkdir(folder)
            return dev.name, coff_processor_id(gpasm, dev.gpasm_name, folder)
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            return dict(pool.map(lambda pair: one(*pair), enumerate(devices)))
    finally:
        shutil.rmtree(root, ignore_errors=True)


def coff_processors_text(devices, ids):
    return "".join("%s 0x%04X\n" % (d.name, ids[d.name]) for d in devices)


def load_devices(gputils_dir, listing_text, facts):
    devices = []
    seen = set()
    for record in gputils_data.parse_processor_listing(listing_text):
        if not device_model.wanted_device(record):
            continue
        name = record["names"][0].upper()
        if name in seen:
            continue
        seen.add(name)
        inc = None
        if record["header"]:
            path = os.path.join(gputils_dir, "header", record["header"])
            if os.path.exists(path):
                inc = gputils_data.parse_include_file(read_text(path))
        regions = None
        if record["linker_script"]:
            path = os.path.join(gputils_dir, "lkr", record["linker_script"])
            if os.path.exists(path):
                regions = gputils_data.parse_linker_script(read_text(path))
        dev = device_model.build_device(record, inc, regions, facts)
        dev.gpasm_name = record["names"][0]
        devices.append(dev)
    devices.sort(key=lambda d: d.name)
    missing = sorted(set(facts["devices"]) - set(d.name for d in devices))
    if missing:
        raise GenerationError("devices of the facts table unknown to gpasm: %s" % ", ".join(missing))
    return devices


def generate(config_dir, include_dir, gputils_dir, listing_text, facts, gpasm=None):
    """Writes the device data; with gpasm also the COFF processor table."""
    for sub in ("header", "lkr"):
        if not os.path.isdir(os.path.join(gputils_dir, sub)):
            raise GenerationError("no gputils data in '%s' (folder %s missing)" % (gputils_dir, sub))
    devices = load_devices(gputils_dir, listing_text, facts)
    if not devices:
        raise GenerationError("gpasm lists no device")
    os.makedirs(config_dir, exist_ok=True)
    os.makedirs(include_dir, exist_ok=True)
    for dev in devices:
        write_if_changed(os.path.join(config_dir, dev.file_stem + ".tgx"), writers.tgx_text(dev))
        write_if_changed(os.path.join(config_dir, dev.file_stem + ".cfg"),
                         writers.config_file_text(dev))
        write_if_changed(os.path.join(include_dir, dev.header_name), writers.header_text(dev))
    write_if_changed(os.path.join(include_dir, writers.DEVICE_DISPATCH_HEADER),
                     writers.device_dispatch_text(devices))
    write_if_changed(os.path.join(config_dir, "map.txt"), writers.map_text(devices))
    if gpasm:
        write_if_changed(os.path.join(config_dir, "coff_processors.txt"),
                         coff_processors_text(devices, coff_processor_ids(gpasm, devices)))
    return devices


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the device data from gputils.")
    parser.add_argument("--config-dir", required=True)
    parser.add_argument("--include-dir", required=True)
    parser.add_argument("--gputils", default="/usr/share/gputils")
    parser.add_argument("--gpasm", default="gpasm")
    parser.add_argument("--facts", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                        "device_facts.json"))
    parser.add_argument("--stamp")
    args = parser.parse_args(argv)
    try:
        with open(args.facts, "r", encoding="ascii") as f:
            facts = json.load(f)
        devices = generate(args.config_dir, args.include_dir, args.gputils,
                           run_gpasm(args.gpasm), facts, args.gpasm)
        if args.stamp:
            write_if_changed(args.stamp, "%d devices\n" % len(devices))
            # The build compares the stamp's time with its inputs'.
            os.utime(args.stamp, None)
    except (GenerationError, OSError, ValueError, KeyError) as e:
        sys.stderr.write("devgen: error: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
