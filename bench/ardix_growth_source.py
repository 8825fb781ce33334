#!/usr/bin/env python3
"""Writes one generated source of a given shape and size to standard
output, for the compile-time growth benchmark and the same-objects check.
C for every C and C++ compiler; the shapes ending in _bas are BASIC.

usage: ardix_growth_source.py SHAPE N
  statements  one function of N statements `acc = acc + fK(k);`
  mixed       one function of N statements of ten kinds
  calls       N nested calls f(f(...f(1)...))
  sum         one sum of N terms x+x+...+x
  nested      one sum of N terms nested to the right, x+(x+(...+x))
  string      a string literal of N characters passed to a function
  file        a file of about N lines of typical code (PIC18F8722)
  array_string  a local array initialised from a string literal of N characters
  index       N nested array indexes a[a[...a[0]...]]
  pointer     a pointer of N levels declared and written through, ***p = 1
  conditional a conditional chain of N arms, x ? 1 : x ? 1 : ... : 1
  whiles      N nested while loops
  index_bas   the nested indexes in BASIC, x = a(a(...a(0)...))
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def statements(n):
    out = ["#include <system.h>", "int acc;"]
    out += ["int f%d(int k) { return k + %d; }" % (i, i) for i in range(8)]
    out += ["void main(void)", "{", "  int k = 3;", "  acc = 0;"]
    out += ["  acc = acc + f%d(k);" % (i % 8) for i in range(n)]
    return "\n".join(out + ["}"]) + "\n"


def mixed(n):
    out = ["#include <system.h>", "unsigned char a, b, c;", "int x, y;", "long z;",
           "unsigned char g(unsigned char v) { return v + 1; }",
           "void main(void)", "{", "  unsigned char t = 1;", "  int u = 2;"]
    forms = ["  a = b + c;", "  x = x * 3 + y;", "  if (a > b) c = g(a); else c = b;",
             "  z = z + x;", "  t = t ^ a;", "  u = u - (x >> 1);", "  b = ~b;",
             "  y = (y & 0x0F) | (int)t;", "  c = (a == b) ? t : c;", "  x++;"]
    out += [forms[i % len(forms)] for i in range(n)]
    return "\n".join(out + ["  a = t; y = u;", "}"]) + "\n"


def calls(n):
    return ("#include <system.h>\nint r;\nint f(int v) { return v + 1; }\n"
            "void main(void)\n{\n  r = " + "f(" * n + "1" + ")" * n + ";\n}\n")


def sum_of(n):
    return ("#include <system.h>\nint x, r;\nvoid main(void)\n{\n  x = 3;\n  r = " +
            "+".join("x" for _ in range(n)) + ";\n}\n")


def nested(n):
    return ("#include <system.h>\nint x, r;\nvoid main(void)\n{\n  x = 3;\n  r = " +
            "x+(" * (n - 1) + "x" + ")" * (n - 1) + ";\n}\n")


def string(n):
    text = "".join("abcdefghijklmnopqrstuvwxyz0123456789"[i % 36] for i in range(n))
    return ('#include <system.h>\nchar r;\nvoid put(rom char *p) { r = p[1]; }\n'
            'void main(void)\n{\n  put("%s");\n}\n' % text)


def array_string(n):
    text = "".join("abcdefghijklmnopqrstuvwxyz0123456789"[i % 36] for i in range(n))
    return '#include <system.h>\nvoid main(void)\n{\n  char s[] = "%s";\n}\n' % text


def index(n):
    return ("#include <system.h>\nunsigned char x, a[4];\nvoid main(void)\n{\n  x = " +
            "a[" * n + "0" + "]" * n + ";\n}\n")


def pointer(n):
    return ("#include <system.h>\nunsigned char %sp;\nvoid main(void)\n{\n  %sp = 1;\n}\n" %
            ("*" * n, "*" * n))


def conditional(n):
    return ("#include <system.h>\nunsigned char x, r;\nvoid main(void)\n{\n  r = " +
            "x ? 1 : " * n + "1;\n}\n")


def whiles(n):
    return ("#include <system.h>\nunsigned char x;\nvoid main(void)\n{\n" +
            "while (x) {\n" * n + "x = 0;\n" + "}\n" * n + "}\n")


def index_bas(n):
    return ("Dim x As Byte\nDim a(4) As Byte\nSub main()\n  x = " + "a(" * n + "0" + ")" * n +
            "\nEnd Sub\n")



def file_of(n):
    sys.path.insert(0, HERE)
    import generate_c_source  # noqa: E402
    lines = generate_c_source.unit(n).splitlines()
    # whole functions only: the generator stops at the line count
    while lines and lines[-1] != "}":
        lines.pop()
    return "#include <system.h>\n" + "\n".join(lines) + "\n"


SHAPES = {"statements": statements, "mixed": mixed, "calls": calls, "sum": sum_of, "nested": nested,
          "string": string, "file": file_of, "array_string": array_string, "index": index,
          "pointer": pointer, "conditional": conditional, "whiles": whiles,
          "index_bas": index_bas}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in SHAPES:
        sys.exit(__doc__)
    sys.stdout.write(SHAPES[sys.argv[1]](int(sys.argv[2])))
