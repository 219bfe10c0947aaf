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
#include <vector>

#include "common/platform/canvas/canvas.h"
#include "common/platform/picture_widget.h"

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

    static WindowZoom* of(const QWidget* window) {
        return window == nullptr ? nullptr
                                 : window->findChild<WindowZoom*>(QStringLiteral("pck_window_zoom"),
                                                                  Qt::FindDirectChildrenOnly);
    }

    void apply(double zoom) {
        if (zoom == zoom_ && bases_.empty()) {
            return;  // as built, nothing recorded: nothing to do
        }
        zoom_ = zoom;
        record(window_);
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            record(w);
        }
        for (auto it = bases_.begin(); it != bases_.end();) {
            if (it->second.widget.isNull()) {
                it = bases_.erase(it);
            } else {
                show(it->second);
                ++it;
            }
        }
    }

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
        return it != bases_.end() && it->second.widget == w ? &it->second : nullptr;
    }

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
        auto one = [this](int v) { return v <= 0 || v >= QWIDGETSIZE_MAX ? v : edge(v); };
        return {one(s.width()), one(s.height())};
    }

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

    void show(Base& b) {
        QWidget* w = b.widget;
        auto* picture = qobject_cast<PictureWidget*>(w);
        if (picture != nullptr) {
            picture->set_zoom(zoom_);
        } else if (b.ours && !sized_by_layout(w)) {
            w->setMinimumSize(0, 0);
            w->setMaximumSize(zoomed_size(b.maximum));
            w->setMinimumSize(zoomed_size(b.minimum));
        }
        if (b.placed) {
            const QRect& g = b.geometry;
            if (picture != nullptr) {
                w->move(edge(g.left()), edge(g.top()));
            } else {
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
    int percent = 100;
    std::vector<QPointer<WindowZoom>> windows;
};

ZoomState& zoom_state() {
    static ZoomState state;
    if (!state.loaded && QCoreApplication::instance() != nullptr) {
        state.loaded = true;
        const QSettings settings(QString::fromLatin1(settings_organisation),
                                 QString::fromLatin1(settings_application));
        state.percent = nearest_step(settings.value(QString::fromLatin1(zoom_key), 100).toInt());
    }
    return state;
}

// Ctrl with a key of the main keyboard or of the keypad.
QKeySequence ctrl(Qt::Key key, bool keypad = false) {
    const Qt::KeyboardModifiers modifiers =
        keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

void add_shortcuts(QWidget* window, const char* name, const QList<QKeySequence>& keys,
                   void (*act)()) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, action, [act] { act(); });
    window->addAction(action);
}

}  // namespace

int zoom_percent() {
    return zoom_state().percent;
}

double zoom_factor() {
    return zoom_percent() / 100.0;
}

void set_zoom_percent(int percent, bool remember) {
    ZoomState& state = zoom_state();
    state.percent = nearest_step(percent);
    if (remember) {
        QSettings settings(QString::fromLatin1(settings_organisation),
                           QString::fromLatin1(settings_application));
        settings.setValue(QString::fromLatin1(zoom_key), state.percent);
    }
    const double zoom = zoom_factor();
    state.windows.erase(std::remove(state.windows.begin(), state.windows.end(), nullptr),
                        state.windows.end());
    for (const QPointer<WindowZoom>& w : state.windows) {
        if (WindowZoom* window = w.data()) {
            window->apply(zoom);
        }
    }
}

void zoom_in() {
    const auto next = std::upper_bound(zoom_steps.begin(), zoom_steps.end(), zoom_percent());
    if (next != zoom_steps.end()) {
        set_zoom_percent(*next);
    }
}

void zoom_out() {
    const auto here = std::lower_bound(zoom_steps.begin(), zoom_steps.end(), zoom_percent());
    if (here != zoom_steps.begin()) {
        set_zoom_percent(*std::prev(here));
    }
}

void reset_zoom() {
    set_zoom_percent(100);
}

void follow_zoom(QWidget* window, bool shortcuts) {
    if (window == nullptr || WindowZoom::of(window) != nullptr) {
        return;
    }
    auto* follower = new WindowZoom(window);
    zoom_state().windows.emplace_back(follower);
    if (shortcuts) {
        add_shortcuts(window, "zoom_in",
                      {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal), ctrl(Qt::Key_Plus, true)},
                      &zoom_in);
        add_shortcuts(window, "zoom_out", {ctrl(Qt::Key_Minus), ctrl(Qt::Key_Minus, true)},
                      &zoom_out);
        add_shortcuts(window, "zoom_reset", {ctrl(Qt::Key_0), ctrl(Qt::Key_0, true)}, &reset_zoom);
    }
    follower->apply(zoom_factor());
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
    if (font.pixelSize() > 0) {
        zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    } else if (font.pointSizeF() > 0) {
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
    }
    return zoomed;
}

}  // namespace platform
