/*
 * Prints a title and plain text, with an optional picture below them, on A4 pages through
 * QPrinter. Output goes to a PDF file when SetPrintToPdfForTesting or an environment variable
 * names one; otherwise the user picks a printer in the print dialog. The document is built as a
 * QTextDocument: a bold 16-point heading, a blank line, then one 11-point block for each line of
 * text, with arrows held whole. The picture, if any, is scaled to the text width. FALSE comes back
 * when printing is aborted, the dialog is cancelled, the PDF file cannot be opened or the printer
 * ends in error.
 */
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cmath>
#include <cstdlib>

#include "PlatformPrivate.h"
#include "PlatformTesting.h"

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

BOOL PrintTextDocument(CWnd* owner, const CString& title, const CString& text,
                       const CBitmap* picture) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(title.Str()));
    printer.setPageSize(QPageSize(QPageSize::A4));

    // The path set by a test wins over the environment variable. An empty value of either means
    // the print dialog.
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
        // Checked only on the dialog path, so a flow being unwound never stops on a print dialog;
        // PDF output still prints while aborting.
        if (Aborting()) {
            return FALSE;
        }
        // The print dialog's parent is the owner's top-level window; without an owner widget it
        // has no parent.
        QWidget* parent = WidgetOf(owner) ? WidgetOf(owner)->window() : nullptr;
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
    // Carriage returns are dropped so "\r\n" and "\n" endings split alike. Each line gets its own
    // block, and the first line reuses the empty block left after the blank line under the
    // heading.
    content.remove('\r');
    const QStringList lines = content.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(WithWholeArrows(lines[i]), body);
    }

    // A picture is added only when the bitmap object, its Picture and the image all exist;
    // otherwise the text prints alone.
    if (picture && picture->Pixels() && !picture->Pixels()->image.isNull()) {
        const QImage& image = picture->Pixels()->image;
        const QUrl name("trovik-picture://print");
        document.addResource(QTextDocument::ImageResource, name, image);
        // The document is printed with its text 2 cm from the page's edges; picture sizes are
        // in pixels of the screen's resolution.
        const qreal textInches =
            printer.pageLayout().paintRect(QPageLayout::Inch).width() - 2 * 2 / 2.54;
        // Example: a 7.5-inch paint rect gives textInches = 7.5 - 4/2.54 ≈ 5.925; at 96 dpi the
        // width is floor(568.8) = 568. The height keeps the proportions of deviceIndependentSize,
        // so a double-size image with ratio 2 keeps the bitmap's own shape.
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the code falls back to 96 dpi. The DPI is rounded so a
        // fractional logical DPI does not change the width.
        const qreal screenDpi = screen ? std::round(screen->logicalDotsPerInchY()) : 96;
        const qreal width = std::floor(textInches * screenDpi);
        const QSizeF size = image.deviceIndependentSize();
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(width);
        format.setHeight(width * size.height() / size.width());
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertImage(format);
    }

    if (!pdf.empty()) {
        // Opening the file first means an unwritable path returns FALSE before anything is
        // printed. The QFile closes again when it goes out of scope.
        QFile file(ToQt(pdf));
        if (!file.open(QIODevice::WriteOnly)) {
            return FALSE;
        }
    }
    document.print(&printer);
    // Any state except Error counts as printed.
    return printer.printerState() != QPrinter::Error ? TRUE : FALSE;
}
