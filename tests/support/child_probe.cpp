// SPDX-License-Identifier: MIT
#include "tests/support/child_probe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace pck_test {

namespace {

// Runs one registered function in a fresh process of the same test binary, chosen through an
// environment variable. Registration fills a map from name to function before main(); the parent
// puts the name into the child's environment, and the child's main() looks it up there. The parent
// blocks until the child ends or is killed, then hands back its exit code and merged output.
constexpr const char* probe_variable = "PCK_CHILD_PROBE";

// Built on first use, so probes can register from static initialisers of other source files in
// whatever order those run.
std::map<std::string, ChildProbe>& probes() {
    static std::map<std::string, ChildProbe> registry;
    return registry;
}

}  // namespace

bool register_child_probe(const char* name, ChildProbe probe) {
    probes()[name] = probe;
    return true;
}

bool run_child_probe_if_asked(int argc, char** argv, int& exit_code) {
    const char* name = std::getenv(probe_variable);
    if (name == nullptr || *name == '\0') {
        return false;
    }
    const auto found = probes().find(name);
    // An unknown probe is a test's mistake: a distinctive code, never the test suite.
    exit_code = found == probes().end() ? 97 : found->second(argc, argv);
    return true;
}

ChildResult run_child_probe(const QString& name, int timeout_ms) {
    return run_child_probe(name, ChildSetup{}, timeout_ms);
}

ChildResult run_child_probe(const QString& name, const ChildSetup& setup, int timeout_ms) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : setup.unset) {
        environment.remove(variable);
    }
    for (auto it = setup.environment.cbegin(); it != setup.environment.cend(); ++it) {
        environment.insert(it.key(), it.value());
    }
    // Set after the caller's own changes, so that these cannot alter the probe name or the
    // platform.
    environment.insert(QString::fromLatin1(probe_variable), name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), setup.arguments);

    ChildResult result;
    if (!child.waitForStarted(timeout_ms)) {
        return result;
    }
    result.finished = child.waitForFinished(timeout_ms);
    if (!result.finished) {
        child.kill();
        // Waits for the kill to take effect; the exit status is then a crash, which gives
        // exit_code -1.
        child.waitForFinished(timeout_ms);
    }
    result.output = QString::fromUtf8(child.readAll());
    result.exit_code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return result;
}

}  // namespace pck_test
