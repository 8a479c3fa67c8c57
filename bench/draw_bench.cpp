// Drawing cost with the software renderer, the budget being 4 ms of a 60 Hz frame on one core.
#include <SDL_render.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "tests/data_roots.h"

namespace {

// The bank is declared before the renderer made from it, so it is built first and destroyed last.
// Each benchmark makes its Scene ahead of the timed loop, which keeps loading out of the
// measurement.
struct Scene {
    eng::SpriteBank bank;
    std::unique_ptr<eng::Renderer> renderer;
    Scene() {
        const eng::Assets data = testdata::fixtures();
        bank.load(data, testdata::sprites_in(data, {"tests/engine/art"}));
        renderer = eng::Renderer::headless(bank, data.font_paths());
    }
    eng::Canvas& canvas() { return renderer->canvas(); }
};

struct Placed {
    double x, y, scale, angle;
};

// The fixed seed gives the same layout on every run. Braced initialisers are evaluated left to
// right, so x, y, scale and angle take their random numbers in that order; a turned sprite takes
// two more than an upright one, so the two layouts part after the first position.
std::vector<Placed> scatter(int n, bool turned) {
    eng::Random rng(42);
    std::vector<Placed> out;
    for (int k = 0; k < n; ++k)
        out.push_back({rng.range(0, eng::kScreenW), rng.range(0, eng::kScreenH),
                       turned ? rng.range(0.8, 1.2) : 1, turned ? rng.range(0, 360) : 0});
    return out;
}

// 500 shaded, outlined 64×64 sprites: upright at natural size (arg 0), or each turned and
// scaled (arg 1).
void BM_Sprites(benchmark::State& state) {
    Scene s;
    const eng::Sprite& ball = s.bank.get("rtest_ball");
    const auto placed = scatter(500, state.range(0) != 0);
    for (auto _ : state) {
        s.canvas().clear(eng::kBlack);
        for (const Placed& p : placed) s.canvas().sprite(ball, 0, p.x, p.y, p.scale, p.scale, p.angle);
        // Presenting stays inside the loop, so its cost counts towards the frame.
        s.renderer->present();
    }
    state.SetLabel(state.range(0) ? "turned and scaled" : "upright");
}
BENCHMARK(BM_Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Four opaque full-screen background layers, each scrolled to an odd offset.
void BM_Backgrounds(benchmark::State& state) {
    Scene s;
    const eng::Sprite& tile = s.bank.get("rtest_tile");
    double x = 0;
    for (auto _ : state) {
        s.canvas().clear(eng::kBlack);
        // Layer n moves n + 1 times as fast as x: after one frame x is -0.7 and the offsets are
        // -0.7, -1.4, -2.1 and -2.8, so the layers do not line up.
        for (int layer = 0; layer < 4; ++layer) s.canvas().sprite_tiled(tile, x * (layer + 1), 0, true, true);
        s.renderer->present();
        x -= 0.7;
    }
}
BENCHMARK(BM_Backgrounds)->Unit(benchmark::kMillisecond);

// A briefing-sized text block typed one character further every frame, plus steady labels.
void BM_TypedText(benchmark::State& state) {
    Scene s;
    const std::string message =
        "MISIÓN:#RECIBE LA PELOTA DIEZ VECES SIN DEJARLA PASAR#Y NO DEJES QUE TE TOQUE LA BOMBA";
    size_t typed = 0;
    eng::TextStyle centred{eng::HAlign::center, eng::VAlign::middle};
    for (auto _ : state) {
        s.canvas().clear(eng::kBlack);
        s.canvas().text(eng::FontId::font0, 640, 324, message.substr(0, typed), centred);
        for (int k = 0; k < 10; ++k)
            s.canvas().text(eng::FontId::font1, 640, 40 + 60 * k, "¡IMPRESIONANTE!", centred);
        s.renderer->present();
        // The full message is drawn for one frame before typing restarts from the empty string, so
        // the cycle is size() + 1 frames long.
        typed = typed >= message.size() ? 0 : typed + 1;
    }
}
BENCHMARK(BM_TypedText)->Unit(benchmark::kMillisecond);

// The confetti of a goal: 7 bursts of 16, in flight.
void BM_Confetti(benchmark::State& state) {
    Scene s;
    eng::Random rng(1);
    eng::ParticleType confetti;
    confetti.sprite = &s.bank.get("rtest_white");
    confetti.random_frame = true;
    confetti.size_min = 0.4;
    confetti.speed_min = 7, confetti.speed_max = 8, confetti.speed_incr = -0.3;
    confetti.dir_max = 360, confetti.dir_wiggle = 30;
    confetti.gravity = 0.1;
    confetti.orient_max = 360, confetti.orient_wiggle = 45;
    confetti.life_min = 100, confetti.life_max = 360;
    eng::ParticleSystem sys;
    for (int k = 0; k < 7; ++k) sys.emit(confetti, 200 * k, 200, 16, rng);
    for (auto _ : state) {
        // The seven bursts give 112 particles, emitted at x from 0 to 1200. They are emitted again
        // only once the last has gone, so no frame is measured with an empty system, though the
        // count thins out between refills.
        if (sys.size() == 0)
            for (int k = 0; k < 7; ++k) sys.emit(confetti, 200 * k, 200, 16, rng);
        sys.update(rng);
        s.canvas().clear(eng::kBlack);
        sys.draw(s.canvas());
        s.renderer->present();
    }
}
BENCHMARK(BM_Confetti)->Unit(benchmark::kMillisecond);

}  // namespace
