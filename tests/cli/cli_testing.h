#pragma once

#include "model/boxes.h"
#include "test_session.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// The usage's first words, printed after the sentence of a bad option.
constexpr char kUsageLine[] = "Usage: halvane --batch ";

// How one run of "halvane --batch ..." ended.
struct BatchRun {
    bool finished = false;
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program with "--batch" and the arguments, in the folder,
// and waits for it to end. It gets no display of any kind: a run without a
// window must not need one.
inline BatchRun run_batch(const QStringList& args, const QString& folder,
                          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                          int timeout_ms = 180000)
{
    QProcess process;
    QProcessEnvironment headless = env;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        headless.remove(name);
    process.setProcessEnvironment(headless);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(halvane_program(), QStringList{"--batch"} + args);
    BatchRun run;
    run.finished = process.waitForFinished(timeout_ms) && process.exitStatus() == QProcess::NormalExit;
    run.exit_code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The keys of a result in JSON and CSV, and the box each one shows.
struct ResultKey {
    const char* key;
    Box box;
};

inline const QList<ResultKey>& result_keys()
{
    static const QList<ResultKey> keys = {
        {"frequency", Box::Text9},     {"radius", Box::Text12},     {"driven", Box::Text5},
        {"second", Box::Text6},        {"spacing", Box::Text7},     {"forward_gain", Box::Text1},
        {"reverse_gain", Box::Text2},  {"resistance", Box::Text3},  {"reactance", Box::Text4},
        {"front_to_back", Box::Text8}, {"spacing_wl", Box::Text11},
    };
    return keys;
}

// The records of CSV output whose fields hold no commas or quotes, the
// header row first, keyed by the header's names.
inline QList<QHash<QString, QString>> csv_records(const QByteArray& output)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    const QStringList header = QString::fromUtf8(lines.value(0)).split(',');
    QList<QHash<QString, QString>> records;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = QString::fromUtf8(lines[i]).split(',');
        QHash<QString, QString> record;
        for (qsizetype k = 0; k < header.size(); ++k)
            record.insert(header[k], fields.value(k));
        records << record;
    }
    return records;
}

// The folder's entries, hidden files included.
inline QStringList folder_entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs the arguments and checks that they are refused as bad options: exit
// 2, nothing on standard output, the sentence and the usage on standard
// error, nothing made in the folder. Call it as a test's last step: a failed
// check returns from it, not from the test.
inline void check_refused_as_bad_options(const QStringList& args, const QString& message)
{
    QTemporaryDir work;
    const BatchRun run = run_batch(args, work.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QByteArray());
    const QStringList lines = QString::fromLocal8Bit(run.err).split('\n');
    QCOMPARE(lines.value(0), "halvane: " + message);
    QVERIFY2(lines.value(1).startsWith(kUsageLine), run.err.constData());
    QCOMPARE(folder_entries(work.path()), QStringList()); // nothing was run
}

// A solver report without the lines that state how long its steps took.
inline QByteArray report_without_run_time(QByteArray report)
{
    QList<QByteArray> lines = report.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.contains(" msec"); });
    return lines.join('\n');
}
