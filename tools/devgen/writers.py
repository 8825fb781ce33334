"""Texts of the generated files.

Two readers take the .tgx files and map.txt: the target description library
and the Halcyra compilers' own reader of the configuration settings.  They
differ in number forms, comments, texts, repeated blocks and map look-up, so
every file is written in the subset that both read the same way:

  * numbers only as 0x followed by upper-case hexadecimal digits without
    leading zeros (0x0 for zero): no h suffix, no 0b, no decimal, nothing
    Halcyra could take as octal;
  * comments only as // line comments of printable ASCII, never /* */;
  * texts in double quotes on one line, of printable ASCII, with no quote and
    no comment marker inside;
  * words separated by single spaces, never tabs (Halcyra counts a tab as
    part of a word); a space between a block name and its brace and between
    a map name and its quoted file name;
  * names of settings, registers, bits and pins made of letters, digits,
    "_", "+" and "-" only, starting with a letter, digit or "_";
  * every TargetConfig block once per name, with its three statements in the
    order ConfigRegAddr, ConfigBitMask, ConfigSettings;
  * map.txt holds one entry per device, the name in upper case exactly as
    the programs name their targets, no comments, no repeated names;
  * LF line ends and a line end after the last line.

Configuration files follow the same character rules: groups of one comment
line and the commented-out pragma lines of its options, one blank line
between groups, every setting name once.
"""

import re


def hex_number(value):
    return "0x%X" % value


def _name_list(names):
    return '"' + "|".join(names) + '"'


# Names the per-word default blocks of the .tgx (see tgx_text).
CONFIG_DEFAULT_PREFIX = "CONFIG_DEFAULT_"


def tgx_text(dev):
    out = []
    out.append("// Target description of %s, made from the gputils device data." % dev.name)
    out.append('FileFormatVersion = "1.0"')
    out.append("Configure Core { Type = %s; }" % dev.core_type)
    out.append("Configure Instructions { InstructionSet = %s; }" % dev.instruction_set)
    out.append("Configure ProgramMemory { AddressRange = %s -> %s; }"
               % (hex_number(dev.program_first), hex_number(dev.program_last)))
    if dev.access_split is not None:
        out.append("Configure AccessBank { SplitAddr = %s; }" % hex_number(dev.access_split))
    if dev.stack_depth is not None:
        out.append("Configure StackHardware { StackDepth = %s; }" % hex_number(dev.stack_depth))
    if dev.eeprom_size is not None:
        out.append("Configure EEPROM { Size = %s; }" % hex_number(dev.eeprom_size))
    out.append("")

    for setting in dev.config:
        out.append("// %s" % setting.description)
        out.append("TargetConfig %s {" % setting.name)
        out.append("  ConfigRegAddr = %s;" % hex_number(setting.word_address))
        out.append("  ConfigBitMask = %s;" % hex_number(setting.mask))
        opts = ['    %s, "%s", "%s"' % (hex_number(v), n, c) for n, v, c in setting.options]
        out.append("  ConfigSettings =")
        out.append(",\n".join(opts) + ";")
        out.append("}")
    # Each configuration word's default (gpasm's "default ="), where the
    # compilers start a word before the settings replace their fields: a
    # block of its own per word, named CONFIG_DEFAULT_<address>, whose empty
    # mask keeps it out of every setting (tgx/config_defaults.h reads it).
    for address, default in dev.config_defaults:
        out.append("TargetConfig %s%X {" % (CONFIG_DEFAULT_PREFIX, address))
        out.append("  ConfigRegAddr = %s;" % hex_number(address))
        out.append("  ConfigBitMask = 0x0;")
        out.append("  ConfigSettings =")
        out.append('    %s, "DEFAULT", "gpasm default";' % hex_number(default))
        out.append("}")
    if dev.config or dev.config_defaults:
        out.append("")

    if dev.gpio:
        out.append("Configure GPIO { PinNames = %s; }"
                   % ", ".join(_name_list(p) for p in dev.gpio))
    for letter, pins in dev.ports:
        out.append("Configure PORT %s { PinNames = %s; }"
                   % (letter, ", ".join(_name_list(p) for p in pins)))
    for name in dev.peripherals:
        out.append("Configure %s {}" % name)
    if dev.gpio or dev.ports or dev.peripherals:
        out.append("")

    for reg in dev.sfrs:
        parts = ["Address = %s;" % ", ".join(hex_number(a) for a in reg.addresses)]
        if reg.has_bits():
            parts.append("BitNames = %s;"
                         % ", ".join(_name_list(reg.bits[b]) for b in range(7, -1, -1)))
        out.append("RegisterSF %s { %s }" % (reg.name, " ".join(parts)))
    for block in dev.gp_blocks:
        out.append('RegisterGP [%s] { Description = "%s", ""; Address = %s; }'
                   % (hex_number(block.size), block.name,
                      ", ".join(hex_number(a) for a in block.addresses)))
    return "\n".join(out) + "\n"


def config_file_text(dev):
    groups = []
    for setting in dev.config:
        lines = ["// %s" % setting.description]
        for name, _, comment in setting.options:
            lines.append("//#pragma config %s = %s // %s"
                         % (setting.name, name, comment or "%s = %s" % (setting.name, name)))
        groups.append("\n".join(lines))
    if not groups:
        return ""
    return "\n\n".join(groups) + "\n"


# Words the compilers reserve; a register or bit of that name cannot be
# declared.
_RESERVED = set((
    "return if else for while continue break switch case default void asm signed unsigned "
    "char short int long goto static extern register auto enum typedef const bool inline bit "
    "struct union rom sizeof true false volatile template class typename do _asm public "
    "protected private friend this float double new delete virtual namespace using far ram "
    "byte word dword integer string").split())


_C_IDENTIFIER_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def _c_identifier(name):
    return bool(_C_IDENTIFIER_RE.match(name)) and name not in _RESERVED


def header_text(dev):
    guard = "__%s_H" % dev.name
    out = []
    out.append("// Registers of the %s, made from the gputils device data." % dev.name)
    out.append("#ifndef %s" % guard)
    out.append("#define %s" % guard)
    out.append("")
    declared = set()
    addresses = {}
    for name, address in dev.all_registers:
        addresses[name] = address

    out.append("// Special function registers")
    for name, address in sorted(dev.all_registers, key=lambda r: (r[1], r[0])):
        if name in declared or not _c_identifier(name):
            continue
        low, high, upper = name + "L", name + "H", name + "U"
        if addresses.get(low) == address:
            # A register pair: the whole pair as one 16-bit variable, unless
            # it is wider (TBLPTR, TOS, PC) and no C type fits.
            if addresses.get(high) == address + 1 and upper not in addresses:
                out.append("volatile unsigned int %s @ %s;" % (name, hex_number(address)))
                declared.add(name)
            continue
        out.append("volatile unsigned char %s @ %s;" % (name, hex_number(address)))
        declared.add(name)

    out.append("")
    out.append("// Register bits")
    # Where registers share a bit name, the port pin's own name (RA0) belongs
    # to its port, a control bit (RD of EECON1) wins over a pin's alternate
    # function name (RD on PORTE), and otherwise the lower address wins.
    def is_port(reg):
        return reg.name == "GPIO" or re.match(r"^PORT[A-L]$", reg.name)

    def pin_name(reg, bit_name, number):
        prefix = "GP" if reg.name == "GPIO" else "R" + reg.name[4:]
        return bit_name == prefix + str(number)

    passes = (lambda reg, name, n: is_port(reg) and pin_name(reg, name, n),
              lambda reg, name, n: not is_port(reg),
              lambda reg, name, n: True)
    for wanted in passes:
        for reg in dev.sfrs:
            home = reg.addresses[0]
            for number in range(8):
                for bit_name in reg.bits[number]:
                    if (bit_name in declared or not wanted(reg, bit_name, number)
                            or not _c_identifier(bit_name)):
                        continue
                    out.append("volatile bit %s @ %s.%d;" % (bit_name, hex_number(home), number))
                    declared.add(bit_name)
    out.append("")
    out.append("#endif")
    return "\n".join(out) + "\n"


DEVICE_DISPATCH_HEADER = "picdevice.h"


def device_dispatch_text(devices):
    # The compilers tell the target to pp only as the define _<device>; a
    # header cannot be named from a define, so one line per device picks it.
    out = ["// The register header of the target device: the compilers define",
           "// _<device> (_PIC18F452 includes pic18F452.h).",
           "#ifndef __PICDEVICE_H",
           "#define __PICDEVICE_H"]
    keyword = "#if"
    for dev in devices:
        out.append("%s defined(_%s)" % (keyword, dev.name))
        out.append("#include <%s>" % dev.header_name)
        keyword = "#elif"
    if devices:
        out.append("#endif")
    out.append("#endif")
    return "\n".join(out) + "\n"


def map_text(devices):
    return "".join('%s "%s.tgx"\n' % (d.name, d.file_stem) for d in devices)
