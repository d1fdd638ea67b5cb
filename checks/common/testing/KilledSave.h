// Saves of the protocol killed while they write: each in a child process, killed after its
// delay, and the size of the file it left.
#pragma once

#include "CheckApp.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

inline std::vector<uintmax_t> SizesAfterKilledSaves(CCheckApp& app, const std::string& path,
                                                    std::initializer_list<int> delaysMs)
{
    std::vector<uintmax_t> sizes;
    for (int delayMs : delaysMs) {
        const pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "no child process for the save";
            break;
        }
        if (child == 0) {
            std::string target = path;
            app.SaveProtocolFile(target, plat::FALSE, 0);
            _exit(0);
        }
        plat::RealSleep(delayMs);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        sizes.push_back(std::filesystem::file_size(path));
    }
    return sizes;
}
