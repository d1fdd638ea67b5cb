// Check 139's commands as the emulated instrument saw them: for each arming of the stop-watch
// (command 30), its moment, and the first closing of the command's input after it with the
// moment of its cause, the command's tone (system ms of the shared clock).
#pragma once

#include "emulator/InstrumentModel.h"

#include <cstdint>
#include <vector>

struct CCommandTimeMoments {
    int64_t armedAt = -1, closedAt = -1, toneAt = -1;
};

// `inputs`: the input of each command in the order the page armed them.
inline std::vector<CCommandTimeMoments> CommandTimeMoments(CInstrumentModel& model, const std::vector<int>& inputs)
{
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
