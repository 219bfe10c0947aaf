// SPDX-License-Identifier: MIT
#pragma once
// The encoder trainer's main window on a fresh program state, shown on the offscreen
// platform, with every message box answered by a script. Helpers walk the stages the way
// a student does: menu items, presses at picture coordinates, keys in the fields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "common/artwork/primitives.h"
#include "common/platform/picture_widget.h"
#include "common/platform/shell.h"
#include "common/platform/virtual_keys.h"
#include "common/windows/about_window.h"
#include "encoder/artwork/shapes.h"
#include "encoder/form1.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"
#include "encoder/model/state.h"
#include "tests/support/scripted_boxes.h"
#include "tests/support/ui_helpers.h"

namespace tessaril_test {

// The model's exported texts, as the window shows them. The model tests hold these texts
// to the letter; a window test that is about the text itself writes it out.
inline QString acceptance_message(int scheme, int row) {
    return QString::fromStdString(encoder::acceptance_text(scheme, row));
}

inline const QString rejection_message = QString::fromUtf8(encoder::rejection_text);

// A point on the gap of spot i that lies in no other spot's hit rectangle.
inline bool point_on_spot(const encoder::schems& s, int spot, int tolerance, int& x, int& y) {
    const jumper& j = s.jumpers[spot];
    for (int d = 20; d >= 0; --d) {
        for (int sign : {1, -1}) {
            const int along = 20 + sign * d;
            if (along < 0 || along > 39) {
                continue;
            }
            const int px = j.horizontal == 1 ? j.x + along : j.x;
            const int py = j.horizontal == 1 ? j.y : j.y + along;
            if (encoder::spots_at(s, px, py, tolerance) == std::vector<int>{spot}) {
                x = px;
                y = py;
                return true;
            }
        }
    }
    return false;
}

class TessarilWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // A closed main window must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
        about = std::make_unique<TForm3>(QPoint(336, 208));
        dut = std::make_unique<tessaril::TForm1>(state);
        dut->set_about_window(about.get());
        // A hand-over is recorded; no program is started. The recorder answers as the start
        // would where the decoder trainer is installed, unless a test says otherwise.
        previous_starter = platform::set_sibling_starter([this](const QString& name) {
            started.push_back(name);
            return sibling_installed;
        });
        dut->show();
    }

    void TearDown() override {
        dut->close();
        about->hide();
        platform::set_sibling_starter(previous_starter);
        EXPECT_EQ(pck_test::visible_windows(), QStringList());
        pck_test::hide_all_windows();
    }

    platform::PictureWidget* picture() { return dut->image(state.scheme_no); }
    encoder::schems& scheme() { return *state.selected(); }

    void choose(int scheme) {
        QAction* items[] = {dut->N11, dut->N12, dut->N21, dut->N22, dut->N31, dut->N32};
        ASSERT_TRUE(pck_test::trigger(items[scheme - 1]));
    }

    // Presses at the spots whose flag differs from the wanted flags, spot 0 first.
    void assemble(const std::vector<int>& wanted) {
        encoder::schems& s = scheme();
        ASSERT_EQ(static_cast<int>(wanted.size()), s.jumper_count());
        for (int i = 0; i < s.jumper_count(); ++i) {
            if (s.jumpers[i].placed != wanted[static_cast<std::size_t>(i)]) {
                int x = 0;
                int y = 0;
                ASSERT_TRUE(point_on_spot(s, i, state.hit_tolerance, x, y)) << "spot " << i;
                pck_test::move_on_picture(picture(), x, y);
                pck_test::click_picture(picture(), x, y);
            }
        }
    }

    // Admissible configuration `row` (1..4) of the chosen circuit: rows 1 and 2 are the
    // (7,4) code, rows 3 and 4 (7,3).
    void assemble_row(int row) { assemble(encoder::admissible_row(state.scheme_no, row)); }

    // Chooses the circuit, assembles row `row`, has it checked and opens input.
    void open_input(int scheme, int row) {
        choose(scheme);
        ASSERT_TRUE(pck_test::trigger(dut->N2));
        assemble_row(row);
        dut->Button1->click();
        ASSERT_TRUE(pck_test::trigger(dut->N3));
        boxes.clear();
    }

    // ... then types the symbols, has them loaded and starts a run.
    void open_run(int scheme, int row, const std::string& symbols) {
        open_input(scheme, row);
        type_symbols(symbols);
        dut->Button2->click();
        ASSERT_TRUE(pck_test::trigger(dut->N4));
    }

    // The visible fields of the input row, left to right.
    std::vector<platform::KeyEdit*> input_row() {
        const int first = encoder::serial_input(state.scheme_no) ? 16 : 5;
        std::vector<platform::KeyEdit*> row;
        for (int n = first; n < first + 4; ++n) {
            if (dut->edit(n)->isVisible()) {
                row.push_back(dut->edit(n));
            }
        }
        return row;
    }

    // Types the symbols ("1001") into the visible input fields with real key events.
    void type_symbols(const std::string& symbols) {
        const std::vector<platform::KeyEdit*> row = input_row();
        ASSERT_EQ(row.size(), symbols.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i]->setFocus();
            pck_test::type_key(row[i], symbols[i] == '1' ? Qt::Key_1 : Qt::Key_0);
        }
    }

    // Whether the picture of the chosen circuit shows its keys where a run starts: drawing
    // them there (each key painting its other blade away) changes no pixel.
    bool keys_drawn_at_start() {
        encoder::ProgramState fresh;
        const encoder::schems& at_start = *fresh.scheme(state.scheme_no);
        platform::Canvas redrawn = picture()->canvas();
        for (int i = 0; i < at_start.key_count(); ++i) {
            artwork::draw_key(redrawn, *at_start.keys[i], encoder::key_shape);
        }
        return pck_test::differing_pixels(redrawn, picture()->canvas()) == 0;
    }

    // The texts of Edit`first`..Edit`last`, an empty field as '.'.
    std::string texts(int first, int last) const {
        std::string out;
        for (int n = first; n <= last; ++n) {
            const QString t = dut->edit(n)->text();
            out += t.isEmpty() ? std::string(".") : t.toStdString();
        }
        return out;
    }

    // The numbers of the visible fields among Edit1..Edit19.
    std::vector<int> visible_edits() const {
        std::vector<int> out;
        for (int n = 1; n <= 19; ++n) {
            if (dut->edit(n)->isVisible()) {
                out.push_back(n);
            }
        }
        return out;
    }

    // The same as runs of numbers: "2-15", "5-8 16-19"; "" when none is visible.
    std::string visible_ranges() const {
        const std::vector<int> visible = visible_edits();
        std::string out;
        for (std::size_t i = 0; i < visible.size(); ++i) {
            std::size_t last = i;
            while (last + 1 < visible.size() && visible[last + 1] == visible[last] + 1) {
                ++last;
            }
            out += (out.empty() ? "" : " ") + std::to_string(visible[i]);
            if (last > i) {
                out += "-" + std::to_string(visible[last]);
            }
            i = last;
        }
        return out;
    }

    encoder::ProgramState state;
    pck_test::ScriptedBoxes boxes;
    std::unique_ptr<TForm3> about;
    std::unique_ptr<tessaril::TForm1> dut;
    std::vector<QString> started;
    bool sibling_installed = true;
    platform::SiblingStarter previous_starter;
};

}  // namespace tessaril_test
