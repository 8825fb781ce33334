"""One device's data, put together from the gputils sources and the facts table."""

import bisect
import re

# gpasm's processor classes of the cores this tool-chain compiles for, and
# the core kind each one is (1 14-bit, 2 enhanced 14-bit, 3 PIC18).
CORE_KIND_OF_CLASS = {"PIC14": 1, "PIC14E": 2, "PIC16E": 3}
INSTRUCTION_SET_OF_KIND = {1: "PIC16", 2: "PIC16_EXT", 3: "PIC18"}

_IDENT_RE = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_+-]*$")
_DEVICE_RE = re.compile(r"^pic1[268][a-z]+[0-9]")


def is_identifier(name):
    """A name both .tgx readers take as one word (letters, digits, _ + -)."""
    return bool(_IDENT_RE.match(name))


def plain_text(text):
    """A text safe inside double quotes for both readers and inside a line
    comment: printable ASCII on one line, no quote, no comment marker."""
    out = "".join(ch if 32 <= ord(ch) < 127 else " " for ch in text)
    out = out.replace('"', "'")
    for marker in ("//", "/*", "*/"):
        while marker in out:
            out = out.replace(marker, marker[0] + " " + marker[1])
    return " ".join(out.split())


class SfRegister:
    def __init__(self, name, address):
        self.name = name
        self.addresses = [address]
        self.aliases = [name]
        self.bits = [[] for _ in range(8)]   # names per bit number 0..7

    def add_bit(self, name, number):
        if 0 <= number < 8 and name not in self.bits[number]:
            self.bits[number].append(name)

    def has_bits(self):
        return any(self.bits)


class GpBlock:
    def __init__(self, name, addresses, size):
        self.name = name
        self.addresses = addresses
        self.size = size


class ConfigSetting:
    def __init__(self, name, word_address, word_name, mask, options, description):
        self.name = name
        self.word_address = word_address
        self.word_name = word_name
        self.mask = mask
        self.options = options          # list of (name, value, comment)
        self.description = description


class Device:
    def __init__(self, name):
        self.name = name                # upper case: PIC18F452
        self.gpasm_name = name.lower()  # the name gpasm -p takes
        self.core_kind = 0
        self.core_type = ""
        self.program_first = 0
        self.program_last = 0
        self.access_split = None        # last address of the lower access RAM
        self.stack_depth = None
        self.eeprom_size = None
        self.config = []                # ConfigSetting
        self.config_defaults = []       # (word address, gpasm's default value)
        self.gpio = None                # list of pins (each a list of names)
        self.ports = []                 # (letter, pins)
        self.sfrs = []                  # SfRegister, in address order
        self.gp_blocks = []             # GpBlock
        self.peripherals = []
        self.all_registers = []         # (name, address) of every register name

    @property
    def instruction_set(self):
        return INSTRUCTION_SET_OF_KIND[self.core_kind]

    @property
    def file_stem(self):
        return self.name

    @property
    def header_name(self):
        # The IDE looks for "pic" followed by the device name from its fourth
        # character on: pic18F452.h for PIC18F452.
        return "pic" + self.name[3:] + ".h"


def wanted_device(record):
    """Whether a `gpasm -s` record is a device of the supported cores."""
    return (record["class"] in CORE_KIND_OF_CLASS
            and bool(_DEVICE_RE.match(record["names"][0].lower())))


def _core_type(name):
    m = re.match(r"^(PIC1[268][A-Z]+)", name)
    return m.group(1) if m else name


def _setting_mask(options):
    mask = 0
    for _, value in options:
        mask |= value
    return mask


def _option_comment(symbols, setting, option):
    """The include file's comment for an option: the symbol _SETTING_OPTION,
    possibly followed by the word's suffix (_1H, _2L, ...)."""
    names = sorted_symbols(symbols)
    # Older files name some options the other way round: _LP_OSC.
    for base in ("_%s_%s" % (setting, option), "_%s_%s" % (option, setting)):
        if base in symbols and symbols[base][1]:
            return symbols[base][1]
        i = bisect.bisect_left(names, base + "_")
        while i < len(names) and names[i].startswith(base + "_"):
            if symbols[names[i]][1]:
                return symbols[names[i]][1]
            i += 1
    return ""


_sorted_cache = {}


def sorted_symbols(symbols):
    key = id(symbols)
    cached = _sorted_cache.get(key)
    if cached is None or cached[0] is not symbols:
        cached = (symbols, sorted(symbols))
        _sorted_cache.clear()
        _sorted_cache[key] = cached
    return cached[1]


def _word_name(dev, record, word_names, address):
    if address in word_names:
        return word_names[address]
    if dev.core_kind == 3 and record["config_first"] is not None:
        # PIC18 words are named by their byte's place: CONFIG1L, CONFIG1H, ...
        offset = address - record["config_first"]
        return "CONFIG%d%s" % (offset // 2 + 1, "LH"[offset % 2])
    return "CONFIG at 0x%X" % address


def _build_config(dev, record, inc, facts):
    descriptions = facts.get("settings", {})
    symbols = inc["config_symbols"] if inc else {}
    word_names = inc["config_words"] if inc else {}
    docs = inc["config_docs"] if inc else {}
    for word in record["config_words"]:
        # As gpasm writes the word: the 14-bit cores keep 14 bits of it.
        default = word["default"] if dev.core_kind == 3 else word["default"] & 0x3FFF
        dev.config_defaults.append((word["address"], default))
        word_name = _word_name(dev, record, word_names, word["address"])
        for name, options in word["settings"]:
            if not options or not is_identifier(name):
                continue
            opts = []
            for opt, value in options:
                if not is_identifier(opt):
                    continue
                comment = _option_comment(symbols, name, opt)
                if not comment and name in docs:
                    comment = docs[name][1].get(opt, "")
                opts.append((opt, value, plain_text(comment)))
            if not opts:
                continue
            text = descriptions.get(name) or (docs[name][0] if name in docs else
                                              "%s setting" % name)
            dev.config.append(ConfigSetting(
                name, word["address"], word_name, _setting_mask(options), opts,
                plain_text("%s (%s)" % (text, word_name))))


def _canonical_name(names):
    """The name a register is listed under when several names share one
    address: the low-byte name of a pair (TMR1L rather than TMR1, FSR0L rather
    than FSR0), TRISx rather than the older DDRx, otherwise the first."""
    cands = list(names)
    pruned = [n for n in cands if n + "L" not in cands]
    if pruned:
        cands = pruned
    if any(n.startswith("TRIS") for n in cands):
        cands = [n for n in cands if not n.startswith("DDR")] or cands
    return cands[0]


def _build_sfrs(dev, inc, facts_core, facts_dev, bank_count, bank_size, ram):
    by_address = {}
    order = []
    for name, address in inc["registers"]:
        if not is_identifier(name):
            continue
        dev.all_registers.append((name, address))
        if address not in by_address:
            by_address[address] = []
            order.append(address)
        if name not in by_address[address]:
            by_address[address].append(name)
    regs = []
    by_name = {}
    for address in sorted(order):
        names = by_address[address]
        reg = SfRegister(_canonical_name(names), address)
        reg.aliases = names
        for alias in names:
            for bit_name, number in inc["bits"].get(alias, []):
                if is_identifier(bit_name):
                    reg.add_bit(bit_name, number)
            by_name[alias] = reg
        regs.append(reg)

    # A mirror never lands on another register or on RAM.
    taken = set(by_address) | ram
    # Core registers reached from every bank.
    if bank_count and bank_size:
        for name in facts_core.get("core_mirrors", []):
            reg = by_name.get(name)
            if reg is None:
                continue
            home = reg.addresses[0]
            for bank in range(1, bank_count):
                mirror = bank * bank_size + (home % bank_size)
                if mirror not in taken:
                    reg.addresses.append(mirror)
                    taken.add(mirror)
    # Further mirrors from the datasheet table.
    for name, mirrors in sorted(facts_dev.get("mirrors", {}).items()):
        reg = by_name.get(name)
        if reg is None:
            raise ValueError("%s: mirror of unknown register %s" % (dev.name, name))
        for text in mirrors:
            mirror = int(text, 16)
            if mirror in taken:
                raise ValueError("%s: mirror 0x%X of %s is taken" % (dev.name, mirror, name))
            reg.addresses.append(mirror)
            taken.add(mirror)
    dev.sfrs = regs


def _is_ram_region(region):
    name = region["name"].lower()
    return (region["kind"] in ("DATABANK", "SHAREBANK", "ACCESSBANK")
            and (name.startswith("gpr") or name.startswith("dpr") or name == "accessram")
            and region["end"] >= region["start"])


def _build_gp_blocks(dev, regions, ram_mirrors):
    """RAM blocks from the linker script's banks. The scripts protect the
    banks that only reach RAM of another bank again, and some give them names
    of their own (gpr2, gpr3) or one shared name for mirrors of different
    banks: a name without an unprotected bank has no RAM of its own. On the
    14-bit core such a bank is taken from `ram_mirrors` (start address ->
    the address it reaches), as one more address of the RAM it reaches."""
    ram = [r for r in regions if _is_ram_region(r)]
    owned_names = set(r["name"] for r in ram if not r["protected"])
    owned_ram = [r for r in ram if r["name"] in owned_names]
    mirrors = []
    kept = []
    unused = dict((int(k, 16), int(v, 16)) for k, v in ram_mirrors.items())
    for r in ram:
        if r["name"] in owned_names or dev.core_kind != 1:
            kept.append(r)
            continue
        if r["start"] not in unused:
            raise ValueError("%s: protected RAM bank %s at 0x%X reaches no RAM of the facts table"
                             % (dev.name, r["name"], r["start"]))
        reached = unused.pop(r["start"])
        size = r["end"] - r["start"] + 1
        base = [b for b in owned_ram if b["start"] <= reached and reached + size - 1 <= b["end"]]
        if not base:
            raise ValueError("%s: RAM bank at 0x%X reaches 0x%X, which is no RAM"
                             % (dev.name, r["start"], reached))
        mirrors.append((r, base[0], reached))
    if unused:
        raise ValueError("%s: no protected RAM bank at 0x%X"
                         % (dev.name, sorted(unused)[0]))

    blocks = []
    shared = {}
    block_of = {}
    for r in kept:
        size = r["end"] - r["start"] + 1
        if r["kind"] == "SHAREBANK":
            key = (r["name"], size)
            if key not in shared:
                shared[key] = GpBlock(r["name"], [], size)
                blocks.append(shared[key])
            shared[key].addresses.append(r["start"])
            block_of[id(r)] = shared[key]
        else:
            block_of[id(r)] = GpBlock(r["name"], [r["start"]], size)
            blocks.append(block_of[id(r)])
    # A mirror of a whole block is one more address of that block; a mirror
    # of part of one is left out, like every other address that reaches RAM
    # described elsewhere.
    for r, base, reached in mirrors:
        block = block_of[id(base)]
        if reached == base["start"] and r["end"] - r["start"] + 1 == block.size:
            block.addresses.append(r["start"])
    blocks.sort(key=lambda b: b.addresses[0])
    dev.gp_blocks = blocks


def _ports_from_include(inc, register_names):
    """Pins of each port from the bit names of its PORTx (or GPIO) register:
    the Rxn name first, then the other names of that bit in file order."""
    ports = []
    gpio = None
    for reg, bits in sorted(inc["bits"].items()):
        if reg == "GPIO" and "GPIO" in register_names:
            pins = _pins_from_bits(bits, "GP")
            if pins:
                gpio = pins
            continue
        m = re.match(r"^PORT([A-L])$", reg)
        if not m or reg not in register_names:
            continue
        pins = _pins_from_bits(bits, "R" + m.group(1))
        if pins:
            ports.append((m.group(1), pins))
    return ports, gpio


def _pins_from_bits(bits, prefix):
    per_bit = {}
    for name, number in bits:
        if 0 <= number < 8 and is_identifier(name):
            per_bit.setdefault(number, [])
            if name not in per_bit[number]:
                per_bit[number].append(name)
    pins = []
    for number in sorted(per_bit):
        names = per_bit[number]
        main = prefix + str(number)
        if main not in names:
            # A bit without its port pin name is no pin of the port.
            continue
        names = [main] + [n for n in names if n != main and not n.startswith("GPIO")]
        pins.append(names)
    return pins


def _peripherals_from_registers(names):
    """Blocks the simulators model, as far as the register set shows them.
    The A/D converter is left to the facts table: its resolution is not in
    the register names."""
    found = []
    if "T1CON" in names and "TMR1L" in names:
        found.append("TIMER1")
    if "T2CON" in names and "PR2" in names:
        found.append("TIMER2")
    if "CCP1CON" in names:
        found.append("CCP1")
    if "CCP2CON" in names:
        found.append("CCP2")
    return found


def build_device(record, inc, regions, facts):
    name = record["names"][0].upper()
    dev = Device(name)
    dev.core_kind = CORE_KIND_OF_CLASS[record["class"]]
    dev.core_type = _core_type(name)
    facts_core = facts["cores"][str(dev.core_kind)]
    facts_dev = facts["devices"].get(name, {})

    size = record["program_size"] or 0
    dev.program_first = 0
    dev.program_last = max(size - 1, 0)
    if dev.core_kind == 3 and record["access_split"] is not None:
        dev.access_split = record["access_split"] - 1
    dev.stack_depth = facts_dev.get("stack_depth", facts_core["stack_depth"])
    if record["eeprom"] is not None:
        dev.eeprom_size = record["eeprom"][1] - record["eeprom"][0] + 1

    _build_config(dev, record, inc, facts)
    _build_gp_blocks(dev, regions or [], facts_dev.get("ram_mirrors", {}))
    ram = set()
    for block in dev.gp_blocks:
        for start in block.addresses:
            ram.update(range(start, start + block.size))
    if inc is not None:
        _build_sfrs(dev, inc, facts_core, facts_dev,
                    record["bank_count"] if dev.core_kind != 3 else None, record["bank_size"],
                    ram)

    register_names = set(n for n, _ in dev.all_registers)
    if "ports" in facts_dev:
        for letter in sorted(facts_dev["ports"]):
            pins = [p.split("|") for p in facts_dev["ports"][letter]]
            for pin in pins:
                for pin_name in pin:
                    if not is_identifier(pin_name):
                        raise ValueError("%s: bad pin name %r" % (name, pin_name))
            if letter == "GPIO":
                dev.gpio = pins
            else:
                dev.ports.append((letter, pins))
    elif inc is not None:
        dev.ports, dev.gpio = _ports_from_include(inc, register_names)

    if "peripherals" in facts_dev:
        dev.peripherals = list(facts_dev["peripherals"])
    else:
        dev.peripherals = _peripherals_from_registers(register_names)
    return dev
