// The document of a check program: it holds no data (the protocol is the application's); it
// routes the file commands to the application and composes the window title from the host's
// instrument state and the current protocol file.
#pragma once

#include "TitleState.h"

#include <string>

class CCheckAppBase;

class CCheckDoc {
public:
    enum : unsigned { ID_FILE_NEW = 57600, ID_FILE_OPEN = 57601, ID_FILE_SAVE = 57603, ID_FILE_SAVE_AS = 57604 };

    explicit CCheckDoc(CCheckAppBase& app);
    virtual ~CCheckDoc() = default;

    // A file command of the menu or tool bar; false for another command.
    bool OnCommand(unsigned id);
    // Ignores the text: recomposes the title and sets the tree's demo background with it.
    virtual void SetTitle(const std::string& text);
    const std::string& GetTitle() const { return m_strTitle; }

    // The protocol's name: the file name of an existing recent file, its whole path when it is
    // gone, "Без названия" without one.
    static std::string ProtocolName(const std::string& recentFile);
    // The title for that state (strings 32786 and 32787 of the program).
    // namesFrame: the strings begin with the frame's own title, the first line of string 127.
    static std::string ComposeTitle(const CTitleState& state, int stateBit, bool modifiedMark, bool namesFrame = false);

private:
    CTitleState CurrentState() const;

    CCheckAppBase& m_app;
    std::string m_strTitle;
};
