/* The speed a plain threaded-dispatch interpreter reaches on the loops of
 * bench/sim_speed.sh: each program word decoded once into the address of
 * its handler and its operands, the handlers jumping straight to the next
 * one (computed goto), the registers a flat array, one cycle count tested
 * after each instruction. Only the few instructions of the plain loops are
 * there: no peripherals, no interrupts, no pins; it is the bound a
 * simulator's dispatch is measured against, not a simulator.
 *
 *   threaded_reference pic18|enhanced14 FILE.hex CYCLES ADDR...
 *
 * Runs CYCLES instruction cycles from reset (the first one fetches only, as
 * the device's pipeline does) and prints the seconds the run took, then the
 * byte at each address, one "ADDR VALUE" a line, as simrun does. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kWords = 0x10000 };

static uint16_t program[kWords];

static int ReadHex(const char *path) {
  FILE *f = fopen(path, "r");
  char line[600];
  uint32_t upper = 0;
  if (!f) return 0;
  memset(program, 0xFF, sizeof program);
  while (fgets(line, sizeof line, f)) {
    unsigned count, address, type, i, byte;
    if (line[0] != ':' || sscanf(line + 1, "%2x%4x%2x", &count, &address, &type) != 3) continue;
    if (type == 4) {
      sscanf(line + 9, "%4x", &upper);
      upper <<= 16;
    }
    if (type != 0) continue;
    for (i = 0; i < count; ++i) {
      uint32_t at = upper + address + i;
      sscanf(line + 9 + 2 * i, "%2x", &byte);
      if (at / 2 < kWords) {
        uint16_t *w = &program[at / 2];
        *w = (at & 1) ? (uint16_t)((*w & 0x00FF) | (byte << 8)) : (uint16_t)((*w & 0xFF00) | byte);
      }
    }
  }
  fclose(f);
  return 1;
}

/* A decoded word: its handler, the register it addresses, its bit mask and
 * the word index a jump goes to. */
typedef struct {
  const void *handler;
  uint16_t file;
  uint8_t bit;
  uint32_t target;
} Decoded;

static Decoded code[kWords];
static uint8_t ram[4096];

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

/* PIC18: INCF f,F; BTFSC f,b; CLRWDT; BRA n (access bank or BSR 0). */
static uint64_t RunPic18(uint64_t limit) {
  uint64_t cycles = 1; /* the first cycle fetches only */
  uint32_t pc = 0, i;
  Decoded *d;
  for (i = 0; i < kWords; ++i) {
    const uint16_t w = program[i];
    Decoded *c = &code[i];
    c->file = (w & 0xFF) | ((w & 0x0100) ? 0 : ((w & 0xFF) >= 0x80 ? 0xF00 : 0));
    c->bit = (uint8_t)(1u << ((w >> 9) & 7));
    if ((w & 0xFC00) == 0x2800) c->handler = (w & 0x0200) ? &&incf_f : &&stop;
    else if ((w & 0xF000) == 0xB000) c->handler = &&btfsc;
    else if (w == 0x0004 || w == 0x0000) c->handler = &&nop;
    else if ((w & 0xF800) == 0xD000) {
      int32_t n = w & 0x7FF;
      if (n & 0x400) n -= 0x800;
      c->handler = &&bra;
      c->target = (uint32_t)(i + 1 + n) & (kWords - 1);
    } else c->handler = &&stop;
  }
  d = &code[pc];
#define NEXT(n)                          \
  do {                                   \
    cycles += (n);                       \
    if (cycles >= limit) goto done;      \
    goto *d->handler;                    \
  } while (0)
  goto *d->handler;
incf_f: {
  const uint32_t f = ram[d->file], r = f + 1;
  uint8_t s = ram[0xFD8] & 0xE0;
  ram[d->file] = (uint8_t)r;
  if ((r & 0xFF) == 0) s |= 0x04;
  if (r & 0x80) s |= 0x10;
  if (r > 0xFF) s |= 0x01;
  if ((f & 0xF) == 0xF) s |= 0x02;
  if (f == 0x7F) s |= 0x08;
  ram[0xFD8] = s;
  ++d;
  NEXT(1);
}
btfsc:
  if (ram[d->file] & d->bit) {
    ++d;
    NEXT(1);
  }
  d += 2;
  NEXT(2);
nop:
  ++d;
  NEXT(1);
bra:
  d = &code[d->target];
  NEXT(2);
stop:
  fprintf(stderr, "threaded_reference: an instruction it does not run at 0x%lx\n", (long)(d - code) * 2);
  exit(2);
done:
#undef NEXT
  return cycles;
}

/* Enhanced 14-bit core: INCFSZ f,F; INCF f,F; GOTO k; CLRWDT (bank 0). */
static uint64_t RunEnhanced14(uint64_t limit) {
  uint64_t cycles = 1;
  uint32_t i;
  Decoded *d;
  for (i = 0; i < kWords; ++i) {
    const uint16_t w = program[i] & 0x3FFF;
    Decoded *c = &code[i];
    c->file = w & 0x7F;
    if ((w & 0x3F80) == 0x0F80) c->handler = &&incfsz;
    else if ((w & 0x3F80) == 0x0A80) c->handler = &&incf;
    else if ((w & 0x3800) == 0x2800) {
      c->handler = &&jump;
      c->target = w & 0x7FF;
    } else if (w == 0x0064 || w == 0x0000) c->handler = &&nop;
    else c->handler = &&stop;
  }
  d = &code[0];
#define NEXT(n)                          \
  do {                                   \
    cycles += (n);                       \
    if (cycles >= limit) goto done;      \
    goto *d->handler;                    \
  } while (0)
  goto *d->handler;
incfsz: {
  const uint8_t r = (uint8_t)(ram[d->file] + 1);
  ram[d->file] = r;
  if (r == 0) {
    d += 2;
    NEXT(2);
  }
  ++d;
  NEXT(1);
}
incf: {
  const uint8_t r = (uint8_t)(ram[d->file] + 1);
  ram[d->file] = r;
  ram[0x03] = (uint8_t)((ram[0x03] & ~0x04) | (r == 0 ? 0x04 : 0));
  ++d;
  NEXT(1);
}
nop:
  ++d;
  NEXT(1);
jump:
  d = &code[d->target];
  NEXT(2);
stop:
  fprintf(stderr, "threaded_reference: an instruction it does not run at 0x%lx\n", (long)(d - code));
  exit(2);
done:
#undef NEXT
  return cycles;
}

int main(int argc, char **argv) {
  double t0, t1;
  uint64_t limit;
  int i;
  if (argc < 4 || !ReadHex(argv[2])) {
    fputs("usage: threaded_reference pic18|enhanced14 FILE.hex CYCLES ADDR...\n", stderr);
    return 2;
  }
  limit = strtoull(argv[3], NULL, 0);
  t0 = Now();
  if (strcmp(argv[1], "pic18") == 0)
    RunPic18(limit);
  else
    RunEnhanced14(limit);
  t1 = Now();
  printf("%.6f\n", t1 - t0);
  for (i = 4; i < argc; ++i) {
    const unsigned long a = strtoul(argv[i], NULL, 0);
    printf("0x%lX 0x%02X\n", a, a < sizeof ram ? ram[a] : 0);
  }
  return 0;
}
