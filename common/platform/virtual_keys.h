// SPDX-License-Identifier: MIT
#pragma once
// The virtual-key code (see common/model/virtual_keys.h) of a Qt key event, and an edit
// field that reports each physical key release once, after it has applied the key.

#include <QLineEdit>

#include <set>

#include "common/model/virtual_keys.h"

class QKeyEvent;

namespace platform {

// The virtual-key code of a Qt key event; 0 for a key without one.
int virtual_key(const QKeyEvent& event);

class KeyEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit KeyEdit(QWidget* parent = nullptr);

  signals:
    // Once per physical release (auto-repeat releases are ignored) of a key pressed in this
    // field. A release whose press went elsewhere is not the field's: the Shift of Shift+Tab
    // that brought the focus here, or a shortcut's key, leaves the field as it is.
    void key_up(int virtual_key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    std::set<quint32> pressed_;
};

}  // namespace platform
