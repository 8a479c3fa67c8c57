/*
 * Runs the benchmarks registered by BENCHMARK macros and by register_scene_benchmarks, refusing
 * unknown command-line arguments.
 */
#include <benchmark/benchmark.h>

#include "bench/scene_bench.h"

int main(int argc, char** argv) {
    register_scene_benchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
