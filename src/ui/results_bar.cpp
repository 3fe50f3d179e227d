#include "ui/results_bar.h"

#include "model/results_note.h"
#include "model/session.h"
#include "ui/stale_mark.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>

ResultsBar::ResultsBar(QWidget* client, QWidget* parent) : QToolBar(parent), client_(client)
{
    setObjectName(QStringLiteral("toolBarResults"));
    setWindowTitle(QStringLiteral("Results"));
    setMovable(false);
    setFloatable(false);
    toggleViewAction()->setEnabled(false); // the line is always there
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("labelResultsNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_->setAccessibleName(QStringLiteral("Results note"));
    addWidget(note_);
    show_text();
}

void ResultsBar::show_results(const Session& session, bool feet)
{
    // The specified boxes keep their texts; an earlier model's are greyed beside the note.
    const ResultsAge age = results_age(session);
    const bool stale = age == ResultsAge::EarlierInputs || age == ResultsAge::EarlierInstallation;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text8"})
        mark_stale(client_->findChild<QLineEdit*>(QLatin1String(name)), stale);
    results_ = results_note(session, feet);
    show_text();
}

void ResultsBar::show_ending(const QString& sentence)
{
    ending_ = sentence;
    show_text();
}

void ResultsBar::show_text()
{
    QString text = ending_;
    if (!results_.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + results_;
    note_->setText(text.isEmpty() ? QStringLiteral(
                       "No figures in the result boxes: Run once or an optimizing command computes them.")
                                  : text);
    // As wide as the form, as tall as the sentences need (two lines at least,
    // so the window keeps its height from one note to the next).
    const int width = client_->width() - 2 * layout()->contentsMargins().left();
    note_->setFixedWidth(width);
    note_->setFixedHeight(qMax(2 * note_->fontMetrics().lineSpacing(), note_->heightForWidth(width)));
}
