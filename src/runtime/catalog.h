#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/color.h"
#include "runtime/object.h"

namespace runtime {

class World;

struct Placement {
    std::string kind;
    double x = 0;
    double y = 0;
};

// A named screen: the objects that stand in it from entry, in creation order.
struct Screen {
    std::string name;
    std::vector<Placement> objects;
    std::function<void(World&)> onEnter;  // runs before the objects are created
    Color background{12, 40, 28, 255};
};

// Every kind of object and every screen the game knows. Each subsystem registers its own.
class Catalog {
  public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    // Each object of T made from `args`, copied here: what another part hands in.
    template <class T, class... Args>
    void addKind(Args... args) {
        addKind(T::kKind, [args...] {
            auto made = std::make_unique<T>(args...);
            made->handlers_ = handlersOf<T>();
            return made;
        });
    }
    void addKind(std::string name, Factory make);
    void addScreen(Screen screen);

    bool hasKind(std::string_view name) const;
    bool hasScreen(std::string_view name) const;
    std::unique_ptr<Object> make(std::string_view kind) const;
    const Screen* screen(std::string_view name) const;
    // Every registered screen's name, in name order.
    std::vector<std::string> screenNames() const;

  private:
    std::map<std::string, Factory, std::less<>> kinds_;
    std::map<std::string, Screen, std::less<>> screens_;
};

}  // namespace runtime
