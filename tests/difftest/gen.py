#!/usr/bin/env python3
"""Random, well-defined C programs for the differential tests of the C
compilers against the host's C compiler.

One seed gives one program model; the model is written out three ways: for
the Ardix compilers, for the Halcyra compilers and for the host (gcc with
<stdint.h> types at the PIC widths: char 8, int 16, long 32). A program
leaves 16 result bytes in `res` at a fixed address and 0xA5 in the byte
after them when it has run to its end.

Why the programs stay well defined on both sides:
- every binary operation has one operation type T (the wider operand's,
  or the char type both operands share), its result is cast to T, and the
  host text casts each operand to T as well, so the host's 32-bit
  promotions compute exactly what the PIC computes at T's width;
- signed and unsigned operands of one rank never meet without a cast, and
  a narrower signed operand meets a wider unsigned one only through a cast
  wherever the operation looks above the low bits (/ % >> comparisons ?:);
- signed + - * << go through the unsigned type;
- a divisor is never 0 nor -1, a shift count is below T's width;
- loops count a counter of their own up to a small bound;
- a call that writes globals or through pointers stands alone in its
  statement, and a step (++/--) inside an expression is the only use of
  its variable there.

usage: gen.py SEED [--family ardix|halcyra|host] [--pic16] [--no-FEATURE...]
       [--lines N] [--include system.h|ardix.h]

Features (all on unless --no-NAME): long signed div shift ternary logical
compound incdec cast call pointer array struct rom string loop switch goto
hex octal binary char-const suffix bool-const init, neg-const (unary minus of
a parenthesised constant expression), unary-plus, cmp-value (comparisons and
&& || ! as values, not only as conditions), member-copy (members of one
struct variable assigned from each other), two-calls (two calls in one
expression), neg-index (pointers into global arrays indexed back and forth:
negative constants and signed variables, the element always inside its
array), c-types (operands whose C type is not the operation's written
type: ~ and shifts of chars standing bare as ints, and unsigned constants
spelt as a cast, with a U or UL suffix or in hex or octal against a signed
operand in / % and comparisons; drawn from a random stream of their own, so
that a seed's program keeps its shape with the feature on or off), static
(file-scope scalars, arrays and the struct variable declared static, with
their initial values, and in functions that write globals a static local
with an initial value that each call updates and the function's value
carries; main calls those functions twice more at its end), enum (an enum
of explicit and implicit values whose enumerators, alone or plus or minus a
small number, spell case labels, array sizes and int constants in
expressions). The last two draw from streams of their own too, as do
these: bare-ternary (a ?: whose arms stand uncast: a call, a bitwise or
shift operation, a step, an assignment, a nested ?:, an object or an int
constant, of different types, C giving the whole their common type, the
condition sometimes constant), const (typedefs of the types in play and
typedefs of those, const globals and const locals of base and typedef
types read in expressions and passed to functions), postqual (the const
of some of those written after the type: u8 const k = 3;),
array-init-expr (a function's local array initialised from expressions
of its parameters, globals and const objects), member-compound (a
pointer at the struct variable and compound assignments to members
through it: p->m, p->v[i], (*p).m), do-continue (a continue under a
condition in most do/while loops).
"""

import argparse
import random
import re
import sys

# ---------------------------------------------------------------- types


class CType:
    def __init__(self, pic, host, bits, signed):
        self.pic, self.host, self.bits, self.signed = pic, host, bits, signed

    @property
    def rank(self):
        return {8: 0, 16: 1, 32: 2}[self.bits]

    @property
    def lo(self):
        return -(1 << (self.bits - 1)) if self.signed else 0

    @property
    def hi(self):
        return (1 << (self.bits - 1)) - 1 if self.signed else (1 << self.bits) - 1

    def unsigned(self):
        return BY_RANK[(self.rank, False)]

    def wrap(self, v):
        v &= (1 << self.bits) - 1
        if self.signed and v >> (self.bits - 1):
            v -= 1 << self.bits
        return v

    def __repr__(self):
        return self.pic


UC = CType("unsigned char", "uint8_t", 8, False)
SC = CType("signed char", "int8_t", 8, True)
UI = CType("unsigned int", "uint16_t", 16, False)
SI = CType("int", "int16_t", 16, True)
UL = CType("unsigned long", "uint32_t", 32, False)
SL = CType("long", "int32_t", 32, True)
ALL_TYPES = [UC, SC, UI, SI, UL, SL]
BY_RANK = {(t.rank, t.signed): t for t in ALL_TYPES}

FEATURES = ["long", "signed", "div", "shift", "ternary", "logical", "compound", "incdec",
            "cast", "call", "pointer", "array", "struct", "rom", "string", "loop", "switch",
            "goto", "hex", "octal", "binary", "char-const", "suffix", "bool-const",
            "init", "neg-const", "unary-plus", "cmp-value", "member-copy", "two-calls",
            "neg-index", "c-types", "static", "enum", "bare-ternary", "const", "postqual",
            "array-init-expr", "member-compound", "do-continue"]

# ---------------------------------------------------------------- expressions


class Expr:
    boolean = False  # a 0/1 value of C's int type (comparison, !, && ||)
    side = False     # holds a step or an assignment

    def vars(self):
        return set()


class Const(Expr):
    """An integer constant; `form` picks how it is spelt, each family
    keeping only the forms its grammar reads."""

    # an enumerator or an enumerator plus or minus a small number, of the
    # same value; an int like the decimal it stands for
    enum_text = None
    # a case label: the enumerator sum without parentheses
    label = False

    def __init__(self, value, ctype, form="dec", suffix=""):
        self.value, self.type, self.form, self.suffix = value, ctype, form, suffix

    def pic(self, fam):
        v = self.value
        form, suffix = self.form, self.suffix
        if self.enum_text:
            if self.label or " " not in self.enum_text:
                return self.enum_text
            return "(%s)" % self.enum_text
        if v < 0:
            return "-" + Const(-v, self.type, "dec" if form in ("char", "bool") else form,
                               suffix).pic(fam)
        if form in ("bin", "binsfx"):
            suffix = ""  # neither family reads a suffix after a binary number
        if form == "hex":
            text = "0x%X" % v if v % 3 else "0x%x" % v
        elif form == "oct" and v:
            text = "0%o" % v
        elif form == "bin":
            text = "0b" + bin(v)[2:]
        elif form == "binsfx":
            text = bin(v)[2:] + "b"
        elif form == "char":
            text = char_literal(v)
        elif form == "bool":
            text = "true" if v else "false"
        else:
            text = str(v)
        return text + suffix

    def host(self):
        v = self.value
        if v < 0:
            return "(-%dLL)" % -v
        return "%dLL" % v


def char_literal(v):
    esc = {10: "\\n", 9: "\\t", 13: "\\r", 0: "\\0", 92: "\\\\", 39: "\\'", 34: '\\"',
           7: "\\a", 8: "\\b", 12: "\\f", 11: "\\v"}
    if v in esc:
        return "'%s'" % esc[v]
    if 32 <= v < 127:
        return "'%c'" % v
    if v % 2:
        return "'\\x%02X'" % v
    return "'\\%03o'" % v


class Var(Expr):
    """An lvalue: a scalar, an element, a member, or an object reached
    through a pointer. `root` is the name its value hangs on."""

    def __init__(self, text, ctype, root, local=False, host_text=None):
        self.text, self.type, self.root, self.local = text, ctype, root, local
        self.host_text = host_text or text

    def pic(self, fam):
        return self.text

    def host(self):
        return self.host_text

    def vars(self):
        return {self.root}


class Cast(Expr):
    def __init__(self, ctype, e):
        self.type, self.e = ctype, e
        self.side = e.side

    def pic(self, fam):
        return "(%s)(%s)" % (self.type.pic, self.e.pic(fam))

    def host(self):
        return "(%s)(%s)" % (self.type.host, self.e.host())

    def vars(self):
        return self.e.vars()


class Unary(Expr):
    # C's type of the text is the type itself: no cast around it
    bare = False

    def __init__(self, op, e, ctype):
        self.op, self.e, self.type = op, e, ctype
        self.boolean = op == "!"
        self.side = e.side

    def pic(self, fam):
        inner = "%s(%s)" % (self.op, self.e.pic(fam))
        if self.bare:
            return "(%s)" % inner
        return inner if self.boolean else "(%s)%s" % (self.type.pic, inner)

    def host(self):
        if self.boolean:
            return "!(%s)" % self.e.host()
        return "(%s)%s((%s)(%s))" % (self.type.host, self.op, self.type.host, self.e.host())

    def vars(self):
        return self.e.vars()


class Binary(Expr):
    """a OP b computed at type T. `through` is the unsigned type a signed
    + - * << goes through."""

    # C's type of the text is the type itself: no cast around it
    bare = False

    def __init__(self, op, a, b, ctype, through=None):
        self.op, self.a, self.b, self.type, self.through = op, a, b, ctype, through
        self.boolean = op in ("<", "<=", ">", ">=", "==", "!=", "&&", "||")
        self.side = a.side or b.side

    def pic(self, fam):
        a, b = self.a.pic(fam), self.b.pic(fam)
        if self.op in ("&&", "||"):
            return "(%s) %s (%s)" % (a, self.op, b)
        if self.bare:
            return "((%s) %s (%s))" % (a, self.op, b)
        if self.through:
            u = self.through.pic
            b_text = b if self.op == "<<" else "(%s)(%s)" % (u, b)
            return "(%s)((%s)(%s) %s %s)" % (self.type.pic, u, a, self.op, b_text)
        if self.boolean:
            return "(%s) %s (%s)" % (a, self.op, b)
        return "(%s)((%s) %s (%s))" % (self.type.pic, a, self.op, b)

    def host(self):
        a, b = self.a.host(), self.b.host()
        if self.op in ("&&", "||"):
            return "(%s) %s (%s)" % (a, self.op, b)
        if self.op in ("<<", ">>"):
            t = self.through or self.type
            left = "(%s)(%s)" % (t.host, a)
            if self.op == "<<":
                # the host's int is 32 bits: shift in 32-bit unsigned
                left = "(uint32_t)" + left
            return "(%s)(%s %s (int)(%s))" % (self.type.host, left, self.op, b)
        t = self.through or self.type
        wide = "(uint32_t)" if (not t.signed and self.op == "*") else ""
        expr = "%s(%s)(%s) %s (%s)(%s)" % (wide, t.host, a, self.op, t.host, b)
        if self.boolean:
            return "(%s)" % expr
        return "(%s)(%s)" % (self.type.host, expr)

    def vars(self):
        return self.a.vars() | self.b.vars()


class Ternary(Expr):
    def __init__(self, c, a, b, ctype):
        self.c, self.a, self.b, self.type = c, a, b, ctype
        self.side = c.side or a.side or b.side

    def pic(self, fam):
        return "(%s)((%s) ? (%s) : (%s))" % (self.type.pic, self.c.pic(fam), self.a.pic(fam),
                                             self.b.pic(fam))

    def host(self):
        t = self.type.host
        return "(%s)((%s) ? (%s)(%s) : (%s)(%s))" % (t, self.c.host(), t, self.a.host(), t,
                                                     self.b.host())

    def vars(self):
        return self.c.vars() | self.a.vars() | self.b.vars()


class BareTernary(Ternary):
    """c ? a : b with its arms as they are: C converts both to their common
    type (after the promotions), the type the host text casts them to."""

    def pic(self, fam):
        return "((%s) ? (%s) : (%s))" % (self.c.pic(fam), self.a.pic(fam), self.b.pic(fam))


def promoted(t):
    return SI if t.bits == 8 else t


def arm_type(e):
    return SI if e.boolean else e.type


def common_type(a, b):
    """C's type of an operation on promoted operands of types a and b at the
    PIC widths: a long holds every unsigned int."""
    a, b = promoted(a), promoted(b)
    if a is b:
        return a
    if a.rank != b.rank:
        return a if a.rank > b.rank else b
    return a.unsigned()


class Step(Expr):
    """++x, --x, x++, x-- on a local scalar."""

    def __init__(self, op, var, prefix):
        self.op, self.v, self.prefix, self.type = op, var, prefix, var.type
        self.side = True

    def pic(self, fam):
        return ("%s%s" if self.prefix else "%s%s") % (
            (self.op, self.v.pic(fam)) if self.prefix else (self.v.pic(fam), self.op))

    def host(self):
        return ("%s%s" % (self.op, self.v.host())) if self.prefix else (
            "%s%s" % (self.v.host(), self.op))

    def vars(self):
        return {self.v.root}


class Assign(Step):
    """(x = e) on a local scalar inside an expression: like a step, the only
    use of its variable there but for an index in e."""

    def __init__(self, var, e):
        self.v, self.e, self.type = var, e, var.type
        self.side = True

    def pic(self, fam):
        return "(%s = %s)" % (self.v.pic(fam), self.e.pic(fam))

    def host(self):
        return "(%s = %s)" % (self.v.host(), self.e.host())

    def vars(self):
        return {self.v.root} | self.e.vars()


class Call(Expr):
    def __init__(self, fn, args):
        self.fn, self.args, self.type = fn, args, fn.ret

    def pic(self, fam):
        return "%s(%s)" % (self.fn.name, ", ".join(a.pic(fam) for a in self.args))

    def host(self):
        return "%s(%s)" % (self.fn.name, ", ".join(a.host() for a in self.args))

    def vars(self):
        s = set()
        for a in self.args:
            s |= a.vars()
        return s


class Raw(Expr):
    """Text that is the same on both sides (an address, a string)."""

    def __init__(self, text, ctype=None, host_text=None):
        self.text, self.type = text, ctype
        self.host_text = host_text if host_text is not None else text

    def pic(self, fam):
        return self.text

    def host(self):
        return self.host_text


def children(e):
    for attr in ("e", "a", "b", "c"):
        y = getattr(e, attr, None)
        if isinstance(y, Expr):
            yield y
    for y in getattr(e, "args", []):
        yield y


def step_roots(e):
    if isinstance(e, Step):
        return {e.v.root}
    s = set()
    for y in children(e):
        s |= step_roots(y)
    return s


def width_of(e):
    """The width C gives e's value on the PIC; None for a constant, whose
    type the families spell differently."""
    if isinstance(e, Const) or isinstance(e, Raw):
        return None
    if e.boolean:
        return 16
    return e.type.bits if e.type is not None else None


def guard(e):
    e.guard = True
    return e


def is_constant(e):
    if isinstance(e, Const):
        return True
    if isinstance(e, (Var, Step, Call, Raw)):
        return False
    return all(is_constant(y) for y in children(e))


def exact(e, t):
    """e at t's own width and signedness, cast when it is not."""
    if width_of(e) == t.bits and e.type is t:
        return e
    return Cast(t, e)


# ---------------------------------------------------------------- statements


class Stmt:
    def lines(self, fam, ind):
        raise NotImplementedError


def say(e, fam):
    return e.host() if fam == "host" else e.pic(fam)


class Simple(Stmt):
    """One line: a template whose {0}, {1}... are the expressions; `keep`
    marks lines the program's well-definedness hangs on (counter steps,
    pointer set-up), which the reducer leaves alone."""

    def __init__(self, template, exprs=(), keep=False):
        self.template, self.exprs, self.keep = template, list(exprs), keep

    def lines(self, fam, ind):
        return [ind + self.template.format(*[say(e, fam) for e in self.exprs])]


class Block(Stmt):
    def __init__(self, template, exprs, body, tail=None, else_body=None, loop=False):
        self.template, self.exprs, self.body = template, list(exprs), body
        self.tail, self.else_body, self.loop = tail, else_body, loop
        self.keep = False

    def lines(self, fam, ind):
        head = self.template.format(*[say(e, fam) for e in self.exprs])
        out = [ind + head + " {"]
        for s in self.body:
            out += s.lines(fam, ind + "    ")
        if self.else_body is not None:
            out.append(ind + "} else {")
            for s in self.else_body:
                out += s.lines(fam, ind + "    ")
        if self.tail:
            out.append(ind + "} " + self.tail)
        else:
            out.append(ind + "}")
        return out


class Switch(Stmt):
    keep = False

    def __init__(self, expr, arms):
        self.expr, self.arms = expr, arms  # arms: [label const or None, [stmts], brk]

    def lines(self, fam, ind):
        e = self.expr.host() if fam == "host" else self.expr.pic(fam)
        out = [ind + "switch (%s) {" % e]
        for label, body, brk in self.arms:
            out.append(ind + ("default:" if label is None else "case %s:" % (
                label.host() if fam == "host" else label.pic(fam))))
            for s in body:
                out += s.lines(fam, ind + "    ")
            if brk:
                out.append(ind + "    break;")
        out.append(ind + "}")
        return out


class Label(Stmt):
    keep = False

    def __init__(self, name):
        self.name = name

    def lines(self, fam, ind):
        return [ind[:-4] + self.name + ": ;" if len(ind) >= 4 else self.name + ": ;"]


# ---------------------------------------------------------------- the model


class Function:
    def __init__(self, name, ret, params, level, pure):
        self.name, self.ret, self.params, self.level, self.pure = name, ret, params, level, pure
        self.locals = []   # (name, type, init const or None)
        self.statics = []  # (name, type, init const): static locals
        self.body = []


class Gen:
    def __init__(self, seed, features, pic16=False, lines=40):
        self.seed = seed
        self.r = random.Random(seed)
        self.rc = random.Random(seed * 7919 + 1)  # the c-types re-spellings
        self.rs = random.Random(seed * 7919 + 43)  # static objects
        self.re = random.Random(seed * 7919 + 61)  # enumerators for constants
        self.rt = random.Random(seed * 7919 + 83)  # ?: with bare arms
        self.rk = random.Random(seed * 7919 + 97)  # const objects and typedefs
        self.rx = random.Random(seed * 7919 + 101)  # arrays and struct pointer
        self.typedefs = []       # (name, CType, the type it names in the text)
        self.consts = []         # (name, CType, typedef or None, init, owner fn or None, post)
        self.struct_pointer = None
        self.f = features
        self.pic16 = pic16
        self.target_lines = lines
        self.types = [t for t in ALL_TYPES if (self.f["long"] or t.bits < 32)
                      and (self.f["signed"] or not t.signed)]
        self.globals = []        # (name, type, init)
        self.arrays = []         # (name, type, size, init list or None, is local, owner)
        self.roms = []           # (name, values)
        self.strings = []        # (name, text)
        self.struct = None       # [(member, type, size or 0)]
        self.struct_vars = []    # names of struct globals
        self.pointers = []       # (name, target type, setup text) global pointers
        self.functions = []
        self.checked = []        # lvalues folded into the checksum at the end
        self.labels = 0
        self.counters = 0
        self.skip_check = set()  # objects the reducer took out of the checksum
        self.statics = set()     # file-scope objects declared static
        self.struct_init = {}    # member -> initial value(s) of a static struct
        self.size_text = {}      # array (or "S.member") -> its size as enumerators
        self.counting = False    # line_count's rendering leaves the enum out
        self.enum = self.make_enum() if self.f["enum"] else []
        self.make_consts(None)

    # ---- small helpers

    def chance(self, p):
        return self.r.random() < p

    def make_enum(self):
        """[(name, explicit value or None, value)]: from 0..2 up past 8,
        implicit steps of one and explicit jumps of up to four, so that
        every value from the first to 8 lies within 3 above an
        enumerator."""
        out = []
        v = self.re.randint(0, 2)
        out.append(("E_0", v if v or self.re.random() < 0.5 else None, v))
        while v < 9:
            if self.re.random() < 0.35:
                v += self.re.randint(2, 4)
                out.append(("E_%d" % len(out), v, v))
            else:
                v += 1
                out.append(("E_%d" % len(out), None, v))
        return out

    def enum_expr(self, v):
        """Enumerator text of value v (an enumerator, or one plus or minus
        up to 3), or None."""
        near = [(n, e) for n, _, e in self.enum if abs(v - e) <= 3]
        if not near:
            return None
        exact_ = [n for n, e in near if e == v]
        if exact_ and self.re.random() < 0.6:
            return self.re.choice(exact_)
        n, e = self.re.choice(near)
        if e == v:
            return n
        return "%s %s %d" % (n, "+" if v > e else "-", abs(v - e))

    def respell_enum(self, c, p):
        """Spells constant c as enumerators with chance p (a decimal int
        only: an enumerator's type is int)."""
        if self.enum and c.form == "dec" and not c.suffix and abs(c.value) <= 0x7FFF and \
                self.re.random() < p:
            c.enum_text = self.enum_expr(c.value)
        return c

    def c_chance(self, p):
        return self.f["c-types"] and self.rc.random() < p

    def typed_const(self, c):
        """Unsigned constant c spelt so that C gives it c's type itself,
        whatever the other operand: a cast, a U or UL suffix, or hex or
        octal where the value is above the signed type's."""
        t, v = c.type, c.value
        forms = ["cast", "suffix"]
        if v > BY_RANK[(t.rank, True)].hi:
            forms.append("radix")
        form = self.rc.choice(forms)
        if form == "cast":
            return Cast(t, c)
        if form == "suffix":
            return Const(v, t, "dec", self.rc.choice(["u", "U"] if t.bits == 16 else
                                                     ["ul", "UL", "uL"]))
        return Const(v, t, self.rc.choice(["hex", "oct"]))

    def signed_against_typed(self, t):
        """A signed operand meets an unsigned constant of C's type t: C
        converts it to t, as the host's cast does."""
        return (not t.signed and t.bits >= 16 and self.f["signed"] and self.f["c-types"]
                and self.c_chance(0.5))

    def pick(self, seq):
        return self.r.choice(seq)

    def rand_value(self, t, small=False):
        if small or self.chance(0.3):
            v = self.r.randint(-9 if t.signed else 0, 12)
        elif self.chance(0.2):
            v = self.pick([t.lo, t.hi, t.lo + 1, t.hi - 1, 0, 1, (1 << (t.bits - 1))])
        else:
            v = self.r.randint(t.lo, t.hi)
        v = t.wrap(v)
        if t.bits == 32 and v == t.lo:
            v += 1  # -2147483648 is the negation of an unsigned long literal
        return v

    def const(self, t, value=None, signed_ctx=None):
        """A constant of type t's range. In a signed context (comparison,
        division) no 'u' suffix, which would make the operation unsigned."""
        v = self.rand_value(t) if value is None else value
        forms = ["dec"] * 4
        if v >= 0:
            if self.f["hex"]:
                forms += ["hex"] * 3
            if self.f["octal"]:
                forms.append("oct")
            if self.f["binary"] and v < 4096:
                forms += ["bin", "binsfx"]
            if self.f["char-const"] and v < 128:
                forms.append("char")
            if self.f["bool-const"] and v in (0, 1):
                forms.append("bool")
        form = self.pick(forms)
        suffix = ""
        if self.f["suffix"] and form in ("dec", "hex", "oct") and self.chance(0.35):
            choices = ["l", "L"]
            if not (signed_ctx if signed_ctx is not None else t.signed) and v >= 0:
                choices += ["u", "U", "ul", "UL", "uL"]
            suffix = self.pick(choices)
        if form == "dec" and v > 0x7FFFFFFF and "u" not in suffix.lower():
            suffix = "u"  # keeps a large decimal unsigned in every dialect
        return self.respell_enum(Const(v, t, form, suffix), 0.12)

    # ---- lvalues

    def scalar_globals(self, t=None):
        return [g for g in self.globals if t is None or g[1] is t]

    def lvalue(self, fn, t=None, write=False, index_ok=True):
        """Some lvalue of type t (any type when None) visible in fn."""
        options = []
        locals_ = [(n, ty) for n, ty, _ in fn.locals] + [(n, ty) for n, ty in fn.params
                                                         if not isinstance(ty, tuple)]
        for n, ty in locals_:
            if t is None or ty is t:
                options.append(lambda n=n, ty=ty: Var(n, ty, n, local=True))
        for n, ty, _ in self.globals:
            if (t is None or ty is t) and not (fn.pure and write):
                options.append(lambda n=n, ty=ty: Var(n, ty, n))
        if self.f["array"] and index_ok:
            for a in self.arrays:
                name, ty, size, _, local, owner = a
                if (t is None or ty is t) and (not local or owner is fn) and not (
                        fn.pure and write and not local):
                    options.append(lambda a=a: self.element(fn, a))
        if self.struct and index_ok:
            for sv in self.struct_vars:
                if fn.pure and write:
                    break
                for m, ty, size in self.struct:
                    if t is None or ty is t:
                        options.append(lambda sv=sv, m=m, ty=ty, size=size:
                                       self.member(fn, sv, m, ty, size))
        if self.f["pointer"] and not (fn.pure and write):
            for pn, pty, _ in self.pointers:
                if t is None or pty is t:
                    options.append(lambda pn=pn, pty=pty: Var("*" + pn, pty, pn))
            for n, ty in fn.params:
                if isinstance(ty, tuple) and ty[0] == "ptr" and (t is None or ty[1] is t):
                    options.append(lambda n=n, ty=ty: Var("*" + n, ty[1], n))
                if isinstance(ty, tuple) and ty[0] == "sptr":
                    for m, mty, size in self.struct:
                        if (t is None or mty is t) and not size:
                            options.append(lambda n=n, m=m, mty=mty:
                                           Var("%s->%s" % (n, m), mty, n))
        if not options:
            return None
        return self.pick(options)()

    def index(self, fn, size):
        """An index below size: a constant, a loop counter known to stay
        below it, or a masked value."""
        if self.chance(0.4):
            return Raw(str(self.r.randrange(size)))
        counters = [c for c, bound in fn.live_counters if bound <= size]
        if counters and self.chance(0.6):
            c = self.pick(counters)
            return Raw(c)
        v = self.lvalue(fn, self.pick([UC, UI] if self.f["long"] is False else [UC, UI, UL]),
                        index_ok=False)
        if v is None:
            return Raw("0")
        mask = size - 1
        return Raw("%s & %d" % (v.pic(None), mask), None, "%s & %d" % (v.host(), mask))

    def element(self, fn, a):
        name, ty, size, _, local, owner = a
        i = self.index(fn, size)
        return Var("%s[%s]" % (name, i.pic(None)), ty, name, local=local,
                   host_text="%s[%s]" % (name, i.host()))

    def member(self, fn, sv, m, ty, size):
        if size:
            i = self.index(fn, size)
            return Var("%s.%s[%s]" % (sv, m, i.pic(None)), ty, sv,
                       host_text="%s.%s[%s]" % (sv, m, i.host()))
        return Var("%s.%s" % (sv, m), ty, sv)

    # ---- expressions

    def operand_type(self):
        return self.pick(self.types)

    def expr(self, fn, t, depth, avoid=frozenset(), want_value=True):
        """An expression whose value is of type t (or a 0/1 condition when
        t is None)."""
        if t is None:
            return self.condition(fn, depth, avoid)
        r = self.r.random()
        if depth <= 0 or r < 0.25:
            return self.leaf(fn, t, avoid)
        if r < 0.65:
            return self.binary(fn, t, depth, avoid)
        if r < 0.72 and self.f["ternary"]:
            c = self.condition(fn, depth - 1, avoid)
            a = self.expr(fn, t, depth - 1, avoid)
            b = self.expr(fn, self.pick([t, self.operand_type()]), depth - 1, avoid)
            if a.type.signed != b.type.signed:
                b = Cast(t, b)
            if self.f["bare-ternary"] and self.rt.random() < 0.6:
                return self.bare_ternary(fn, t, depth, avoid)
            return Ternary(c, a, b, t)
        if r < 0.80:
            op = self.pick(["-", "~", "-", "+"])
            if op == "+" and not self.f["unary-plus"]:
                op = "-"
            e = self.expr(fn, t, depth - 1, avoid)
            if not self.f["neg-const"] and is_constant(e):
                e = self.lvalue(fn, t, index_ok=False) or self.const(t)
                if isinstance(e, Const):
                    return e
            if not isinstance(e, Const):
                e = exact(e, t)  # ~ of a narrower operand works at its own width
            elif t.bits == 32:
                # a constant spelt as an unsigned int (5U, 0xFFFF) is negated
                # or complemented at 16 bits before it widens; the host form
                # works at the type
                e = Cast(t, e)
            if op == "~" and t.bits >= 16 and self.c_chance(0.4):
                # ~ of a char is the int's complement; bare where int is t
                char = self.rc.choice([UC, SC]) if self.f["signed"] else UC
                u = Unary(op, Cast(char, e), t)
                u.bare = t is SI
                return u
            return Unary(op, e, t)
        if r < 0.88 and self.f["call"]:
            c = self.call(fn, t, depth, avoid)
            if c is not None:
                return c
        if r < 0.94 and self.f["cast"]:
            src = self.operand_type()
            return Cast(t, self.expr(fn, src, depth - 1, avoid))
        if self.f["incdec"]:
            st = self.step(fn, t, avoid)
            if st is not None:
                return st
        return self.leaf(fn, t, avoid)

    def leaf(self, fn, t, avoid):
        return self.const_read(fn, t, self.plain_leaf(fn, t, avoid))

    def plain_leaf(self, fn, t, avoid):
        if self.chance(0.3):
            return self.const(t)
        if self.f["rom"] and self.roms and t.bits == 8 and not t.signed and self.chance(0.15):
            name, values = self.pick(self.roms)
            i = self.index(fn, len(values) if len(values) in (4, 8) else 4)
            return Var("%s[%s]" % (name, i.pic(None)), UC, name,
                       host_text="%s[%s]" % (name, i.host()))
        if self.f["string"] and self.strings and t is UC and self.chance(0.15):
            name, text = self.pick(self.strings)
            i = self.index(fn, 4)
            return Var("%s[%s]" % (name, i.pic(None)), UC, name,
                       host_text="%s[%s]" % (name, i.host()))
        v = self.lvalue(fn, t if self.chance(0.6) else None)
        if v is None or v.root in avoid:
            return self.const(t)
        if v.type is not t:
            # a narrower operand may stand as it is where its value is kept:
            # same signedness, or unsigned into signed; a narrower signed one
            # into an unsigned type is converted by the cast alone
            keeps = v.type.rank < t.rank and (v.type.signed == t.signed or t.signed)
            if not keeps or self.chance(0.5):
                return Cast(t, v)
        return v

    def condition(self, fn, depth, avoid):
        r = self.r.random()
        if depth <= 0 or r < 0.15:
            e = self.expr(fn, self.operand_type(), 0, avoid)
            return e
        if r < 0.6:
            return self.comparison(fn, depth, avoid)
        if r < 0.85 and self.f["logical"]:
            op = self.pick(["&&", "||"])
            return Binary(op, self.condition(fn, depth - 1, avoid),
                          self.condition(fn, depth - 1, avoid), SI)
        return Unary("!", self.condition(fn, depth - 1, avoid), SI)

    def comparison(self, fn, depth, avoid):
        t = self.operand_type()
        a = self.expr(fn, t, depth - 1, avoid)
        if self.chance(0.35):
            b = self.const(t, signed_ctx=t.signed)
            if self.signed_against_typed(t):
                a, b = Cast(BY_RANK[(t.rank, True)], a), self.typed_const(b)
        else:
            b = self.expr(fn, t, depth - 1, avoid)
        if isinstance(b, Const) and t.bits == 32 and b.value < 0 and \
                "l" not in b.suffix.lower() and width_of(a) != 32:
            # An unsuffixed negative constant is an int: beside an unsigned
            # int C compares in unsigned int, where the host compares in t.
            a = exact(a, t)
        elif t.bits == 32 and 32 not in (width_of(a), width_of(b)):
            # two narrower operands are compared at int width, in unsigned
            # int when either is one (a signed char below an unsigned int
            # compares as a large value), where the host compares in t
            a = exact(a, t)
        if self.chance(0.3):
            a, b = b, a
        op = self.pick(["<", "<=", ">", ">=", "==", "!="])
        return Binary(op, a, b, t)

    def binary(self, fn, t, depth, avoid):
        ops = ["+", "-", "*", "&", "|", "^"] * 2
        if self.f["div"]:
            ops += ["/", "%"]
        if self.f["shift"]:
            ops += ["<<", ">>", ">>"]
        ops += ["cmp"]
        op = self.pick(ops)
        if op == "cmp" and not self.f["cmp-value"]:
            op = "+"
        if op == "cmp":
            e = self.comparison(fn, depth, avoid) if not self.f["logical"] or self.chance(0.7) \
                else self.condition(fn, depth, avoid)
            return Cast(t, e)  # a 0/1 value enters arithmetic through a cast
        if op in ("<<", ">>"):
            # the left operand's own type sets the width the bits move in
            a = exact(self.expr(fn, t, depth - 1, avoid), t)
            count = self.shift_count(fn, t, avoid)
            through = t.unsigned() if (op == "<<" and t.signed) else None
            if t is SI and (op == ">>" or (isinstance(count, Const) and count.value <= 7)) \
                    and self.c_chance(0.4):
                # a char shifts as an int: bare, its value fits an int
                char = self.rc.choice([UC, SC]) if op == ">>" and self.f["signed"] else UC
                e = Binary(op, Cast(char, a), count, t)
                e.bare = True
                return e
            return Binary(op, a, count, t, through)
        if op in ("/", "%"):
            a = self.expr(fn, t, depth - 1, avoid) if self.chance(0.8) else self.const(t)
            b = self.divisor(fn, t, depth, avoid)
            if isinstance(b, Const) and self.signed_against_typed(t):
                a, b = Cast(BY_RANK[(t.rank, True)], a), guard(self.typed_const(b))
            return Binary(op, a, b, t)
        # + - * & | ^: only the low bits of t count, so the operands may be
        # narrower or of the other signedness (at another rank).
        a = self.expr(fn, t, depth - 1, avoid)
        if self.chance(0.35):
            b = self.const(t)
        else:
            other = self.pick([t, t, self.operand_type()])
            if other.rank > t.rank:
                other = t
            b = self.expr(fn, other, depth - 1, avoid)
            if b.type.rank == t.rank and b.type.signed != t.signed:
                b = Cast(t, b)
        if self.chance(0.4):
            a, b = b, a
        if t.bits == 32 and 32 not in (width_of(a), width_of(b)):
            # two narrower operands would be combined at int width
            a = exact(a, t)
        through = t.unsigned() if (t.signed and op in ("+", "-", "*")) else None
        return Binary(op, a, b, t, through)

    def shift_count(self, fn, t, avoid):
        if self.chance(0.5):
            return guard(self.const(UC, self.r.randrange(t.bits)))
        v = self.lvalue(fn, self.pick([UC, SC, UI]) if UI in self.types else UC,
                        index_ok=False)
        if v is None or v.root in avoid:
            return guard(self.const(UC, self.r.randrange(t.bits)))
        return guard(Binary("&", v, guard(self.const(v.type, t.bits - 1)), v.type))

    def divisor(self, fn, t, depth, avoid):
        """Never 0, never -1 (the guards are left alone by the reducer)."""
        if self.chance(0.4):
            v = 0
            while v in (0, -1):
                v = self.rand_value(t)
            return guard(self.const(t, v, signed_ctx=t.signed))
        e = self.expr(fn, t, max(0, depth - 2), avoid)
        if t.signed:
            if self.chance(0.5):
                # even and not 0: never 0 nor -1, either sign
                return guard(Binary("|", guard(Binary("&", e, guard(self.const(t, -2)), t)),
                                    guard(self.const(t, 2)), t))
            return guard(Binary("|", guard(Binary("&", e, guard(self.const(t, t.hi)), t)),
                                guard(self.const(t, 1)), t))
        return guard(Binary("|", e, guard(self.const(t, 1)), t))

    def step(self, fn, t, avoid):
        cands = [(n, ty) for n, ty, _ in fn.locals if n not in avoid and n not in fn.frozen]
        if not cands:
            return None
        n, ty = self.pick(cands)
        s = Step(self.pick(["++", "--"]), Var(n, ty, n, local=True), self.chance(0.5))
        if ty is not t:
            return Cast(t, s)
        return s

    def call(self, fn, t, depth, avoid):
        callees = [g for g in self.functions if g.level == fn.level + 1 and g.pure]
        if not callees:
            return None
        g = self.pick(callees)
        args = [self.const_read(fn, ty, self.expr(fn, ty, depth - 2, avoid), 0.15)
                for _, ty in g.params]
        c = Call(g, args)
        return c if g.ret is t else Cast(t, c)

    def no_side(self, e):
        return not e.side

    def safe_expr(self, fn, t, depth, target_root=None):
        """An expression with at most one step, whose variable appears
        nowhere else in it, and without the target's root when the target
        is stepped too."""
        for _ in range(20):
            e = self.expr(fn, t, depth)
            if self.steps_ok(e, target_root):
                return e
        return self.leaf(fn, t, frozenset())

    def steps_in(self, e):
        steps = []

        def walk(x):
            if isinstance(x, Step):
                steps.append(x)
            for attr in ("e", "a", "b", "c"):
                y = getattr(x, attr, None)
                if isinstance(y, Expr):
                    walk(y)
            for y in getattr(x, "args", []):
                walk(y)
        walk(e)
        return steps

    def sequenced_args(self, fn, g, args):
        """The arguments of a call are evaluated in no fixed order: a step in
        one and a use of its variable in another (f(x++, x & 3)) leave the
        value to the compiler, so the stepped arguments become leaves."""
        if self.steps_ok(Call(g, args), None):
            return args
        return [self.leaf(fn, ty, frozenset()) if self.steps_in(a) else a
                for (_, ty), a in zip(g.params, args)]

    def steps_ok(self, e, target_root):
        steps = self.steps_in(e)
        if not steps:
            return True
        if len(steps) > 1 or target_root is not None:
            return False
        # the stepped variable must be read nowhere else, and a && || ?:
        # would make the step conditional only, which is fine in C
        root = steps[0].v.root
        count = self.count_root(e, root)
        return count == 1

    def count_root(self, e, root):
        n = 0
        if isinstance(e, (Var, Step)):
            v = e.v if isinstance(e, Step) else e
            n += 1 if v.root == root else 0
            n += v.text.count("[" + root + "]") + v.text.count(" " + root + " ") + v.text.count(
                "[" + root + " ")
            return n
        if isinstance(e, Raw):
            return e.text.count(root)
        for attr in ("e", "a", "b", "c"):
            y = getattr(e, attr, None)
            if isinstance(y, Expr):
                n += self.count_root(y, root)
        for y in getattr(e, "args", []):
            n += self.count_root(y, root)
        return n

    # ---- statements

    def simple(self, text, keep=False):
        return Simple(text.replace("{", "{{").replace("}", "}}"), (), keep)

    def assign_stmt(self, fn, depth):
        target = self.lvalue(fn, write=True)
        if target is None or target.root in fn.frozen:
            return None
        r = self.r.random()
        if r < 0.2 and self.f["compound"]:
            return self.compound_stmt(fn, target, depth)
        if r < 0.3 and self.f["incdec"]:
            op = self.pick(["++", "--"])
            pre = self.chance(0.5)
            # (*p)++ steps the object, *p++ the pointer
            t = "({0})" if target.text.startswith("*") else "{0}"
            return Simple((op + t if pre else t + op) + ";", [target])
        src_t = target.type if self.chance(0.6) else self.operand_type()
        avoid = frozenset(target.vars())
        if self.chance(0.12) and self.f["logical"] and self.f["cmp-value"]:
            e = self.condition(fn, depth, avoid)
        else:
            e = self.expr(fn, src_t, depth, avoid)
        if self.f["bare-ternary"] and self.rt.random() < 0.25:
            e = self.bare_ternary(fn, src_t, depth, avoid)
        if not self.steps_ok(e, None) or not self.step_clear_of(e, target):
            e = self.leaf(fn, src_t, avoid)
        if isinstance(e, BareTernary) and e.type.bits < target.type.bits:
            # Ardix gives a left shift by a constant a type wide enough for
            # the bits shifted out, and computes an uncast value at the
            # width of the object it is stored in: a bare ?: with such an
            # arm keeps C's width only when a cast says so.
            e = Cast(e.type, e)
        return Simple("{0} = {1};", [target, e])

    def step_clear_of(self, e, target):
        """No variable stepped in e is named in the target's text."""
        for root in step_roots(e):
            if re.search(r"\b%s\b" % re.escape(root), target.text) or root == target.root:
                return False
        return True

    def compound_stmt(self, fn, target, depth):
        t = target.type
        ops = ["+=", "-=", "&=", "|=", "^="]
        if t.bits < 32 or not t.signed:
            ops += ["*="]
        if self.f["div"]:
            ops += ["/=", "%="]
        if self.f["shift"]:
            ops += ["<<=", ">>="]
        op = self.pick(ops)
        avoid = frozenset(target.vars())
        if op in ("/=", "%="):
            v = self.divisor(fn, t, depth, avoid)
            if not self.step_clear_of(v, target):
                v = guard(self.const(t, 3))
        elif op in ("<<=", ">>="):
            v = self.shift_count(fn, t, avoid)
            if op == "<<=" and t.signed:
                op = "&="  # a signed <<= would not go through the unsigned type
                v = self.const(t)
        else:
            vt = self.operand_type()
            if t.signed and vt.rank >= t.rank and vt.signed and t.bits == 32:
                vt = UL  # a signed 32-bit += -= *= goes through unsigned long
            if t.signed and t.bits == 32 and op in ("+=", "-=", "*="):
                vt = UL
            v = self.expr(fn, vt, depth - 1, avoid)
            # the destination's index is read unsequenced against a step of
            # its variable in the value (a[i & 7] ^= ++i)
            if not self.steps_ok(v, None) or not self.step_clear_of(v, target):
                v = self.leaf(fn, vt, avoid)
            if v.type.rank == t.rank and v.type.signed != t.signed and not (
                    t.signed and t.bits == 32):
                v = Cast(t, v)
        return Simple("{0} %s {1};" % op, [target, v])

    def new_label(self):
        self.labels += 1
        return "L%d" % self.labels

    def new_counter(self, fn):
        self.counters += 1
        name = "c%d" % self.counters
        fn.locals.append((name, UC, "counter"))
        return name

    def stmts(self, fn, n, depth, in_loop=False):
        out = []
        for _ in range(n):
            s = self.stmt(fn, depth, in_loop)
            if s:
                out += s
        return out

    def stmt(self, fn, depth, in_loop):
        r = self.r.random()
        if depth <= 0 or r < 0.45:
            s = self.assign_stmt(fn, 2)
            return [s] if s else []
        if r < 0.58:
            c = self.condition(fn, 2, frozenset())
            if not self.steps_ok(c, None):
                c = self.comparison(fn, 0, frozenset())
            body = self.stmts(fn, self.r.randint(1, 2), depth - 1, in_loop)
            if in_loop and self.chance(0.3):
                jump = self.pick_jump(in_loop)
                body.append(self.simple(jump))
            els = self.stmts(fn, self.r.randint(1, 2), depth - 1, in_loop) if self.chance(
                0.5) else None
            return [Block("if ({0})", [c], body, else_body=els)]
        if r < 0.72 and self.f["loop"]:
            return self.loop(fn, depth)
        if r < 0.80 and self.f["switch"]:
            return self.switch(fn, depth, in_loop)
        if r < 0.86 and self.f["goto"]:
            return self.goto(fn, depth, in_loop)
        if r < 0.95 and self.f["call"]:
            return self.call_stmt(fn)
        s = self.assign_stmt(fn, 2)
        return [s] if s else []

    def pick_jump(self, kind):
        return self.pick(["break;", "continue;"]) if kind == "loop" else "break;"

    def loop(self, fn, depth):
        c = self.new_counter(fn)
        bound = self.r.randint(1, 5)
        if self.arrays and self.chance(0.5):
            bound = self.pick([4, 8])
        fn.frozen.add(c)
        kind = self.pick(["for", "while", "do"])
        # a while loop steps its counter first: the body sees 1 .. bound
        fn.live_counters.append((c, bound + 1 if kind == "while" else bound))
        body = self.stmts(fn, self.r.randint(1, 3), depth - 1, "loop")
        fn.live_counters.pop()
        if self.chance(0.3):
            cond = self.comparison(fn, 0, frozenset())
            jump = self.pick(["break;", "continue;"])
            body.insert(self.r.randint(0, len(body)),
                        Block("if ({0})", [cond], [self.simple(jump)]))
        if kind == "for":
            head = "for (%s = 0; %s < %d; %s++)" % (c, c, bound, c)
            return [Block(head, [], body, loop=True)]
        if kind == "while":
            # the counter steps first, so a continue cannot skip it
            init = self.simple("%s = 0;" % c, keep=True)
            head = "while (%s < %d)" % (c, bound)
            return [init, Block(head, [], [self.simple("%s++;" % c, keep=True)] + body, loop=True)]
        init = self.simple("%s = 0;" % c, keep=True)
        tail = "while (++%s < %d);" % (c, bound)
        return [init, Block("do", [], body, tail=tail, loop=True)]

    def switch(self, fn, depth, in_loop):
        t = self.pick([x for x in self.types if x.bits < 32] or self.types)
        v = self.lvalue(fn, t, index_ok=False)
        if v is None:
            return []
        if self.chance(0.6):
            e = Binary("&", v, self.const(t, 3), t)
            values = list(range(4))
        else:
            e = v
            values = [self.rand_value(t, small=True) for _ in range(4)]
        values = sorted(set(values))
        self.r.shuffle(values)
        arms = []
        for k, val in enumerate(values[:self.r.randint(1, 3)]):
            body = self.stmts(fn, self.r.randint(0, 2), depth - 1, in_loop)
            label = self.const(t, val, signed_ctx=t.signed)
            if self.enum and self.re.random() < 0.6:
                # any spelling of a label converts to the switch's type alike
                label.enum_text = self.enum_expr(val)
                label.label = True
            arms.append([label, body, self.chance(0.6)])
        if self.chance(0.8):
            arms.insert(self.r.randint(0, len(arms)),
                        [None, self.stmts(fn, 1, depth - 1, in_loop), self.chance(0.5)])
        return [Switch(e, arms)]

    def goto(self, fn, depth, in_loop):
        lab = self.new_label()
        if self.chance(0.6):
            c = self.condition(fn, 1, frozenset())
            if not self.steps_ok(c, None):
                c = self.comparison(fn, 0, frozenset())
            skipped = self.stmts(fn, self.r.randint(1, 2), depth - 1, in_loop)
            return [Block("if ({0})", [c], [self.simple("goto %s;" % lab)])] + skipped + [
                Label(lab)]
        # a backward jump, counted
        k = self.new_counter(fn)
        fn.frozen.add(k)
        body = self.stmts(fn, self.r.randint(1, 2), depth - 1, in_loop)
        bound = self.r.randint(2, 3)
        return [self.simple("%s = 0;" % k, keep=True), Label(lab)] + body + [
            self.simple("if (++%s < %d) goto %s;" % (k, bound, lab))]

    def call_stmt(self, fn):
        callees = [g for g in self.functions if g.level == fn.level + 1 and (g.pure or not fn.pure)]
        if not callees:
            return []
        g = self.pick(callees)
        args = []
        for _, ty in g.params:
            if isinstance(ty, tuple) and ty[0] == "ptr":
                args.append(self.address_of(ty[1]))
            elif isinstance(ty, tuple) and ty[0] == "sptr":
                args.append(Raw("&" + self.pick(self.struct_vars)))
            else:
                e = self.expr(fn, ty, 1)
                if not self.steps_ok(e, None):
                    e = self.leaf(fn, ty, frozenset())
                args.append(self.const_read(fn, ty, e, 0.15))
        c = Call(g, self.sequenced_args(fn, g, args))
        if g.ret is not None and self.chance(0.6):
            locs = [(n, ty) for n, ty, _ in fn.locals if n not in fn.frozen]
            if locs:
                n, ty = self.pick(locs)
                return [Simple("%s = {0};" % n, [c])]
        return [Simple("{0};", [c])]

    def address_of(self, t):
        cands = ["&" + n for n, ty, _ in self.globals if ty is t]
        cands += ["&%s[%d]" % (a[0], self.r.randrange(a[2])) for a in self.arrays
                  if a[1] is t and not a[4]]
        if self.struct:
            for sv in self.struct_vars:
                for m, ty, size in self.struct:
                    if ty is t:
                        cands.append("&%s.%s" % (sv, m) if not size else "&%s.%s[%d]" % (
                            sv, m, self.r.randrange(size)))
        return Raw(self.pick(cands))

    # ---- the program

    def build(self):
        f = self.f
        # globals: a few scalars of the types in play
        for k in range(self.r.randint(3, 5)):
            t = self.pick(self.types)
            init = self.const(t) if f["init"] and self.chance(0.5) else None
            self.globals.append(("g%d" % k, t, init))
        if f["array"]:
            for k in range(self.r.randint(1, 2)):
                t = self.pick(self.types)
                size = self.pick([4, 8])
                init = [self.const(t) for _ in range(size if self.chance(0.6) else 2)] \
                    if f["init"] and self.chance(0.7) else None
                self.arrays.append(("ga%d" % k, t, size, init, False, None))
        if f["struct"]:
            members = []
            for k in range(self.r.randint(2, 3)):
                members.append(("m%d" % k, self.pick(self.types), 0))
            members.insert(self.r.randint(0, len(members)), ("v", self.pick(self.types), 4))
            self.struct = members
            self.struct_vars = ["gs"]
        if f["rom"]:
            for k in range(self.r.randint(1, 2)):
                size = self.pick([4, 8])
                self.roms.append(("rt%d" % k, [self.r.randrange(1, 256) for _ in range(size)]))
        if f["string"]:
            words = ["pic", "ardix", "halo", "bank", "rom", "wdt", "tris"]
            self.strings.append(("str0", self.pick(words)))
        # every type a pointer may point at must have some object
        if f["pointer"]:
            for k in range(self.r.randint(1, 2)):
                t = self.pick(self.types)
                if not self.target_exists(t):
                    self.globals.append(("g%d" % len(self.globals), t, None))
                self.pointers.append(("gp%d" % k, t, None))
        # functions, deepest first so callers see their callees
        self.functions = []
        if f["call"]:
            plan = []
            for level in (3, 2, 1):
                if level == 3 and self.chance(0.5):
                    continue
                plan += [level] * (2 if self.chance(0.25) else 1)
            fcount = 0
            for level in plan:
                fcount += 1
                self.functions.append(self.function("f%d" % fcount, level))
        self.main = Function("main", None, [], 0, False)
        self.main.frozen, self.main.live_counters = set(), []
        self.make_consts(self.main)
        self.fill_locals(self.main, self.r.randint(2, 4))
        if f["array"] and self.chance(0.5):
            t = self.pick(self.types)
            size = self.pick([4, 8])
            init = [self.const(t) for _ in range(size)] if f["init"] and self.chance(0.5) \
                else None
            a = ("la0", t, size, init, True, self.main)
            self.arrays.append(a)
            if init is None:
                self.main.pre = [self.simple("for (i = 0; i < %d; i++) la0[i] = i;" % size,
                                             keep=True)]
        self.main.body = []
        for pn, pt, _ in self.pointers:
            target = self.address_of(pt).text
            self.main.body.append(self.simple("%s = %s;" % (pn, target), keep=True))
        for _ in range(60):
            if self.line_count() >= self.target_lines:
                break
            self.main.body += self.stmts(self.main, 1, 2)
        self.add_extras()
        self.add_statics()
        self.add_enum_sizes()
        self.add_expr_arrays()
        self.add_struct_pointer()
        self.add_do_continues()
        return self

    def add_statics(self):
        """Static objects, from a stream of their own: some file-scope
        scalars, arrays and the struct variable (given an initial value
        then), and in some functions that write globals a static local
        with an initial value that each call updates and the function's
        value carries; main calls each such function twice more at its
        end, so that the checksum sees the value kept across calls. Only
        such functions: their calls stand alone in their statements, so
        the calls' order is fixed."""
        if not self.f["static"]:
            return
        main_r, self.r = self.r, self.rs
        for n, _, _ in self.globals:
            if self.chance(0.5):
                self.statics.add(n)
        for a in self.arrays:
            if not a[4] and self.chance(0.5):
                self.statics.add(a[0])
        if self.struct and self.chance(0.5):
            self.statics.add(self.struct_vars[0])
            for m, t, size in self.struct:
                self.struct_init[m] = [self.const(t) for _ in range(
                    size if self.chance(0.6) else 2)] if size else self.const(t)
        for fn in self.functions:
            if fn.pure or not self.chance(0.6):
                continue
            t = self.pick(self.types)
            name = "%ss" % fn.name
            fn.statics = [(name, t, self.const(t))]
            v = Var(name, t, name, local=True)
            op = self.pick(["+", "^", "-"])
            k = self.const(t, self.pick([1, 3, 5, self.rand_value(t)]) or 7)
            through = t.unsigned() if t.signed and op in ("+", "-") else None
            fn.body.insert(0, Simple("{0} = {1};", [v, Binary(op, v, k, t, through)]))
            r = fn.ret
            fn.ret_expr = Binary("^", exact(fn.ret_expr, r), exact(v, r), r)
            for _ in range(2):
                self.main.body.append(self.call_to(self.main, fn))
        self.r = main_r

    def add_enum_sizes(self):
        """Array sizes spelt as enumerators, from the enum's stream."""
        if not self.enum:
            return
        sized = [a[0] for a in self.arrays] + ["S." + m for m, _, size in self.struct or []
                                               if size]
        sizes = {a[0]: a[2] for a in self.arrays}
        sizes.update({"S." + m: size for m, _, size in self.struct or [] if size})
        for name in sized:
            if self.re.random() < 0.6:
                self.size_text[name] = self.enum_expr(sizes[name])

    def add_extras(self):
        """Forms chance alone makes rare: members of one struct variable
        assigned from each other, and two calls in one expression. They
        draw from a stream of their own, so the rest of a seed's program
        stays as it was."""
        main_r, self.r = self.r, random.Random(self.seed * 7919 + 17)
        extras = []
        scalars = [(m, t) for m, t, size in (self.struct or []) if not size]
        if self.struct and len(scalars) >= 2 and self.chance(0.7) and self.f["member-copy"]:
            (m0, t0), (m1, t1) = self.r.sample(scalars, 2)
            sv = self.struct_vars[0]
            a = exact(Var("%s.%s" % (sv, m1), t1, sv), t0)
            if self.chance(0.5):
                e = a
            else:
                op = self.pick(["+", "-", "^", "&", "|"])
                b = exact(Var("%s.%s" % (sv, m0), t0, sv), t0)
                through = t0.unsigned() if t0.signed and op in ("+", "-") else None
                e = Binary(op, a, b, t0, through)
            extras.append(Simple("{0} = {1};", [Var("%s.%s" % (sv, m0), t0, sv), e]))
            arrays = [(m, t, size) for m, t, size in self.struct if size]
            if arrays:
                m, t, size = arrays[0]
                i, j = self.r.sample(range(size), 2)
                extras.append(Simple("{0} = {1};", [Var("%s.%s[%d]" % (sv, m, i), t, sv),
                                                    Var("%s.%s[%d]" % (sv, m, j), t, sv)]))
        if self.f["call"] and self.main.locals and self.chance(0.7) and self.f["two-calls"]:
            n, t, _ = self.pick([x for x in self.main.locals if x[2] != "counter"] or
                                self.main.locals)
            c1 = self.call(self.main, t, 2, frozenset())
            c2 = self.call(self.main, t, 2, frozenset())
            if c1 is not None and c2 is not None and self.steps_ok(
                    Binary("+", c1, c2, t), None):
                op = self.pick(["+", "-", "^", "*"])
                through = t.unsigned() if t.signed and op in ("+", "-", "*") else None
                extras.append(Simple("%s = {0};" % n,
                                     [Binary(op, exact(c1, t), exact(c2, t), t, through)]))
        first = sum(1 for s in self.main.body if getattr(s, "keep", False) and
                    isinstance(s, Simple) and s.template.startswith("gp"))
        groups = [[x] for x in extras]
        while len(self.main.body) - first + sum(len(g) for g in groups) < 3:
            groups.append(self.stmts(self.main, 1, 1))  # a goto and its label stay together
        for group in groups:
            at = self.r.randint(first, len(self.main.body))
            self.main.body[at:at] = group
        # every function runs: one its callers' level does not call gets a
        # call statement in one of them (main for the first level)
        for g in sorted(self.functions, key=lambda f: f.level):
            callers = [self.main] if g.level == 1 else [
                f for f in self.functions if f.level == g.level - 1 and (g.pure or not f.pure)]
            if not callers:
                callers = [self.main]  # an impure callee of pure callers runs from main
            if any(re.search(r"\b%s\(" % g.name, "\n".join(self.render_function("ardix", f)
                                                                  if f is not self.main else
                                                                  self.render_main("ardix")))
                   for f in callers):
                continue
            f = self.pick(callers)
            call = self.call_to(f, g)
            body = f.body
            at = first if f is self.main else 0
            body.insert(self.r.randint(at, len(body)), call)
        self.add_array_pointers(first)
        self.r = main_r

    def add_array_pointers(self, first):
        """Pointers into the middle of global arrays, indexed back and
        forth in main: constants (negative ones too) and signed variables
        that keep the element inside its array. A stream of their own: the
        rest of the program stays as it was."""
        self.array_pointers = []
        arrays = [a for a in self.arrays if not a[4]]
        if not (self.f["neg-index"] and self.f["pointer"] and arrays):
            return
        self.r = random.Random(self.seed * 6007 + 29)
        setups, uses = [], []
        for k in range(self.r.randint(1, 2)):
            name, ty, size, _, _, _ = self.pick(arrays)
            at = self.r.randrange(1, size)
            pn = "an%d" % k
            self.array_pointers.append((pn, ty))
            setups.append(self.simple("%s = &%s[%d];" % (pn, name, at), keep=True))
            for _ in range(self.r.randint(2, 4)):
                element = self.array_element(pn, ty, name, size, at)
                others = [Var(n, gty, n) for n, gty, _ in self.globals if gty is ty]
                others += [Var(n, lty, n, local=True) for n, lty, init in self.main.locals
                           if lty is ty and init != "counter" and n not in self.main.frozen]
                if self.chance(0.4):
                    source = self.pick(others) if others and self.chance(0.5) else \
                        self.const(ty)
                    uses.append(Simple("{0} = {1};", [element, source]))
                elif others:
                    uses.append(Simple("{0} = {1};", [self.pick(others), element]))
        self.main.body[first:first] = setups
        start = first + len(setups)
        for s in uses:
            self.main.body.insert(self.r.randint(start, len(self.main.body)), s)
            start = self.main.body.index(s) + 1 if self.chance(0.3) else start

    def array_element(self, pn, ty, array, size, at):
        """pn[i] for a pointer at element `at` of `array`: i in
        [-at, size - 1 - at], a constant or a signed byte or int."""
        if self.chance(0.5):
            i = self.r.randrange(-at, size - at)
            if self.chance(0.6):
                i = -self.r.randrange(1, at + 1)
            return Var("%s[%d]" % (pn, i), ty, array)
        v = self.lvalue(self.main, self.pick([UC, UI]), index_ok=False)
        vp, vh = (v.pic(None), v.host()) if v is not None else ("0", "0")
        form = self.pick(["(signed char)((%s & %d) - %d)", "(int)(signed char)((%s & %d) - %d)"])
        return Var("%s[%s]" % (pn, form % (vp, size - 1, at)), ty, array,
                   host_text="%s[%s]" % (pn, form % (vh, size - 1, at)))

    def call_to(self, fn, g):
        """A statement in fn calling g, its value kept in a local."""
        args = []
        for _, ty in g.params:
            if isinstance(ty, tuple) and ty[0] == "ptr":
                args.append(self.address_of(ty[1]))
            elif isinstance(ty, tuple) and ty[0] == "sptr":
                args.append(Raw("&" + self.pick(self.struct_vars)))
            else:
                e = self.expr(fn, ty, 1)
                if not self.steps_ok(e, None):
                    e = self.leaf(fn, ty, frozenset())
                args.append(self.const_read(fn, ty, e, 0.15))
        c = Call(g, self.sequenced_args(fn, g, args))
        locs = [(n, ty) for n, ty, init in fn.locals if n not in fn.frozen and init != "counter"]
        if locs:
            n, ty = self.pick(locs)
            return Simple("%s = {0};" % n, [c])
        return Simple("{0};", [c])

    def line_count(self):
        # the same budget for every target, so that all render one model
        pic16, self.pic16 = self.pic16, False
        self.counting = True
        n = len(self.render("ardix").splitlines())
        self.pic16, self.counting = pic16, False
        return n

    def target_exists(self, t):
        if any(ty is t for _, ty, _ in self.globals):
            return True
        if any(a[1] is t and not a[4] for a in self.arrays):
            return True
        if self.struct and any(ty is t for _, ty, _ in self.struct):
            return True
        return False

    def fill_locals(self, fn, n):
        for k in range(n):
            t = self.pick(self.types)
            init = self.const(t) if not self.chance(0.3) else self.const(t, 0)
            fn.locals.append(("%sl%d" % (fn.name if fn.name != "main" else "", k), t, init))

    def function(self, name, level):
        pure = self.chance(0.6)
        params = []
        for k in range(self.r.randint(0, 3)):
            if not pure and self.f["pointer"] and self.chance(0.3):
                t = self.pick(self.types)
                if self.target_exists(t):
                    params.append(("p%d" % k, ("ptr", t)))
                    continue
                if self.struct and self.chance(0.5):
                    params.append(("p%d" % k, ("sptr",)))
                    continue
            params.append(("p%d" % k, self.pick(self.types)))
        ret = self.pick(self.types)
        fn = Function(name, ret, params, level, pure)
        fn.frozen, fn.live_counters = set(), []
        self.make_consts(fn)
        self.fill_locals(fn, self.r.randint(1, 2))
        fn.body = self.stmts(fn, self.r.randint(1, 2), 1)
        if self.chance(0.4):
            c = self.comparison(fn, 0, frozenset())
            early = self.expr(fn, ret, 1)
            if self.steps_ok(c, None) and self.steps_ok(early, None):
                fn.body.insert(self.r.randint(0, len(fn.body)),
                               Block("if ({0})", [c], [Simple("return {0};", [early])]))
        ret_e = self.expr(fn, ret, 2)
        if not self.steps_ok(ret_e, None):
            ret_e = self.leaf(fn, ret, frozenset())
        fn.ret_expr = ret_e
        return fn

    # ---- const objects, ?: with bare arms, arrays and a struct pointer

    TYPEDEF_NAMES = {"unsigned char": "u8", "signed char": "s8", "unsigned int": "u16",
                     "int": "s16", "unsigned long": "ul_t", "long": "sl_t"}

    def make_consts(self, owner):
        """Const objects from a stream of their own: at file scope (owner
        None) some of the types in play named by a typedef, some by a
        typedef of that, and a few const globals of base and typedef types;
        in a function maybe one const local."""
        if not self.f["const"]:
            return
        r = self.rk
        if owner is None:
            for t in r.sample(self.types, r.randint(1, 2)):
                name = self.TYPEDEF_NAMES[t.pic]
                self.typedefs.append((name, t, None))
                if r.random() < 0.5:
                    self.typedefs.append(("k" + name, t, name))
            count = r.randint(1, 3)
        else:
            count = 1 if r.random() < 0.4 else 0
        for _ in range(count):
            if self.typedefs and r.random() < 0.6:
                tname, t, _ = r.choice(self.typedefs)
            else:
                tname, t = None, r.choice(self.types)
            if r.random() < 0.4:
                v = r.randint(-9 if t.signed else 0, 12)
            else:
                v = t.wrap(r.randint(t.lo, t.hi))
                if t.bits == 32 and v == t.lo:
                    v += 1
            form = "hex" if v >= 0 and r.random() < 0.3 else "dec"
            init = Const(v, t, form, "u" if v > 0x7FFFFFFF else "")
            name = "%sk%d" % ("" if owner is None else owner.name, len(self.consts))
            self.consts.append((name, t, tname, init, owner, r.random() < 0.5))

    def const_read(self, fn, t, e, p=0.12):
        """e, or with chance p a const object visible in fn read at t."""
        if not self.consts or self.rk.random() >= p:
            return e
        seen = [c for c in self.consts if c[4] is None or c[4] is fn]
        if not seen:
            return e
        name, ty, _, _, owner, _ = self.rk.choice(seen)
        v = Var(name, ty, name, local=owner is not None)
        keeps = ty.rank < t.rank and (ty.signed == t.signed or t.signed)
        if ty is t or (keeps and self.rk.random() < 0.5):
            return v
        return Cast(t, v)

    def const_decl(self, fam, c):
        name, t, tname, init, _, post = c
        ty = tname or self.decl_type(fam, t)
        qualified = "%s const" % ty if post and self.f["postqual"] else "const %s" % ty
        return "%s %s = %s;" % (qualified, name, self.const_text(fam, init))

    def bare_ternary(self, fn, t, depth, avoid):
        """A ?: whose arms stand uncast, from a stream of its own, at t."""
        main_r, self.r = self.r, self.rt
        try:
            e = self.bare_node(fn, depth, avoid, 0)
        finally:
            self.r = main_r
        return e if e.type is t else Cast(t, e)

    def bare_node(self, fn, depth, avoid, nest):
        if self.chance(0.3):
            # a constant condition: the arm left out still sets the type
            if self.chance(0.5):
                c = Const(self.pick([0, 1]), SI)
            else:
                c = Binary(self.pick(["<", "==", "!=", ">="]), Const(self.r.randint(0, 9), SI),
                           Const(self.r.randint(0, 9), SI), SI)
        else:
            c = self.condition(fn, max(0, depth - 1), avoid)
        a = self.bare_arm(fn, depth - 1, avoid, nest)
        b = self.bare_arm(fn, depth - 1, avoid, nest)
        return BareTernary(c, a, b, common_type(arm_type(a), arm_type(b)))

    def bare_arm(self, fn, depth, avoid, nest):
        """An arm whose C type is its model type: a call, a bitwise or
        shift operation, a step, an assignment, a nested ?:, an object,
        an int constant or a typed expression."""
        kinds = ["call", "bitwise", "shift", "step", "assign", "nested", "var", "const", "expr"]
        for _ in range(4):
            kind = self.pick(kinds)
            e = None
            if kind == "call":
                callees = [g for g in self.functions if g.level == fn.level + 1 and g.pure]
                if callees:
                    g = self.pick(callees)
                    e = Call(g, [self.expr(fn, ty, depth - 2, avoid) for _, ty in g.params])
            elif kind == "bitwise":
                x = self.pick(self.types)
                e = Binary(self.pick(["&", "|", "^"]),
                           exact(self.expr(fn, x, depth - 1, avoid), x),
                           exact(self.expr(fn, x, depth - 1, avoid), x), promoted(x))
                e.bare = True
            elif kind == "shift":
                e = self.bare_shift(fn, depth, avoid)
            elif kind in ("step", "assign"):
                cands = [(n, ty) for n, ty, _ in fn.locals if n not in avoid and
                         n not in fn.frozen]
                if cands:
                    n, ty = self.pick(cands)
                    v = Var(n, ty, n, local=True)
                    if kind == "step":
                        e = Step(self.pick(["++", "--"]), v, self.chance(0.5))
                    else:
                        e = Assign(v, self.leaf(fn, self.pick([ty, self.operand_type()]),
                                                avoid | {n}))
            elif kind == "nested" and nest < 2:
                e = self.bare_node(fn, depth, avoid, nest + 1)
            elif kind == "var":
                e = self.lvalue(fn)
                if e is not None and e.root in avoid:
                    e = None
            elif kind == "const":
                e = Const(self.r.randint(0, 20), SI)
            elif kind == "expr":
                e = self.expr(fn, self.operand_type(), max(0, depth), avoid)
                if isinstance(e, Const):
                    e = Cast(e.type, e)  # a constant's C type is the spelling's
            if e is not None:
                return e
        return Const(1, SI)

    def bare_shift(self, fn, depth, avoid):
        """x << n of an unsigned int or long, or of an unsigned char by at
        most 7 (it fits the int it is promoted to); x >> n of any type."""
        x = self.pick(self.types)
        if self.chance(0.5):
            if x.bits == 8:
                x, count = UC, guard(Const(self.r.randint(0, 7), UC))
            else:
                x = x.unsigned()
                count = self.shift_count(fn, x, avoid)
            op = "<<"
        else:
            op, count = ">>", self.shift_count(fn, x, avoid)
        e = Binary(op, exact(self.expr(fn, x, depth - 1, avoid), x), count, promoted(x))
        e.bare = True
        return e

    def add_expr_arrays(self):
        """Local arrays of functions initialised from expressions of the
        parameters, globals and const objects, from a stream of their own;
        the function's value carries one element."""
        if not (self.f["array-init-expr"] and self.f["array"]):
            return
        main_r, self.r = self.r, self.rx
        for fn in self.functions:
            if not self.chance(0.5):
                continue
            t = self.pick(self.types)
            name = "%sa" % fn.name
            params = [Var(n, ty, n, local=True) for n, ty in fn.params
                      if not isinstance(ty, tuple)]
            sources = params + [Var(n, ty, n) for n, ty, _ in self.globals]
            sources += [Var(c[0], c[1], c[0], local=c[4] is not None) for c in self.consts
                        if c[4] is None or c[4] is fn]
            init = []
            for _ in range(4):
                if not sources or self.chance(0.2):
                    init.append(Const(self.rand_value(t), t))
                    continue
                v = exact(self.pick(sources), t)
                if self.chance(0.5):
                    op = self.pick(["+", "-", "^"])
                    through = t.unsigned() if t.signed and op != "^" else None
                    v = Binary(op, v, Const(self.rand_value(t, small=True), t), t, through)
                init.append(v)
            self.arrays.append((name, t, 4, init, True, fn))
            at = "%s & 3" % self.pick(params).text if params and self.chance(0.7) else str(
                self.r.randrange(4))
            r = fn.ret
            fn.ret_expr = Binary("^", exact(fn.ret_expr, r),
                                 exact(Var("%s[%s]" % (name, at), t, name, local=True), r), r)
        self.r = main_r

    def add_struct_pointer(self):
        """A global pointer at the struct variable, set at main's start, and
        compound assignments in main to members through it (p->m, p->v[i],
        (*p).m), from a stream of their own."""
        if not (self.f["member-compound"] and self.struct and self.struct_vars):
            return
        main_r, self.r = self.r, self.rx
        sv = self.struct_vars[0]
        self.struct_pointer = "sp"
        uses = []
        for _ in range(self.r.randint(1, 3)):
            m, ty, size = self.pick(self.struct)
            if size:
                i = self.index(self.main, size)
                target = Var("sp->%s[%s]" % (m, i.pic(None)), ty, sv,
                             host_text="sp->%s[%s]" % (m, i.host()))
            else:
                target = Var(self.pick(["sp->%s", "(*sp).%s"]) % m, ty, sv)
            uses.append(self.compound_stmt(self.main, target, 2))
        body = self.main.body
        # after the pointers' set-up: the values may read through them
        first = 0
        while first < len(body) and isinstance(body[first], Simple) and body[first].keep:
            first += 1
        body.insert(first, self.simple("sp = &%s;" % sv, keep=True))
        for s in uses:
            body.insert(self.r.randint(first + 1, len(body)), s)
        self.r = main_r

    def add_do_continues(self):
        """A continue under a condition in do/while loops that have none,
        from a stream of its own: it jumps to the test, which steps the
        counter."""
        if not (self.f["do-continue"] and self.f["loop"]):
            return
        main_r, self.r = self.r, self.rx
        for fn in [self.main] + self.functions:
            lists = [fn.body]
            for body in lists:
                for st in body:
                    if isinstance(st, Block):
                        lists.append(st.body)
                        if st.else_body is not None:
                            lists.append(st.else_body)
                    elif isinstance(st, Switch):
                        lists += [arm[1] for arm in st.arms]
                    if not (isinstance(st, Block) and st.loop and st.template == "do") or \
                            not self.chance(0.7) or any(
                                "continue" in line for line in st.lines("ardix", "")):
                        continue
                    jump = Block("if ({0})", [self.comparison(fn, 0, frozenset())],
                                 [self.simple("continue;")])
                    st.body.insert(self.r.randint(0, len(st.body)), jump)
        self.r = main_r

    # ---- text

    def param_decl(self, fam, n, ty):
        host = fam == "host"
        if isinstance(ty, tuple) and ty[0] == "ptr":
            return "%s *%s" % (ty[1].host if host else ty[1].pic, n)
        if isinstance(ty, tuple) and ty[0] == "sptr":
            return "struct S *%s" % n
        return "%s %s" % (ty.host if host else ty.pic, n)

    def decl_type(self, fam, t):
        return t.host if fam == "host" else t.pic

    def const_text(self, fam, c):
        return c.host() if fam == "host" else c.pic(fam)

    def size(self, fam, name, size):
        """An array's size as the text spells it: the host's the number."""
        text = self.size_text.get(name)
        return text if text and fam != "host" else str(size)

    def storage(self, name):
        return "static " if name in self.statics else ""

    def render(self, fam, include="system.h"):
        host = fam == "host"
        out = []
        res_at = 0x120 if self.pic16 else 0x100
        if host:
            out.append("#include <stdint.h>")
            out.append("#include <stdio.h>")
            out.append("uint8_t res[17];")
        else:
            if self.pic16:
                # gpsim starts the 14-bit cores' watchdog; it would reset the run
                out.append("#pragma config WDTE = OFF")
            if fam == "ardix":
                out.append("#include <%s>" % include)
            out.append("unsigned char res[16] @ 0x%X;" % res_at)
            out.append("unsigned char done @ 0x%X;" % (res_at + 16))
            if self.enum and not self.counting:
                out.append("enum en0 { %s };" % ", ".join(
                    n if x is None else "%s = %d" % (n, x) for n, x, _ in self.enum))
        if not self.counting:
            for name, t, named in self.typedefs:
                out.append("typedef %s %s;" % (named or self.decl_type(fam, t), name))
            out += [self.const_decl(fam, c) for c in self.consts if c[4] is None]
        for n, t, init in self.globals:
            out.append("%s%s %s%s;" % (self.storage(n), self.decl_type(fam, t), n,
                                       "" if init is None else " = " + self.const_text(fam, init)))
        for name, t, size, init, local, _ in self.arrays:
            if local:
                continue
            text = "%s%s %s[%s]" % (self.storage(name), self.decl_type(fam, t), name,
                                    self.size(fam, name, size))
            if init:
                text += " = {%s}" % ", ".join(self.const_text(fam, c) for c in init)
            out.append(text + ";")
        for name, values in self.roms:
            if fam == "halcyra":
                # Halcyra: "rom variable must be of 'char *' type", so a table
                # is a string of octal escapes
                out.append('rom char *%s = "%s";' % (name, "".join("\\%03o" % v for v in values)))
            else:
                kw = "const uint8_t" if host else "rom unsigned char"
                out.append("%s %s[] = {%s};" % (kw, name, ", ".join(str(v) for v in values)))
        for name, text in self.strings:
            if fam == "halcyra" and self.f["rom"]:
                out.append('rom char *%s = "%s";' % (name, text))
                continue
            kw = "const uint8_t" if host else ("rom unsigned char" if self.f["rom"]
                                                else "unsigned char")
            out.append('%s %s[] = "%s";' % (kw, name, text))
        if self.struct:
            out.append("struct S { %s };" % " ".join(
                "%s %s%s;" % (self.decl_type(fam, t), m,
                              "[%s]" % self.size(fam, "S." + m, size) if size else "")
                for m, t, size in self.struct))
            for sv in self.struct_vars:
                if sv in self.statics:
                    # every member named: the reducer may have dropped some
                    inits = [self.struct_init.get(m) for m, _, _ in self.struct]
                    out.append("static struct S %s = {%s};" % (sv, ", ".join(
                        "0" if c is None else "{%s}" % ", ".join(
                            self.const_text(fam, x) for x in c) if isinstance(c, list)
                        else self.const_text(fam, c) for c in inits)))
                else:
                    out.append("struct S %s;" % sv)
            if self.struct_pointer:
                out.append("struct S *%s;" % self.struct_pointer)
        for pn, pt, _ in self.pointers:
            out.append("%s *%s;" % (self.decl_type(fam, pt), pn))
        for pn, pt in getattr(self, "array_pointers", []):
            out.append("%s *%s;" % (self.decl_type(fam, pt), pn))
        for fn in self.functions:
            out += self.render_function(fam, fn)
        out += self.render_main(fam)
        if host:
            out.append("int main(void)\n{\n    unsigned i;\n    program_main();\n"
                       "    for (i = 0; i < 17; i++) printf(\"%u \", res[i]);\n"
                       "    printf(\"\\n\");\n    return 0;\n}")
        return "\n".join(out) + "\n"

    def render_locals(self, fam, fn):
        out = [] if self.counting else [
            "    " + self.const_decl(fam, c) for c in self.consts if c[4] is fn]
        for n, t, init in fn.locals:
            if init == "counter":
                out.append("    %s %s = 0;" % (self.decl_type(fam, t), n))
            elif init is not None and self.f["init"]:
                out.append("    %s %s = %s;" % (self.decl_type(fam, t), n,
                                                self.const_text(fam, init)))
            else:
                out.append("    %s %s;" % (self.decl_type(fam, t), n))
        for name, t, size, init, local, owner in self.arrays:
            if local and owner is fn:
                text = "    %s %s[%s]" % (self.decl_type(fam, t), name, self.size(fam, name, size))
                if init:
                    text += " = {%s}" % ", ".join(self.const_text(fam, c) for c in init)
                out.append(text + ";")
        for n, t, init in fn.locals:
            if init == "counter":
                continue
            if init is not None and not self.f["init"]:
                out.append("    %s = %s;" % (n, self.const_text(fam, init)))
            elif init is None:
                out.append("    %s = 0;" % n)
        return out

    def render_function(self, fam, fn):
        params = ", ".join(self.param_decl(fam, n, t) for n, t in fn.params) or "void"
        out = ["%s %s(%s)" % (self.decl_type(fam, fn.ret), fn.name, params), "{"]
        for n, t, init in fn.statics:
            out.append("    static %s %s = %s;" % (self.decl_type(fam, t), n,
                                                   self.const_text(fam, init)))
        out += self.render_locals(fam, fn)
        for s in fn.body:
            out += s.lines(fam, "    ")
        out.append("    return %s;" % say(fn.ret_expr, fam))
        out.append("}")
        return out

    def check_objects(self):
        """Every global object and main's locals, as the checksum reads them."""
        objs = []
        for n, t, _ in self.globals:
            objs.append(n)
        for name, t, size, _, local, owner in self.arrays:
            if local and owner is not self.main:
                continue  # a function's own array
            objs += ["%s[%d]" % (name, k) for k in range(size)]
        if self.struct:
            for sv in self.struct_vars:
                for m, t, size in self.struct:
                    objs += ["%s.%s[%d]" % (sv, m, k) for k in range(size)] if size else [
                        "%s.%s" % (sv, m)]
        objs += [n for n, _, init in self.main.locals if init != "counter"]
        return objs

    def checksum_lines(self, fam):
        """The result bytes: two 32-bit sums over every global object and
        main's locals, and the low bytes of the last eight of them."""
        host = fam == "host"
        objs = [o for o in self.check_objects() if o not in self.skip_check]
        if not objs:
            return ["    " + " ".join("res[%d] = 0;" % k for k in range(8)),
                    "    " + " ".join("res[%d] = 0;" % k for k in range(8, 16))]
        ul = "uint32_t" if host else "unsigned long"
        out = []
        half = (len(objs) + 1) // 2
        for k, group in enumerate((objs[:half], objs[half:])):
            out.append("    h = 5381;")
            for at in range(0, len(group), 3):
                out.append("    " + " ".join("h = (h << 5) + h + (%s)%s;" % (ul, o)
                                             for o in group[at:at + 3]))
            out.append("    " + " ".join("res[%d] = (unsigned char)(h >> %d);" % (k * 4 + b, 8 * b)
                                         for b in range(4)))
        picks = objs[-8:]
        picks += ["0"] * (8 - len(picks))
        for at in range(0, 8, 4):
            out.append("    " + " ".join("res[%d] = (unsigned char)%s;" % (8 + k, picks[k])
                                         for k in range(at, at + 4)))
        return out

    def render_main(self, fam):
        host = fam == "host"
        out = ["void %s(void)" % ("program_main" if host else "main"), "{"]
        if [o for o in self.check_objects() if o not in self.skip_check]:
            out.append("    %s h;" % ("uint32_t" if host else "unsigned long"))
        if getattr(self.main, "pre", None):
            out.append("    unsigned char i;")
        out += self.render_locals(fam, self.main)
        for s in getattr(self.main, "pre", []):
            out += s.lines(fam, "    ")
        for s in self.main.body:
            out += s.lines(fam, "    ")
        out += self.checksum_lines(fam)
        if host:
            out.append("    res[16] = 0xA5;")
            out.append("}")
        else:
            out.append("    done = 0xA5;")
            out.append("    while (1)")
            out.append("        ;")
            out.append("}")
        return out


def parse_features(argv_flags):
    feats = {k: True for k in FEATURES}
    for flag in argv_flags:
        name = flag[len("--no-"):]
        if name not in feats:
            raise SystemExit("unknown feature: " + name)
        feats[name] = False
    return feats


def generate(seed, fam, pic16=False, no=(), lines=40, include="system.h"):
    feats = parse_features(["--no-" + n for n in no])
    g = Gen(seed, feats, pic16, lines).build()
    return g.render(fam, include)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("seed", type=int)
    ap.add_argument("--family", default="ardix", choices=["ardix", "halcyra", "host"])
    ap.add_argument("--pic16", action="store_true", help="results in bank 2 (0x120)")
    ap.add_argument("--lines", type=int, default=40)
    ap.add_argument("--include", default="system.h")
    args, rest = ap.parse_known_args()
    no = []
    for r in rest:
        if not r.startswith("--no-"):
            ap.error("unknown option " + r)
        no.append(r[5:])
    sys.stdout.write(generate(args.seed, args.family, args.pic16, no, args.lines,
                              args.include))


if __name__ == "__main__":
    main()
