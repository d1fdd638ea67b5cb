// The main frame's report: the checks' pages composed from their templates, saved as one HTML
// file or as one word-processor document, each where the user says, and where it went said.
#include "CheckFrame.h"

#include "CheckAppBase.h"
#include "CheckDoc.h"
#include "PageComposer.h"
#include "PrivateTempFolder.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/office.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <filesystem>

namespace {

constexpr char kTempPrefix[] = "ZHF";
constexpr size_t kMaxPage = 16u << 20;
constexpr char kReportFilter[] = "Файлы HTML(*.html)|*.html|Все файлы (*.*)|*.*||";
constexpr char kDocumentFilter[] = "Документы OpenDocument(*.odt)|*.odt|Все файлы (*.*)|*.*||";
constexpr char kReportWritten[] = "Протокол сохранен в файле %s";
constexpr char kReportNotWritten[] = "Протокол не сохранен: файл %s не записан.";

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A composed page is read once: it goes as soon as its text is taken.
void RemovePage(const std::string& page)
{
    std::error_code error;
    if (!page.empty())
        std::filesystem::remove(page, error);
}

}  // namespace

// No fallback page and no pictures: a check without a template has no report page.
std::string CCheckFrame::ComposeReportPage(unsigned checkId, plat::TextDocument* document)
{
    const CPageComposer composer(m_app.Profile(), CPageComposer::Use::report, &m_app.m_protocol);
    std::vector<CCellList> lists = composer.EmptyLists();
    composer.LoadLists(m_app.m_protocol, composer.TypeOf(checkId), lists);
    const std::string page = tessaprim::GetTempFileName(kTempPrefix);
    if (page.empty() || !composer.Compose(m_app.HelpFolder() + composer.TemplateName(checkId), page, lists)) {
        RemovePage(page);
        return {};
    }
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
        RemovePage(page);
        return false;
    }
    RemovePage(page);
    // The page ends every line with "\n", its last one too.
    text += ReplaceAll(html, ":inline", ":_inline_1_");
    return true;
}

// Where a report of the protocol goes unless the user says otherwise: beside the protocol's
// file under its name, or under the untitled protocol's name in the dialog's own folder.
plat::FileDialogRequest CCheckFrame::ReportDialog(const char* extension, const char* filter)
{
    plat::FileDialogRequest request;
    request.open = false;
    request.defaultExt = extension;
    request.filter = filter;
    request.parent = this;
    std::string protocol;
    if (m_app.GetRecentProtocolPath(protocol)) {
        const std::filesystem::path file(protocol);
        request.folder = file.parent_path().string();
        request.fileName = (file.parent_path() / file.stem()).string() + "." + extension;
    } else {
        request.fileName = CCheckDoc::ProtocolName("") + "." + extension;
    }
    return request;
}

// A page that cannot be composed ends the report there; the file keeps the pages before it.
void CCheckFrame::SaveReportHtml()
{
    const std::optional<std::string> path = plat::FileDialog(ReportDialog("html", kReportFilter));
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
        plat::AfxMessageBox(plat::Format(kReportNotWritten, path->c_str()), plat::MB_OK | plat::MB_ICONERROR);
        return;
    }
    plat::AfxMessageBox(plat::Format(kReportWritten, path->c_str()), plat::MB_OK | plat::MB_ICONINFORMATION);
}

// A check without a template is left out of the document.
void CCheckFrame::ExportReportToWord()
{
    const std::optional<std::string> path = plat::FileDialog(ReportDialog("odt", kDocumentFilter));
    if (!path)
        return;
    plat::TextDocument document;
    for (unsigned checkId : m_app.Profile().m_reportChecks)
        RemovePage(ComposeReportPage(checkId, &document));
    std::string error;
    if (!document.SaveAs(*path, error)) {
        plat::AfxMessageBox(plat::Format("Протокол не передан в текстовый редактор: %s.", error.c_str()),
                            plat::MB_OK | plat::MB_ICONERROR);
        return;
    }
    // The desktop's opener may start and still show nothing: where the file is is said anyway.
    if (!plat::TextDocument::OpenWithDesktop(*path))
        plat::AfxMessageBox(plat::Format("Нет программы для просмотра документа. Протокол сохранен в файле %s",
                                         path->c_str()), plat::MB_OK | plat::MB_ICONWARNING);
    else
        plat::AfxMessageBox(plat::Format(kReportWritten, path->c_str()), plat::MB_OK | plat::MB_ICONINFORMATION);
}
