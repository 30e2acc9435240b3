// The include graph is the dependency graph: each folder includes only the folders below it,
// and the hosts of a rally reach it through its one header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

std::filesystem::path sourceFolder() {
    return std::filesystem::path(BADMINTON_DATA_DIR).parent_path() / "src";
}

struct Layer {
    const char* folder;
    std::set<std::string> mayInclude;  // folders besides its own
};

// art paints the pictures whose names the rally's, the drills' and the challenge's tables give.
const Layer kLayers[] = {
    {"runtime", {}},
    {"state", {"runtime"}},
    {"art", {"runtime", "rally", "drills", "challenge"}},
    {"rally", {"runtime", "state"}},
    {"shell", {"runtime", "state", "rally"}},
    {"drills", {"runtime", "state", "rally", "shell"}},
    {"play", {"runtime", "state", "rally", "shell", "drills"}},
    {"challenge", {"runtime", "state", "shell", "play"}},
    {"tournament", {"runtime", "state", "rally", "shell", "play", "challenge"}},
    {"platform", {"runtime"}},
};

// Hosts see only what the rally's header offers them.
const std::set<std::string> kHosts{"shell", "drills", "play", "challenge", "tournament"};

TEST(Layers, EachFolderIncludesOnlyTheFoldersBelowIt) {
    int files = 0;
    for (const Layer& layer : kLayers) {
        const std::filesystem::path folder = sourceFolder() / layer.folder;
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                // #include "folder/file.h"
                const std::string opening = "#include \"";
                if (line.rfind(opening, 0) != 0) continue;
                const std::size_t slash = line.find('/', opening.size());
                const std::size_t close = line.find('"', opening.size());
                if (slash == std::string::npos || close == std::string::npos || slash > close) {
                    continue;
                }
                const std::string to = line.substr(opening.size(), slash - opening.size());
                const std::string file = line.substr(slash + 1, close - slash - 1);
                const std::string at = entry.path().filename().string() + ":" +
                                       std::to_string(number) + " includes " + to + "/" + file;
                if (to == layer.folder) continue;
                EXPECT_TRUE(layer.mayInclude.contains(to)) << at;
                if (to == "rally" && kHosts.contains(layer.folder)) {
                    EXPECT_EQ(file, "rally.h") << at;
                }
            }
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
