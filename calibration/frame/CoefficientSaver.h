// Saving the coefficients a calibration run wrote into the host's records, and the question
// when the user leaves with changes not saved. A plug-in gives its rules as data: the record
// checks with their questions, the model mark set before saving, whether the file is the one
// the user picks or a dated one of its own, and whether leaving the run through OK asks too.
#pragma once

#include "PluginHost.h"

#include <functional>
#include <string>
#include <vector>

namespace calibframe {

inline constexpr char kUnsavedQuestion[] =
    "     Внимание коэффициенты не были сохранены ! Сохранить? \n\n OK  - Сохранить коэффициенты в файл \n "
    "Отмена - Выход без сохранения";

// A record check: when `passes` says no, the question (its text made then) asks Yes/No whether
// to save all the same.
struct RecordCheck {
    std::function<bool()> passes;
    std::function<std::string()> question;
};

struct SaveRules {
    std::vector<RecordCheck> checks;
    std::function<void()> markModel;        // sets the records' model mark before the write
    std::function<std::string()> datedName; // set: saved quietly to this name, else the user picks
    bool askOnOk = false;                   // "Назад" and Enter ask the unsaved question as "Выход" does
};

// The model mark of the DC source's records: aux 6 is set when the device reports aux 5
// (the Pribor_NEW_200 model).
std::function<void()> OperTokModelMark(CHollcarnAppBase& app);

class CCoefficientSaver {
public:
    CCoefficientSaver(const CPluginHost& host, SaveRules rules);

    // Checks, asks, writes; m_bSaved is the write's result, and a successful one clears the
    // host's restore request. False when a question was answered "Нет" or the write failed.
    bool Save();
    // A run wrote into the records; a later save is needed.
    void MarkChanged();
    // Asks the unsaved question once for changes not saved: OK saves, Cancel (or a failed save)
    // asks the host to restore its copies. True when the question was asked.
    bool AskWhenUnsaved();
    bool AsksOnOk() const { return m_rules.askOnOk; }

    int m_bSaved = 0;
    int m_bChanged = 0;

private:
    bool ChecksAllowSaving() const;

    const CPluginHost& m_host;
    SaveRules m_rules;
};

}  // namespace calibframe
