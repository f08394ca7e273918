/*
 * Draws the small vector symbols for control buttons and title icons onto a caller's painter, and
 * renders the three marks as 32 x 32 images with alpha. control() and icon() wrap their work in
 * save and restore, so the caller's pen, brush and composition mode come back unchanged. The
 * private shape helpers are reached only through control(), which first sets the brush to the ink
 * colour and the pen to none. Several helpers fill with that brush without setting it themselves.
 */
#include "SkinSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include "StrokeFont.h"

namespace {

// Round caps and joins keep short strokes soft and turn very short segments into dots.
QPen round(const QColor& c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A bold stroke with a light rim, legible on any board colour.
void outlinedStroke(QPainter& p, const QPainterPath& path, const QColor& ink, double weight) {
    // Three passes run from widest to narrowest, so each one covers the middle of the one before.
    // With weight 5.5, the passes are a 9.5 px white rim, a 7.1 px dark border and a 5.5 px ink
    // core.
    p.strokePath(path, round(QColor(255, 255, 255), weight + 4));
    p.strokePath(path, round(ink.darker(170), weight + 1.6));
    p.strokePath(path, round(ink, weight));
}

}  // namespace

void SkinSymbols::control(QPainter& p, int n, const QRectF& b, const QColor& ink, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QPointF c = b.center();
    switch (n) {
        case 1: {
            // A right-pointing triangle is stroked with a 2 px round pen over the ink fill, which
            // softens its corners.
            const QPolygonF tri({c + QPointF(-6, -8), c + QPointF(8, 0), c + QPointF(-6, 8)});
            p.setPen(round(ink, 2));
            p.drawPolygon(tri);
            break;
        }
        case 2:
            p.drawRoundedRect(QRectF(c - QPointF(7, 7), QSizeF(14, 14)), 2, 2);
            break;
        case 3:
            options(p, b, ink);
            break;
        case 4:
            palette(p, b, ink);
            break;
        case 5:
            speaker(p, b, ink);
            break;
        case 6:
            notes(p, b, ink);
            break;
        case 7:
            trophy(p, b, ink);
            break;
        // Control 8 and any other number not listed fall through to a question mark.
        default:
            StrokeFont::draw(p, QStringLiteral("?"), b, 15, 2.8, ink);
            break;
    }
    if (lit) {  // a faint glow behind the symbol reads as "lit"
        QRadialGradient glow(c, 14);
        glow.setColorAt(0, QColor(ink.red(), ink.green(), ink.blue(), 60));
        glow.setColorAt(1, QColor(ink.red(), ink.green(), ink.blue(), 0));
        // Screen mode can only lighten, so the glow brightens around the symbol without darkening
        // it. restore() later puts back the caller's mode.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.fillRect(b.adjusted(-6, -4, 6, 4), glow);
    }
    p.restore();
}

void SkinSymbols::options(QPainter& p, const QRectF& b, const QColor& ink) {
    // Knob positions are fractions of the line length, one for each of the three sliders.
    const double knobs[] = {0.3, 0.7, 0.45};
    for (int i = 0; i < 3; ++i) {
        // The three slider lines are 6 px apart, starting 3 px below the box top.
        const double y = b.top() + 3 + i * 6;
        p.setPen(round(ink, 1.6));
        p.drawLine(QPointF(b.left() + 2, y), QPointF(b.right() - 2, y));
        p.setPen(Qt::NoPen);
        // The knobs are drawn with no pen, so only the ink brush set by control() fills them.
        p.drawEllipse(QPointF(b.left() + 2 + knobs[i] * (b.width() - 4), y), 2.8, 2.8);
    }
}

void SkinSymbols::palette(QPainter& p, const QRectF& b, const QColor& ink) {
    QPainterPath body;
    // The palette body is an ellipse with a 3 px thumb hole cut out near its lower left, so the
    // background shows through the hole.
    body.addEllipse(b.adjusted(1, 0, -1, 0));
    QPainterPath hole;
    hole.addEllipse(QPointF(b.left() + 15, b.bottom() - 5), 3, 3);
    p.setPen(round(ink.darker(150), 1));
    p.setBrush(ink);
    p.drawPath(body.subtracted(hole));
    const QColor dots[] = {QColor(230, 50, 50), QColor(250, 200, 30), QColor(50, 170, 70),
                           QColor(50, 120, 230)};
    // Paint dot centres are offsets from the box's top left corner.
    const QPointF at[] = {{6, 5}, {12, 3.5}, {18, 5.5}, {7, 11}};
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(b.topLeft() + at[i], 2.4, 2.4);
    }
}

void SkinSymbols::speaker(QPainter& p, const QRectF& b, const QColor& ink) {
    const double cy = b.center().y();
    const double x = b.left() + 2;
    // The speaker is a 6 px tall box that flares to 16 px at x + 10, where the sound arcs start.
    const QPolygonF cone({{x, cy - 3},
                          {x + 4, cy - 3},
                          {x + 10, cy - 8},
                          {x + 10, cy + 8},
                          {x + 4, cy + 3},
                          {x, cy + 3}});
    p.setPen(round(ink, 1));
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(round(ink, 1.8));
    for (int i = 0; i < 2; ++i) {
        const double r = 4.0 + 4.5 * i;
        // Two arcs of radius 4 and 8.5 are centred at the cone mouth. Each spans -45° to +45°,
        // given in Qt's sixteenths of a degree.
        p.drawArc(QRectF(x + 10 - r, cy - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void SkinSymbols::notes(QPainter& p, const QRectF& b, const QColor& ink) {
    const QPointF h1(b.left() + 7, b.bottom() - 3), h2(b.left() + 17, b.bottom() - 5);
    p.setPen(Qt::NoPen);
    p.save();
    for (const QPointF& h : {h1, h2}) {
        // Each head gets its own save and restore, so one head's translate and rotate do not carry
        // over to the other.
        p.save();
        p.translate(h);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), 3.6, 2.6);
        p.restore();
    }
    p.restore();
    p.setPen(round(ink, 1.6));
    // Stems rise from the right side of each head. The second stem ends 2 px higher, so the thick
    // beam joining their tops slopes upward.
    p.drawLine(h1 + QPointF(3.2, -1), QPointF(h1.x() + 3.2, b.top() + 3));
    p.drawLine(h2 + QPointF(3.2, -1), QPointF(h2.x() + 3.2, b.top() + 1));
    p.setPen(round(ink, 3.2));
    p.drawLine(QPointF(h1.x() + 3.2, b.top() + 3), QPointF(h2.x() + 3.2, b.top() + 1));
}

void SkinSymbols::trophy(QPainter& p, const QRectF& b, const QColor& ink) {
    const double cx = b.center().x();
    QPainterPath cup;
    cup.moveTo(cx - 7, b.top());
    cup.lineTo(cx + 7, b.top());
    // Two mirrored cubic curves close the bowl from the rim corners down to a point 11 px below
    // the top at the centre.
    cup.cubicTo(cx + 7, b.top() + 9, cx + 3, b.top() + 11, cx, b.top() + 11);
    cup.cubicTo(cx - 3, b.top() + 11, cx - 7, b.top() + 9, cx - 7, b.top());
    p.setPen(round(ink, 1));
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(round(ink, 1.6));
    // The left handle arc runs from 90° to 270° and the right one from -90° to 90°, so each bulges
    // outward.
    p.drawArc(QRectF(cx - 11, b.top() + 1, 7, 6), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 4, b.top() + 1, 7, 6), -90 * 16, 180 * 16);
    p.drawLine(QPointF(cx, b.top() + 11), QPointF(cx, b.bottom() - 3));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(cx - 6, b.bottom() - 3.5, 12, 3.5), 1, 1);
}

void SkinSymbols::icon(QPainter& p, int n, const QRectF& b, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // 1 draws an i for about, 2 draws a low bar for minimize, and any other number draws a cross
    // for exit.
    if (n == 1) {
        StrokeFont::draw(p, QStringLiteral("i"), b, 13, 2.8, ink);
    } else if (n == 2) {
        p.setPen(round(ink, 3));
        p.drawLine(QPointF(b.left() + 1, b.bottom() - 2), QPointF(b.right() - 1, b.bottom() - 2));
    } else {
        p.setPen(round(ink, 3));
        p.drawLine(b.topLeft() + QPointF(1.5, 1.5), b.bottomRight() - QPointF(1.5, 1.5));
        p.drawLine(b.topRight() + QPointF(-1.5, 1.5), b.bottomLeft() + QPointF(1.5, -1.5));
    }
    p.restore();
}

QImage SkinSymbols::mark(int n) {
    // ARGB32 cleared to transparent keeps everything outside the shape see-through. This differs
    // from SkinPainter's opaque canvases and needs the alpha-carrying icon format.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (n == 1) {
        QPainterPath cross;
        cross.moveTo(8, 8);
        cross.lineTo(24, 24);
        cross.moveTo(24, 8);
        cross.lineTo(8, 24);
        outlinedStroke(p, cross, QColor(225, 30, 30), 5.5);
    } else if (n == 2) {
        QPainterPath tick;
        tick.moveTo(6.5, 17);
        tick.lineTo(13, 24);
        tick.lineTo(26, 8);
        outlinedStroke(p, tick, QColor(40, 185, 60), 5.5);
    } else {
        QRadialGradient face(QPointF(13, 12), 16);
        face.setColorAt(0, QColor(255, 255, 255));
        face.setColorAt(1, QColor(255, 236, 200));
        p.setPen(QPen(QColor(230, 120, 20), 3));
        p.setBrush(face);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(QPen(QColor(120, 60, 10, 200), 1.2));
        // h takes the values 0, 3, 6 and 9, so ticks sit at 0°, 90°, 180° and 270°, the
        // quarter-hour positions.
        for (int h = 0; h < 12; h += 3) {
            p.save();
            p.translate(16, 16);
            p.rotate(30 * h);
            p.drawLine(QPointF(0, -10.5), QPointF(0, -8.5));
            p.restore();
        }
        p.setPen(round(QColor(40, 30, 20), 2.2));
        // One hand points straight up and the other toward the lower right. A red hub dot is drawn
        // over where they meet.
        p.drawLine(QPointF(16, 16), QPointF(16, 7.5));
        p.drawLine(QPointF(16, 16), QPointF(22, 19));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 40, 30));
        p.drawEllipse(QPointF(16, 16), 2, 2);
    }
    return img;
}
