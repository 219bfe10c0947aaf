// "Помощь" → "Справка" of the encoder trainer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "common/platform/help_viewer.h"
#include "encoder/form1.h"
#include "encoder/model/state.h"
#include "tests/help/help_from_program.h"
#include "tests/support/ui_helpers.h"

namespace {

TEST(HelpFromTessaril, SpravkaOpensTheHelpFileAtBeg) {
    QApplication::setQuitOnLastWindowClosed(false);
    encoder::ProgramState state;
    TForm1 dut(state);
    dut.show();

    ASSERT_TRUE(pck_test::trigger(dut.N8));
    help_test::expect_help_open_at_beg(dut);

    // Asked again later, the same window comes back at "beg".
    ASSERT_TRUE(pck_test::trigger(dut.N11));  // a circuit chosen meanwhile
    ASSERT_TRUE(pck_test::trigger(dut.N8));
    help_test::expect_help_open_at_beg(dut);

    delete platform::help_viewer();
    dut.close();
    pck_test::run_events(0);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

}  // namespace
