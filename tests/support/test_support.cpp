/*
 * Gives the tests their paths, scripts and process checks. Program paths are compiled in as
 * macros, except the real solver, which is looked up on PATH. The process checks parse what
 * read_file returns from /proc, so a process that has gone reads as empty text and counts as
 * ended.
 */
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString fake_solver()
{
    return QStringLiteral(HALVANE_FAKE_SOLVER);
}

QString halvane_program()
{
    return QStringLiteral(HALVANE_PROGRAM);
}

void use_test_settings()
{
    QStandardPaths::setTestModeEnabled(true);
    // Read before setApplicationName replaces it, or the program's own name would be lost.
    const QString program = QCoreApplication::applicationName(); // the test program's file name
    QCoreApplication::setOrganizationName(QStringLiteral("Halvane"));
    QCoreApplication::setApplicationName(QStringLiteral("HalvaneTest-") + program);
}

QString busy_window_program()
{
    return QStringLiteral(HALVANE_BUSY_WINDOW);
}

QString real_solver()
{
    return QStandardPaths::findExecutable(QStringLiteral("nec2c"));
}

QString fixture_path(const QString& name)
{
    const QString path = QStringLiteral(HALVANE_FIXTURES_DIR "/") + name;
    // A missing fixture would read as empty text and fail far from its cause.
    if (!QFile::exists(path))
        qFatal("The test fixture %s is missing.", qPrintable(path));
    return path;
}

bool write_executable(const QString& path, const QByteArray& script)
{
    QFile file(path);
    // A short write counts as a failure too, so no half-written script is made executable.
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

bool write_slowed_solver(const QString& path, double seconds, const QString& solver)
{
    // At 0.5 the script holds "sleep 0.5" and then the exec line. Through exec the solver takes
    // over the shell's process, so its id and exit code are the solver's.
    const QString wait = seconds > 0 ? QStringLiteral("sleep %1\n").arg(seconds) : QString();
    return write_executable(path, QStringLiteral("#!/bin/sh\n%1exec '%2' \"$@\"\n").arg(wait, solver).toUtf8());
}

bool process_alive(qint64 pid)
{
    // The state follows the command name's closing bracket in /proc/PID/stat.
    const QByteArray stat = read_file(QStringLiteral("/proc/%1/stat").arg(pid));
    // The last bracket, since a command name may hold brackets itself.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return false;
    // Skips the bracket and the space after it.
    const char state = stat[close + 2];
    return state != 'Z' && state != 'X';
}

bool group_alive(qint64 pgid)
{
    // After the command name's closing bracket: state, parent, process group.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        entry.toLongLong(&number);
        // /proc also holds folders that are not processes.
        if (!number)
            continue;
        const QByteArray stat = read_file(QStringLiteral("/proc/%1/stat").arg(entry));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // fields[0] is the state, fields[1] the parent and fields[2] the process group.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == pgid && fields[0] != "Z" && fields[0] != "X")
            return true;
    }
    return false;
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
