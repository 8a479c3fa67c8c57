// The kind table the scene tool reads: each kind's sprite, its parents (walls and floors are known by
// theirs) and the values a scene may give it.
#include "app/kind_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/game.h"

namespace {

struct Base : eng::Instance {
    double height = 0;
    static eng::Fields fields() { return {eng::field("height", &Base::height)}; }
};
struct Child : Base {};

}  // namespace

TEST(KindTable, ListsSpritesParentsAndFields) {
    eng::KindRegistry kinds;
    kinds.add<Base>("base", {.sprite = "spr_base", .depth = 3, .solid = true});
    kinds.add<Child, Base>("child");
    const nlohmann::json t = nlohmann::json::parse(app::kinds_json(kinds));
    EXPECT_EQ(t["base"]["sprite"], "spr_base");
    EXPECT_EQ(t["base"]["depth"], 3);
    EXPECT_EQ(t["base"]["solid"], true);
    EXPECT_EQ(t["child"]["sprite"], "");
    EXPECT_EQ(t["child"]["parents"], nlohmann::json::array({"base"}));
    EXPECT_EQ(t["child"]["fields"],
              nlohmann::json::array({"height"}));  // a base class's fields are its own too
}
