// The tooltip control in the class library's terms: tools (controls) with their texts, shown
// while the control is active. Qt shows the tips itself, so relaying messages is not needed.
#pragma once

#include "platform/wintypes.h"

#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace plat {

enum : DWORD { TTS_ALWAYSTIP = 0x01, TTS_NOPREFIX = 0x02 };

class CToolTipCtrl {
public:
    BOOL Create(QWidget* parent, DWORD style = 0);
    // The text of a tool, given or the string resource with this id.
    BOOL AddTool(QWidget* tool, const QString& text);
    BOOL AddTool(QWidget* tool, UINT stringId);
    // Inactive, no tool shows its tip.
    void Activate(BOOL active);

private:
    struct Tool {
        QPointer<QWidget> widget;
        QString text;
    };
    void Show();

    QPointer<QWidget> m_pParent;
    std::vector<Tool> m_tools;
    bool m_bActive = false;
};

}  // namespace plat
