// CCheckReport: the checks' pages composed from their templates, saved as one HTML file or as
// one word-processor document.
#include "CheckReport.h"

#include "CheckAppBase.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "PageComposer.h"
#include "PrivateTempFolder.h"
#include "StringHelpers.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/office.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <filesystem>

namespace {

constexpr size_t kMaxPage = 16u << 20;
constexpr char kReportFilter[] = "Файлы HTML(*.html)|*.html|Все файлы (*.*)|*.*||";
constexpr char kDocumentFilter[] = "Документы OpenDocument(*.odt)|*.odt|Все файлы (*.*)|*.*||";
constexpr char kReportWritten[] = "Протокол сохранен в файле %s";
constexpr char kReportNotWritten[] = "Протокол не сохранен: файл %s не записан.";
constexpr char kReportStopped[] = "Протокол в файле %s неполный: страница %s не составлена, следующие страницы не записаны.";
constexpr char kReportLeftOut[] = "Протокол в файле %s неполный: не составлены страницы %s.";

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

CCheckReport::CCheckReport(CCheckAppBase& app, CCheckFrame& frame) : m_app(app), m_frame(frame) {}

// A check's page as the pane composes it, where the profile says so; else its own template's
// alone, with no pictures: a check without a template has no report page.
std::string CCheckReport::ComposeReportPage(unsigned checkId, plat::TextDocument* document)
{
    const CPageComposer composer(m_app.Profile(), CPageComposer::Use::report, &m_app.m_protocol);
    std::vector<CCellList> lists = composer.EmptyLists();
    composer.LoadLists(m_app.m_protocol, composer.TypeOf(checkId), lists);
    std::string page;
    if (m_app.Profile().m_bReportPagesAsShown && m_frame.View()) {
        page = m_frame.View()->ComposeProtocolPage(checkId, lists, true);
    } else {
        page = tessaprim::GetTempFileName(CCheckView::kTempPrefix);
        if (!page.empty() && !composer.Compose(m_app.HelpFolder() + composer.TemplateName(checkId), page, lists)) {
            RemovePage(page);
            page.clear();
        }
    }
    if (!page.empty() && document)
        document->InsertFile(page);
    return page;
}

bool CCheckReport::AppendReportPage(std::string& text, unsigned checkId)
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
    // Each line of the page goes into the report ended by "\n", its last one too.
    text += ReplaceAll(html, ":inline", ":_inline_1_");
    if (!html.empty() && html.back() != '\n')
        text += '\n';
    return true;
}

// Where a report of the protocol goes unless the user says otherwise: beside the protocol's
// file under its name, or under the untitled protocol's name in the dialog's own folder.
plat::FileDialogRequest CCheckReport::ReportDialog(const char* extension, const char* filter)
{
    plat::FileDialogRequest request;
    request.open = false;
    request.defaultExt = extension;
    request.filter = filter;
    request.parent = &m_frame;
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

// The check's page as a report's message names it: its title and its template.
std::string CCheckReport::ReportPageName(unsigned checkId) const
{
    const std::string name = CPageComposer(m_app.Profile()).TemplateName(checkId);
    const std::string title = tessaprim::LS(checkId);
    return title.empty() ? name : "«" + title + "» (" + name + ")";
}

// Said after a report was written: saved, or where it is incomplete which pages it lacks.
std::string CCheckReport::ReportAnnouncement(const std::string& path, const std::vector<unsigned>& leftOut,
                                             bool stopped) const
{
    if (leftOut.empty())
        return plat::Format(kReportWritten, path.c_str());
    std::string pages;
    for (unsigned checkId : leftOut)
        pages += (pages.empty() ? "" : ", ") + ReportPageName(checkId);
    return plat::Format(stopped ? kReportStopped : kReportLeftOut, path.c_str(), pages.c_str());
}

// A page that cannot be composed ends the report there; the file keeps the pages before it.
void CCheckReport::SaveReportHtml()
{
    const std::optional<std::string> path = plat::FileDialog(ReportDialog("html", kReportFilter));
    if (!path)
        return;
    std::string report;
    std::vector<unsigned> stoppedAt;
    for (unsigned checkId : m_app.Profile().m_reportChecks)
        if (!AppendReportPage(report, checkId)) {
            stoppedAt.push_back(checkId);
            break;
        }
    try {
        plat::TempFileBeside file(*path);
        file.Write(report);
        file.Commit();
    } catch (const plat::FileError&) {
        plat::AfxMessageBox(plat::Format(kReportNotWritten, path->c_str()), plat::MB_OK | plat::MB_ICONERROR);
        return;
    }
    plat::AfxMessageBox(ReportAnnouncement(*path, stoppedAt, true),
                        plat::MB_OK | (stoppedAt.empty() ? plat::MB_ICONINFORMATION : plat::MB_ICONWARNING));
}

// A check whose page cannot be composed is left out of the document.
void CCheckReport::ExportReportToWord()
{
    const std::optional<std::string> path = plat::FileDialog(ReportDialog("odt", kDocumentFilter));
    if (!path)
        return;
    plat::TextDocument document;
    std::vector<unsigned> leftOut;
    for (unsigned checkId : m_app.Profile().m_reportChecks) {
        const std::string page = ComposeReportPage(checkId, &document);
        if (page.empty())
            leftOut.push_back(checkId);
        RemovePage(page);
    }
    std::string error;
    if (!document.SaveAs(*path, error)) {
        plat::AfxMessageBox(plat::Format("Протокол не передан в текстовый редактор: %s.", error.c_str()),
                            plat::MB_OK | plat::MB_ICONERROR);
        return;
    }
    // The desktop's opener may start and still show nothing: where the file is is said anyway.
    const bool opened = plat::TextDocument::OpenWithDesktop(*path);
    const std::string announcement = ReportAnnouncement(*path, leftOut, false);
    plat::AfxMessageBox(opened ? announcement : "Нет программы для просмотра документа. " + announcement,
                        plat::MB_OK | (opened && leftOut.empty() ? plat::MB_ICONINFORMATION : plat::MB_ICONWARNING));
}
