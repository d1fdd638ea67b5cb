// The Parameters dialog applied to a host running on the emulator: every OK replaces the link
// and sets the HF generator's limit, unticking the link switches everything off, a port that
// does not open or does not answer leaves the link off, and USB reopens on the instrument
// chosen among several.
#include "FrameOnEmulator.h"

#include "dialogs/DlgOnOff.h"
#include "dialogs/DlgSetupDebug.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>

namespace {

std::string RegistryPortName() { return CLinkSettings::PortName(); }

class ParametersApply : public FrameOnEmulator {
protected:
    // The dialog as the command opens it on the frame.
    std::unique_ptr<CDlgSetupDebug> Dialog()
    {
        auto dialog = std::make_unique<CDlgSetupDebug>(m_frame->m_link.m_pLink.get());
        dialog->LoadFrom(m_frame->ParametersServices());
        dialog->OnInitDialog();
        return dialog;
    }
    QComboBox* Combo(CDlgSetupDebug& dialog, int id) { return static_cast<QComboBox*>(dialog.GetDlgItem(id)); }
    void ChoosePort(CDlgSetupDebug& dialog, const QString& name)
    {
        QComboBox* port = Combo(dialog, CDlgSetupDebug::IDC_PORT);
        ASSERT_GE(port->findText(name), 0) << name.toStdString();
        port->setCurrentIndex(port->findText(name));
    }
};

TEST_F(ParametersApply, OkWithoutChangesReopensTheLinkAndSetsTheHfGeneratorLimit)
{
    StartEmulator("COM51");
    StartHost();
    halvorsk::tagSetup& setup = *m_app->m_pSetup;
    halvorsk::tagVirtualPribor& pribor = *m_app->m_pVirtualPribor;
    setup.m_dHGenUMax = 10.0;
    m_frame->m_scan.m_dTickMax = 0.5;
    m_frame->m_scan.m_nTickCount = 7;
    const int newHMult = pribor.m_HMult.m_bNewHMult ? 0 : 1;
    PagesRead();
    QString shownPort;
    OnModal<CDlgSetupDebug>([&](CDlgSetupDebug& dialog) {
        shownPort = Combo(dialog, CDlgSetupDebug::IDC_PORT)->currentText();
        dialog.m_bNewHMult = newHMult;  // a hidden flag, taken while the link stays on
        if (dialog.OnOK())
            dialog.accept();
    });
    QAction* command = m_frame->MenuAction(32797);
    ASSERT_NE(command, nullptr);
    command->trigger();

    EXPECT_EQ(shownPort, "COM51");
    EXPECT_EQ(m_frame->m_bLinkOn, 1);
    ASSERT_NE(m_frame->m_link.m_pLink, nullptr);
    EXPECT_TRUE(PagesRead().count(0)) << "the new link was probed and the passport read again";
    EXPECT_EQ(setup.m_dHGenUMax.Get(), 20.0);
    EXPECT_EQ(m_frame->m_scan.m_dTickMax, 0.0);
    EXPECT_EQ(m_frame->m_scan.m_nTickCount, 0u);
    EXPECT_EQ(pribor.m_HMult.m_bNewHMult.Get(), newHMult);
    EXPECT_EQ(m_frame->m_nComPort, 51);
    EXPECT_EQ(RegistryPortName(), "COM51");
    EXPECT_EQ(m_frame->m_pDlgOnOff->m_nState, 1);
    // The new link works: the frame timer scans through it.
    m_frame->OnTimer(101);
    EXPECT_EQ(m_frame->m_scan.m_nTickCount, 1u);
}

TEST_F(ParametersApply, UntickingTheLinkSwitchesEverythingOffAndKeepsTheModelFlags)
{
    StartEmulator("COM52");
    StartHost();
    halvorsk::tagVirtualPribor& pribor = *m_app->m_pVirtualPribor;
    const int newHMult = pribor.m_HMult.m_bNewHMult;
    std::unique_ptr<CDlgSetupDebug> dialog = Dialog();
    static_cast<QCheckBox*>(dialog->GetDlgItem(CDlgSetupDebug::IDC_LINK_ON))->setChecked(false);
    dialog->m_bNewHMult = newHMult ? 0 : 1;
    ASSERT_TRUE(dialog->OnOK());
    const size_t traffic = m_emulator.Model().Log().size();
    dialog->Apply(m_frame->ParametersServices());

    EXPECT_GT(m_emulator.Model().Log().size(), traffic) << "the generators were reset before the link went";
    EXPECT_EQ(m_frame->m_bLinkOn, 0);
    EXPECT_EQ(m_frame->m_link.m_pLink, nullptr);
    EXPECT_EQ(pribor.m_HMult.m_bNewHMult.Get(), newHMult);
    EXPECT_EQ(m_app->m_pSetup->m_dHGenUMax.Get(), 20.0);
    EXPECT_EQ(m_frame->m_pDlgOnOff->m_nState, 0);
    const size_t idle = m_emulator.Model().Log().size();
    m_frame->OnTimer(101);
    EXPECT_EQ(m_emulator.Model().Log().size(), idle);
}

// The box says "on", but the link is on only when it opened and the instrument answered.
TEST_F(ParametersApply, LinkThatDoesNotOpenOrAnswerStaysOff)
{
    StartEmulator("COM54");
    ASSERT_TRUE(plat::SetComAlias("COM98", (m_folder / "no-such-port").string()));
    StartHost();
    struct Case {
        const char* port;
        bool silent;
        bool linkObject;  // a link that opened but got no answer is kept, idle
        int comPort;
        const char* box;  // what the user is told, if anything
    } cases[] = {
        {"COM98", false, false, 98, "Открытие COM-порта =COM98"},
        {"COM54", true, true, 54, nullptr},
        {"COM54", false, true, 54, nullptr},  // and ticked again on a port that answers, it comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.port) + (c.silent ? " silent" : ""));
        m_emulator.Faults().Set(CWireFaults::silence, c.silent ? CWireFaults::always : 0);
        if (c.box)
            m_answerer.Answer(plat::IDOK, c.box);
        std::unique_ptr<CDlgSetupDebug> dialog = Dialog();
        ChoosePort(*dialog, c.port);
        static_cast<QCheckBox*>(dialog->GetDlgItem(CDlgSetupDebug::IDC_LINK_ON))->setChecked(true);
        ASSERT_TRUE(dialog->OnOK());
        dialog->Apply(m_frame->ParametersServices());
        const bool answered = !c.silent && c.linkObject;
        EXPECT_EQ(m_frame->m_bLinkOn, answered ? 1 : 0);
        EXPECT_EQ(m_frame->m_link.m_pLink != nullptr, c.linkObject);
        EXPECT_EQ(m_frame->m_nComPort, c.comPort);
        EXPECT_EQ(RegistryPortName(), c.port);
        EXPECT_EQ(m_frame->m_pDlgOnOff->m_nState, answered ? 1 : 0);
    }
}

TEST_F(ParametersApply, UsbReopensOnTheInstrumentChosenAmongSeveral)
{
    StartEmulator("COM53", {}, {{"ZHF512", "Zemil HF"}, {"ZHF77", "Zemil HF"}});
    StartHost();
    std::unique_ptr<CDlgSetupDebug> dialog = Dialog();
    EXPECT_EQ(Combo(*dialog, CDlgSetupDebug::IDC_PORT)->currentText(), "COM53");
    ChoosePort(*dialog, "USB");
    QComboBox* devices = Combo(*dialog, CDlgSetupDebug::IDC_DEVICES);
    ASSERT_EQ(devices->count(), 2);
    EXPECT_EQ(devices->itemText(1), "№ 77");
    devices->setCurrentIndex(1);
    ASSERT_TRUE(dialog->OnOK());
    dialog->Apply(m_frame->ParametersServices());

    EXPECT_EQ(m_frame->m_bLinkOn, 1);
    EXPECT_EQ(m_frame->m_nComPort, -1);
    EXPECT_EQ(RegistryPortName(), "USB");
    // Listed through the frame's new link, the instrument it has open is the one chosen.
    std::unique_ptr<CDlgSetupDebug> again = Dialog();
    EXPECT_EQ(Combo(*again, CDlgSetupDebug::IDC_PORT)->currentText(), "USB");
    EXPECT_EQ(Combo(*again, CDlgSetupDebug::IDC_DEVICES)->currentText(), "№ 77");
}

}  // namespace
