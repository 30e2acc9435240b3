/*
 * Writes a session's current state as one JSON object: the screen, the frame number, the game
 * values by name and the active objects.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/session.h"

namespace state {

// Stands in the record's own namespace so that the JSON library finds it by argument-dependent
// lookup; moved elsewhere, converting an InputRecord would no longer compile.
void to_json(nlohmann::json& j, const InputRecord& r) {
    j = nlohmann::json{{"up", r.up},
                       {"down", r.down},
                       {"left", r.left},
                       {"right", r.right},
                       {"W_Size", r.W_Size},
                       {"X_Size", r.X_Size},
                       {"C_Size", r.C_Size},
                       {"W_Size_R", r.W_Size_R},
                       {"X_Size_R", r.X_Size_R},
                       {"C_Size_R", r.C_Size_R}};
}

}  // namespace state

namespace game {

nlohmann::json Session::dump() const {
    // Starts as an empty object, since a default JSON value would print as null if nothing were
    // added.
    nlohmann::json values = nlohmann::json::object();
    state::GameValues::visit(values_, [&](const char* name, const auto& v) { values[name] = v; });
    nlohmann::json objects = nlohmann::json::array();
    for (const runtime::Object* o : world_->objects()) {
        // Inactive objects are left out, so the array can be shorter than the world's own list.
        if (!o->active()) continue;
        objects.push_back({{"kind", o->kind()},
                           {"x", o->x},
                           {"y", o->y},
                           {"picture", o->picture},
                           {"frame", o->frame},
                           {"state", o->stateLabel()}});
    }
    return nlohmann::json{{"screen", world_->screenName()},
                          {"frame", world_->frameNumber()},
                          {"values", values},
                          {"objects", objects}};
}

}  // namespace game
