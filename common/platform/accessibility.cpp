// SPDX-License-Identifier: MIT
#include "common/platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstddef>

#include "common/model/spoken_words.h"
#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"

namespace platform {

namespace {

// One spot of a picture: its name, its state in words, and the press a key makes on it.
// It reads everything from the picture when asked, so it never tells an old state.
class SpotAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    SpotAccessible(PictureWidget* picture, int index) : picture_(picture), index_(index) {}

    bool isValid() const override { return spot() != nullptr; }
    // A spot is no QObject, so Qt knows it by the id it is registered under in
    // PictureAccessible::child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const PictureWidget* p = picture_.data();
        return p != nullptr ? p->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    // The picture's own interface is asked from Qt each time instead of being stored, so no
    // pointer to it can go stale here.
    QAccessibleInterface* parent() const override {
        PictureWidget* p = picture_.data();
        return p != nullptr ? QAccessible::queryAccessibleInterface(p) : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const PictureSpot* s = spot();
        if (s == nullptr) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return s->name;
            case QAccessible::Description:
                return s->description;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    // In screen coordinates, as Qt expects. Only the corner goes through mapToGlobal; the size is
    // already that of the widget after widget_rect.
    QRect rect() const override {
        const PictureSpot* s = spot();
        const PictureWidget* p = picture_.data();
        if (s == nullptr || p == nullptr) {
            return {};
        }
        // Picture coordinates, shown at the window's zoom and the screen's pixel ratio.
        const QRect shown = p->widget_rect(s->box);
        return {p->mapToGlobal(shown.topLeft()), shown.size()};
    }

    QAccessible::Role role() const override {
        const PictureSpot* s = spot();
        return s != nullptr && s->checkable ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const PictureSpot* s = spot();
        const PictureWidget* p = picture_.data();
        // A reader may still hold this object after its spot has gone; it then hears that the
        // object is invalid.
        if (s == nullptr || p == nullptr) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // The keyboard focus belongs to the whole picture, so a spot counts as focused only while
        // the picture has it and this spot is the current one.
        state.focused = p->hasFocus() && p->current_spot() == index_;
        state.disabled = !p->isEnabled();
        state.invisible = !p->isVisible();
        state.checkable = s->checkable;
        state.checked = s->checked;
        return state;
    }

    // Qt reaches doAction through this pointer. The cast is needed because the action base lies at
    // another address within the object than the first base, and a void* cannot be adjusted later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        const PictureSpot* s = spot();
        if (s == nullptr) {
            return {};
        }
        // One action per spot, named by Qt's standard names: toggle for a check box, press for a
        // button.
        return {s->checkable ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        PictureWidget* p = picture_.data();
        // actionNames() is empty once the spot is gone, so this one test turns away both an
        // unknown action and an index past the end of the list.
        if (p != nullptr && actionNames().contains(name)) {
            p->press_spot(index_);
        }
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override {
        return {QStringLiteral("Space")};
    }

  private:
    // The spot as the picture has it now; nullptr once the picture or the spot is gone.
    const PictureSpot* spot() const {
        const PictureWidget* p = picture_.data();
        // Only the upper end is tested: PictureAccessible::child makes spots for indices from 0
        // up, but the list may have become shorter since.
        if (p == nullptr || index_ >= static_cast<int>(p->spots().size())) {
            return nullptr;
        }
        // Points into the picture's present list, so it is fetched anew in every method and must
        // not be kept between calls.
        return &p->spots()[static_cast<std::size_t>(index_)];
    }

    // Becomes null by itself when the picture is destroyed, which the null tests above rely on.
    QPointer<PictureWidget> picture_;
    int index_;
};

// The picture: an image with its name and the state it shows as description, and its
// spots as children.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(PictureWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic), picture_(picture) {}
    // The spots' interfaces were registered by hand in child(), so they are removed by hand here.
    // An id of 0 marks a spot nobody asked for.
    ~PictureAccessible() override {
        for (QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return static_cast<int>(picture_->spots().size()); }

    // Makes a spot's interface on first request and afterwards returns the same one by its id, so
    // a reader meets one lasting object per index. When the list of spots shrinks, the ids past
    // its end stay in ids_ but the range test hides them; they serve again if the list grows.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        const auto i = static_cast<std::size_t>(index);
        // Spots may be asked for in any order: child(2) on an empty table makes it {0, 0, 0} and
        // fills only the last place.
        if (ids_.size() <= i) {
            ids_.resize(i + 1, 0);
        }
        if (ids_[i] == 0) {
            // Registering hands the new object over to Qt, which keeps it until its id is deleted.
            ids_[i] = QAccessible::registerAccessibleInterface(new SpotAccessible(picture_, index));
        }
        return QAccessible::accessibleInterface(ids_[i]);
    }

    // Finds only spots that child() has already handed out, since no others have an id in the
    // table.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        const auto it = std::find(ids_.begin(), ids_.end(), id);
        return it == ids_.end() ? -1 : static_cast<int>(it - ids_.begin());
    }

    // The way back from SpotAccessible::rect: from the screen to the widget, then to picture
    // coordinates, where the boxes are. If boxes overlap, the first in the list wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = picture_->picture_point(picture_->mapFromGlobal(QPointF(x, y)));
        const std::vector<PictureSpot>& spots = picture_->spots();
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (spots[i].box.contains(at)) {
                return child(static_cast<int>(i));
            }
        }
        return nullptr;
    }

    // A current spot outside the list, such as -1, gives nullptr through the range test in
    // child().
    QAccessibleInterface* focusChild() const override {
        return picture_->hasFocus() ? child(picture_->current_spot()) : nullptr;
    }

  private:
    // The interface lives no longer than its picture: Qt deletes it with the picture.
    PictureWidget* picture_;
    // Mutable because child() is const in Qt's interface and yet fills this table as spots are
    // asked for.
    mutable std::vector<QAccessible::Id> ids_;
};

// Qt offers an object here by its class name, and nullptr leaves it to other factories. The names
// are compared as text with their namespace, so renaming either class means changing its string
// too, or its interface is no longer made.
QAccessibleInterface* factory(const QString& class_name, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (class_name == QLatin1String("platform::PictureWidget")) {
        return new PictureAccessible(static_cast<PictureWidget*>(widget));
    }
    // A window of its own, not a pane inside another one.
    if (class_name == QLatin1String("platform::HelpViewer")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

// The event names the picture as its object and the spot by the index that child() takes. It can
// live on the stack, as updateAccessibility does not take it over.
void send(PictureWidget* picture, QAccessible::Event type, int child) {
    QAccessibleEvent event(picture, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// The right and bottom edges are not part of the box: from left 10 to right 30 the width is 20,
// covering pixels 10 to 29.
QRect rect_of(const PictureBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

PictureSpot jumper_spot(const jumper& j, const QString& name) {
    // jumper_state gives the Russian text, so model_text looks it up here before it becomes the
    // description.
    return {rect_of(gap_box(j)), name, model_text(jumper_state(j)), true, j.placed == 1};
}

void install_accessibility() {
    // The initialiser of a local static runs once, at the first call, so the factory is not
    // installed a second time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// Must be called when the picture already holds its new spots: they are read from it and compared
// with `before` index by index.
void notify_spot_changes(PictureWidget* picture, const std::vector<PictureSpot>& before) {
    const std::vector<PictureSpot>& after = picture->spots();
    if (before.size() != after.size()) {
        QAccessibleEvent event(picture, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    // Only indices present in both lists are compared: with 5 spots before and 3 now, 0 to 2. The
    // rest is covered by the reorder event.
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const int child = static_cast<int>(i);
        if (before[i].name != after[i].name) {
            send(picture, QAccessible::NameChanged, child);
        }
        if (before[i].description != after[i].description) {
            send(picture, QAccessible::DescriptionChanged, child);
        }
        if (before[i].checked != after[i].checked) {
            QAccessible::State changed;
            // In this event a set flag means that the flag has changed, not that it is now on, so
            // it is true for a removed jumper as well. The reader gets the new value from
            // SpotAccessible::state.
            changed.checked = true;
            QAccessibleStateChangeEvent event(picture, changed);
            event.setChild(child);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace platform
