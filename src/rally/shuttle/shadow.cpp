#include "rally/shuttle/shadow.h"

#include <array>
#include <span>
#include <string_view>

#include "rally/shuttle/shuttle.h"

namespace rally {

namespace {

// Under the players and the shuttles, over the floor, the landing marker and the disc.
constexpr double kShadowDepth = 40;
// Black; the court shows through a little.
constexpr runtime::Color kShadowColour{0, 0, 0, 150};

constexpr ShadowOffsets kStart{40, 20};

// Applied once the shuttle has passed `hundredths` / 100 of its flight, in ascending order.
struct ShadowRow {
    int hundredths;
    double far;
    double near;
    double nearReturned;  // the near corner for a returned shuttle
};

constexpr ShadowRow row(int t, double far, double near) {
    return {t, far, near, near};
}

// A high arc lifts the shadow far off and swells it; at the top a returned clear's disc is
// smaller than an incoming one's.
constexpr std::array kHighArc{
    row(15, 60, 30),  row(25, 72, 40),  row(35, 85, 50),  row(45, 98, 60),
    row(55, 115, 70), row(65, 125, 80), row(70, 140, 90), ShadowRow{76, 125, 70, 90},
    row(78, 115, 70), row(79, 85, 50),  row(81, 70, 40),  row(83, 45, 20),
    row(86, 30, 10),  row(90, 20, 5),   row(93, 10, 0),   row(96, 0, 0),
};

// Everything else flies low: the start disc, shrinking onto the shuttle at the end.
constexpr std::array kFlat{
    row(86, 30, 10),
    row(90, 20, 5),
    row(93, 10, 0),
    row(96, 0, 0),
};

std::span<const ShadowRow> tableFor(std::string_view profile) {
    if (profile == "CLEAR" || profile == "CLEAR_SERVE") return kHighArc;
    return kFlat;
}

}  // namespace

ShadowOffsets shadowOffsets(const Shuttle& shuttle) {
    ShadowOffsets at = kStart;
    for (const ShadowRow& r : tableFor(shuttle.state)) {
        // The last row passed wins; later rows can't be passed before earlier ones.
        if (!shuttle.passed(r.hundredths)) break;
        at.far = r.far;
        at.near = shuttle.returned() ? r.nearReturned : r.near;
    }
    return at;
}

void Ombre::create() {
    depth = kShadowDepth;
    state::GameValues& v = values();
    v.shadow.deltaX = v.shadow.deltaY = kStart.far;
    v.shadow.deltax = v.shadow.deltay = kStart.near;
}

void Ombre::step() {
    // Known by kind: anything standing in for a shuttle is still a Shuttle.
    const runtime::Object* found = world().find(VO::kKind);
    if (found == nullptr) found = world().find(VOR::kKind);
    const auto* flying = static_cast<const Shuttle*>(found);
    if (flying == nullptr) return;
    const ShadowOffsets at = shadowOffsets(*flying);
    state::GameValues& v = values();
    v.shadow.deltaX = v.shadow.deltaY = at.far;
    v.shadow.deltax = v.shadow.deltay = at.near;
}

void Ombre::draw(runtime::Canvas& canvas) const {
    const state::GameValues& v = values();
    // A square of no size is a shuttle on the floor: nothing to draw.
    if (v.shadow.deltaX <= v.shadow.deltax && v.shadow.deltaY <= v.shadow.deltay) return;
    for (const char* kind : {VO::kKind, VOR::kKind}) {
        const runtime::Object* shuttle = world().find(kind);
        if (shuttle == nullptr) continue;
        canvas.ellipse(shuttle->x + v.shadow.deltax, shuttle->y + v.shadow.deltay,
                       shuttle->x + v.shadow.deltaX, shuttle->y + v.shadow.deltaY, kShadowColour,
                       false);
    }
}

void registerShadows(runtime::Catalog& catalog) {
    catalog.addKind<Ombre>();
}

}  // namespace rally
