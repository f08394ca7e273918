/*
 * Builds the main window's widgets on `window`, each with an object name made from its kind and
 * number. It makes a clickable picture for each board button, a hidden mark picture for each
 * button, eight control pictures and three title icons whose hints come from Command, and five
 * centred plain-text info lines. createImage does the shared set-up, and cursor() hands out the
 * two shared cursors.
 */
#include "PrincipalComponents.h"

#include <array>

#include <QLabel>

#include "BoardGrid.h"
#include "BoardLayout.h"
#include "Command.h"
#include "SkinImage.h"

namespace {
const std::array<QString, 5> kLabelRoles = {
    QStringLiteral("Turn status"), QStringLiteral("Score"), QStringLiteral("Sequence"),
    QStringLiteral("Mistakes left"), QStringLiteral("Player clock")};
// The info lines' names, in the order of their roles (the names do not tell the roles).
const std::array<const char*, 5> kLabelNames = {"MaxSeqLabel", "CurrSeqLabel", "StatusLabel",
                                                "MistakesLabel", "TimeLabel"};
}  // namespace

void PrincipalComponents::create(QWidget* window) {
    for (int n : BoardGrid::buttons()) {
        SkinImage* image = createImage(window, QStringLiteral("Button%1Image").arg(n),
                                       BoardLayout::button(n), QString());
        // Board buttons have no hint, so createImage gives them no cursor; they start with the
        // not-answering one.
        image->setCursor(cursor(false));
        image->setAccessibleName(QStringLiteral("Button %1").arg(n));
        image->setAccessibleDescription(QStringLiteral("Board button %1, keypad %1").arg(n));
    }
    for (int n : BoardGrid::buttons()) {
        // Marks are plain pictures, not made buttons, and stay hidden until shown.
        auto* mark = new SkinImage(window, false);
        mark->setObjectName(QStringLiteral("Error%1Image").arg(n));
        mark->setGeometry(BoardLayout::mark(n));
        mark->hide();
    }
    // Every control 1..8 and icon 1..3 must have a Command, since its hint is read through the
    // returned pointer without a check.
    for (int n = 1; n <= 8; ++n)
        createImage(window, QStringLiteral("Control%1Image").arg(n), BoardLayout::control(n),
                    QString::fromLatin1(Command::forControl(n)->hint));
    for (int n = 1; n <= 3; ++n)
        createImage(window, QStringLiteral("Icon%1Image").arg(n), BoardLayout::icon(n),
                    QString::fromLatin1(Command::forIcon(n)->hint));
    createInfoLines(window);
}

// line must be 1..5; any other value indexes outside kLabelNames.
QString PrincipalComponents::labelName(int line) {
    return QString::fromLatin1(kLabelNames[line - 1]);
}

// Both cursors are built once, on the first call, and every widget gets a reference to the same
// object.
const QCursor& PrincipalComponents::cursor(bool answers) {
    static const QCursor active(Qt::PointingHandCursor);
    static const QCursor inactive(Qt::ForbiddenCursor);
    return answers ? active : inactive;
}

// A picture that responds to the mouse, a button to screen readers; a hint makes it a
// control or icon.
SkinImage* PrincipalComponents::createImage(QWidget* window, const QString& name,
                                            const QRect& geometry, const QString& hint) {
    auto* image = new SkinImage(window);
    image->makeButton();
    image->setObjectName(name);
    image->setGeometry(geometry);
    // An empty hint stops here, leaving no tooltip, accessible name or cursor; board buttons set
    // their own afterwards.
    if (hint.isEmpty()) return image;
    image->setToolTip(hint);
    image->setAccessibleName(hint);
    image->setAccessibleDescription(hint);
    image->setCursor(cursor(true));
    return image;
}

void PrincipalComponents::createInfoLines(QWidget* window) {
    for (int line = 1; line <= 5; ++line) {
        auto* label = new QLabel(window);
        label->setObjectName(labelName(line));
        label->setGeometry(BoardLayout::infoLine(line));
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        // No fixed name: a screen reader then reads, and hears of every change to, the text.
        label->setAccessibleDescription(kLabelRoles[line - 1]);
    }
}
