// The Parameters dialog: its controls, the port list from the COMn table, the list of attached
// USB instruments, and the port and wide-band rules.
#include "DlgSetupDebug.h"

#include "include/DevicePrograms.h"
#include "include/HollcarnAppBase.h"
#include "include/LinkControl.h"
#include "include/MainFrameBase.h"
#include "MeasurementHelpers.h"
#include "common/link/KernelZemilHF.h"
#include "common/link/LinkSettings.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The measuring-time codes in index order; the last "с" is Cyrillic as in the other program.
const char* const timeItems[] = {"0.2 c", "0.5 c", "1 c", "2 c", "0.033 c", "0.05 c", "0.1 с"};

// Letter case is ignored and digits compare as characters, so "COM10" comes before "COM2". "USB"
// sorts after every "COMn" name, and IsUsbSelected relies on it being the last entry.
bool SortedBefore(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
}

}  // namespace

// The link may be null; it is kept only for FillDevices to ask about attached instruments. The
// controls exist after this but hold no settings until OnInitDialog runs.
CDlgSetupDebug::CDlgSetupDebug(const CZHFLink* link, QWidget* parent) : QDialog(parent), m_pLink(link)
{
    setWindowTitle("Настройки прибора и программы");
    Build();
}

void CDlgSetupDebug::Build()
{
    // Records the control under its id for GetDlgItem and hands the same pointer back, so the call
    // can sit inside addWidget. The map does not own the widgets: the layouts give them to the
    // dialog, which deletes them.
    auto add = [this](int id, QWidget* w) {
        m_controls[id] = w;
        return w;
    };
    auto* layout = new QVBoxLayout(this);
    m_pLinkOn = new QCheckBox("Работаем с ЗЕМИЛом-ВЧ");
    layout->addWidget(add(IDC_LINK_ON, m_pLinkOn));

    auto* port = new QHBoxLayout;
    port->addWidget(new QLabel("Порт"));
    m_pPort = new QComboBox;
    port->addWidget(add(IDC_PORT, m_pPort), 1);
    layout->addLayout(port);
    m_pDevicesLabel = new QLabel("Номера ЗЕМИЛов");
    layout->addWidget(add(IDC_DEVICES_LABEL, m_pDevicesLabel));
    m_pDevices = new QComboBox;
    layout->addWidget(add(IDC_DEVICES, m_pDevices));

    auto* model = new QHBoxLayout;
    m_pNewHF25 = new QCheckBox("ВЧ25");
    m_pNewHF25_2Freq = new QCheckBox("2х частот. генВЧ");
    m_pAnadigma = new QCheckBox("Префильтр");
    model->addWidget(add(IDC_NEW_HF25, m_pNewHF25));
    model->addWidget(add(IDC_NEW_HF25_2FREQ, m_pNewHF25_2Freq));
    model->addWidget(add(IDC_ANADIGMA, m_pAnadigma));
    model->addStretch();
    layout->addLayout(model);
    m_pNewHF25_2Freq->hide();  // these two pass through as loaded
    m_pAnadigma->hide();

    const char* groups[] = {"НЧ Мультиметр", "ВЧ Мультиметр", "Селективник"};
    const int timeIds[] = {IDC_LMULT_TIME, IDC_HMULT_TIME, IDC_SELV_TIME};
    const int averageIds[] = {IDC_LMULT_AVERAGE, IDC_HMULT_AVERAGE};
    // The index ties the group to its slot in m_pTime and m_iT: 0 is the LF multimeter, 1 the HF
    // multimeter, 2 the selective voltmeter. m_pAverage has only slots 0 and 1, so every loop over
    // it stops at 2.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(groups[i]);
        auto* form = new QFormLayout(box);
        m_pTime[i] = new QComboBox;
        for (const char* item : timeItems)
            m_pTime[i]->addItem(item);
        form->addRow("Т измер внутри ЗемВЧ", add(timeIds[i], m_pTime[i]));
        if (i < 2) {  // the selective voltmeter's averaging is never shown
            m_pAverage[i] = new QLineEdit;
            m_pAverage[i]->setMaximumWidth(60);
            form->addRow("Кол-во точек усреднения изм F", add(averageIds[i], m_pAverage[i]));
        }
        layout->addWidget(box);
    }

    auto* out = new QHBoxLayout;
    out->addWidget(new QLabel("Вывод в "));
    m_pOutInfo = new QComboBox;
    m_pOutInfo->addItems({"В", "дБн"});
    out->addWidget(add(IDC_OUT_INFO, m_pOutInfo), 1);
    layout->addLayout(out);
    m_pDebug = new QCheckBox("Отладка");
    layout->addWidget(add(IDC_DEBUG, m_pDebug));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    layout->addWidget(buttons);
    // The dialog closes only when OnOK returns true; a refused averaging count leaves it open with
    // the user's entries intact.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (OnOK())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This signal also fires when code changes the list, which is why OnInitDialog blocks it while
    // filling. The `clicked` signal below comes only from the user, so ToControls may set the box
    // without calling OnNewHF25 again.
    connect(m_pPort, &QComboBox::currentIndexChanged, this, [this] { OnSelchangePort(); });
    connect(m_pNewHF25, &QCheckBox::clicked, this, [this] { OnNewHF25(); });
}

// Returns null for an id that Build did not register.
QWidget* CDlgSetupDebug::GetDlgItem(int id) const
{
    auto control = m_controls.find(id);
    return control == m_controls.end() ? nullptr : control->second;
}

std::vector<std::string> CDlgSetupDebug::EnumeratePorts()
{
    std::vector<std::string> ports;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyEx(plat::HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                           plat::KEY_READ, &key) == plat::ERROR_SUCCESS) {
        for (plat::DWORD i = 0;; ++i) {
            char name[251];
            plat::BYTE data[51] = {};
            // Both sizes are read and overwritten by the call, so they are set afresh for each
            // value. One byte of each buffer is held back: at most 50 of the 51 zeroed data bytes
            // can be filled, so the port name always ends in a zero.
            plat::DWORD nameSize = sizeof name - 1, dataSize = sizeof data - 1, type = 0;
            const plat::LONG result =
                plat::RegEnumValue(key, i, name, &nameSize, nullptr, &type, data, &dataSize);
            if (result == plat::ERROR_NO_MORE_ITEMS)
                break;
            // The size counts the closing zero: "COM3" takes 5 bytes, while a size of 1 would be
            // an empty name and is skipped.
            if (result == plat::ERROR_SUCCESS && dataSize > 1)
                ports.emplace_back(reinterpret_cast<const char*>(data));
        }
        plat::RegCloseKey(key);
    }
    // No table, or one without a port: the names the ports usually have.
    if (ports.empty())
        for (int i = 1; i <= 16; ++i)
            ports.push_back(plat::Format("COM%d", i));
    // Added after the check for an empty list, so that USB alone does not suppress the COM1 ...
    // COM16 names.
    ports.emplace_back(CLinkSettings::kUsbPortName);
    std::sort(ports.begin(), ports.end(), SortedBefore);  // the list is a sorted combo box
    return ports;
}

// The controls are filled before the event loop starts, and again on each further call.
int CDlgSetupDebug::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

void CDlgSetupDebug::OnInitDialog()
{
    // Clearing and filling the list moves its current index, which would run OnSelchangePort on a
    // half-built list. The blocker lasts to the end of the method, so the port rule is called by
    // hand below.
    const QSignalBlocker quiet(m_pPort);
    m_pPort->clear();
    for (const std::string& name : EnumeratePorts())
        m_pPort->addItem(QString::fromStdString(name));
    int selection = m_pPort->count() - 1;  // the USB device
    // A port number of 3 looks for exactly "COM3"; when that port is no longer listed, the first
    // entry is selected instead. Zero or a negative number keeps the last entry, USB.
    if (m_nComPort > 0) {
        const int found = m_pPort->findText(QString::fromStdString(plat::Format("COM%d", m_nComPort)),
                                            Qt::MatchFixedString | Qt::MatchCaseSensitive);
        selection = found >= 0 ? found : 0;
    }
    m_pPort->setCurrentIndex(selection);
    // The members must reach the controls before OnNewHF25, because that method begins by reading
    // the controls back and would otherwise replace the loaded settings with blank ones.
    ToControls();
    OnSelchangePort();
    OnNewHF25();
}

// The test is by position, not by name, so it holds only while EnumeratePorts puts USB at the end
// of the list.
bool CDlgSetupDebug::IsUsbSelected() const { return m_pPort->currentIndex() == m_pPort->count() - 1; }

void CDlgSetupDebug::OnSelchangePort()
{
    if (!IsUsbSelected()) {
        m_pDevicesLabel->hide();
        m_pDevices->hide();
        // Both the members and their boxes are cleared: a box left checked would bring the flag
        // back at the next FromControls.
        m_bNewHF25_2Freq = m_bAnadigma = 0;
        m_pNewHF25_2Freq->setChecked(false);
        m_pAnadigma->setChecked(false);
        m_pNewHF25->hide();
        return;
    }
    m_pDevicesLabel->show();
    // The list stays hidden unless FillDevices gets through to its end; OnOK takes a hidden list
    // to mean that no instrument was chosen.
    m_pDevices->hide();
    FillDevices();
}

// Works in two passes: the first asks how many instruments there are, the second fetches that many
// records. With none attached, only the label is left showing.
void CDlgSetupDebug::FillDevices()
{
    uint32_t count = 0;
    CZHFLink::GetDeviceNum(m_pLink, &count, nullptr);
    if (count == 0)
        return;
    m_pDevices->clear();
    m_devices.assign(count, DEVICE_NODE{});
    // Goes in as the room available and is read back as the number of records filled. The number
    // may differ from the first count, so the smaller one is kept: room for 3 with 2 filled leaves
    // 2 entries, and the vector never grows past what was allocated.
    uint32_t capacity = count;
    if (CZHFLink::GetDeviceList(m_pLink, &capacity, m_devices.data(), 0) != 0)
        return;
    m_devices.resize(std::min<size_t>(capacity, count));
    int selected = -1;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const DEVICE_NODE& node = m_devices[i];
        // An instrument with a serial number is listed by number, such as "№ 12"; another is
        // listed by its description. The length is capped at 63 bytes, so a description without a
        // closing zero is not read past that point.
        m_pDevices->addItem(node.bSerialNumber
                                ? QString::fromStdString(plat::Format("№ %lu", (unsigned long)node.dwDeviceNum))
                                : QString::fromUtf8(node.szDescription, int(strnlen(node.szDescription, 63))));
        // The first instrument already open is preselected; if none is open, the first in the list
        // is.
        if (node.bOpen && selected < 0)
            selected = int(i);
    }
    m_pDevices->setCurrentIndex(selected < 0 ? 0 : selected);
    m_pDevices->show();
}

void CDlgSetupDebug::OnNewHF25()
{
    // Read first, so that edits not yet stored survive the ToControls below. An averaging count
    // just changed from 1 to 20 would otherwise jump back to 1 when the wide-band box is clicked.
    FromControls();
    m_pNewHF25_2Freq->setEnabled(m_bNewHF25);
    m_pAnadigma->setEnabled(m_bNewHF25);
    // The two dependent flags cannot stay set without the wide-band model; ToControls then
    // unchecks their boxes as well.
    if (!m_bNewHF25)
        m_bNewHF25_2Freq = m_bAnadigma = 0;
    ToControls();
}

// Writes every setting except the port, whose selection OnInitDialog makes itself.
void CDlgSetupDebug::ToControls()
{
    m_pLinkOn->setChecked(m_bLinkOn);
    m_pDebug->setChecked(m_nDebugOption);
    m_pNewHF25->setChecked(m_bNewHF25);
    m_pNewHF25_2Freq->setChecked(m_bNewHF25_2Freq);
    m_pAnadigma->setChecked(m_bAnadigma);
    for (int i = 0; i < 3; ++i)
        m_pTime[i]->setCurrentIndex(m_iT[i]);
    for (int i = 0; i < 2; ++i)
        m_pAverage[i]->setText(QString::number(m_nMassFreqMax[i]));
    m_pOutInfo->setCurrentIndex(m_nOutInfo);
}

// Check boxes give back 0 or 1, whatever non-zero value was loaded. An averaging text that is not
// a whole number becomes 0, which OnOK then refuses.
void CDlgSetupDebug::FromControls()
{
    m_bLinkOn = m_pLinkOn->isChecked();
    m_nDebugOption = m_pDebug->isChecked();
    m_bNewHF25 = m_pNewHF25->isChecked();
    m_bNewHF25_2Freq = m_pNewHF25_2Freq->isChecked();
    m_bAnadigma = m_pAnadigma->isChecked();
    for (int i = 0; i < 3; ++i)
        m_iT[i] = m_pTime[i]->currentIndex();
    for (int i = 0; i < 2; ++i)
        m_nMassFreqMax[i] = m_pAverage[i]->text().toInt();
    m_nOutInfo = m_pOutInfo->currentIndex();
    m_strPortName = m_pPort->currentText().toStdString();
}

bool CDlgSetupDebug::OnOK()
{
    // isHidden tells whether the list itself was hidden, not whether the dialog is on screen.
    // Without a visible list the chosen record is left as it was, zeroed at first, and Apply
    // passes on its index.
    if (!m_pDevices->isHidden() && m_pDevices->currentIndex() >= 0 &&
        size_t(m_pDevices->currentIndex()) < m_devices.size())
        m_chosenDevice = m_devices[size_t(m_pDevices->currentIndex())];
    if (!IsUsbSelected()) {
        // Must come before FromControls, which copies the boxes over the members.
        m_bNewHF25_2Freq = m_bAnadigma = 0;
        m_pNewHF25_2Freq->setChecked(false);
        m_pAnadigma->setChecked(false);
    }
    FromControls();
    // Only the two counts with a field are checked; the third passes through as loaded. 1 and 100
    // are accepted, 0 and 101 are refused, and the focus moves to the first offending field.
    for (int i = 0; i < 2; ++i)
        if (m_nMassFreqMax[i] < 1 || m_nMassFreqMax[i] > 100) {
            plat::AfxMessageBox("Введите целое число в диапазоне от 1 до 100.", plat::MB_ICONEXCLAMATION);
            m_pAverage[i]->setFocus();
            return false;
        }
    return true;
}

// The dialog works on its own copies of the settings, so leaving it with Cancel changes neither
// the records nor the link.
void CDlgSetupDebug::OnParameters(const CParametersServices& host)
{
    CDlgSetupDebug dialog(host.link.Link(), host.parent);
    dialog.LoadFrom(host);
    if (dialog.exec() == QDialog::Accepted)
        dialog.Apply(host);
}

void CDlgSetupDebug::LoadFrom(const CParametersServices& host)
{
    const CHollcarnAppBase& app = host.app;
    const CMainFrameBase& frame = host.frame;
    const halvorsk::tagSetup& setup = *app.m_pSetup;
    m_bLinkOn = frame.m_bLinkOn;
    m_nDebugOption = app.m_nDebugOption;
    // This flag and the next have no control in the dialog: they travel through it unchanged for
    // Apply to write back.
    m_bPriborNew200 = app.m_bPriborNew200;
    m_bNewHMult = app.m_pVirtualPribor->m_HMult.m_bNewHMult;
    m_bNewHF25 = setup.m_bNewHF25;
    for (int i = 0; i < 3; ++i) {
        m_nMassFreqMax[i] = setup.m_nMassFreqMax[i];
        // The dialog's index i belongs to slot i + 1 of m_nTizm, so the LF multimeter at 0 reads
        // slot 1. GetiT turns the stored time into a list index, and Apply goes the other way with
        // GetkoefMetrLimit.
        m_iT[i] = halvorsk::GetiT(setup.m_nTizm[i + 1]);
    }
    m_nHGenUIndex = setup.m_dHGenUMax > 15.0 ? 1 : 0;
    m_nComPort = frame.m_nComPort;
    m_nOutInfo = app.m_pVirtualPribor->m_nOutInfo;
    m_bNewHF25_2Freq = setup.m_bNewHF25_2Freq;
    m_bAnadigma = setup.m_bAnadigma;
}

// On a COM port the model flags the dialog may not change.
void CDlgSetupDebug::ApplyPortModelFlags(const CHollcarnAppBase& app)
{
    if (m_strPortName == CLinkSettings::kUsbPortName)
        return;
    // Taken back from the record, so whatever the box held is dropped. This has to run before
    // Apply writes the model flags into that record.
    m_bNewHF25 = app.m_pSetup->m_bNewHF25;
    m_bNewHF25_2Freq = m_bAnadigma = 0;
}

// The frame adapts itself to the model once the records hold it.
void CDlgSetupDebug::Apply(const CParametersServices& host)
{
    CHollcarnAppBase& app = host.app;
    CMainFrameBase& frame = host.frame;
    halvorsk::tagSetup& setup = *app.m_pSetup;
    halvorsk::tagVirtualPribor& pribor = *app.m_pVirtualPribor;
    // Read before ApplyLinkSettings, since the link state can be different afterwards.
    const int old = frame.m_bLinkOn;
    // True only when the link was on before and is still wanted. Only then are the dialog's model
    // flags written below; when the link is being switched on or off, Apply leaves those flags in
    // the records alone.
    const bool keepOn = old && old == m_bLinkOn;
    ApplyPortModelFlags(app);
    // The link object is replaced on every OK. A link that does not open, or an instrument
    // that does not answer, leaves the link off whatever the box said.
    host.link.ApplyLinkSettings(m_bLinkOn, m_strPortName, m_chosenDevice.dwIndex);
    for (int i = 0; i < 3; ++i) {
        setup.m_nMassFreqMax[i] = m_nMassFreqMax[i];
        setup.m_nTizm[i + 1] = int(halvorsk::GetkoefMetrLimit(m_iT[i]));
    }
    app.m_nDebugOption = m_nDebugOption;
    setup.m_nDebugOption = m_nDebugOption;
    if (keepOn) {
        pribor.m_HMult.m_bNewHMult = m_bNewHMult;
        setup.m_bNewHF25 = m_bNewHF25;
        setup.m_bNewHF25_2Freq = m_bNewHF25_2Freq;
        setup.m_bAnadigma = m_bAnadigma;
    }
    app.m_bPriborNew200 = m_bPriborNew200;
    pribor.m_OperTok.m_nAux5 = m_bPriborNew200;
    // The instrument flag chooses both limits together: 15 and 5 when it is set, 250 and 75 when
    // it is not.
    setup.m_dOperTokUMax = m_bPriborNew200 ? 15.0 : 250.0;
    setup.m_dLGenUMax = m_bPriborNew200 ? 5.0 : 75.0;
    // Called once the link, times, model flags and limits above are in place, because it works
    // from the records.
    host.adaptToModel();
    // Set after the adaptation, so that this value stands whatever the callback left there.
    setup.m_dHGenUMax = 20.0;
    pribor.m_nOutInfo = m_nOutInfo;
    frame.m_bTitleDirty = 1;
    // The programs are told only after the last record is written, so they do not pick up a
    // half-applied set.
    host.programs.NotifyDevicePrograms();
    host.showLinkState();
}
