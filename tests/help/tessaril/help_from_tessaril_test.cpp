// SPDX-License-Identifier: MIT
// "Помощь" → "Справка" of the encoder trainer.
#include <gtest/gtest.h>

#include <QApplication>

#include "encoder/form1.h"
#include "encoder/model/state.h"
#include "tests/help/help_from_program.h"

namespace {

TEST(HelpFromTessaril, SpravkaOpensTheHelpFileAtBeg) {
    QApplication::setQuitOnLastWindowClosed(false);
    encoder::ProgramState state;
    tessaril::TForm1 dut(state);
    dut.show();
    help_test::expect_help_from(dut, dut.N8, dut.N11);
}

}  // namespace
