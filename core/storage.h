#pragma once
#include <functional>
#include <optional>
#include <string>

namespace bv {

// The folder that holds the player's saved files. Until a folder is chosen nothing is read or
// written, so a test or a tool never touches the player's real progress by accident; the game
// then plays on with the values it has, as it does when the folder cannot be written.
class Storage {
public:
    Storage() = default;
    explicit Storage(std::string dir) : dir_(std::move(dir)) {}
    void set_dir(std::string dir) { dir_ = std::move(dir); }
    const std::string& dir() const { return dir_; }

    // The full path of a saved file, or nothing when no folder is chosen or the name is not a
    // plain file name: the progress file's name is a global that tools can set, and it must
    // never reach outside the folder.
    std::optional<std::string> path_of(const std::string& file_name) const;

    // Called after every saved file reaches the folder. Where the folder is only a copy of a
    // store kept elsewhere (the browser's), this is where the copy is pushed back, so a player
    // who closes the page right after a win keeps it.
    void on_written(std::function<void()> f) { on_written_ = std::move(f); }
    void written() const {
        if (on_written_) on_written_();
    }

private:
    std::string dir_;
    std::function<void()> on_written_;
};

// The app's private folder on this device (created when missing); empty when the system has none.
std::string default_data_dir();

}  // namespace bv
