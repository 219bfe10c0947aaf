// SPDX-License-Identifier: MIT
#pragma once
// Every text a user can see or hear from the windows on the screen now, found by walking
// the widget tree, and the check that all of it is in the language of the run. The walk
// knows no window of ours by name: a menu, button, label, title, tooltip or accessible
// name added later is read as soon as it is on the screen, so a text left untranslated
// shows up in the test that walks the programs in English.
//
//     for (const pck_test::ShownText& t : pck_test::shown_texts()) ...
//     EXPECT_EQ(pck_test::in_wrong_language(pck_test::shown_texts(), Language::english),
//               QStringList());

#include <QString>
#include <QStringList>

#include <vector>

#include "common/platform/language.h"
#include "common/platform/message_box.h"
#include "tests/support/scripted_boxes.h"

namespace pck_test {

struct ShownText {
    QString where;  // "Form1/N2 text", "Form1 title", "box caption"
    QString text;
};

// The texts of the visible top-level windows: window titles; the text of labels,
// buttons, line edits (and their placeholders), group boxes, tabs and combo boxes;
// the tooltip, status tip, "what's this", accessible name and description of every
// visible widget; the status bar's message; and the text, tooltip and status tip of every
// visible action of a widget, its menus and their submenus, whether the menu is open or
// not. The contents of a text browser (the help pages) are not read.
std::vector<ShownText> shown_texts();

// The text and caption of each message box, as shown texts.
std::vector<ShownText> box_texts(const std::vector<platform::MessageBoxRequest>& boxes);

// The words of the text that are not of the language. Under English: every word with a
// Cyrillic letter, except the names of circuit parts the pictures carry (Кл1, РПС, ...).
// Under Russian: every word of two or more Latin letters except "OK" and the names of
// keys in shortcuts ("Ctrl", "Alt"); single letters
// (the X of "g(X) = X^3 + X + 1", the v and e of the circuit) and digits are no words.
QStringList foreign_words(const QString& text, platform::Language language);

// "where «text»: word, word" for every text with foreign words; empty when all are in the
// language.
QStringList in_wrong_language(const std::vector<ShownText>& texts, platform::Language language);

// Fails the running test for each text on the screen now or in the boxes that is not in the
// language, and returns how many texts were read (a walk that reads nothing proves nothing).
std::size_t expect_only(platform::Language language,
                        const std::vector<platform::MessageBoxRequest>& boxes);

// A text of the programs in both languages, for the tables of the window tests.
struct Said {
    const char* russian;
    const char* english;
    QString in(platform::Language language) const {
        return QString::fromUtf8(language == platform::Language::english ? english : russian);
    }
};

// The checks of a window test that walks a program in one language, with its boxes
// answered by `boxes`:
//
//     pck_test::OneLanguageWalk walk{GetParam(), boxes};
//     EXPECT_EQ(dut.windowTitle(), walk.in_language(program_title));
//     walk.look("setup");                    // every text now and every box so far
//     walk.expect_box(wrong_input, error);   // the one box since the last expect_box
class OneLanguageWalk {
  public:
    OneLanguageWalk(platform::Language language, ScriptedBoxes& boxes)
        : language_(language), boxes_(boxes) {}

    QString in_language(const Said& said) const { return said.in(language_); }
    void look(const char* stage);
    void expect_box(const Said& text, const Said& caption);
    // How many texts the looks have read.
    std::size_t looked_at() const { return looked_at_; }

  private:
    platform::Language language_;
    ScriptedBoxes& boxes_;
    std::size_t looked_at_ = 0;
};

}  // namespace pck_test
