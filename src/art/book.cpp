#include "art/book.h"

#include "art/fonts.h"
#include "art/pictures_card.h"
#include "art/pictures_menu.h"
#include "art/pictures_shuttle.h"
#include "art/pictures_controls.h"
#include "art/pictures_creation.h"
#include "art/pictures_flags.h"
#include "art/pictures_start.h"
#include "art/sounds.h"

namespace art {

void registerAll(runtime::Assets& assets) {
    addFonts(assets);
    addSounds(assets);
    addStartPictures(assets);
    addMenuPictures(assets);
    addCardPictures(assets);
    addControlsPictures(assets);
    addFlagPictures(assets);
    addCreationPictures(assets);
    addShuttlePictures(assets);
}

}  // namespace art
