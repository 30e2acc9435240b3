// Any bytes as a script: reading never fails; a bad script is one line naming its fault, and
// a good one holds only events the game can take, in frame order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/script.h"
#include "runtime/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::Script::Parsed parsed = game::Script::parse(bytes);
    if (!parsed.ok()) {
        if (parsed.error.find('\n') != std::string::npos) std::abort();
        if (!parsed.script.empty()) std::abort();
        return 0;
    }
    const game::Script& script = parsed.script;
    std::uint64_t last = 0;
    runtime::Input input;
    for (const game::ScriptEvent& event : script.events()) {
        if (event.frame == 0 || event.frame < last) std::abort();
        if (event.slot < 0 || event.slot >= runtime::kTouchSlots) std::abort();
        if (event.frame != last) {
            script.apply(event.frame, input);
            input.beginFrame();
            static_cast<void>(script.shots(event.frame));
            static_cast<void>(script.dumps(event.frame));
        }
        last = event.frame;
    }
    if (script.lastFrame() != last) std::abort();
    return 0;
}
