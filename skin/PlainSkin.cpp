/*
 * Draws a built-in skin that needs no files. It makes a gray background, numbered coloured
 * buttons, captioned controls and icons, each in an Up and a Down picture, plus three coloured
 * discs as marks. pictures() fills a SkinPictures the way a full load would, with every picture
 * present, no failed file and `loaded` set to 45, so complete() holds.
 */
#include "PlainSkin.h"

#include <QPainter>

namespace PlainSkin {
namespace {

QImage filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A raised or sunk tile with a caption, readable without colour.
QImage tile(int w, int h, QColor colour, Picture picture, const QString& caption) {
    // A Down tile is lighter and swaps the white and black edges, so it reads as pressed even
    // without colour.
    QImage image = filled(w, h, picture == Picture::Down ? colour.lighter(160) : colour);
    QPainter p(&image);
    p.setPen(picture == Picture::Down ? Qt::black : Qt::white);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(picture == Picture::Down ? Qt::white : Qt::black);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
    QFont font = p.font();
    font.setBold(true);
    // The caption is half the tile height: 32 pixels on a 64 x 64 button and 16 on a control.
    font.setPixelSize(h / 2);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, caption);
    return image;
}

}  // namespace

QImage background() {
    return filled(456, 352, QColor(192, 192, 192));
}

QImage button(int n, Picture picture) {
    // Hue moves 40 degrees per number, so button 1 gets hue 0 and button 3 gets hue 80, with the
    // same saturation and value.
    return tile(64, 64, QColor::fromHsv((n - 1) * 40, 120, 200), picture, QString::number(n));
}

QImage control(int n, Picture picture) {
    static const char* const captions[] = {"New",   "Stop",  "Rules", "Skin",
                                           "Sound", "Music", "Top",   "Help"};
    // Numbers start at 1, so control n takes captions[n - 1]: control 1 is "New" and control 8 is
    // "Help".
    return tile(64, 32, QColor(160, 160, 176), picture, QString::fromLatin1(captions[n - 1]));
}

QImage icon(int n, Picture picture) {
    static const char* const captions[] = {"?", "_", "X"};
    return tile(32, 32, QColor(160, 160, 176), picture, QString::fromLatin1(captions[n - 1]));
}

QImage mark(MarkKind kind) {
    const QColor colour = kind == MarkKind::No    ? QColor(220, 0, 0)
                          : kind == MarkKind::Yes ? QColor(0, 160, 0)
                                                  : QColor(230, 160, 0);
    // The cell starts transparent, so only the 24 x 24 disc is seen, with a 4-pixel margin on each
    // side.
    QImage image = filled(32, 32, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(4, 4, 24, 24);
    return image;
}

SkinPictures pictures() {
    SkinPictures out;
    out.Background = background();
    for (int n : BoardGrid::buttons())
        out.Buttons[n] = {button(n, Picture::Up), button(n, Picture::Down)};
    for (int n = 1; n <= 8; ++n)
        out.Controls[n] = {control(n, Picture::Up), control(n, Picture::Down)};
    for (int n = 1; n <= 3; ++n) out.Icons[n] = {icon(n, Picture::Up), icon(n, Picture::Down)};
    out.IconNo = mark(MarkKind::No);
    out.IconYes = mark(MarkKind::Yes);
    out.IconTime = mark(MarkKind::Time);
    out.Labels = LabelStyle{};
    // 45 is the count a full folder load reaches, Labels.txt included.
    out.loaded = 45;
    return out;
}

}  // namespace PlainSkin
