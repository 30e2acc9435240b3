/*
 * Turns the argument list into Options, or into one error line at the first fault. parseOptions()
 * walks the list with a Reader; readOption() matches each name and, where a value is needed, has
 * number(), text() or screenshot() draw it from the same Reader. An absent result from these means
 * the error text is already set, so callers just pass the failure up. Names and values are views
 * into the caller's arguments until they are stored, and text is copied then.
 */
#include "app/options.h"

#include <charconv>

#include "game/words.h"

namespace app {
namespace {

using game::quoted;
using game::wholeNumber;

// A cursor over the arguments. next_ stands past everything consumed, so taking a detached value
// also keeps it from being read as an option.
class Reader {
  public:
    explicit Reader(std::span<const std::string_view> args) : args_(args) {}

    bool done() const { return next_ >= args_.size(); }

    // The next argument split at '=' into a name and an attached value.
    void advance() {
        // Call only while done() is false: the index is not checked here.
        std::string_view arg = args_[next_++];
        attached_.reset();
        std::size_t eq = arg.find('=');
        // Only names with two dashes are split, and at the first '=': "--dump=a=b" gives "--dump"
        // and "a=b", while "-h=1" stays whole and matches no option.
        if (arg.starts_with("--") && eq != std::string_view::npos) {
            name_ = arg.substr(0, eq);
            attached_ = arg.substr(eq + 1);
        } else {
            name_ = arg;
        }
    }
    std::string_view name() const { return name_; }
    bool hasAttached() const { return attached_.has_value(); }

    // The option's value, attached or the next argument; sets `error` when there is none.
    std::optional<std::string_view> value(std::string& error) {
        // An attached value counts even when it is empty, as in "--seed=". A detached one is taken
        // whatever it looks like: after "--dump", the argument "--headless" is a file name.
        if (attached_) return *attached_;
        if (done()) {
            error = std::string(name_) + " needs a value";
            return std::nullopt;
        }
        return args_[next_++];
    }

  private:
    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    std::string_view name_;
    std::optional<std::string_view> attached_;
};

std::optional<std::uint64_t> number(Reader& r, std::string& error) {
    auto v = r.value(error);
    if (!v) return std::nullopt;
    auto n = wholeNumber(*v);
    if (!n) error = std::string(r.name()) + ": " + quoted(*v) + " is not a whole number";
    return n;
}

std::optional<std::string> text(Reader& r, std::string& error) {
    auto v = r.value(error);
    if (!v) return std::nullopt;
    // Options uses an empty string for "not given", so an empty value would be silently ignored
    // later.
    if (v->empty()) {
        error = std::string(r.name()) + " needs a value";
        return std::nullopt;
    }
    return std::string(*v);
}

std::optional<Screenshot> screenshot(Reader& r, std::string& error) {
    auto v = r.value(error);
    if (!v) return std::nullopt;
    // The first colon splits, so the file name may hold more of them: "3:a:b.png" is frame 3 and
    // the file "a:b.png".
    std::size_t colon = v->find(':');
    std::string_view frame = v->substr(0, colon);
    auto n = colon == std::string_view::npos ? std::nullopt : wholeNumber(frame);
    // Without a colon n is empty and the test stops there, before colon + 1 could wrap round to 0.
    // In "12:" the colon is at 2 and the size is 3, so the missing file name is caught.
    if (!n || *n == 0 || colon + 1 >= v->size()) {
        error = "--screenshot: " + quoted(*v) + " is not FRAME:FILE with a frame from 1";
        return std::nullopt;
    }
    return Screenshot{*n, std::string(v->substr(colon + 1))};
}

// Reads one option into `o`; false with `error` set when it is bad.
bool readOption(Reader& r, Options& o, std::string& error) {
    std::string_view name = r.name();
    // A switch refuses an attached value, so "--headless=no" is an error rather than turning
    // headless on.
    auto flag = [&](bool& into) {
        if (r.hasAttached()) {
            error = std::string(name) + " takes no value";
            return false;
        }
        into = true;
        return true;
    };
    // Sets no message of its own: text() has already written one when it returns nothing.
    auto store = [&](auto parsed, auto& into) {
        if (!parsed) return false;
        into = *parsed;
        return true;
    };
    if (name == "--headless") return flag(o.headless);
    if (name == "--autopilot") return flag(o.autopilot);
    if (name == "--help" || name == "-h") return flag(o.help);
    if (name == "--frames") {
        auto n = number(r, error);
        if (!n) return false;
        o.frames = n;
        return true;
    }
    if (name == "--seed") {
        auto n = number(r, error);
        if (!n) return false;
        o.seed = n;
        return true;
    }
    if (name == "--script") return store(text(r, error), o.script);
    if (name == "--dump") return store(text(r, error), o.dump);
    if (name == "--save-dir") return store(text(r, error), o.saveDir);
    if (name == "--lang") return store(text(r, error), o.lang);
    if (name == "--screenshot") {
        auto shot = screenshot(r, error);
        if (!shot) return false;
        // Screenshots add up when given again; for the other options that take a value, the last
        // one wins.
        o.screenshots.push_back(std::move(*shot));
        return true;
    }
    if (name.starts_with("-")) {
        error = "unknown option " + quoted(name);
    } else {
        error = "unexpected argument " + quoted(name);
    }
    return false;
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    Reader reader(args);
    while (!reader.done()) {
        reader.advance();
        if (!readOption(reader, parsed.options, parsed.error)) {
            // Options read before the fault are dropped, so a caller never sees a half-read
            // command line.
            parsed.options = {};
            return parsed;
        }
    }
    return parsed;
}

std::string usage() {
    // Nothing ties this text to readOption(): a new option needs a branch there and a line here.
    return "Usage: badminton [options]\n"
           "Opens the game in a window, or runs it headless with --headless.\n"
           "\n"
           "  --headless            run without a window, as fast as possible\n"
           "  --frames N            stop after N frames (headless default: when the game ends)\n"
           "  --seed N              seed of the random numbers (a fixed seed repeats a run)\n"
           "  --script FILE         timed input, one event a line (see README)\n"
           "  --dump FILE           write the game's state as JSON at the end\n"
           "  --screenshot N:FILE   write frame N as a PNG (may be given again)\n"
           "  --save-dir DIR        where savefile.ini lives (default: the user's data folder)\n"
           "  --lang CODE           the device language, such as en or fr\n"
           "  --autopilot           a scripted player takes the user's side in rallies and\n"
           "                        presses the tournament bracket's buttons\n"
           "  --help                show this text\n";
}

}  // namespace app
