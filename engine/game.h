#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/kinds.h"
#include "engine/types.h"

namespace eng {

class Assets;
class Canvas;
class GlobalTable;
class Instance;
class ParticleSystem;
class PhysicsWorld;
class Platform;
class Random;
class RingEffects;
class SceneTable;
class SoundBank;
class SpriteBank;
struct PlacedInstance;
struct SceneData;
struct Sprite;

struct View {
    double x = 0, y = 0;
    double w = kScreenW, h = kScreenH;
};

struct Background {
    const Sprite* sprite = nullptr;
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    // 1 moves with the world, 0 stays on screen, between them lags behind the view: distant layers
    // of a scene wider than the screen.
    double parallax_x = 1, parallax_y = 1;
    bool tile_x = true, tile_y = false;
    bool visible = true;
    // Where the layer's copy at (x, y) is drawn in the world while the view stands at `v`.
    double drawn_x(const View& v) const { return x + v.x * (1 - parallax_x); }
    double drawn_y(const View& v) const { return y + v.y * (1 - parallax_y); }
};

// Time spent in the parts of the last step, in seconds (for the benchmarks).
struct StepTiming {
    double logic = 0, physics = 0, drawing = 0;
};

// One run of the game: every instance, the scene, the physics world, the globals, the random
// generator. Nothing is static, so a test can run several games side by side.
class Game {
public:
    explicit Game(Platform& platform, uint64_t seed = 1);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    KindRegistry& kinds() { return kinds_; }
    const KindRegistry& kinds() const { return kinds_; }
    // The data every file is read from; set before anything is loaded.
    const Assets& assets() const { return *assets_; }
    void set_assets(Assets assets);
    SceneTable& scenes() { return *scenes_; }
    SpriteBank& sprites() { return *sprites_; }
    const SpriteBank& sprites() const { return *sprites_; }
    SoundBank& sounds() { return *sounds_; }
    Random& rng() { return *rng_; }
    Platform& platform() { return platform_; }
    PhysicsWorld& physics() { return *physics_; }

    void set_globals(std::unique_ptr<GlobalTable> g);
    GlobalTable* globals() { return globals_.get(); }
    template <class G>
    G& globals_as() {
        return static_cast<G&>(*globals_);
    }

    // --- instances ---
    Instance* create(const Kind& kind, double x, double y);
    template <class T>
    T* create(double x, double y) {
        return static_cast<T*>(create(kinds_.of<T>(), x, y));
    }

    bool exists(const Kind& k) const { return first(k) != nullptr; }
    int count(const Kind& k) const;
    Instance* first(const Kind& k) const;
    Instance* nearest(const Kind& k, double px, double py) const;
    std::vector<Instance*> all(const Kind& k) const;
    std::vector<Instance*> all() const;
    // Instances of kind k whose box contains the point / overlaps the rectangle.
    Instance* at_point(const Kind& k, double px, double py) const;
    std::vector<Instance*> in_rect(const Kind& k, const Rect& r) const;
    // Would `self`'s box at (px, py) overlap no solid instance (itself excluded)?
    bool place_free(const Instance& self, double px, double py) const;
    // Would this box overlap no solid instance? For a spot tested before anything stands there.
    bool rect_free(const Rect& box, const Instance* except = nullptr) const;
    Instance* find_id(int id) const;

    template <class T>
    bool exists() const {
        return exists(kinds_.of<T>());
    }
    template <class T>
    int count() const {
        return count(kinds_.of<T>());
    }
    template <class T>
    T* first() const {
        return static_cast<T*>(first(kinds_.of<T>()));
    }
    template <class T>
    T* nearest(double px, double py) const {
        return static_cast<T*>(nearest(kinds_.of<T>(), px, py));
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (Instance* i : all(kinds_.of<T>())) out.push_back(static_cast<T*>(i));
        return out;
    }

    // --- the loop ---
    // Runs every logic phase of one step; a scene change asked for during it happens at its end.
    void step();
    // The drawing phase: world layer through the view, then the screen layer.
    void draw(Canvas& c);
    int64_t steps() const { return steps_; }
    const StepTiming& timing() const { return timing_; }

    // Input reaches the game between steps and is seen by the next step.
    void push_input(const InputEvent& e) { pending_input_.push_back(e); }
    const InputState& input() const { return input_; }
    // The pointer in world units (the view's offset added).
    double pointer_x() const { return input_.x + view.x; }
    double pointer_y() const { return input_.y + view.y; }

    // --- scenes ---
    // Enters the first scene at once (no scene end runs).
    void start(const std::string& scene);
    void goto_scene(const std::string& scene);  // at the end of the present step
    // Between steps: scene end, then the new scene's start, now; any change already asked for is dropped.
    void change_scene_now(const std::string& scene);
    void goto_next_scene();
    // The program is quitting in order (a closed window, the end of a scripted run): the scene
    // ends as it would on a change, so whatever its end saves is saved. A kill is the only way out
    // that skips it.
    void end_run();
    void restart_scene();
    const std::string& scene_name() const { return scene_; }
    double scene_width() const { return scene_w_; }
    double scene_height() const { return scene_h_; }

    View view;
    std::array<Background, 4> backgrounds;
    Color background_color{0, 0, 0};

    // --- particles and ring effects ---
    ParticleSystem& make_particle_system(int depth);
    void destroy_particle_system(ParticleSystem& s);
    RingEffects& rings() { return *rings_; }

private:
    // The one way an instance comes to be: its kind's defaults, then what the scene file says of it
    // (`scene` names the scene for faults), then create(), then the file's values into its fields.
    Instance* set_up(const Kind& kind, double x, double y, const PlacedInstance* placed = nullptr,
                     const std::string& scene = {});
    friend class Instance;
    void enter_scene(const std::string& name);
    // The scene's data, loaded, with every kind, property and sprite it names known to the game;
    // throws DataError otherwise.
    const SceneData& checked_scene_data(const std::string& name);
    void check_placed(const Kind& kind, const PlacedInstance& placed, const std::string& object) const;
    void leave_scene();
    void apply_input();
    void claim_touch_at(double screen_x, double screen_y);
    // Only the button that owns a claimed touch hears it; everyone hears a free one.
    bool hears_touch(const Instance& i) const;
    template <class F>
    void each(F&& f);
    void dispatch_contacts();
    void collect_garbage();
    void remove_instance(Instance& i);

    Platform& platform_;
    std::unique_ptr<Random> rng_;
    KindRegistry kinds_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SceneTable> scenes_;
    std::unique_ptr<SpriteBank> sprites_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<GlobalTable> globals_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<Instance*> deferred_removals_;
    std::vector<Instance*> bodies_;  // kept between steps so the hot path does not allocate
    bool defer_removals_ = false;
    bool garbage_ = false;
    int next_id_ = 100000;
    int64_t steps_ = 0;
    std::string scene_, pending_scene_;
    bool scene_change_pending_ = false;
    double scene_w_ = kScreenW, scene_h_ = kScreenH;
    InputState input_;
    int touch_owner_ = 0;  // id of the button the present touch belongs to, while input_.claimed
    std::vector<InputEvent> pending_input_;
    std::vector<std::unique_ptr<ParticleSystem>> particle_systems_;
    std::unique_ptr<RingEffects> rings_;
    StepTiming timing_;
};

}  // namespace eng
