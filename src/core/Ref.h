#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/Failure.h"

// Shared ownership for game objects, on the main thread only. It differs from std::shared_ptr in three ways that
// the game depends on:
//  - using an empty Ref throws;
//  - `ref->call()` keeps the object alive to the end of the statement, even if the call drops the last reference;
//  - `this` converts to a Ref or a Weak, also inside a constructor, where screens hand themselves to their commands.

// Base of the classes that refer to themselves, or that a Weak points to. Inherit it virtually.
class Object {
public:
    Object() = default;
    // A copy is a new object that nobody refers to yet.
    Object(const Object& /*other*/) {}
    Object& operator=(const Object& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    // Outlives the object for as long as a Weak watches it.
    struct Watch {
        const Object* object;
        int users;
    };

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) destroy();
    }
    void destroy() const;
    Watch* watch() const;
    static void unwatch(Watch* watch);

    // Starts at one: makeRef takes that reference over, and an object made any other way is never deleted by a Ref.
    mutable int references_ = 1;
    mutable Watch* watch_ = nullptr;
};

template <class Type>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class Other>
    requires std::convertible_to<Other*, Type*> Ref(Other* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.value_, other.owner_) {}
    Ref(Ref&& other) noexcept
        : value_(std::exchange(other.value_, nullptr)), owner_(std::exchange(other.owner_, nullptr)) {}
    template <class Other>
    requires std::convertible_to<Other*, Type*> Ref(const Ref<Other>& other) : Ref(other.value_, other.owner_) {}
    ~Ref() {
        if (owner_) owner_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(value_, other.value_);
        std::swap(owner_, other.owner_);
        return *this;
    }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref made;
        if constexpr (std::is_base_of_v<Object, Type>) {
            made.value_ = new Type(std::forward<Args>(args)...);
            made.owner_ = made.value_;
        } else {
            auto* box = new Box(std::forward<Args>(args)...);
            made.value_ = &box->value;
            made.owner_ = box;
        }
        return made;
    }

    class Pin {
    public:
        Pin(Type* value, const Object* owner) : value_(value), owner_(owner) { owner_->retain(); }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin() { owner_->release(); }
        Type* operator->() const { return value_; }

    private:
        Type* value_;
        const Object* owner_;
    };

    Pin operator->() const { return Pin(checked(), owner_); }
    // Unlike ->, this does not keep the object alive.
    Type& operator*() const { return *checked(); }
    Type* get() const { return value_; }
    explicit operator bool() const { return value_ != nullptr; }

    // Empty unless the object is an `Other`.
    template <class Other>
    Ref<Other> as() const {
        auto* cast = dynamic_cast<Other*>(value_);
        return cast ? Ref<Other>(cast, owner_) : Ref<Other>();
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return owner_ == other.owner_;
    }
    template <class Other>
    bool operator==(const Other* other) const {
        return value_ == other;
    }
    bool operator==(std::nullptr_t) const { return value_ == nullptr; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    // Gives a plain record the count that it lacks.
    struct Box final : Object {
        template <class... Args>
        explicit Box(Args&&... args) : value(std::forward<Args>(args)...) {}
        Type value;
    };

    Ref(Type* value, const Object* owner) : value_(value), owner_(owner) {
        if (owner_) owner_->retain();
    }

    Type* checked() const {
        if (!value_) throwEmptyReference(typeid(Type*).name());
        return value_;
    }

    Type* value_ = nullptr;
    const Object* owner_ = nullptr;
};

template <class Type, class... Args>
Ref<Type> makeRef(Args&&... args) {
    return Ref<Type>::make(std::forward<Args>(args)...);
}

// A back reference (focus, target, listener, parent). It reads like a Ref, and is empty once its object is gone.
template <class Type>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class Other>
    requires std::convertible_to<Other*, Type*> Weak(Other* object) : Weak(object, object) {}
    template <class Other>
    requires std::convertible_to<Other*, Type*> Weak(const Ref<Other>& ref) : Weak(ref.value_, ref.owner_) {}
    Weak(const Weak& other) : value_(other.value_), watch_(other.watch_) {
        if (watch_) ++watch_->users;
    }
    ~Weak() { Object::unwatch(watch_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(value_, other.value_);
        std::swap(watch_, other.watch_);
        return *this;
    }

    Ref<Type> lock() const { return *this ? Ref<Type>(value_, watch_->object) : Ref<Type>(); }
    operator Ref<Type>() const { return lock(); }
    Ref<Type> operator->() const { return lock(); }
    Type& operator*() const { return *lock(); }
    Type* get() const { return *this ? value_ : nullptr; }
    explicit operator bool() const { return watch_ && watch_->object; }
    // Tells a reference whose object is gone from one that was never set.
    bool expired() const { return watch_ && !watch_->object; }

    bool operator==(const Weak& other) const { return get() == other.get(); }
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return get() == other.get();
    }
    template <class Other>
    bool operator==(const Other* other) const {
        return get() == other;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Weak(Type* value, const Object* owner) : value_(value), watch_(owner ? owner->watch() : nullptr) {}

    Type* value_ = nullptr;
    Object::Watch* watch_ = nullptr;
};
