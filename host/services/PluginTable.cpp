// The host's plug-ins by the message and mode id (or viewer command) that run them.
#include "PluginTable.h"

#include "Abstract_AFC.h"
#include "Abstract_AFCstep4.h"
#include "Amplitude.h"
#include "Amplitudestep4.h"
#include "Bristmere.h"
#include "Cindrafel.h"
#include "Drusqual.h"
#include "KanalZatuch.h"
#include "KanalZatuchstep4.h"
#include "Kestrubal.h"
#include "Panorama_SelV.h"
#include "Panorama_SelVstep4.h"
#include "Plinmore.h"
#include "Rastigon.h"
#include "RZFi.h"
#include "RZFistep4.h"
#include "Solvethic.h"
#include "Trennavel.h"
#include "Ubrennol.h"
#include "Ulvashire.h"
#include "Varquent.h"
#include "Vendrosk.h"
#include "Xandorel.h"
#include "Yspervin.h"
#include "ZemilMessages.h"
#include "Zorquaint.h"

namespace {

// Builds the list that ties a run message and an id to a library name and a function. The
// launcher's constructor moves each row into a map by message and then by id, and a later message
// or menu command looks the entry up, makes the named library the resource module and calls the
// function with a CPluginHost. Message 0 stands for the viewer commands. The rows hold no state of
// a run; what a plug-in needs it reaches through the host it is given.
constexpr unsigned ID_MODE_RZFI = 32907;
// The mode ids here stay outside 32822 to 32899, the range the launcher takes for device programs.
constexpr unsigned ID_MODE_PANORAMA = 32819;
constexpr unsigned ID_MODE_AMPLITUDE = 32905;
constexpr unsigned ID_MODE_ATTENUATION = 32906;
constexpr unsigned ID_MODE_AFC = 32796;
// A row under UM_RUN_CALIBR also gets the launcher's backup, and its records are put back when the
// plug-in asks for it. An id without a row there makes no backup.
constexpr unsigned ID_MODE_HMULT_CALIBR = 32807, ID_MODE_LMULT_CALIBR = 32808;
constexpr unsigned ID_MODE_SELV_CALIBR = 32809;
// These run under UM_RUN_TEST, for which the launcher copies no coefficient records.
enum : unsigned {
    ID_TEST_HGEN_SELV = 32802,
    ID_TEST_HGEN_HMULT = 32803,
    ID_TEST_LGEN_LMULT = 32804,
    ID_TEST_OPERTOK_LMULT = 32805,
    ID_TEST_RELAYS_INPUTS = 32806,
};
constexpr unsigned ID_MODE_HGEN_CALIBR = 32810;
// Both ids start the same plug-in, and the id is not handed on to it: its function receives only
// the host.
constexpr unsigned ID_MODE_LGEN_CALIBR = 32811, ID_MODE_LGEN_CALIBR_200 = 32813;
// Two ids for one plug-in here as well, each needing its own row because the lookup is by exact
// id.
constexpr unsigned ID_MODE_OPERTOK_CALIBR = 32812, ID_MODE_DC_15V_CALIBR = 32816;
constexpr unsigned ID_MODE_ZGEN_HF_CALIBR = 32814, ID_MODE_ZGEN_LF_CALIBR = 32815, ID_MODE_ZGEN_METERS_CALIBR = 32820;
// It can still be started by a UM_RUN_CALIBR message that carries this number.
constexpr unsigned ID_MODE_SELV_AUTO_CALIBR = 32910;  // the mode tree has no item for it

}  // namespace

// Returned by value, so the launcher may move the entries out of its own copy. Message and id
// together must be unique: for a repeated pair the later row replaces the earlier one. A new
// viewer row also needs its command in the launcher's OnViewerCommand, which turns away ids it
// does not list before it looks at the table.
std::vector<CPluginRow> PluginTable()
{
    return {
        {UM_RUN_MEASURE, ID_MODE_RZFI, PluginOf<olvendra::CRZFi>("olvendra")},
        {UM_RUN_MEASURE, ID_MODE_PANORAMA, PluginOf<zintobar::CPanorama_SelV>("zintobar")},
        {UM_RUN_CALIBR, ID_MODE_HMULT_CALIBR, PluginOf<rastigon::CRastigon>("rastigon")},
        {UM_RUN_CALIBR, ID_MODE_LMULT_CALIBR, PluginOf<plinmore::CPlinmore>("plinmore")},
        {UM_RUN_CALIBR, ID_MODE_SELV_CALIBR, PluginOf<ubrennol::CUbrennol>("ubrennol")},
        {UM_RUN_CALIBR, ID_MODE_HGEN_CALIBR, PluginOf<varquent::CVarquent>("varquent")},
        {UM_RUN_CALIBR, ID_MODE_LGEN_CALIBR, PluginOf<drusqual::CDrusqual>("drusqual")},
        {UM_RUN_CALIBR, ID_MODE_LGEN_CALIBR_200, PluginOf<drusqual::CDrusqual>("drusqual")},
        {UM_RUN_CALIBR, ID_MODE_OPERTOK_CALIBR, PluginOf<ulvashire::CUlvashire>("ulvashire")},
        {UM_RUN_CALIBR, ID_MODE_DC_15V_CALIBR, PluginOf<ulvashire::CUlvashire>("ulvashire")},
        {UM_RUN_CALIBR, ID_MODE_ZGEN_HF_CALIBR, PluginOf<xandorel::CXandorel>("xandorel")},
        {UM_RUN_CALIBR, ID_MODE_ZGEN_METERS_CALIBR, PluginOf<yspervin::CYspervin>("yspervin")},
        {UM_RUN_CALIBR, ID_MODE_ZGEN_LF_CALIBR, PluginOf<bristmere::CBristmere>("bristmere")},
        {UM_RUN_CALIBR, ID_MODE_SELV_AUTO_CALIBR, PluginOf<kestrubal::CKestrubal>("kestrubal")},
        // The R, |Z| viewer: the measurement dialog alone, without a parent, opening on a file.
        {0, ID_VIEW_RZFI, {"olvendra", [](const CPluginHost& host) {
                               // The launcher has already made "olvendra" the resource module when
                               // this runs, so the library name in the row must be the one that
                               // holds the dialog's resources.
                               olvendra::CRZFistep4 viewer(nullptr, host);
                               // Set before DoModal, which returns only when the dialog is closed.
                               viewer.m_bViewOnly = 1;
                               // The dialog is a local object and the host is passed by reference;
                               // both outlive the modal run.
                               viewer.DoModal();
                           }}},
        // The panorama viewer: the measurement dialog alone, its level unit the host's output
        // information, opening on a file.
        {0, ID_VIEW_PANORAMA, {"zintobar", [](const CPluginHost& host) {
                                   zintobar::CPanorama_SelVstep4 viewer(nullptr, host);
                                   // Read anew at each opening, so a changed output setting shows
                                   // the next time the viewer is started. m_pVirtualPribor must
                                   // already be set, as it is not checked here.
                                   viewer.m_nUnit = host.App().m_pVirtualPribor->m_nOutInfo;
                                   viewer.m_bViewOnly = 1;
                                   viewer.DoModal();
                               }}},
        {UM_RUN_MEASURE, ID_MODE_AMPLITUDE, {"lumbrecht", [](const CPluginHost& host) { GoAmplitude(&host); }}},
        // The amplitude characteristic viewer, the way of the R, |Z| one.
        {0, ID_VIEW_AMPLITUDE, {"lumbrecht", [](const CPluginHost& host) {
                                    lumbrecht::CAmplitudestep4 viewer(nullptr, host);
                                    // This flag is what sets the viewer apart from a measurement,
                                    // since the dialog is built directly and GoAmplitude is not
                                    // called.
                                    viewer.m_bViewOnly = 1;
                                    viewer.DoModal();
                                }}},
        {UM_RUN_MEASURE, ID_MODE_ATTENUATION, PluginOf<ferrostek::CKanalZatuch>("ferrostek")},
        // The attenuation viewer: the receiver's dialog alone, without a parent and so without its
        // monitoring thread, opening on a file.
        {0, ID_VIEW_ATTENUATION, {"ferrostek", [](const CPluginHost& host) {
                                      // The null parent is part of the viewer's behaviour and not
                                      // just a default: passing one would bring the monitoring
                                      // thread with it.
                                      ferrostek::CKanalZatuchstep4 viewer(nullptr, host);
                                      viewer.m_bViewOnly = 1;
                                      viewer.DoModal();
                                  }}},
        {UM_RUN_MEASURE, ID_MODE_AFC, PluginOf<nimbrocal::CAbstract_AFC>("nimbrocal")},
        // The frequency response viewer, the way of the R, |Z| one.
        {0, ID_VIEW_AFC, {"nimbrocal", [](const CPluginHost& host) {
                              nimbrocal::CAbstract_AFCstep4 viewer(nullptr, host);
                              // Must stay ahead of DoModal, or the dialog would open as a
                              // measurement.
                              viewer.m_bViewOnly = 1;
                              viewer.DoModal();
                          }}},
        {UM_RUN_TEST, ID_TEST_HGEN_SELV, PluginOf<vendrosk::CVendrosk>("vendrosk")},
        {UM_RUN_TEST, ID_TEST_HGEN_HMULT, PluginOf<trennavel::CTrennavel>("trennavel")},
        {UM_RUN_TEST, ID_TEST_LGEN_LMULT, PluginOf<solvethic::CSolvethic>("solvethic")},
        {UM_RUN_TEST, ID_TEST_OPERTOK_LMULT, PluginOf<cindrafel::CCindrafel>("cindrafel")},
        {UM_RUN_TEST, ID_TEST_RELAYS_INPUTS, PluginOf<zorquaint::CZorquaint>("zorquaint")},
    };
}
