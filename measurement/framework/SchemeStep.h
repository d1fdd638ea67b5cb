// The connection-scheme step of the sweep wizards: how to wire the instrument before the
// measurement starts, a picture of the plug-in's in a frame of its size, with the step number
// in the caption. Each plug-in gives its template's sizes, its caption and its picture.
#pragma once

#include "StepDialog.h"
#include "platform/dialogtemplate.h"

#include <QImage>
#include <QPixmap>

namespace measurement {

struct SchemeStepLook {
    int cx, cy;                 // the template, dialog units
    int pictureId;
    plat::DialogRect picture;   // the picture control
    int buttonsY;
    const char* caption;
    const char* captionEnglish;
    // The text above the picture.
    const char* label = "Схема соединения";
    const char* labelEnglish = "Connection scheme";
    int labelHeight = 9;
};

class CSchemeStep : public CStepDialog {
public:
    CSchemeStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, const SchemeStepLook& look,
                QImage picture);

    int m_nPair = 0;
    QPixmap m_bitmap;  // the scheme picture, kept while the dialog lives

    void GiveMembers(const CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(CMeasureSettings&, int&) const override {}

    plat::BOOL OnInitDialog() override;

protected:
    void BuildTemplate() override;
    // The picture shown: the one given, or the plug-in's for the pair it was given.
    virtual QImage Picture() const { return m_picture; }

private:
    const SchemeStepLook m_look;
    const QImage m_picture;
};

}  // namespace measurement
