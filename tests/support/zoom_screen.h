// SPDX-License-Identifier: MIT
#pragma once
// A screen for the zoom while the object lives: the available area the zoom keeps the main
// windows within (platform::set_zoom_screen). The offscreen platform's own screen (800 x
// 800) has room for 100 % only; a test of the zoom's steps takes a 4K screen, where every
// step fits, and a test of the limit the screen it is about.

#include <QRect>

#include "common/platform/zoom.h"

namespace pck_test {

class ZoomScreen {
  public:
    explicit ZoomScreen(const QRect& area = QRect(0, 0, 3840, 2160))
        : before_(platform::set_zoom_screen(area)) {}
    ~ZoomScreen() { platform::set_zoom_screen(before_); }
    ZoomScreen(const ZoomScreen&) = delete;
    ZoomScreen& operator=(const ZoomScreen&) = delete;

  private:
    QRect before_;
};

}  // namespace pck_test
