// The main frame's report: the checks' pages composed from their templates, saved as one HTML
// file or put into one word-processor document.
#include "CheckFrame.h"

#include "CheckApp.h"
#include "CheckDoc.h"
#include "PageComposer.h"
#include "PrivateTempFolder.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/office.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QDateTime>

#include <filesystem>

namespace {

constexpr char kTempPrefix[] = "ZHF";
constexpr size_t kMaxPage = 16u << 20;
constexpr char kReportFilter[] = "Файлы HTML(*.html)|*.html|Все файлы (*.*)|*.*||";

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// No fallback page and no pictures: a check without a template has no report page.
std::string CCheckFrame::ComposeReportPage(unsigned checkId, plat::TextDocument* document)
{
    const CPageComposer composer(m_app.Profile());
    std::vector<CCellList> lists = composer.EmptyLists();
    composer.LoadLists(m_app.m_protocol, composer.TypeOf(checkId), lists);
    const std::string page = tessaprim::GetTempFileName(kTempPrefix);
    if (page.empty() || !composer.Compose(m_app.HelpFolder() + composer.TemplateName(checkId), page, lists))
        return {};
    if (document)
        document->InsertFile(page);
    return page;
}

bool CCheckFrame::AppendReportPage(std::string& text, unsigned checkId)
{
    const std::string page = ComposeReportPage(checkId, nullptr);
    if (page.empty())
        return false;
    std::string html;
    try {
        html = plat::ReadRegularFile(page, kMaxPage);
    } catch (const plat::FileError&) {
        return false;
    }
    // The page ends every line with "\n", its last one too.
    text += ReplaceAll(html, ":inline", ":_inline_1_");
    return true;
}

// The first failure ends the save without a message; the file keeps the pages before it.
void CCheckFrame::SaveReportHtml()
{
    plat::FileDialogRequest request;
    request.open = false;
    request.defaultExt = "html";
    request.fileName = "*.html";
    request.filter = kReportFilter;
    request.parent = this;
    const std::optional<std::string> path = plat::FileDialog(request);
    if (!path)
        return;
    std::string report;
    for (unsigned checkId : m_app.Profile().m_reportChecks)
        if (!AppendReportPage(report, checkId))
            break;
    try {
        plat::TempFileBeside file(*path);
        file.Write(report);
        file.Commit();
    } catch (const plat::FileError&) {
    }
}

// A check without a template is left out of the document.
void CCheckFrame::ExportReportToWord()
{
    plat::TextDocument document;
    for (unsigned checkId : m_app.Profile().m_reportChecks)
        ComposeReportPage(checkId, &document);
    const std::string name = std::filesystem::path(CCheckDoc::ProtocolName(m_app.RecentFile())).stem().string();
    const std::string stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss").toStdString();
    const std::string path = plat::DataRoot() + "/" + name + "_" + stamp + ".odt";
    std::string error;
    if (!plat::CreateFolders(plat::DataRoot()) || !document.SaveAs(path, error)) {
        plat::AfxMessageBox(plat::Format("Протокол не передан в текстовый редактор: %s.",
                                         error.empty() ? plat::DataRoot().c_str() : error.c_str()), plat::MB_OK);
        return;
    }
    if (!plat::TextDocument::OpenWithDesktop(path))
        plat::AfxMessageBox(plat::Format("Нет программы для просмотра документа. Протокол сохранен в файле %s",
                                         path.c_str()), plat::MB_OK);
}
