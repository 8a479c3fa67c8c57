// Our own data, all of it: every scene file loads and names known kinds and sprites, every sprite
// frame is a valid picture, and every sprite name the code uses exists.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/game.h"
#include "engine/render/sprites.h"
#include "engine/scene.h"
#include "tests/data_roots.h"
#include "tests/installed_game.h"

namespace fs = std::filesystem;

namespace {

class GameDataTest : public ::testing::Test {
protected:
    InstalledGame installed;
    eng::Game& g = installed.game;
};

// String literals in the game's sources that look like sprite names.
std::set<std::string> sprite_names_in_code() {
    static const char* folders[] = {"core", "kit", "overlays", "hub", "screens", "missions", "scenes", "app"};
    const std::regex literal("\"(spr_[A-Za-z0-9_]+)\"");
    std::set<std::string> names;
    for (const char* f : folders) {
        const fs::path root = fs::path(testdata::kSourceDir) / f;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path());
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

}  // namespace

TEST_F(GameDataTest, EverySceneLoadsWithKnownKindsAndSprites) {
    for (const eng::SceneDef& def : g.scenes().all()) {
        if (def.file.empty()) continue;
        SCOPED_TRACE(def.file);
        const eng::SceneData& d = g.scenes().data(def);
        for (const auto& p : d.instances)
            EXPECT_NE(g.kinds().find(p.kind), nullptr) << "unknown kind " << p.kind;
        for (const auto& b : d.backgrounds) {
            if (b.sprite.empty()) continue;
            EXPECT_NE(g.sprites().find(b.sprite), nullptr) << "unknown sprite " << b.sprite;
            // A backdrop that scrolls one way runs out after a while unless it repeats that way.
            EXPECT_TRUE(b.hspeed == 0 || b.tile_x) << b.sprite << " scrolls sideways without repeating";
            EXPECT_TRUE(b.vspeed == 0 || b.tile_y) << b.sprite << " scrolls up or down without repeating";
        }
    }
}

// The build lists the scene files it finds; a file no scene uses, or a scene whose file the build
// did not find, would ship wrong.
TEST_F(GameDataTest, TheScenesTheBuildListsAreTheScenesOfTheTable) {
    std::set<std::string> in_table;
    for (const eng::SceneDef& def : g.scenes().all())
        if (!def.file.empty()) in_table.insert(def.file);
    const std::vector<std::string>& listed = g.assets().manifest().scenes;
    EXPECT_EQ(in_table, std::set<std::string>(listed.begin(), listed.end()));
}

TEST_F(GameDataTest, EverySpriteFrameRasterises) {
    for (const auto& s : g.sprites().all()) {
        for (const std::string& file : s->frame_files) {
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
            ASSERT_NE(rw, nullptr) << file;
            SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw, 8, 8);
            SDL_RWclose(rw);
            EXPECT_NE(surf, nullptr) << file << ": " << IMG_GetError();
            SDL_FreeSurface(surf);
        }
        EXPECT_LT(s->box.l, s->box.r) << s->name;
        EXPECT_LT(s->box.t, s->box.b) << s->name;
    }
}

// Our rasteriser draws a gradient whose bounding-box coordinates are bare fractions ("1") as one
// flat colour; percentages ("100%") or user-space units draw as meant.
TEST_F(GameDataTest, GradientsUseCoordinatesTheRasteriserHonours) {
    const std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
    const std::regex bare_fraction("\\s(x1|y1|x2|y2|cx|cy|r|fx|fy)\\s*=\\s*\"[-0-9.eE+]+\"");
    for (const auto& s : g.sprites().all()) {
        for (const std::string& file : s->frame_files) {
            std::ifstream in(file);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            for (std::sregex_iterator it(text.begin(), text.end(), gradient), end; it != end; ++it) {
                const std::string tag = it->str();
                if (tag.find("userSpaceOnUse") != std::string::npos) continue;
                EXPECT_FALSE(std::regex_search(tag, bare_fraction)) << file << ": " << tag;
            }
        }
    }
}

TEST_F(GameDataTest, EverySpriteNameInTheCodeExists) {
    for (const std::string& name : sprite_names_in_code())
        EXPECT_NE(g.sprites().find(name), nullptr)
            << "the code uses " << name << " but no art folder holds it";
}

// The window's icon is drawn by our own rasteriser, not the one that makes the desktop's icons:
// it must come out whole there too (a shape it cannot draw would leave a hole or a blank).
TEST_F(GameDataTest, TheProgramsIconRasterisesWithItsOutlineAndClearCorners) {
    const std::string& icon = g.assets().manifest().icon;
    ASSERT_FALSE(icon.empty());
    SDL_RWops* rw = SDL_RWFromFile(g.assets().path(icon).c_str(), "rb");
    ASSERT_NE(rw, nullptr);
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, 64, 64);
    SDL_RWclose(rw);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    const auto argb = [&](int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; };
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(argb(0, 0) >> 24, 0u) << "the rounded corner is see-through";
    EXPECT_EQ(argb(32, 32) >> 24, 0xFFu) << "the middle is drawn";
    // Along the middle row: the ink outline at the left edge, then colour.
    const uint32_t edge = argb(2, 32) & 0xFFFFFF, inside = argb(20, 32) & 0xFFFFFF;
    EXPECT_LT((edge >> 16) + ((edge >> 8) & 0xFF) + (edge & 0xFF), 3u * 0x50) << std::hex << edge;
    EXPECT_NE(inside, edge);
    SDL_FreeSurface(s);
}
