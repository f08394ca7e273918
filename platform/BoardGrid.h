#pragma once
// The board: nine buttons numbered 1..9, laid out like the numeric keypad with 7 8 9 on the
// top row and 1 2 3 at the bottom. The window, the dialogs, the preview and the data tool
// all place and count the buttons from here.
#include <array>
#include <cstddef>

#include "NumberedArray.h"

class BoardGrid {
public:
    static constexpr int kButtons = 9;
    static constexpr int kRows = 3, kColumns = 3;

    // One item per board button, reached by the button's number.
    template <class T>
    using PerButton = NumberedArray<T, kButtons>;

    // 1, 2, ..., 9: `for (int n : BoardGrid::buttons())`.
    static constexpr std::array<int, kButtons> buttons() {
        std::array<int, kButtons> numbers{};
        for (int n = 1; n <= kButtons; ++n) numbers[index(n)] = n;
        return numbers;
    }
    static constexpr bool contains(int n) { return n >= 1 && n <= kButtons; }

    // Row of button n counted from the top, column from the left, both from 0.
    static constexpr int row(int n) { return kRows - 1 - (n - 1) / kColumns; }
    static constexpr int column(int n) { return (n - 1) % kColumns; }

    // Where button n sits in a plain list that starts with button 1, such as the enabled
    // flags of Config.dat.
    static constexpr std::size_t index(int n) { return std::size_t(n - 1); }
};

static_assert(BoardGrid::kRows * BoardGrid::kColumns == BoardGrid::kButtons);
