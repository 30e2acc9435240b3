#include "game/catalog.h"

#include "art/book.h"
#include "shell/start_menu.h"

namespace game {

void registerEverything(runtime::Catalog& catalog, runtime::Assets& assets) {
    art::registerAll(assets);
    shell::registerStartScreen(catalog);
}

}  // namespace game
