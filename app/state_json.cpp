/*
 * Turns a running game into one JSON object for tools, and wraps errors and acknowledgements the
 * same way. The snapshot is built from the globals and one record per instance, with doubles
 * passing through a common number rule. Taking it also drains the list of started sounds, so two
 * snapshots in a row differ there.
 */
#include "app/state_json.h"

#include <cmath>
#include <variant>

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/instance.h"
#include "engine/render/sprites.h"

namespace app {

namespace {

// Whole values print as integers ("ganar": 1, "x": 640), the rest in their shortest exact form.
Json number(double v) {
    // The bound lies below 2^53, so the cast to int64_t is exact. 640.0 becomes 640, while 0.5,
    // NaN and infinities stay doubles, and the library prints those last two as null.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return Json(int64_t(v));
    return Json(v);
}

Json globals_json(eng::Game& g) {
    Json out = Json::object();
    const eng::GlobalTable* table = g.globals();
    if (!table) return out;
    for (const std::string& name : table->names()) {
        const auto v = table->get(name);
        // A name without a value is left out rather than written as null.
        if (!v) continue;
        if (const double* d = std::get_if<double>(&*v))
            out[name] = number(*d);
        else
            out[name] = std::get<std::string>(*v);
    }
    return out;
}

Json instance_json(const eng::Instance& i) {
    const eng::Rect b = i.bbox();
    Json j;
    j["id"] = i.id();
    j["kind"] = i.kind().name;
    j["x"] = number(i.x);
    j["y"] = number(i.y);
    j["bbox"] = Json::array({number(b.l), number(b.t), number(b.r), number(b.b)});
    // The key is present even without a sprite, so readers can rely on it.
    j["sprite"] = i.sprite ? Json(i.sprite->name) : Json(nullptr);
    j["frame"] = i.shown_frame();
    j["angle"] = number(i.angle);
    j["xscale"] = number(i.xscale);
    j["yscale"] = number(i.yscale);
    j["alpha"] = number(i.alpha);
    j["depth"] = i.depth;
    j["visible"] = i.visible;
    return j;
}

Json state_json(eng::Game& g, const std::vector<std::string>& sounds) {
    Json j;
    j["step"] = g.steps();
    j["scene"] = g.scene_name();
    j["globals"] = globals_json(g);
    Json instances = Json::array();
    for (const eng::Instance* i : g.all()) instances.push_back(instance_json(*i));
    j["instances"] = std::move(instances);
    j["sounds"] = sounds;
    return j;
}

}  // namespace

Json take_state(eng::Game& g) {
    return state_json(g, g.sounds().take_started());
}

std::string json_line(const Json& j) {
    // An indent of -1 means no line breaks between elements, and those inside strings are escaped.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json error_json(const std::string& message) {
    return Json{{"error", message}};
}

Json ok_json() {
    return Json{{"ok", true}};
}

}  // namespace app
