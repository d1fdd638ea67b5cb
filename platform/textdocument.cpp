// The word-processor document on Qt's rich text: pages inserted as HTML at the end, written by
// Qt's OpenDocument writer into memory and saved through a temporary file.
#include "platform/office.h"

#include "platform/archive.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

namespace plat {

namespace {

constexpr size_t kMaxPageFile = 16u << 20;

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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace plat
