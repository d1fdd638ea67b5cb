// A test of a check program against the real host (ProgramOnHost.h) as a GoogleTest fixture:
// the program's exit at the test's end, and a check whose page the test plays.
#pragma once

#include "ProgramOnHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

template <class Program>
class ProgramOnHostTest : public testing::Test, public CProgramOnHost<Program> {
protected:
    using CProgramOnHost<Program>::RunCheck;

    // Start, each step checked; a failed start ends the test at once, as what follows would act
    // on a program or a host that is not there.
    void StartOn(const std::string& com, const std::function<void(ProtocolData&)>& fill = {})
    {
        const std::string error = this->Start(com, fill);
        if (!error.empty())
            throw std::runtime_error("no start on " + com + ": " + error);
    }
    void TearDown() override { this->Exit(); }

    // The control of the page shows `text` within the program's wait.
    ::testing::AssertionResult Shows(const plat::CDialog& page, int id, const std::string& text)
    {
        if (this->RunUntil([&] { return page.GetDlgItemText(id).toStdString() == text; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "shows \"" << page.GetDlgItemText(id).toStdString() << "\", not \"" << text
                                             << "\"";
    }

    // The check's sheet with its page of that class in front, played by `play`, then OK (or
    // `end`); opened as the tree opens it.
    template <class Page>
    void RunCheck(unsigned checkId, std::function<void(Page&, plat::CPropertySheet&)> play, int end = plat::IDOK)
    {
        RunCheck(checkId, [play = std::move(play)](plat::CPropertySheet& sheet) {
            Page* page = nullptr;
            for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
                page = dynamic_cast<Page*>(sheet.GetPage(i));
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(sheet.SetActivePage(page));
            play(*page, sheet);
        }, end);
    }
};
