// The check program frame's bars: the standard and the instrument tool bars with their tips and
// prompts, the status bar with the host-link indicator and the lock panes, the DC source and
// the LF generator excluding each other, and the saved docking state.
#include "CheckFrame.h"

#include "CheckAppBase.h"
#include "LockIndicators.h"
#include "ToolBarPictures.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "tagVirtualPribor.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Builds the two tool bars and the status bar, then keeps their state current. CreateBars fills
// m_barButtons through CreateToolBar, and UpdateBars walks that map to refresh what depends on the
// open instrument windows, the host's variant of the DC source and the link state. The docking
// layout goes to the profile together with the bars' object names, so that IsBarStateValid can
// compare them with the frame's bars before LoadBarState applies the layout.
constexpr unsigned IDS_STANDARD_BAR = 102;
constexpr unsigned IDS_INSTRUMENT_BAR = 103;
// Command ids in button order; a 0 becomes a separator in CreateToolBar.
constexpr unsigned kStandardButtons[] = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, 57664};
constexpr unsigned kInstrumentButtons[] = {32780, 0, 32785, 32783, 0, 32788, 32789, 0, 32791, 0, 32792, 0, 32790};
constexpr size_t kTipLength = 80;

// Qt matches a saved layout to the bars by object name, so changing this form orphans the layouts
// already stored. Id 127 gives "ToolBar127".
QString BarName(unsigned id) { return QStringLiteral("ToolBar%1").arg(id); }

// The host reports the DC-source variant of the instrument.
bool IsDcVariant(const halvorsk::tagVirtualPribor* pribor) { return pribor && pribor->m_OperTok.m_nAux5 != 0; }

}  // namespace

// UpdateBars comes last because it works on the buttons and the link indicator made before it.
void CCheckFrame::CreateBars()
{
    m_wndToolBar = CreateToolBar(IDR_MAINFRAME, IDS_STANDARD_BAR,
                                 {std::begin(kStandardButtons), std::end(kStandardButtons)});
    m_wndInstrumentBar = CreateToolBar(m_app.Profile().m_nInstrumentBarId, IDS_INSTRUMENT_BAR,
                                       {std::begin(kInstrumentButtons), std::end(kInstrumentButtons)});
    CreateStatusBar();
    UpdateBars();
}

// The id serves only to name the bar for the saved layout; the title comes from titleId.
QToolBar* CCheckFrame::CreateToolBar(unsigned id, unsigned titleId, const std::vector<unsigned>& buttons)
{
    QToolBar* bar = addToolBar(QString::fromStdString(plat::LoadString(titleId)));
    bar->setObjectName(BarName(id));
    bar->setIconSize(QSize(24, 24));
    for (unsigned command : buttons) {
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        // The map is keyed by command alone, so a command placed on both bars would leave only its
        // later button reachable here.
        m_barButtons[command] = bar->addAction(QIcon(ToolBarPicture(command)), QString(), this,
                                               [this, command] { OnCommand(command); });
    }
    return bar;
}

// ID_INDICATOR_LINK ("+-+" sizes it), the profile's plain panes, Caps, Num and Scroll Lock.
void CCheckFrame::CreateStatusBar()
{
    m_pLinkIndicator = new QLabel(statusBar());
    m_pLinkIndicator->setFrameShape(QFrame::Panel);
    m_pLinkIndicator->setFrameShadow(QFrame::Sunken);
    m_pLinkIndicator->setAlignment(Qt::AlignCenter);
    const QString sizing = QString::fromStdString(plat::LoadString(ID_INDICATOR_LINK));
    m_pLinkIndicator->setMinimumWidth(m_pLinkIndicator->fontMetrics().horizontalAdvance(sizing) + 12);
    statusBar()->addWidget(m_pLinkIndicator);
    m_pLockIndicators = new CLockIndicators(statusBar(), m_app.Profile().m_nStatusSeparators);
}

// Tips and prompts are set again on each call, since the DC variant depends on what the host
// reports.
void CCheckFrame::UpdateBars()
{
    for (auto& [command, button] : m_barButtons) {
        button->setEnabled(IsCommandEnabled(command));
        button->setToolTip(QString::fromStdString(OnToolTipText(command)));
        button->setStatusTip(QString::fromStdString(GetMessageString(command)));
    }
    if (m_pLinkIndicator)
        m_pLinkIndicator->setText(LinkState() == 1 ? QStringLiteral(":)") : QStringLiteral(":("));
}

QAction* CCheckFrame::BarButton(unsigned id) const
{
    auto found = m_barButtons.find(id);
    return found == m_barButtons.end() ? nullptr : found->second;
}

// Each of the two commands is disabled while the other's window is open; other ids stay enabled.
bool CCheckFrame::IsCommandEnabled(unsigned id) const
{
    if (id == ID_DC_SOURCE)
        return !m_instruments.IsOpen(InstrumentKind::LfGenerator);
    if (id == ID_LF_GENERATOR)
        return !m_instruments.IsOpen(InstrumentKind::DcSource);
    return true;
}

std::string CCheckFrame::GetMessageString(unsigned id) const
{
    if (id == ID_DC_SOURCE && IsDcVariant(m_app.m_pVirtualPribor))
        return plat::LoadString(CInstrumentWindows::IDS_DC_VARIANT);
    // The resource holds "prompt\ntip". Without a line break find gives npos, and substr then
    // returns the whole text.
    const std::string text = plat::LoadString(id);
    return text.substr(0, text.find('\n'));
}

std::string CCheckFrame::OnToolTipText(unsigned id) const
{
    if (id == 0)
        return {};
    std::string tip;
    // The variant text is used whole, not split at a line break. With the variant on, the other
    // commands keep their tips unless the profile hides them.
    if (IsDcVariant(m_app.m_pVirtualPribor) && id == ID_DC_SOURCE) {
        tip = plat::LoadString(CInstrumentWindows::IDS_DC_VARIANT);
    } else if (!IsDcVariant(m_app.m_pVirtualPribor) || !m_app.Profile().m_bDcVariantHidesOtherTips) {
        const std::string text = plat::LoadString(id);
        const size_t lineBreak = text.find('\n');
        // Text without a line break has no tip: "Open\nOpen file" gives "Open file", "Open" gives
        // an empty one.
        tip = lineBreak == std::string::npos ? std::string() : text.substr(lineBreak + 1);
    }
    // The cut is made on a QString, so it counts UTF-16 units and cannot split a Cyrillic letter's
    // UTF-8 bytes.
    return QString::fromStdString(tip).left(kTipLength).toStdString();
}

// Qt's state of the docks, with the names of the bars it holds.
void CCheckFrame::SaveBarState(const std::string& name)
{
    const QByteArray state = saveState();
    plat::WriteProfileBinary(name.c_str(), "State", reinterpret_cast<const plat::BYTE*>(state.constData()),
                             plat::UINT(state.size()));
    QStringList bars;
    for (const QToolBar* bar : findChildren<QToolBar*>())
        bars << bar->objectName();
    // The comma is the separator IsBarStateValid splits at, so object names must not contain one.
    plat::WriteProfileString(name.c_str(), "Bars", bars.join(',').toStdString().c_str());
}

// An absent or empty list counts as valid, as it names no missing bar.
plat::BOOL CCheckFrame::IsBarStateValid(const std::string& name) const
{
    const QString bars = QString::fromStdString(plat::GetProfileString(name.c_str(), "Bars", ""));
    for (const QString& bar : bars.split(',', Qt::SkipEmptyParts))
        if (!findChild<QToolBar*>(bar))
            return plat::FALSE;
    return plat::TRUE;
}

// The bars must exist by now, and the names are not checked here: call IsBarStateValid first.
// Without a stored state the layout stays as it is.
void CCheckFrame::LoadBarState(const std::string& name)
{
    std::vector<plat::BYTE> state;
    if (plat::GetProfileBinary(name.c_str(), "State", state))
        restoreState(QByteArray(reinterpret_cast<const char*>(state.data()), qsizetype(state.size())));
}
