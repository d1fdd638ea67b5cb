// The check pages' common operations.
#include "CheckPageKit.h"

#include "Contact.h"
#include "GraphWnd.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialog.h"
#include "platform/picturestatic.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"

namespace {

const char* const kSpinner[4] = {"|", "\\", "--", "/"};

}  // namespace

// The page is kept by reference, so it must outlive the kit. The frame pointer starts null, and
// messages are dropped until one is set.
CCheckPageKit::CCheckPageKit(plat::CDialog& page, CHostConnection& host, SpinWrap wrap)
    : m_page(page), m_records(host), m_spinWrap(wrap)
{
}

void CCheckPageKit::SendMessageToFrame(plat::UINT message, int code, int value)
{
    Send(message, code, value);
}

void CCheckPageKit::SendMessageToFrame(plat::UINT message, int code, Volts level)
{
    Send(message, code, LevelParam(level.value));
}

void CCheckPageKit::SendMessageToFrame(plat::UINT message, int code, Hertz frequency)
{
    Send(message, code, FrequencyParam(frequency.value));
}

void CCheckPageKit::SendMessageToFrame(plat::UINT message, int code, const void* record)
{
    // Only the record's address travels, as an integer, so the record must stay alive at least
    // until this call returns.
    Send(message, code, reinterpret_cast<intptr_t>(record));
}

void CCheckPageKit::Send(plat::UINT message, int code, intptr_t value)
{
    if (m_pFrame)
        m_pFrame->SendMessage(message, plat::WPARAM(code), plat::LPARAM(value));
}

void CCheckPageKit::TakeFrameOfSheet(const plat::CPropertySheet* sheet)
{
    // A null sheet, a sheet without a parent and a parent of another class all give null, so an
    // earlier frame is never kept by mistake.
    m_pFrame = sheet ? dynamic_cast<plat::Window*>(sheet->parentWidget()) : nullptr;
}

bool CCheckPageKit::WaitStillBusy(double seconds)
{
    halvorsk::Wait(seconds);
    // The flag is read after the wait because handlers run during it may have cleared it; a page
    // that never set it gets false too.
    return m_bBusy != 0;
}

bool CCheckPageKit::StartPageTimer(unsigned periodMs)
{
    m_nTimerId = m_page.SetTimer(kPageTimer, periodMs);
    m_nSpin = 0;
    return m_nTimerId != 0;
}

void CCheckPageKit::KillPageTimer()
{
    // A second kill does nothing. The zeroed id also makes TurnSpinner refuse a tick that arrives
    // after the kill.
    if (m_nTimerId)
        m_page.KillTimer(m_nTimerId);
    m_nTimerId = 0;
}

bool CCheckPageKit::TurnSpinner(plat::UINT_PTR eventId, int staticId)
{
    // The test for 0 matters once the timer is killed: an event with id 0 would otherwise match.
    if (eventId != m_nTimerId || m_nTimerId == 0)
        return false;
    m_page.SetDlgItemText(staticId, QString::fromLatin1(kSpinner[m_nSpin % 4]));
    ++m_nSpin;
    // With pastFour the counter runs 0 to 4, and 4 % 4 picks "|" again, so a round takes five
    // ticks; with modFour it runs 0 to 3 and takes four.
    if (m_spinWrap == SpinWrap::pastFour ? m_nSpin > 4 : m_nSpin >= 4)
        m_nSpin = 0;
    return true;
}

bool CCheckPageKit::AutoRange(plat::UINT meter, double value, int code, double settleSeconds)
{
    const bool current = code == CMD_READ_I;
    int range = current ? m_records.MeterCurrentRange(meter) : m_records.MeterRange(meter);
    // When no step is needed, nothing is sent and no time is spent waiting, and the caller may use
    // its reading.
    if (!halvorsk::CalcPredelAuto(meter, value, range, unsigned(code)))
        return false;
    SendMessageToFrame(meter, current ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, range);
    halvorsk::Wait(settleSeconds);
    // True reports only that the range moved, not that the page is still busy after the settling.
    return true;
}

void CCheckPageKit::SwitchOff(std::initializer_list<plat::UINT> instruments)
{
    for (plat::UINT message : instruments)
        SendMessageToFrame(message, CMD_OFF, message == UM_RELAYS ? 0 : CMD_OFF);
}

plat::BOOL CCheckPageKit::CreateContactOverControl(contact::CContact* contact, plat::UINT id)
{
    contact->Create(&m_page, 0);
    contact->setEnabled(true);
    contact->show();
    return PlaceOver(contact, id);
}

plat::BOOL CCheckPageKit::CreateGraphOverControl(graph::CGraphWnd* graph, plat::UINT id)
{
    graph->Create(&m_page, 0);
    graph->show();
    return PlaceOver(graph, id);
}

plat::BOOL CCheckPageKit::CreateHiddenGraphOverControl(graph::CGraphWnd* graph, plat::UINT id)
{
    const plat::BOOL placed = CreateGraphOverControl(graph, id);
    // Hidden last, because the call above shows the graph; this happens even when the placeholder
    // is missing.
    graph->hide();
    return placed;
}

plat::BOOL CCheckPageKit::PlaceOver(QWidget* widget, plat::UINT id)
{
    // Tested before the rectangle is asked for; the callers have already created the widget by
    // then, so FALSE means only that it was not moved.
    if (!m_page.GetDlgItem(int(id)))
        return plat::FALSE;
    const plat::CRect r = m_page.GetItemRect(int(id));
    widget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    widget->raise();
    widget->update();
    return plat::TRUE;
}

plat::BOOL CCheckPageKit::ShowModelPicture(plat::UINT id, unsigned firstBitmap, unsigned newerBitmap)
{
    // The cast covers both a missing control and one of another kind.
    auto* picture = dynamic_cast<plat::CPictureStatic*>(m_page.GetDlgItem(int(id)));
    if (!picture)
        return plat::FALSE;
    // With firstBitmap 200 and newerBitmap 0 the newer model gets 201; with newerBitmap 350 it
    // gets 350.
    const unsigned newer = newerBitmap != 0 ? newerBitmap : firstBitmap + 1;
    const QPixmap bitmap = plat::LoadPicture(plat::ResourceName(m_records.NewHfModel() ? newer : firstBitmap));
    if (bitmap.isNull())
        return plat::FALSE;
    picture->setAlignment(Qt::AlignCenter);
    // Scaled to the static's size at this moment: a 200x100 bitmap in a 100x100 static becomes
    // 100x50, centred by the alignment set above.
    return picture->SetBitmap(bitmap.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QWidget* CCheckPageKit::NewPictureStatic(QWidget* parent) { return new plat::CPictureStatic(parent); }
