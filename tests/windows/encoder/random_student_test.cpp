// SPDX-License-Identifier: MIT
// A student who does anything in any order: menu items (the mode too), presses and moves
// anywhere on the picture and on the jumper spots, keys in any field (predictions too), any
// visible button ("Шаг назад" and "Показать" too), message boxes answered at random. Now and
// then the student goes the whole road to the end of a run, so that every seed, replayed alone,
// assembles and ends runs. After every action the window and the circuits must still make sense.
// The seed is printed with every failure; PCK_RANDOM_SEED replays one seed.

#include <QByteArray>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "encoder/model/simulation.h"
#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class RandomStudent : public TessarilWindow {
  protected:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    void act(std::ostream& log) {
        QAction* items[] = {dut->N11,
                            dut->N12,
                            dut->N21,
                            dut->N22,
                            dut->N31,
                            dut->N32,
                            dut->N2,
                            dut->N3,
                            dut->N4,
                            dut->N6,
                            dut->N7,
                            dut->N9,
                            dut->demonstration_item,
                            dut->self_check_item};
        // Now and then the student does what the status bar asks, so that runs get far.
        if (pick(3) == 0) {
            if (dut->Button1->isVisible() && pick(3) == 0) {
                const int row = 1 + pick(4);
                log << "assemble row " << row;
                assemble_row(row);
                return;
            }
            QAction* next =
                dut->N4->isEnabled() ? dut->N4
                : dut->N3->isEnabled() && !dut->Button2->isVisible() && !dut->Button3->isVisible()
                    ? dut->N3
                : dut->N2->isEnabled() && !dut->Button1->isVisible() &&
                        !dut->Button2->isVisible() && !dut->Button3->isVisible()
                    ? dut->N2
                    : nullptr;
            if (next != nullptr && pick(2) == 0) {
                log << "menu " << next->objectName().toStdString();
                pck_test::trigger(next);
                return;
            }
            if (dut->show_button->isVisible() && pick(2) == 0) {
                log << "click show_button";
                dut->show_button->click();
                return;
            }
            if (dut->Button3->isVisible() || dut->Button2->isVisible() ||
                (dut->Button1->isVisible() && pick(3) == 0)) {
                QPushButton* visible = dut->Button3->isVisible()   ? dut->Button3
                                       : dut->Button2->isVisible() ? dut->Button2
                                                                   : dut->Button1;
                log << "click " << visible->objectName().toStdString();
                visible->click();
                return;
            }
        }
        const int what = pick(10);
        if (what == 0 || (what == 1 && pick(4) == 0)) {
            QAction* item = items[pick(14)];
            log << "menu " << item->objectName().toStdString();
            pck_test::trigger(item);
        } else if (what <= 3) {
            const int n = 1 + pick(6);
            const int x = pick(800);
            const int y = pick(543);
            log << "press Image" << n << " " << x << "," << y;
            pck_test::click_picture(dut->image(n), x, y);
        } else if (what == 4 && state.selected() != nullptr) {
            encoder::schems& s = scheme();
            const jumper& j = s.jumpers[pick(s.jumper_count())];
            const int x = j.horizontal == 1 ? j.x + pick(40) : j.x - 3 + pick(7);
            const int y = j.horizontal == 1 ? j.y - 3 + pick(7) : j.y + pick(40);
            log << "press spot " << x << "," << y;
            pck_test::move_on_picture(picture(), x, y);
            pck_test::click_picture(picture(), x, y);
        } else if (what == 5) {
            const int n = 1 + pick(6);
            log << "move Image" << n;
            pck_test::move_on_picture(dut->image(n), pick(800), pick(543));
        } else if (what <= 7) {
            const int fields[] = {5, 6, 7, 8, 16, 17, 18, 19, 1, 9, 2, 3, 4, 12, 15};
            const int keys[] = {Qt::Key_0,     Qt::Key_1,         Qt::Key_1,   Qt::Key_2,
                                Qt::Key_A,     Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return,
                                Qt::Key_Shift, Qt::Key_Delete};
            platform::KeyEdit* field = dut->edit(fields[pick(15)]);
            const int key = keys[pick(10)];
            const Qt::KeyboardModifiers modifiers =
                pick(8) == 0 ? Qt::KeypadModifier : Qt::NoModifier;
            log << "key " << key << " in " << field->objectName().toStdString();
            field->setFocus();
            pck_test::type_key(field, key, modifiers);
        } else {
            QPushButton* buttons[] = {dut->Button1, dut->Button2, dut->Button3,
                                      dut->step_back_button, dut->show_button};
            QPushButton* button = buttons[pick(5)];
            log << "click " << button->objectName().toStdString();
            if (button->isVisible()) {
                button->click();
            }
        }
        // A Yes to "Выход" or "Декодер" closes the window; the student starts it again.
        if (!dut->isVisible()) {
            log << " (window closed, shown again)";
            dut->show();
        }
    }

    // The whole road as the status bar asks for it, from wherever the student is: demonstration,
    // a circuit, an admissible assembly, symbols, and every clock up to the closing message.
    void finish_a_run(std::ostream& log) {
        const int scheme = 1 + pick(6);
        const int row = 1 + pick(4);
        log << "the whole road: scheme " << scheme << ", row " << row;
        on_the_road = true;
        dut->show();
        pck_test::trigger(dut->demonstration_item);
        choose(scheme);
        pck_test::trigger(dut->N2);
        assemble_row(row);
        dut->Button1->click();
        pck_test::trigger(dut->N3);
        std::string symbols;
        for (std::size_t i = input_row().size(); i > 0; --i) {
            symbols += pick(2) == 0 ? '0' : '1';
        }
        log << ", symbols " << symbols;
        type_symbols(symbols);
        dut->Button2->click();
        pck_test::trigger(dut->N4);
        while (dut->Button3->isVisible()) {
            dut->Button3->click();
        }
        on_the_road = false;
    }

    void check_invariants() {
        for (int n = 1; n <= 6; ++n) {
            const encoder::schems& s = *state.scheme(n);
            auto in_range = [](const cell* cells, int count) {
                for (int i = 0; i < count; ++i) {
                    if (cells[i] < -1 || cells[i] > 1) {
                        return false;
                    }
                }
                return true;
            };
            ASSERT_TRUE(in_range(s.code_cells, 7)) << "scheme " << n;
            ASSERT_TRUE(in_range(s.check_cells, 5)) << "scheme " << n;
            ASSERT_TRUE(in_range(s.info_cells, 4)) << "scheme " << n;
            ASSERT_TRUE(in_range(s.delay_cells, 4)) << "scheme " << n;
        }
        const int buttons_visible = int{dut->Button1->isVisible()} +
                                    int{dut->Button2->isVisible()} + int{dut->Button3->isVisible()};
        ASSERT_LE(buttons_visible, 1);
        if (dut->Button3->isVisible()) {
            // Only during a run of the selected circuit.
            const encoder::schems* s = state.selected();
            ASSERT_NE(s, nullptr);
            ASSERT_GE(s->step, 1);
            ASSERT_LE(s->step, s->step_count);
            ASSERT_FALSE(dut->N4->isEnabled());
        }
        // "Шаг назад" stands beside the step button during a run (and stays under the closing
        // message), usable past the loaded state; "Показать" only while a wrong prediction,
        // marked in its fields, waits; the fields of the cells open only in a run.
        if (dut->Button3->isVisible()) {
            ASSERT_TRUE(dut->step_back_button->isVisible());
        }
        if (dut->step_back_button->isVisible()) {
            ASSERT_EQ(dut->step_back_button->isEnabled(), state.run_record.can_step_back());
        }
        bool any_marked = false;
        for (int n = 1; n <= 19; ++n) {
            any_marked = any_marked || dut->field_marked(n);
            const bool entry = (n >= 5 && n <= 8) || n >= 16;
            if (!entry && dut->edit(n)->isEnabled()) {
                ASSERT_TRUE(dut->Button3->isVisible()) << "Edit" << n << " open outside a run";
            }
        }
        ASSERT_EQ(any_marked, dut->show_button->isVisible());
        if (dut->show_button->isVisible()) {
            ASSERT_TRUE(dut->Button3->isVisible());
        }
        ASSERT_LE(state.run_record.right(), state.run_record.steps());
        // Every field shows an empty cell, "0" or "1", never more than one character.
        for (int n = 1; n <= 19; ++n) {
            const QString t = dut->edit(n)->text();
            ASSERT_TRUE(t.isEmpty() || t == QStringLiteral("0") || t == QStringLiteral("1"))
                << "Edit" << n << " holds " << t.toStdString();
        }
    }

    std::mt19937 random;
    bool on_the_road = false;
};

TEST_F(RandomStudent, ThousandsOfRandomActionsKeepTheWindowConsistent) {
    std::vector<unsigned> seeds = {20261215u, 7u, 1234567u};
    const QByteArray replay = qgetenv("PCK_RANDOM_SEED");
    if (!replay.isEmpty()) {
        seeds = {static_cast<unsigned>(std::strtoul(replay.constData(), nullptr, 10))};
    }
    int runs_ended = 0;
    bool in_box = false;
    int accepted = 0;
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        if (box.text == QStringLiteral("Моделирование закончено!")) {
            ++runs_ended;
        }
        if (box.caption == QStringLiteral("Сообщение") &&
            box.text.contains(QStringLiteral("верно!"))) {
            ++accepted;
        }
        // On the whole road the student reads every message and goes on.
        if (on_the_road) {
            return platform::IDOK;
        }
        // The boxes do not block the window: now and then the student does something
        // else before answering.
        if (!in_box && pick(5) == 0) {
            in_box = true;
            std::ostringstream ignored;
            act(ignored);
            in_box = false;
        }
        if (box.buttons == platform::Buttons::yes_no) {
            return pick(4) == 0 ? platform::IDYES : platform::IDNO;
        }
        return pick(10) == 0 ? 0 : platform::IDOK;
    });
    int all_runs_ended = 0;
    int all_accepted = 0;
    for (unsigned seed : seeds) {
        random.seed(seed);
        runs_ended = 0;
        accepted = 0;
        for (int i = 0; i < 1500; ++i) {
            std::ostringstream log;
            if (i % 500 == 499) {
                finish_a_run(log);
            } else {
                act(log);
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + " (PCK_RANDOM_SEED), action " +
                         std::to_string(i) + ": " + log.str());
            check_invariants();
            if (HasFatalFailure()) {
                return;
            }
        }
        // Each seed got somewhere: the whole roads at least were accepted and ended.
        EXPECT_GE(accepted, 3) << "seed " << seed;
        EXPECT_GE(runs_ended, 3) << "seed " << seed;
        all_runs_ended += runs_ended;
        all_accepted += accepted;
    }
    RecordProperty("runs_ended", all_runs_ended);
    RecordProperty("accepted", all_accepted);
}

}  // namespace
}  // namespace tessaril_test
