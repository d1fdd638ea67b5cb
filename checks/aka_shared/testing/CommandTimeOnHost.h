// Check 139 of the АКА receivers against the real host: the user presses "Пуск" and OK once
// the host's scan has read the inputs since the prompt came (the page judges them as the host
// last read them), and the commands as the emulated instrument saw them: for each arming of the
// stop-watch (command 30), its moment, and the first closing of the command's input after it
// with the moment of its cause, the command's tone (system ms of the shared clock).
#pragma once

#include "AkaPageProv91.h"
#include "ShownRunningTime.h"
#include "CommandList.h"
#include "TestPicture.h"
#include "common/link/KernelCommand.h"
#include "emulator/InstrumentModel.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The prompt before each command, as the receivers' tables give it.
inline constexpr char kPressStartText[] = "Нажмите \"Пуск\", затем \"Ok\"";

struct CCommandTimeMoments {
    int64_t armedAt = -1, closedAt = -1, toneAt = -1;
};

// A command's expectation: its row, the input it watches and its output's operate delay (ms).
struct CCommandTime {
    int row, input;
    int64_t delayMs;
};

template <class Fixture>
class CommandTimeOnHost : public Fixture {
protected:
    void SetUp() override
    {
        this->WhileBoxShows([this](const std::string& text) {
            if (text == std::string(kPressStartText) &&
                !this->RunUntilCarriedOut({CKernelCommand::cmdReadInputs}, 2))
                ADD_FAILURE() << "the host's scan read no binary inputs";
        });
    }
    // Check 139 with only `rows` ticked, each prompt answered; `last`: the box that ends the
    // run, if one does; `shown`, if given, follows the running time the first row shows.
    void Run(const std::vector<int>& rows, const std::string& picture, const std::string& last = {},
             std::string* shown = nullptr)
    {
        this->RunFromTree(139, [&](plat::CPropertySheet& sheet) {
            auto* page = this->template ShowPage<aka::CPageProv91>(sheet);
            ASSERT_NE(page, nullptr);
            for (int row = 0; row < page->List()->GetItemCount(); ++row)
                page->List()->SetCheck(row, std::find(rows.begin(), rows.end(), row) != rows.end());
            for (size_t prompt = 0; prompt < rows.size(); ++prompt)
                this->AnswerBox(std::string(kPressStartText));
            if (!last.empty())
                this->AnswerBox(last);
            page->SendCommand(CPageProv::IDC_START_STOP);
            if (shown)
                ASSERT_TRUE(this->RunUntil(StoppedKeepingShownTime(*page, rows.front(), *shown)));
            else
                ASSERT_TRUE(this->RunUntil([&] { return !page->IsRunning(); }));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        });
    }
    // Each command's cell holds the time from the stop-watch's arming to its output's closing,
    // to the stop-watch's tick; the closing comes the profile's operate delay after the tone,
    // and the tone after the arming.
    void ExpectTimes(const std::vector<CCommandTime>& commands)
    {
        std::vector<int> inputs;
        for (const CCommandTime& c : commands)
            inputs.push_back(c.input);
        const std::vector<CCommandTimeMoments> moments = Moments(inputs);
        ASSERT_EQ(moments.size(), commands.size());
        for (size_t k = 0; k < commands.size(); ++k) {
            const CCommandTimeMoments& m = moments[k];
            const std::string cell = this->Cell(9, aka::CPageProv91::TimeCell(commands[k].row));
            ASSERT_GE(m.closedAt, 0) << commands[k].row;
            EXPECT_EQ(m.closedAt - m.toneAt, commands[k].delayMs) << commands[k].row;
            EXPECT_GE(m.toneAt, m.armedAt) << commands[k].row;
            EXPECT_NEAR(std::atof(cell.c_str()), double(m.closedAt - m.armedAt), 0.1) << cell;
        }
    }

private:
    // `inputs`: the input of each command in the order the page armed them.
    std::vector<CCommandTimeMoments> Moments(const std::vector<int>& inputs)
    {
        CInstrumentModel& model = this->m_emulator.Model();
        std::vector<CCommandTimeMoments> commands;
        const auto log = model.Log();
        const auto moments = model.LogMoments();
        for (size_t i = 0; i < log.size() && i < moments.size() && commands.size() < inputs.size(); ++i)
            if (log[i].first == 30)
                commands.push_back({.armedAt = moments[i].at});
        const auto changes = model.DeviceInputChanges();
        for (size_t k = 0; k < commands.size(); ++k)
            for (const CDeviceModel::InputChange& change : changes)
                if (change.input == inputs[k] && change.closed && change.at >= commands[k].armedAt) {
                    commands[k].closedAt = change.at;
                    commands[k].toneAt = change.causedAt;
                    break;
                }
        return commands;
    }
};
