#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/rng.h"
#include "runtime/screen_size.h"
#include "runtime/sound.h"

namespace runtime {

constexpr int kFramesPerSecond = 60;

// What the game asks of the machine it runs on.
struct Services {
    Sound* sound = nullptr;
    Rng* rng = nullptr;
    Input* input = nullptr;
    const Assets* assets = nullptr;
    TextMeasure* text = nullptr;                   // the fonts' sizes; null: fixed metrics
    std::string language = "en";                   // the device's language code
    std::string storageFolder;                     // where the game's own files live
    std::string dataFolder;                        // the game's read-only data
    double frameSeconds = 1.0 / kFramesPerSecond;  // the time a frame stands for: one step
};

// The active objects of one kind, in creation order, as they stand while the loop walks
// them: one made after the view was taken is not visited, one put out of play before its
// turn is skipped.
template <class O>
class KindView {
  public:
    class Iterator {
      public:
        Iterator(const std::vector<Object*>* list, std::size_t at, std::size_t end)
            : list_(list), at_(at), end_(end) {
            settle();
        }
        O* operator*() const { return (*list_)[at_]; }
        Iterator& operator++() {
            ++at_;
            settle();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

      private:
        void settle() {
            while (at_ < end_ && !(*list_)[at_]->active()) ++at_;
        }
        const std::vector<Object*>* list_;
        std::size_t at_;
        std::size_t end_;
    };

    KindView() = default;
    explicit KindView(const std::vector<Object*>* list)
        : list_(list), end_(list != nullptr ? list->size() : 0) {}
    Iterator begin() const { return Iterator(list_, 0, end_); }
    Iterator end() const { return Iterator(list_, end_, end_); }
    bool empty() const { return begin() == end(); }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto it = begin(); it != end(); ++it) ++n;
        return n;
    }

  private:
    const std::vector<Object*>* list_ = nullptr;
    std::size_t end_ = 0;
};

// The running game: the objects of the current screen and the one frame order.
class World {
  public:
    World(const Catalog& catalog, Services services, void* values);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Game-wide values, owned by whoever made the world.
    // The const accessors only read, so a const handler (drawing) changes nothing.
    template <class T>
    T& values() {
        return *static_cast<T*>(values_);
    }
    template <class T>
    const T& values() const {
        return *static_cast<const T*>(values_);
    }

    Sound& sound() { return *services_.sound; }
    Rng& rng() { return *services_.rng; }
    Input& input() { return *services_.input; }
    const Input& input() const { return *services_.input; }
    const Assets& assets() const { return *services_.assets; }
    const Services& services() const { return services_; }
    Services& services() { return services_; }

    // Objects. Creation runs `create` at once. Destroyed objects leave at the end of the
    // frame and are invisible to every query from the moment of destruction. A kind that
    // nothing registered gives an inert object, and the watcher of unknown names hears it.
    Object& create(std::string_view kind, double x, double y);
    template <class T>
    T& create(double x, double y) {
        return static_cast<T&>(create(T::kKind, x, y));
    }
    void destroy(Object& object);
    void deactivate(Object& object);
    void activate(Object& object);
    // Every deactivated object of a kind comes back.
    void activateAll(std::string_view kind);
    void deactivateAll(std::string_view kind);
    // Turns the object into another kind in place: same position and update slot; the new
    // kind's `create` runs. The old object is gone.
    Object& changeKind(Object& object, std::string_view kind);

    Object* find(std::string_view kind) { return first(kind); }
    const Object* find(std::string_view kind) const { return first(kind); }
    template <class T>
    T* find() {
        return static_cast<T*>(find(T::kKind));
    }
    template <class T>
    const T* find() const {
        return static_cast<const T*>(find(T::kKind));
    }
    KindView<Object> all(std::string_view kind) { return KindView<Object>(ofKind(kind)); }
    KindView<const Object> all(std::string_view kind) const {
        return KindView<const Object>(ofKind(kind));
    }
    bool exists(std::string_view kind) const { return find(kind) != nullptr; }
    int count(std::string_view kind) const;
    // Every object in creation order, including deactivated ones.
    std::vector<Object*> objects() { return living<Object>(); }
    std::vector<const Object*> objects() const { return living<const Object>(); }

    // Roles: a typed interface that an object of the current screen offers the others (the
    // screen's rally host, say), so that they ask what it does instead of probing for its
    // kind by name. A role is seen while its object is active; a later offer of the same
    // role replaces an earlier one.
    template <class T>
    void offer(Object& owner, T& role) {
        offerRole(typeid(T), owner, const_cast<std::remove_const_t<T>*>(&role));
    }
    template <class T>
    T* role() const {
        return static_cast<T*>(findRole(typeid(T)));
    }
    // The object that offers a role now; null where none does.
    template <class T>
    Object* offerer() const {
        return findOfferer(typeid(T));
    }

    // Screens. A change, restart or quit asked for during a frame takes effect at its end.
    void goTo(std::string_view screen);
    void restart();
    void quit();
    bool quitting() const { return quit_; }
    const std::string& screenName() const { return screen_; }
    // Enters a screen now; for start-up and tests.
    void enter(std::string_view screen);

    // For checks: `watcher` hears every kind or screen name asked for that no subsystem has
    // registered (a typo, or a part not built yet).
    void watchUnknownNames(std::function<void(std::string_view)> watcher) {
        unknownNames_ = std::move(watcher);
    }

    // One frame in the game's fixed order. Without a canvas the frame is the same, only
    // nothing is drawn.
    void frame(Canvas* canvas);
    void frame(Canvas& canvas) { frame(&canvas); }
    std::uint64_t frameNumber() const { return frameNumber_; }

    // Text size as the screen draws it, for logic that lays out text.
    Vec2 measureText(std::string_view text, const TextStyle& style) const;

    double width() const { return kScreenWidth; }
    double height() const { return kScreenHeight; }

  private:
    struct Slot {
        std::unique_ptr<Object> object;
    };
    struct Role {
        std::type_index type;
        Object* owner;
        void* role;
    };
    void offerRole(const std::type_info& type, Object& owner, void* role);
    void vetKind(std::string_view kind) const {
        if (unknownNames_ && !catalog_.hasKind(kind)) unknownNames_(kind);
    }
    const Role* activeRole(const std::type_info& type) const;
    void* findRole(const std::type_info& type) const;
    Object* findOfferer(const std::type_info& type) const;
    struct KindHit;
    // What the queries walk, once for both: the const queries hand objects out read-only.
    // The first active object is kept from one ask to the next while no object comes, goes
    // or is put in or out of play.
    Object* first(std::string_view kind) const;
    [[gnu::noinline]] Object* firstAnew(KindHit& hit) const;
    // The living objects of a kind, active or not, in creation order.
    const std::vector<Object*>* ofKind(std::string_view kind) const { return hitFor(kind).list; }
    // Out of line: asked for from all over, it would crowd the code of every handler.
    KindHit& hitFor(std::string_view kind) const;
    static std::size_t hitSlot(std::string_view kind);
    static bool isHit(const KindHit& hit, std::string_view kind);
    void changedStanding() { ++standing_; }
    void index(Object& object);
    void forgetKindHits();
    template <class O>
    std::vector<O*> living() const {
        std::vector<O*> list;
        for (const Slot& s : slots_) {
            if (s.object && !s.object->dead_) list.push_back(s.object.get());
        }
        return list;
    }
    void runTimers();
    void runTouches();
    void runSteps();
    void runMotion();
    void runCounters();
    // Motion and counters in one walk, for a frame in which no object watches the edge, so
    // no handler can run between the two.
    void runMotionAndCounters();
    void counted(const Object& object, int change);
    void runCollisions();
    const std::vector<Object*>& drawingOrder();
    void runLateSteps(const std::vector<Object*>& order);
    void runDrawing(Canvas& canvas, const std::vector<Object*>& order);
    void finishFrame();
    void clearObjects();
    Object& install(std::unique_ptr<Object> object, std::string_view kind, double x, double y,
                    std::size_t slot);

    const Catalog& catalog_;
    Services services_;
    void* values_;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    struct KindHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Every kind made or asked for since the screen was entered, so that an entry of the
    // table below stays true when the first object of its kind is made.
    mutable std::unordered_map<std::string, std::vector<Object*>, KindHash, std::equal_to<>>
        byKind_;
    // Handlers ask for the same few kinds many times a frame, mostly through the same
    // literal: a table keyed by where the name lies answers before the index does. Its
    // names are few against its size, so each nearly always lies where it hashes to.
    struct KindHit {
        const char* data = nullptr;  // where the asker's name lay
        std::string_view name;       // the index's own copy
        const std::vector<Object*>* list = nullptr;
        Object* first = nullptr;    // the first active one, as the objects stood at `firstAt`
        std::uint64_t firstAt = 0;  // never a standing: not looked for yet
    };
    static constexpr int kKindHitBits = 8;
    static constexpr std::size_t kKindProbes = 4;
    static constexpr std::size_t kKindHits = std::size_t{1} << kKindHitBits;
    mutable std::array<KindHit, kKindHits> kindHits_{};
    // The way past the table, kept out of line so the way through it stays short.
    [[gnu::noinline]] KindHit& missedKind(std::size_t at, std::string_view kind) const;
    // Moves on whenever an object comes or goes or is put in or out of play.
    std::uint64_t standing_ = 1;
    // How many living objects have each of the handlers whose walk a frame can leave out
    // when none has it.
    struct HandlerCounts {
        int lateStep = 0;
        int lateStepOverlay = 0;
        int drawOverlay = 0;
        int onLeaveScreen = 0;
        int onCollide = 0;
    };
    HandlerCounts counts_;
    const Screen* screenNow_ = nullptr;
    // Kept sorted from frame to frame; objects made since the last frame join it then.
    std::vector<Object*> drawOrder_;
    std::vector<Object*> unsorted_;
    bool someDied_ = false;
    // No handler has run since the edge test looked up every active object's picture.
    bool placesStand_ = false;
    std::vector<Role> roles_;
    std::function<void(std::string_view)> unknownNames_;
    std::string screen_;
    std::string pending_;
    bool restart_ = false;
    bool quit_ = false;
    int nextId_ = 1;
    std::uint64_t frameNumber_ = 0;
};

}  // namespace runtime
