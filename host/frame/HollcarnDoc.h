// The host's document: it keeps no data, only the main window's title, which tells whether an
// instrument is connected, on which port, which coefficient file is loaded and which copy of
// the host this is.
#pragma once

#include <string>

// What the title is made of, as the application and the main frame hold it.
struct CTitleParts {
    int m_nInstance = 0;           // the host's copy number
    int m_nComPort = -1;           // -1: USB
    long m_nInstrumentNumber = 0;  // <= 0: no instrument (-999 while the link is off)
    int m_bNewHF25 = 0;            // the wide-band model
    std::string m_strCfgFileName;  // the coefficient file
};

class CHollcarnDoc {
public:
    // The title for these parts.
    static std::string ComposeTitle(const CTitleParts& parts);
    // The framework's set-title: the title it is given is ignored; the composed one is kept and
    // the frame's refresh flag cleared. Without a main window the title is empty.
    void SetTitle(const CTitleParts& parts, bool hasMainWindow, int& titleDirty);
    const std::string& GetTitle() const { return m_strTitle; }

private:
    std::string m_strTitle;
};
