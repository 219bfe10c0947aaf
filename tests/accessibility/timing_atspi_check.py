#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The timing diagram's window as a screen reader meets it, from outside, over AT-SPI.

Usage: timing_atspi_check.py TIMING_SCREENSHOTS   (inside a session bus, with DISPLAY set)

The tool shows the window for a whole run of encoder 1 and of decoder 1. For each, the
diagram must be a table named "Временная диаграмма" with a row per signal and a column per
clock, the clocks' numbers as column headers, the signals' names as row headers, and the
symbol of each signal at each clock in its cell.
"""

import os
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_check import LIMIT, SKIPPED, check, children, descendants, failures, wait_until  # noqa: E402,F401

# What each window's table holds: its rows, its columns, and a few cells as
# (row, column, name) with rows and columns counted from 0.
EXPECTED = {
    "Кодер 1 с параллельным вводом": {
        "rows": 12, "columns": 7,
        "headers": [(0, "Входной символ"), (1, "Ячейка РПС 2"), (8, "Ключ Кл1"), (11, "Выходной символ")],
        # The input 1, 0, 0, 1; РПС 4 after clock 2: 1; Кл3 closed at clock 5; the code
        # word leaving, c6 first: 1 0 0 1 1 1 0.
        "cells": [(0, 0, "1"), (0, 1, "0"), (0, 4, "пусто"), (3, 1, "1"), (10, 4, "замкнут"),
                  (11, 6, "0")],
    },
    "Декодер 1, ПЦК ( 7, 4 )": {
        "rows": 16, "columns": 14,
        "headers": [(0, "Входной символ"), (1, "Ячейка РС 2"), (4, "Ячейка РПК 1"),
                    (14, "Сигнал исправления e")],
        # e = 1 at clock 9 corrects the sixth symbol.
        "cells": [(14, 8, "1"), (14, 7, "0"), (15, 6, "пусто"), (15, 7, "1")],
    },
}


def find_app(pid):
    for app in children(Atspi.get_desktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.GError:
            continue
    return None


def tables(app):
    found = []
    for obj in descendants(app, 10):
        try:
            if obj.get_role() == Atspi.Role.TABLE:
                found.append(obj)
        except GLib.GError:
            continue
    return found


def window_of(obj):
    """The top-level window the object is in: the application's child above it."""
    while obj is not None:
        parent = obj.get_parent()
        if parent is None or parent.get_role() == Atspi.Role.APPLICATION:
            return obj
        obj = parent
    return None


def check_table(table, title, want):
    grid = table.get_table_iface()
    check(grid is not None, "%s: the diagram offers the table interface" % title)
    if grid is None:
        return
    check(table.get_name() == "Временная диаграмма", "%s: the table is named %r" % (title, table.get_name()))
    check(grid.get_n_rows() == want["rows"], "%s: %d rows (a row per signal)" % (title, grid.get_n_rows()))
    check(grid.get_n_columns() == want["columns"],
          "%s: %d columns (a column per clock)" % (title, grid.get_n_columns()))
    for column in range(grid.get_n_columns()):
        name = grid.get_column_description(column)
        if name != "Такт %d" % (column + 1):
            check(False, "%s: column %d is described as %r" % (title, column, name))
            break
    else:
        check(True, "%s: every column is described by its clock" % title)
    header = grid.get_column_header(2)
    check(header is not None and header.get_name() == "Такт 3",
          "%s: the column header of the third clock reads %r" % (title, header and header.get_name()))
    for row, name in want["headers"]:
        check(grid.get_row_description(row) == name,
              "%s: row %d is %r" % (title, row, grid.get_row_description(row)))
        header = grid.get_row_header(row)
        check(header is not None and header.get_name() == name,
              "%s: the row header of row %d reads %r" % (title, row, header and header.get_name()))
    for row, column, name in want["cells"]:
        cell = grid.get_accessible_at(row, column)
        got = cell.get_name() if cell is not None else None
        check(got == name, "%s: cell (%d, %d) reads %r, wants %r" % (title, row, column, got, name))


def main():
    Atspi.init()
    Atspi.set_timeout(10000, 60000)
    try:
        Atspi.get_desktop(0).get_child_count()
    except GLib.GError as error:
        print("SKIPPED: the accessibility bus does not answer:", error)
        return SKIPPED
    env = dict(os.environ)
    env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    with tempfile.TemporaryDirectory() as out:
        process = subprocess.Popen([sys.argv[1], out, "--hold", "300"], env=env)
        try:
            app = wait_until(lambda: find_app(process.pid), "the timing window's tool on the bus")
            app.set_cache_mask(Atspi.Cache.NONE)
            found = wait_until(lambda: tables(app) if len(tables(app)) == 2 else None,
                               "two timing diagrams")
            for table in found:
                frame = window_of(table)
                title = frame.get_name().split(" \u2014 ", 1)[-1] if frame is not None else ""
                check(frame is not None and frame.get_role() in (Atspi.Role.FRAME, Atspi.Role.WINDOW),
                      "the diagram is in a window of its own (%s)" % (frame and frame.get_role_name()))
                check(title in EXPECTED, "the window %r is one of the runs" % title)
                if title in EXPECTED:
                    check_table(table, title, EXPECTED[title])
        except AssertionError as error:
            print("FAILED:", error)
            failures.append(str(error))
        finally:
            process.terminate()
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks of the timing diagram passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
