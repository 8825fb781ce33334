#!/usr/bin/env bash
# Builds hello.c for PIC18F452 as a user's build does, then runs it in the
# simulator with the LCD plug-in attached. With an X display the LCD window
# opens and stays until you close it; either way its picture lands in
# build/examples/lcd_hello/peripheral-host.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=$root/${TARVIX_BUILD_DIR:-build}/bin
work=$root/${TARVIX_BUILD_DIR:-build}/examples/lcd_hello
mkdir -p "$work"
cd "$work"
"$bin/ardix_pic18" -t PIC18F452 "$here/hello.c" -obj "$work"
"$bin/lintrel_picmicro" -t PIC18F452 -ld "$bin/lib" libc.pic18.lib hello.obj -p hello
python3 "$here/lcd_settings.py" lcd.rec
"$bin/plughost" -t PIC18F452 -p lcd -s lcd.rec -c 400000 --snapshot "$work" hello.hex
echo "picture: $work/peripheral-host.png"
