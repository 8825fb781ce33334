"""Readers for the device data that gputils installs.

Three sources, each read into plain dictionaries and lists:
  * the processor listing of `gpasm -s` (memory sizes, configuration words
    with their settings and options),
  * the assembler include files header/p<device>.inc (register addresses,
    bit names, configuration option comments),
  * the linker scripts lkr/<device>_g.lkr (RAM banks, shared RAM, access RAM).
"""

import re

_NUMBER_RE = re.compile(r"^(?:H'([0-9A-Fa-f]+)'|0[xX]([0-9A-Fa-f]+)|([0-9]+))$")


def parse_number(text):
    """Number in one of the forms the include files and scripts use."""
    m = _NUMBER_RE.match(text.strip())
    if not m:
        raise ValueError("not a number: %r" % text)
    if m.group(1) is not None:
        return int(m.group(1), 16)
    if m.group(2) is not None:
        return int(m.group(2), 16)
    return int(m.group(3), 10)


# ---- gpasm -s ------------------------------------------------------------

def parse_processor_listing(text):
    """Splits the output of `gpasm -s` into one record per processor.

    Returns a list of dicts with the keys: names (list), class, bank_size,
    bank_count, access_split, common_ram (pair or None), program_size and
    program_unit ("words" or "bytes"), config_words (list of dicts with
    address, mask, default, settings: list of (name, [(option, value)])),
    eeprom (pair or None), header, linker_script.
    """
    devices = []
    cur = None
    word = None
    setting = None
    for line in text.splitlines():
        if not line.strip():
            continue
        if line.startswith("Names"):
            cur = {
                "names": [n.strip() for n in line.split(":", 1)[1].split(",")],
                "class": "",
                "bank_size": None,
                "bank_count": None,
                "access_split": None,
                "common_ram": None,
                "program_size": None,
                "program_unit": None,
                "config_words": [],
                "eeprom": None,
                "config_first": None,
                "header": None,
                "linker_script": None,
            }
            devices.append(cur)
            word = None
            setting = None
            continue
        if cur is None:
            continue
        stripped = line.strip()
        if stripped.startswith("Config Word"):
            m = re.match(r"Config Word\s*:\s*address = (0x[0-9A-Fa-f]+), mask = (0x[0-9A-Fa-f]+), "
                         r"default = (0x[0-9A-Fa-f]+)", stripped)
            if not m:
                raise ValueError("unreadable configuration word line: %r" % line)
            word = {"address": int(m.group(1), 16), "mask": int(m.group(2), 16),
                    "default": int(m.group(3), 16), "settings": []}
            cur["config_words"].append(word)
            setting = None
            continue
        if stripped.startswith("Directive:"):
            if word is None:
                raise ValueError("setting outside a configuration word: %r" % line)
            setting = (stripped.split(":", 1)[1].strip(), [])
            word["settings"].append(setting)
            continue
        if stripped.startswith("Option:"):
            m = re.match(r"Option:\s*(\S+)\s*=\s*(0x[0-9A-Fa-f]+)", stripped)
            if not m or setting is None:
                raise ValueError("unreadable option line: %r" % line)
            setting[1].append((m.group(1), int(m.group(2), 16)))
            continue
        if ":" not in stripped:
            continue
        key, value = [p.strip() for p in stripped.split(":", 1)]
        if key == "Class":
            cur["class"] = value
        elif key == "Bank Size":
            cur["bank_size"] = int(value.split()[0])
        elif key == "Bank Number":
            cur["bank_count"] = int(value)
        elif key == "Access Split":
            cur["access_split"] = int(value, 16)
        elif key == "Common RAM":
            lo, hi = [int(v.strip(), 16) for v in value.split("-")]
            cur["common_ram"] = (lo, hi)
        elif key == "Program Size":
            size, unit = value.split()
            cur["program_size"] = int(size)
            cur["program_unit"] = unit
        elif key == "Config Range":
            cur["config_first"] = int(value.split("-")[0].strip(), 16)
        elif key == "EEPROM Range":
            lo, hi = [int(v.strip(), 16) for v in value.split("-")]
            cur["eeprom"] = (lo, hi)
        elif key == "Header File":
            cur["header"] = value
        elif key == "Linker Script":
            cur["linker_script"] = value
    return devices


# ---- header/p*.inc -------------------------------------------------------

_EQU_RE = re.compile(r"^\s*([A-Za-z_][A-Za-z0-9_]*)\s+EQU\s+(\S+)\s*(?:;\s*(.*))?$")
_SECTION_RE = re.compile(r"^;-----\s*(.*?)\s*-*\s*$")
# ";   Watchdog Timer:" and ";     WDTEN = OFF          Disabled"
_DOC_TITLE_RE = re.compile(r"^;   ([A-Za-z][^:]*):\s*$")
_DOC_OPTION_RE = re.compile(r"^;     ([A-Za-z0-9_]+) = ([A-Za-z0-9_+-]+)(?:\s+(.*))?$")


def parse_include_file(text):
    """Reads an assembler include file.

    Returns a dict:
      registers: list of (name, address) in file order, from the register
                 section;
      bits: dict register name -> list of (bit name, bit number) in file order;
      config_symbols: dict symbol -> (value, comment) from the option sections;
      config_words: dict address -> name (CONFIG1H, ...);
      config_docs: dict setting -> (description, dict option -> comment), from
                 the comment block that newer files carry in place of option
                 symbols.
    """
    registers = []
    bits = {}
    config_symbols = {}
    config_words = {}
    config_docs = {}
    doc_title = None
    section = None   # "registers", ("bits", name), "config", None
    for line in text.splitlines():
        if not line.startswith(";") and "EQU" not in line:
            continue
        dm = _DOC_TITLE_RE.match(line)
        if dm:
            doc_title = dm.group(1).strip()
            continue
        dm = _DOC_OPTION_RE.match(line)
        if dm and doc_title is not None:
            setting, option, comment = dm.group(1), dm.group(2), dm.group(3) or ""
            entry = config_docs.setdefault(setting, (doc_title, {}))
            entry[1].setdefault(option, comment.strip())
            continue
        if not line.startswith(";   "):
            doc_title = None
        sm = _SECTION_RE.match(line)
        if sm:
            title = sm.group(1)
            if title.startswith("Register Files"):
                section = "registers"
            elif title.startswith("Bank") and section == "registers":
                pass
            elif title.endswith(" Bits"):
                name = title[:-5].strip()
                section = ("bits", name)
                bits.setdefault(name, [])
            elif title.endswith(" Options"):
                section = "config"
            else:
                section = None
            continue
        if line.startswith(";="):
            section = None
            continue
        m = _EQU_RE.match(line)
        if not m:
            continue
        name, value_text, comment = m.group(1), m.group(2), m.group(3)
        try:
            value = parse_number(value_text)
        except ValueError:
            continue
        if name.startswith("_CONFIG") and section != "config":
            config_words.setdefault(value, name[1:])
            continue
        if section == "registers":
            registers.append((name, value))
        elif isinstance(section, tuple):
            bits[section[1]].append((name, value))
        elif section == "config":
            config_symbols[name] = (value, (comment or "").strip())
    return {"registers": registers, "bits": bits, "config_symbols": config_symbols,
            "config_words": config_words, "config_docs": config_docs}


# ---- lkr/*_g.lkr ---------------------------------------------------------

def parse_linker_script(text):
    """Reads the memory directives of a linker script.

    Conditional parts (#IFDEF ... #ELSE ... #FI) are read as the plain build
    with no symbol defined: the #ELSE branch.  Returns a list of dicts with
    kind (CODEPAGE, DATABANK, SHAREBANK, ACCESSBANK, LINEARMEM), name, start,
    end, protected and shadow (text or None), in file order.
    """
    regions = []
    # Stack of "is this branch taken" flags.
    taken = [True]
    for raw in text.splitlines():
        line = raw.split("//", 1)[0].strip()
        if not line:
            continue
        upper = line.upper()
        if upper.startswith("#IFDEF") or upper.startswith("#IFNDEF"):
            cond = upper.startswith("#IFNDEF")
            taken.append(taken[-1] and cond)
            continue
        if upper.startswith("#ELSE"):
            parent = taken[-2] if len(taken) > 1 else True
            taken[-1] = parent and not taken[-1]
            continue
        if upper.startswith("#FI"):
            if len(taken) > 1:
                taken.pop()
            continue
        if not taken[-1] or line.startswith("#"):
            continue
        parts = line.split()
        kind = parts[0].upper()
        if kind not in ("CODEPAGE", "DATABANK", "SHAREBANK", "ACCESSBANK", "LINEARMEM"):
            continue
        fields = {}
        flags = set()
        for p in parts[1:]:
            if "=" in p:
                k, v = p.split("=", 1)
                fields[k.upper()] = v
            else:
                flags.add(p.upper())
        try:
            regions.append({
                "kind": kind,
                "name": fields.get("NAME", ""),
                "start": parse_number(fields["START"]),
                "end": parse_number(fields["END"]),
                "protected": "PROTECTED" in flags,
                "shadow": fields.get("SHADOW"),
            })
        except (KeyError, ValueError):
            continue
    return regions
