#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "game/script.h"
#include "game/session.h"
#include "platform/sdl_sound.h"
#include "platform/system.h"
#include "runtime/one_line.h"
#include "runtime/sound.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "badminton: " << runtime::oneLine(message) << "\n";
    return 2;
}

// A folder given where a file is to be written; found before the run rather than at its end.
std::string folderGivenAsFile(const app::Options& options, const game::Script& script) {
    std::vector<std::pair<std::string_view, std::string>> outputs;
    if (!options.dump.empty()) outputs.emplace_back("dump", options.dump);
    for (const app::Screenshot& shot : options.screenshots) {
        outputs.emplace_back("screenshot", shot.file);
    }
    for (const game::ScriptEvent& event : script.events()) {
        if (event.type == game::ScriptEvent::Type::Dump) outputs.emplace_back("dump", event.file);
        if (event.type == game::ScriptEvent::Type::Shot) {
            outputs.emplace_back("screenshot", event.file);
        }
    }
    for (const auto& [what, file] : outputs) {
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec)) {
            return "cannot write the " + std::string(what) + " " + file + ": it is a folder";
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write that goes past it would kill the game, mid-save. Ignored,
    // the write fails instead, and a failed save keeps the old file and lets play go on.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    app::ParsedOptions parsed = app::parseOptions(args);
    if (!parsed.ok()) return fail(parsed.error + " (try --help)");
    const app::Options& options = parsed.options;
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }

    game::Script script;
    if (!options.script.empty()) {
        game::Script::Parsed loaded = game::Script::load(options.script);
        if (!loaded.ok()) return fail(loaded.error);
        script = std::move(loaded.script);
    }
    if (std::string fault = folderGivenAsFile(options, script); !fault.empty()) return fail(fault);

    std::string saveFolder = options.saveDir;
    if (saveFolder.empty()) saveFolder = platform::saveFolder();
    if (saveFolder.empty()) saveFolder = ".";
    std::error_code ec;
    std::filesystem::create_directories(saveFolder, ec);
    if (ec) return fail("cannot make the save folder " + saveFolder + ": " + ec.message());

    game::SessionOptions session;
    session.language = options.lang.empty() ? platform::preferredLanguage() : options.lang;
    session.saveFolder = saveFolder;
    session.autopilot = options.autopilot;
    // Headless runs repeat by default; a window game is new every time.
    session.seed = options.seed.value_or(options.headless ? 1 : std::random_device{}());

    if (options.headless) {
        runtime::SilentSound silent;
        session.sound = &silent;
        game::Session game(session);
        return app::runHeadless(game, options, script, std::cerr);
    }
    platform::skipUnusedStartWork();
    // The sound device opens, and the sounds are synthesised, once the first frame is shown:
    // the start has the processor to itself, and no sound is played before it.
    platform::SdlSound sound(platform::SdlSound::Device::Later);
    session.sound = &sound;
    game::Session game(session);
    return app::runWindow(game, options, script, saveFolder, std::cerr, [&sound, &game] {
        sound.openDevice();
        sound.load(game.assets());
    });
}
