// SPDX-License-Identifier: MIT
#include "tests/windows/decoder/morvelin_fixture.h"

#include <QLineEdit>

#include "common/artwork/primitives.h"
#include "common/model/types.h"
#include "decoder/artwork/shapes.h"

namespace morvelin_test {

// Long division over GF(2), where adding and subtracting are both XOR. The caller must pass a
// polynomial number from 1 to 4 and exactly 7 - r information symbols: four for polynomials 1 and
// 2, three for 3 and 4. A longer vector would index past the word.
std::array<int, 7> code_word(int polynomial, const std::vector<int>& info) {
    // g(X) coefficients X^0 upwards.
    static const std::vector<int> g[] = {
        {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 0, 1}, {1, 0, 1, 1, 1}};
    const std::vector<int>& gx = g[polynomial - 1];
    const int r = static_cast<int>(gx.size()) - 1;
    std::array<int, 7> word{};
    for (std::size_t i = 0; i < info.size(); ++i) {
        word[static_cast<std::size_t>(r) + i] = info[i];
    }
    std::array<int, 7> rest = word;
    // Runs from the highest power down, because cancelling the coefficient of X^n also flips lower
    // ones that later passes must still see. For polynomial 3 and info {1, 0, 1} the word starts
    // as 0000101; n = 6 flips indexes 2, 3, 4 and 6, the rest becomes 0011000, and the result is
    // 0011101.
    for (int n = 6; n >= r; --n) {
        if (rest[static_cast<std::size_t>(n)] == 1) {
            for (int i = 0; i <= r; ++i) {
                rest[static_cast<std::size_t>(n - r + i)] ^= gx[static_cast<std::size_t>(i)];
            }
        }
    }
    for (int n = 0; n < r; ++n) {
        word[static_cast<std::size_t>(n)] = rest[static_cast<std::size_t>(n)];
    }
    return word;
}

MorvelinWindow::MorvelinWindow() {
    // The recorder captures this fixture, so the former starter is kept and must be put back
    // before the fixture's members are destroyed.
    previous_starter = platform::set_sibling_starter([this](const QString& name) {
        started.push_back(name);
        return sibling_installed;
    });
    dut.set_companions(&form2, &form3, nullptr);
    dut.show();
}

MorvelinWindow::~MorvelinWindow() {
    platform::set_sibling_starter(previous_starter);
    pck_test::hide_all_windows();
}

void MorvelinWindow::TearDown() {
    // The student leaves through the close box: nothing may stay on the screen.
    dut.close();
    pck_test::run_events(0);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

void MorvelinWindow::choose(QAction* item) {
    // A failed ASSERT returns from this helper only; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(pck_test::trigger(item)) << item->objectName().toStdString() << " unreachable";
}

void MorvelinWindow::open_setup_menu() {
    ASSERT_TRUE(dut.N3->isEnabled());
    // popup() returns at once, unlike exec(), and announces the menu through aboutToShow, so the
    // window reacts as to a real opening before the menu is hidden again.
    dut.MainMenu_N3->popup(QPoint(0, 0));
    dut.MainMenu_N3->hide();
}

void MorvelinWindow::select(int decoder_no, int polynomial) {
    choose(decoder::code_of_polynomial(polynomial) == 74 ? dut.N74 : dut.N73);
    choose(decoder_no == 1 ? dut.N9 : dut.N21);
    open_setup_menu();
    QAction* items[] = {dut.X11, dut.X12, dut.X13, dut.X14};
    choose(items[polynomial - 1]);
}

void MorvelinWindow::set_up_admissibly(int polynomial) {
    const int decoder_no = state.selected_decoder;
    const decoder::AdmissibleSetup* wanted = decoder::admissible_setup(decoder_no, polynomial);
    ASSERT_NE(wanted, nullptr);
    platform::PictureWidget* p = picture();
    for (int j = 0; j < wanted->jumper_count; ++j) {
        const jumper& spot = scheme().jumpers[j];
        // A press toggles a jumper, so one that already stands as wanted must not be pressed.
        if (spot.placed != wanted->jumpers[static_cast<std::size_t>(j)]) {
            const QPoint at = gap_centre(spot);
            // The press must hit this jumper alone, or a neighbour settled earlier would change
            // too.
            ASSERT_EQ(decoder::jumpers_at(state, decoder_no, at.x(), at.y()), std::vector<int>{j});
            pck_test::move_on_picture(p, at.x(), at.y());
            pck_test::click_picture(p, at.x(), at.y());
        }
    }
    for (int row = 0; row < 4; ++row) {
        const QPoint at = switch_centre(scheme().switches[row]);
        // The position is read before each press, so a row already right gets none. It is not read
        // after the third; prepare() notices a row still wrong by the dialog's verdict.
        for (int clicks = 0; clicks < 3; ++clicks) {
            if (scheme().switches[row].position ==
                wanted->switches[static_cast<std::size_t>(row)]) {
                break;
            }
            pck_test::move_on_picture(p, at.x(), at.y());
            pck_test::click_picture(p, at.x(), at.y());
        }
    }
    pck_test::move_on_picture(p, 5, 5);
}

void MorvelinWindow::prepare(int decoder_no, int polynomial) {
    select(decoder_no, polynomial);
    set_up_admissibly(polynomial);
    dut.Button1->click();
    ASSERT_TRUE(form2.isVisible());
    // The verdicts are compared in Russian, so prepare() fits only a run in that language.
    ASSERT_EQ(form2.Label5->text(), QStringLiteral("верно"));
    ASSERT_EQ(form2.Label6->text(), QStringLiteral("верно"));
    form2.Button1->click();
    ASSERT_FALSE(form2.isVisible());
}

void MorvelinWindow::type_combination(const QString& combination) {
    // The combination needs at least seven characters; anything but '1' is typed as 0.
    for (int n = 1; n <= 7; ++n) {
        const QChar c = combination[n - 1];
        pck_test::type_key(dut.edit(n), c == u'1' ? Qt::Key_1 : Qt::Key_0);
    }
}

void MorvelinWindow::enter(const QString& combination) {
    choose(dut.N4);
    type_combination(combination);
    dut.Button2->click();
}

bool MorvelinWindow::keys_drawn_at_start(int decoder_no) {
    platform::PictureWidget* p = decoder_no == 2 ? dut.Image2 : dut.Image1;
    decoder::decoder1 fresh1;
    decoder::decoder2 fresh2;
    // The casts give both branches the common base type, which the conditional needs to yield a
    // reference.
    const decoder::schems& fresh = decoder_no == 2 ? static_cast<decoder::schems&>(fresh2)
                                                   : static_cast<decoder::schems&>(fresh1);
    // Drawing goes onto a separate canvas, leaving the shown picture as the reference for the
    // pixel comparison.
    platform::Canvas redrawn = p->canvas();
    for (const kluch* key : fresh.keys) {
        artwork::draw_key(redrawn, *key, decoder::key_shape);
    }
    return pck_test::differing_pixels(redrawn, p->canvas()) == 0;
}

QString MorvelinWindow::fields(int first, int last) const {
    QString text;
    for (int n = first; n <= last; ++n) {
        const QString t = dut.edit(n)->text();
        text += t.isEmpty() ? QStringLiteral(".") : t;
    }
    return text;
}

}  // namespace morvelin_test
