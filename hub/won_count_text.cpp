/*
 * Builds the info bar's text by picking one row from a per-language table, indexed by the typing
 * tick, and putting the numbers in place of its marks. The last tick comes from the same table's
 * size, so the two functions stay in step when rows change.
 */
#include "hub/won_count_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace {

// %G stands for the missions won, %T for the missions in all.
constexpr std::array<std::string_view, 17> kEnglish = {
    "",
    "M",
    "MI",
    "MIS",
    "MISS",
    "MISSI",
    "MISSIO",
    "MISSION",
    "MISSIONS ",
    "MISSIONS W",
    "MISSIONS WO",
    "MISSIONS WON",
    "MISSIONS WON: ",
    "MISSIONS WON: %G",
    "MISSIONS WON: %G O",
    "MISSIONS WON: %G OF ",
    "MISSIONS WON: %G OF %T",
};
constexpr std::array<std::string_view, 19> kSpanish = {
    "",
    "M",
    "MI",
    "MIS",
    "MISI",
    "MISIO",
    "MISION",
    "MISIONE",
    "MISIONES ",
    "MISIONES G",
    "MISIONES GA",
    "MISIONES GANA",
    "MISIONES GANAD",
    "MISIONES GANADA",
    "MISIONES GANADAS: ",
    "MISIONES GANADAS: %G",
    "MISIONES GANADAS: %G D",
    "MISIONES GANADAS: %G DE ",
    "MISIONES GANADAS: %G DE %T",
};

std::span<const std::string_view> rows(double idioma) {
    if (idioma == 0) return kSpanish;
    return kEnglish;
}

std::string whole(double v) {
    // Rounding to an integer first keeps to_string from printing a double's decimals: 12, not
    // 12.000000.
    return std::to_string(std::llround(v));
}

}  // namespace

int won_count_last(double idioma) {
    return int(rows(idioma).size()) - 1;
}

std::string won_count_text(int letra, double idioma, double ganados, double totales) {
    const auto table = rows(idioma);
    // A tick below 0 gives the empty first row, and one past the end keeps giving the full text.
    const std::string_view row = table[size_t(std::clamp(letra, 0, int(table.size()) - 1))];
    std::string out;
    for (size_t k = 0; k < row.size(); ++k) {
        // With 12 won of 80, "%G OF %T" becomes "12 OF 80"; the extra ++k skips the mark's letter.
        if (row[k] == '%' && k + 1 < row.size()) {
            out += row[k + 1] == 'G' ? whole(ganados) : whole(totales);
            ++k;
        } else {
            out += row[k];
        }
    }
    return out;
}
