// SPDX-License-Identifier: MIT
#include "tests/support/shown_texts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QWidget>

namespace pck_test {

namespace {

// Gathers the texts of the visible windows by walking their widgets, actions and menus, and tests
// each word for the script of the wrong language. Every text travels with a label saying where it
// was found, built here from object names, or from the class name when an object has none. The
// walk feeds a flat list, message boxes are added to it, and the word check turns the list into
// failure lines. OneLanguageWalk repeats this at each stage of a test, and relies on expect_box()
// to empty the record of boxes between stages.
QString name_of(const QObject* object) {
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// Blank texts are dropped here, so callers pass on whatever a getter returns; a text that is kept
// stays untrimmed.
void add(std::vector<ShownText>& out, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty())
        out.push_back({where, text});
}

// Goes down into submenus by recursion, the label growing by one action name per level. `walked`
// is shared by the whole walk: a menu reachable from several actions is read once, under the first
// of them, and a menu that leads back to itself cannot recurse without end.
void add_actions(std::vector<ShownText>& out, const QString& owner, const QList<QAction*>& actions,
                 QSet<const QMenu*>& walked) {
    for (const QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString where = owner + QLatin1Char('/') + name_of(action);
        add(out, where + QStringLiteral(" text"), action->text());
        // Qt makes a tooltip from the action's text when none is set, so one untranslated text can
        // be reported under both labels.
        add(out, where + QStringLiteral(" tooltip"), action->toolTip());
        add(out, where + QStringLiteral(" status tip"), action->statusTip());
        add(out, where + QStringLiteral(" what's this"), action->whatsThis());
        const QMenu* menu = action->menu();
        if (menu != nullptr && !walked.contains(menu)) {
            // Marked before the descent, so that the menu is already known if its own actions lead
            // back to it.
            walked.insert(menu);
            add(out, where + QStringLiteral(" menu title"), menu->title());
            add_actions(out, where, menu->actions(), walked);
        }
    }
}

void add_widget(std::vector<ShownText>& out, const QString& window, QWidget* w,
                QSet<const QMenu*>& walked) {
    // The label holds just the window and the widget, not the parents between them. For the window
    // itself `window` is empty and its name stands alone.
    const QString where = window.isEmpty() ? name_of(w) : window + QLatin1Char('/') + name_of(w);
    // These casts are independent checks, not alternatives. A widget of none of these kinds still
    // gives its tooltips, accessible texts and actions below.
    if (const auto* label = qobject_cast<QLabel*>(w))
        add(out, where + QStringLiteral(" text"), label->text());
    if (const auto* button = qobject_cast<QAbstractButton*>(w))
        add(out, where + QStringLiteral(" text"), button->text());
    if (const auto* edit = qobject_cast<QLineEdit*>(w)) {
        add(out, where + QStringLiteral(" text"), edit->text());
        add(out, where + QStringLiteral(" placeholder"), edit->placeholderText());
    }
    if (const auto* box = qobject_cast<QGroupBox*>(w))
        add(out, where + QStringLiteral(" title"), box->title());
    if (const auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(out, where + QStringLiteral(" tab"), tabs->tabText(i));
    }
    if (const auto* combo = qobject_cast<QComboBox*>(w)) {
        // Reads all entries, not just the current one, so an untranslated choice is found without
        // being selected.
        for (int i = 0; i < combo->count(); ++i)
            add(out, where + QStringLiteral(" item"), combo->itemText(i));
    }
    if (const auto* bar = qobject_cast<QStatusBar*>(w))
        add(out, where + QStringLiteral(" message"), bar->currentMessage());
    add(out, where + QStringLiteral(" tooltip"), w->toolTip());
    add(out, where + QStringLiteral(" status tip"), w->statusTip());
    add(out, where + QStringLiteral(" what's this"), w->whatsThis());
    // What a screen reader says: the names and descriptions set on the widget, or given
    // by its accessible interface. A text browser's value (the whole page) is not read.
    add(out, where + QStringLiteral(" accessible name"), w->accessibleName());
    add(out, where + QStringLiteral(" accessible description"), w->accessibleDescription());
    // Null when Qt has no accessible interface for the widget. The interface can supply a name the
    // widget was never given, such as one taken from a button's text.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
        add(out, where + QStringLiteral(" spoken name"), a->text(QAccessible::Name));
        add(out, where + QStringLiteral(" spoken description"), a->text(QAccessible::Description));
    }
    add_actions(out, where, w->actions(), walked);
}

}  // namespace

std::vector<ShownText> shown_texts() {
    std::vector<ShownText> out;
    QSet<const QMenu*> walked;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A menu is read through the action that opens it, open or not.
        if (!window->isVisible() || qobject_cast<QMenu*>(window) != nullptr)
            continue;
        const QString name = name_of(window);
        add(out, name + QStringLiteral(" title"), window->windowTitle());
        // An empty window name marks the window as the root of its own labels; its descendants
        // follow in the loop below.
        add_widget(out, QString(), window, walked);
        // findChildren() searches all levels, so add_widget() needs no recursion of its own.
        // Hidden widgets are skipped one by one, which leaves out the pages of a tab widget that
        // are not in front.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && qobject_cast<QMenu*>(w) == nullptr)
                add_widget(out, name, w, walked);
        }
    }
    return out;
}

std::vector<ShownText> box_texts(const std::vector<platform::MessageBoxRequest>& boxes) {
    std::vector<ShownText> out;
    for (const platform::MessageBoxRequest& box : boxes) {
        add(out, QStringLiteral("box text"), box.text);
        add(out, QStringLiteral("box caption"), box.caption);
    }
    return out;
}

// Splits the text into runs of letters and digits and judges each run by the scripts it contains.
// Under English, "Кл1 Ошибка" gives only "Ошибка", since "Кл1" is a listed part name. Under
// Russian, "Alt+F4 Open" gives only "Open": "Alt" is a listed key and "F4" has a single Latin
// letter. Repeated words are reported each time, in text order.
QStringList foreign_words(const QString& text, platform::Language language) {
    // The names of circuit parts, as the pictures and the help write them in both languages.
    static const QSet<QString> circuit_names = {
        QStringLiteral("Кл1"), QStringLiteral("Кл2"), QStringLiteral("Кл3"),
        QStringLiteral("РПС"), QStringLiteral("РИС"), QStringLiteral("РС"),
        QStringLiteral("РПК"), QStringLiteral("КЛС"), QStringLiteral("БУ")};
    // The names of keys in shortcuts, which a Russian keyboard and Qt's Russian translation
    // write in Latin letters too ("Назад (Alt+Влево)").
    static const QSet<QString> key_names = {
        QStringLiteral("Alt"),    QStringLiteral("Ctrl"),     QStringLiteral("Shift"),
        QStringLiteral("Meta"),   QStringLiteral("Home"),     QStringLiteral("End"),
        QStringLiteral("Esc"),    QStringLiteral("Tab"),      QStringLiteral("Enter"),
        QStringLiteral("Del"),    QStringLiteral("Ins"),      QStringLiteral("PgUp"),
        QStringLiteral("PgDown"), QStringLiteral("Backspace")};
    // Digits belong to a word so that "Кл1" stays whole and matches the list; "X^3" splits into
    // "X" and "3".
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        int cyrillic = 0;
        int latin = 0;
        for (const QChar c : w) {
            if (c.script() == QChar::Script_Cyrillic)
                ++cyrillic;
            else if (c.script() == QChar::Script_Latin)
                ++latin;
        }
        // The exceptions compare whole words and are case-sensitive: "Ctrl" passes under Russian,
        // "CTRL" does not.
        const bool foreign =
            language == platform::Language::english
                ? cyrillic > 0 && !circuit_names.contains(w)
                : latin >= 2 && w != QStringLiteral("OK") && !key_names.contains(w);
        if (foreign)
            found << w;
    }
    return found;
}

QStringList in_wrong_language(const std::vector<ShownText>& texts, platform::Language language) {
    QStringList out;
    for (const ShownText& t : texts) {
        const QStringList words = foreign_words(t.text, language);
        if (!words.isEmpty())
            out << t.where + QStringLiteral(" «") + t.text + QStringLiteral("»: ") +
                       words.join(QStringLiteral(", "));
    }
    return out;
}

// A wrong text is a non-fatal failure, so the walk goes on and the count is still returned. That
// count is of entries, not of distinct texts: a label's text may also come back as its spoken
// name.
std::size_t expect_only(platform::Language language,
                        const std::vector<platform::MessageBoxRequest>& boxes) {
    std::vector<ShownText> texts = shown_texts();
    const std::vector<ShownText> said = box_texts(boxes);
    texts.insert(texts.end(), said.begin(), said.end());
    const QStringList wrong = in_wrong_language(texts, language);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    return texts.size();
}

// The trace adds the stage to failures reported from inside expect_only(). Boxes are not cleared
// here, so those still on record are read and counted again at the next look.
void OneLanguageWalk::look(const char* stage) {
    SCOPED_TRACE(stage);
    looked_at_ += expect_only(language_, boxes_.shown());
}

void OneLanguageWalk::expect_box(const Said& text, const Said& caption) {
    // A failed ASSERT leaves only this function: the caller carries on, and the boxes stay on
    // record for the next call.
    ASSERT_EQ(boxes_.count(), 1);
    EXPECT_EQ(boxes_.last().text, in_language(text));
    EXPECT_EQ(boxes_.last().caption, in_language(caption));
    // Lets the next call expect a count of 1 again. A look() meant to read this box has to come
    // before this call.
    boxes_.clear();
}

}  // namespace pck_test
