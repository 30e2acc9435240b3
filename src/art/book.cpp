#include "art/book.h"

#include "art/fonts.h"
#include "art/pictures_start.h"
#include "art/sounds.h"

namespace art {

void registerAll(runtime::Assets& assets) {
    addFonts(assets);
    addSounds(assets);
    addStartPictures(assets);
}

}  // namespace art
