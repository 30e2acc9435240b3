#pragma once

#include <array>
#include <string_view>

namespace tournament {

constexpr int kRosterNames = 138;

// The computer entrants' surnames, by name number (1 first). Each suits the country it plays
// for; two differ only by their initial.
// clang-format off
inline constexpr std::array<std::string_view, kRosterNames> kRosterSurnames{{
    "OKONKWO",     //   1 NGR
    "BENALI",      //   2 ALG
    "SEEGOBIN",    //   3 MRI
    "MUKASA",      //   4 UGA
    "ADEYEMI",     //   5 NGR
    "BENNANI",     //   6 MAR
    "MANSOUR",     //   7 EGY
    "RANGI",       //   8 NZL
    "EZEKWE",      //   9 NGR
    "FERREIRA",    //  10 BRA
    "HASSANEIN",   //  11 EGY
    "BOUZID",      //  12 ALG
    "OLAWALE",     //  13 NGR
    "KOUASSI",     //  14 CIV
    "HADJADJ",     //  15 ALG
    "NWOSU",       //  16 NGR
    "HOLBROOK",    //  17 AUS
    "MEZIANE",     //  18 ALG
    "DOOKHUN",     //  19 MRI
    "BABATUNDE",   //  20 NGR
    "KHELIFI",     //  21 ALG
    "LABLACHE",    //  22 SEY
    "VAN WYK",     //  23 RSA
    "OGUNLEYE",    //  24 NGR
    "AJANEL",      //  25 GUA
    "VILLAREAL",   //  26 MEX
    "WIJESINGHE",  //  27 SRI
    "ADEBAYO",     //  28 NGR
    "SAIDANI",     //  29 ALG
    "BELKACEM",    //  30 ALG
    "HARWOOD",     //  31 NZL
    "ARGUETA",     //  32 GUA
    "ALBORNOZ",    //  33 ARG
    "LEYVA",       //  34 CUB
    "BARRETT",     //  35 JAM
    "SOLORZANO",   //  36 GUA
    "QUISPE",      //  37 PER
    "TREMBLAY",    //  38 CAN
    "ESPINOZA",    //  39 MEX
    "HOLLOWAY",    //  40 USA
    "IBARRA",      //  41 ARG
    "ECHEVARRIA",  //  42 ESP
    "CALLAHAN",    //  43 USA
    "BETANCOURT",  //  44 CUB
    "HUAMAN",      //  45 PER
    "GAGNON",      //  46 CAN
    "CARDOSO",     //  47 BRA
    "McFARLANE",   //  48 JAM
    "PALAVECINO",  //  49 ARG
    "ZAVALA",      //  50 MEX
    "WHITAKER",    //  51 USA
    "FAIRBAIRN",   //  52 AUS
    "NGATA",       //  53 NZL
    "HAYASHIDA",   //  54 JPN
    "O'CONNELL",   //  55 AUS
    "TAIAROA",     //  56 NZL
    "BRADSHAW",    //  57 AUS
    "DUNSTAN",     //  58 AUS
    "NUGROHO",     //  59 INA
    "DESHPANDE",   //  60 IND
    "WHITCOMBE",   //  61 NZL
    "PETTIGREW",   //  62 AUS
    "MORIGUCHI",   //  63 JPN
    "SURYADI",     //  64 INA
    "NASCIMENTO",  //  65 BRA
    "PEIXOTO",     //  66 BRA
    "AZEVEDO",     //  67 BRA
    "DE SOUZA",    //  68 BRA
    "RODRIGUES",   //  69 BRA
    "LEFEBVRE",    //  70 FRA
    "DONOVAN",     //  71 USA
    "MERCER",      //  72 USA
    "PELLETIER",   //  73 CAN
    "BEAULIEU",    //  74 CAN
    "YUAN",        //  75 CHN
    "HASHIM",      //  76 MLS
    "QIAO",        //  77 CHN
    "SRISAWAT",    //  78 THA
    "KURODA",      //  79 JPN
    "IYER",        //  80 IND
    "PHAM",        //  81 VIE
    "CHAIYAPORN",  //  82 THA
    "BHATNAGAR",   //  83 IND
    "WONGSAKUL",   //  84 THA
    "HOANG",       //  85 VIE
    "ASHWORTH",    //  86 ENG
    "BAEK",        //  87 KOR
    "TEO",         //  88 SGP
    "KWON",        //  89 KOR
    "DENG",        //  90 CHN
    "VU",          //  91 VIE
    "ONG",         //  92 SGP
    "MENG",        //  93 CHN
    "BOONMEE",     //  94 THA
    "KHAMSING",    //  95 THA
    "JAYAWEERA",   //  96 SRI
    "LINDHOLM",    //  97 DEN
    "MOREAU",      //  98 FRA
    "CHAUDHARY",   //  99 IND
    "JUNG",        // 100 KOR
    "KULKARNI",    // 101 IND
    "RANASINGHE",  // 102 SRI
    "GIRAUD",      // 103 FRA
    "KESSLER",     // 104 GER
    "DUVAL",       // 105 FRA
    "VIRTANEN",    // 106 FIN
    "PERRIN",      // 107 FRA
    "SOKOLOV",     // 108 RUS
    "BERGSTROM",   // 109 SWE
    "ROUSSEL",     // 110 FRA
    "MADSEN",      // 111 DEN
    "THORNTON",    // 112 ENG
    "ISMAIL",      // 113 MLS
    "ZAKARIA",     // 114 MLS
    "RAHMAN",      // 115 MLS
    "FUJIMURA",    // 116 JPN
    "NAKAGAWA",    // 117 JPN
    "YOSHIOKA",    // 118 JPN
    "TANIGUCHI",   // 119 JPN
    "VERMEULEN",   // 120 BEL
    "SKOVGAARD",   // 121 DEN
    "NAGY",        // 122 HUN
    "BJERRE",      // 123 DEN
    "MAGALHAES",   // 124 POR
    "McKENZIE",    // 125 SCO
    "DAMGAARD",    // 126 DEN
    "GRUBER",      // 127 AUT
    "HOLST",       // 128 DEN
    "WIBOWO",      // 129 INA
    "PRASETYO",    // 130 INA
    "XIONG",       // 131 CHN
    "SETIADI",     // 132 INA
    "KUSUMA",      // 133 INA
    "PRESCOTT",    // 134 ENG
    "FAIRCLOUGH",  // 135 ENG
    "LUO",         // 136 CHN
    "GAO X",       // 137 CHN
    "GAO Y",       // 138 CHN
}};
// clang-format on

// The surname of a name number, 1 to 138.
constexpr std::string_view rosterSurname(int number) {
    return kRosterSurnames[static_cast<std::size_t>(number - 1)];
}

}  // namespace tournament
