#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Both trainers as a screen reader meets them, from outside, over AT-SPI.

Usage: atspi_check.py TESSARIL MORVELIN   (inside a session bus, with DISPLAY set)

Each program is started on the X server with accessibility on and driven only through
what AT-SPI offers a screen reader: the actions of menu items, buttons and the picture's
jumper spots and switches, and the editable text of the input fields. Along one run of
each it checks that both pictures and every field on view carry a name (the pictures
also a description of what they show), that the jumper spots and switches are children
of the picture with their names and states, that the setup-result window and the message
boxes are dialogs and the help viewer a window, that a field predicted wrong in self-check
says so, and that a change of the status bar, of a jumper, of a wrong field and of the error
lamp is announced by an event.

Every wait is a wait until something holds, with a generous limit that is never a
measurement.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

LIMIT = 60.0  # seconds; sanitizer builds start slowly
failures = []


def check(condition, what):
    if condition:
        print("ok:", what)
    else:
        print("FAILED:", what)
        failures.append(what)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def expect(condition, what):
    """Waits until the condition holds and reports it as a check."""
    wait_until(condition, what)
    check(True, what)


def wait_until(condition, what, limit=LIMIT):
    deadline = time.monotonic() + limit
    while True:
        pump()
        try:
            value = condition()
        except GLib.GError:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting: " + what)
        time.sleep(0.02)


class Events:
    """The events of one kind that reached us, as (source, detail) pairs."""

    def __init__(self, *kinds):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in kinds:
            self.listener.register(kind)

    def _on_event(self, event):
        try:
            self.seen.append((event.type, event.source, event.detail1))
        except GLib.GError:
            pass

    def clear(self):
        pump()
        self.seen = []


def showing(obj):
    try:
        return obj.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.GError:
        return False


def enabled(obj):
    try:
        return obj.get_state_set().contains(Atspi.StateType.ENABLED)
    except GLib.GError:
        return False


def children(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(obj, depth=8):
    for child in children(obj):
        yield child
        if depth > 0:
            yield from descendants(child, depth - 1)


def find(root, role=None, name=None, starts=None, visible=True, depth=8):
    for obj in descendants(root, depth):
        try:
            if role is not None and obj.get_role() != role:
                continue
            text = obj.get_name()
            if name is not None and text != name:
                continue
            if starts is not None and not text.startswith(starts):
                continue
            if visible and not showing(obj):
                continue
            return obj
        except GLib.GError:
            continue
    return None


def act(obj, *names):
    """Does the first of the named actions the object offers (a screen reader's press)."""
    actions = obj.get_action_iface()
    assert actions is not None, "no actions on " + obj.get_name()
    offered = [actions.get_action_name(i).lower() for i in range(actions.get_n_actions())]
    for name in names:
        if name in offered:
            actions.do_action(offered.index(name))
            pump()
            return
    raise AssertionError("%s offers %s, not %s" % (obj.get_name(), offered, names))


class Program:
    def __init__(self, path, window_title):
        env = dict(os.environ)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1")
        self.name = os.path.basename(path)
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_until(self._find_app, "%s on the accessibility bus" % self.name)
        # Names and states are read afresh on every question.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.frame = wait_until(lambda: find(self.app, Atspi.Role.FRAME, window_title, depth=0),
                                "the main window of " + self.name)

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except GLib.GError:
                continue
        return None

    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def menu_item(self, *path):
        """Presses the menu items along `path`: the bar's item, then the menu's item. Waits
        for each to be enabled: a button pressed before may still be finishing its click."""
        def enabled_item(root, name, depth):
            item = find(root, Atspi.Role.MENU_ITEM, name, depth=depth)
            return item if item is not None and enabled(item) else None
        item = wait_until(lambda: enabled_item(self.frame, path[0], 2), "menu item " + path[0])
        if len(path) == 1:
            act(item, "press", "click", "activate")
            return
        # A menu whose item a screen reader pressed may still be open: pressing its entry in
        # the bar again would close it.
        if enabled_item(self.app, path[1], 6) is None:
            act(item, "showmenu", "press", "click")
        sub = wait_until(lambda: enabled_item(self.app, path[1], 6), "menu item " + path[1])
        act(sub, "press", "click", "activate")

    def button(self, name=None, starts=None):
        def look():
            b = find(self.frame, Atspi.Role.PUSH_BUTTON, name, starts=starts)
            return b if b is not None and enabled(b) else None
        return wait_until(look, "button " + (name or starts))

    def press(self, name):
        act(self.button(name), "press", "click")

    def run_clocks(self, count):
        """Presses the step button `count` times, each time until its caption moved on (a
        screen reader's press is a click that takes a moment) or the run ended."""
        for clock in range(count):
            step = self.button(starts="Шаг моделирования")
            before = step.get_name()
            act(step, "press", "click")
            wait_until(lambda: not showing(step) or step.get_name() != before,
                       "clock %d done" % (clock + 1))

    def picture(self, name):
        return wait_until(lambda: find(self.frame, Atspi.Role.IMAGE, name), "picture " + name)

    def dialog_with(self, text):
        """The window on view (other than the main window) that shows `text`."""
        def look():
            for window in self.windows():
                if window.get_name() == self.frame.get_name() and window.get_role() == Atspi.Role.FRAME:
                    continue
                for obj in descendants(window, 4):
                    try:
                        if text in obj.get_name():
                            return window
                    except GLib.GError:
                        continue
            return None
        return wait_until(look, "a window showing " + text)

    def answer(self, text):
        window = self.dialog_with(text)
        check(window.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT),
              "the message %r is a dialog (%s)" % (text, window.get_role_name()))
        ok = wait_until(lambda: find(window, Atspi.Role.PUSH_BUTTON, "OK"), "its OK")
        act(ok, "press", "click")
        wait_until(lambda: not showing(window), "the message closed")

    def fields_on_view(self):
        return [o for o in descendants(self.frame) if o.get_role() == Atspi.Role.TEXT and showing(o)]

    def check_fields_named(self, stage, expected):
        fields = self.fields_on_view()
        names = [f.get_name() for f in fields]
        check(len(fields) > 0 and all(names), "%s: every field on view has a name %s" % (stage, names))
        for name in expected:
            check(name in names, "%s: a field named %r" % (stage, name))
        return {f.get_name(): f for f in fields}

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def status_announced(events, text):
    return lambda: any(kind.endswith("accessible-name") and source.get_name() == text
                       for kind, source, _ in events.seen)


def encoder(path):
    program = Program(path, "Программа моделирования кодеров ПЦК")
    events = Events("object:property-change:accessible-name",
                    "object:property-change:accessible-description",
                    "object:state-changed:checked")
    try:
        program.menu_item("Выбор", "Кодер 1 с параллельным вводом")
        picture = program.picture("Схема кодера 1 с параллельным вводом")
        check(picture.get_description().startswith("Перемычки не установлены"),
              "the encoder's picture describes its state: " + picture.get_description())
        # The press of "Подсказка" is answered at once (a box that waited for its OK would
        # keep the press unanswered past the bus's time limit), its box open beside the
        # window.
        program.menu_item("Помощь", "Подсказка")
        program.answer("Перемычки ещё не поставлены")

        events.clear()
        program.menu_item("Настройка")
        expect(status_announced(events, "Настройте схему и переходите к вводу информационных символов"),
                   "the status bar's new prompt announced")
        spots = [c for c in children(picture)]
        check(len(spots) == 7 and all(s.get_role() == Atspi.Role.CHECK_BOX for s in spots),
              "the picture has its seven jumper spots as check boxes")
        check(spots[0].get_name() == "Перемычка 1: обратная связь — вход ячейки 1 РПС",
              "a spot's name: " + spots[0].get_name())
        # g(x) = x^3 + x + 1: spots 2, 3, 6 and 7, by the screen reader's toggle.
        for i in (1, 2, 5, 6):
            act(spots[i], "toggle", "press")
        wait_until(lambda: all(spots[i].get_state_set().contains(Atspi.StateType.CHECKED)
                               for i in (1, 2, 5, 6)), "the four jumpers placed")
        check(spots[1].get_description() == "установлена", "a placed spot says so")
        expect(lambda: any(kind.endswith("checked") for kind, _, _ in events.seen),
                   "a jumper's change announced")
        expect(lambda: any(kind.endswith("accessible-description") and source.get_name() == picture.get_name()
                               for kind, source, _ in events.seen), "the picture's new state announced")
        check(picture.get_description().startswith("Установлены перемычки 2, 3, 6, 7"),
              "the picture describes the jumpers: " + picture.get_description())

        program.press("Закончить настройку")
        program.answer("собрана верно")

        program.menu_item("Ввод")
        fields = program.check_fields_named("input", ["Информационный символ %d" % n for n in range(1, 5)])
        for n, symbol in zip(range(1, 5), "1001"):
            fields["Информационный символ %d" % n].get_editable_text_iface().set_text_contents(symbol)
        program.press("Закончить ввод")
        # The first clock in self-check, predicted wrong in the code word's first symbol: the
        # red field says it is wrong, and the change is announced.
        program.menu_item("Режим", "Самопроверка")
        program.menu_item("Моделирование")
        fields = program.check_fields_named("run", ["Ячейка РПС 2", "Ячейка РИС 1",
                                                    "Символ кодовой комбинации 1"])
        first_symbol = fields["Символ кодовой комбинации 1"]
        first_symbol.get_editable_text_iface().set_text_contents("0")
        events.clear()
        act(program.button(starts="Шаг моделирования"), "press", "click")
        expect(lambda: first_symbol.get_description() == "неверно",
               "a field predicted wrong says so")
        expect(lambda: any(kind.endswith("accessible-description")
                           and source.get_name() == "Символ кодовой комбинации 1"
                           for kind, source, _ in events.seen), "the wrong field announced")
        program.menu_item("Режим", "Демонстрация")
        expect(lambda: first_symbol.get_description() == "", "the mark gone with the prediction")
        program.run_clocks(7)
        program.answer("Моделирование закончено!")

        program.menu_item("Помощь", "Справка")
        viewer = wait_until(lambda: next((w for w in program.windows() if w.get_name() == "Справка"), None),
                            "the help viewer")
        check(viewer.get_role() == Atspi.Role.FRAME,
              "the help viewer is a window (%s), not a filler" % viewer.get_role_name())
        program.menu_item("Помощь", "О программе...")
        about = wait_until(lambda: next((w for w in program.windows() if w.get_name() == "О программе..."), None),
                           "the about window")
        check(about.get_role() == Atspi.Role.DIALOG, "the about window is a dialog (%s)" % about.get_role_name())
    finally:
        program.stop()


def code_word_73(info):
    """A word of the code (7,3) with g(X) = X^4 + X^2 + X + 1: symbols X^0..X^6."""
    g = [1, 1, 1, 0, 1]
    word = [0, 0, 0, 0] + list(info)
    rest = list(word)
    for n in range(6, 3, -1):
        if rest[n]:
            for i in range(5):
                rest[n - 4 + i] ^= g[i]
    return rest[:4] + list(info)


def decoder(path):
    program = Program(path, "Программа моделирования работы декодеров ПЦК")
    events = Events("object:property-change:accessible-name",
                    "object:property-change:accessible-description")
    try:
        events.clear()
        program.menu_item("ПЦК", "( 7, 3 )")
        expect(status_announced(events, "Выберите декодер"), "the status bar's new prompt announced")
        program.menu_item("Выбор", "Декодер 1")
        picture = program.picture("Схема декодера 1")
        check("Лампа обнаружения ошибок не горит" in picture.get_description(),
              "the decoder's picture describes its lamp: " + picture.get_description())
        program.menu_item("Настройка", "для g(X) = X^4 + X^2 + X + 1")

        stops = {c.get_name().split(":")[0]: c for c in children(picture)}
        check(len(stops) == 11, "the picture has its 7 jumpers and 4 switches: %s" % sorted(stops))
        check(stops["Переключатель 1"].get_role() == Atspi.Role.PUSH_BUTTON,
              "a switch is a button to press")
        # Jumpers g0, g1, g2, 6 and 7; switch 2 turned once (to its inverse).
        for name in ("Перемычка g0", "Перемычка g1", "Перемычка g2", "Перемычка 6", "Перемычка 7"):
            act(stops[name], "toggle", "press")
        act(stops["Переключатель 2"], "press", "click")
        wait_until(lambda: stops["Переключатель 2"].get_description() == "инверсия",
                   "switch 2 turned to its inverse")

        program.press("Закончить настройку")
        result = wait_until(lambda: next((w for w in program.windows() if w.get_name() == "Результат настройки"),
                                         None), "the setup-result window")
        check(result.get_role() == Atspi.Role.DIALOG,
              "the setup-result window is a dialog (%s), not a filler" % result.get_role_name())
        check(find(result, name="верно") is not None, "it says the setup is right")
        act(find(result, Atspi.Role.PUSH_BUTTON, "OK"), "press", "click")

        program.menu_item("Ввод")
        fields = program.check_fields_named("input", ["Принятый символ %d" % n for n in range(1, 8)])
        # Two errors in a word of (7,3): the lamp blinks at the end of the run.
        word = code_word_73([1, 0, 1])
        word[2] ^= 1
        word[4] ^= 1
        for n in range(7):
            fields["Принятый символ %d" % (n + 1)].get_editable_text_iface().set_text_contents(str(word[n]))
        program.press("Закончить ввод")
        program.menu_item("Моделирование")
        program.check_fields_named("run", ["Ячейка РС 1", "Ячейка РПК 7", "Информационный символ 3"])
        events.clear()
        program.run_clocks(14)
        expect(lambda: "Лампа обнаружения ошибок мигает" in picture.get_description(),
                   "the blinking lamp in the picture's description")
        expect(lambda: any(kind.endswith("accessible-description") and "мигает" in source.get_description()
                               for kind, source, _ in events.seen), "the blinking lamp announced")
        program.answer("Моделирование закончено!")
        expect(lambda: "Лампа обнаружения ошибок не горит" in picture.get_description(),
                   "the lamp dark again in the description")
    finally:
        program.stop()


SKIPPED = 77  # the suite's "skipped"


def main():
    Atspi.init()
    # No question to a program waits more than this for its answer (milliseconds; the
    # second is for a program still starting).
    Atspi.set_timeout(10000, 60000)
    try:
        Atspi.get_desktop(0).get_child_count()
    except GLib.GError as error:
        print("SKIPPED: the accessibility bus does not answer:", error)
        return SKIPPED
    tessaril, morvelin = sys.argv[1], sys.argv[2]
    for run in (lambda: encoder(tessaril), lambda: decoder(morvelin)):
        try:
            run()
        except AssertionError as error:
            print("FAILED:", error)
            failures.append(str(error))
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
