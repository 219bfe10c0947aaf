// SPDX-License-Identifier: MIT
#pragma once
// What a start need not build: windows and controls made the first time they are asked
// for, so that the main window's first paint waits for none of them.
//
//     MadeOnce<TForm3> about([] { return new TForm3(QPoint(336, 208)); });
//     about.made();   // nullptr: nothing asked for yet
//     about.get();    // made now; the same window ever after
//
//     OnDemand<KeyEdit> Edit5{[this] { return edit(5); }};
//     Edit5->setText(...);   // reads as the pointer it stands for; edit(5) makes the field
//
// An OnDemand<T> is the public name of such a control: it converts to T* and has -> and *,
// so that code and tests reach the control by its name as if it had been built with the
// window.

#include <QPointer>

#include <functional>
#include <utility>

namespace platform {

// One T, made by `make` the first time get() is called. A T that is deleted afterwards is
// not made again: get() then answers nullptr.
template <class T>
class MadeOnce {
  public:
    MadeOnce() = default;
    explicit MadeOnce(std::function<T*()> make) : make_(std::move(make)) {}
    // One made already, by the caller.
    explicit MadeOnce(T* made) : made_(made) {}

    T* get() {
        if (make_) {
            made_ = std::exchange(make_, nullptr)();
        }
        return made_;
    }
    // The T if it has been made, without making it.
    T* made() const { return made_; }

  private:
    std::function<T*()> make_;
    QPointer<T> made_;
};

// The name of a T made on first use: each use asks `get`, which makes it once. A name not
// yet given its `get` stands for nothing: reaching it throws std::bad_function_call.
template <class T>
class OnDemand {
  public:
    OnDemand() = default;
    explicit OnDemand(std::function<T*()> get) : get_(std::move(get)) {}

    T* get() const { return get_(); }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

  private:
    std::function<T*()> get_;
};

}  // namespace platform
