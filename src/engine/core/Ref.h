#pragma once
/// Weak handles to engine objects: a handle reads as none once its object is destroyed.

#include <memory>

namespace engine {

/// Shared between an object and every handle to it; cleared when the object goes away.
struct LifeToken {
    bool alive = true; ///< false once the object is destroyed
};

/// Base of everything a handle can point at (game objects and components).
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    /// Copies get an identity of their own; handles to the original never see the copy.
    Object(const Object&) : token_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { token_->alive = false; }

    /// The token handles watch; engine code only.
    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    /// True until the object is destroyed (the end of the frame after Destroy).
    bool IsAlive() const { return token_->alive; }

protected:
    /// Marks the object dead for every handle before its memory is released.
    void Kill() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

/// A checked, non-owning handle. `Get()` is nullptr once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// A handle to `object` (nullptr gives an empty handle).
    Ref(T* object) : ptr_(object), token_(object ? object->Token() : nullptr) {}
    /// Converts a handle to a derived type.
    template <class U> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or nullptr when empty or destroyed.
    T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    /// Member access; the caller checks the handle first.
    T* operator->() const { return Get(); }
    /// Dereference; the caller checks the handle first.
    T& operator*() const { return *Get(); }
    /// True while the object lives.
    explicit operator bool() const { return Get() != nullptr; }
    /// Same object (both may be dead).
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    /// Compares with a raw pointer.
    bool operator==(const T* o) const { return Get() == o; }
    /// Empties the handle.
    void Reset() { ptr_ = nullptr; token_.reset(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

} // namespace engine
