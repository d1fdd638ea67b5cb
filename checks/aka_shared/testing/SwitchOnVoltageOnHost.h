// Check 139 of the АКА transmitters against the real host on the emulator's transmitter (the
// band beginning at 100 kHz): ПА1, ПА2 and ПА3 ticked, the user putting the transmitter's
// test mode on ПА1, then on ПА2 when the page asks to switch the command, then on ПА3, whose
// command input's lead is broken, so that its contact never switches; the user's arrows bring
// the generator to its maximum, where the page gives up on the contact. The boxes are kept by
// their texts.
#pragma once

#include "AkaTxPageProv92.h"
#include "CommandList.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/propertysheet.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

template <class Fixture>
class SwitchOnVoltageOnHost : public Fixture {
protected:
    static constexpr const char* kSwitchCommand = "Переключите команду";
    static constexpr const char* kNeverTaken = "Контакт не сработал";

    void SetUp() override { this->RunFaster(20); }
    // ПА1 taken at 148 V on the command input (behind the set's step-up of 50), ПА2 within the
    // 220 V norm, ПА3 never; `picture` of the sheet at the run's end.
    void ExpectTwoTakenAndOneNever(const std::string& picture)
    {
        ASSERT_NO_FATAL_FAILURE(RunThreeCommands(picture));
        EXPECT_NEAR(std::atof(this->Cell(9, 0).c_str()), 148.0, 0.15) << this->Cell(9, 0);
        const double second = std::atof(this->Cell(9, 1).c_str());
        EXPECT_GE(second, 143.0) << this->Cell(9, 1);
        EXPECT_LE(second, 153.0) << this->Cell(9, 1);
        EXPECT_EQ(this->Cell(9, 2), "T3") << "ПА3 never taken";
        const std::vector<std::string> boxes = {"CCheckSheet", kSwitchCommand, kSwitchCommand, kNeverTaken};
        EXPECT_EQ(this->Boxes(), boxes);
    }

private:
    void RunThreeCommands(const std::string& picture)
    {
        this->StartOn("COM139", [](ProtocolData& table) {
            SetProtocolValue(table, 2, 1, "100");
            SetProtocolValue(table, 2, 2, "104");
        });
        ASSERT_TRUE(this->Select("ПА1"));
        int switched = 0;
        this->WhileBoxShows([&](const std::string& text) {
            if (text == kSwitchCommand) {
                EXPECT_TRUE(this->Select(++switched == 1 ? "ПА2" : "ПА3, вход команды оборван"));
            }
        });
        for (const char* box : {kSwitchCommand, kSwitchCommand, kNeverTaken})
            this->AnswerBox(box);
        this->RunFromTree(139, [&](plat::CPropertySheet& sheet) {
            auto* page = this->template ShowPage<aka::tx::CPageProv92>(sheet);
            ASSERT_NE(page, nullptr);
            for (int row = 0; row < page->m_nCommands; ++row)
                page->List()->SetCheck(row, row < 3);
            page->SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(page->IsRunning());
            // ПА3 climbing from the start level, the prompt answered.
            const double start = aka::tx::CPageProv92::Variants()[0].dStartLevel;
            ASSERT_TRUE(this->RunUntil(
                [&] { return (page->m_nCommand == 2 && page->m_dLevel > start + 0.005) || !page->IsRunning(); },
                120000));
            ASSERT_TRUE(page->IsRunning());
            RaiseToTheMaximum(*page);
            ASSERT_TRUE(this->RunUntil([&] { return !page->IsRunning(); }, 120000));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        });
    }
    // The up-down's upper arrow, until the level stands at the generator's maximum.
    static void RaiseToTheMaximum(aka::tx::CPageProv92& page)
    {
        for (QToolButton* arrow : page.GetDlgItem(aka::tx::CPageProv92::IDC_UPDOWN)->findChildren<QToolButton*>())
            if (arrow->arrowType() == Qt::UpArrow)
                for (double before = -1.0; page.m_dLevel > before;) {
                    before = page.m_dLevel;
                    arrow->click();
                }
    }
};
