#pragma once

#include <QByteArray>
#include <QString>

// The stand-in solver built for the tests.
QString fake_solver();

// The built program, for tests that run it as a process of its own
// ("halvane --batch ..." runs a command without a window).
QString halvane_program();

// A main window kept busy with a Run once and an analysis, stopped as the
// program stops it on a signal (tests/support/busy_window.cpp).
QString busy_window_program();

// The real nec2c on PATH (empty when it is not installed).
QString real_solver();

// Kept settings go to Qt's test folder, in a file of this test program's own
// (test programs run side by side and must not read each other's choices).
void use_test_settings();

QString fixture_path(const QString& name);

// Writes a script and makes it executable by its owner.
bool write_executable(const QString& path, const QByteArray& script);

// Writes a script that waits that many seconds (not at all at 0), then runs
// the solver, by default the real nec2c, on its arguments: the solver slowed
// down, so that things can happen while a run waits for it. Named nec2c in a
// folder put first on PATH, it is the solver a program finds.
bool write_slowed_solver(const QString& path, double seconds, const QString& solver = real_solver());

// Whether a process of that id still runs (a zombie counts as ended).
bool process_alive(qint64 pid);

// Whether any process of that process group still runs (zombies count as ended).
bool group_alive(qint64 pgid);
QByteArray read_file(const QString& path);
