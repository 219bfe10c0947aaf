// SPDX-License-Identifier: MIT
#include "common/windows/fields.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>

namespace {

constexpr const char* wrong_property = "wrong";
// QLineEdit's own maximum length.
constexpr int unlimited = 32767;

void mark_wrong(QLineEdit* field, bool wrong) {
    if (field->property(wrong_property).toBool() == wrong)
        return;
    field->setProperty(wrong_property, wrong);
    // Red is nothing to a screen reader: the field says it, and the change is announced.
    field->setAccessibleDescription(wrong ? QCoreApplication::translate("TrainerWindow", "неверно")
                                          : QString());
    // A dynamic property in a style sheet selector takes effect on a fresh polish.
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

}  // namespace

const char* const wrong_field_style =
    "QLineEdit[wrong=\"true\"] { background: #e02020; color: #ffffff; }";

bool marked_wrong(const QLineEdit* field) {
    return field->property(wrong_property).toBool();
}

void show_field(QLineEdit* field, bool shown, bool editable, bool wrong, bool entry) {
    field->setVisible(shown);
    if (!entry || shown || editable)
        field->setEnabled(editable && (shown || entry));
    field->setMaxLength(entry || (shown && editable) ? 1 : unlimited);
    mark_wrong(field, shown && wrong);
}
