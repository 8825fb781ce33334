#!/usr/bin/env python3
"""Reduces failing generated programs to a few lines.

The reduction works on the generator's model, not on the text, so the
target and host texts stay one program: it deletes statements (in chunks,
then one by one), unwraps if/loop/switch bodies, replaces expressions by
an operand or by 0/1, and drops functions, objects and checksum terms. A
step is kept when the program still fails the same way in the same
configuration (same outcome; for failures with a message, the same message
with numbers and names blanked). For wrong bytes and did-not-finish the
host check runs on every step, so the reduced program stays well defined;
divisor and shift-count guards and the lines that keep loops bounded are
never touched.

usage: reduce.py --bin DIR RESULTS.jsonl [--out DIR] [-j N] [--all]
                 [--seconds S]
"""

import argparse
import concurrent.futures
import copy
import json
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402
import run  # noqa: E402


def norm(message):
    return run.signature("", "", message)


# ---------------------------------------------------------------- sites


def stmt_lists(g):
    """Every statement list of the model, outermost first."""
    lists = [g.main.body] + [fn.body for fn in g.functions]
    k = 0
    while k < len(lists):
        for s in lists[k]:
            if isinstance(s, gen.Block):
                lists.append(s.body)
                if s.else_body is not None:
                    lists.append(s.else_body)
            elif isinstance(s, gen.Switch):
                for arm in s.arms:
                    lists.append(arm[1])
        k += 1
    return lists


def expr_slots(g):
    """(holder, key) pairs whose expression may be replaced, outermost
    first: holder[key] is the expression."""
    slots = []

    def add_stmt(s):
        if isinstance(s, gen.Simple):
            lv = 0 if re.match(r"^\(?\{0\}\)?\s*(=|[-+*/%&|^<>]+=|\+\+|--)|^(\+\+|--)", s.template) \
                else None
            for i, e in enumerate(s.exprs):
                if i != lv:
                    slots.append((s.exprs, i))
        elif isinstance(s, gen.Block):
            for i in range(len(s.exprs)):
                slots.append((s.exprs, i))
        elif isinstance(s, gen.Switch):
            slots.append((s, "expr"))

    for lst in stmt_lists(g):
        for s in lst:
            add_stmt(s)
    for fn in g.functions:
        slots.append((fn, "ret_expr"))
    # nested operands, breadth first
    k = 0
    while k < len(slots):
        holder, key = slots[k]
        e = get(holder, key)
        for attr in ("e", "a", "b", "c"):
            y = getattr(e, attr, None)
            if isinstance(y, gen.Expr):
                slots.append((e, attr))
        if isinstance(e, gen.Call):
            for i in range(len(e.args)):
                slots.append((e.args, i))
        k += 1
    return slots


def get(holder, key):
    return holder[key] if isinstance(key, int) else getattr(holder, key)


def put(holder, key, value):
    if isinstance(key, int):
        holder[key] = value
    else:
        setattr(holder, key, value)


def guarded(e):
    return getattr(e, "guard", False)


def replacements(e):
    """Simpler expressions of e's type that keep every width rule: an
    operand of e's own type as it is, any other operand or a 0/1 through a
    cast to e's type."""
    if guarded(e) or isinstance(e, gen.Raw):
        return []
    t = e.type
    out = []
    kids = list(gen.children(e))
    if isinstance(e, gen.Step):
        kids = [e.v]
    for y in kids:
        if guarded(y) or isinstance(y, gen.Raw):
            continue
        if t is None or e.boolean:
            out.append(y)
        elif y.type is t and not isinstance(y, gen.Const) and not y.boolean:
            out.append(y)
        elif y.type is not None:
            out.append(gen.Cast(t, y))
    if isinstance(e, gen.Const):
        if e.value not in (0, 1) or e.form != "dec" or e.suffix:
            out.append(gen.Const(0 if e.value == 0 else 1, e.type))
        return out
    ct = t if t is not None else gen.SI
    if not (isinstance(e, gen.Cast) and isinstance(e.e, gen.Const)):
        out.append(gen.Cast(ct, gen.Const(0, ct)))
        out.append(gen.Cast(ct, gen.Const(1, ct)))
    return out


def actions(g):
    """Every simplification of the model, biggest first, as closures."""
    acts = []
    terms = [o for o in g.check_objects() if o not in g.skip_check]
    # the checksum: all of it, then halves and quarters of its terms
    size = len(terms)
    while size >= 2:
        for start in range(0, len(terms) - size + 1, size):
            acts.append(lambda part=terms[start:start + size]: g.skip_check.update(part))
        size //= 2
    # functions
    for fn in list(g.functions):
        acts.append(lambda fn=fn: g.functions.remove(fn))
    lists = stmt_lists(g)
    # chunks of statements, then single statements
    for lst in lists:
        n = len(lst)
        size = n // 2
        while size >= 2:
            for start in range(0, n - size + 1, size):
                acts.append(lambda lst=lst, start=start, size=size: delete_chunk(lst, start, size))
            size //= 2
    for lst in lists:
        for i in range(len(lst)):
            acts.append(lambda lst=lst, i=i: delete_chunk(lst, i, 1))
    # parameters, with the argument of every call
    for fn in g.functions:
        for i in range(len(fn.params)):
            acts.append(lambda fn=fn, i=i: drop_param(g, fn, i))
    # objects
    for n, _, _ in list(g.globals):
        acts.append(lambda n=n: drop_named(g, "globals", n))
    for a in list(g.arrays):
        acts.append(lambda a=a: drop_array(g, a))
    for r in list(g.roms):
        acts.append(lambda r=r: g.roms.remove(r))
    for s in list(g.strings):
        acts.append(lambda s=s: g.strings.remove(s))
    for p in list(g.pointers):
        acts.append(lambda p=p: drop_pointer(g, p))
    for c in list(g.consts):
        acts.append(lambda c=c: g.consts.remove(c))
    for t in list(g.typedefs):
        acts.append(lambda t=t: g.typedefs.remove(t))
    if g.struct:
        acts.append(lambda: drop_struct(g))
        acts.append(lambda: drop_struct_pointer(g))
        for m in list(g.struct):
            acts.append(lambda m=m: g.struct.remove(m))
    for fn in [g.main] + g.functions:
        for loc in list(fn.locals):
            acts.append(lambda fn=fn, loc=loc: fn.locals.remove(loc))
    # unwrap bodies
    for lst in lists:
        for i, s in enumerate(lst):
            if isinstance(s, gen.Block):
                acts.append(lambda lst=lst, i=i, s=s: lst.__setitem__(slice(i, i + 1), s.body))
                if s.else_body is not None:
                    acts.append(lambda lst=lst, i=i, s=s:
                                lst.__setitem__(slice(i, i + 1), s.else_body))
                    acts.append(lambda s=s: setattr(s, "else_body", None))
            elif isinstance(s, gen.Switch):
                for k, arm in enumerate(s.arms):
                    acts.append(lambda lst=lst, i=i, arm=arm:
                                lst.__setitem__(slice(i, i + 1), arm[1]))
                    acts.append(lambda s=s, k=k: s.arms.pop(k))
    # expressions
    for holder, key in expr_slots(g):
        e = get(holder, key)
        for r in replacements(e):
            acts.append(lambda holder=holder, key=key, r=r: put(holder, key, r))
    for o in terms:
        acts.append(lambda o=o: g.skip_check.add(o))
    return acts


def delete_chunk(lst, start, size):
    chunk = lst[start:start + size]
    if any(getattr(s, "keep", False) for s in chunk):
        raise ValueError("kept line")
    del lst[start:start + size]


def all_exprs(g):
    seen = []
    for holder, key in expr_slots(g):
        seen.append(get(holder, key))
    return seen


def drop_param(g, fn, i):
    fn.params.pop(i)
    for e in all_exprs(g):
        if isinstance(e, gen.Call) and e.fn is fn:
            e.args.pop(i)


def drop_array(g, a):
    g.arrays.remove(a)
    if a[4]:
        a[5].pre = []  # the loop that fills a local array goes with it


def drop_named(g, attr, name):
    setattr(g, attr, [x for x in getattr(g, attr) if x[0] != name])


def drop_pointer(g, p):
    g.pointers.remove(p)
    g.main.body[:] = [s for s in g.main.body
                      if not (isinstance(s, gen.Simple) and s.template.startswith(p[0] + " = "))]


def drop_struct(g):
    g.struct = None
    g.struct_vars = []
    drop_struct_pointer(g)


def drop_struct_pointer(g):
    """The pointer at the struct variable and its set-up line."""
    if g.struct_pointer:
        g.main.body[:] = [s for s in g.main.body if not (
            isinstance(s, gen.Simple) and s.template.startswith(g.struct_pointer + " = "))]
    g.struct_pointer = None


# ---------------------------------------------------------------- one failure


class Reducer:
    def __init__(self, rec, bin_dir, folder, include, seconds):
        self.rec, self.bin, self.folder, self.include = rec, bin_dir, folder, include
        self.deadline = time.time() + seconds
        compiler, device = rec["config"].split("@")
        self.compiler, self.device = compiler, device
        self.fam = run.family(compiler)
        self.pic16 = run.DEVICES[device][2]
        self.outcome = rec["outcome"]
        self.message = norm(rec["message"])
        self.tests = 0

    def model(self):
        feats = gen.parse_features(["--no-" + n for n in self.rec["no"]])
        return gen.Gen(self.rec["seed"], feats, self.pic16).build()

    def check(self, g):
        self.tests += 1
        work = os.path.join(self.folder, "try")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        try:
            host_text = g.render("host")
            text = g.render(self.fam, self.include)
        except Exception:
            return False
        if self.outcome in ("wrong", "dnf"):
            expected, _ = run.host_bytes(host_text, work)
            if expected is None:
                return False
        else:
            with open(os.path.join(work, "host.c"), "w") as f:
                f.write(host_text)
            status, _ = run.run_tool(["gcc", "-std=c99", "-fsyntax-only", "-w", "host.c"], work)
            if status != 0:
                return False
            expected = [0] * 17
        r = run.run_config(text, self.compiler, self.device, self.rec["level"], self.bin,
                           os.path.join(work, "t"), expected, 0x120 if self.pic16 else 0x100)
        if r["outcome"] != self.outcome:
            return False
        if self.outcome in ("wrong", "dnf", "hang"):
            self.last = (expected, r.get("got"))
            return True
        return norm(r["message"]) == self.message

    def reduce(self):
        g = self.model()
        # a loaded machine can time a step out: the failure gets three tries
        if not any(self.check(g) for _ in range(3)):
            return None, "the failure did not come back"
        best = self.last if self.outcome in ("wrong", "dnf", "hang") else None
        changed = True
        while changed and time.time() < self.deadline:
            changed = False
            k = 0
            while time.time() < self.deadline:
                cand = copy.deepcopy(g)
                acts = actions(cand)
                if k >= len(acts):
                    break
                try:
                    acts[k]()
                except (ValueError, IndexError):
                    k += 1
                    continue
                if self.check(cand):
                    g = cand
                    changed = True
                    if self.outcome in ("wrong", "dnf", "hang"):
                        best = self.last
                else:
                    k += 1
        return g, best


def reduce_one(rec, bin_dir, out_dir, include, seconds):
    name = "%s_%s_%s" % (rec["program"].replace(" --no-", "_"), rec["config"].replace("@", "_"),
                         rec["level"])
    folder = os.path.join(out_dir, "reduced", name)
    os.makedirs(folder, exist_ok=True)
    red = Reducer(rec, bin_dir, folder, include, seconds)
    g, best = red.reduce()
    shutil.rmtree(os.path.join(folder, "try"), ignore_errors=True)
    info = dict(rec)
    info["tests"] = red.tests
    if g is None:
        info["reduced"] = None
        info["note"] = best
    else:
        text = g.render(red.fam, include)
        with open(os.path.join(folder, "reduced.c"), "w") as f:
            f.write(text)
        with open(os.path.join(folder, "reduced_host.c"), "w") as f:
            f.write(g.render("host"))
        info["reduced"] = os.path.join(folder, "reduced.c")
        info["reduced_text"] = text
        if best:
            info["expected"], info["got"] = best[0][:16], (best[1] or [])[:16]
    with open(os.path.join(folder, "failure.json"), "w") as f:
        json.dump(info, f, indent=1)
    return info


def reduce_all(results_path, bin_dir, out_dir, jobs, include="system.h", every=False,
               seconds=300):
    """Keeps every failure of a results file and reduces one of each
    signature (or every one)."""
    recs = [json.loads(l) for l in open(results_path)]
    fails = [r for r in recs if r["outcome"] not in run.NOT_FAILURES]
    os.makedirs(os.path.join(out_dir, "failures"), exist_ok=True)
    with open(os.path.join(out_dir, "failures", "all.jsonl"), "w") as f:
        for r in fails:
            f.write(json.dumps(r) + "\n")
    chosen, seen = [], set()
    for r in sorted(fails, key=lambda r: (r["seed"], r["level"])):
        sig = run.signature(r["config"], r["outcome"], r["message"])
        if every or sig not in seen:
            seen.add(sig)
            chosen.append((sig, r))
    reduced = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futs = {pool.submit(reduce_one, r, bin_dir, out_dir, include, seconds): sig
                for sig, r in chosen}
        for fut in concurrent.futures.as_completed(futs):
            info = fut.result()
            info["signature"] = futs[fut]
            reduced.append(info)
            print("reduced %s (%d tests)" % (futs[fut], info["tests"]), flush=True)
    write_summary(out_dir, fails, reduced)
    return reduced


def write_summary(out_dir, fails, reduced):
    groups = {}
    for r in fails:
        groups.setdefault(run.signature(r["config"], r["outcome"], r["message"]), []).append(r)
    by_sig = {i["signature"]: i for i in reduced}
    lines = ["# Failure signatures", ""]
    for sig, items in sorted(groups.items(), key=lambda kv: -len(kv[1])):
        lines.append("## %s (%d)" % (sig, len(items)))
        lines.append("programs: " + ", ".join(sorted({"%s %s" % (i["program"], i["level"])
                                                      for i in items})[:8]))
        info = by_sig.get(sig)
        if info and info.get("reduced_text"):
            lines.append("first message: %s" % info["message"])
            if info["outcome"] in ("wrong", "dnf"):
                lines.append("expected: %s" % " ".join("%02X" % b for b in info["expected"]))
                lines.append("got:      %s" % " ".join("%02X" % b for b in info["got"]))
            lines.append("```c")
            lines.append(info["reduced_text"].rstrip())
            lines.append("```")
        lines.append("")
    with open(os.path.join(out_dir, "summary.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("results")
    ap.add_argument("--bin", required=True)
    ap.add_argument("--out")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--all", action="store_true", help="reduce every failure, not one a signature")
    ap.add_argument("--seconds", type=int, default=300, help="time for one reduction")
    ap.add_argument("--include", default="system.h")
    args = ap.parse_args()
    out = os.path.abspath(args.out or os.path.dirname(os.path.abspath(args.results)))
    args.bin = os.path.abspath(args.bin)
    reduce_all(args.results, args.bin, out, args.j, args.include, args.all, args.seconds)
    print("summary in %s" % os.path.join(out, "summary.md"))


if __name__ == "__main__":
    main()
