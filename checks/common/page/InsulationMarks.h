// The insulation resistances typed by hand: a field whose value lies below the least
// resistance allowed shows white on red, repainted at every keystroke. A field that still holds
// a fresh protocol's placeholder was never filled in and stays as it is; a blank field counts as
// 0. A program passes its least resistance, the length of a field as it is read and the
// placeholder.
#pragma once

#include "PointColours.h"

#include <string>
#include <vector>

class QLineEdit;
class QString;

struct CInsulationRule {
    double dLeastMOhm = 10.0;
    std::string placeholder = "T";
    int nReadLength = 9;
};

class CInsulationMarks {
public:
    explicit CInsulationMarks(CInsulationRule rule) : m_rule(std::move(rule)) {}

    // Whether the text (its first characters, as the field is read) is below the least.
    bool IsLow(const QString& text) const;
    // The edits painted now and at every change of their text.
    void Watch(const std::vector<QLineEdit*>& edits);

private:
    void Repaint(QLineEdit& edit) const;

    CInsulationRule m_rule;
    CPointColours m_colours;
};
