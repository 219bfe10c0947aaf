// Pictures of the main window at every stage of one run, for the README and for looking
// at the window as a student sees it. Runs only when PCK_SCREENSHOT_DIR names a folder:
//
//     PCK_SCREENSHOT_DIR=/tmp/shots ./tests/tessaril_window_tests --gtest_filter='Screens*'

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

#include "tests/windows/encoder/tessaril_fixture.h"

namespace tessaril_test {
namespace {

class Screenshots : public TessarilWindow {
  protected:
    void SetUp() override {
        dir = QString::fromLocal8Bit(qgetenv("PCK_SCREENSHOT_DIR"));
        if (dir.isEmpty()) {
            GTEST_SKIP() << "PCK_SCREENSHOT_DIR not set";
        }
        QDir().mkpath(dir);
        TessarilWindow::SetUp();
    }

    void TearDown() override {
        if (dut) {
            TessarilWindow::TearDown();
        }
    }

    // The window, with a message box drawn over its middle when one is "open": the box as
    // the program builds it (no icon, the plain text with its blank lines and blanks) under
    // a title bar with its caption.
    void save(const QString& name, const platform::MessageBoxRequest* box = nullptr) {
        pck_test::run_events(50);
        QPixmap shot = dut->grab();
        if (box != nullptr) {
            QMessageBox real;
            real.setIcon(QMessageBox::NoIcon);
            real.setTextFormat(Qt::PlainText);
            real.setText(box->text);
            if (box->buttons == platform::Buttons::ok) {
                real.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            } else {
                real.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
                real.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
            }
            real.adjustSize();
            real.ensurePolished();
            const QPixmap inner = real.grab();
            constexpr int title_height = 20;
            const QSize outer = inner.size() + QSize(2, title_height + 2);
            const QPoint at((shot.width() - outer.width()) / 2,
                            (shot.height() - outer.height()) / 2);
            QPainter painter(&shot);
            painter.fillRect(QRect(at, outer), QColor(0, 0, 128));
            painter.setPen(Qt::white);
            QFont bold = painter.font();
            bold.setBold(true);
            painter.setFont(bold);
            painter.drawText(QRect(at + QPoint(6, 1), QSize(outer.width() - 12, title_height)),
                             Qt::AlignLeft | Qt::AlignVCenter, box->caption);
            painter.drawPixmap(at + QPoint(1, title_height + 1), inner);
        }
        ASSERT_TRUE(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    QString dir;
};

TEST_F(Screenshots, EveryStageOfOneRun) {
    save(QStringLiteral("tessaril-0-start"));
    choose(1);
    save(QStringLiteral("tessaril-1-chosen"));
    ASSERT_TRUE(pck_test::trigger(dut->N2));
    assemble(admissible(1, 1));
    // The pointer over the empty spot 0 shows its dashed mark.
    pck_test::move_on_picture(picture(), 40, 127);
    save(QStringLiteral("tessaril-2-setup"));

    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        save(QStringLiteral("tessaril-3-accepted"), &box);
        return platform::IDOK;
    });
    dut->Button1->click();
    boxes.on_box({});
    ASSERT_TRUE(pck_test::trigger(dut->N3));
    type_symbols("1001");
    save(QStringLiteral("tessaril-4-input"));
    dut->Button2->click();
    ASSERT_TRUE(pck_test::trigger(dut->N4));
    save(QStringLiteral("tessaril-5-run-start"));
    for (int s = 0; s < 3; ++s) {
        dut->Button3->click();
    }
    save(QStringLiteral("tessaril-6-step3"));
    boxes.on_box([&](const platform::MessageBoxRequest& box) {
        save(QStringLiteral("tessaril-7-end"), &box);
        return platform::IDOK;
    });
    for (int s = 3; s < 7; ++s) {
        dut->Button3->click();
    }
    save(QStringLiteral("tessaril-8-after"));
}

TEST_F(Screenshots, EveryCircuitDuringARun) {
    const char* const symbols[] = {"1001", "100"};
    for (int scheme = 1; scheme <= 6; ++scheme) {
        for (int code = 0; code < 2; ++code) {
            choose(scheme);
            ASSERT_TRUE(pck_test::trigger(dut->N2));
            assemble(admissible(scheme, code == 0 ? 1 : 3));
            dut->Button1->click();
            ASSERT_TRUE(pck_test::trigger(dut->N3));
            type_symbols(symbols[code]);
            dut->Button2->click();
            ASSERT_TRUE(pck_test::trigger(dut->N4));
            for (int s = 0; s < 4; ++s) {
                dut->Button3->click();
            }
            save(QStringLiteral("tessaril-scheme%1-%2").arg(scheme).arg(code == 0 ? "74" : "73"));
        }
    }
}

}  // namespace
}  // namespace tessaril_test
