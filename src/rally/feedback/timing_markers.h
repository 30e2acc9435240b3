#pragma once

#include <optional>

#include "runtime/canvas.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace rally {

struct MarkerRule;

// A mark on the incoming shuttle's path, a fixed fraction of the way from its striker's
// place now to the landing marker: where to meet it. The match's marks start at the
// opponent, the drills' at the feeder their host names.
class MeetingMarker : public state::GameObject {
  public:
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
    // Where the mark stands now; none while nothing flies toward the user or its striker
    // is not on the screen.
    std::optional<runtime::Vec2> point() const;

  protected:
    explicit MeetingMarker(const MarkerRule& rule) : rule_(rule) {}

  private:
    const runtime::Object* findStriker() const;

    const MarkerRule& rule_;
};

class Viseur_Central final : public MeetingMarker {
  public:
    static constexpr const char* kKind = "Viseur_Central";
    Viseur_Central();
};

class Viseur_CO2 final : public MeetingMarker {
  public:
    static constexpr const char* kKind = "Viseur_CO2";
    Viseur_CO2();
};

class Viseur_Central_T_Drive final : public MeetingMarker {
  public:
    static constexpr const char* kKind = "Viseur_Central_T_Drive";
    Viseur_Central_T_Drive();
};

class Viseur_Central_T_Drop final : public MeetingMarker {
  public:
    static constexpr const char* kKind = "Viseur_Central_T_Drop";
    Viseur_Central_T_Drop();
};

class Viseur_Central_T_Clear final : public MeetingMarker {
  public:
    static constexpr const char* kKind = "Viseur_Central_T_Clear";
    Viseur_Central_T_Clear();
};

}  // namespace rally
