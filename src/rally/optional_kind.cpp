#include "rally/optional_kind.h"

namespace rally {

runtime::Object* createIfNamed(runtime::World& world, std::string_view kind, double x, double y) {
    if (kind.empty()) return nullptr;
    return &world.create(kind, x, y);
}

}  // namespace rally
