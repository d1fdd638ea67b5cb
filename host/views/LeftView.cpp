// The mode tree's items, the run messages its items send, the selection shown in the help view,
// the calibrator's answers and the items that follow the instrument model.
#include "LeftView.h"

#include "commands/CalibratorPort.h"
#include "HollcarnView.h"
#include "RegistryHelpers.h"
#include "TreeImages.h"
#include "ZemilMessages.h"
#include "include/HollcarnAppBase.h"
#include "include/MainFrameBase.h"
#include "platform/ipc.h"
#include "platform/resources.h"

#include <QBitmap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

#include <initializer_list>
#include <utility>

namespace {

constexpr int modeRole = Qt::UserRole;

// The modes at the root before the calibration group, with their image pairs.
constexpr std::pair<unsigned, int> rootModes[] = {
    {32798, 4}, {32796, 6}, {32819, 8}, {32905, 10}, {32906, 12}, {32907, 12},
};
constexpr unsigned testModes[] = {32802, 32803, 32804, 32806};

}  // namespace

CLeftView::CLeftView(CHollcarnAppBase& app, CMainFrameBase& mainFrame, plat::HWND parentFrame,
                     QWidget* parent)
    : QTreeWidget(parent), m_app(app), m_mainFrame(mainFrame), m_hParentFrame(parentFrame)
{
    setHeaderHidden(true);
    // An item wider than the pane is never cut short: the column takes the widest item and the
    // pane scrolls across to it.
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setRootIsDecorated(true);
    setDragEnabled(false);
    setIconSize(QSize(32, 16));
    QPalette colours = palette();
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnSelectionChanged(current); });
    Create("CLeftView", "", parentFrame);
    AttachWidget(this);
}

void CLeftView::SetPanes(plat::HWND parentFrame, plat::HWND rightPane)
{
    m_hParentFrame = parentFrame;
    m_hRightPane = rightPane;
}

void CLeftView::OnInitialUpdate()
{
    if (topLevelItemCount() > 0)
        return;
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int n = 0; n < treeImageCount; ++n) {
        QPixmap image = plat::LoadPicture(IDB_TREE_FIRST + unsigned(n));
        if (!image.isNull())
            image.setMask(image.createMaskFromColor(Qt::white));
        m_imageList.push_back(image);
    }
    for (auto [modeId, image] : rootModes)
        InsertItem(nullptr, -1, modeId, image, true);

    QTreeWidgetItem* calibration = InsertItem(nullptr, -1, ID_GROUP_CALIBRATION, 4, true);
    const bool above200 = m_app.m_bPriborNew200 != 0;
    for (unsigned modeId : {32807u, 32808u, 32809u, 32810u,
                            unsigned(above200 ? ID_CALIBR_LGEN_PRECISE : ID_CALIBR_LGEN),
                            unsigned(above200 ? ID_CALIBR_DC_15V : ID_CALIBR_OPERTOK),
                            unsigned(ID_CALIBR_ZGEN_HF)})
        InsertItem(calibration, -1, modeId, 4, false);
    if (!m_app.m_pSetup->m_bNewHF25) {
        InsertItem(calibration, -1, ID_CALIBR_ZGEN_LF, 4, false);
        InsertItem(calibration, -1, ID_CALIBR_ZGEN_MULT, 4, false);
    }

    QTreeWidgetItem* tests = InsertItem(nullptr, -1, ID_GROUP_TESTS, 0, true);
    for (unsigned modeId : testModes)
        InsertItem(tests, -1, modeId, 0, false);

    QTreeWidgetItem* special = InsertItem(nullptr, -1, ID_GROUP_SPECIAL, 2, true);
    InsertSpecialPrograms(special);
    tests->setExpanded(true);
    special->setExpanded(true);
}

// One item per "Special" entry, in subkey order, until an entry cannot be read.
void CLeftView::InsertSpecialPrograms(QTreeWidgetItem* group)
{
    std::string title, prog, description;
    unsigned long id = 0;
    for (unsigned long n = 1; halvorsk::GetZiduProgramParam(n, title, prog, description, id) == 0; ++n) {
        // An ID too large for a mode id stays beyond the programs' range instead of wrapping
        // round onto another mode.
        unsigned modeId = id > 0xFFFFFFFFul - ID_FIRST_PROGRAM ? 0xFFFFFFFFu : unsigned(ID_FIRST_PROGRAM + id);
        InsertItem(group, -1, modeId, 2, true, title);
    }
}

// An item at `position` (the end when -1) of `parent` (the root when null), with the text of its
// mode id unless one is given.
QTreeWidgetItem* CLeftView::InsertItem(QTreeWidgetItem* parent, int position, unsigned modeId, int image,
                                       bool bold, const std::string& text)
{
    auto* item = new QTreeWidgetItem;
    if (!parent)
        insertTopLevelItem(position < 0 ? topLevelItemCount() : position, item);
    else
        parent->insertChild(position < 0 ? parent->childCount() : position, item);
    SetItemMode(item, modeId);
    if (!text.empty())
        item->setText(0, QString::fromStdString(text));
    item->setIcon(0, ImagePair(image));
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
    item->setForeground(0, parent ? QColor(0, 0, 0) : QColor(0, 0, 255));
    return item;
}

QIcon CLeftView::ImagePair(int image) const
{
    QIcon icon;
    if (image + 1 < int(m_imageList.size())) {
        icon.addPixmap(m_imageList[size_t(image)], QIcon::Normal);
        icon.addPixmap(m_imageList[size_t(image) + 1], QIcon::Selected);
    }
    return icon;
}

void CLeftView::SetItemMode(QTreeWidgetItem* item, unsigned modeId)
{
    item->setData(0, modeRole, modeId);
    item->setText(0, QString::fromStdString(plat::LoadString(modeId)));
}

unsigned CLeftView::ModeId(const QTreeWidgetItem* item)
{
    return item ? item->data(0, modeRole).toUInt() : 0;
}

QTreeWidgetItem* CLeftView::FindItem(unsigned modeId) const
{
    for (QTreeWidgetItemIterator it(const_cast<CLeftView*>(this)); *it; ++it)
        if (ModeId(*it) == modeId)
            return *it;
    return nullptr;
}

plat::UINT CLeftView::RunMessageOf(unsigned modeId)
{
    switch (modeId) {
    case 32796: case 32819: case 32905: case 32906: case 32907:
        return UM_RUN_MEASURE;
    case 32802: case 32803: case 32804: case 32805: case 32806:
        return UM_RUN_TEST;
    case 32807: case 32808: case 32809: case 32810: case 32811: case 32812: case 32813:
    case 32814: case 32815: case 32816: case 32820: case 32910:
        return UM_RUN_CALIBR;
    case ID_MANUAL:
        return UM_RUN_PROGRAM;
    default:
        return modeId >= ID_FIRST_PROGRAM && modeId <= ID_LAST_PROGRAM ? UM_RUN_PROGRAM : 0;
    }
}

void CLeftView::SendTreeCommand(unsigned modeId)
{
    plat::UINT message = RunMessageOf(modeId);
    if (message && m_hParentFrame)
        plat::SendMessage(m_hParentFrame, message, modeId, 0);
}

void CLeftView::OnSelectionChanged(QTreeWidgetItem* current)
{
    if (current && m_hRightPane)
        plat::SendMessage(m_hRightPane, plat::WM_COMMAND, ID_TREE_SELECTION, ModeId(current));
}

// Walks the calibration group: the DC source pair and the LF generator pair take the model's
// mode, and the master-generator items of the narrow band go with the wide band and come back
// after the HF master generator.
void CLeftView::AdaptToDcSourceModel(double lfGenUMax, bool newHF25)
{
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < topLevelItemCount() && !group; ++i)
        if (ModeId(topLevelItem(i)) == ID_GROUP_CALIBRATION)
            group = topLevelItem(i);
    if (!group)
        return;
    const bool above10 = lfGenUMax > 10;
    QTreeWidgetItem* zgenHF = nullptr;
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* item = group->child(i);
        switch (ModeId(item)) {
        case ID_CALIBR_ZGEN_HF: zgenHF = item; break;
        case ID_CALIBR_OPERTOK: case ID_CALIBR_DC_15V:
            SetItemMode(item, above10 ? ID_CALIBR_OPERTOK : ID_CALIBR_DC_15V);
            break;
        case ID_CALIBR_LGEN: case ID_CALIBR_LGEN_PRECISE:
            SetItemMode(item, above10 ? ID_CALIBR_LGEN : ID_CALIBR_LGEN_PRECISE);
            break;
        case ID_CALIBR_ZGEN_LF: case ID_CALIBR_ZGEN_MULT:
            if (newHF25) {
                delete group->takeChild(i);
                --i;
            }
            break;
        }
    }
    if (newHF25)
        return;
    for (unsigned modeId : {unsigned(ID_CALIBR_ZGEN_MULT), unsigned(ID_CALIBR_ZGEN_LF)})
        if (!FindItem(modeId))
            InsertItem(group, zgenHF ? group->indexOfChild(zgenHF) + 1 : -1, modeId, 4, false);
}

plat::LRESULT CLeftView::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    switch (message) {
    case UM_CALIBRATOR_LINE:
        m_mainFrame.m_strCalibratorReply = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return 0;
    case plat::WM_COMMAND:
        if ((wParam & 0xFFFF) == ID_FILE_PRINT_PREVIEW) {
            if (m_hRightPane)
                plat::SendMessage(m_hRightPane, plat::WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
            return 0;
        }
        break;
    }
    return plat::Window::WindowProc(message, wParam, lParam);
}

// The right button neither selects nor opens anything.
void CLeftView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CLeftView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

// A double click on an item's row starts its mode; a group still opens or closes after it.
void CLeftView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton)
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
            SendTreeCommand(ModeId(item));
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CLeftView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    header()->setMinimumSectionSize(viewport()->width());
}

void CLeftView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem())
        SendTreeCommand(ModeId(currentItem()));
    QTreeWidget::keyPressEvent(event);
}
