// A scene opened in Tiled shows what the player sees: every object of a kind with a sprite is a tile
// or a rectangle, and Tiled's own renderer draws something at each visible one.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/game.h"
#include "engine/scene.h"
#include "tests/data_roots.h"
#include "tests/installed_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Renders a map with Tiled's own renderer, with the named layers left out.
SDL_Surface* rasterise(const std::string& map, const std::vector<std::string>& hidden,
                       const std::string& png) {
    std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + ::testing::TempDir() + " tmxrasterizer";
    for (const std::string& layer : hidden) cmd += " --hide-layer '" + layer + "'";
    cmd += " '" + map + "' '" + png + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

uint32_t pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

}  // namespace

TEST(TiledView, EverySceneShowsItsObjectsDrawnByTiled) {
    InstalledGame installed;
    eng::Game& g = installed.game;
    const std::string out = ::testing::TempDir() + "/tiled_view_" + std::to_string(::getpid());
    fs::create_directories(out);
    int checked = 0;
    for (const auto& def : g.scenes().all()) {
        if (def.file.empty()) continue;
        const std::string file = g.assets().path(def.file);
        std::ifstream in(file);
        const json map = json::parse(in);
        std::vector<std::string> object_layers;
        for (const json& layer : map.at("layers"))
            if (layer.at("type") == "objectgroup") object_layers.push_back(layer.at("name"));
        SDL_Surface* full = rasterise(file, {}, out + "/" + def.name + ".png");
        SDL_Surface* empty = rasterise(file, object_layers, out + "/" + def.name + "_empty.png");
        ASSERT_TRUE(full && empty) << def.name
                                   << ": tmxrasterizer could not render it (tools/install-deps.sh)";
        for (const json& layer : map.at("layers")) {
            if (layer.at("type") != "objectgroup") continue;
            for (const json& o : layer.at("objects")) {
                const std::string kind = o.value("type", o.value("class", ""));
                const std::string what =
                    def.name + ": object " + std::to_string(o.value("id", 0)) + " (" + kind + ")";
                const bool shaped =
                    o.contains("gid") || (!o.value("point", false) && o.value("width", 0.0) > 0);
                EXPECT_TRUE(shaped || g.kinds().get(kind).defaults.sprite.empty())
                    << what << " is a pin; tools/tiled_scene.py makes it a tile";
                if (!shaped || !o.value("visible", true)) continue;
                // Sample the object's turned rectangle (a tile hangs up from its anchor, a rectangle down).
                const double w = o.at("width"), h = o.at("height"), r = o.value("rotation", 0.0) * M_PI / 180;
                const double top = o.contains("gid") ? -h : 0;
                int inside = 0, drawn = 0;
                for (int i = 0; i < 12; ++i)
                    for (int j = 0; j < 12; ++j) {
                        const double u = (i + 0.5) / 12 * w, v = top + (j + 0.5) / 12 * h;
                        const int px = int(std::floor(double(o.at("x")) + u * std::cos(r) - v * std::sin(r)));
                        const int py = int(std::floor(double(o.at("y")) + u * std::sin(r) + v * std::cos(r)));
                        if (px < 0 || py < 0 || px >= full->w || py >= full->h) continue;
                        ++inside;
                        drawn += pixel(full, px, py) != pixel(empty, px, py);
                    }
                if (inside == 0) continue;  // wholly off the map, as a wall beyond an edge is
                EXPECT_GE(drawn * 10, inside) << what << ": Tiled draws almost nothing there";
                ++checked;
            }
        }
        SDL_FreeSurface(full);
        SDL_FreeSurface(empty);
    }
    EXPECT_GT(checked, 30) << "the game's scenes place far more visible objects";
}

// The first save from Tiled must not rewrite a scene or a tileset: each is already in the layout
// Tiled writes, and every art folder's tileset holds each of its sprite frames.
TEST(TiledView, ScenesAreKeptInTiledsOwnLayout) {
    const std::string scenes = testdata::source_file("scenes");
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Saved beside the original, so the relative paths inside come out the same.
    auto saved_by_tiled = [&](const char* what, const fs::path& file) {
        // Written beside the file, so relative paths come out the same, under a name no data glob
        // takes: a build running meanwhile must not see a new scene or tileset come and go.
        const fs::path saved =
            file.parent_path() / (".layout_check_" + std::to_string(::getpid()) + ".check");
        const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + ::testing::TempDir() +
                                " tiled --export-" + what + " json '" + file.string() + "' '" +
                                saved.string() + "' >/dev/null 2>&1";
        const bool ok = std::system(cmd.c_str()) == 0;
        std::string again = ok ? read(saved) : "";
        fs::remove(saved);
        EXPECT_TRUE(ok) << "tiled could not save " << file;
        return again;
    };
    std::set<fs::path> tilesets;
    for (const auto& entry : fs::directory_iterator(scenes)) {
        if (entry.path().extension() != ".tmj" || entry.path().filename().string()[0] == '.') continue;
        EXPECT_EQ(saved_by_tiled("map", entry.path()), read(entry.path()))
            << entry.path().filename() << " is not as Tiled saves it: run tools/tiled_scene.py on it";
        std::ifstream in(entry.path());
        const json map = json::parse(in);
        for (const json& ref : map.at("tilesets"))
            tilesets.insert(fs::weakly_canonical(fs::path(scenes) / ref.at("source").get<std::string>()));
    }
    EXPECT_FALSE(tilesets.empty());
    for (const fs::path& tileset : tilesets)
        EXPECT_EQ(saved_by_tiled("tileset", tileset), read(tileset))
            << tileset << " is not as Tiled saves it";
    const std::string check = "python3 '" + testdata::source_file("tools/tiled_scene.py") + "' --check";
    EXPECT_EQ(std::system(check.c_str()), 0) << "a tileset lacks sprite frames or a scene's tile numbers are "
                                                "not laid out: see what tools/tiled_scene.py --check says";
}
