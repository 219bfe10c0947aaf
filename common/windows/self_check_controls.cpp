#include "common/windows/self_check_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QVariant>

namespace {

constexpr const char* wrong_property = "wrong";
constexpr int button_width = 97;
constexpr int button_gap = 8;

}  // namespace

const char* const wrong_field_style =
    "QLineEdit[wrong=\"true\"] { background: #e02020; color: #ffffff; }";

ModeMenu add_mode_menu(QMenuBar* bar, QAction* before) {
    ModeMenu m;
    m.menu = new QMenu(QStringLiteral("Режим"), bar);
    m.menu->setObjectName(QStringLiteral("mode_menu"));
    m.menu->menuAction()->setObjectName(QStringLiteral("mode_menu"));
    bar->insertMenu(before, m.menu);
    auto* group = new QActionGroup(m.menu);
    group->setExclusive(true);
    auto item = [&m, group](const char* name, const QString& caption) {
        QAction* action = m.menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        return action;
    };
    m.demonstration = item("demonstration_item", QStringLiteral("Демонстрация"));
    m.self_check = item("self_check_item", QStringLiteral("Самопроверка"));
    m.demonstration->setChecked(true);
    return m;
}

RunMode checked_mode(const ModeMenu& menu) {
    return menu.self_check != nullptr && menu.self_check->isChecked() ? RunMode::self_check
                                                                      : RunMode::demonstration;
}

RunButtons add_run_buttons(const QPushButton* step_button) {
    const QRect step = step_button->geometry();
    auto* parent = step_button->parentWidget();
    auto make = [parent, &step](const char* name, const QString& caption, int left) {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, step.top(), button_width, step.height());
        button->setAutoDefault(false);
        button->hide();
        return button;
    };
    RunButtons b;
    b.step_back = make("step_back_button", QStringLiteral("Шаг назад"),
                       step.left() - button_gap - button_width);
    b.show = make("show_button", QStringLiteral("Показать"), step.right() + 1 + button_gap);
    return b;
}

void mark_wrong(QLineEdit* field, bool wrong) {
    if (field->property(wrong_property).toBool() == wrong)
        return;
    field->setProperty(wrong_property, wrong);
    // A dynamic property in a style sheet selector takes effect on a fresh polish.
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

bool marked_wrong(const QLineEdit* field) {
    return field->property(wrong_property).toBool();
}
