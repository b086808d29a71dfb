/*
 * Holds the text being typed, and a slot for the keyboard opened last. Opening another closes the
 * former one, whose holders can still read its text.
 */
#include "platform/Keyboard.h"

#include "platform/Text.h"

namespace {

// More than any field takes; it only bounds a paste.
constexpr int kMaxLength = 1000;

std::shared_ptr<Keyboard> opened;

}  // namespace

std::shared_ptr<Keyboard> Keyboard::open(bool secure) {
    if (opened) opened->close();
    opened = std::make_shared<Keyboard>(secure);
    return opened;
}

std::shared_ptr<Keyboard> Keyboard::current() {
    // A closed keyboard stays in the slot until the next opening, so its activity is checked here.
    return opened && opened->isActive() ? opened : nullptr;
}

void Keyboard::setText(const std::string& text) {
    text_ = Text::slice(text, 0, kMaxLength);
}

void Keyboard::close() {
    active_ = false;
    composition_.clear();
}

void Keyboard::insert(const std::string& typed) {
    std::string line = typed;
    // The cast keeps UTF-8 bytes, which would be negative as signed chars and be dropped as
    // controls.
    std::erase_if(line, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; });
    composition_.clear();
    // An input method may send an accent apart from its letter.
    setText(Text::compose(text_ + line));
}

void Keyboard::compose(const std::string& unfinished) {
    composition_ = unfinished;
}

void Keyboard::erase() {
    text_ = Text::slice(text_, 0, Text::length(text_) - 1);
}

std::string Keyboard::shown() const {
    // The mask covers the composition too, so unfinished input does not show either.
    const std::string all = text_ + composition_;
    return secure_ ? std::string(static_cast<std::size_t>(Text::length(all)), '*') : all;
}
