#include "print/sheet_document.h"

#include "base/replace_file.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

void fill_sheet_document(QTextDocument& document, const QString& title, const QList<SheetSection>& sections)
{
    QString html = QStringLiteral("<h2>%1</h2><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(title.toHtmlEscaped());
    for (const SheetSection& section : sections) {
        html += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#e8e8e8\"><b>%1</b></td></tr>")
                    .arg(section.title.toHtmlEscaped());
        for (const SheetRow& row : section.rows)
            html += QStringLiteral("<tr><td width=\"45%\">%1</td><td>%2</td></tr>")
                        .arg(row.label.toHtmlEscaped(), row.value.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    QFont font = document.defaultFont();
    font.setPointSizeF(10);
    // No ligatures: text taken from the PDF must read "Reflector", not
    // "Re\uFB02ector", so that a search for the word finds it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setHtml(html);
}

std::optional<Failure> save_sheet_pdf(const QString& title, const QList<SheetSection>& sections, const QString& path)
{
    QTextDocument document;
    fill_sheet_document(document, title, sections);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Halvane"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The document keeps a 2 cm margin of its own when printed.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        document.print(&writer);
    } // the PDF is complete once its writer is gone

    // Written beside the target and renamed over it only when whole, so an
    // earlier sheet of that name is never left cut off.
    if (const std::optional<Failure> failure = write_user_file(path, pdf.data()))
        return Failure{QStringLiteral("The build sheet could not be saved as %1: %2.").arg(path, failure->cause),
                       failure->cause};
    return std::nullopt;
}
