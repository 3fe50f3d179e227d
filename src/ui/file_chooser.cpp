#include "ui/file_chooser.h"

#include "base/file_type_suffix.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Qt's own dialog on every desktop, so that its keys, its suggestion list and
// its questions behave alike everywhere. Saving over an existing file asks
// first unless the user picked that file in this dialog: clicked another name
// than the one proposed, or typed the name.
class ModelFileDialog : public QFileDialog {
public:
    ModelFileDialog(QWidget* parent, const FileDialogRequest& request, AcceptMode mode)
        : QFileDialog(parent, QString(), dialog_start_path(request), qt_name_filters(request.filter)),
          proposed_(QFileInfo(request.proposed_name).fileName())
    {
        setOption(DontUseNativeDialog);
        setOption(DontConfirmOverwrite); // asked below, only where it is needed
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            connect(name, &QLineEdit::textEdited, this, [this] { name_typed_ = true; });
    }

    void accept() override
    {
        const QFileInfo target(selectedFiles().value(0));
        const bool proposed = !name_typed_ && target.fileName() == proposed_;
        if (acceptMode() == AcceptSave && proposed && target.exists() && !target.isDir()) {
            const auto answer =
                QMessageBox::question(this, windowTitle(),
                                      QStringLiteral("The file %1 already exists in %2. Replace it?")
                                          .arg(target.fileName(), QDir::toNativeSeparators(target.absolutePath())),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return; // back in the dialog, to pick another name
        }
        QFileDialog::accept();
    }

private:
    QString proposed_;
    bool name_typed_ = false;
};

// The save dialog of an export: Qt's dialog adds the selected type's suffix
// to a name without one, except where the typed name is already a device, a
// pipe or a socket (/dev/full): that name is returned as typed, and writing
// it is refused with its cause.
class ExportFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QString suffix = defaultSuffix();
        const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = name ? name->text().trimmed() : QString();
        const QString path = typed.isEmpty() ? QString() : directory().absoluteFilePath(typed);
        const QFileInfo info(path);
        if (!suffix.isEmpty() && !path.isEmpty() && !info.isDir() && with_type_suffix(path, u'.' + suffix) == path)
            setDefaultSuffix(QString());
        QFileDialog::accept();
        if (!isVisible())
            return;
        setDefaultSuffix(suffix); // still open: the next name typed gets it again
    }
};

QString chosen_file(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    ModelFileDialog dialog(parent, request, mode);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

ChooseFile open_file_dialog(QWidget* parent)
{
    return [parent](const FileDialogRequest& request) { return chosen_file(parent, request, QFileDialog::AcceptOpen); };
}

ChooseFile save_file_dialog(QWidget* parent)
{
    return [parent](const FileDialogRequest& request) { return chosen_file(parent, request, QFileDialog::AcceptSave); };
}

QString chosen_export_file(QWidget* parent, const QString& title, const QString& start_path, const QString& qt_filters)
{
    ExportFileDialog dialog(parent, title, start_path, qt_filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // "CSV file (*.csv)" gives "csv"; "All Files (*)" gives none, so the name stays as typed.
    auto follow = [&dialog](const QString& filter) {
        static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        dialog.setDefaultSuffix(pattern.match(filter).captured(1));
    };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

ChooseFile export_file_dialog(QWidget* parent, const QString& title)
{
    return [parent, title](const FileDialogRequest& request) {
        return chosen_export_file(parent, title, dialog_start_path(request), qt_name_filters(request.filter));
    };
}
