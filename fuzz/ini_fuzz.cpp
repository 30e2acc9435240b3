// Any bytes as a save file: reading never fails, what was read survives a save and a load
// unchanged, and the same bytes written as a text read back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/ini_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto loaded = runtime::IniStore::parse(bytes);
    static_cast<void>(loaded.readText("player", "Name", "PLAYER"));
    static_cast<void>(loaded.readNumber("player", "Drapeau", 0));
    static_cast<void>(loaded.readNumber("locked", "TAB_LOCK[4, 0]", 0));

    const std::string saved = loaded.render();
    if (runtime::IniStore::parse(saved).render() != saved) std::abort();

    auto writer = runtime::IniStore::parse(saved);
    writer.writeText("player", "Name", bytes);
    writer.writeNumber("player", "Wins", 3);
    const auto reader = runtime::IniStore::parse(writer.render());
    if (reader.readText("player", "Name", "") != bytes) std::abort();
    if (reader.readNumber("player", "Wins", 0) != 3) std::abort();
    return 0;
}
