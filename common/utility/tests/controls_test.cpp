// The coloured and owner-drawn controls: their states, the colours they paint at computed
// points, and a picture of them all (tessaprim_controls.png in the test's folder).
#include "ColorCheckButton.h"
#include "ColorCheckListBox.h"
#include "ColorListCtrl.h"
#include "ColorTreeCtrl.h"
#include "IconComboBox.h"
#include "MyBitmapButtonCheck.h"

#include "platform/resources.h"
#include "platform/window.h"
#include "TestPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace tessaprim;
using plat::CRect;

// Encodes in memory, so a picture can be registered as a resource without a file on disk. QBuffer
// writes into `bytes`, which is then copied out byte by byte.
std::vector<uint8_t> Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// An RGB32 image is opaque, so its pixels compare directly with qRgb values. Without `draw` the
// result is a plain area of one colour.
QImage Filled(int w, int h, QColor colour, const std::function<void(QPainter&)>& draw = {})
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    if (draw) {
        // The painter lives in this block only, so painting has ended before the image is
        // returned.
        QPainter painter(&image);
        draw(painter);
    }
    return image;
}

constexpr unsigned STRIP_ID = 301, ICON_ID = 302;

// Three 16 x 16 images on white: a red square, a green disc, a blue triangle.
QImage Strip()
{
    // Image i takes x from 16 * i to 16 * i + 15, so the triangle of image 2 lies between 33 and
    // 47. Painting is not antialiased by default, which leaves pure colours for the exact pixel
    // checks below.
    return Filled(48, 16, Qt::white, [](QPainter& p) {
        p.fillRect(2, 2, 12, 12, Qt::red);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::darkGreen);
        p.drawEllipse(17, 1, 14, 14);
        p.setBrush(Qt::blue);
        p.drawPolygon(QPolygon({{33, 14}, {40, 1}, {47, 14}}));
    });
}

// Safe to call from several tests: the static local is built on the first call only and lasts
// until the program ends, so the names and ids are registered once.
void RegisterPictures()
{
    static const plat::ResourceRegistration registration("controlstests", plat::ModuleKind::library,
        [](plat::ResourceModule& m) {
            // The names are the button's text followed by a state suffix. There is no "OKU", and
            // the button test counts on that when it asks for the other state.
            m.Resource("PNG", "OKD", Png(Filled(40, 24, QColor(0, 160, 0))));
            m.Resource("PNG", "OKF", Png(Filled(40, 24, QColor(0, 200, 255))));
            m.Resource("PNG", "OKXD", Png(Filled(40, 24, QColor(150, 150, 150))));
            m.Resource("PNG", STRIP_ID, Png(Strip()));
            // The black square covers 8 to 23 in both directions and leaves an orange border 8
            // pixels wide, so border and middle can be probed apart.
            m.Resource("PNG", ICON_ID, Png(Filled(32, 32, QColor(255, 128, 0), [](QPainter& p) {
                p.fillRect(8, 8, 16, 16, Qt::black);
            })));
        });
}

// Each channel is compared by itself and the limit is inclusive: with a tolerance of 40, a red of
// 215 is near 255 and 214 is not.
bool Near(QRgb pixel, QColor colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Whether some pixel of the area is near the colour.
bool Shows(const QImage& image, QRect area, QColor colour, int tolerance = 40)
{
    // Clipping keeps pixel() within the image. If nothing of the area is left, the loops do not
    // run and the answer is false.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Near(image.pixel(x, y), colour, tolerance))
                return true;
    return false;
}

// grab() renders the widget anew, whether or not it is on screen, so a state changed without a
// repaint still shows. The conversion gives the pixels the full alpha that qRgb() has, which the
// exact comparisons need.
QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A dialog that is a window of the message layer and keeps the messages it gets.
class MessageDialog : public QWidget, public plat::Window {
public:
    // Records only messages from WM_USER up, so system messages do not disturb the comparison with
    // the expected list. Each message still goes on to the default handling.
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message >= plat::WM_USER)
            got.push_back(message);
        return DefWindowProc(message, wParam, lParam);
    }
    std::vector<unsigned> got;
};

TEST(ColorCheckButton, ClickTogglesAndPostsTheControlIdToTheParent)
{
    // Declared before the dialog, so the directory outlives it and is deleted last.
    QTemporaryDir runtime;
    qputenv("ZEMIL_RUNTIME_DIR", runtime.path().toUtf8());
    MessageDialog dialog;
    ASSERT_TRUE(dialog.Create("TestDialog", "dialog"));
    // Declared after its parent and therefore destroyed first. A Qt parent deletes the children it
    // still has, which must not happen to an object on the stack.
    CColorCheckButton button("Канал", 1234, &dialog);
    EXPECT_EQ(button.GetCheckMy(), 1);
    EXPECT_EQ(button.GetColor(), 0xFFFFFFu);
    button.click();
    EXPECT_EQ(button.GetCheckMy(), 0);
    EXPECT_FALSE(button.isChecked());
    EXPECT_TRUE(dialog.got.empty());  // posted, not sent
    // The message waits in a queue, so events have to be processed before it arrives. The loop
    // stops at the first message or after 20 rounds; a message that never comes fails the next
    // check instead of hanging the test.
    for (int i = 0; i < 20 && dialog.got.empty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Comparing the whole list also proves that one click posts exactly one message, whose number
    // is the control's id.
    EXPECT_EQ(dialog.got, std::vector<unsigned>{1234});
    button.click();
    EXPECT_EQ(button.GetCheckMy(), 1);
    dialog.DestroyWindow();
}

TEST(ColorCheckButton, SquareIsPaintedInItsColourWithABlackMark)
{
    CColorCheckButton button("Фаза A", 1);
    button.resize(120, 20);
    // Colours are written as 0x00BBGGRR, so 0x0000FF is red and must appear as qRgb(255, 0, 0).
    button.SetColor(0x0000FF);
    const CRect r = button.SquareRect();  // (2, 2, 19, 19)
    EXPECT_EQ(r, CRect(2, 2, 19, 19));
    // The square is 17 wide and high. The corner point is (4, 4), clear of the mark; the mark is
    // probed at 2 + 17 * 42 / 100 = 9 and 2 + 17 * 72 / 100 = 14 in whole numbers.
    const QPoint corner(r.left + 2, r.top + 2);
    const QPoint mark(r.left + r.Width() * 42 / 100, r.top + r.Height() * 72 / 100);
    QImage checked = Grab(button);
    EXPECT_EQ(checked.pixel(corner), qRgb(255, 0, 0));
    EXPECT_LT(qGray(checked.pixel(mark)), 80);
    button.SetCheckMy(0);  // no repaint now; the next paint shows it
    QImage unchecked = Grab(button);
    EXPECT_EQ(unchecked.pixel(mark), qRgb(255, 0, 0));
    // The search starts at x = 23, right of the square, so the mark cannot be taken for text. The
    // wide tolerance allows for smoothed letters that never reach full black.
    EXPECT_TRUE(Shows(unchecked, QRect(r.right + 4, 0, 100, 20), Qt::black, 90));  // the label
}

TEST(MyBitmapButtonCheck, PicturesAreNamedAfterTheTextAndTheState)
{
    RegisterPictures();
    CMyBitmapButtonCheck button("OK");
    // A result of 1 means the pictures were found. The button then takes the size of its picture,
    // and the colour checked next is that of "OKD".
    EXPECT_EQ(button.AutoLoad1(1, nullptr, 1), 1);
    EXPECT_EQ(button.size(), QSize(40, 24));
    EXPECT_EQ(Grab(button).pixel(20, 12), qRgb(0, 160, 0));
    // Disabling alone switches to the grey "OKXD" picture, without loading again.
    button.setEnabled(false);
    EXPECT_EQ(Grab(button).pixel(20, 12), qRgb(150, 150, 150));
    EXPECT_EQ(button.AutoLoad1(1, nullptr, 0), 0);  // OKU is missing
}

TEST(ColorCheckListBox, ItemsAreWrittenInTheirColours)
{
    CColorCheckListBox list;
    list.resize(200, 120);
    EXPECT_EQ(list.AddString("чёрный без цвета"), 0);
    EXPECT_EQ(list.AddString("КРАСНЫЙ", 0x0000FF), 1);
    // Inserting at the front moves the earlier rows down: green is now row 0, the uncoloured one
    // row 1 and red row 2. The indices below follow this order.
    EXPECT_EQ(list.InsertString(0, "ЗЕЛЁНЫЙ", 0x00A000), 0);
    // Index 9 is beyond the three rows, so the call is refused rather than appending at the end.
    EXPECT_EQ(list.InsertString(9, "нет"), CColorCheckListBox::LB_ERR);
    EXPECT_EQ(list.GetItemData(1), 0u);
    EXPECT_EQ(list.GetItemData(2), 0x0000FFu);
    list.show();
    const auto row = [&list](int i) { return list.visualItemRect(list.item(i)); };
    // The viewport is grabbed, not the list, because visualItemRect() gives viewport coordinates;
    // the frame would shift the rows.
    QImage image = Grab(*list.viewport());
    EXPECT_TRUE(Shows(image, row(0), QColor(0, 160, 0), 30));
    EXPECT_TRUE(Shows(image, row(1), Qt::black, 30));
    EXPECT_TRUE(Shows(image, row(2), Qt::red, 30));
    // The green of row 0 must not carry over to later rows.
    EXPECT_FALSE(Shows(image, row(2), QColor(0, 160, 0), 30));
    list.SetItemColor(2, 0xFF0000);
    image = Grab(*list.viewport());
    EXPECT_TRUE(Shows(image, row(2), Qt::blue, 30));
    // The disabled state overrides the item's own colour: the blue set just before disappears and
    // grey text takes its place.
    list.Enable(2, false);
    image = Grab(*list.viewport());
    EXPECT_FALSE(Shows(image, row(2), Qt::blue, 60));
    EXPECT_TRUE(Shows(image, row(2), QColor(0x80, 0x80, 0x80), 16));
}

TEST(ColorListCtrl, RowsTakeTheirDataAsBackgroundOnlyInColourMode)
{
    CColorListCtrl list;
    list.resize(260, 120);
    list.InsertColumn(0, "Канал", 120);
    list.InsertColumn(1, "Уровень", 100);
    list.InsertItem(0, "1");
    list.SetItemText(0, 1, "-10 дБ");
    list.SetItemData(0, 0x80FFFF);  // light yellow
    list.show();
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    // The point is 100 pixels into a first column 120 wide, well past the short text "1", so it
    // shows pure background.
    const QPoint blank(row.left() + 100, row.center().y());
    EXPECT_EQ(Grab(*list.viewport()).pixel(blank), list.palette().color(QPalette::Base).rgb());
    // The data was set earlier and had no effect on the painting until now. 0x80FFFF reads as blue
    // 0x80, green 0xFF, red 0xFF.
    list.SetUseColorMode(1);
    EXPECT_EQ(Grab(*list.viewport()).pixel(blank), qRgb(0xFF, 0xFF, 0x80));
}

TEST(ColorTreeCtrl, UnselectedItemsOnTheTreesColour)
{
    CColorTreeCtrl tree;
    tree.resize(200, 150);
    auto* root = new QTreeWidgetItem(QStringList("Проверки"));
    tree.addTopLevelItem(root);
    auto* child = new QTreeWidgetItem(root, QStringList("Канал 1"));
    root->setExpanded(true);
    tree.SetColor(0xE0FFE0);
    tree.show();
    child->setSelected(true);
    const QImage image = Grab(*tree.viewport());
    // The points 3 pixels from the right end of the rows lie past the short texts, so they show
    // the row's background alone.
    const QRect rootRow = tree.visualItemRect(root), childRow = tree.visualItemRect(child);
    EXPECT_EQ(image.pixel(rootRow.right() - 3, rootRow.center().y()), qRgb(0xE0, 0xFF, 0xE0));
    // The selected row keeps the palette's highlight instead of the tree's colour. The Active
    // group is named because the expected colour is the active one, whatever the state of the
    // window.
    EXPECT_EQ(image.pixel(childRow.right() - 3, childRow.center().y()),
              tree.palette().color(QPalette::Active, QPalette::Highlight).rgb());
    EXPECT_EQ(image.pixel(100, 140), qRgb(0xE0, 0xFF, 0xE0));  // the control's background
}

TEST(IconComboBox, IconsSelectionAndDeletion)
{
    RegisterPictures();
    QTemporaryDir dir;
    const QString icon = dir.filePath("probe.png"), text = dir.filePath("notes.txt");
    Filled(16, 16, Qt::magenta).save(icon);
    QFile file(text);
    file.open(QIODevice::WriteOnly);
    file.write("no picture here");
    // Closing writes the text out, so the combo box finds a real file that holds no picture.
    file.close();

    CIconComboBox combo;
    EXPECT_EQ(combo.AddIcon(text), -1);
    EXPECT_EQ(combo.count(), 0);
    // An empty box has no first item to fall back to, so the same call that gives 0 further down
    // gives CB_ERR here.
    EXPECT_EQ(combo.SelectIcon("missing"), CIconComboBox::CB_ERR);
    EXPECT_EQ(combo.AddIcon(icon), 0);
    EXPECT_EQ(combo.itemText(0), icon);
    EXPECT_EQ(combo.AddIcon(ICON_ID, "resource"), 1);
    // No resource has the id 999, so nothing is added, and the count of 2 checked below confirms
    // it.
    EXPECT_EQ(combo.AddIcon(999u, "none"), -1);
    EXPECT_EQ(combo.SelectIcon("resource"), 1);
    EXPECT_EQ(combo.SelectIcon("missing"), 0);  // falls back to the first item
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.DeleteIcon("missing"), CIconComboBox::CB_ERR);  // no fallback here
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.DeleteIcon("resource"), 1);
    plat::MEASUREITEMSTRUCT measure{0, 0, 0};
    combo.MeasureItem(&measure);
    // The icon's 32 pixels plus 2. Image mode follows the same rule with its 16 pixel images and
    // gives 18.
    EXPECT_EQ(measure.itemHeight, 34);
}

// Draws item `id` of the combo box into a 120 x 40 image.
QImage DrawnItem(CIconComboBox& combo, int id, bool selected)
{
    // Grey differs from what the combo box paints, so a pixel that is still grey was not touched
    // by DrawItem().
    QImage image = Filled(120, 40, Qt::gray);
    QPainter painter(&image);
    plat::CDC dc(&painter);
    plat::DRAWITEMSTRUCT item{id, plat::ODA_DRAWENTIRE, selected ? plat::ODS_SELECTED : 0u, &dc,
                              CRect(0, 0, 120, 40)};
    combo.DrawItem(&item);
    return image;
}

TEST(IconComboBox, ItemsAreDrawnOnlyWithACurrentSelection)
{
    RegisterPictures();
    CIconComboBox combo;
    combo.AddIcon(ICON_ID, "one");
    // Qt selects the first item added to an empty combo box, so the selection has to be removed
    // explicitly.
    combo.setCurrentIndex(-1);
    const QRgb window = combo.palette().color(QPalette::Base).rgb();
    QImage blank = DrawnItem(combo, 0, false);
    // The background is filled even then; otherwise the grey of the test image would remain.
    EXPECT_EQ(blank.pixel(60, 20), window);  // no icon without a selection
    combo.SelectIcon(0);
    QImage drawn = DrawnItem(combo, 0, false);
    // Centred: x = 0 + 120 / 2 - 16 = 44, y = 0 + 40 / 2 - 16 = 4.
    EXPECT_EQ(drawn.pixel(44, 4), qRgb(255, 128, 0));
    // Pixel (12, 12) of the icon, inside its black square. The next check is one pixel left of the
    // icon, where the background must begin.
    EXPECT_EQ(drawn.pixel(44 + 12, 4 + 12), qRgb(0, 0, 0));
    EXPECT_EQ(drawn.pixel(43, 4), window);
}

TEST(IconComboBox, ImageModeShowsImageAndText)
{
    RegisterPictures();
    CIconComboBox combo;
    // The strip is 48 wide, so a width of 16 cuts it into three images, one for each string added
    // below.
    combo.InitBitmap(STRIP_ID, 16);
    ASSERT_TRUE(combo.IsImageMode());
    // The second call changes nothing: the height stays 18, where images of 32 would give 34.
    combo.InitBitmap(ICON_ID, 32);  // only once
    plat::MEASUREITEMSTRUCT measure{0, 0, 0};
    combo.MeasureItem(&measure);
    EXPECT_EQ(measure.itemHeight, 18);
    EXPECT_EQ(combo.AddString("Красный"), 0);
    EXPECT_EQ(combo.AddString("Зелёный"), 1);
    EXPECT_EQ(combo.AddString("Синий"), 2);
    // Each string carries the index of its image, here counting up with the order of adding.
    EXPECT_EQ(combo.itemData(2, Qt::UserRole).toInt(), 2);
    combo.SelectIcon(0);
    // Image i at x = 1, y = 40 / 2 - 18 / 2 + 1 = 12; its white is transparent.
    const QImage selected = DrawnItem(combo, 2, true);
    const QRgb highlight = combo.palette().color(QPalette::Highlight).rgb();
    // Pixel (8, 10) of image 2 lies inside the triangle. Pixel (1, 1), checked next, is white in
    // the strip, so the highlight shows through.
    EXPECT_EQ(selected.pixel(1 + 8, 12 + 10), qRgb(0, 0, 255));
    EXPECT_EQ(selected.pixel(1 + 1, 12 + 1), highlight);
    EXPECT_TRUE(Shows(selected, QRect(1 + 16 + 4, 12, 60, 16),
                      combo.palette().color(QPalette::HighlightedText), 60));
    const QImage plain = DrawnItem(combo, 0, false);
    EXPECT_EQ(plain.pixel(1 + 8, 12 + 8), qRgb(255, 0, 0));
    combo.setEnabled(false);
    const QImage disabled = DrawnItem(combo, 1, false);
    EXPECT_EQ(disabled.pixel(1 + 8, 12 + 8), qRgb(0, 128, 0));
    // The pixel keeps the grey it had before. The expected value comes from Filled() too, so both
    // went through the same conversion.
    EXPECT_EQ(disabled.pixel(100, 2), Filled(1, 1, Qt::gray).pixel(0, 0));  // no background drawn
}

TEST(Controls, PictureOfAllControls)
{
    RegisterPictures();
    QWidget panel;
    panel.setWindowTitle("tessaprim");
    auto* grid = new QGridLayout(&panel);
    int row = 0;
    const COLORREF colours[] = {0x0000FF, 0x00C000, 0xFFFFFF, 0x00FFFF};
    const char* names[] = {"Фаза A", "Фаза B", "Фаза C", "Нейтраль"};
    for (int i = 0; i < 4; ++i) {
        // The panel owns the controls made with new and deletes them when the test ends.
        auto* check = new CColorCheckButton(names[i], 1000 + i, &panel);
        check->SetColor(colours[i]);
        check->SetCheckMy(i % 2 == 0);
        check->setMinimumHeight(20);
        // Two per line: i = 3 goes to the second row, second column. `row` then moves on by 2.
        grid->addWidget(check, row + i / 2, i % 2);
    }
    row += 2;
    auto* bitmap = new CMyBitmapButtonCheck("OK", &panel);
    bitmap->AutoLoad1(1, &panel, 1);
    grid->addWidget(bitmap, row++, 0);

    auto* list = new CColorCheckListBox(&panel);
    list->AddString("Без цвета");
    list->AddString("Красный", 0x0000FF);
    list->AddString("Синий", 0xFF0000);
    list->AddString("Запрещённый", 0x00A000);
    list->Enable(3, false);
    list->SetCheck(1, 1);
    list->setCurrentRow(2);
    // `row` is not advanced here, so the report list lands beside this one; the same holds for the
    // tree and the combo boxes.
    grid->addWidget(list, row, 0);

    auto* report = new CColorListCtrl(&panel);
    report->InsertColumn(0, "Канал", 80);
    report->InsertColumn(1, "Уровень", 80);
    const COLORREF rows[] = {0x80FFFF, 0xFFC0C0, 0xC0FFC0};
    for (int i = 0; i < 3; ++i) {
        report->InsertItem(i, QString::number(i + 1));
        report->SetItemText(i, 1, QString("%1 дБ").arg(-10 * i));
        report->SetItemData(i, rows[i]);
    }
    report->SetUseColorMode(1);
    grid->addWidget(report, row++, 1);

    auto* tree = new CColorTreeCtrl(&panel);
    tree->SetColor(0xE0FFE0);
    auto* root = new QTreeWidgetItem(QStringList("Проверки"));
    tree->addTopLevelItem(root);
    new QTreeWidgetItem(root, QStringList("Канал 1"));
    auto* selected = new QTreeWidgetItem(root, QStringList("Канал 2"));
    root->setExpanded(true);
    selected->setSelected(true);
    grid->addWidget(tree, row, 0);

    auto* images = new CIconComboBox(&panel);
    images->InitBitmap(STRIP_ID, 16);
    images->AddString("Красный");
    images->AddString("Зелёный");
    images->AddString("Синий");
    images->SelectIcon(1);
    auto* icons = new CIconComboBox(&panel);
    icons->AddIcon(ICON_ID, "иконка");
    icons->SelectIcon(0);
    auto* combos = new QVBoxLayout;
    combos->addWidget(images);
    combos->addWidget(icons);
    // The stretch takes up the spare height and keeps both combo boxes at the top of their cell.
    combos->addStretch();
    grid->addLayout(combos, row++, 1);

    panel.resize(420, 420);
    // Showing the panel applies the layout, so the controls have their final places when they are
    // grabbed.
    panel.show();
    const QImage picture = Grab(panel);
    EXPECT_TRUE(zemiltest::SavePicture(picture, "tessaprim_controls.png"));
}

}  // namespace
