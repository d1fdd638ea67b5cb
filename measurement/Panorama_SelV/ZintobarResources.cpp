// Zintobar's string table (the viewer's caption and the undo tooltips, Russian and the English
// copy) and the page its help context opens.
#include "PanoramaIds.h"
#include "platform/help.h"
#include "platform/resources.h"

static const plat::HelpContextTable kZintobarHelp({{zintobar::IDH_PANORAMA, "panorama_selv.html"}});

ZEMIL_RESOURCES(zintobar, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {zintobar::IDS_VIEW_CAPTION, "Просмотр панорамы сигналов"},
        {zintobar::IDS_UNDO_TIP, "Отменить изменение масштаба"},
        {zintobar::IDS_REDO_TIP, "Вернуть изменение масштаба"},
    });
    resources.Strings(plat::Language::english, {
        {zintobar::IDS_VIEW_CAPTION, "Signal panorama view"},
        {zintobar::IDS_UNDO_TIP, "Undo the zoom"},
        {zintobar::IDS_REDO_TIP, "Redo the zoom"},
    });
}
