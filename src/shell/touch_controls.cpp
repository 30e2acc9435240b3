/*
 * Lists the touch objects of a play screen and registers their kinds in the catalog.
 */
#include "shell/touch_controls.h"

#include <string>

#include "shell/input_record.h"
#include "shell/touch_manager.h"

namespace shell {

void addTouchControls(std::vector<runtime::Placement>& objects, unsigned strokes) {
    objects.push_back({Test::kKind, 0, 0});
    for (const StrokeEntry& b : kStrokeButtons) {
        // The strokes argument is a bit set. With only clear and drive chosen, both keep their
        // table places and the drop button's spot stays empty.
        if ((strokes & b.stroke) != 0) objects.push_back({std::string(b.kind), b.at.x, b.at.y});
    }
    objects.push_back({ctrl_main::kKind, 0, 0});
}

void registerTouchControls(runtime::Catalog& catalog) {
    catalog.addKind<Test>();
    catalog.addKind<ctrl_main>();
    catalog.addKind<input>();
    catalog.addKind<Button_Clear>();
    catalog.addKind<Button_Drop>();
    catalog.addKind<Button_Drive>();
}

}  // namespace shell
