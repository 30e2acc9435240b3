#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Plays named sounds; starting a sound that is playing adds another copy. Never loops.
class Sound {
  public:
    virtual ~Sound() = default;
    virtual void play(std::string_view name, int priority = 10) = 0;
};

class SilentSound : public Sound {
  public:
    void play(std::string_view, int) override {}
};

// Remembers what was played, for tests and dumps.
class RecordingSound : public Sound {
  public:
    void play(std::string_view name, int priority = 10) override;
    const std::vector<std::string>& played() const { return played_; }
    int count(std::string_view name) const;
    void clear() { played_.clear(); }

  private:
    std::vector<std::string> played_;
};

}  // namespace runtime
