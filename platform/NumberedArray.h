#pragma once
// A fixed list of the game's numbered parts (board buttons, controls, icons), indexed by
// the number the player sees, 1..N, so callers never shift by one.
#include <array>
#include <cstddef>

template <class T, int N>
class NumberedArray {
public:
    T& operator[](int n) { return items_[std::size_t(n - 1)]; }
    const T& operator[](int n) const { return items_[std::size_t(n - 1)]; }

    // In number order, 1 first.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, N> items_{};
};
