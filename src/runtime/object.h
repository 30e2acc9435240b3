#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace runtime {

class World;
struct PictureInfo;
class Assets;

constexpr int kTimers = 12;

// Which of the per-frame handlers a kind has of its own: the world leaves out the calls
// that would do nothing. A kind it cannot tell of counts as having them all.
struct Handlers {
    bool step = true;
    bool lateStep = true;
    bool lateStepOverlay = true;
    bool draw = true;  // without one of its own, the picture as it stands
    bool drawOverlay = true;
    bool onLeaveScreen = true;  // without one, the world need not watch the screen's edge
    bool onCollide = true;      // without one, an overlap changes nothing
};

// Base of every game object. A handler that is not overridden does nothing.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& kind() const { return kind_; }
    bool is(std::string_view kind) const { return kind_ == kind; }
    int id() const { return id_; }
    World& world() { return *world_; }
    const World& world() const { return *world_; }
    bool active() const { return active_ && !dead_; }
    bool alive() const { return !dead_; }

    // Place and motion: speed in pixels per frame along `direction`, degrees
    // counter-clockwise with 90 up the screen.
    double x = 0;
    double y = 0;
    double speed = 0;
    double direction = 0;
    double depth = 0;  // larger depths draw first
    bool visible = true;

    // Picture state. The frame counter is real and advances by animSpeed each frame.
    std::string picture;
    double frame = 0;
    double animSpeed = 1;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double alpha = 1;
    Color tint = kWhite;

    // Frame timers: -1 is off; set to k, a timer fires k frames later.
    std::array<int, kTimers> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // A picture button: receives press, release, enter and leave on its picture box.
    bool touchable = false;
    // Kinds whose overlap calls onCollide.
    std::vector<std::string> collidesWith;

    // Where a state holds frame n: the counter is set to n whenever it is above n - 1.
    void holdFrame(double n) {
        if (frame > n - 1) frame = n;
    }
    int frameCount() const;
    // Most objects of a screen have no picture: they get their answer without a call.
    const PictureInfo* pictureInfo() const { return picture.empty() ? nullptr : lookUpPicture(); }

    // The collision area: the picture box at the current place, scale and rotation.
    bool hasBox() const;
    Box box() const { return boxAt(x, y); }
    Box boxAt(double atX, double atY) const;

    virtual void create() {}
    virtual void step() {}
    // The frame's last logic, after collisions and before drawing, in drawing order: the
    // logic that works on what the frame will show. `lateStepOverlay` follows every
    // `lateStep`, as the overlay follows the court layer.
    virtual void lateStep() {}
    virtual void lateStepOverlay() {}
    // Drawing only reads: a frame may run without it.
    virtual void draw(Canvas& canvas) const { drawSelf(canvas); }
    virtual void drawOverlay(Canvas&) const {}
    virtual void onTimer(int) {}
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onEnter() {}
    virtual void onLeave() {}
    virtual void onCollide(Object&) {}
    virtual void onLeaveScreen() {}
    // The object's state for dumps and traces; empty when it has none.
    virtual std::string stateLabel() const { return {}; }

    // Draws the picture as it stands.
    void drawSelf(Canvas& canvas) const;

  private:
    friend class World;
    friend class Catalog;
    const PictureInfo* lookUpPicture() const;
    Handlers handlers_;
    std::string kind_;
    int id_ = 0;
    World* world_ = nullptr;
    // The picture's info as last looked up, for the name it was looked up under: motion,
    // counters, boxes and touches ask for it many times a frame.
    mutable std::string resolvedName_;
    mutable const PictureInfo* resolved_ = nullptr;
    mutable const Assets* resolvedFrom_ = nullptr;
    bool active_ = true;
    bool dead_ = false;
    bool hovered_ = false;
    bool outside_ = false;
    // The heading last turned into steps, and where the screen-edge test last looked.
    double headed_ = 0;
    double headedCos_ = 1;
    double headedSin_ = 0;
    struct Placed {
        double x, y, xscale, yscale, angle;
        const PictureInfo* info;
        bool operator==(const Placed&) const = default;
    };
    Placed placed_{};
};

// A member handler named through T is the base's own while T and every class between
// leave it alone.
template <class T>
constexpr Handlers handlersOf() {
    return Handlers{
        !std::is_same_v<decltype(&T::step), void (Object::*)()>,
        !std::is_same_v<decltype(&T::lateStep), void (Object::*)()>,
        !std::is_same_v<decltype(&T::lateStepOverlay), void (Object::*)()>,
        !std::is_same_v<decltype(&T::draw), void (Object::*)(Canvas&) const>,
        !std::is_same_v<decltype(&T::drawOverlay), void (Object::*)(Canvas&) const>,
        !std::is_same_v<decltype(&T::onLeaveScreen), void (Object::*)()>,
        !std::is_same_v<decltype(&T::onCollide), void (Object::*)(Object&)>,
    };
}

}  // namespace runtime
