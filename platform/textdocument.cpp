// The word-processor document on Qt's rich text: pages inserted as HTML at the end, written by
// Qt's OpenDocument writer into memory and saved through a temporary file; opened with the
// desktop's application for it, asked of the freedesktop opener.
#include "platform/office.h"

#include "platform/archive.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

namespace plat {

namespace {

constexpr size_t kMaxPageFile = 16u << 20;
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
