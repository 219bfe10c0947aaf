// SPDX-License-Identifier: MIT
// A student who does anything in any order: menu items (the mode too), presses on the
// jumpers, switches and anywhere on the picture, keys in the fields (predictions too), the
// buttons ("Шаг назад" and "Показать" too), the dialog, the message boxes (sometimes
// working on in the main window while the closing message is still open).
// Whatever happens, the window must stay consistent. Set PCK_RANDOM_SEED to replay a run.

#include "tests/windows/decoder/morvelin_fixture.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "decoder/model/simulation.h"

namespace morvelin_test {
namespace {

class RandomStudent : public MorvelinWindow {
  protected:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    platform::PictureWidget* shown_picture() {
        return dut.Image2->isVisible() ? dut.Image2 : dut.Image1;
    }

    void press_somewhere() {
        platform::PictureWidget* p = shown_picture();
        const decoder::schems& s =
            p == dut.Image2 ? static_cast<const decoder::schems&>(state.scheme2) : state.scheme1;
        QPoint at;
        switch (pick(3)) {
            case 0:
                at = gap_centre(s.jumpers[pick(7)]);
                break;
            case 1:
                at = switch_centre(s.switches[pick(4)]);
                break;
            default:
                at = QPoint(pick(800), pick(542));
                break;
        }
        at += QPoint(pick(21) - 10, pick(21) - 10);
        pck_test::move_on_picture(p, at.x(), at.y());
        pck_test::click_picture(p, at.x(), at.y(), chance(80) ? Qt::LeftButton : Qt::RightButton);
    }

    void type_somewhere() {
        // The received word mostly; the other fields take keys while open for a prediction.
        platform::KeyEdit* field = dut.edit(chance(50) ? 1 + pick(7) : 8 + pick(16));
        if (field == nullptr || !field->isVisible() || !field->isEnabled()) {
            return;
        }
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {{Qt::Key_0, {}},
                                   {Qt::Key_1, {}},
                                   {Qt::Key_0, {}},
                                   {Qt::Key_1, {}},
                                   {Qt::Key_1, Qt::KeypadModifier},
                                   {Qt::Key_Backspace, {}},
                                   {Qt::Key_Tab, {}},
                                   {Qt::Key_Return, {}},
                                   {Qt::Key_Shift, {}},
                                   {Qt::Key_Delete, {}},
                                   {Qt::Key_7, {}},
                                   {Qt::Key_X, {}}};
        const Key& k = keys[pick(static_cast<int>(std::size(keys)))];
        pck_test::type_key(field, k.key, k.modifiers);
    }

    void click_if_shown(QPushButton* button) {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
        }
    }

    // One action of the student.
    void act() {
        QAction* items[] = {dut.N74,
                            dut.N73,
                            dut.N9,
                            dut.N21,
                            dut.X11,
                            dut.X12,
                            dut.X13,
                            dut.X14,
                            dut.N4,
                            dut.N5,
                            dut.N8,
                            dut.N7,
                            dut.N12,
                            dut.demonstration_item,
                            dut.self_check_item};
        const int roll = pick(100);
        if (roll < 6) {
            pck_test::trigger(items[pick(static_cast<int>(std::size(items)))]);
        } else if (roll < 22) {
            // The way on is what a student mostly looks for.
            if (dut.N5->isEnabled()) {
                pck_test::trigger(dut.N5);
            } else if (!dut.Button2->isVisible() && !dut.Button3->isVisible()) {
                pck_test::trigger(dut.N4);
            }
        } else if (roll < 27) {
            if (dut.N3->isEnabled()) {
                open_setup_menu();
            }
        } else if (roll < 42) {
            press_somewhere();
        } else if (roll < 52) {
            type_somewhere();
        } else if (roll < 60) {
            click_if_shown(dut.Button1);
            click_if_shown(dut.Button2);
        } else if (roll < 75) {
            // Clocks come in bursts: a student who steps mostly steps on.
            for (int clocks = 1 + pick(15); clocks > 0 && !HasFailure(); --clocks) {
                click_if_shown(dut.Button3);
                // A wrong prediction is mostly shown; now and then a clock is taken back.
                if (chance(70)) {
                    click_if_shown(dut.show_button);
                }
                if (chance(10)) {
                    click_if_shown(dut.step_back_button);
                }
                check_invariants();
            }
        } else if (roll < 80) {
            // A student who knows the answer sets the decoder up right.
            if (dut.Button1->isVisible()) {
                set_up_admissibly(state.selected_polynomial);
            }
        } else if (roll < 88) {
            if (dut.Edit1->isVisible() && dut.Edit1->isEnabled()) {
                QString word;
                for (int n = 0; n < 7; ++n) {
                    word += QChar(chance(50) ? u'1' : u'0');
                }
                type_combination(word);
            }
        } else if (form2.isVisible() && chance(50)) {
            form2.Button1->click();
        } else if (form3.isVisible() && chance(50)) {
            form3.OK->click();
        } else if (dut.Timer1->isActive()) {
            dut.Timer1Timer();  // a tick of the lamp timer
        } else {
            pck_test::move_on_picture(shown_picture(), pick(800), pick(542));
        }
        check_invariants();
    }

    int answer_box(const platform::MessageBoxRequest& box) {
        if (box.buttons == platform::Buttons::yes_no) {
            return platform::IDNO;  // the student stays
        }
        // Now and then the student goes on working while the message is open.
        if (box_depth == 0 && chance(30)) {
            ++box_depth;
            const int actions = 1 + pick(8);
            for (int i = 0; i < actions && !HasFailure(); ++i) {
                act();
            }
            --box_depth;
        }
        return chance(3) ? 0 : platform::IDOK;  // 0: the box could not be shown
    }

    void check_invariants() {
        for (const decoder::schems* s : {static_cast<const decoder::schems*>(&state.scheme1),
                                         static_cast<const decoder::schems*>(&state.scheme2)}) {
            auto in_range = [](cell c) { return c == -1 || c == 0 || c == 1; };
            for (cell c : s->input_cells) {
                ASSERT_TRUE(in_range(c));
            }
            for (cell c : s->syndrome_cells) {
                ASSERT_TRUE(in_range(c));
            }
            for (cell c : s->buffer_cells) {
                ASSERT_TRUE(in_range(c));
            }
            for (cell c : s->output_cells) {
                ASSERT_TRUE(in_range(c));
            }
            for (const jumper& j : s->jumpers) {
                ASSERT_TRUE(j.placed == 0 || j.placed == 1);
            }
            for (const decoder::syndrome_switch& sw : s->switches) {
                ASSERT_TRUE(sw.position >= 0 && sw.position <= (sw.has_third_terminal() ? 2 : 1));
            }
        }
        const int buttons = int(dut.Button1->isVisible()) + int(dut.Button2->isVisible()) +
                            int(dut.Button3->isVisible());
        ASSERT_LE(buttons, 1);
        if (dut.Button3->isVisible()) {
            // Only during a run: started and not past its last clock.
            ASSERT_NE(state.selected(), nullptr);
            ASSERT_GE(state.selected()->step, 1);
            ASSERT_LE(state.selected()->step, decoder::run_steps);
            ASSERT_FALSE(dut.N5->isEnabled());
        }
        if (state.selected_decoder != 0) {
            // The picture takes the mouse exactly while "Закончить настройку" is offered.
            ASSERT_EQ(dut.Button1->isVisible(), picture()->isEnabled());
            // The chosen decoder is the one on view and in panel 1.
            ASSERT_EQ(dut.Image1->isVisible(), state.selected_decoder == 1);
            ASSERT_EQ(dut.Image2->isVisible(), state.selected_decoder == 2);
            ASSERT_EQ(panel(1), QStringLiteral("Декодер %1").arg(state.selected_decoder));
            ASSERT_TRUE(dut.N3->isEnabled());
        }
        // Only the polynomials of the chosen code are offered.
        ASSERT_EQ(dut.X11->isEnabled(), state.selected_code == 74);
        ASSERT_EQ(dut.X13->isEnabled(), state.selected_code == 73);
        if (dut.Button3->isVisible()) {
            // During a run every register field shows its cell, as the last refresh wrote it,
            // unless it is open for a prediction of the coming clock: then it holds what the
            // student typed, one symbol or nothing.
            const decoder::schems& s = *state.selected();
            auto text = [](cell c) { return c == -1 ? QString() : QString::number(c); };
            auto shows = [&](int n, cell c) {
                const platform::KeyEdit* e = dut.edit(n);
                ASSERT_NE(e, nullptr);
                if (e->isEnabled()) {
                    ASSERT_TRUE(e->text().isEmpty() || e->text() == QStringLiteral("0") ||
                                e->text() == QStringLiteral("1"))
                        << "Edit" << n << " holds " << e->text().toStdString();
                } else {
                    ASSERT_EQ(e->text(), text(c)) << "Edit" << n;
                }
            };
            for (int i = 1; i <= 4; ++i) {
                shows(7 + i, s.syndrome_cells[i]);
            }
            for (int i = 0; i < 7; ++i) {
                shows(1 + i, s.input_cells[i]);
                shows(12 + i, s.buffer_cells[i]);
            }
            for (int i = 0; i < 4; ++i) {
                shows(19 + i, s.output_cells[i]);
            }
            shows(23, s.correction_signal);
            // Fields open only in a self-checked step, all of them visible.
            bool any_open = false;
            for (int n = 8; n <= 23; ++n) {
                const platform::KeyEdit* e = dut.edit(n);
                any_open = any_open || (e != nullptr && e->isEnabled());
                ASSERT_TRUE(e != nullptr && (!e->isEnabled() || e->isVisible())) << "Edit" << n;
            }
            ASSERT_EQ(dut.Edit1->isEnabled() && dut.Edit1->isVisible(), any_open);
            ASSERT_TRUE(dut.step_back_button->isVisible());
        } else {
            // Outside a run the register fields only show cells.
            for (int n = 8; n <= 23; ++n) {
                const platform::KeyEdit* e = dut.edit(n);
                ASSERT_TRUE(e != nullptr && !e->isEnabled()) << "Edit" << n;
            }
        }
        // "Шаг назад" is usable past the loaded state; "Показать" only while a wrong
        // prediction, marked in its fields, waits.
        if (dut.step_back_button->isVisible()) {
            ASSERT_EQ(dut.step_back_button->isEnabled(), state.run_record.can_step_back());
        }
        bool any_marked = false;
        for (int n = 1; n <= 23; ++n) {
            any_marked = any_marked || dut.field_marked(n);
        }
        ASSERT_EQ(any_marked, dut.show_button->isVisible());
        if (dut.show_button->isVisible()) {
            ASSERT_TRUE(dut.Button3->isVisible());
        }
        ASSERT_LE(state.run_record.right(), state.run_record.steps());
        if (dut.Timer1->isActive() && state.error_detected == 0) {
            // The flag was cleared without a redraw: the next tick puts the lamp out.
            dut.Timer1Timer();
            ASSERT_FALSE(dut.Timer1->isActive());
        }
    }

    std::mt19937 rng;
    int box_depth = 0;
};

// A few fixed seeds, so that every run of the suite takes the same roads; PCK_RANDOM_SEED
// replays one seed (the one a failure names).
std::vector<unsigned> seeds() {
    if (const char* fixed = std::getenv("PCK_RANDOM_SEED")) {
        return {static_cast<unsigned>(std::strtoul(fixed, nullptr, 10))};
    }
    return {20261215u, 7u, 1234567u, 424242u};
}

class RandomStudents : public RandomStudent, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomStudents, TheWindowStaysConsistent) {
    const unsigned seed = GetParam();
    SCOPED_TRACE("PCK_RANDOM_SEED=" + std::to_string(seed));
    rng.seed(seed);
    boxes.on_box([this](const platform::MessageBoxRequest& box) { return answer_box(box); });

    // Most runs get somewhere: a code and a decoder first.
    choose(chance(50) ? dut.N74 : dut.N73);
    choose(chance(50) ? dut.N9 : dut.N21);
    for (int i = 0; i < 5000 && !HasFailure(); ++i) {
        act();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStudents, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<unsigned>& p) {
                             return "seed" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace morvelin_test
