// The word-processor document on Qt's rich text: pages inserted as HTML at the end, written by
// Qt's OpenDocument writer into memory and saved through a temporary file; opened with the
// desktop's application for it, asked of the freedesktop opener. Each table gets the widths of
// its columns in points, as the word processor lays them out: the columns at their natural width
// where the page holds them, else each at least as wide as its widest word and the rest of the
// page shared by what they lack; a word or number is never broken inside, and a table whose
// words alone are wider than the page has its text set smaller.
#include "platform/office.h"

#include "platform/archive.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace plat {

namespace {

constexpr int kQueryMs = 5000;

bool g_bFileHandlerSet = false;

// The desktop's application for the file's type, as the freedesktop opener names it; empty
// when there is none or no opener at all.
QString DesktopApplicationFor(const QString& path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(kQueryMs) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The text width of the word processor's default page (A4 with 2 cm margins), in points, the
// size of its text where the document names none, and what a cell's padding and borders add to its text.
constexpr double kPageTextWidth = 481.0;
constexpr int kTextPoints = 12;
constexpr double kCellExtra = 12.0;
// The word processor sets a text up to this much wider than Qt measures it.
constexpr double kSetWider = 1.1;
// The smallest text a table too wide for the page is set in.
constexpr double kSmallestPoints = 7.0;

// The natural width of a column and that of its widest word, in points.
struct ColumnWidth {
    double natural = 0.0;
    double word = 0.0;
};

// The widths of a cell's text as the word processor sets it.
ColumnWidth CellWidth(const QTextTableCell& cell)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    ColumnWidth width;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        double line = 0.0;
        for (QTextBlock::iterator piece = block.begin(); !piece.atEnd(); ++piece) {
            // The face the writer names, at the word processor's size, which it leaves out.
            const QTextCharFormat format = piece.fragment().charFormat();
            QFont font = format.font();
            font.setPixelSize(kTextPoints);  // advances in points
            const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : kTextPoints;
            const double scale = kSetWider * points / kTextPoints;
            const QFontMetricsF metrics(font);
            const QString text = piece.fragment().text();
            line += metrics.horizontalAdvance(text) * scale;
            for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
                width.word = std::max(width.word, metrics.horizontalAdvance(word) * scale);
        }
        width.natural = std::max(width.natural, line);
    }
    return width;
}

// Each column's widths over its cells that span it alone.
std::vector<ColumnWidth> ColumnWidths(const QTextTable& table)
{
    std::vector<ColumnWidth> columns(size_t(table.columns()));
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column || cell.columnSpan() != 1)
                continue;
            const ColumnWidth width = CellWidth(cell);
            ColumnWidth& widest = columns[size_t(column)];
            widest.natural = std::max(widest.natural, width.natural);
            widest.word = std::max(widest.word, width.word);
        }
    return columns;
}

// The sum of the columns' natural widths and that of their widest words, cells' extra included.
std::pair<double, double> TableWidths(const std::vector<ColumnWidth>& columns)
{
    double natural = 0.0, words = 0.0;
    for (const ColumnWidth& column : columns) {
        natural += column.natural + kCellExtra;
        words += column.word + kCellExtra;
    }
    return {natural, words};
}

// A table whose widest words alone are wider than the page: its text set smaller until they fit,
// not below the smallest size.
void ShrinkToPage(QTextTable& table, const std::vector<ColumnWidth>& columns, double page)
{
    const double extra = kCellExtra * double(columns.size());
    const double words = TableWidths(columns).second;
    if (words <= page)
        return;
    QTextCharFormat size;
    size.setFontPointSize(std::max(kSmallestPoints, std::floor(10.0 * kTextPoints * (page - extra) / (words - extra)) / 10.0));
    QTextCursor cells = table.firstCursorPosition();
    cells.setPosition(table.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cells.mergeCharFormat(size);
}

// The table's columns at fixed widths: natural where the page holds them all, else each its
// widest word and a share of the rest by what it lacks of its natural width.
void FitColumns(QTextTable& table)
{
    // Each column rounded up to a whole point takes up to one point more.
    const double page = kPageTextWidth - double(table.columns());
    ShrinkToPage(table, ColumnWidths(table), page);
    const std::vector<ColumnWidth> columns = ColumnWidths(table);
    const auto [natural, words] = TableWidths(columns);
    const double share = natural <= page ? 1.0 : words >= page ? 0.0 : (page - words) / (natural - words);
    QList<QTextLength> constraints;
    double total = 0.0;
    for (const ColumnWidth& column : columns) {
        const double width = std::ceil(column.word + (column.natural - column.word) * share + kCellExtra);
        constraints.push_back(QTextLength(QTextLength::FixedLength, width));
        total += width;
    }
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints(constraints);
    format.setWidth(QTextLength(QTextLength::FixedLength, total));
    table.setFormat(format);
}

void FitTables(QTextFrame& frame)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            FitColumns(*table);
        FitTables(*child);
    }
}

}  // namespace

TextDocument::TextDocument() : m_document(std::make_unique<QTextDocument>()) {}
TextDocument::~TextDocument() = default;

bool TextDocument::InsertFile(const std::string& path)
{
    std::string html;
    try {
        html = ReadRegularFile(path, kMaxPageFile);
    } catch (const FileError&) {
        return false;
    }
    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::End);
    if (m_pages == 0) {
        m_document->setBaseUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absolutePath() + '/'));
    } else {
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(newPage);
    }
    cursor.insertHtml(QString::fromUtf8(html));
    FitTables(*m_document->rootFrame());
    ++m_pages;
    return true;
}

bool TextDocument::SaveAs(const std::string& path, std::string& error) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    if (!writer.write(m_document.get())) {
        error = "документ не собран";
        return false;
    }
    try {
        TempFileBeside file(path);
        file.Write(buffer.data().toStdString());
        file.Commit();
        return true;
    } catch (const FileError&) {
        error = "файл " + path + " не записан";
        return false;
    }
}

bool TextDocument::OpenWithDesktop(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    if (g_bFileHandlerSet)
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    if (DesktopApplicationFor(file).isEmpty())
        return false;
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({file});
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    return opener.startDetached();
}

void TextDocument::SetFileHandler(QObject* receiver, const char* method)
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), receiver, method);
    g_bFileHandlerSet = true;
}

void TextDocument::UnsetFileHandler()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    g_bFileHandlerSet = false;
}

}  // namespace plat
