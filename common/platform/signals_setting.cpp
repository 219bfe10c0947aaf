// SPDX-License-Identifier: MIT
#include "common/platform/signals_setting.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace platform {

namespace {

// The settings file of the zoom (zoom.cpp), shared by both trainers.
const char* const settings_organisation = "pck-trainers";
const char* const settings_application = "trainers";
const char* const signals_key = "view/signals";

struct SignalsState {
    bool loaded = false;
    bool on = false;
};

SignalsState& signals_state() {
    static SignalsState state;
    if (!state.loaded && QCoreApplication::instance() != nullptr) {
        state.loaded = true;
        const QSettings settings(QString::fromLatin1(settings_organisation),
                                 QString::fromLatin1(settings_application));
        // The file is anyone's to edit: on only for what this program writes, off for
        // anything else.
        const QString stored = settings.value(QString::fromLatin1(signals_key)).toString();
        state.on = stored == QLatin1String("true");
    }
    return state;
}

}  // namespace

bool signals_on_wires() {
    return signals_state().on;
}

void set_signals_on_wires(bool on, bool remember) {
    SignalsState& state = signals_state();
    state.on = on;
    if (remember) {
        QSettings settings(QString::fromLatin1(settings_organisation),
                           QString::fromLatin1(settings_application));
        settings.setValue(QString::fromLatin1(signals_key), on);
    }
}

}  // namespace platform
