// The attention dialog's template, its banner and its cancel flag.
#include "Attention_Calibration.h"

#include "CalibrationPictures.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"
#include "platform/statictext.h"

#include <QLabel>
#include <QProgressBar>

namespace calibframe {

namespace {

using plat::DialogControl;

// Builds one progress window for two uses, calibration and verification, which differ in template
// id, banner text and banner id. The run creates it modeless, fills the text lines and the bar,
// and polls the cancel flag between its steps. Cancelling only raises flags, so the window stays
// until its owner closes it.
enum : int { IDC_PICTURE = 1012, IDC_TEXT1 = 1010, IDC_TEXT2 = 1009, IDC_TEXT3 = 1011,
             IDC_TEXT4 = 1120, IDC_PROGRESS = 1173 };

QWidget* MakeBanner(QWidget* parent) { return new plat::CStaticText(parent, 2); }
QWidget* MakeProgress(QWidget* parent) { return new QProgressBar(parent); }

// The banner's id is the variant's.
const plat::DialogTemplate kAttentionTemplate = {310, 120, {
    {DialogControl::custom, 0, {6, 6, 298, 18}, "", nullptr, 0, MakeBanner},
    {DialogControl::label, IDC_PICTURE, {6, 30, 40, 40}, ""},
    {DialogControl::label, IDC_TEXT1, {52, 30, 252, 10}, ""},
    {DialogControl::label, IDC_TEXT2, {52, 42, 252, 10}, ""},
    {DialogControl::label, IDC_TEXT3, {52, 54, 252, 10}, ""},
    {DialogControl::label, IDC_TEXT4, {52, 66, 252, 10}, ""},
    {DialogControl::custom, IDC_PROGRESS, {6, 82, 298, 12}, "", nullptr, 0, MakeProgress},
    {DialogControl::button, plat::IDCANCEL, {125, 100, 60, 14}, "Прервать"},
}};

}  // namespace

// The variant is copied, but ownerStop is kept as a bare pointer and written on cancel, so a
// non-null target must outlive the dialog.
CAttention_Calibration::CAttention_Calibration(QWidget* parent, AttentionVariant variant, int* ownerStop)
    : halvorsk::CDialogM(variant.templateId, parent), m_variant(variant), m_pOwnerStop(ownerStop)
{
    setWindowTitle("Внимание");
}

void CAttention_Calibration::BuildTemplate()
{
    // The shared template is constant, so a copy receives the banner id. This relies on the banner
    // being the first item.
    plat::DialogTemplate variant = kAttentionTemplate;
    variant.items.front().id = m_variant.bannerId;
    plat::BuildDialogTemplate(*this, variant);
    // OnInitDialog uses both pointers without a null check, so they have to be set here, after the
    // controls exist.
    m_pBanner = Item<plat::CStaticText>(m_variant.bannerId);
    m_pProgress = Item<QProgressBar>(IDC_PROGRESS);
    if (auto* picture = Item<QLabel>(IDC_PICTURE))
        picture->setPixmap(AttentionPicture());
}

int CAttention_Calibration::CreateModeless()
{
    const plat::BOOL created = halvorsk::CDialogM::CreateModeless("CAttention_Calibration");
    // A new window starts with the flag down, even if the previous one on this object was
    // cancelled.
    m_bCancel = 0;
    return created ? 1 : 0;
}

void CAttention_Calibration::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, IDC_TEXT1, m_strText1);
    plat::DDX_Text(pDX, IDC_TEXT2, m_strText2);
    plat::DDX_Text(pDX, IDC_TEXT3, m_strText3);
    plat::DDX_Text(pDX, IDC_TEXT4, m_strText4);
}

plat::BOOL CAttention_Calibration::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    m_pBanner->SetText(m_variant.banner, false);
    m_pBanner->SetFontBold(true, false);
    m_pBanner->SetTextColor(plat::RGB(255, 255, 0), false);
    m_pBanner->SetBkColor(plat::RGB(255, 0, 0), true);
    m_pProgress->setValue(0);
    m_bCancel = 0;
    return plat::TRUE;
}

void CAttention_Calibration::OnCancel()
{
    // The base handler isn't called, so the window remains open while the run finishes its current
    // step and notices the flag.
    m_bCancel = 1;
    if (m_pOwnerStop)
        *m_pOwnerStop = 1;
}

}  // namespace calibframe
