#pragma once

#include <memory>
#include <string>

// One opening of the on-screen keyboard: the text strip that the host draws and feeds.
// While it is active no key reaches the game.
class Keyboard {
public:
    // Starts empty, and closes the keyboard opened before.
    static std::shared_ptr<Keyboard> open(bool secure);
    // The active keyboard, if any.
    static std::shared_ptr<Keyboard> current();

    explicit Keyboard(bool secure) : secure_(secure) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool isSecure() const { return secure_; }
    // False once the player, the game or another keyboard has closed it.
    bool isActive() const { return active_; }
    void close();

    // Editing, done by the host.
    void insert(const std::string& typed);
    void compose(const std::string& unfinished);
    void erase();
    // The text with its unfinished composition, masked when secure.
    std::string shown() const;

private:
    std::string text_;
    std::string composition_;
    bool secure_;
    bool active_ = true;
};
