/*
 * Checks which save folder and which language the platform code picks from environment variables.
 * Each test sets its variables through `EnvVar` guards, calls the function while they live, and
 * gets the old values back as they are destroyed in reverse order.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/harness.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
  public:
    // Keeps the `name` pointer itself, so it must outlive the guard, as a literal does. A null
    // `value` unsets the variable, which differs from setting it to "".
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SystemTest, AnEmptyDataHomeFallsBackToTheHomeFolderNotTheRoot) {
    testing_support::TempFolder home;
    EnvVar h("HOME", home.path().c_str());
    EnvVar x("XDG_DATA_HOME", "");
    std::string folder = platform::saveFolder();
    EXPECT_EQ(folder, home.path() + "/.local/share/badminton/badminton/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(SystemTest, TheSaveFolderIsMadeUnderTheDataHome) {
    testing_support::TempFolder data;
    EnvVar x("XDG_DATA_HOME", data.path().c_str());
    std::string folder = platform::saveFolder();
    // Searching backwards from position 0 can only match at 0, so this tests for a prefix.
    EXPECT_EQ(folder.rfind(data.path(), 0), 0u) << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(SystemTest, TheLanguageIsTheFirstPreferredLocalesCode) {
    EnvVar all("LC_ALL", nullptr);
    EnvVar messages("LC_MESSAGES", nullptr);
    {
        EnvVar language("LANGUAGE", "fr_FR:en");
        EnvVar lang("LANG", "fr_FR.UTF-8");
        EXPECT_EQ(platform::preferredLanguage(), "fr");
    }
    {
        EnvVar language("LANGUAGE", nullptr);
        EnvVar lang("LANG", "C.UTF-8");
        EXPECT_EQ(platform::preferredLanguage(), "en");
    }
}

}  // namespace
