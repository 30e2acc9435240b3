#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "state/value_fields.h"

namespace state {

// The language table: one row of texts per line of the file, and each key's first row.
struct TranslationTable {
    std::vector<std::vector<std::string>> locData;
    std::map<std::string, std::size_t, std::less<>> translations;
};

// Play_Mode, held in DEMO.
enum class PlayMode : int { Career = 0, QuickPlay = 1 };

// Prints its game number.
std::ostream& operator<<(std::ostream& os, PlayMode m);

// What the shell keeps across screens: who plays, in which language and mode, against
// which opponent, and where the start screen lays its texts.
struct ShellValues {
    std::string username;
    int locale = 0;
    TranslationTable Translation_Table;
    PlayMode DEMO = PlayMode::QuickPlay;
    int CPU_ADV = 0;
    double L_Txt1 = 160;
    double L_Txt2 = 280;
    double H_Txt1 = 180;
    double H_Txt2 = 360;
    double H_Txt3 = 520;
    double H_Txt4 = 680;
    double H_Txt5 = 840;
    double H_Txt6 = 1000;
    double H_Txt7 = 1160;

    template <class F>
    static constexpr void fields(F&& f) {
        f("username", &ShellValues::username);
        f("locale", &ShellValues::locale);
        f(kNotDumped, &ShellValues::Translation_Table);
        f("DEMO", &ShellValues::DEMO);
        f("CPU_ADV", &ShellValues::CPU_ADV);
        f(kNotDumped, &ShellValues::L_Txt1);
        f(kNotDumped, &ShellValues::L_Txt2);
        f(kNotDumped, &ShellValues::H_Txt1);
        f(kNotDumped, &ShellValues::H_Txt2);
        f(kNotDumped, &ShellValues::H_Txt3);
        f(kNotDumped, &ShellValues::H_Txt4);
        f(kNotDumped, &ShellValues::H_Txt5);
        f(kNotDumped, &ShellValues::H_Txt6);
        f(kNotDumped, &ShellValues::H_Txt7);
    }
};

}  // namespace state
