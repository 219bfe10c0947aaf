#pragma once
// The virtual-key code (see common/model/virtual_keys.h) of a Qt key event, and an edit
// field that reports each physical key release once, after it has applied the key.

#include <QLineEdit>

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
    // Once per physical release (auto-repeat releases are ignored).
    void key_up(int virtual_key);

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace platform
