// The board's nine buttons on the keypad grid, and lists reached by a part's number.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "BoardGrid.h"
#include "NumberedArray.h"

namespace {

// An expected place: rows count down from the top, columns from the left, both from zero.
struct Cell {
    int button;
    int row;
    int column;
};

// 7 8 9 on the top row, 1 2 3 at the bottom, as on the numeric keypad.
constexpr Cell kKeypad[] = {
    {7, 0, 0}, {8, 0, 1}, {9, 0, 2},  //
    {4, 1, 0}, {5, 1, 1}, {6, 1, 2},  //
    {1, 2, 0}, {2, 2, 1}, {3, 2, 2},
};

}  // namespace

TEST(BoardGrid, NineButtonsInThreeRowsOfThree) {
    EXPECT_EQ(BoardGrid::kButtons, 9);
    EXPECT_EQ(BoardGrid::kRows, 3);
    EXPECT_EQ(BoardGrid::kColumns, 3);
}

TEST(BoardGrid, ButtonsSitWhereTheKeypadHasThem) {
    for (const Cell& cell : kKeypad) {
        // The streamed button number names the failing cell in the message.
        EXPECT_EQ(BoardGrid::row(cell.button), cell.row) << "button " << cell.button;
        EXPECT_EQ(BoardGrid::column(cell.button), cell.column) << "button " << cell.button;
    }
}

TEST(BoardGrid, ButtonsAreNumberedOneToNine) {
    std::vector<int> numbers;
    for (int n : BoardGrid::buttons()) numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    for (int n : {1, 5, 9}) EXPECT_TRUE(BoardGrid::contains(n)) << n;
    // 0 and 10 sit just outside 1 to 9; -1 checks a negative.
    for (int n : {-1, 0, 10}) EXPECT_FALSE(BoardGrid::contains(n)) << n;
}

TEST(BoardGrid, PlainListsHoldButtonOneFirst) {
    // Index is the button number minus one: button 5 sits at index 4.
    EXPECT_EQ(BoardGrid::index(1), 0u);
    EXPECT_EQ(BoardGrid::index(5), 4u);
    EXPECT_EQ(BoardGrid::index(9), 8u);
}

TEST(NumberedArray, ItemsAreReachedByTheirNumberAndListedInOrder) {
    NumberedArray<int, 3> items;
    // Every slot of a default-constructed array must read zero.
    for (int n : items) EXPECT_EQ(n, 0) << "starts value-initialized";
    // Items are reached by numbers 1 to 3, not 0 to 2, and iteration yields them in that order.
    items[1] = 10;
    items[2] = 20;
    items[3] = 30;
    EXPECT_EQ(std::vector<int>(items.begin(), items.end()), (std::vector<int>{10, 20, 30}));

    const BoardGrid::PerButton<int> perButton;
    // PerButton holds one item for each of the nine buttons.
    EXPECT_EQ(std::distance(perButton.begin(), perButton.end()), 9);
}
