#include "game/session.h"

#include "game/catalog.h"
#include "shell/translations.h"

namespace game {

namespace {

// Remembers every sound for tests and dumps, and passes it on to the real output.
class TeeSound : public runtime::Sound {
  public:
    TeeSound(runtime::RecordingSound& record, runtime::Sound* out) : record_(record), out_(out) {}
    void play(std::string_view name, int priority) override {
        record_.play(name, priority);
        if (out_ != nullptr) out_->play(name, priority);
    }

  private:
    runtime::RecordingSound& record_;
    runtime::Sound* out_;
};

}  // namespace

Session::Session(SessionOptions options) : rng_(options.seed) {
    registerEverything(catalog_, assets_);
    tee_ = std::make_unique<TeeSound>(recorded_, options.sound);
    runtime::Services services;
    services.sound = tee_.get();
    services.rng = &rng_;
    services.input = &input_;
    services.assets = &assets_;
    services.language = options.language;
    services.storageFolder = options.saveFolder;
    services.dataFolder = options.dataFolder;
    world_ = std::make_unique<runtime::World>(catalog_, services, &values_);

    // Start-up: the language table is loaded before the first screen.
    values_.shell.locale = 0;
    shell::InitTranslations(values_, options.dataFolder + "/Traductions0.csv");
    if (options.autopilot) autopilot_ = std::make_unique<Autopilot>(options.seed);
    world_->enter(options.firstScreen);
}

Session::~Session() = default;

void Session::step(runtime::Canvas* canvas) {
    // The scripted user's keys join whatever else came in, as a keyboard's would.
    if (autopilot_) autopilot_->play(*world_, input_);
    input_.beginFrame();
    world_->frame(canvas);
}

}  // namespace game
