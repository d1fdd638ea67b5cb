// The "Параметры" dialog: whether the host works with the instrument, the port (a COM port of
// the COMn table, or USB and which attached instrument), the meters' measuring time and
// averaging, the wide-band model and the unit of the output.
#pragma once

#include "common/link/ZHFLink.h"

#include <QDialog>

#include <functional>

#include <map>
#include <string>
#include <vector>

class CDevicePrograms;
class CHollcarnAppBase;
class CLinkControl;
class CMainFrameBase;

// What the parameters command reads and sets: the records, the link's state and its control,
// the device programs told of the change, the frame's adaptation to the model and its link
// switch shown anew, and the dialog's parent.
struct CParametersServices {
    CHollcarnAppBase& app;
    CMainFrameBase& frame;
    CLinkControl& link;
    CDevicePrograms& programs;
    std::function<void()> adaptToModel;
    std::function<void()> showLinkState;
    QWidget* parent;
};
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CDlgSetupDebug : public QDialog {
public:
    // The control ids of the dialog.
    enum : int {
        IDC_DEBUG = 1009,
        IDC_LINK_ON = 1021,
        IDC_PORT = 1024,
        IDC_OUT_INFO = 1025,
        IDC_DEVICES = 1029,
        IDC_LMULT_AVERAGE = 1031,
        IDC_LMULT_TIME = 1032,
        IDC_HMULT_AVERAGE = 1033,
        IDC_HMULT_TIME = 1034,
        IDC_SELV_TIME = 1036,
        IDC_NEW_HF25 = 1056,
        IDC_NEW_HF25_2FREQ = 1057,
        IDC_ANADIGMA = 1058,
        IDC_DEVICES_LABEL = 1059,
    };

    // `link` is the frame's link (none while the link is off): the attached instruments are
    // counted and listed through it, so that the one it has open is marked.
    explicit CDlgSetupDebug(const CZHFLink* link = nullptr, QWidget* parent = nullptr);

    // The frame's "Параметры": the dialog loaded from the frame and the shared records, and on
    // OK applied to them.
    static void OnParameters(const CParametersServices& host);
    // The members from the frame, before the dialog opens.
    void LoadFrom(const CParametersServices& host);
    // After OK: the settings into the records, the link closed and, when wanted, opened anew on
    // the port and instrument chosen; it is on only when the instrument answered.
    void Apply(const CParametersServices& host);

    // The port names: the data of every value of the COMn table (COM1 ... COM16 when there is
    // no table or it holds none), then "USB".
    static std::vector<std::string> EnumeratePorts();

    // Builds the lists and puts the members into the controls (the dialog's initialisation).
    void OnInitDialog();
    // The port rule and the wide-band rule, run on every change of their controls.
    void OnSelchangePort();
    void OnNewHF25();
    // OK: false (the dialog stays) when an averaging count is outside 1 ... 100.
    bool OnOK();

    QWidget* GetDlgItem(int id) const;
    int exec() override;

    // The members, loaded by the frame before the dialog opens and read after OK.
    int m_bLinkOn = 0;
    int m_nDebugOption = 0;
    int m_bPriborNew200 = 0;
    int m_bNewHMult = 0;
    int m_bNewHF25 = 0;
    int m_nMassFreqMax[3] = {1, 1, 1};  // LF multimeter, HF multimeter, selective voltmeter
    int m_iT[3] = {0, 0, 0};            // their measuring-time indexes
    int m_nHGenUIndex = 0;
    int m_nComPort = -1;                // -1: USB
    std::string m_strPortName;
    int m_nOutInfo = 0;
    int m_bNewHF25_2Freq = 0;
    int m_bAnadigma = 0;
    std::vector<DEVICE_NODE> m_devices;
    DEVICE_NODE m_chosenDevice{};

private:
    void Build();
    bool IsUsbSelected() const;
    void FillDevices();
    void ToControls();
    void FromControls();
    void ApplyPortModelFlags(const CHollcarnAppBase& app);

    const CZHFLink* m_pLink;
    std::map<int, QWidget*> m_controls;
    QCheckBox* m_pLinkOn;
    QCheckBox* m_pDebug;
    QCheckBox* m_pNewHF25;
    QCheckBox* m_pNewHF25_2Freq;
    QCheckBox* m_pAnadigma;
    QComboBox* m_pPort;
    QComboBox* m_pDevices;
    QLabel* m_pDevicesLabel;
    QComboBox* m_pTime[3];
    QLineEdit* m_pAverage[2];
    QComboBox* m_pOutInfo;
};
