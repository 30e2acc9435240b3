#include "shell/countries.h"

namespace shell {

bool isFlagId(int id) {
    return id >= kDefaultFlag && id <= kLockedFlag;
}

}  // namespace shell
