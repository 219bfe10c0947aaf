// SPDX-License-Identifier: MIT
#include "common/platform/zoom.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "common/platform/canvas/canvas.h"
#include "common/platform/picture_widget.h"
#include "common/platform/zoom_room.h"

namespace platform {

namespace {

// The settings both trainers share: a teacher who enlarges one wants the other as large.
const char* const settings_organisation = "pck-trainers";
const char* const settings_application = "trainers";
const char* const zoom_key = "view/zoom";

int nearest_step(int percent) {
    // The value may come from a settings file anyone can edit: held to the steps' range
    // first, so that no distance to a step can overflow.
    const int held = std::clamp(percent, zoom_steps.front(), zoom_steps.back());
    return *std::min_element(zoom_steps.begin(), zoom_steps.end(), [held](int a, int b) {
        return std::abs(a - held) < std::abs(b - held);
    });
}

// One window's controls as they were built, at 100 %, and the zoom applied to them.
class WindowZoom : public QObject {
  public:
    explicit WindowZoom(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("pck_window_zoom"));
    }

    // The follower is a direct child of its window and is found there by object name; nullptr
    // means the window does not follow the zoom.
    static WindowZoom* of(const QWidget* window) {
        return window == nullptr ? nullptr
                                 : window->findChild<WindowZoom*>(QStringLiteral("pck_window_zoom"),
                                                                  Qt::FindDirectChildrenOnly);
    }

    void apply(double zoom) {
        if (zoom == zoom_ && bases_.empty()) {
            return;  // as built, nothing recorded: nothing to do
        }
        // Set before the controls are shown, because show() and its helpers read the zoom from
        // here.
        zoom_ = zoom;
        // Controls already known keep their first record; only those added since the last call are
        // measured, and what they measure now is taken as their state at 100 %.
        record(window_);
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            record(w);
        }
        for (auto it = bases_.begin(); it != bases_.end();) {
            // The control was deleted meanwhile; its record is dropped here, with erase() giving
            // the next valid iterator.
            if (it->second.widget.isNull()) {
                it = bases_.erase(it);
            } else {
                show(it->second);
                ++it;
            }
        }
    }

    // With no record at 100 % the control is simply moved, and a later record() picks up the new
    // place. Otherwise the recorded corner changes and the real position is worked out from it, so
    // the next zoom step keeps the move.
    void move_control(QWidget* control, int x, int y) {
        Base* b = find(control);
        if (b == nullptr && zoom_ == 1.0) {
            control->move(x, y);
            return;
        }
        b = &record(control);
        b->geometry.moveTo(x, y);
        show(*b);
    }

    void set_control_font(QWidget* control, const QFont& font) {
        Base* b = find(control);
        if (b == nullptr && zoom_ == 1.0) {
            control->setFont(font);
            return;
        }
        b = &record(control);
        // From now on the font counts as set on the control itself, so show() applies it even to a
        // control that is not ours.
        b->own_font = true;
        b->font = font;
        show(*b);
    }

  private:
    struct Base {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum;
        QSize maximum;
        // Our own control (named by us, not a part Qt keeps inside a widget).
        bool ours = false;
        // Stands at fixed coordinates in a parent that lays out nothing over it.
        bool placed = false;
        bool own_font = false;
        QFont font;
        QString style_sheet;
    };

    Base* find(QWidget* w) {
        const auto it = bases_.find(w);
        // The QPointer is compared as well as the address: a new widget may get the address of a
        // deleted one, whose pointer is null by then. It counts as unknown, and record()
        // overwrites the stale entry.
        return it != bases_.end() && it->second.widget == w ? &it->second : nullptr;
    }

    // Must first see a control before the zoom has changed it, since what it reads becomes the 100
    // % state. The returned reference stays valid while other controls are added, as map entries
    // do not move.
    Base& record(QWidget* w) {
        if (Base* known = find(w)) {
            return *known;
        }
        Base b;
        b.widget = w;
        b.geometry = w->geometry();
        b.minimum = w->minimumSize();
        b.maximum = w->maximumSize();
        const QString name = w->objectName();
        b.ours = !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
        const QWidget* parent = w->parentWidget();
        b.placed = b.ours && !w->isWindow() && parent != nullptr &&
                   (parent->layout() == nullptr || parent->layout()->indexOf(w) < 0);
        b.own_font = w->testAttribute(Qt::WA_SetFont);
        b.font = w->font();
        b.style_sheet = w->styleSheet();
        return bases_[w] = b;
    }

    int edge(int v) const { return device_edge(zoom_, v); }

    // A window whose layout fixes its size to what it holds follows that by itself.
    static bool sized_by_layout(const QWidget* w) {
        return w->layout() != nullptr && w->layout()->sizeConstraint() == QLayout::SetFixedSize;
    }

    QSize zoomed_size(const QSize& s) const {
        // Zero means no minimum and QWIDGETSIZE_MAX no maximum; scaling either would turn "no
        // limit" into a limit.
        auto one = [this](int v) { return v <= 0 || v >= QWIDGETSIZE_MAX ? v : edge(v); };
        return {one(s.width()), one(s.height())};
    }

    // Works from the recorded style sheet, not the one the control has now, so repeated steps do
    // not multiply. A width of 0px stays 0, while any other keeps at least one pixel and so does
    // not vanish.
    QString zoomed_style(const QString& style) const {
        if (zoom_ == 1.0) {
            return style;
        }
        static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
        QString out;
        qsizetype from = 0;
        for (auto it = pixels.globalMatch(style); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int n = m.captured(1).toInt();
            out += style.mid(from, m.capturedStart() - from);
            out += QStringLiteral("%1px").arg(n == 0 ? 0 : std::max(1, edge(n)));
            from = m.capturedEnd();
        }
        return out + style.mid(from);
    }

    // Everything is derived from the recorded 100 % values, so going up and back down ends where
    // it began, without rounding errors adding up.
    void show(Base& b) {
        QWidget* w = b.widget;
        auto* picture = qobject_cast<PictureWidget*>(w);
        if (picture != nullptr) {
            picture->set_zoom(zoom_);
        } else if (b.ours && !sized_by_layout(w)) {
            // The old minimum is lifted first, or it would stand above the new maximum when
            // zooming out: a width fixed at 324 has a minimum of 972 at 300 %, and returning to
            // 100 % sets the maximum to 324.
            w->setMinimumSize(0, 0);
            w->setMaximumSize(zoomed_size(b.maximum));
            w->setMinimumSize(zoomed_size(b.minimum));
        }
        if (b.placed) {
            const QRect& g = b.geometry;
            // A picture gets only its corner here; set_zoom() above has already been told the
            // zoom.
            if (picture != nullptr) {
                w->move(edge(g.left()), edge(g.top()));
            } else {
                // Both edges are scaled, not the size, so controls that touch at 100 % still touch
                // after rounding. QRect's second point lies inside the rectangle, hence the - 1:
                // left 10 and width 75 at 200 % cover 20 to 169.
                w->setGeometry(
                    QRect(QPoint(edge(g.left()), edge(g.top())),
                          QPoint(edge(g.left() + g.width()) - 1, edge(g.top() + g.height()) - 1)));
            }
        }
        if (b.own_font || (b.ours && !w->isWindow())) {
            // Given its font outright also where it inherited it: a control under a style
            // sheet keeps the font it was polished with when its parent's font changes.
            w->setFont(zoomed_font(b.font, zoom_));
        } else if (w->isWindow()) {
            // A window of its own (a menu) takes the application's font, not its parent's;
            // back at 100 % it does so again.
            w->setFont(zoom_ == 1.0 ? QFont() : zoomed_font(b.font, zoom_));
        }
        if (!b.style_sheet.isEmpty()) {
            w->setStyleSheet(zoomed_style(b.style_sheet));
        }
    }

    QWidget* window_;
    double zoom_ = 1.0;
    std::map<QWidget*, Base> bases_;
};

struct ZoomState {
    bool loaded = false;
    int wanted = 100;   // asked for, or remembered
    int percent = 100;  // shown: `wanted`, held to the screens' room
    std::vector<QPointer<WindowZoom>> windows;
    std::vector<std::pair<QPointer<QAction>, ZoomAction>> actions;
};

ZoomState& zoom_state() {
    static ZoomState state;
    if (!state.loaded && QCoreApplication::instance() != nullptr) {
        state.loaded = true;
        const QSettings settings(QString::fromLatin1(settings_organisation),
                                 QString::fromLatin1(settings_application));
        state.wanted = nearest_step(settings.value(QString::fromLatin1(zoom_key), 100).toInt());
        state.percent = std::min(state.wanted, zoom_room_step());
    }
    return state;
}

// The step above the zoom shown, where the screens have room for it; 0 for none.
int step_up(int percent) {
    const auto next = std::upper_bound(zoom_steps.begin(), zoom_steps.end(), percent);
    return next != zoom_steps.end() && *next <= zoom_room_step() ? *next : 0;
}

// Each zoom key enabled while it can change the zoom.
void enable_actions(ZoomState& state) {
    for (const auto& [action, which] : state.actions) {
        if (action.isNull())
            continue;
        switch (which) {
            case ZoomAction::in:
                action->setEnabled(step_up(state.percent) != 0);
                break;
            case ZoomAction::out:
            case ZoomAction::reset:
                action->setEnabled(state.percent != zoom_steps.front());
                break;
        }
    }
}

// Shows `percent` in every window that follows the zoom.
void show_zoom(ZoomState& state, int percent) {
    state.percent = percent;
    const double zoom = zoom_factor();
    state.windows.erase(std::remove(state.windows.begin(), state.windows.end(), nullptr),
                        state.windows.end());
    for (const QPointer<WindowZoom>& w : state.windows) {
        if (WindowZoom* window = w.data()) {
            window->apply(zoom);
        }
    }
    keep_windows_in_room(zoom);
    enable_actions(state);
}

// Ctrl with a key of the main keyboard or of the keypad.
QKeySequence ctrl(Qt::Key key, bool keypad = false) {
    // Qt marks keypad keys with a modifier, so the same key there needs a sequence of its own.
    const Qt::KeyboardModifiers modifiers =
        keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

QAction* add_shortcuts(QWidget* window, const char* name, const QList<QKeySequence>& keys,
                       void (*act)()) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, action, [act] { act(); });
    window->addAction(action);
    return action;
}

}  // namespace

int zoom_percent() {
    return zoom_state().percent;
}

double zoom_factor() {
    // 100 % gives exactly 1.0, which the comparisons with 1.0 in this file depend on.
    return zoom_percent() / 100.0;
}

int wanted_zoom_percent() {
    return zoom_state().wanted;
}

void set_zoom_percent(int percent, bool remember) {
    ZoomState& state = zoom_state();
    state.wanted = nearest_step(percent);
    if (remember) {
        QSettings settings(QString::fromLatin1(settings_organisation),
                           QString::fromLatin1(settings_application));
        settings.setValue(QString::fromLatin1(zoom_key), state.wanted);
    }
    show_zoom(state, std::min(state.wanted, zoom_room_step()));
}

void zoom_room_changed() {
    // Measured anew (a window shown, its frame told, another screen): a zoom that no longer
    // fits goes down to one that does. It never goes up by itself: a window system that
    // tells its frame late would otherwise see the window grow and shrink again.
    ZoomState& state = zoom_state();
    const int fitting = std::min(state.percent, zoom_room_step());
    if (fitting != state.percent) {
        show_zoom(state, fitting);
    } else {
        enable_actions(state);
    }
}

void zoom_in() {
    if (const int next = step_up(zoom_percent())) {
        set_zoom_percent(next);
    }
}

void zoom_out() {
    // Finds the present step itself, so the one before it is the target: 200 goes to 175. At 100
    // there is none before.
    const auto here = std::lower_bound(zoom_steps.begin(), zoom_steps.end(), zoom_percent());
    if (here != zoom_steps.begin()) {
        set_zoom_percent(*std::prev(here));
    }
}

void reset_zoom() {
    set_zoom_percent(100);
}

QAction* zoom_action(QWidget* window, ZoomAction which) {
    const char* const names[] = {"zoom_in", "zoom_out", "zoom_reset"};
    const QString name = QString::fromLatin1(names[static_cast<int>(which)]);
    if (auto* known = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) {
        return known;
    }
    QAction* action = nullptr;
    switch (which) {
        case ZoomAction::in:
            action = add_shortcuts(
                window, names[0],
                {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal), ctrl(Qt::Key_Plus, true)}, &zoom_in);
            break;
        case ZoomAction::out:
            action = add_shortcuts(window, names[1],
                                   {ctrl(Qt::Key_Minus), ctrl(Qt::Key_Minus, true)}, &zoom_out);
            break;
        case ZoomAction::reset:
            action = add_shortcuts(window, names[2], {ctrl(Qt::Key_0), ctrl(Qt::Key_0, true)},
                                   &reset_zoom);
            break;
    }
    ZoomState& state = zoom_state();
    state.actions.emplace_back(action, which);
    enable_actions(state);
    return action;
}

void follow_zoom(QWidget* window, bool shortcuts) {
    if (window == nullptr || WindowZoom::of(window) != nullptr) {
        return;
    }
    auto* follower = new WindowZoom(window);
    zoom_state().windows.emplace_back(follower);
    if (shortcuts) {
        for (ZoomAction which : {ZoomAction::in, ZoomAction::out, ZoomAction::reset}) {
            zoom_action(window, which);
        }
    }
    follower->apply(zoom_factor());
}

void follow_zoom_on_screen(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    keep_in_room(window);
    zoom_room_changed();
    follow_zoom(window, true);
}

void move_control(QWidget* control, int x, int y) {
    if (WindowZoom* z = WindowZoom::of(control->window())) {
        z->move_control(control, x, y);
    } else {
        control->move(x, y);
    }
}

void set_control_font(QWidget* control, const QFont& font) {
    if (WindowZoom* z = WindowZoom::of(control->window())) {
        z->set_control_font(control, font);
    } else {
        control->setFont(font);
    }
}

QFont zoomed_font(const QFont& font, double zoom) {
    if (zoom == 1.0) {
        return font;
    }
    QFont zoomed = font;
    // A font sized in points reports a pixel size of -1. Pixels are rounded to whole numbers, 11
    // at 125 % giving 14, while points keep their fraction.
    if (font.pixelSize() > 0) {
        zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    } else if (font.pointSizeF() > 0) {
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
    }
    return zoomed;
}

}  // namespace platform
