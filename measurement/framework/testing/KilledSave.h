// Saves of a characteristic killed while they write: each in a child process, killed after its
// delay, and the size of the file it left; the old file is written back after each.
#pragma once

#include "MeasureDialog.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace measurement::testhost {

// `dialog` saves on its save command to the file the answerer gives; `old` is what stood in the
// file before.
inline std::vector<uintmax_t> SizesAfterKilledSaves(plat::CDialog& dialog, plat::TestAnswerer& answerer,
                                                    const std::string& path, const std::string& old,
                                                    std::initializer_list<int> delaysMs)
{
    std::vector<uintmax_t> sizes;
    for (int delayMs : delaysMs) {
        answerer.AnswerFile(path);
        const pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "no child process for the save";
            break;
        }
        if (child == 0) {
            dialog.SendCommand(IDC_SAVE_CHARACTER);
            _exit(0);
        }
        plat::RealSleep(delayMs);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        sizes.push_back(std::filesystem::file_size(path));
        dialog.SendCommand(IDC_SAVE_CHARACTER);  // the parent's own answer, used up
        std::ofstream(path, std::ios::binary | std::ios::trunc) << old;
    }
    return sizes;
}

}  // namespace measurement::testhost
