// The main window's title from the instance, the port, the instrument and the coefficient file.
#include "HollcarnDoc.h"

#include "platform/text.h"

std::string CHollcarnDoc::ComposeTitle(const CTitleParts& parts)
{
    const std::string prefix = parts.m_nInstance > 0 ? plat::Format("(копия %d) ", parts.m_nInstance) : "";
    const char* model = parts.m_bNewHF25 ? "25" : "";
    const char* file = parts.m_strCfgFileName.c_str();
    const bool usb = parts.m_nComPort == -1;
    const bool connected = parts.m_nInstrumentNumber > 0;
    // "СОМ" is written in Cyrillic letters, as the Windows program shows it.
    if (usb && !connected)
        return plat::Format("%sЗЕМИЛ ВЧ%s (прибор-не подкл. на USB, файл коэф - %s)", prefix.c_str(), model, file);
    if (usb)
        return plat::Format("%sЗЕМИЛ ВЧ%s (прибор-%ld, подкл. на USB, файл коэф - %s)", prefix.c_str(), model,
                            parts.m_nInstrumentNumber, file);
    if (!connected)
        return plat::Format("%sЗЕМИЛ ВЧ%s (прибор-не подкл. на \u0421\u041E\u041C%d, файл коэф - %s)",
                            prefix.c_str(), model, parts.m_nComPort, file);
    return plat::Format("%sЗЕМИЛ ВЧ%s (прибор-%ld, подкл. на \u0421\u041E\u041C%d, файл коэф - %s)",
                        prefix.c_str(), model, parts.m_nInstrumentNumber, parts.m_nComPort, file);
}

void CHollcarnDoc::SetTitle(const CTitleParts& parts, bool hasMainWindow, int& titleDirty)
{
    m_strTitle = hasMainWindow ? ComposeTitle(parts) : std::string();
    titleDirty = 0;
}
