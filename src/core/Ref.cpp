#include "core/Ref.h"

Object::~Object() {
    if (!watch_) return;
    watch_->object = nullptr;
    unwatch(watch_);
}

void Object::destroy() const {
    // Destructors may still look at the object: it must read as gone, and must not be deleted twice.
    if (watch_) watch_->object = nullptr;
    references_ = 1;
    delete this;
}

Object::Watch* Object::watch() const {
    if (!watch_) watch_ = new Watch{this, 1};
    ++watch_->users;
    return watch_;
}

void Object::unwatch(Watch* watch) {
    if (watch && --watch->users == 0) delete watch;
}
