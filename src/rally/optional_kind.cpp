/*
 * Guards object creation so that an empty kind name does nothing.
 */
#include "rally/optional_kind.h"

namespace rally {

void createIfNamed(runtime::World& world, std::string_view kind, double x, double y) {
    if (!kind.empty()) world.create(kind, x, y);
}

}  // namespace rally
