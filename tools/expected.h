#pragma once

#include "failure.h"

#include <utility>
#include <variant>

// What a step that can fail answers: its value, or why there is none (a
// Failure, or a type of the step's own that says more). One return instead
// of a value and a reason written through a pointer, so that no caller can
// read the value without having looked whether there is one. A step that
// makes nothing answers std::optional<Failure> instead: nothing when it went
// well.

namespace kestrova {

template <class T, class E = Failure> class [[nodiscard]] Expected
{
public:
    Expected(T value)
        : held_(std::in_place_index<0>, std::move(value))
    {
    }
    Expected(E failure)
        : held_(std::in_place_index<1>, std::move(failure))
    {
    }

    bool has_value() const { return held_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T &value() { return std::get<0>(held_); }
    const T &value() const { return std::get<0>(held_); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // Why there is no value; only when there is none.
    const E &failure() const { return std::get<1>(held_); }

private:
    std::variant<T, E> held_;
};

} // namespace kestrova
