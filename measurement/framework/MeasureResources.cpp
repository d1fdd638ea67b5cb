// The strings the wizards' shared checks, lists and procedure tooltips show and the table
// step's menu, Russian and the English copy; the bitmaps of the graphs' undo buttons.
#include "StepIds.h"
#include "platform/resources.h"

#include <string>

using namespace measurement;

namespace {

// An arrow bending back to the left, drawn in "a" (its edge in "b") on the button's face.
constexpr const char* kUndoRows =
    "\"................\",\n"
    "\"................\",\n"
    "\"....b...........\",\n"
    "\"...bab..........\",\n"
    "\"..baaabbbbbb....\",\n"
    "\".baaaaaaaaaab...\",\n"
    "\"..baaabbbbbaab..\",\n"
    "\"...bab......bab.\",\n"
    "\"....b.......bab.\",\n"
    "\"...........baab.\",\n"
    "\"......bbbbbaab..\",\n"
    "\"......baaaaab...\",\n"
    "\"......bbbbbb....\",\n"
    "\"................\",\n";

// The header string "16 14 3 1" promises 16 columns, 14 rows, 3 colours and one character a pixel,
// so kUndoRows must keep 14 rows of 16 characters drawn only with ".", "a" and "b". A change of
// the drawing's size or a fourth colour has to be made in both places.
std::string UndoPicture(const char* face, const char* arrow, const char* edge)
{
    return std::string("/* XPM */\nstatic const char* picture[] = {\n\"16 14 3 1\",\n\". c ") + face + "\",\n\"a c " + arrow
           + "\",\n\"b c " + edge + "\",\n" + kUndoRows + "};\n";
}

// The bitmap button's pictures by its text "UNDO_": up, down (pressed), focused, disabled.
void AddUndoPictures(plat::ResourceModule& resources)
{
    // All four states share one drawing and differ only in colours. "None" is XPM's transparent
    // colour: the up and disabled pictures let the button's face show through, while the pressed
    // and focused ones fill it.
    const struct {
        const char* name;
        std::string picture;
    } pictures[] = {
        {"UNDO_U", UndoPicture("None", "#1C5AA8", "#0A2A55")},
        {"UNDO_D", UndoPicture("#C8CCD0", "#0A2A55", "#000000")},
        {"UNDO_F", UndoPicture("#DCE8F6", "#1C5AA8", "#0A2A55")},
        {"UNDO_X", UndoPicture("None", "#A8ACB0", "#8C9094")},
    };
    // The length is passed with the data, and size() leaves out the terminating null, so only the
    // XPM text itself is counted.
    for (const auto& p : pictures)
        resources.Resource("BITMAP", p.name, p.picture.data(), p.picture.size());
}

}  // namespace

// Strings and menu are registered once a language under the same ids, so a new entry belongs in
// both copies.
ZEMIL_RESOURCES(measureframe, plat::ModuleKind::library)
{
    // The procedure texts are keyed by the IDC_ ids of the procedure controls, not by IDS_ ids of
    // their own, so the two kinds of id share one number space here and must not coincide.
    resources.Strings(plat::Language::russian, {
        {IDS_GREATER_THAN, "Значение должно быть больше %1"},
        {IDS_NEIGHBOURHOOD_TOP, "Верхняя граница окрестности должна быть меньше %1."},
        {IDS_NEIGHBOURHOOD_BOTTOM, "Нижняя граница окрестности должна быть больше %1."},
        {IDS_RANGE_AUTO, "Авто"},
        {IDS_EMPTY_TABLE, "Таблица частот пуста: измерять нечего"},
        {IDC_PROCEDURE_AUTO, "Проверка в режиме авто"},
        {IDC_PROCEDURE_ORDINARY, "обычная проверка от min до max с опред. шагом"},
        {IDC_PROCEDURE_NEIGHBOURHOOD, "Проверка в окрестостях заданой частоты"},
        {IDC_PROCEDURE_TABLE, "Необходимо будет набить таблицу"},
    });
    // "%1" has to survive in each translation, since it marks where the limit goes.
    resources.Strings(plat::Language::english, {
        {IDS_GREATER_THAN, "The value must be greater than %1"},
        {IDS_NEIGHBOURHOOD_TOP, "The upper edge of the neighbourhood must be below %1."},
        {IDS_NEIGHBOURHOOD_BOTTOM, "The lower edge of the neighbourhood must be above %1."},
        {IDS_RANGE_AUTO, "Auto"},
        {IDS_EMPTY_TABLE, "The frequency table is empty: there is nothing to measure"},
        {IDC_PROCEDURE_AUTO, "Automatic check"},
        {IDC_PROCEDURE_ORDINARY, "Ordinary check from min to max with a fixed step"},
        {IDC_PROCEDURE_NEIGHBOURHOOD, "Check around the given frequency"},
        {IDC_PROCEDURE_TABLE, "A table of frequencies is to be typed in"},
    });
    // The single popup has id 0 and no caption; only its items carry command ids. Those ids are
    // the same in both languages, so command handling does not depend on the language shown.
    resources.Menu(IDR_TABLE_MENU, {{0, "", {{ID_EDIT_ITEM, "&Редактировать"}, {IDC_DELETE, "&Удалить"}}}});
    resources.Menu(IDR_TABLE_MENU, {{0, "", {{ID_EDIT_ITEM, "&Edit"}, {IDC_DELETE, "&Delete"}}}},
                   plat::Language::english);
    // The pictures hold no text, so one set without a language is enough.
    AddUndoPictures(resources);
}
