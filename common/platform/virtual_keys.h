#pragma once
// Virtual-key codes, as the trainers' key-up rules know them, from Qt key events, and an
// edit field that reports each physical key release once, after it has applied the key.

#include <QLineEdit>

class QKeyEvent;

namespace platform {

constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_DELETE = 46;
constexpr int VK_0 = 48;        // main keyboard '0'..'9' are 48..57
constexpr int VK_NUMPAD0 = 96;  // keypad '0'..'9' are 96..105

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
