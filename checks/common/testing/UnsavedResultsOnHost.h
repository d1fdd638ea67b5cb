// A check program on the real host holding results it has not saved: the header typed on its
// check's first page and the sheet ended with OK; then the host killed, or the program's own
// exit asked for, and what the program's file holds afterwards.
#pragma once

#include "ProgramOnHostTest.h"

#include "CheckDoc.h"
#include "CheckFrame.h"

#include <string>

// The header check, the edit of its first page and the cell that edit fills.
struct CHeaderEntry {
    unsigned nCheckId;
    int nEdit;
    int nType;
    int nCell;
};

template <class Program>
class UnsavedResultsOnHost : public ProgramOnHostTest<Program> {
protected:
    static constexpr char kTyped[] = "ПС Северная";

    // The instrument alone on `com`, the host, the program, and the header typed with OK.
    void StartAndType(const std::string& com, const CHeaderEntry& header)
    {
        ASSERT_EQ(this->StartEmulator(com, CProgramOnHost<Program>::Device::none), "");
        this->WriteRecentProtocol();
        this->StartHost();
        ASSERT_EQ(this->StartProgram(), "");
        this->RunCheck(header.nCheckId, [&](plat::CPropertySheet& sheet) {
            sheet.GetActivePage()->SetDlgItemText(header.nEdit, QString::fromUtf8(kTyped));
        });
        ASSERT_EQ(this->Cell(header.nType, header.nCell), kTyped);
    }
    // The host killed after the header's OK: the program asks, and Yes saves the header into its
    // file.
    void ExpectAKilledHostsCloseToSave(const std::string& com, const CHeaderEntry& header)
    {
        StartAndType(com, header);
        if (this->HasFatalFailure())
            return;
        ASSERT_TRUE(this->LoseHost(SaveQuestion(), plat::IDYES));
        EXPECT_EQ(SavedCell(header), kTyped);
    }
    // The program's exit command ("Выход"), its question answered with `answer`; whether the
    // main window closed.
    bool ExitAnswering(int answer)
    {
        this->m_answerer.Answer(answer, SaveQuestion());
        plat::SendMessage(this->m_app.MainFrame()->GetSafeHwnd(), plat::WM_COMMAND, CCheckFrame::ID_APP_EXIT, 0);
        return this->m_app.MainFrame()->GetSafeHwnd() == 0;
    }
    // The question about the protocol, named as the title names it.
    std::string SaveQuestion() const
    {
        return "Сохранить изменения в " + CCheckDoc::ProtocolName(this->m_app.RecentFile()) + "?";
    }
    // The header's cell in the program's file.
    std::string SavedCell(const CHeaderEntry& header) const
    {
        std::string text;
        GetProtocolValue(this->SavedProtocol(), header.nType, header.nCell, text);
        return text;
    }
};
