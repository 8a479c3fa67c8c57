// Fire's heaviest moment: late in the mission, with the buckets of earlier laps lying in the field,
// the plane flies a full bucket into the blaze with its motor on, so that the 30 drops of the
// dousing and the trail are on screen together. Every step of it must stay within the frame
// budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "app/session.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "kit/rope_load.h"
#include "missions/mission20/avion1j11_new_new.h"
#include "missions/mission20/tablaj11_new.h"

namespace {

constexpr int kStepsOfTheDousing = 60;  // from the approach until the last drop has faded
constexpr int kEarlierLaps = 6;

void BM_FireBucketIntoTheBlaze(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego20");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first dousing draws its drops' art for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        G(g).puntajej[20] = 3;
        for (int k = 0; k < kEarlierLaps; ++k) g.create<tablaj11_new>(1100 + 25 * k, 600);
        auto* plane = g.first<avion1j11_new_new>();
        auto* bucket = static_cast<tablaj11_new*>(g.find_id(plane->tabla));
        plane->body().set_position(820, 320);
        bucket->body().set_position(820, 320 + kit::kRopeLength);
        plane->body().set_velocity(7, 0);
        bucket->body().set_velocity(7, 0);
        bucket->lleno = 1;
        g.push_input({eng::InputEvent::Type::press, 640, 360});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheDousing; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        state.PauseTiming();
        if (G(g).puntajej[20] != 4) {
            state.SkipWithError("the bucket missed the blaze");
            break;
        }
        g.push_input({eng::InputEvent::Type::release, 640, 360});
        g.step();
        state.ResumeTiming();
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_FireBucketIntoTheBlaze)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
