#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// Intrusive reference count. Objects start at zero; the first RefPtr (or a parent node) takes ownership.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() const { ++_refCount; }
    void release() const {
        if (--_refCount <= 0) delete this;
    }

    // Shared flag that a WeakPtr watches; created on first use.
    const std::shared_ptr<bool>& aliveFlag() const;

  private:
    mutable int _refCount = 0;
    mutable std::shared_ptr<bool> _alive;
};

template <class T> class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : _p(p) {
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() {
        if (_p) _p->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_p, o._p);
        return *this;
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    // Explicit, so that the pointer of a temporary is never kept by accident (`Sprite* s =
    // Sprite::create();` would dangle): what takes ownership takes a RefPtr, an observer asks for get().
    explicit operator T*() const { return _p; }
    template <class U> bool operator==(const RefPtr<U>& o) const { return _p == o.get(); }
    bool operator==(const T* p) const { return _p == p; }
    bool operator==(std::nullptr_t) const { return _p == nullptr; }
    void reset() { *this = RefPtr(); }

  private:
    T* _p = nullptr;
};

template <class T, class... Args> RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Observes a Ref without owning it; reads as null once the object is gone.
template <class T> class WeakPtr {
  public:
    WeakPtr() = default;
    WeakPtr(T* p) { *this = p; }
    WeakPtr& operator=(T* p) {
        _p = p;
        _alive = p ? std::weak_ptr<bool>(p->aliveFlag()) : std::weak_ptr<bool>();
        return *this;
    }
    T* get() const { return _alive.expired() ? nullptr : _p; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

  private:
    T* _p = nullptr;
    std::weak_ptr<bool> _alive;
};

} // namespace engine
