// Renders the program guide from its Markdown into a PDF file, with Qt's
// own text layout and PDF writer: a title page, a table of contents, one
// chapter per first-level heading, and page numbers in a footer.
//
//   guide_pdf GUIDE.md OUT.pdf [--version TEXT] [--page a4|letter]
//
// Images are resolved relative to the Markdown file and made to fit the
// text width. Run with QT_QPA_PLATFORM=offscreen (no display is needed).
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/look.h"

namespace {

// The document is laid out in 96-per-inch units (as on a screen) and
// scaled onto the PDF page when drawn.
constexpr double kLayoutDpi = 96.0;
constexpr double kMarginMm = 20.0;
constexpr double kFooterMm = 12.0;

double mmToLayout(double mm) { return mm / 25.4 * kLayoutDpi; }

// A font for text drawn straight onto the page: sized in layout units, so
// the painter's scale makes it the given points on paper.
QFont pageFont(double points, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(static_cast<int>(points * kLayoutDpi / 72.0 + 0.5));
    f.setBold(bold);
    return f;
}

struct Page {
    QSizeF paper;  // layout units
    QRectF body;   // the text area on the paper
};

struct Heading {
    int level;
    QString text;
    int page;  // 0-based page of the chapters
};

void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "guide_pdf: %s%s\n", what, qPrintable(detail));
    std::exit(2);
}

// Loads every image the Markdown names, relative to its folder, and scales
// it to the text width when wider.
void placeImages(QTextDocument& doc, const QString& baseDir, double textWidth) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString name = image.name();
            const QString path = QFileInfo(name).isAbsolute() ? name : baseDir + "/" + name;
            const QImage picture(path);
            if (picture.isNull()) fail("cannot read the image ", path);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            double w = picture.width(), h = picture.height();
            if (w > textWidth) {
                h *= textWidth / w;
                w = textWidth;
            }
            image.setWidth(w);
            image.setHeight(h);
            QTextCursor c(&doc);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(image);
        }
    }
}

// Headings in the program's colours, each chapter on a new page, and
// command examples on a band.
void styleHeadings(QTextDocument& doc) {
    const QColor ink(qvl::ui::colour::TitleBar);
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            // Commands on a light band of the program's paper colour.
            QTextBlockFormat code = block.blockFormat();
            code.setBackground(QColor("#efeadc"));
            code.setLeftMargin(8);
            QTextCursor(block).setBlockFormat(code);
            continue;
        }
        const int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        QTextCursor c(block);
        QTextBlockFormat bf = block.blockFormat();
        bf.setTopMargin(level == 1 ? 0 : 14);
        bf.setBottomMargin(level == 1 ? 12 : 6);
        if (level == 1 && !first) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(bf);
        c.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat cf;
        cf.setForeground(ink);
        cf.setFontWeight(QFont::Bold);
        cf.setFontPointSize(level == 1 ? 20 : level == 2 ? 14 : 11.5);
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.mergeCharFormat(cf);
        if (level == 1) first = false;
    }
}

std::vector<Heading> headings(const QTextDocument& doc, double pageHeight) {
    std::vector<Heading> out;
    auto* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0 || level > 2) continue;
        const QRectF r = layout->blockBoundingRect(block);
        out.push_back({level, block.text(), static_cast<int>(r.top() / pageHeight)});
    }
    return out;
}

void drawFooter(QPainter& p, const Page& page, int number) {
    const double y = page.paper.height() - mmToLayout(kMarginMm);
    p.setPen(QPen(QColor(qvl::ui::colour::Accent), 0.8));
    p.drawLine(QPointF(page.body.left(), y), QPointF(page.body.right(), y));
    p.setFont(pageFont(8.5));
    p.setPen(QColor(qvl::ui::colour::TitleBar));
    const QRectF band(page.body.left(), y + 4, page.body.width(), 16);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, "Quorvel Basic Program Guide");
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QString("Page %1").arg(number));
}

void drawTitlePage(QPainter& p, const Page& page, const QString& version) {
    const QRectF band(0, 0, page.paper.width(), page.paper.height() * 0.42);
    p.fillRect(band, QColor(qvl::ui::colour::TitleBar));
    p.fillRect(QRectF(0, band.bottom(), page.paper.width(), 6), QColor(qvl::ui::colour::Accent));
    const QPixmap icon = qvl::ui::programIconPixmap(256);
    const double iconSize = 120;
    p.drawPixmap(QRectF(page.body.left(), band.bottom() - iconSize - 40, iconSize, iconSize), icon, icon.rect());
    p.setFont(pageFont(30, true));
    p.setPen(QColor(qvl::ui::colour::TitleText));
    const double textLeft = page.body.left() + iconSize + 24;
    p.drawText(QRectF(textLeft, band.bottom() - iconSize - 40, page.body.right() - textLeft, iconSize * 0.6),
               Qt::AlignLeft | Qt::AlignBottom, "Quorvel Basic");
    p.setFont(pageFont(16));
    p.drawText(QRectF(textLeft, band.bottom() - iconSize * 0.4 - 40, page.body.right() - textLeft, iconSize * 0.4),
               Qt::AlignLeft | Qt::AlignVCenter, "Program Guide");
    p.setPen(QColor(qvl::ui::colour::Ink));
    p.setFont(pageFont(11));
    p.drawText(QRectF(page.body.left(), band.bottom() + 40, page.body.width(), 120), Qt::AlignLeft | Qt::TextWordWrap,
               "The time clock and time card system for a small business:\n"
               "the clock at the door, the cards of each pay period,\n"
               "time sheets, backups and workstations.\n\nVersion " + version);
}

// The table of contents as a document of its own, laid out on pages of the
// same size; page numbers count from the first chapter page.
QTextDocument* contents(const std::vector<Heading>& list, const Page& page, int firstChapterPage) {
    QString html = QString("<h1 style='color:%1'>Contents</h1><table width='100%' cellspacing='0' cellpadding='3'>")
                       .arg(qvl::ui::colour::TitleBar);
    for (const Heading& h : list) {
        const QString indent = h.level == 1 ? "" : "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
        const QString weight = h.level == 1 ? "bold" : "normal";
        html += QString("<tr><td style='font-weight:%1'>%2%3</td><td align='right'>%4</td></tr>")
                    .arg(weight, indent, h.text.toHtmlEscaped())
                    .arg(h.page + firstChapterPage);
    }
    html += "</table>";
    auto* doc = new QTextDocument;
    QFont f("DejaVu Sans");
    f.setPointSizeF(10.5);
    doc->setDefaultFont(f);
    doc->setHtml(html);
    doc->setPageSize(page.body.size());
    return doc;
}

void drawPages(QPainter& p, QPdfWriter& writer, QTextDocument& doc, const Page& page, int& pageNumber,
               bool& firstPage) {
    const double h = page.body.height();
    const int count = doc.pageCount();
    for (int i = 0; i < count; ++i) {
        if (!firstPage && !writer.newPage()) fail("cannot start a new page", "");
        firstPage = false;
        p.save();
        p.translate(page.body.left(), page.body.top() - i * h);
        doc.drawContents(&p, QRectF(0, i * h, page.body.width(), h));
        p.restore();
        drawFooter(p, page, ++pageNumber);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString version = "", paper = "a4";
    for (int i = 0; i < args.size();) {
        if ((args[i] == "--version" || args[i] == "--page") && i + 1 < args.size()) {
            (args[i] == "--version" ? version : paper) = args[i + 1];
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (args.size() != 2 || (paper != "a4" && paper != "letter")) {
        std::fprintf(stderr, "usage: guide_pdf GUIDE.md OUT.pdf [--version TEXT] [--page a4|letter]\n");
        return 2;
    }
    QFile in(args[0]);
    if (!in.open(QIODevice::ReadOnly)) fail("cannot read ", args[0]);
    const QString markdown = QString::fromUtf8(in.readAll());

    QPdfWriter writer(args[1]);
    writer.setTitle("Quorvel Basic Program Guide");
    writer.setCreator("Quorvel Basic");
    writer.setResolution(300);
    writer.setPageSize(QPageSize(paper == "a4" ? QPageSize::A4 : QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QSizeF mm = writer.pageLayout().pageSize().size(QPageSize::Millimeter);
    Page page;
    page.paper = QSizeF(mmToLayout(mm.width()), mmToLayout(mm.height()));
    page.body = QRectF(mmToLayout(kMarginMm), mmToLayout(kMarginMm), page.paper.width() - 2 * mmToLayout(kMarginMm),
                       page.paper.height() - 2 * mmToLayout(kMarginMm) - mmToLayout(kFooterMm));

    QTextDocument doc;
    QFont font("DejaVu Sans");
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args[0]).absolutePath() + "/"));
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    placeImages(doc, QFileInfo(args[0]).absolutePath(), page.body.width());
    styleHeadings(doc);
    doc.setPageSize(page.body.size());

    // The title page, then the contents (whose length decides where the
    // chapters' page numbers start), then the chapters.
    std::vector<Heading> list = headings(doc, page.body.height());
    std::unique_ptr<QTextDocument> toc(contents(list, page, 1));
    const int tocPages = toc->pageCount();
    toc.reset(contents(list, page, 1 + tocPages + 1));

    QPainter p;
    if (!p.begin(&writer)) fail("cannot write ", args[1]);
    const double scale = writer.resolution() / kLayoutDpi;
    p.scale(scale, scale);
    drawTitlePage(p, page, version);
    int pageNumber = 1;
    bool firstPage = false;
    drawPages(p, writer, *toc, page, pageNumber, firstPage);
    drawPages(p, writer, doc, page, pageNumber, firstPage);
    if (!p.end()) fail("cannot finish ", args[1]);
    return 0;
}
