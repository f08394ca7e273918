/*
 * Builds the ordered list of every file in a skin folder, each with its kind, its number, its up
 * or down state and the size it is drawn at. The order is the background, then Up and Down pairs
 * for board buttons, controls and icons, then the three marks, then Labels.txt.
 */
#include "SkinFiles.h"

#include "BoardGrid.h"
#include "BoardLayout.h"

QString SkinFiles::markName(int n) {
    static const char* const kNames[] = {"WrongButton.ico", "RightButton.ico", "TimeOver.ico"};
    // Mark names are fixed .ico names whatever extension the skin uses, because marks are always
    // written as icons.
    return QString::fromLatin1(kNames[n - 1]);
}

std::vector<SkinFile> SkinFiles::list(const QString& ext) {
    using K = SkinFile::Kind;
    std::vector<SkinFile> files;
    files.push_back(
        {QStringLiteral("Background.") + ext, K::Background, 0, false, BoardLayout::kWindow});
    // Each number gets an Up entry and then a Down entry of the same size. For example stem
    // Control, n 2 and ext jpg give Control2Up.jpg and then Control2Down.jpg.
    auto pair = [&](const QString& stem, K kind, int count, QSize size) {
        for (int n = 1; n <= count; ++n) {
            files.push_back(
                {QStringLiteral("%1%2Up.%3").arg(stem).arg(n).arg(ext), kind, n, false, size});
            files.push_back(
                {QStringLiteral("%1%2Down.%3").arg(stem).arg(n).arg(ext), kind, n, true, size});
        }
    };
    pair(QStringLiteral("Button"), K::Button, BoardGrid::kButtons, BoardLayout::kButton);
    pair(QStringLiteral("Control"), K::Control, 8, BoardLayout::kControl);
    pair(QStringLiteral("Icon"), K::Icon, 3, BoardLayout::kIcon);
    for (int n = 1; n <= 3; ++n)
        files.push_back({markName(n), K::Mark, n, false, BoardLayout::kMark});
    files.push_back({QStringLiteral("Labels.txt"), K::Labels, 0, false, QSize()});
    return files;
}
