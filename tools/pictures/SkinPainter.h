/*
 * Holds one SkinTheme by value and turns it into finished QImage pictures. The public methods each
 * return a whole picture, and the private helpers paint parts of one onto a painter that the
 * caller supplies.
 */
#pragma once
// Draws every picture of a skin from its theme.
#include <QImage>

#include "SkinTheme.h"

class QPainter;

class SkinPainter {
public:
    // The theme is moved in and never changed afterwards, so all pictures from one painter share
    // the same colours.
    explicit SkinPainter(SkinTheme theme) : theme_(std::move(theme)) {}

    const SkinTheme& theme() const { return theme_; }

    QImage background() const;
    QImage boardButton(int n, bool down) const;
    QImage control(int n, bool down) const;
    QImage icon(int n, bool down) const;

private:
    void paintBackdrop(QPainter& p) const;
    void paintTitleBar(QPainter& p) const;
    void paintBoard(QPainter& p) const;
    void paintInfoPanel(QPainter& p) const;
    void paintControlPanel(QPainter& p) const;
    void paintSquareButton(QPainter& p, const QColor& c, bool down) const;
    void paintRoundButton(QPainter& p, const QColor& c, bool down) const;

    SkinTheme theme_;
};
