// SPDX-License-Identifier: MIT
// "Помощь" → "Справка" of the decoder trainer.
#include <gtest/gtest.h>

#include <QApplication>

#include "decoder/form1.h"
#include "decoder/model/state.h"
#include "tests/help/help_from_program.h"

namespace {

TEST(HelpFromMorvelin, SpravkaOpensTheHelpFileAtBeg) {
    QApplication::setQuitOnLastWindowClosed(false);
    decoder::ProgramState state;
    morvelin::TForm1 dut(state);
    dut.show();
    help_test::expect_help_from(dut, dut.N11, dut.N74);
}

}  // namespace
