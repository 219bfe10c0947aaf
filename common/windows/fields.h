// SPDX-License-Identifier: MIT
#pragma once
// The one-symbol fields of both trainers' circuits as a view shows them: on view or not,
// taking typing or not, marked red as predicted wrong (and described so for screen
// readers: "неверно").

class QLineEdit;

// The style sheet rule that paints a marked field red; appended to the fields' own sheet.
extern const char* const wrong_field_style;
bool marked_wrong(const QLineEdit* field);

// Shows field as the view says. A field that takes typing holds one symbol: an entry field
// (one the symbols are typed into) always, a field of the registers while it is open for a
// prediction. An entry field takes typing whenever the view says so, also one hidden (the
// first field of the row with k = 3, which holds the padding "0"); a hidden entry field the
// view does not open keeps what it had, as nobody can type into it. A hidden register field
// takes none.
void show_field(QLineEdit* field, bool shown, bool editable, bool wrong, bool entry);
