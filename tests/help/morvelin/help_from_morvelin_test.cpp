// "Помощь" → "Справка" of the decoder trainer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "common/platform/help_viewer.h"
#include "decoder/main_window.h"
#include "decoder/model/state.h"
#include "tests/help/help_from_program.h"
#include "tests/support/ui_helpers.h"

namespace {

TEST(HelpFromMorvelin, SpravkaOpensTheHelpFileAtBeg) {
    QApplication::setQuitOnLastWindowClosed(false);
    decoder::ProgramState state;
    TForm1 dut(state);
    dut.show();

    ASSERT_TRUE(pck_test::trigger(dut.N11));
    help_test::expect_help_open_at_beg(dut);

    // Asked again later, the same window comes back at "beg".
    ASSERT_TRUE(pck_test::trigger(dut.N74));  // a code chosen meanwhile
    ASSERT_TRUE(pck_test::trigger(dut.N11));
    help_test::expect_help_open_at_beg(dut);

    delete platform::help_viewer();
    dut.close();
    pck_test::run_events(0);
    EXPECT_EQ(pck_test::visible_windows(), QStringList());
}

}  // namespace
