#pragma once

#include "model/session.h"
#include "test_session.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QChartView>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A main window as the program opens it, working in a fresh folder with the
// real nec2c, whose failure messages are collected instead of shown.
struct WindowFixture {
    WindowFixture()
    {
        window.session().folder.path = dir.path();
        window.session().solver.program = real_solver();
        window.runner().show_failure = [this](const QString& message) {
            failures << message;
            busy_when_failure_shown = window.runner().busy();
        };
    }

    QLineEdit* box(const char* name) const { return window.findChild<QLineEdit*>(name); }
    QAbstractButton* button(const char* name) const { return window.findChild<QAbstractButton*>(name); }
    QString text(const char* name) const { return box(name)->text(); }

    // Replaces the box's text by typing, key by key, as a user would.
    void type_into(const char* name, const QString& keys) const
    {
        QLineEdit* edit = box(name);
        edit->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, keys);
    }

    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // A solver that takes a while before nec2c does the work, so that things
    // can happen while a command waits for it.
    void use_slow_solver(double seconds = 0.3)
    {
        const QString path = dir.filePath(QStringLiteral("slow-solver"));
        QVERIFY(write_slowed_solver(path, seconds));
        window.session().solver.program = path;
    }

    QTemporaryDir dir;
    MainWindow window;
    QStringList failures;
    bool busy_when_failure_shown = false;
};

// The series of that object name on the chart of that name below the widget.
inline QLineSeries* chart_series(const QWidget* root, const char* chart, const char* name)
{
    const auto* view = root->findChild<QChartView*>(chart);
    if (!view)
        return nullptr;
    for (QAbstractSeries* s : view->chart()->series())
        if (s->objectName() == QLatin1String(name))
            return static_cast<QLineSeries*>(s);
    return nullptr;
}
