// The record checks' questions, the write through the host and the unsaved question.
#include "CoefficientSaver.h"

#include "RegistryHelpers.h"
#include "platform/ui.h"

namespace calibframe {

namespace {

// Keeps two flags, changed and saved, through which runs, saves and the leaving question agree on
// whether coefficients still wait to be written. Save checks the records, sets the model mark,
// then writes, in that order, so that the mark is in the records when the file is written.
constexpr char kProgramKey[] = "software\\Talvirex\\Zemil KLD";
constexpr int kCoefficientFileKey = 10;  // entry of tagSetup.m_szWndKey

}  // namespace

std::function<void()> OperTokModelMark(CHollcarnAppBase& app)
{
    halvorsk::tagVirtualPribor& pribor = *app.m_pVirtualPribor;
    return [&app, &pribor] { app.m_OperTok.m_Calibr.m_nAux6 = pribor.m_OperTok.m_nAux5 ? 1 : 0; };
}

CCoefficientSaver::CCoefficientSaver(const CPluginHost& host, SaveRules rules)
    : m_host(host), m_rules(std::move(rules))
{
}

bool CCoefficientSaver::ChecksAllowSaving() const
{
    for (const RecordCheck& check : m_rules.checks) {
        // A check that passes never has its question made; the first answer other than Yes stops
        // the save before the mark or the file is touched.
        if (!check.passes() && plat::AfxMessageBox(check.question(), plat::MB_YESNO) != plat::IDYES)
            return false;
    }
    return true;
}

bool CCoefficientSaver::Save()
{
    if (!ChecksAllowSaving())
        return false;
    if (m_rules.markModel)
        m_rules.markModel();
    CHollcarnAppBase& app = m_host.App();
    std::string name;
    if (m_rules.datedName) {
        name = m_rules.datedName();
        m_bSaved = app.SaveCoefficientFile(name, 0, 0, 1, 0);
    } else {
        const std::string key = app.m_pSetup ? app.m_pSetup->m_szWndKey[kCoefficientFileKey].Text() : "Option";
        halvorsk::LoadCfgFileNameFromReestor(kProgramKey, key.c_str(), name);
        m_bSaved = app.SaveCoefficientFile(name, 1, 0, 0, 0);
    }
    if (m_bSaved) {
        m_bChanged = 0;
        m_host.Frame().m_bRestoreCoefficients = 0;
    }
    return m_bSaved != 0;
}

void CCoefficientSaver::MarkChanged()
{
    m_bChanged = 1;
    m_bSaved = 0;
}

bool CCoefficientSaver::AskWhenUnsaved()
{
    if (!m_bChanged || m_bSaved)
        return false;
    // Cleared before asking, so a refused or failed save here brings no second question until a
    // run calls MarkChanged again; the host is told to restore its copies instead.
    m_bChanged = 0;  // asked once
    if (plat::AfxMessageBox(kUnsavedQuestion, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION) == plat::IDOK && Save())
        return true;
    m_host.Frame().m_bRestoreCoefficients = 1;
    return true;
}

}  // namespace calibframe
