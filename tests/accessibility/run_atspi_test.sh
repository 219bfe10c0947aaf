#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the AT-SPI check of both trainers (atspi_check.py) the way a screen reader meets
# them: on an X server and a session bus of its own, which it starts and stops again; given
# the tool that shows the timing diagram's window, that window's check too
# (timing_atspi_check.py).
#
#     run_atspi_test.sh TESSARIL MORVELIN [TIMING_SCREENSHOTS]
#
# Exit code 77 (the suite's "skipped") only when what the check needs is not installed;
# scripts/bootstrap installs it all (xvfb, dbus-daemon, at-spi2-core, python3-pyatspi).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tessaril=$1
morvelin=$2
timing=${3:-}

skip() {
    echo "SKIPPED: $* (scripts/bootstrap installs it)"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is missing (package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (package dbus-daemon)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate
done
[ -n "$launcher" ] || skip "the AT-SPI bus is missing (package at-spi2-core)"
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
        >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "Python's AT-SPI bindings are missing (package python3-pyatspi)"

# A session bus of our own: where none can be started (no system configuration for it),
# there is nothing to check against.
timeout 30 dbus-run-session -- true >/dev/null 2>&1 || skip "no session bus can be started"

scratch=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb writes its display number into the pipe once it takes connections: reading it is
# the wait until the server is up.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r -t 60 display <"$scratch/display"; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi

mkdir -m 700 "$scratch/runtime"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$scratch/runtime"
unset QT_QPA_PLATFORM
# Every wait of the check has its own limit; this one bounds the whole, whatever hangs.
status=0
timeout --kill-after=10 600 dbus-run-session -- \
    "$python" -W ignore::DeprecationWarning "$here/atspi_check.py" "$tessaril" "$morvelin" ||
    status=$?
if [ -n "$timing" ] && [ "$status" -eq 0 ]; then
    timeout --kill-after=10 240 dbus-run-session -- \
        "$python" -W ignore::DeprecationWarning "$here/timing_atspi_check.py" "$timing" ||
        status=$?
fi
exit "$status"
