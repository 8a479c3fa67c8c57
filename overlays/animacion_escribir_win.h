#pragma once
// A praise banner for a scene designer to place: it spells one of seven phrases out letter by
// letter in yellow over its ribbon.
#include <string_view>

#include "engine/instance.h"

class animacion_escribir_win : public eng::Instance {
public:
    int frase = 1;   // 1 to 7
    int letras = 0;  // letters shown so far

    void create() override;
    void timer(int k) override;
    void draw(eng::Canvas& c) override;
    // The phrase in the language of the global idioma.
    std::string_view phrase() const;

private:
    void set_typing_timer();
};
