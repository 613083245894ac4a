#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>

#include "PlatformPrivate.h"

using namespace platform;

namespace {

std::string& PdfPathForTesting() {
    static std::string path;
    return path;
}

}  // namespace

void SetPrintToPdfForTesting(const std::string& path) {
    PdfPathForTesting() = path;
}

BOOL PrintTextDocument(CWnd* owner, const CString& title, const CString& text) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(title.Str()));
    printer.setPageSize(QPageSize(QPageSize::A4));

    std::string pdf = PdfPathForTesting();
    if (pdf.empty()) {
        if (const char* env = std::getenv("TROVIK_PRINT_TO_PDF")) {
            pdf = env;
        }
    }
    if (!pdf.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQt(pdf));
    } else {
        if (Aborting()) {
            return FALSE;
        }
        QWidget* parent = owner && owner->Widget() ? owner->Widget()->window() : nullptr;
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Print");
        if (dialog.exec() != QDialog::Accepted) {
            return FALSE;
        }
    }

    // The text goes in as plain text: what the files hold is never read as markup.
    QTextDocument document;
    QFont font("DejaVu Sans");
    font.setPointSize(11);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(16);
    cursor.insertText(ToQt(title.Str()), heading);
    cursor.insertBlock();
    cursor.insertBlock();
    QTextCharFormat body;
    body.setFontPointSize(11);
    QString content = ToQt(text.Str());
    content.remove('\r');
    const QStringList lines = content.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(lines[i], body);
    }

    if (!pdf.empty()) {
        QFile file(ToQt(pdf));
        if (!file.open(QIODevice::WriteOnly)) {
            return FALSE;
        }
    }
    document.print(&printer);
    return printer.printerState() != QPrinter::Error ? TRUE : FALSE;
}
