// Any bytes at all where a saved file should be: reading never crashes, never hangs, and only ever
// hands the game values it can use; a save over it reads back as what was saved.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/saved_files.h"

namespace {

// Made once per process; the process id keeps fuzzers running side by side out of each other's
// files.
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("brindavo_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void require(bool ok) {
    if (!ok) std::abort();
}

bool whole_in(double v, double lo, double hi) { return v >= lo && v <= hi && v == static_cast<long long>(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bv::Storage storage(folder().string());
    // Each reader gets the same bytes. The temporary stream closes at the end of its statement, so
    // the data is written out before any read.
    for (const char* name : {bv::kSettingsFile, bv::kProgressFile, bv::kPolicyFile})
        std::ofstream(folder() / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    const bv::Settings s = bv::read_settings(storage);
    require((s.snd == 0 || s.snd == 1) && (s.msc == 0 || s.msc == 1));
    const double policy = bv::read_policy(storage);
    require(policy == 0 || policy == 1);
    const bv::HubProgress p = bv::read_hub_progress(storage, bv::kProgressFile);
    require(whole_in(p.quecrear, bv::kHubBlocks, bv::kHighestBlockNumber));
    for (int k = 1; k <= bv::kHubBlocks; ++k) {
        require(whole_in(p.bloque[k], 1, bv::kHighestBlockNumber));
        // NaN fails here too, as its comparisons are false.
        require(std::abs(p.bloque_x[k]) <= 10000 && std::abs(p.bloque_y[k]) <= 10000);
    }

    bv::HubSave save;
    // Block 3 holds number 29 at (416.5, 611). Halves are exact in binary, so the values read back
    // can be compared with ==.
    save.quecrear = 30;
    save.barrainfo = {{640, -12.5}};
    save.blocks = {{3, 29, 416.5, 611}};
    // Saved over the fuzzed bytes, not into an empty folder.
    require(bv::write_hub_progress(storage, bv::kProgressFile, save));
    const bv::HubProgress back = bv::read_hub_progress(storage, bv::kProgressFile);
    require(back.quecrear == 30 && back.bloque[3] == 29 && back.bloque_x[3] == 416.5 && back.barrainfoy == -12.5);
    return 0;
}
