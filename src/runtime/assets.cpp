/*
 * Stores pictures, fonts and sounds in three maps keyed by name. Adding a name again replaces its
 * entry, and looking up an unknown name gives null.
 */
#include "runtime/assets.h"

namespace runtime {

void Assets::addPicture(std::string name, PictureInfo info, Painter paint) {
    pictures_[std::move(name)] = Picture{info, std::move(paint)};
}

void Assets::addFont(std::string name, FontInfo info) {
    fonts_[std::move(name)] = std::move(info);
}

void Assets::addSound(std::string name, Synth synth) {
    sounds_[std::move(name)] = std::move(synth);
}

// The pointer leads into the map and stays valid while other names are added.
const Picture* Assets::picture(std::string_view name) const {
    auto it = pictures_.find(name);
    return it != pictures_.end() ? &it->second : nullptr;
}

const FontInfo* Assets::font(std::string_view name) const {
    auto it = fonts_.find(name);
    return it != fonts_.end() ? &it->second : nullptr;
}

const Synth* Assets::sound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it != sounds_.end() ? &it->second : nullptr;
}

}  // namespace runtime
