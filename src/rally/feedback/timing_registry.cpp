/*
 * Adds the concrete timing feedback classes to the catalog, one call for each kind. The bases
 * TimingPopup and MeetingMarker stay out, as their protected constructors need an argument that
 * only the derived classes supply.
 */
#include "rally/feedback/depth_gauge.h"
#include "rally/feedback/timing_bar.h"
#include "rally/feedback/timing_coordination.h"
#include "rally/feedback/timing_feedback.h"
#include "rally/feedback/timing_markers.h"
#include "rally/feedback/timing_popup.h"

namespace rally {

void registerTimingFeedback(runtime::Catalog& catalog) {
    catalog.addKind<CoordinationJOVO>();
    catalog.addKind<Timing_Perfect>();
    catalog.addKind<Timing_Good>();
    catalog.addKind<Timing_Soon>();
    catalog.addKind<Timing_Late>();
    catalog.addKind<Timing_Bar>();
    catalog.addKind<Timing_Bar_Leg>();
    catalog.addKind<Jauge_Affichage>();
    catalog.addKind<Viseur_Central>();
    catalog.addKind<Viseur_CO2>();
    catalog.addKind<Viseur_Central_T_Drive>();
    catalog.addKind<Viseur_Central_T_Drop>();
    catalog.addKind<Viseur_Central_T_Clear>();
}

}  // namespace rally
