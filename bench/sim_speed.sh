#!/usr/bin/env bash
# Simulated instruction cycles per second of the simulator libraries (through
# simrun) beside gpsim's, on the same HEX files:
#   pic18        a tight PIC18 loop (libemulon16.so)
#   enhanced14   the same loop on the enhanced 14-bit core (libemulon14x.so)
#   pic18-timers the PIC18 loop with Timer0 and Timer1 running and an
#                interrupt handler counting their overflows
#   pic18-timer2 the PIC18 loop with Timer2 matching PR2 and an interrupt
#                handler counting its flags
#   enhanced14-timers  the enhanced-core loop with Timer0, Timer1 and Timer2
#                interrupts; only the handler's counts are compared, since
#                our interrupt entry takes the device's two forced NOP
#                cycles where gpsim takes one, which the loop's count shows
#   pic18-tables a PIC18 loop of TBLRD reads and a RETLW table
#   pic18-pins   a PIC18 loop that reads PORTB and writes LATC while RB0
#                changes: simrun drives it through a connection of its own
#                from another thread, with a pin-voltage callback (-p RB0),
#                gpsim through a stimulus
# The two plain loops (pic18, enhanced14) also run in a threaded-dispatch
# interpreter of their few instructions, bench/threaded_reference.c, which
# the script compiles: the speed of dispatch alone, with nothing of a
# simulator's (peripherals, interrupts, hooks, counts), as the bound ours is
# measured against. Its table line gives reference / ours beside ours /
# gpsim.
# Each run ends with the loop's registers read from both simulators (and the
# reference); a ratio is printed only when they agree, since a fast wrong
# result does not count. Exits non-zero when any pair disagrees.
# Each simulator runs RUNS times (default 3) and its fastest run counts, so
# that a moment of load from elsewhere on the machine weighs on neither side.
# Under a heavy load simrun's looks at the run come late, and it counts a
# larger part of each run with its instruction callback (tools/simrun): the
# figures then measure that way of running as much as the plain one.
#
# With --instructions the loops run under valgrind instead, and each
# simulator's host instructions per simulated cycle are printed: the
# difference between two runs of the same loop, one eight times as long as
# the other, so start-up cancels out. The count does not depend on the
# machine's load, which makes it the measure to compare changes by on a
# busy machine; it is not the speed ratio, since the two simulators'
# instructions differ in cost. The reference's count (on the plain loop, for
# the same numbers of cycles) is printed beside them. So that what simrun executes does not depend
# on time either, each loop is made to end: its rare carry branch calls a
# subroutine that counts on into an end counter and, once one bit of that
# is set, leaves for a breakpoint at `done`. simrun stops there far from
# its count, without an instruction callback, and gpsim at the same cycle. In pic18-pins the pin still changes
# every millisecond, so its count varies with the speed of valgrind's run.
# Usage: bench/sim_speed.sh [--instructions [BIT]] | [CYCLES [RUNS]]
# (BIT, default 4: the longer loop ends when bit BIT of the end counter is
# set, the shorter at bit BIT-3.)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TARVIX_BUILD_DIR:-build}/bin
mode=time
end_bit=4
if [[ ${1:-} == --instructions ]]; then
  mode=instructions
  shift
  end_bit=${1:-4}
fi
cycles=${1:-$([[ $mode == time ]] && echo 20000000 || echo 12000000)}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reference=$work/threaded_reference
"${CC:-cc}" -O2 -std=gnu11 -o "$reference" bench/threaded_reference.c

cat > "$work/pic18.asm" <<'ASM'
  #include <p18f452.inc>
  org 0
top:
  incf 0x20, F, ACCESS
  btfsc STATUS, C, ACCESS
  incf 0x21, F, ACCESS
  clrwdt
  bra top
  end
ASM

cat > "$work/enhanced14.asm" <<'ASM'
  #include <p16f1823.inc>
  org 0
top:
  incfsz 0x20, F
  goto next
  incf 0x21, F
next:
  clrwdt
  goto top
  end
ASM

cat > "$work/pic18-timers.asm" <<'ASM'
  #include <p18f452.inc>
  org 0
  goto start
  org 8
  btfss INTCON, TMR0IF, ACCESS
  bra no_timer0
  bcf INTCON, TMR0IF, ACCESS
  incf 0x22, F, ACCESS
no_timer0:
  btfss PIR1, TMR1IF, ACCESS
  bra no_timer1
  bcf PIR1, TMR1IF, ACCESS
  incf 0x23, F, ACCESS
no_timer1:
  retfie FAST
start:
  movlw 0xC0                   ; Timer0 on, 8 bits, instruction clock, 1:2
  movwf T0CON, ACCESS
  movlw 0x01                   ; Timer1 on, instruction clock
  movwf T1CON, ACCESS
  bsf PIE1, TMR1IE, ACCESS
  bsf INTCON, TMR0IE, ACCESS
  bsf INTCON, PEIE, ACCESS
  bsf INTCON, GIE, ACCESS
top:
  incf 0x20, F, ACCESS
  btfsc STATUS, C, ACCESS
  incf 0x21, F, ACCESS
  clrwdt
  bra top
  end
ASM

cat > "$work/pic18-timer2.asm" <<'ASM'
  #include <p18f452.inc>
  org 0
  goto start
  org 8
  bcf PIR1, TMR2IF, ACCESS
  incf 0x22, F, ACCESS
  retfie FAST
start:
  movlw 0x3F
  movwf PR2, ACCESS
  movlw 0x0C                   ; Timer2 on, 1:1 prescaler, 1:2 postscaler
  movwf T2CON, ACCESS
  bsf PIE1, TMR2IE, ACCESS
  bsf INTCON, PEIE, ACCESS
  bsf INTCON, GIE, ACCESS
top:
  incf 0x20, F, ACCESS
  btfsc STATUS, C, ACCESS
  incf 0x21, F, ACCESS
  clrwdt
  bra top
  end
ASM

cat > "$work/enhanced14-timers.asm" <<'ASM'
  #include <p16f1823.inc>
  org 0
  goto start
  org 4
  btfss INTCON, TMR0IF
  bra no_timer0
  bcf INTCON, TMR0IF
  incf 0x72, F
no_timer0:
  banksel PIR1
  btfss PIR1, TMR1IF
  bra no_timer1
  bcf PIR1, TMR1IF
  incf 0x73, F
no_timer1:
  btfss PIR1, TMR2IF
  bra no_timer2
  bcf PIR1, TMR2IF
  incf 0x74, F
no_timer2:
  retfie
start:
  banksel OPTION_REG
  movlw 0x00                   ; Timer0 on the instruction clock, 1:2
  movwf OPTION_REG
  banksel PIE1
  bsf PIE1, TMR1IE
  bsf PIE1, TMR2IE
  banksel PR2
  movlw 0x3F
  movwf PR2
  movlw 0x04                   ; Timer2 on, 1:1 prescaler and postscaler
  movwf T2CON
  movlw 0x01                   ; Timer1 on, instruction clock
  movwf T1CON
  bsf INTCON, TMR0IE
  bsf INTCON, PEIE
  bsf INTCON, GIE
top:
  incfsz 0x70, F
  goto next
  incf 0x71, F
next:
  clrwdt
  goto top
  end
ASM

cat > "$work/pic18-tables.asm" <<'ASM'
  #include <p18f452.inc>
  org 0
top:
  movlw upper(bytes)
  movwf TBLPTRU, ACCESS
  movlw high(bytes)
  movwf TBLPTRH, ACCESS
  movlw low(bytes)
  movwf TBLPTRL, ACCESS
  tblrd*+
  movf TABLAT, W, ACCESS
  addwf 0x22, F, ACCESS
  tblrd*+
  movf TABLAT, W, ACCESS
  xorwf 0x23, F, ACCESS
  movf 0x24, W, ACCESS
  andlw 3
  rcall lookup
  addwf 0x25, F, ACCESS
  incf 0x24, F, ACCESS
  incf 0x20, F, ACCESS
  btfsc STATUS, C, ACCESS
  incf 0x21, F, ACCESS
  clrwdt
  bra top
  org 0x100
lookup:                        ; W := the W-th entry of the RETLW table
  rlncf WREG, W, ACCESS
  addlw low(entries)
  movwf 0x26, ACCESS
  movlw upper(entries)
  movwf PCLATU, ACCESS
  movlw high(entries)
  movwf PCLATH, ACCESS
  movf 0x26, W, ACCESS
  movwf PCL, ACCESS
entries:
  retlw 0x11
  retlw 0x22
  retlw 0x33
  retlw 0x44
bytes:
  db 0x5A, 0xC3
  end
ASM

cat > "$work/pic18-pins.asm" <<'ASM'
  #include <p18f452.inc>
  org 0
  clrf TRISC, ACCESS
top:
  movf PORTB, W, ACCESS
  movwf LATC, ACCESS
  incf 0x20, F, ACCESS
  btfsc STATUS, C, ACCESS
  incf 0x21, F, ACCESS
  clrwdt
  bra top
  end
ASM

# What a workload adds to each simulator's run: simrun options, and gpsim
# commands before the run.
declare -A simrun_options gpsim_setup reference_core
reference_core[pic18]=pic18
reference_core[enhanced14]=enhanced14
simrun_options[pic18-pins]="-p RB0"
gpsim_setup[pic18-pins]='stimulus asynchronous_stimulus
initial_state 0
start_cycle 0
period 2000
{ 1000, 1 }
name wiggle
end
node wiggle_node
attach wiggle_node wiggle portb0'

now() { date +%s.%N; }
failed=0

# Host instructions a command executes, as valgrind counts them.
instructions() {
  valgrind --tool=callgrind --fair-sched=yes --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# ending SOURCE BIT PIC18: the workload made to end once bit BIT of the end
# counter is set (see above), with `done` at a fixed address for the
# breakpoint.
ending() {
  python3 - "$1" "$2" "$3" <<'PY'
import re, sys
source, bit, pic18 = open(sys.argv[1]).read().split('\n'), sys.argv[2], sys.argv[3] == '1'
access, call = (', ACCESS', 'rcall') if pic18 else ('', 'call')
counter = '0x2F' if pic18 else '0x7E'  # used by no workload; any bank on the 14-bit core
out, carried = [], None
for line in source:
    m = re.match(r'  incf (0x[27]1), F(, ACCESS)?$', line)
    if m and out and (out[-1].startswith('  btfsc STATUS, C') or out[-1] == '  goto next'):
        carried = m.group(1)
        out.append(f'  {call} carry')
        continue
    if line == '  end':
        out += ['carry:', f'  incf {carried}, F{access}', f'  btfss STATUS, Z{access}', '  return',
                f'  incf {counter}, F{access}', f'  btfsc {counter}, {bit}{access}', '  goto done', '  return',
                '  org 0x400' if pic18 else '  org 0x200', 'done:', '  clrwdt', '  goto done']
    out.append(line)
print('\n'.join(out))
PY
}

# count NAME DEVICE GPSIM_PROCESSOR: host instructions per simulated cycle.
count() {
  local name=$1 device=$2 processor=$3 bit pic18=0 c ours=() theirs=() cycles_at=() done_at
  [[ $processor == p18* ]] && pic18=1
  done_at=$([[ $pic18 == 1 ]] && echo 0x400 || echo 0x200)
  for bit in $((end_bit - 3)) "$end_bit"; do
    ending "$work/$name.asm" "$bit" "$pic18" > "$work/$name-$bit.asm"
    gpasm -p "$processor" -o "$work/$name-$bit.hex" "$work/$name-$bit.asm" >/dev/null
    # shellcheck disable=SC2086 # the options are words
    c=$("$bin/simrun" -t "$device" -c 200000000 -b "$done_at" ${simrun_options[$name]:-} "$work/$name-$bit.hex" |
        sed -n 's/^cycles //p')
    cycles_at+=("$c")
    { [[ -n ${gpsim_setup[$name]:-} ]] && printf '%s\n' "${gpsim_setup[$name]}"
      printf 'break c %s\nrun\nquit\n' "$((c - 2))"; } > "$work/$name.stc"
    # shellcheck disable=SC2086 # the options are words
    ours+=("$(instructions "$bin/simrun" -t "$device" -c 200000000 -b "$done_at" ${simrun_options[$name]:-} "$work/$name-$bit.hex")")
    theirs+=("$(instructions gpsim -i -p "$processor" -c "$work/$name.stc" "$work/$name-$bit.hex")")
  done
  # The reference runs the plain loop (it has none of the ending's
  # instructions) for the same numbers of cycles.
  local refs=()
  if [[ -n ${reference_core[$name]:-} ]]; then
    gpasm -p "$processor" -o "$work/$name.hex" "$work/$name.asm" >/dev/null
    for c in "${cycles_at[@]}"; do
      refs+=("$(instructions "$reference" "${reference_core[$name]}" "$work/$name.hex" "$c")")
    done
  fi
  python3 - "$name" "$((cycles_at[1] - cycles_at[0]))" "${ours[@]}" "${theirs[@]}" "${refs[@]}" <<'PY'
import sys
name, span = sys.argv[1], int(sys.argv[2])
o1, o2, g1, g2 = map(int, sys.argv[3:7])
ours, gp = (o2 - o1) / span, (g2 - g1) / span
print(f"{name}: ({span} cycles)")
if len(sys.argv) > 8:
    ref = (int(sys.argv[8]) - int(sys.argv[7])) / span
    print(f"  reference: {ref:.1f} host instructions per cycle (ours / reference: {ours/ref:.2f})")
print(f"  ours:   {ours:.1f} host instructions per cycle")
print(f"  gpsim:  {gp:.1f} host instructions per cycle")
print(f"  gpsim / ours: {gp/ours:.2f} (instructions, not time: they differ in cost)")
PY
}

# bench NAME DEVICE GPSIM_PROCESSOR ADDRESS...
bench() {
  local name=$1 device=$2 processor=$3
  shift 3
  local addresses=("$@")
  gpasm -p "$processor" -o "$work/$name.hex" "$work/$name.asm" >/dev/null
  local list script=$work/$name.stc
  list=$(IFS=,; echo "${addresses[*]}")
  # At the same program point gpsim's cycle count is two behind ours (the
  # simulator tests compare with the same offset), so the same end state is
  # two cycles earlier on its count.
  { [[ -n ${gpsim_setup[$name]:-} ]] && printf '%s\n' "${gpsim_setup[$name]}"
    printf 'break c %s\nrun\n' "$((cycles - 2))"
    for a in "${addresses[@]}"; do printf 'reg(%s)\n' "$a"; done
    printf 'quit\n'; } > "$script"

  # The fastest of the runs, as seconds; each run writes the same output.
  # The reference times its own run, after it has read and decoded the HEX.
  local ours_s gpsim_s ref_s=0 t0 t1 i core=${reference_core[$name]:-}
  ours_s=1e9 gpsim_s=1e9
  for ((i = 0; i < runs; ++i)); do
    if [[ -n $core ]]; then
      "$reference" "$core" "$work/$name.hex" "$cycles" "${addresses[@]}" > "$work/$name.ref"
      ref_s=$(python3 -c "print(min($ref_s or 1e9, $(head -1 "$work/$name.ref")))")
    fi
    t0=$(now)
    # shellcheck disable=SC2086 # the options are words
    "$bin/simrun" -t "$device" -c "$cycles" ${simrun_options[$name]:-} -r "$list" "$work/$name.hex" > "$work/$name.ours"
    t1=$(now)
    ours_s=$(python3 -c "print(min($ours_s, $t1 - $t0))")
    t0=$(now)
    gpsim -i -p "$processor" -c "$script" "$work/$name.hex" > "$work/$name.gpsim" 2>&1
    t1=$(now)
    gpsim_s=$(python3 -c "print(min($gpsim_s, $t1 - $t0))")
  done

  # simrun prints "0x20 0x5B" per address; gpsim answers "...] = $5b = 0b...".
  local ours theirs refs=""
  ours=$(tail -n +5 "$work/$name.ours" | while read -r _ v; do printf '%d ' "$((v))"; done)
  theirs=$(grep -o '\] = \$[0-9a-fA-F]*' "$work/$name.gpsim" | sed 's/.*\$//' |
           while read -r v; do printf '%d ' "$((16#$v))"; done)
  [[ -n $core ]] && refs=$(tail -n +2 "$work/$name.ref" | while read -r _ v; do printf '%d ' "$((v))"; done)
  python3 - "$name" "$cycles" "$ours_s" "$gpsim_s" "$ref_s" "$ours" "$theirs" "$refs" <<'PY' || failed=1
import sys
name, cycles = sys.argv[1], int(sys.argv[2])
ours_s, gpsim_s, ref_s = map(float, sys.argv[3:6])
ours, theirs, refs = sys.argv[6].split(), sys.argv[7].split(), sys.argv[8].split()
rate, gp = cycles / ours_s, (cycles - 2) / gpsim_s
ref = cycles / ref_s if ref_s else None
bad = []
if not ours or ours != theirs:
    bad.append(f"ours {' '.join(ours)} against gpsim {' '.join(theirs)}")
if ref is not None and refs != ours:
    bad.append(f"ours {' '.join(ours)} against the reference {' '.join(refs)}")
cell = lambda v: f"{v/1e6:10.2f}" if v is not None else f"{'-':>10}"
ratio = lambda v: f"{v:9.2f}" if v is not None else f"{'-':>9}"
print(f"{name:<18}{cell(ref)}{cell(rate)}{cell(gp)}"
      f"{ratio(ref / rate if ref and not bad else None)}{ratio(rate / gp if not bad else None)}"
      + ("" if bad else f"   {' '.join(ours)}"))
for b in bad:
    print(f"  end values differ: {b}; no ratio")
sys.exit(1 if bad else 0)
PY
}

if [[ $mode == instructions ]]; then
  count pic18 PIC18F452 p18f452
  count enhanced14 PIC16F1823 p16f1823
  count pic18-timers PIC18F452 p18f452
  count pic18-timer2 PIC18F452 p18f452
  count enhanced14-timers PIC16F1823 p16f1823
  count pic18-tables PIC18F452 p18f452
  count pic18-pins PIC18F452 p18f452
  exit 0
fi
printf '%-18s%10s%10s%10s%9s%9s   %s\n' "" reference simrun gpsim "ref/ours" "ours/gp" "end values"
printf '%-18s%10s%10s%10s\n' "(M cycles/s)" "" "" ""
bench pic18 PIC18F452 p18f452 0x20 0x21
bench enhanced14 PIC16F1823 p16f1823 0x20 0x21
bench pic18-timers PIC18F452 p18f452 0x20 0x21 0x22 0x23
bench pic18-timer2 PIC18F452 p18f452 0x20 0x21 0x22
bench enhanced14-timers PIC16F1823 p16f1823 0x72 0x73 0x74
bench pic18-tables PIC18F452 p18f452 0x20 0x21 0x22 0x23 0x24 0x25
bench pic18-pins PIC18F452 p18f452 0x20 0x21
exit $failed
