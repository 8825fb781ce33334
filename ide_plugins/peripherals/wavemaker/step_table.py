# One period of the generator's signal, computed from the formulas on their
# own: "start level" per step, for: rate frequency type amplitude offset.
import math
import sys

rate, frequency, kind, amplitude, offset = (int(a) for a in sys.argv[1:6])
if frequency > 0:
    period = int(rate / (frequency / 10.0))
else:
    period, kind = 2147483647, 0
if kind not in (0, 1, 2, 3):
    kind = 0
count = max(0, min(period, 5000))
half = count // 2
a2 = int(amplitude / 2)
for i in range(count):
    start = int(i * period / count)
    if kind == 0:
        level = amplitude
    elif kind == 1:
        level = int(math.sin(2 * i * 3.1415926536 / count) * a2) + offset
    elif kind == 2:
        level = offset - a2 if i < half else offset + a2
    elif i < half:
        level = int(i * amplitude / half) - a2 + offset
    else:
        level = int(amplitude - i * amplitude / half) + a2 + offset
    print(start, min(5000, max(0, level)))
