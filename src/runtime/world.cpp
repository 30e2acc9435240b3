/*
 * The world owns the objects of the current screen and runs them through the fixed phases of a
 * frame. Objects sit in slots_, while byKind_, drawOrder_, unsorted_ and roles_ hold bare pointers
 * to them. Handlers may create, destroy or change objects in mid-phase, so removal only sets a
 * flag, and finishFrame frees the memory once no handler is running. Screen changes wait for that
 * point too. The counts_ tally lets whole phases be skipped when no living object has a handler
 * for them.
 */
#include "runtime/world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "runtime/same_text.h"
#include "runtime/text_metrics.h"

namespace runtime {

World::World(const Catalog& catalog, Services services, void* values)
    : catalog_(catalog), services_(std::move(services)), values_(values) {}

World::~World() = default;

// Shared by create, which passes the end of slots_, and changeKind, which passes the slot of the
// object being replaced.
Object& World::install(std::unique_ptr<Object> object, std::string_view kind, double x, double y,
                       std::size_t slot) {
    Object& o = *object;
    o.kind_ = std::string(kind);
    // An id already set comes from changeKind and is kept; zero asks for a new one.
    if (o.id_ == 0) o.id_ = nextId_++;
    o.world_ = this;
    o.x = x;
    o.y = y;
    if (slot == slots_.size()) {
        slots_.push_back(Slot{std::move(object)});
    } else {
        slots_[slot].object = std::move(object);
    }
    index(o);
    unsorted_.push_back(&o);
    changedStanding();
    counted(o, 1);
    // Runs last, so the handler finds its object fully registered. It may create more objects and
    // make slots_ grow: `o` stays valid, as the object itself does not move.
    o.create();
    return o;
}

Object& World::create(std::string_view kind, double x, double y) {
    vetKind(kind);
    return install(catalog_.make(kind), kind, x, y, slots_.size());
}

void World::index(Object& object) {
    // Ids grow with creation, so they keep the creation order; a changed kind keeps its id
    // and its place.
    std::vector<Object*>& list = byKind_[object.kind_];
    auto at = std::upper_bound(list.begin(), list.end(), &object,
                               [](const Object* a, const Object* b) { return a->id_ < b->id_; });
    list.insert(at, &object);
}

// Hashes the address and length of the text, not its letters, so equal names stored at two places
// can fill two entries. The shift keeps the top kKindHitBits bits as the index.
std::size_t World::hitSlot(std::string_view kind) {
    // A multiplicative hash, as the names lie close together.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
    const auto at = reinterpret_cast<std::uintptr_t>(kind.data());
    return static_cast<std::size_t>(((at ^ kind.size()) * kSpread) >> (64 - kKindHitBits));
}

// The address alone is not enough: a buffer may since have been filled with another name.
bool World::isHit(const KindHit& hit, std::string_view kind) {
    return hit.data == kind.data() && sameText(hit.name, kind);
}

World::KindHit& World::hitFor(std::string_view kind) const {
    vetKind(kind);
    const std::size_t at = hitSlot(kind);
    KindHit& hit = kindHits_[at];
    if (isHit(hit, kind)) return hit;
    return missedKind(at, kind);
}

// The remembered object holds only while standing_ equals the stamp that firstAnew stored, which
// is why each change of who is active or alive calls changedStanding.
Object* World::first(std::string_view kind) const {
    KindHit& hit = hitFor(kind);
    return hit.firstAt == standing_ ? hit.first : firstAnew(hit);
}

World::KindHit& World::missedKind(std::size_t at, std::string_view kind) const {
    // The next few entries; a name not among them takes the first free one, or one last
    // filled from the same place (text since changed), or else its own.
    std::size_t target = at;
    bool placed = kindHits_[at].data == nullptr || kindHits_[at].data == kind.data();
    for (std::size_t probe = 1; probe < kKindProbes; ++probe) {
        // Wraps round at the end of the table.
        const std::size_t next = (at + probe) % kKindHits;
        KindHit& hit = kindHits_[next];
        if (isHit(hit, kind)) return hit;
        if (!placed && (hit.data == nullptr || hit.data == kind.data())) {
            target = next;
            placed = true;
        }
    }
    // A kind with no objects gets an empty list here. The entry can then point at it and will see
    // objects indexed later.
    const auto [entry, added] = byKind_.try_emplace(std::string(kind));
    KindHit& hit = kindHits_[target];
    hit.data = kind.data();
    hit.name = entry->first;
    hit.list = &entry->second;
    hit.firstAt = 0;
    return hit;
}

// The list runs in id order, so this finds the oldest active object. Finding none is stamped as
// well, so a repeated question costs no new search.
Object* World::firstAnew(KindHit& hit) const {
    hit.first = nullptr;
    if (hit.list != nullptr) {
        for (Object* o : *hit.list) {
            if (o->active()) {
                hit.first = o;
                break;
            }
        }
    }
    hit.firstAt = standing_;
    return hit.first;
}

// The entries point into byKind_, so they must be forgotten whenever that map is cleared.
void World::forgetKindHits() {
    for (KindHit& hit : kindHits_) hit.data = nullptr;
}

// Called with 1 on arrival and -1 on death. Deactivated objects stay counted, so a count above
// zero means a phase may have work, while zero proves it has none.
void World::counted(const Object& object, int change) {
    const Handlers& h = object.handlers_;
    counts_.lateStep += h.lateStep ? change : 0;
    counts_.lateStepOverlay += h.lateStepOverlay ? change : 0;
    counts_.drawOverlay += h.drawOverlay ? change : 0;
    counts_.onLeaveScreen += h.onLeaveScreen ? change : 0;
    counts_.onCollide += h.onCollide ? change : 0;
}

// The object stays in memory until finishFrame, so a handler may destroy its own object and return
// normally. The test on dead_ keeps a second call from lowering the counts twice.
void World::destroy(Object& object) {
    if (!object.dead_) counted(object, -1);
    object.dead_ = true;
    someDied_ = true;
    changedStanding();
}

void World::deactivate(Object& object) {
    object.active_ = false;
    changedStanding();
}

void World::activate(Object& object) {
    object.active_ = true;
    changedStanding();
}

void World::activateAll(std::string_view kind) {
    if (const std::vector<Object*>* list = ofKind(kind)) {
        // Dead objects still in the list get the flag too, but active() also requires them not to
        // be dead.
        for (Object* o : *list) o->active_ = true;
    }
    changedStanding();
}

void World::deactivateAll(std::string_view kind) {
    if (const std::vector<Object*>* list = ofKind(kind)) {
        for (Object* o : *list) o->active_ = false;
    }
    changedStanding();
}

// Puts a new object of the given kind in the old one's slot, with the same id and position; other
// state starts afresh. The caller must go on with the returned reference. An object no longer in a
// slot, such as one already replaced, is returned unchanged.
Object& World::changeKind(Object& object, std::string_view kind) {
    vetKind(kind);
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&](const Slot& s) { return s.object.get() == &object; });
    if (it == slots_.end()) return object;
    auto index = static_cast<std::size_t>(it - slots_.begin());
    std::unique_ptr<Object> fresh = catalog_.make(kind);
    fresh->id_ = object.id_;
    const double x = object.x;
    const double y = object.y;
    if (!object.dead_) counted(object, -1);
    object.dead_ = true;
    someDied_ = true;
    changedStanding();
    // The old object may be the one whose handler is running, so it is kept until the frame ends.
    graveyard_.push_back(std::move(it->object));
    return install(std::move(fresh), kind, x, y, index);
}

int World::count(std::string_view kind) const {
    return static_cast<int>(all(kind).size());
}

void World::goTo(std::string_view screen) {
    // A screen no subsystem has registered yet leaves the current one standing.
    if (!catalog_.hasScreen(screen)) {
        if (unknownNames_) unknownNames_(screen);
        return;
    }
    // Only noted here; finishFrame makes the change. The last request wins: goTo cancels a
    // restart, and restart cancels a pending screen.
    pending_ = std::string(screen);
    restart_ = false;
}

void World::restart() {
    restart_ = true;
    pending_.clear();
}

void World::quit() {
    quit_ = true;
}

// Frees everything at once, so it must not run while an object's handler is on the stack. The
// lists of bare pointers are emptied before the slots that own the objects.
void World::clearObjects() {
    roles_.clear();
    for (auto& s : slots_) s.object->dead_ = true;
    counts_ = {};
    changedStanding();
    byKind_.clear();
    forgetKindHits();
    drawOrder_.clear();
    unsorted_.clear();
    someDied_ = false;
    slots_.clear();
    graveyard_.clear();
}

// One role is kept per type, the latest offer replacing the earlier one. While its owner is
// inactive the lookup gives null rather than falling back on a former owner.
void World::offerRole(const std::type_info& type, Object& owner, void* role) {
    const std::type_index key(type);
    std::erase_if(roles_, [&](const Role& r) { return r.type == key; });
    roles_.push_back({key, &owner, role});
}

const World::Role* World::activeRole(const std::type_info& type) const {
    const std::type_index key(type);
    for (const Role& r : roles_) {
        if (r.type == key) return r.owner->active() ? &r : nullptr;
    }
    return nullptr;
}

void* World::findRole(const std::type_info& type) const {
    const Role* r = activeRole(type);
    return r != nullptr ? r->role : nullptr;
}

Object* World::findOfferer(const std::type_info& type) const {
    const Role* r = activeRole(type);
    return r != nullptr ? r->owner : nullptr;
}

// Replaces the current objects with those of the named screen; an unknown name changes nothing.
void World::enter(std::string_view name) {
    const Screen* screen = catalog_.screen(name);
    if (screen == nullptr) return;
    clearObjects();
    services_.input->clearVirtualKeys();
    screen_ = screen->name;
    screenNow_ = screen;
    // Cleared before onEnter and the create handlers run, so a goTo made by one of them is still
    // there for the next finishFrame.
    pending_.clear();
    restart_ = false;
    if (screen->onEnter) screen->onEnter(*this);
    for (const Placement& p : screen->objects) create(p.kind, p.x, p.y);
}

void World::frame(Canvas* canvas) {
    runTimers();
    runTouches();
    runSteps();
    // The edge test can call a handler, which must see every object already moved and no counter
    // advanced yet. When nobody listens, nothing runs between the two passes and one loop does
    // both.
    if (counts_.onLeaveScreen > 0) {
        runMotion();
        runCounters();
    } else {
        runMotionAndCounters();
    }
    if (counts_.onCollide > 0) runCollisions();
    // The late steps and the drawing visit the objects that stand now, in one order:
    // objects made by a late step draw from the next frame on.
    const std::vector<Object*>& order = drawingOrder();
    runLateSteps(order);
    // Without a canvas the logic runs just the same; only the drawing is left out.
    if (canvas != nullptr) runDrawing(*canvas, order);
    finishFrame();
}

Vec2 World::measureText(std::string_view text, const TextStyle& style) const {
    if (services_.text != nullptr) return services_.text->measure(text, style);
    return fixedTextSize(text, style, services_.assets);
}

void World::runTimers() {
    const std::size_t n = slots_.size();
    // The bound n leaves out objects appended by a handler, and the second test guards against a
    // list that has become shorter. The slot is read by index each time, as an append may move the
    // vector's storage.
    for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
        Object* o = slots_[i].object.get();
        // Most objects have every timer off (-1): one branch-free look tells, as the counts,
        // taken two to a word, share both sign bits only when all of them are below zero.
        // Any other set, a zero among them say, takes the way below, which is exact.
        static_assert(kTimers % 2 == 0);
        constexpr std::uint64_t kSigns = 0x8000000080000000u;
        std::uint64_t together = ~std::uint64_t{0};
        for (std::size_t t = 0; t < kTimers; t += 2) {
            std::uint64_t pair = 0;
            std::memcpy(&pair, &o->timer[t], sizeof pair);
            together &= pair;
        }
        if ((together & kSigns) == kSigns) continue;
        // A handler that destroys or deactivates the object stops its remaining timers for this
        // frame.
        for (int t = 0; t < kTimers && o->active(); ++t) {
            int& left = o->timer[static_cast<std::size_t>(t)];
            if (left <= 0) continue;
            if (--left == 0) {
                // Switched off before the call, so the handler can set the same timer again. A
                // timer set to 1 fires in its next pass; set to 2, in the one after.
                left = -1;
                o->onTimer(t);
            }
        }
    }
}

void World::runTouches() {
    const Input& in = *services_.input;
    // With no touch that means anything this frame, no box need be placed.
    bool anyTouch = false;
    for (int s = 0; s < kTouchSlots; ++s) {
        const Touch& t = in.touch(s);
        anyTouch = anyTouch || t.hovering || t.pressed || t.released;
    }
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
        Object* o = slots_[i].object.get();
        if (!o->active() || !o->touchable) continue;
        if (!anyTouch) {
            // With no touch left, an object still marked as hovered must get its onLeave.
            if (o->hovered_ && o->hasBox()) {
                o->hovered_ = false;
                o->onLeave();
            }
            continue;
        }
        if (!o->hasBox()) continue;
        // Placed once, before any handler: an object that moves in onEnter is still tested for
        // presses at its old place.
        const Box box = o->box();
        bool over = false;
        for (int s = 0; s < kTouchSlots; ++s) {
            const Touch& t = in.touch(s);
            if (t.hovering && pointInBox(t.position, box)) over = true;
        }
        if (over && !o->hovered_) {
            o->hovered_ = true;
            o->onEnter();
        } else if (!over && o->hovered_) {
            o->hovered_ = false;
            o->onLeave();
        }
        for (int s = 0; s < kTouchSlots && o->active(); ++s) {
            const Touch& t = in.touch(s);
            // A lifted touch no longer hovers but keeps its position. Unless a hover follows in
            // the same frame, onLeave therefore comes before onRelease.
            if ((!t.pressed && !t.released) || !pointInBox(t.position, box)) continue;
            if (t.pressed) o->onPress();
            if (t.released && o->active()) o->onRelease();
        }
    }
}

void World::runSteps() {
    // Objects created during this phase first step in the next frame.
    const std::size_t n = slots_.size();
    // An object that changeKind puts in a later slot is within the bound, so it does step in this
    // frame.
    for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
        Object* o = slots_[i].object.get();
        if (o->handlers_.step && o->active()) o->step();
    }
}

namespace {

// Sine and cosine are worked out only when the direction changes; the caller passes in the
// object's private fields that store them.
void move(Object& o, double& headed, double& headedCos, double& headedSin) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    // Bitwise, so a turn to minus zero is a turn too.
    if (std::bit_cast<std::uint64_t>(o.direction) != std::bit_cast<std::uint64_t>(headed)) {
        headed = o.direction;
        headedCos = std::cos(o.direction * kRadians);
        headedSin = std::sin(o.direction * kRadians);
    }
    o.x += o.speed * headedCos;
    // Screen y grows downward, so it is subtracted: direction 90 at speed 2 lowers y by 2.
    o.y -= o.speed * headedSin;
}

void advanceCounter(Object& o, const PictureInfo* info) {
    const double count = info != nullptr ? info->frames : 1;
    o.frame += o.animSpeed;
    // Keeps the counter within the picture's frames. With 4 frames, 4.5 becomes 0.5 here; below,
    // 9.5 becomes 1.5 and -1 becomes 3.
    if (o.frame >= count && o.frame < 2 * count) {
        // What the remainder gives, exactly: the two lie within a factor of two.
        o.frame -= count;
    } else if (o.frame >= count || o.frame < 0) {
        o.frame = std::fmod(o.frame, count);
        if (o.frame < 0) o.frame += count;
    }
}

}  // namespace

void World::runMotionAndCounters() {
    for (auto& s : slots_) {
        Object& o = *s.object;
        if (!o.active()) continue;
        if (o.speed != 0) move(o, o.headed_, o.headedCos_, o.headedSin_);
        advanceCounter(o, o.pictureInfo());
    }
}

void World::runMotion() {
    for (auto& s : slots_) {
        Object& o = *s.object;
        if (!o.active() || o.speed == 0) continue;
        move(o, o.headed_, o.headedCos_, o.headedSin_);
    }
    const std::size_t n = slots_.size();
    placesStand_ = true;
    for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
        Object& o = *slots_[i].object;
        // Only an object that hears of leaving the screen needs to know where the edge is.
        if (!o.active() || !o.handlers_.onLeaveScreen) continue;
        // An object placed as it was last frame is on the same side of the edge.
        const PictureInfo* info = o.pictureInfo();
        const Object::Placed placed{o.x, o.y, o.xscale, o.yscale, o.angle, info};
        if (placed == o.placed_) continue;
        // Stored before the handler runs, so if onLeaveScreen moves the object, the next frame
        // tests it again.
        o.placed_ = placed;
        // Without a box the object's own point is tested. With one, the four corners give upright
        // bounds even when it is rotated.
        double left = o.x;
        double right = o.x;
        double top = o.y;
        double bottom = o.y;
        if (o.hasBox()) {
            const auto corners = o.box().corners();
            left = right = corners[0].x;
            top = bottom = corners[0].y;
            for (const Vec2& c : corners) {
                left = std::min(left, c.x);
                right = std::max(right, c.x);
                top = std::min(top, c.y);
                bottom = std::max(bottom, c.y);
            }
        }
        // The comparisons are strict: a box whose right side is exactly 0 still counts as on the
        // screen.
        const bool outside = right < 0 || left > kScreenWidth || bottom < 0 || top > kScreenHeight;
        // Fires once per departure; coming back inside clears outside_ and arms it again.
        if (outside && !o.outside_) {
            o.outside_ = true;
            placesStand_ = false;
            o.onLeaveScreen();
        } else if (!outside) {
            o.outside_ = false;
        }
    }
}

void World::runCounters() {
    for (auto& s : slots_) {
        Object& o = *s.object;
        if (!o.active()) continue;
        // With no handler run since the edge test, the picture of every object it looked
        // at is the one it looked up.
        advanceCounter(
            o, placesStand_ && o.handlers_.onLeaveScreen ? o.placed_.info : o.pictureInfo());
    }
}

void World::runCollisions() {
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
        Object* a = slots_[i].object.get();
        if (!a->active() || a->collidesWith.empty() || !a->hasBox()) continue;
        // Copied, since onCollide may change the object's own list during the loop.
        const std::vector<std::string> kinds = a->collidesWith;
        for (const std::string& kind : kinds) {
            for (Object* b : all(kind)) {
                if (!a->active()) break;
                if (b == a || !b->active() || !b->hasBox()) continue;
                // Both boxes are placed anew for each pair, as an earlier onCollide may have moved
                // either object. Only `a` is told; `b` hears of it in its own turn if it lists the
                // kind of `a`.
                if (overlaps(a->box(), b->box())) a->onCollide(*b);
            }
        }
    }
}

const std::vector<Object*>& World::drawingOrder() {
    // Larger depths first, equal depths in creation order. Last frame's order is nearly
    // right, so an insertion sort mends it in about one pass.
    drawOrder_.insert(drawOrder_.end(), unsorted_.begin(), unsorted_.end());
    unsorted_.clear();
    auto before = [](const Object* a, const Object* b) {
        // The id settles equal depths, and since changeKind keeps the id, a changed object keeps
        // its place among them.
        return a->depth > b->depth || (a->depth == b->depth && a->id_ < b->id_);
    };
    for (std::size_t i = 1; i < drawOrder_.size(); ++i) {
        Object* o = drawOrder_[i];
        std::size_t j = i;
        // Shifts later entries right until the object fits: with depths 5, 3 and a new 4, the 3
        // moves and the result is 5, 4, 3.
        for (; j > 0 && before(o, drawOrder_[j - 1]); --j) drawOrder_[j] = drawOrder_[j - 1];
        drawOrder_[j] = o;
    }
    return drawOrder_;
}

void World::runLateSteps(const std::vector<Object*>& order) {
    // Visible or not: an object's logic does not hang on its look.
    if (counts_.lateStep > 0) {
        for (Object* o : order) {
            if (o->handlers_.lateStep && o->active()) o->lateStep();
        }
    }
    // A second pass, so each overlay step sees the results of all the late steps.
    if (counts_.lateStepOverlay > 0) {
        for (Object* o : order) {
            if (o->handlers_.lateStepOverlay && o->active()) o->lateStepOverlay();
        }
    }
}

void World::runDrawing(Canvas& canvas, const std::vector<Object*>& order) {
    const Screen* screen = screenNow_;
    canvas.clear(screen != nullptr ? screen->background : kBlack);
    for (const Object* o : order) {
        if (!o->active() || !o->visible) continue;
        if (o->handlers_.draw) {
            o->draw(canvas);
        } else {
            // The same result as the base draw, without the virtual call.
            o->drawSelf(canvas);
        }
    }
    if (counts_.drawOverlay == 0) return;
    // A separate pass puts overlays above every object's picture, whatever the depths.
    for (const Object* o : order) {
        if (o->handlers_.drawOverlay && o->active() && o->visible) o->drawOverlay(canvas);
    }
}

// Bare pointers go first, while dead_ can still be read through them; only then are the slots and
// the graveyard freed.
void World::finishFrame() {
    std::erase_if(roles_, [](const Role& r) { return r.owner->dead_; });
    if (someDied_) {
        auto dead = [](const Object* o) { return o->dead_; };
        for (auto& [kind, list] : byKind_) std::erase_if(list, dead);
        std::erase_if(drawOrder_, dead);
        std::erase_if(unsorted_, dead);
        someDied_ = false;
    }
    std::erase_if(slots_, [](const Slot& s) { return s.object->dead_; });
    graveyard_.clear();
    ++frameNumber_;
    if (quit_) return;
    if (restart_) {
        // Passed as a copy, because enter overwrites screen_ and clears pending_ while its name
        // argument is only a view.
        enter(std::string(screen_));
    } else if (!pending_.empty()) {
        enter(std::string(pending_));
    }
}

}  // namespace runtime
