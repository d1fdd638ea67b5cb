// The report of a check program's main window: the pages of the profile's report checks composed
// from their templates (or as the HTML pane shows them, where the profile says so), saved as one
// HTML file or as one word-processor document, each where the user says, and where it went said.
#pragma once

#include <string>
#include <vector>

namespace plat {
class TextDocument;
struct FileDialogRequest;
}

class CCheckAppBase;
class CCheckFrame;

class CCheckReport {
public:
    // The frame parents the dialogs and message boxes and gives its HTML pane.
    CCheckReport(CCheckAppBase& app, CCheckFrame& frame);

    // The page of a check composed into a new temporary page, inserted into `document` when
    // one is given; its path, empty when no page could be composed.
    std::string ComposeReportPage(unsigned checkId, plat::TextDocument* document);
    // The check's report page appended to `text`, ":inline" written ":_inline_1_"; false when
    // it could not be composed.
    bool AppendReportPage(std::string& text, unsigned checkId);
    // "в HTML": the pages of the report's checks into one HTML file chosen in the save dialog.
    void SaveReportHtml();
    // "в Word": the same pages, unchanged, into one document of the word processor, written
    // where the save dialog says and opened with the desktop's application.
    void ExportReportToWord();

private:
    // The save dialog of a report file of the extension, with the protocol's folder and name.
    plat::FileDialogRequest ReportDialog(const char* extension, const char* filter);
    std::string ReportPageName(unsigned checkId) const;
    // Saved in `path`, or incomplete without the pages left out, or stopped at the one page.
    std::string ReportAnnouncement(const std::string& path, const std::vector<unsigned>& leftOut, bool stopped) const;

    CCheckAppBase& m_app;
    CCheckFrame& m_frame;
};
