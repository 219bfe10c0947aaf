// SPDX-License-Identifier: MIT
#include "common/windows/student_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/fonts.h"

// Builds the form that asks for a name and a group, and holds back acceptance until both values
// pass the protocol's test. Each edit in either field runs check(), which reads the trimmed values
// through student() and sets the OK button and the note together. The caller reads student() as
// well, so it gets the values as they were judged.
StudentDialog::StudentDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StudentDialog"));
    setWindowTitle(tr("Студент"));
    setFont(platform::sans_serif_font(12));
    auto* column = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Фамилия, имя и группа будут записаны в протокол работы."));
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto* form = new QFormLayout;
    name_field = new QLineEdit;
    name_field->setObjectName(QStringLiteral("name_field"));
    name_field->setMaxLength(100);
    group_field = new QLineEdit;
    group_field->setObjectName(QStringLiteral("group_field"));
    group_field->setMaxLength(100);
    form->addRow(tr("&Фамилия и имя:"), name_field);
    form->addRow(tr("&Группа:"), group_field);
    column->addLayout(form);
    note = new QLabel;
    note->setObjectName(QStringLiteral("note"));
    column->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_button = buttons->button(QDialogButtonBox::Ok);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The button's state is the single gate: an accepted signal that arrives while it is
        // disabled leaves the dialog open.
        if (ok_button->isEnabled())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(name_field, &QLineEdit::textChanged, this, [this] { check(); });
    connect(group_field, &QLineEdit::textChanged, this, [this] { check(); });
    // The empty fields have emitted no textChanged yet, so the first state is set by hand, once
    // ok_button and note exist.
    check();
    setMinimumWidth(420);
}

lab::Student StudentDialog::student() const {
    return {name_field->text().trimmed().toStdString(),
            group_field->text().trimmed().toStdString()};
}

void StudentDialog::check() {
    const lab::Student s = student();
    const bool name = lab::student_field_accepted(s.name);
    const bool group = lab::student_field_accepted(s.group);
    ok_button->setEnabled(name && group);
    // The name is reported first: with both fields empty the note asks for the name, and for the
    // group only once the name passes.
    note->setText(name && group ? QString()
                  : !name       ? tr("Введите фамилию и имя.")
                                : tr("Введите группу."));
}
