// The dangerous-voltage window's template, its position under the "Attention" key and its
// closing, which it leaves to the frame.
#include "Attention.h"

#include "include/HollcarnAppBase.h"
#include "platform/window.h"
#include "RegistryHelpers.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/statictext.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr plat::UINT IDD_ATTENTION = 250;
constexpr int IDC_CAPTION = 1015, IDC_PICTURE = 1017, IDC_DC = 1018, IDC_HF = 1019, IDC_LF = 1020;
constexpr int kAttentionKey = 9;  // entry of tagSetup.m_szWndKey
constexpr char kDialogWindowKey[] = "software\\Talvirex\\Zemil KLD\\dialog window\\";

// Bitmap 231: a yellow warning triangle with a lightning flash.
QPixmap WarningPicture()
{
    QPixmap picture(64, 58);
    // A new QPixmap has undefined content, so it is filled before painting; transparent lets the
    // window's background show around the triangle.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 220, 0));
    painter.drawPolygon(QPolygonF({QPointF(32, 3), QPointF(61, 55), QPointF(3, 55)}));
    // The flash is drawn without the outline pen, whose width of 3 would thicken its narrow
    // points.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({QPointF(36, 17), QPointF(24, 38), QPointF(32, 38), QPointF(27, 51),
                                   QPointF(41, 31), QPointF(33, 31), QPointF(38, 17)}));
    return picture;
}

QLabel* ValueField(QWidget* parent)
{
    // The minimum width keeps the column from collapsing while the field holds only a space.
    auto* field = new QLabel(" ", parent);
    field->setMinimumWidth(90);
    QFont font = field->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    field->setFont(font);
    return field;
}

}  // namespace

CAttention::CAttention(const CHollcarnAppBase& app, plat::Window& frame, QWidget* parent)
    : halvorsk::CDialogM(IDD_ATTENTION, parent), m_app(app), m_frame(frame)
{
    setWindowTitle("Внимание");
}

int CAttention::Create()
{
    // The guard has to stay a named local: it must live until CreateModeless has returned, so that
    // the window is made from the host's own resources.
    plat::ResourceModuleGuard own("hollcarn");
    return CreateModeless("CAttention") ? 1 : 0;
}

// Adds the controls under the ids by which the other methods reach them, and sets m_pCaption,
// which OnInitDialog uses without a null check. The widgets get this window as parent, so Qt
// deletes them with it and the member pointers own nothing.
void CAttention::BuildTemplate()
{
    auto* grid = new QGridLayout(this);
    m_pCaption = AddControl(IDC_CAPTION, new plat::CStaticText(this, 2));
    m_pCaption->setMinimumSize(420, 36);
    m_pCaption->SetText("Внимание на выходе опасное напряжение !!!", false);
    grid->addWidget(m_pCaption, 0, 0, 1, 3);
    m_pPicture = AddControl(IDC_PICTURE, new QLabel(this));
    m_pPicture->setPixmap(WarningPicture());
    grid->addWidget(m_pPicture, 1, 0, 3, 1, Qt::AlignCenter);
    const char* const labels[3] = {"U DC         = ", "U Hi gen    = ", "U Low gen = "};
    QLabel** fields[3] = {&m_pDcLevel, &m_pHfLevel, &m_pLfLevel};
    const int ids[3] = {IDC_DC, IDC_HF, IDC_LF};
    // Grid row 0 is the caption, so field i goes to row 1 + i: DC in 1, HF in 2, LF in 3, beside
    // the picture that spans these three rows. Labels, fields and ids must keep the same order.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(labels[i], this), 1 + i, 1);
        *fields[i] = AddControl(ids[i], ValueField(this));
        grid->addWidget(*fields[i], 1 + i, 2);
    }
    grid->addWidget(AddControl(plat::IDOK, new QPushButton("OK", this)), 4, 0, 1, 3, Qt::AlignCenter);
}

std::string CAttention::WindowKey() const
{
    // Reads the setup record at each call, so m_app and its m_pSetup must still be valid when the
    // window is destroyed.
    return m_app.m_pSetup->m_szWndKey[kAttentionKey].Text();
}

plat::BOOL CAttention::OnInitDialog()
{
    // Takes the same registry path and key as OnDestroy; the two must stay alike for a stored
    // position to be found at the next opening.
    halvorsk::SetDialogPos(this, kDialogWindowKey, WindowKey().c_str());
    halvorsk::CDialogM::OnInitDialog();
    m_pCaption->SetFontBold(true, false);
    m_pCaption->SetTextColor(plat::RGB(255, 255, 0), false);
    m_pCaption->SetBkColor(plat::RGB(255, 0, 0));
    // The fields stay blank until the first ShowLevels.
    for (int id : {IDC_DC, IDC_HF, IDC_LF})
        SetDlgItemText(id, " ");
    return plat::TRUE;
}

// Rounds to two decimals and pads to six characters: 123.456 gives "123.46" and 5 gives "5.00"
// after two spaces.
void CAttention::ShowLevels(double dcLevel, double hfLevel, double lfLevel)
{
    SetDlgItemText(IDC_DC, QString::fromStdString(plat::Format("%6.2f В", dcLevel)));
    SetDlgItemText(IDC_HF, QString::fromStdString(plat::Format("%6.2f В", hfLevel)));
    SetDlgItemText(IDC_LF, QString::fromStdString(plat::Format("%6.2f В", lfLevel)));
}

plat::BOOL CAttention::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The low word holds the control id. OK is taken here and goes to OnOK; other commands keep
    // the base class's handling.
    if (plat::LOWORD(wParam) != plat::IDOK)
        return halvorsk::CDialogM::OnCommand(wParam, lParam);
    OnOK();
    return plat::TRUE;
}

// Does not call the base class, so the window stays up until the frame takes it away. The message
// is posted, not sent, so this handler has returned before the frame acts on the window.
void CAttention::OnOK()
{
    m_frame.PostMessage(UM_DANGER_WINDOW, CMD_OPEN_WINDOW, 0);
}

// Posts the same message as OnOK, so the frame handles both ways of closing alike.
void CAttention::OnCancel()
{
    m_frame.PostMessage(UM_DANGER_WINDOW, CMD_OPEN_WINDOW, 0);
}

void CAttention::OnDestroy()
{
    halvorsk::GetDialogPos(this, kDialogWindowKey, WindowKey().c_str(), 0);
}
