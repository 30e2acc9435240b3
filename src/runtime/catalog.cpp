/*
 * Keeps two maps by name, one of object factories and one of screens. Registering a name again
 * replaces its entry, and lookups never insert.
 */
#include "runtime/catalog.h"

namespace runtime {

void Catalog::addKind(std::string name, Factory make) {
    kinds_[std::move(name)] = std::move(make);
}

void Catalog::addScreen(Screen screen) {
    // Copied rather than moved out, so the stored screen still carries its own name beside the map
    // key.
    std::string name = screen.name;
    screens_[std::move(name)] = std::move(screen);
}

bool Catalog::hasKind(std::string_view name) const {
    return kinds_.find(name) != kinds_.end();
}

bool Catalog::hasScreen(std::string_view name) const {
    return screens_.find(name) != screens_.end();
}

std::unique_ptr<Object> Catalog::make(std::string_view kind) const {
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) {
        // An unknown kind yields a plain Object with the base handlers instead of null; hasKind
        // tells the two cases apart.
        auto inert = std::make_unique<Object>();
        inert->handlers_ = handlersOf<Object>();
        return inert;
    }
    return it->second();
}

const Screen* Catalog::screen(std::string_view name) const {
    auto it = screens_.find(name);
    // Points into the map, whose nodes stay put when other screens are added.
    return it != screens_.end() ? &it->second : nullptr;
}

std::vector<std::string> Catalog::screenNames() const {
    std::vector<std::string> names;
    for (const auto& [name, screen] : screens_) names.push_back(name);
    return names;
}

}  // namespace runtime
