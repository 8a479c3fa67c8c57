/*
 * Runs the game: it holds the instances of the current scene, takes them through a fixed order of
 * phases in each step, and draws them. A step folds the queued input into one state, lets the
 * instances react, moves them, reports contacts, and changes the scene last. Removal has two
 * parts: an instance is marked first and freed by collect_garbage() later, so that pointers taken
 * during a pass over the list stay good. A scene change checks the new data, leaves the old scene
 * and then enters the new one, in that order.
 */
#include "engine/game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/globals.h"
#include "engine/instance.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "engine/render/sprites.h"
#include "engine/scene.h"

namespace eng {

namespace {
using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}
}  // namespace

Game::Game(Platform& platform, uint64_t seed)
    : platform_(platform),
      rng_(std::make_unique<Random>(seed)),
      assets_(std::make_unique<Assets>()),
      scenes_(std::make_unique<SceneTable>(*assets_)),
      sprites_(std::make_unique<SpriteBank>()),
      sounds_(std::make_unique<SoundBank>()),
      physics_(std::make_unique<PhysicsWorld>(0.1, 0, 10)),
      rings_(std::make_unique<RingEffects>()) {}

Game::~Game() {
    // Bodies must leave before their world does.
    for (auto& i : instances_) i->body_.reset();
    // Instances go while the other members of the game still exist, since members are destroyed
    // only after this body has run.
    instances_.clear();
}

// The new assets are moved into the existing object, so the one handed to the scene table at
// construction keeps its address.
void Game::set_assets(Assets assets) {
    *assets_ = std::move(assets);
}

void Game::set_globals(std::unique_ptr<GlobalTable> g) {
    globals_ = std::move(g);
}

// Without a claim everyone hears the touch; with one, only the owner does. The owner is kept as an
// id, so once it is gone nobody matches and the rest of the touch goes unheard.
bool Game::hears_touch(const Instance& i) const {
    return !input_.claimed || i.id_ == touch_owner_;
}

// ---------------------------------------------------------------- instances

Instance* Game::create(const Kind& kind, double x, double y) {
    return set_up(kind, x, y);
}

namespace {

// Values every placed instance may have, whatever its kind; a point also gives its own scale, turn
// and frame, which a tile or rectangle has from its shape.
bool engine_value(const PlacedInstance& p, const std::string& name) {
    if (name == "depth" || name == "alpha") return true;
    return p.shape == PlacedInstance::Shape::point &&
           (name == "frame" || name == "xscale" || name == "yscale" || name == "angle");
}

}  // namespace

// A name passes if the engine handles it for this shape or the kind lists it: "angle" is fine on a
// point, but on a tile it is refused unless the kind has a field of that name.
void Game::check_placed(const Kind& kind, const PlacedInstance& placed, const std::string& object) const {
    for (const auto& [name, value] : placed.values.all())
        if (!engine_value(placed, name) && !kind.field(name))
            throw DataError(object + ": unknown property " + name);
    // A tile brings its own sprite in place of the kind's, so the name has to be known before
    // set_up() fetches it.
    if (placed.shape == PlacedInstance::Shape::tile && !sprites_->find(placed.sprite))
        throw DataError(object + ": unknown sprite " + placed.sprite);
}

// Goes through a scene's backgrounds and objects without creating anything, so a fault is found
// while nothing has changed yet. A scene without a file gets default data, which is static because
// a reference to it is returned.
const SceneData& Game::checked_scene_data(const std::string& name) {
    const SceneDef& def = scenes_->get(name);
    static const SceneData kEmpty{};
    const SceneData& data = def.file.empty() ? kEmpty : scenes_->data(def);
    for (size_t k = 0; k < data.backgrounds.size(); ++k) {
        const std::string& sprite = data.backgrounds[k].sprite;
        if (!sprite.empty() && !sprites_->find(sprite))
            throw DataError(def.file + ": background layer " + std::to_string(k) + " names unknown sprite " +
                            sprite);
    }
    const std::string where = name + " (" + def.file + ")";
    for (const PlacedInstance& p : data.instances) {
        const std::string object = where + ": object " + std::to_string(p.object_id);
        const Kind* kind = kinds_.find(p.kind);
        if (!kind || !kind->make) throw DataError(object + ": unknown kind " + p.kind);
        check_placed(*kind, p, object + " (" + kind->name + ")");
    }
    return data;
}

// Builds an instance in a set order: the kind's defaults, then the placement, then create(), then
// the kind's own fields from the scene. The fields come last so that a value in the scene wins
// over one that create() sets. The pointer returned may belong to an instance that create() has
// already removed.
Instance* Game::set_up(const Kind& kind, double x, double y, const PlacedInstance* placed,
                       const std::string& scene) {
    if (!kind.make) throw DataError("kind cannot be created: " + kind.name);
    const std::string object =
        placed ? scene + ": object " + std::to_string(placed->object_id) + " (" + kind.name + ")" : "";
    // Checked before anything is made, so a refused placement adds no instance.
    if (placed) check_placed(kind, *placed, object);
    std::unique_ptr<Instance> p = kind.make();
    Instance* raw = p.get();
    raw->game_ = this;
    raw->kind_ = &kind;
    raw->id_ = next_id_++;
    if (!kind.defaults.sprite.empty()) raw->sprite = &sprites_->get(kind.defaults.sprite);
    raw->depth = kind.defaults.depth;
    raw->anim_speed = kind.defaults.anim_speed;
    if (placed) {
        if (placed->shape == PlacedInstance::Shape::tile) raw->sprite = &sprites_->get(placed->sprite);
        Placement at;
        try {
            at = place(*placed, raw->sprite);
        } catch (const DataError& e) {
            throw DataError(object + ": " + e.what());
        }
        x = at.x, y = at.y;
        raw->frame = at.frame;
        raw->xscale = at.xscale;
        raw->yscale = at.yscale;
        raw->angle = at.angle;
        raw->alpha = placed->values.number("alpha", 1);
        // The fallback is the depth just taken from the kind, so a scene that gives none keeps it.
        raw->depth = int(placed->values.number("depth", raw->depth));
        raw->visible = placed->visible;
    }
    // Start and previous position equal the current one, so a new instance does not seem to have
    // moved.
    raw->x = raw->xstart = raw->xprevious = x;
    raw->y = raw->ystart = raw->yprevious = y;
    // In the list before create() runs, so lookups made from create() find it. The vector may
    // reallocate later, but it holds only pointers, so `raw` stays valid.
    instances_.push_back(std::move(p));
    try {
        raw->create();
    } catch (const DataError& e) {
        // A body the scene made too small, say: the fault is the scene's, so it names the object.
        if (!placed) throw;
        throw DataError(object + ": " + e.what());
    }
    if (!placed || raw->removed_) return raw;
    for (const auto& [name, value] : placed->values.all()) {
        const Field* f = kind.field(name);
        // A name without a field was let through by check_placed() as an engine value, so it is no
        // error here.
        if (!f) continue;
        try {
            f->set(*raw, value);
        } catch (const DataError& e) {
            throw DataError(object + ": property " + name + " " + e.what());
        }
    }
    return raw;
}

// Marks the instance and drops its body but does not free it, so a handler may remove its own
// instance and still return into it.
void Game::remove_instance(Instance& i) {
    if (defer_removals_) {
        // Listed once however many contacts ask for it, so the removal is carried out once.
        if (std::find(deferred_removals_.begin(), deferred_removals_.end(), &i) == deferred_removals_.end())
            deferred_removals_.push_back(&i);
        return;
    }
    i.removed_ = true;
    // The mark is already set, so lookups made from this handler skip the instance, while its body
    // is still there to be read.
    i.removal();
    i.body_.reset();
    garbage_ = true;
}

// Erasing shifts later elements and frees the objects, so this belongs after a pass over the list,
// not inside one.
void Game::collect_garbage() {
    if (!garbage_) return;
    garbage_ = false;
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->removed_; });
}

template <class F>
void Game::each(F&& f) {
    // Instances created during a phase wait for the next one.
    const size_t n = instances_.size();
    // An index rather than an iterator, because a handler that creates an instance may make the
    // vector reallocate. With 5 instances at the start, one created on the way lands at index 5
    // and is not visited.
    for (size_t k = 0; k < n; ++k) {
        Instance* i = instances_[k].get();
        if (!i->removed_) f(*i);
    }
    collect_garbage();
}

// Instances marked as removed do not count, though they may still be in the list. One whose
// removal waits in deferred_removals_ has no mark yet and still counts.
int Game::count(const Kind& k) const {
    int n = 0;
    for (const auto& i : instances_)
        if (!i->removed_ && i->kind_->is_a(&k)) ++n;
    return n;
}

// The list is in creation order and erasing keeps that order, so this is the oldest match.
Instance* Game::first(const Kind& k) const {
    for (const auto& i : instances_)
        if (!i->removed_ && i->kind_->is_a(&k)) return i.get();
    return nullptr;
}

Instance* Game::nearest(const Kind& k, double px, double py) const {
    Instance* best = nullptr;
    double best_d = 0;
    for (const auto& i : instances_) {
        if (i->removed_ || !i->kind_->is_a(&k)) continue;
        double d = point_distance(px, py, i->x, i->y);
        // The comparison is strict, so of two at the same distance the older one wins. The test
        // for no `best` yet makes the starting distance of 0 harmless.
        if (!best || d < best_d) best = i.get(), best_d = d;
    }
    return best;
}

// The pointers are a snapshot: they hold until the next collect_garbage(), so they are not for
// keeping across steps.
std::vector<Instance*> Game::all(const Kind& k) const {
    std::vector<Instance*> out;
    for (const auto& i : instances_)
        if (!i->removed_ && i->kind_->is_a(&k)) out.push_back(i.get());
    return out;
}

std::vector<Instance*> Game::all() const {
    std::vector<Instance*> out;
    for (const auto& i : instances_)
        if (!i->removed_) out.push_back(i.get());
    return out;
}

// Where boxes overlap this gives the oldest match, not the one drawn on top.
Instance* Game::at_point(const Kind& k, double px, double py) const {
    for (const auto& i : instances_)
        if (!i->removed_ && i->kind_->is_a(&k) && i->bbox().contains(px, py)) return i.get();
    return nullptr;
}

std::vector<Instance*> Game::in_rect(const Kind& k, const Rect& r) const {
    std::vector<Instance*> out;
    for (const auto& i : instances_)
        if (!i->removed_ && i->kind_->is_a(&k) && i->bbox().overlaps(r)) out.push_back(i.get());
    return out;
}

// The instance itself is left out, or its present box would block any short move: a box 32 wide
// moved by 4 still overlaps where it was.
bool Game::place_free(const Instance& self, double px, double py) const {
    return rect_free(self.bbox_at(px, py), &self);
}

// Only kinds marked solid block the box. `except` may be null, which matches no instance and
// leaves none out.
bool Game::rect_free(const Rect& box, const Instance* except) const {
    for (const auto& i : instances_) {
        if (i->removed_ || i.get() == except || !i->kind_->defaults.solid) continue;
        if (box.overlaps(i->bbox())) return false;
    }
    return true;
}

// Gives nullptr once the instance is removed, so an id is the way to remember an instance across
// steps.
Instance* Game::find_id(int id) const {
    for (const auto& i : instances_)
        if (!i->removed_ && i->id_ == id) return i.get();
    return nullptr;
}

// ---------------------------------------------------------------- the loop

void Game::claim_touch_at(double screen_x, double screen_y) {
    // Buttons that overlap: the one drawn on top takes the touch.
    const Instance* owner = nullptr;
    // At equal depth `<=` lets the later instance take over, which matches draw(), where the later
    // one is painted over the earlier.
    for (const auto& i : instances_)
        if (!i->removed_ && i->claims_touch(screen_x, screen_y) && (!owner || i->depth <= owner->depth))
            owner = i.get();
    input_.claimed = owner != nullptr;
    touch_owner_ = owner ? owner->id_ : 0;
}

// Folds the events since the last step into one state. `held` and the positions carry over, while
// the other flags last one step. A press and release that arrive together leave both flags set
// with `held` false, so the press and release handlers run and the hold handlers do not.
void Game::apply_input() {
    // A claimed touch stays claimed, even after its button has gone, until the finger lifts.
    if (!input_.held) input_.claimed = false;
    input_.pressed = input_.released = false;
    input_.back = input_.space = input_.t = false;
    for (const InputEvent& e : pending_input_) {
        switch (e.type) {
            case InputEvent::Type::press:
                input_.pressed = input_.held = true;
                input_.x = input_.press_x = e.x;
                input_.y = input_.press_y = e.y;
                // The owner is settled before any handler of this step runs, so a whole touch is
                // heard by the same instance.
                claim_touch_at(e.x, e.y);
                break;
            case InputEvent::Type::move:
                input_.x = e.x;
                input_.y = e.y;
                break;
            case InputEvent::Type::release:
                // A release with no finger down (a lost press) is still a release where it happened.
                input_.released = true;
                // The claim is left alone here, because the release handlers of this step must
                // still respect it. The next call drops it, as `held` is then false.
                input_.held = false;
                input_.x = input_.release_x = e.x;
                input_.y = input_.release_y = e.y;
                break;
            case InputEvent::Type::key_back:
                input_.back = true;
                break;
            case InputEvent::Type::key_space:
                input_.space = true;
                break;
            case InputEvent::Type::key_t:
                input_.t = true;
                break;
        }
    }
    pending_input_.clear();
}

void Game::step() {
    const auto t0 = Clock::now();
    ++steps_;
    apply_input();
    sounds_->advance_step();

    each([](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
        i.begin_step();
    });

    each([](Instance& i) {
        if (!i.any_timer_) return;
        // A handler may remove the instance, and its remaining timers must not fire after that.
        for (int k = 0; k < kTimerCount && !i.removed_; ++k) {
            // A timer set to 3 goes to 2, 1 and 0 and fires on the third pass; values of 0 or
            // below are idle.
            if (i.timers_[k] > 0 && --i.timers_[k] == 0) {
                // Set to idle before the call, so that a handler that starts the same timer again
                // is not overwritten.
                i.timers_[k] = -1;
                i.timer(k);
            }
        }
    });

    // Touches are in screen units and boxes in scene units: a press at x 100 with the view at 400
    // tests x 500. The copy keeps the touch tests of this step on one view even if a handler moves
    // it.
    const double vx = view.x, vy = view.y;
    if (input_.pressed)
        each([&](Instance& i) {
            i.finger_on_ = false;
            if (!hears_touch(i)) return;
            i.touch_press();
            // Tested again because touch_press() may have removed the instance.
            if (i.removed_ || !i.bbox().contains(input_.press_x + vx, input_.press_y + vy)) return;
            i.finger_on_ = true;
            i.press_on();
        });
    if (input_.held)
        each([&](Instance& i) {
            if (hears_touch(i)) i.touch_hold();
        });
    if (input_.released)
        each([&](Instance& i) {
            if (!hears_touch(i)) return;
            i.touch_release();
            // Uses the point where the finger lifted, since a later move event in the same step
            // may have changed the current position.
            if (!i.removed_ && i.bbox().contains(input_.release_x + vx, input_.release_y + vy))
                i.release_on();
        });
    each([&](Instance& i) {
        // Boxes follow the pointer even when the touch is not theirs to hear, so no stale leave
        // fires once it ends.
        const bool inside = i.bbox().contains(input_.x + vx, input_.y + vy);
        const bool was = i.pointer_inside_;
        i.pointer_inside_ = inside;
        // Cleared after the release phase, so release_on() can still see whether the press was on
        // this instance.
        if (!input_.held) i.finger_on_ = false;
        if (was && !inside) {
            i.finger_on_ = false;
            if (hears_touch(i)) i.pointer_leave();
        }
    });
    if (input_.back) each([](Instance& i) { i.key_back(); });
    if (input_.space) each([](Instance& i) { i.key_space(); });
    if (input_.t) each([](Instance& i) { i.key_t(); });

    each([](Instance& i) { i.step(); });
    each([](Instance& i) {
        if (!i.body_) {
            i.x += i.hspeed;
            i.y += i.vspeed;
        }
    });

    const auto tp = Clock::now();
    if (!physics_->paused) {
        bodies_.clear();
        for (const auto& i : instances_)
            if (!i->removed_ && i->body_) bodies_.push_back(i.get());
        physics_->step(bodies_);
    }
    timing_.physics = seconds_since(tp);
    dispatch_contacts();

    each([](Instance& i) { i.end_step(); });

    each([&](Instance& i) {
        const Rect r = i.bbox();
        // The comparisons are strict, so a box that just touches the edge is still inside: in a
        // scene 1280 wide a left edge of 1280 does not count, 1281 does. The handler runs again
        // every step while the box stays outside.
        if (r.r < 0 || r.l > scene_w_ || r.b < 0 || r.t > scene_h_) i.outside_scene();
    });

    each([](Instance& i) {
        i.frame_before_ = i.frame;
        i.frame += i.anim_speed;
        const int n = i.sprite ? i.sprite->frames() : 0;
        // At zero speed a frame number set by other code is left as it is and no animation end is
        // reported.
        if (n <= 0 || i.anim_speed == 0) return;
        if (i.frame >= n) {
            // The fraction is kept so the pace stays even: with 4 frames, 3.5 + 0.75 = 4.25
            // becomes 0.25.
            i.frame = std::fmod(i.frame, n);
            i.animation_end();
        } else if (i.frame < 0) {
            // fmod keeps the sign, so the frame count is added: -0.25 of 4 frames becomes 3.75.
            i.frame = std::fmod(i.frame, n) + n;
            i.animation_end();
        }
    });

    for (auto& b : backgrounds) {
        b.x += b.hspeed;
        b.y += b.vspeed;
        // Keep offsets small so long runs lose no precision; tiling makes the wrap invisible.
        if (b.sprite && b.sprite->width > 0 && b.tile_x) b.x = std::fmod(b.x, b.sprite->width);
        if (b.sprite && b.sprite->height > 0 && b.tile_y) b.y = std::fmod(b.y, b.sprite->height);
    }
    for (auto& s : particle_systems_) s->update(*rng_);
    rings_->update();

    // Comes after all the phases, so the whole step runs in the old scene. The flag is cleared
    // first, so a change asked for while entering waits for the next step, and a scene that fails
    // its check is not tried again.
    if (scene_change_pending_) {
        scene_change_pending_ = false;
        // A copy, because enter_scene() takes a reference and the code it runs may call
        // goto_scene(), which overwrites pending_scene_.
        const std::string next = pending_scene_;
        // A scene whose data is bad is found before the one running ends, so the game stays where it was.
        checked_scene_data(next);
        leave_scene();
        enter_scene(next);
    }
    // Physics is taken out so that the two times do not overlap.
    timing_.logic = seconds_since(t0) - timing_.physics;
}

void Game::dispatch_contacts() {
    // A frozen world reports no contacts at all, box contacts included: play stands still.
    if (physics_->paused) return;
    std::vector<std::pair<Instance*, Instance*>> pairs = physics_->touching_pairs();
    // Instances without a body meet others by their boxes, where their kind asks for it.
    std::set<std::pair<int, int>> seen;
    for (const auto& a : instances_) {
        if (a->removed_ || !a->kind_->defaults.box_contacts) continue;
        const Rect ra = a->bbox();
        for (const auto& b : instances_) {
            // Two instances that both have bodies are left to the physics pairs, so they are not
            // reported twice.
            if (b.get() == a.get() || b->removed_ || (a->body_ && b->body_)) continue;
            if (!ra.overlaps(b->bbox())) continue;
            // The ids are put in order, so 7 meeting 3 and 3 meeting 7 give one key. The pair is
            // then added once even if both kinds ask for box contacts.
            auto key = std::minmax(a->id_, b->id_);
            if (!seen.insert(key).second) continue;
            pairs.emplace_back(a.get(), b.get());
        }
    }
    if (pairs.empty()) return;
    // All pairs are gathered first; removals wait so that each partner's handler still runs.
    defer_removals_ = true;
    for (auto [a, b] : pairs) {
        a->contact(*b);
        b->contact(*a);
    }
    defer_removals_ = false;
    std::vector<Instance*> doomed;
    // Deferring is off by now, so remove_instance() acts at once instead of adding to a list
    // again.
    doomed.swap(deferred_removals_);
    for (Instance* i : doomed) i->destroy();
    collect_garbage();
}

void Game::draw(Canvas& c) {
    const auto t0 = Clock::now();
    c.set_offset(view.x, view.y);
    c.clear(background_color);
    for (const auto& b : backgrounds)
        if (b.sprite && b.visible)
            c.sprite_tiled(*b.sprite, b.drawn_x(view), b.drawn_y(view), b.tile_x, b.tile_y);

    // Larger depths first; equal depths in creation order. Particle systems take part by depth.
    struct Item {
        int depth;
        size_t order;
        Instance* inst;
        ParticleSystem* sys;
    };
    std::vector<Item> items;
    items.reserve(instances_.size() + particle_systems_.size());
    for (size_t k = 0; k < instances_.size(); ++k)
        if (!instances_[k]->removed_)
            items.push_back({instances_[k]->depth, k, instances_[k].get(), nullptr});
    // Added after the instances, so the stable sort puts a particle system over the instances of
    // the same depth.
    for (auto& s : particle_systems_) items.push_back({s->depth, instances_.size(), nullptr, s.get()});
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // What the instances and backgrounds show is known before they draw: a scene's new art is
    // rasterised together rather than one picture after another.
    std::vector<std::pair<const Sprite*, int>> shown;
    for (const auto& b : backgrounds)
        if (b.sprite && b.visible && !b.sprite->frame_files.empty()) shown.emplace_back(b.sprite, 0);
    for (const Item& it : items)
        if (it.inst && it.inst->visible && it.inst->sprite && !it.inst->sprite->frame_files.empty())
            shown.emplace_back(it.inst->sprite, it.inst->shown_frame());
    c.prepare(shown);
    for (const Item& it : items) {
        if (it.sys)
            it.sys->draw(c);
        else if (it.inst->visible)
            it.inst->draw(c);
    }
    rings_->draw(c);

    // A second pass with no offset, so what draw_screen() paints covers the whole world layer,
    // particles and rings included, whatever the depths. Depth orders instances only within a
    // pass.
    c.set_offset(0, 0);
    for (const Item& it : items)
        if (it.inst && it.inst->visible) it.inst->draw_screen(c);
    timing_.drawing = seconds_since(t0);
}

// ---------------------------------------------------------------- scenes

void Game::start(const std::string& scene) {
    enter_scene(scene);
}

// Only records the request; the change happens at the end of step(). If several are made in one
// step, the last one counts.
void Game::goto_scene(const std::string& scene) {
    scenes_->get(scene);  // a scene that does not exist is our own fault: say so now
    pending_scene_ = scene;
    scene_change_pending_ = true;
}

// Changes at once instead of at the end of step(), so it belongs between steps: it frees instances
// that a running pass would still visit.
void Game::change_scene_now(const std::string& scene) {
    checked_scene_data(scene);
    // A change the old scene asked for would otherwise fire at the end of the next step and undo this one.
    scene_change_pending_ = false;
    leave_scene();
    enter_scene(scene);
}

void Game::goto_next_scene() {
    // After the last scene there is no next one, and the call does nothing.
    if (const SceneDef* next = scenes_->next_after(scene_)) goto_scene(next->name);
}

void Game::restart_scene() {
    goto_scene(scene_);
}

void Game::end_run() {
    // An empty name means no scene is running, so a second call does nothing.
    if (scene_.empty()) return;
    scene_change_pending_ = false;
    leave_scene();
    scene_.clear();
}

void Game::leave_scene() {
    // The handlers run first, while the scene's particles, rings and bodies still exist.
    each([](Instance& i) { i.scene_end(); });
    particle_systems_.clear();
    rings_->clear();
    for (auto& i : instances_) {
        // Persistent instances lose their bodies too, because enter_scene() replaces the world
        // those bodies belong to.
        i->body_.reset();
        // The mark is set directly, so removal() does not run for instances that end with their
        // scene; scene_end() is their last call here.
        if (!i->persistent) i->removed_ = true;
    }
    garbage_ = true;
    collect_garbage();
    // Requests still waiting may point to instances just freed.
    deferred_removals_.clear();
}

// Expects the old scene to have been left already, since it replaces the physics world. Only
// persistent instances are then in the list, ahead of the new ones.
void Game::enter_scene(const std::string& name) {
    const SceneDef& def = scenes_->get(name);
    // Checked here as well, because start() arrives without a check.
    const SceneData& data = checked_scene_data(name);
    scene_ = name;
    scene_w_ = data.width;
    scene_h_ = data.height;
    physics_ = std::make_unique<PhysicsWorld>(data.physics_scale, data.gravity_x, data.gravity_y);
    view = View{data.view_x, data.view_y, double(kScreenW), double(kScreenH)};
    background_color = data.background_color;
    for (size_t k = 0; k < backgrounds.size(); ++k) {
        const BackgroundLayer& l = data.backgrounds[k];
        Background& b = backgrounds[k];
        // Every layer is reset, so one that the new scene leaves empty keeps nothing from the
        // scene before.
        b = Background{};
        if (l.sprite.empty()) continue;
        b.sprite = &sprites_->get(l.sprite);
        b.x = l.x, b.y = l.y, b.hspeed = l.hspeed, b.vspeed = l.vspeed;
        b.parallax_x = l.parallax_x, b.parallax_y = l.parallax_y;
        b.tile_x = l.tile_x, b.tile_y = l.tile_y, b.visible = l.visible;
    }
    const std::string where = name + " (" + def.file + ")";
    for (const PlacedInstance& p : data.instances) set_up(kinds_.get(p.kind), p.x, p.y, &p, where);
    // The placed instances exist by now, so this code can look them up.
    if (def.furniture) def.furniture(*this);
    if (def.creation_code) def.creation_code(*this);
    // Runs once everything above is created, so a handler can find any other instance whatever the
    // order in the scene file. Persistent instances carried over get the call too.
    each([](Instance& i) { i.scene_start(); });
}

// ---------------------------------------------------------------- particles

ParticleSystem& Game::make_particle_system(int depth) {
    // Each system is allocated on its own, so the reference returned stays valid when more are
    // added, until the system is destroyed or the scene is left.
    particle_systems_.push_back(std::make_unique<ParticleSystem>());
    particle_systems_.back()->depth = depth;
    return *particle_systems_.back();
}

void Game::destroy_particle_system(ParticleSystem& s) {
    // Compares addresses, so a system that is not in the list changes nothing. The reference
    // passed in is dead afterwards.
    std::erase_if(particle_systems_, [&](const std::unique_ptr<ParticleSystem>& p) { return p.get() == &s; });
}

}  // namespace eng
