// SPDX-License-Identifier: MIT
#include "decoder/outcome_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/platform/fonts.h"
#include "common/platform/translations.h"
#include "decoder/model/outcome.h"

namespace morvelin {

// Builds the question as three exclusive radio buttons, with a digit list set inside the wording
// of the second, and translates between them and the model's answer codes. The widgets themselves
// hold the choice: answer() reads it from them and choose() writes it into them. OK starts
// disabled and is enabled by a click, a digit picked or choose(), and it accepts the dialog only
// when answer() gives a nonzero code.
OutcomeDialog::OutcomeDialog(const QString& caption, const QString& question, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("OutcomeDialog"));
    setWindowTitle(caption);
    setFont(platform::sans_serif_font(12));
    // No close button: the question waits for its answer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(question));
    auto* group = new QButtonGroup(this);
    no_error = new QRadioButton(platform::model_text(decoder::no_error_answer));
    no_error->setObjectName(QStringLiteral("no_error"));
    // "Ошибка в разряде %1 — исправлена": the digit chooser where %1 stands.
    const QString corrected_text = platform::model_text(decoder::corrected_answer);
    // The offset splits the sentence around the list: the button gets "Ошибка в разряде", and a
    // label after the list gets "— исправлена", at + 2 stepping over the two characters of the
    // placeholder.
    const int at = static_cast<int>(corrected_text.indexOf(QStringLiteral("%1")));
    corrected = new QRadioButton(corrected_text.left(at).trimmed());
    corrected->setObjectName(QStringLiteral("corrected"));
    digit = new QComboBox;
    digit->setObjectName(QStringLiteral("digit"));
    for (int n = 1; n <= 7; ++n)
        digit->addItem(QString::number(n), n);
    digit->setAccessibleName(tr("Разряд"));
    uncorrectable = new QRadioButton(platform::model_text(decoder::uncorrectable_answer));
    uncorrectable->setObjectName(QStringLiteral("uncorrectable"));
    auto* row = new QHBoxLayout;
    row->addWidget(corrected);
    row->addWidget(digit);
    row->addWidget(new QLabel(corrected_text.mid(at + 2).trimmed()));
    row->addStretch(1);
    column->addWidget(no_error);
    column->addLayout(row);
    column->addWidget(uncorrectable);
    for (QRadioButton* b : {no_error, corrected, uncorrectable})
        group->addButton(b);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    ok_button = buttons->button(QDialogButtonBox::Ok);
    ok_button->setEnabled(false);
    column->addWidget(buttons);
    // buttonClicked comes from the user's click, not from setChecked(), so the digit handler below
    // and choose() enable OK themselves.
    connect(group, &QButtonGroup::buttonClicked, this, [this] { ok_button->setEnabled(true); });
    // Choosing a digit answers that the error was in it.
    connect(digit, &QComboBox::activated, this, [this] {
        corrected->setChecked(true);
        ok_button->setEnabled(true);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (answer() != 0)
            accept();
    });
}

// The digit counts only while its button is checked; it is read from the item's data, not from its
// index or text.
int OutcomeDialog::answer() const {
    if (no_error->isChecked())
        return decoder::answer_code(decoder::no_error_outcome());
    if (corrected->isChecked())
        return decoder::answer_code(decoder::corrected_outcome(digit->currentData().toInt()));
    if (uncorrectable->isChecked())
        return decoder::answer_code(decoder::uncorrectable_outcome());
    return 0;
}

// A code that answer_of_code does not recognise leaves the dialog as it was.
void OutcomeDialog::choose(int answer_code) {
    const std::optional<decoder::RunOutcome> a = decoder::answer_of_code(answer_code);
    if (!a)
        return;
    switch (a->kind) {
        case decoder::OutcomeKind::no_error:
            no_error->setChecked(true);
            break;
        case decoder::OutcomeKind::corrected:
            corrected->setChecked(true);
            // Digits start at 1 and list indexes at 0: digit 5 is at index 4.
            digit->setCurrentIndex(a->digit - 1);
            break;
        case decoder::OutcomeKind::uncorrectable:
            uncorrectable->setChecked(true);
            break;
    }
    ok_button->setEnabled(true);
}

}  // namespace morvelin
