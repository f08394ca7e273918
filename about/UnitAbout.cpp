/*
 * Builds a fixed-size frameless about dialog from embedded pictures. The background label is the
 * drag handle. A bold rich-text label shows the credits with its linked words drawn transparent.
 * Two underlined link labels are placed over those words, using positions taken from a
 * QTextDocument laid out the same way. A picture label acts as the close button. All mouse input
 * reaches the handlers through eventFilter, which dispatches by the watched widget. Each showing
 * rereads the configuration; a read error is shown and the rest of that showing's set-up is
 * skipped.
 */
#include "UnitAbout.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "AppDirLayout.h"
#include "CentreOnScreen.h"
#include "ClickSound.h"
#include "ConfigFile.h"
#include "EmbeddedData.h"
#include "IoErrorBox.h"

namespace {
const QString kTitle = QStringLiteral("About ...");
const QString kProductPage = QStringLiteral("https://zelto2000.example.org/");
const QString kAuthor = QStringLiteral("Zelto 2000 team");
const QString kAddress = QStringLiteral("zelto2000.example.org");
// kAuthor and kAddress must occur inside these lines: creditHtml hides them and wordRect looks
// them up there.
const QString kCreditLine = QStringLiteral("A game by the ") + kAuthor;
const QString kVisitLine =
    QStringLiteral("Visit ") + kAddress + QStringLiteral(" for skins, sounds and updates.");
// The link rectangles are measured relative to this rectangle's top-left corner, then moved by it.
const QRect kCreditRect(16, 96, 329, 65);
const QRect kButtonRect(136, 160, 89, 25);
const QColor kLinkColour(128, 0, 0);

// The text keeps its place and width in the layout but is not drawn, so only the link label on top
// shows these words.
QString transparentSpan(const QString& text) {
    return QStringLiteral("<span style=\"color: transparent\">") + text.toHtmlEscaped() +
           QStringLiteral("</span>");
}

// The credits as Label1 shows them: the linked words are left invisible there, the
// link labels on top draw them.
QString creditHtml() {
    QString line1 = kCreditLine.toHtmlEscaped();
    // Both sides are escaped, so a name containing characters like an ampersand still matches its
    // escaped form.
    line1.replace(kAuthor.toHtmlEscaped(), transparentSpan(kAuthor));
    QString line3 = kVisitLine.toHtmlEscaped();
    line3.replace(kAddress.toHtmlEscaped(), transparentSpan(kAddress));
    return line1 + QStringLiteral("<br><br>") + line3;
}

// Where `word` lands in the laid-out document, in document coordinates.
QRect wordRect(QTextDocument& doc, const QString& word) {
    // Only the first occurrence is used; a word that is not found gives an empty rectangle, so its
    // link gets no size.
    const int from = static_cast<int>(doc.toPlainText().indexOf(word));
    if (from < 0) return QRect();
    // Asking for the size makes the document lay itself out, so the block layouts below hold their
    // lines.
    doc.documentLayout()->documentSize();
    const QTextBlock block = doc.findBlock(from);
    const QTextLayout* layout = block.layout();
    // Text layouts count positions from their own block's start, not from the document's.
    const int start = from - block.position();
    const QTextLine line = layout->lineForTextPosition(start);
    if (!line.isValid()) return QRect();
    const qreal x1 = line.cursorToX(start);
    // The width is the gap between the two cursor positions, for example 112 − 40 = 72 pixels.
    const qreal x2 = line.cursorToX(start + static_cast<int>(word.size()));
    const QPointF origin = layout->position();
    // The line's y and the block's origin turn the position into document coordinates;
    // toAlignedRect rounds outward to whole pixels.
    return QRectF(origin.x() + x1, origin.y() + line.y(), x2 - x1, line.height()).toAlignedRect();
}
}  // namespace

// Children created later stack above earlier siblings, so the background is made first and the
// credits, links and button all sit on top of it.
TFormAbout::TFormAbout(WaveOutput& wave, const QString& appDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), wave_(wave), appDir_(appDir) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(kTitle);
    setFixedSize(kWidth, kHeight);
    setModal(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Background"));
    background_->setGeometry(0, 0, kWidth, kHeight);
    background_->setScaledContents(true);
    // The background picture is scaled to the dialog's whole fixed size.
    background_->setPixmap(EmbeddedData::picture(QStringLiteral("About.jpg"), size()));
    background_->installEventFilter(this);

    // Both button pictures are decoded once, at the button's size, so a press only swaps pixmaps.
    buttonUp_ = EmbeddedData::picture(QStringLiteral("AboutButtonUp.jpg"), kButtonRect.size());
    buttonDown_ = EmbeddedData::picture(QStringLiteral("AboutButtonDown.jpg"), kButtonRect.size());

    // Runs before the close button is made, and makeLink needs credits_ to exist already for its
    // font.
    buildCredits();

    closeButton_ = new QLabel(this);
    closeButton_->setObjectName(QStringLiteral("Buttton"));
    closeButton_->setGeometry(kButtonRect);
    closeButton_->setScaledContents(true);
    closeButton_->setCursor(Qt::PointingHandCursor);
    closeButton_->setPixmap(buttonUp_);
    closeButton_->installEventFilter(this);
    closeButton_->setAccessibleName(QStringLiteral("Close"));
    closeButton_->setAccessibleDescription(QStringLiteral("Close the about box"));

    productPage_.setUrl(kProductPage);
    // Both page openers get the same browser state; only the product page has a fixed URL.
    productPage_.setBrowserState(gwMaximized);
    contactPage_.setBrowserState(gwMaximized);
    // Also here, so the link is right even when a showing stops at a read error.
    contactPage_.setUrl(AppDirLayout(appDir_).contactPage());
}

void TFormAbout::buildCredits() {
    QFont bold = font();
    bold.setBold(true);

    credits_ = new QLabel(this);
    credits_->setObjectName(QStringLiteral("Label1"));
    credits_->setGeometry(kCreditRect);
    credits_->setFont(bold);
    credits_->setTextFormat(Qt::RichText);
    credits_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credits_->setWordWrap(true);
    credits_->setTextInteractionFlags(Qt::NoTextInteraction);
    credits_->setText(creditHtml());

    // The same layout as Label1's, to put each link exactly over its words.
    QTextDocument doc;
    doc.setDefaultFont(bold);
    // A zero margin and the rectangle's width put the measured positions in the label's own
    // coordinates, hence the translation by kCreditRect's corner below.
    doc.setDocumentMargin(0);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(kCreditRect.width());
    doc.setHtml(creditHtml());

    // Both links copy credits_'s bold font, so their text matches the hidden words they cover.
    authorLink_ = makeLink(QStringLiteral("Label2"), kAuthor, QStringLiteral("Contact the author"));
    authorLink_->setGeometry(wordRect(doc, kAuthor).translated(kCreditRect.topLeft()));
    addressLink_ =
        makeLink(QStringLiteral("Label3"), kAddress, QStringLiteral("Visit Zelto's web page"));
    addressLink_->setGeometry(wordRect(doc, kAddress).translated(kCreditRect.topLeft()));
}

QLabel* TFormAbout::makeLink(const QString& name, const QString& text, const QString& hint) {
    // Each link is a child of the dialog, not of the credits label, and is created after it, so it
    // lies on top.
    auto* link = new QLabel(text, this);
    link->setObjectName(name);
    QFont font = credits_->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    // The colour is set through WindowText, the palette role a QLabel uses for its text.
    palette.setColor(QPalette::WindowText, kLinkColour);
    link->setPalette(palette);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(hint);
    link->setAccessibleName(hint);
    link->setAccessibleDescription(text);
    // Clicks on a link reach filterLink through this filter.
    link->installEventFilter(this);
    return link;
}

void TFormAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every showing, after the base class has handled the show.
    FormShow();
}

// Only the button closes the box; Esc would close it without the click and its picture.
void TFormAbout::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // The Cancel key is accepted here so QDialog never sees it and never rejects the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormAbout::FormShow() {
    // With no application directory, the current directory is left as it is.
    if (!appDir_.isEmpty()) QDir::setCurrent(appDir_);
    try {
        ReadConfig(appDir_, config_);
    } catch (const GameError& error) {
        showIoError(this, error);
        // On a failed read the previous configuration, position, button picture and drag state
        // stay as they were.
        return;
    }
    centreOnScreen(this, size());
    // Each successful showing starts with the button up, the contact link rebuilt from appDir_ and
    // no drag in progress.
    closeButton_->setPixmap(buttonUp_);
    contactPage_.setUrl(AppDirLayout(appDir_).contactPage());
    drag_.release();
}

void TFormAbout::ButttonMouseDown() {
    closeButton_->setPixmap(buttonDown_);
    // The click is heard on the press; closing waits for the release.
    playClick(wave_, config_, appDir_);
}

void TFormAbout::ButttonMouseUp() {
    closeButton_->setPixmap(buttonUp_);
    // Any release after a press on the button closes the box, even one outside the button, because
    // filterButton does not check the position.
    accept();
}

void TFormAbout::BackgroundMouseDown(int x, int y) {
    // Drag coordinates are local to the background, which covers the dialog from its origin.
    drag_.press(x, y);
}

void TFormAbout::BackgroundMouseMove(int x, int y) {
    drag_.move(x, y);
}

void TFormAbout::BackgroundMouseUp() {
    drag_.release();
}

void TFormAbout::Label2Click() {
    contactPage_.Go();
}

void TFormAbout::Label3Click() {
    productPage_.Go();
}

// Events of any other object go to the base class unchanged.
bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == background_) return filterBackground(event);
    if (watched == closeButton_) return filterButton(event);
    if (watched == authorLink_ || watched == addressLink_)
        return filterLink(static_cast<QLabel*>(watched), event);
    return QDialog::eventFilter(watched, event);
}

bool TFormAbout::filterBackground(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // The position is rounded to whole pixels for the drag handlers.
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            BackgroundMouseDown(p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            BackgroundMouseMove(p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            BackgroundMouseUp();
            return true;
        default:
            // Other events, double-clicks included, go on to the label itself.
            return false;
    }
}

bool TFormAbout::filterButton(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        ButttonMouseDown();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        ButttonMouseUp();
        return true;
    }
    // Returning false for other events lets the label still see hovering and similar events.
    return false;
}

// A click: the left button pressed and released on the same link.
bool TFormAbout::filterLink(QLabel* link, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Right or middle buttons are swallowed, so they neither open a link nor reach the label.
    if (mouse->button() != Qt::LeftButton) return true;
    if (event->type() == QEvent::MouseButtonPress) {
        pressedLink_ = link;
        return true;
    }
    // Both conditions must hold: the press was on this same link and the release lies inside its
    // rectangle.
    const bool clicked = pressedLink_ == link && link->rect().contains(mouse->position().toPoint());
    // Every left release clears the pressed link, so a later release cannot complete an old press.
    pressedLink_ = nullptr;
    if (clicked && link == authorLink_) Label2Click();
    if (clicked && link == addressLink_) Label3Click();
    return true;
}
