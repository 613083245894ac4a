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
#include <memory>

#include "PlatformPrivate.h"
#include "PlatformTesting.h"

using namespace platform;

namespace {

std::string& PdfPathForTesting() {
    static std::string path;
    return path;
}

// The margin a document is printed with on every side.
constexpr qreal kPrintMarginInches = 2 / 2.54;

// How much smaller than the text's width a picture below the text is printed so that it stays
// on the text's page: a picture that would start a page of its own is made smaller, down to
// half its width; below that it is hard to read, and it goes on the next page at full width.
// The text is laid out as it will be printed: widthPixels wide, in pixels of dpi per inch.
qreal MapScaleToStayOnPage(const QTextDocument& text, qreal widthPixels, qreal pageInches,
                           qreal dpi, qreal heightPerWidth) {
    constexpr qreal kSmallest = 0.5;
    // Room for the small differences between the screen's layout and the printer's.
    constexpr qreal kSlackInches = 0.15;
    std::unique_ptr<QTextDocument> layout(text.clone());
    layout->setDocumentMargin(0);
    layout->setTextWidth(widthPixels);
    const qreal textInches = layout->size().height() / dpi;
    const qreal pictureInches = widthPixels * heightPerWidth / dpi;
    if (textInches >= pageInches) {
        return 1;
    }
    const qreal room = pageInches - textInches - kSlackInches;
    if (pictureInches <= room) {
        return 1;
    }
    return room >= pictureInches * kSmallest ? room / pictureInches : 1;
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
    content.remove('\r');
    const QStringList lines = content.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(lines[i], body);
    }

    if (picture && picture->Pixels() && !picture->Pixels()->image.isNull()) {
        const QImage& image = picture->Pixels()->image;
        const QUrl name("trovik-picture://print");
        document.addResource(QTextDocument::ImageResource, name, image);
        cursor.insertBlock();
        cursor.insertBlock();
        // The document is printed with its text 2 cm from the page's edges; picture sizes are
        // in pixels of the screen's resolution.
        const QRectF page = printer.pageLayout().paintRect(QPageLayout::Inch);
        const qreal textInches = page.width() - kPrintMarginInches * 2;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal screenDpi = screen ? std::round(screen->logicalDotsPerInchY()) : 96;
        const QSizeF size = image.deviceIndependentSize();
        const qreal scale = MapScaleToStayOnPage(document, textInches * screenDpi,
                                                 page.height() - kPrintMarginInches * 2, screenDpi,
                                                 size.height() / size.width());
        const qreal width = std::floor(textInches * screenDpi * scale);
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(width);
        format.setHeight(width * size.height() / size.width());
        cursor.insertImage(format);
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
