/*
 * The Save and Open commands are run with a scripted dialog that records each request and answers
 * with a path or a cancel. The tests follow what passes between dialog and session: the session's
 * file name and folder shape the request, and a chosen path sets both for the next one. A cancel
 * must leave session and disk untouched. Two table tests cover the helpers that turn a request
 * into Qt's filter text and start path.
 */
#include "evaluation/input_deck.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "test_session.h"

#include <QDir>
#include <QtTest>

namespace {

using FileCommand = std::optional<QString> (*)(Session&, const ChooseFile&);

// Save as the two-element model, without a whole antenna.
FileCommand save_two_loops()
{
    // save_file can also take an antenna, so its own address does not have the FileCommand type.
    // The lambda captures nothing and therefore converts to the plain function pointer.
    return [](Session& session, const ChooseFile& choose) { return save_file(session, choose); };
}

} // namespace

// Lets the data tables hold a command, so that one test body runs for both Save and Open.
Q_DECLARE_METATYPE(FileCommand)

class ModelFileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void requestsCarryNameFilterAndFolder();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void workingDirectoryFollowsTheChosenFile_data();
    void workingDirectoryFollowsTheChosenFile();
    void qtNameFilters_data();
    void qtNameFilters();
    void dialogStartPath_data();
    void dialogStartPath();
};

void ModelFileDialogsTest::requestsCarryNameFilterAndFolder()
{
    TestSession t;
    set_dimensions(t.session.m, 2.5, 2.75, 3, 15, 0.001);
    QVERIFY(QDir(t.dir.path()).mkdir("models"));
    ScriptedDialog dialog; // cancels the first Open

    // This Open runs before a file has been chosen, so its request shows the untouched state: no
    // proposed name, and the session's first folder. The order of the four commands matters, as
    // each request depends on the choice before it.
    QCOMPARE(open_file(t.session, dialog.chooser()), std::nullopt);
    dialog.answer = t.path("models/a.nec");
    QVERIFY(save_file(t.session, dialog.chooser()));
    QVERIFY(save_file(t.session, dialog.chooser()));
    QVERIFY(open_file(t.session, dialog.chooser()));

    // The cancelled Open is recorded too, so the indexes below follow the order of the calls.
    QCOMPARE(dialog.requests.size(), 4);
    const FileDialogRequest& first_open = dialog.requests[0];
    QCOMPARE(first_open.proposed_name, QString());
    QCOMPARE(first_open.filter, QString("nec Data Files (*.nec)|*.nec|All Files (*.*)|*.*|"));
    QCOMPARE(first_open.initial_folder, t.dir.path());

    const FileDialogRequest& first_save = dialog.requests[1];
    // With no file chosen yet, Save proposes a bare name. Once a.nec is saved, the next two
    // requests carry its full path and its folder.
    QCOMPARE(first_save.proposed_name, QString("new.nec"));
    QCOMPARE(first_save.filter, QString("Nec Data Files (*.nec)|*.nec|All Files (*.*)|*.*|"));
    QCOMPARE(first_save.initial_folder, t.dir.path());

    const FileDialogRequest& second_save = dialog.requests[2];
    QCOMPARE(second_save.proposed_name, t.path("models/a.nec"));
    QCOMPARE(second_save.initial_folder, t.path("models"));

    const FileDialogRequest& open = dialog.requests[3];
    QCOMPARE(open.proposed_name, t.path("models/a.nec"));
    QCOMPARE(open.initial_folder, t.path("models"));
}

void ModelFileDialogsTest::cancelChangesNothing_data()
{
    QTest::addColumn<FileCommand>("command");
    QTest::newRow("Save File") << save_two_loops();
    QTest::newRow("Open File") << FileCommand(&open_file);
}

void ModelFileDialogsTest::cancelChangesNothing()
{
    QFETCH(FileCommand, command);
    TestSession t;
    ModelState& m = t.session.m;
    // 2.50004 would become 2.5 if rounded to four decimals, so a command that rounded the model
    // before asking would be caught.
    set_dimensions(m, 2.50004, 2.75, 3, 15, 0.001);
    m.necfilename = t.path("earlier.nec");
    // The file holds a different model from the session, so an unwanted save would change its
    // bytes and an unwanted open would change the dimensions.
    t.write("earlier.nec", joined_lines(saved_model_lines()));
    t.session.set_box(Box::Text1, "7.17");
    const QString workdir = t.session.folder.path;

    ScriptedDialog cancel{QString()};
    QCOMPARE(command(t.session, cancel.chooser()), std::nullopt);

    QCOMPARE(cancel.requests.size(), 1);
    QCOMPARE(m.l, 2.50004);
    QCOMPARE(m.necfilename, t.path("earlier.nec"));
    QCOMPARE(t.session.folder.path, workdir);
    // set_dimensions changed the model and not the box, so the box must still show its initial
    // text.
    QCOMPARE(t.session.box(Box::Text5), initial_box_text(Box::Text5));
    QCOMPARE(t.session.box(Box::Text1), QString("7.17"));
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList{"earlier.nec"});
    QCOMPARE(t.read("earlier.nec"), joined_lines(saved_model_lines()));
}

void ModelFileDialogsTest::workingDirectoryFollowsTheChosenFile_data()
{
    QTest::addColumn<FileCommand>("command");
    QTest::newRow("Save File") << save_two_loops();
    QTest::newRow("Open File") << FileCommand(&open_file);
}

void ModelFileDialogsTest::workingDirectoryFollowsTheChosenFile()
{
    QFETCH(FileCommand, command);
    TestSession t;
    set_dimensions(t.session.m, 2.5, 2.75, 3, 15, 0.001);
    QVERIFY(QDir(t.dir.path()).mkpath("elsewhere"));
    // Open needs an existing file to read; Save writes over it. One setup thus serves both
    // commands.
    t.write("elsewhere/m.nec", joined_lines(saved_model_lines()));
    ScriptedDialog dialog{t.path("elsewhere/m.nec")};

    QCOMPARE(command(t.session, dialog.chooser()), std::optional<QString>("Brennick - m.nec"));
    QCOMPARE(t.session.folder.path, t.path("elsewhere"));
    QCOMPARE(t.session.m.necfilename, t.path("elsewhere/m.nec"));

    // Later scratch files go to the new working directory, and the next dialog starts there.
    write_input_file(t.session);
    // The scratch file must land beside the chosen model and not in the folder where the session
    // started.
    QVERIFY(QFileInfo::exists(t.path("elsewhere/i.txt")));
    QVERIFY(!QFileInfo::exists(t.path("i.txt")));
    ScriptedDialog next{QString()};
    command(t.session, next.chooser());
    // value(0) gives an empty request if no dialog was shown, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(next.requests.value(0).initial_folder, t.path("elsewhere"));
}

void ModelFileDialogsTest::qtNameFilters_data()
{
    QTest::addColumn<QString>("pipe_filter");
    QTest::addColumn<QString>("qt_filter");

    // Qt's "*.*" hides files without an extension; "All Files" means all of them.
    QTest::newRow("Save File") << QString(kSaveFilter) << "Nec Data Files (*.nec);;All Files (*)";
    // A pattern already in the label is not repeated: "nec Data Files (*.nec)|*.nec" gives one
    // "(*.nec)". The bar at the end of the filter adds no empty entry.
    QTest::newRow("Open File") << QString(kOpenFilter) << "nec Data Files (*.nec);;All Files (*)";
    // Here the label has no pattern, so it is appended, with the semicolon between patterns turned
    // into a space.
    QTest::newRow("several patterns, no trailing bar") << "Decks|*.nec;*.txt"
                                                       << "Decks (*.nec *.txt)";
}

void ModelFileDialogsTest::qtNameFilters()
{
    QFETCH(QString, pipe_filter);
    QFETCH(QString, qt_filter);
    QCOMPARE(qt_name_filters(pipe_filter), qt_filter);
}

void ModelFileDialogsTest::dialogStartPath_data()
{
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("start");

    // The three rows are the three cases of the start path: the folder alone, the folder joined
    // with a bare name, and a full path that stands as it is, whatever the initial folder.
    QTest::newRow("nothing proposed") << ""
                                      << "/home/ham";
    QTest::newRow("a bare name") << "new.nec"
                                 << "/home/ham/new.nec";
    QTest::newRow("a full name elsewhere") << "/srv/quads/20m.nec"
                                           << "/srv/quads/20m.nec";
}

void ModelFileDialogsTest::dialogStartPath()
{
    QFETCH(QString, proposed);
    QFETCH(QString, start);
    FileDialogRequest request;
    request.proposed_name = proposed;
    request.initial_folder = "/home/ham";
    QCOMPARE(dialog_start_path(request), start);
}

QTEST_GUILESS_MAIN(ModelFileDialogsTest)
#include "test_model_file_dialogs.moc"
