// CEntryEdits: the two kinds of edit, each with its digits-only form.
#include "EntryEdits.h"

#include "TypedEntryPage.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// Pairs a factory for text cells with one for digits-only cells, so a page makes both kinds
// through the same two pointers.
QWidget* NewPlainEdit(QWidget* parent) { return new QLineEdit(parent); }

QWidget* NewPlainDigitsEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // The star also accepts an empty field. The edit is the validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

}  // namespace

CEntryEdits CEntryEdits::MovingOn() { return {CTypedEntryPage::NewTextEdit, CTypedEntryPage::NewDigitsEdit}; }

CEntryEdits CEntryEdits::Plain() { return {NewPlainEdit, NewPlainDigitsEdit}; }
