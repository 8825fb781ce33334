"""Tests of the device data generator: the readers of the gputils files on
small fixtures, and one real generation checked line by line against the
form both .tgx readers share."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import devgen  # noqa: E402
import device_model  # noqa: E402
import gputils_data  # noqa: E402
import writers  # noqa: E402

GPASM = os.environ.get("DEVGEN_GPASM", "gpasm")
GPUTILS = os.environ.get("DEVGEN_GPUTILS", "/usr/share/gputils")
TMP_ROOT = os.environ.get("DEVGEN_TEST_TMP", tempfile.gettempdir())


def make_temp_dir():
    os.makedirs(TMP_ROOT, exist_ok=True)
    return tempfile.mkdtemp(prefix="devgen_test_", dir=TMP_ROOT)


class LinkerScriptTest(unittest.TestCase):
    def test_conditional_parts_read_as_plain_build(self):
        text = "\n".join([
            "// comment DATABANK NAME=x START=0x1 END=0x2",
            "#IFDEF _EXTENDEDMODE",
            "  DATABANK NAME=gpre START=0x0 END=0x5F",
            "  #IFDEF _INNER",
            "    DATABANK NAME=inner START=0x0 END=0x1",
            "  #ELSE",
            "    DATABANK NAME=innerelse START=0x0 END=0x1",
            "  #FI",
            "#ELSE",
            "  ACCESSBANK NAME=accessram START=0x0 END=0x7F",
            "  #IFDEF _X",
            "  #ELSE",
            "    DATABANK NAME=nested START=0x10 END=0x1F",
            "  #FI",
            "#FI",
            "SHAREBANK NAME=gprnobnk START=0x70 END=0x7F PROTECTED",
        ])
        regions = gputils_data.parse_linker_script(text)
        self.assertEqual([r["name"] for r in regions], ["accessram", "nested", "gprnobnk"])
        self.assertEqual((regions[0]["start"], regions[0]["end"]), (0, 0x7F))
        self.assertTrue(regions[2]["protected"])
        self.assertFalse(regions[0]["protected"])


    def test_protected_mirror_banks_become_addresses_of_the_ram_they_reach(self):
        text = "\n".join([
            "SHAREBANK NAME=gpr0 START=0x20 END=0x3F",
            "SHAREBANK NAME=gpr2 START=0x120 END=0x13F PROTECTED",
            "SHAREBANK NAME=gpr3 START=0x1A0 END=0x1BF PROTECTED",
            "DATABANK NAME=gpr1 START=0xA0 END=0xBF",
            "SHAREBANK NAME=gprnobnk START=0x40 END=0x7F",
            "SHAREBANK NAME=gprnobnk START=0xC0 END=0xFF PROTECTED",
        ])
        regions = gputils_data.parse_linker_script(text)
        dev = device_model.Device("PIC16FX")
        dev.core_kind = 1
        device_model._build_gp_blocks(dev, regions, {"0x120": "0x20", "0x1A0": "0xA0"})
        self.assertEqual([(b.name, b.addresses, b.size) for b in dev.gp_blocks],
                         [("gpr0", [0x20, 0x120], 0x20), ("gprnobnk", [0x40, 0xC0], 0x40),
                          ("gpr1", [0xA0, 0x1A0], 0x20)])
        # A mirror bank the facts table does not place, or places on no RAM,
        # is refused rather than described as RAM of its own.
        for mirrors in ({"0x120": "0x20"}, {"0x120": "0x20", "0x1A0": "0x300"},
                        {"0x120": "0x20", "0x1A0": "0xA0", "0x2A0": "0x20"}):
            with self.assertRaises(ValueError):
                device_model._build_gp_blocks(dev, regions, mirrors)

class IncludeFileTest(unittest.TestCase):
    TEXT = "\n".join([
        ";----- Register Files -----------------------------------------------------",
        ";-----Bank0------------------",
        "INDF             EQU  H'0000'",
        "TMR1             EQU  H'000E'",
        "TMR1L            EQU  H'000E'",
        ";----- STATUS Bits -----------------------------------------------------",
        "C                EQU  H'0000'",
        "Z                EQU  H'0002'",
        "",
        "NOT_PD           EQU  H'0003'",
        ";==========================================================================",
        "_CONFIG1H        EQU  H'300001'",
        ";----- CONFIG1H Options --------------------------------------------------",
        "_OSC_LP_1H       EQU  H'F8'    ; LP oscillator",
        "_OSCS_ON_1H      EQU  H'DF'",
        ";   IMPORTANT: For the PIC18 devices, the __CONFIG directive has been",
        ";   Watchdog Timer:",
        ";     WDTEN = OFF          Disabled - Controlled by SWDTEN bit",
        ";     WDTEN = ON",
        ";",
        ";     STRAY = ON           not under a title",
    ])

    def test_sections(self):
        inc = gputils_data.parse_include_file(self.TEXT)
        self.assertEqual(inc["registers"], [("INDF", 0), ("TMR1", 0xE), ("TMR1L", 0xE)])
        self.assertEqual(inc["bits"]["STATUS"], [("C", 0), ("Z", 2), ("NOT_PD", 3)])
        self.assertEqual(inc["config_words"], {0x300001: "CONFIG1H"})
        self.assertEqual(inc["config_symbols"]["_OSC_LP_1H"], (0xF8, "LP oscillator"))
        self.assertEqual(inc["config_symbols"]["_OSCS_ON_1H"], (0xDF, ""))
        self.assertEqual(inc["config_docs"], {
            "WDTEN": ("Watchdog Timer", {"OFF": "Disabled - Controlled by SWDTEN bit", "ON": ""})})


class ProcessorListingTest(unittest.TestCase):
    def test_records(self):
        text = "\n".join([
            "Names          : pic18f452, p18f452, 18f452",
            "Class          : PIC16E",
            "Access Split   : 0x80",
            "Program Size   : 32768 bytes",
            "  Config Word  : address = 0x300001, mask = 0x27, default = 0x27",
            "      Directive: OSC",
            "         Option:   LP    = 0x00",
            "         Option:   RCIO  = 0x07 (default)",
            "EEPROM Range   : 0xF00000 - 0xF000FF",
            "",
            "Names          : pic16f84a, p16f84a, 16f84a",
            "Class          : PIC14",
            "Bank Number    : 2",
            "Program Size   : 1024 words",
        ])
        recs = gputils_data.parse_processor_listing(text)
        self.assertEqual(len(recs), 2)
        self.assertEqual(recs[0]["access_split"], 0x80)
        self.assertEqual(recs[0]["config_words"][0]["settings"],
                         [("OSC", [("LP", 0), ("RCIO", 7)])])
        self.assertEqual(recs[0]["eeprom"], (0xF00000, 0xF000FF))
        self.assertEqual((recs[1]["program_size"], recs[1]["program_unit"]), (1024, "words"))
        self.assertEqual(recs[1]["bank_count"], 2)

    def test_option_outside_setting_is_an_error(self):
        with self.assertRaises(ValueError):
            gputils_data.parse_processor_listing(
                "Names : pic1, p1\n  Config Word  : address = 0x1, mask = 0x1, default = 0x1\n"
                "         Option:   LP    = 0x00\n")


# Every line of a generated .tgx file has one of these shapes; together they
# are the subset that both readers read alike.
NUM = r"0x(?:0|[1-9A-F][0-9A-F]*)"
IDENT = r"[A-Za-z0-9_][A-Za-z0-9_+-]*"
TEXT = r'"[ !#-~]*"'      # printable ASCII without a quote
NAMES = r'"(?:%s)?(?:\|(?:%s)?)*"' % (IDENT, IDENT)
TGX_LINES = [
    r"// [ -~]*",
    r"",
    r'FileFormatVersion = "1\.0"',
    r"Configure Core \{ Type = %s; \}" % IDENT,
    r"Configure Instructions \{ InstructionSet = (PIC16|PIC16_EXT|PIC18); \}",
    r"Configure ProgramMemory \{ AddressRange = %s -> %s; \}" % (NUM, NUM),
    r"Configure AccessBank \{ SplitAddr = %s; \}" % NUM,
    r"Configure StackHardware \{ StackDepth = %s; \}" % NUM,
    r"Configure EEPROM \{ Size = %s; \}" % NUM,
    r"TargetConfig %s \{" % IDENT,
    r"  ConfigRegAddr = %s;" % NUM,
    r"  ConfigBitMask = %s;" % NUM,
    r"  ConfigSettings =",
    r'    %s, "%s", %s[,;]' % (NUM, IDENT, TEXT),
    r"\}",
    r"Configure (GPIO|PORT [A-L]) \{ PinNames = %s(, %s)*; \}" % (NAMES, NAMES),
    r"Configure [A-Za-z][A-Za-z0-9_-]* \{\}",
    r"RegisterSF %s \{ Address = %s(, %s)*;( BitNames = %s(, %s){7};)? \}"
    % (IDENT, NUM, NUM, NAMES, NAMES),
    r'RegisterGP \[%s\] \{ Description = "%s", ""; Address = %s(, %s)*; \}'
    % (NUM, IDENT, NUM, NUM),
]
TGX_LINE_RE = re.compile("^(?:%s)$" % "|".join("(?:%s)" % p for p in TGX_LINES))
CFG_GROUP_RE = re.compile(r"^// [!-~][ -~]*$")
CFG_OPTION_RE = re.compile(r"^//#pragma config (%s) = (%s) // [!-~][ -~]*$" % (IDENT, IDENT))


class HalcyraView:
    """What the Halcyra compilers' own reader takes from a .tgx file and from
    map.txt: its skipper, words, quoted texts, number forms and block rule,
    written out here to check that the generated files read the same there
    as through the library."""

    _STEP_RE = re.compile(r"[tT/\s\xa0]")

    def __init__(self, text):
        self.t = text
        self.i = 0

    def skip(self):
        t = self.t
        while self.i < len(t):
            c = t[self.i]
            if c in "\r\n" or c in " \t\f\v\xa0":
                self.i += 1
            elif t.startswith("//", self.i):
                while self.i < len(t) and t[self.i] not in "\r\n":
                    self.i += 1
            elif t.startswith("/*", self.i):
                end = t.find("*/", self.i + 2)
                line_end = min([p for p in (t.find("\n", self.i), t.find("\r", self.i)) if p >= 0]
                               or [len(t)])
                if end < 0 or end > line_end:
                    return
                self.i = end + 2
            else:
                return

    def keyword(self, word):
        self.skip()
        if self.t[self.i:self.i + len(word)].lower() == word.lower():
            self.i += len(word)
            return True
        return False

    def char(self, c):
        self.skip()
        if self.t.startswith(c, self.i):
            self.i += 1
            return True
        return False

    def word(self):
        self.skip()
        m = re.compile(r"[^ \r\n]+").match(self.t, self.i)
        if not m:
            return None
        self.i = m.end()
        return m.group(0)

    def quoted(self):
        self.skip()
        m = re.compile(r'"([^"\r\n]*)"').match(self.t, self.i)
        if not m:
            return None
        self.i = m.end()
        return m.group(1)

    def number(self):
        self.skip()
        forms = [(r"0[xX]([0-9a-fA-F]+)", 16, True), (r"0[bB]([01]+)", 2, True),
                 (r"([01]+)[bB]", 2, True), (r"0([0-7]+)", 8, True), (r"([+-]?[0-9]+)", 10, False)]
        for pattern, base, unsigned in forms:
            m = re.compile(pattern).match(self.t, self.i)
            if m:
                value = int(m.group(1), base)
                if unsigned and value > 0xFFFFFFFF:
                    continue
                self.i = m.end()
                return value
        return None

    def block(self):
        start = self.i
        try:
            if not self.keyword("TargetConfig"):
                raise ValueError
            name = self.word()
            values = []
            for key in ("{", "ConfigRegAddr", "=", None, ";", "ConfigBitMask", "=", None, ";",
                        "ConfigSettings", "="):
                if key is None:
                    values.append(self.number())
                    if values[-1] is None:
                        raise ValueError
                elif not (self.char(key) if len(key) == 1 else self.keyword(key)):
                    raise ValueError
            settings = []
            while True:
                value = self.number()
                if value is None or not self.char(","):
                    raise ValueError
                opt = self.quoted()
                if opt is None or not self.char(","):
                    raise ValueError
                text = self.quoted()
                if text is None:
                    raise ValueError
                settings.append((value, opt, text))
                if not self.char(","):
                    break
            if not self.char(";") or not self.char("}"):
                raise ValueError
            return name, values[0], values[1], settings
        except ValueError:
            self.i = start
            return None

    def config_blocks(self):
        found = {}
        while True:
            self.skip()
            if self.i >= len(self.t):
                return found
            got = self.block()
            if got:
                found[got[0]] = got[1:]
            else:
                # Stepping one character at a time; where neither skipped text
                # nor a block can start, the next step changes nothing either.
                m = self._STEP_RE.search(self.t, self.i + 1)
                self.i = m.start() if m else len(self.t)

    def map_entries(self):
        entries = {}
        while True:
            self.skip()
            if self.i >= len(self.t):
                return entries
            name = self.word()
            file_name = self.quoted()
            if name is None or file_name is None:
                raise ValueError("map does not parse at %d" % self.i)
            entries[name] = file_name


class GenerationTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = make_temp_dir()
        with open(os.path.join(HERE, "device_facts.json")) as f:
            cls.facts = json.load(f)
        cls.listing = devgen.run_gpasm(GPASM)
        cls.config = os.path.join(cls.tmp, "config")
        cls.include = os.path.join(cls.tmp, "include")
        cls.devices = devgen.generate(cls.config, cls.include, GPUTILS, cls.listing, cls.facts)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def read(self, *parts):
        with open(os.path.join(*parts), "rb") as f:
            data = f.read()
        text = data.decode("ascii")
        self.assertNotIn("\r", text)
        self.assertNotIn("\t", text)
        if text:
            self.assertTrue(text.endswith("\n"))
        return text

    def test_map_has_every_device_once_and_the_default_targets(self):
        lines = self.read(self.config, "map.txt").splitlines()
        names = [line.split(" ", 1)[0] for line in lines]
        self.assertEqual(len(names), len(set(n.upper() for n in names)))
        for line in lines:
            self.assertRegex(line, r'^[A-Z0-9]+ "[A-Z0-9]+\.tgx"$')
            name, file_name = line.split(" ")
            self.assertEqual(file_name, '"%s.tgx"' % name)
            self.assertTrue(os.path.exists(os.path.join(self.config, name + ".tgx")))
        for default in ("PIC18F8720", "PIC16F690", "PIC16F628"):
            self.assertIn(default, names)
        self.assertGreater(len(names), 500)

    def test_every_tgx_line_is_in_the_common_form(self):
        for dev in self.devices:
            text = self.read(self.config, dev.name + ".tgx")
            for number, line in enumerate(text.splitlines(), 1):
                self.assertRegex(line, TGX_LINE_RE, "%s.tgx:%d" % (dev.name, number))
                if not line.startswith("//"):
                    self.assertNotIn("//", line)
                    self.assertNotIn("/*", line)
            names = re.findall(r"^TargetConfig (\S+) \{$", text, re.M)
            self.assertEqual(len(names), len(set(names)), dev.name)

    def test_halcyra_reader_takes_the_same_settings_and_map(self):
        for dev in self.devices:
            blocks = HalcyraView(self.read(self.config, dev.name + ".tgx")).config_blocks()
            defaults = {"%s%X" % (writers.CONFIG_DEFAULT_PREFIX, a): (a, 0, [(v, "DEFAULT", "gpasm default")])
                        for a, v in dev.config_defaults}
            self.assertEqual({n: b for n, b in blocks.items() if n in defaults}, defaults, dev.name)
            blocks = {n: b for n, b in blocks.items() if n not in defaults}
            expected = {s.name: (s.word_address, s.mask,
                                 [(v, n, c) for n, v, c in s.options]) for s in dev.config}
            self.assertEqual(blocks, expected, dev.name)
        entries = HalcyraView(self.read(self.config, "map.txt")).map_entries()
        self.assertEqual(entries, {d.name: d.name + ".tgx" for d in self.devices})

    def test_configuration_files_have_one_group_per_setting(self):
        for dev in self.devices:
            text = self.read(self.config, dev.name + ".cfg")
            if not dev.config:
                self.assertEqual(text, "")
                continue
            groups = text.split("\n\n")
            self.assertEqual(len(groups), len(dev.config), dev.name)
            for group, setting in zip(groups, dev.config):
                lines = group.strip("\n").split("\n")
                self.assertRegex(lines[0], CFG_GROUP_RE)
                self.assertFalse(lines[0].startswith("//#"))
                options = [CFG_OPTION_RE.match(line) for line in lines[1:]]
                self.assertTrue(all(options), group)
                self.assertEqual(set(m.group(1) for m in options), {setting.name})
                self.assertEqual([m.group(2) for m in options],
                                 [o[0] for o in setting.options])

    def test_headers_declare_each_name_once(self):
        decl = re.compile(r"^volatile (unsigned char|unsigned int|bit) ([A-Za-z_][A-Za-z0-9_]*) "
                          r"@ %s(\.[0-7])?;$" % NUM)
        for dev in self.devices:
            text = self.read(self.include, dev.header_name)
            seen = set()
            for line in text.splitlines():
                if line.startswith("volatile"):
                    m = decl.match(line)
                    self.assertTrue(m, line)
                    self.assertNotIn(m.group(2), seen, "%s: %s" % (dev.name, line))
                    seen.add(m.group(2))
            self.assertIn("STATUS", seen, dev.name)

    def test_device_dispatch_includes_each_header_for_its_define(self):
        text = self.read(self.include, writers.DEVICE_DISPATCH_HEADER)
        picks = re.findall(r"^#(?:el)?if defined\(_(\S+)\)\n#include <(\S+)>$", text, re.M)
        self.assertEqual(picks, [(d.name, d.header_name) for d in self.devices])
        for name, header in picks:
            self.assertTrue(os.path.exists(os.path.join(self.include, header)), header)

    def test_generation_is_deterministic(self):
        other = os.path.join(self.tmp, "again")
        devgen.generate(os.path.join(other, "config"), os.path.join(other, "include"),
                        GPUTILS, self.listing, self.facts)
        for sub in ("config", "include"):
            a = sorted(os.listdir(os.path.join(self.tmp, sub)))
            b = sorted(os.listdir(os.path.join(other, sub)))
            self.assertEqual(a, b)
            for name in a:
                with open(os.path.join(self.tmp, sub, name), "rb") as f1, \
                        open(os.path.join(other, sub, name), "rb") as f2:
                    self.assertEqual(f1.read(), f2.read(), name)
        self.assertFalse([n for n in os.listdir(os.path.join(other, "config"))
                          if n.startswith(".devgen-")])

    def test_unchanged_file_keeps_its_time_stamp(self):
        path = os.path.join(self.tmp, "stamped.txt")
        devgen.write_if_changed(path, "one\n")
        os.utime(path, (1000000, 1000000))
        devgen.write_if_changed(path, "one\n")
        self.assertEqual(os.stat(path).st_mtime, 1000000)
        devgen.write_if_changed(path, "two\n")
        self.assertNotEqual(os.stat(path).st_mtime, 1000000)
        self.assertEqual(self.read(path), "two\n")


class CoffProcessorTest(unittest.TestCase):
    def test_ids_come_from_the_objects_gpasm_writes(self):
        devices = []
        for name in ("PIC18F452", "PIC16F877A", "PIC16F1827"):
            dev = device_model.Device(name)
            devices.append(dev)
        ids = devgen.coff_processor_ids(GPASM, devices)
        self.assertEqual(ids, {"PIC18F452": 0x452F, "PIC16F877A": 0x877A, "PIC16F1827": 0x1827})
        self.assertEqual(devgen.coff_processors_text(devices, ids),
                         "PIC18F452 0x452F\nPIC16F877A 0x877A\nPIC16F1827 0x1827\n")

    def test_object_of_another_form_is_refused(self):
        data = bytearray(40)
        data[0:2] = b"\x34\x12"
        with self.assertRaises(devgen.GenerationError):
            devgen.coff_processor_of_object(bytes(data))
        with self.assertRaises(devgen.GenerationError):
            devgen.coff_processor_of_object(b"\x40\x12")

    def test_unknown_device_is_reported(self):
        dev = device_model.Device("PIC99X1")
        with self.assertRaises(devgen.GenerationError):
            devgen.coff_processor_ids(GPASM, [dev])


class CommandLineTest(unittest.TestCase):
    def run_devgen(self, *args):
        return subprocess.run([sys.executable, os.path.join(HERE, "devgen.py")] + list(args),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)

    def test_missing_gpasm_is_reported(self):
        tmp = make_temp_dir()
        try:
            done = self.run_devgen("--config-dir", os.path.join(tmp, "c"),
                                   "--include-dir", os.path.join(tmp, "i"),
                                   "--gpasm", os.path.join(tmp, "no-such-gpasm"))
            self.assertNotEqual(done.returncode, 0)
            self.assertIn(b"devgen: error: cannot run", done.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "c", "map.txt")))
        finally:
            shutil.rmtree(tmp, ignore_errors=True)

    def test_missing_gputils_data_is_reported(self):
        tmp = make_temp_dir()
        try:
            done = self.run_devgen("--config-dir", os.path.join(tmp, "c"),
                                   "--include-dir", os.path.join(tmp, "i"),
                                   "--gpasm", GPASM, "--gputils", os.path.join(tmp, "none"))
            self.assertNotEqual(done.returncode, 0)
            self.assertIn(b"no gputils data", done.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "c")))
        finally:
            shutil.rmtree(tmp, ignore_errors=True)

    def test_unknown_device_in_facts_is_reported(self):
        tmp = make_temp_dir()
        try:
            with open(os.path.join(HERE, "device_facts.json")) as f:
                facts = json.load(f)
            facts["devices"]["PIC99X1"] = {}
            facts_path = os.path.join(tmp, "facts.json")
            with open(facts_path, "w") as f:
                json.dump(facts, f)
            done = self.run_devgen("--config-dir", os.path.join(tmp, "c"),
                                   "--include-dir", os.path.join(tmp, "i"),
                                   "--gpasm", GPASM, "--gputils", GPUTILS, "--facts", facts_path)
            self.assertNotEqual(done.returncode, 0)
            self.assertIn(b"PIC99X1", done.stderr)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
