// The controls of the step templates and their exchange: the Enter-and-Esc edit and combo
// boxes made by the template kit, the fixed lists the templates carry (level units, measuring
// times, pass bands), a combo box's chosen line reported as the dialog's notification, and the
// exchange of a list's line with a member.
#pragma once

#include <QStringList>

class QWidget;

namespace plat {
class CDialog;
struct CDataExchange;
}  // namespace plat

namespace measurement {

// Factories of the template kit's custom controls.
QWidget* NewTeskEdit(QWidget* parent);
QWidget* NewTeskList(QWidget* parent);      // a drop-down list
QWidget* NewTeskEditCombo(QWidget* parent); // a combo box with an editable text

// The lines of the lists the templates carry.
QStringList UnitLines();  // "В", "дБн", "дБм"
QStringList TimeLines();  // the six measuring times
QStringList BandLines();  // the selective voltmeter's pass bands

// Puts the lines into the dialog's list `id`, when it has one.
void SetListLines(plat::CDialog& dialog, int id, const QStringList& lines);
// The user's choice of a line in list `id` reaches the dialog's OnCommand with `code`.
void NotifyOnChoice(plat::CDialog& dialog, int id, unsigned code);

// The chosen line of a list and a member: -1 when none is chosen.
void DDX_CBIndex(plat::CDataExchange* pDX, int id, int& index);

}  // namespace measurement
