// SPDX-License-Identifier: MIT
#include "common/platform/program_icon.h"

#include <QPixmap>
#include <QString>

namespace platform {

QIcon program_icon(const QString& name, const std::function<QImage(int size)>& draw,
                   std::initializer_list<int> sizes) {
    if (QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name);
    }
    QIcon drawn;
    for (const int size : sizes) {
        drawn.addPixmap(QPixmap::fromImage(draw(size)));
    }
    return drawn;
}

}  // namespace platform
