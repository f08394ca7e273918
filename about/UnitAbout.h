/*
 * Declares the about dialog, whose accessors expose its child labels, pictures, page openers,
 * configuration and drag state. The public handler methods are the ones eventFilter calls, and
 * they can also be called directly to drive the dialog without mouse events. config_ is filled
 * again on each showing, and wave_ and appDir_ are fixed at construction.
 */
#pragma once
// The about box: a borderless picture with the credits, two links that open pages in
// the browser and a picture button that closes it. It can be dragged by its picture.
#include <QDialog>
#include <QPixmap>
#include <QString>

#include "ConfigRecord.h"
#include "GoToWeb.h"
#include "WindowDrag.h"

class QLabel;
class WaveOutput;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    // These sizes serve both as the dialog's fixed size and as the size the background picture is
    // scaled to.
    static constexpr int kWidth = 362;
    static constexpr int kHeight = 202;

    TFormAbout(WaveOutput& wave, const QString& appDir, QWidget* parent = nullptr);

    QLabel* Background() const { return background_; }
    QLabel* Label1() const { return credits_; }
    QLabel* Buttton() const { return closeButton_; }
    QLabel* Label2() const { return authorLink_; }
    QLabel* Label3() const { return addressLink_; }
    const QPixmap& ButtonUp() const { return buttonUp_; }
    const QPixmap& ButtonDown() const { return buttonDown_; }
    TGoToWeb& GoToWeb() { return productPage_; }
    TGoToWeb& GoToWeb2() { return contactPage_; }
    const ConfigRecord& config() const { return config_; }
    bool dragging() const { return drag_.dragging(); }

    void FormShow();
    void ButttonMouseDown();
    void ButttonMouseUp();
    void BackgroundMouseDown(int x, int y);
    void BackgroundMouseMove(int x, int y);
    void BackgroundMouseUp();
    void Label2Click();
    void Label3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCredits();
    QLabel* makeLink(const QString& name, const QString& text, const QString& hint);
    bool filterBackground(QEvent* event);
    bool filterButton(QEvent* event);
    bool filterLink(QLabel* link, QEvent* event);

    // Held by reference, so the wave output must outlive the dialog.
    WaveOutput& wave_;
    // Both the configuration and the contact page come from this one directory on every showing.
    const QString appDir_;
    ConfigRecord config_;
    // Moves this dialog while the background is dragged.
    WindowDrag drag_{this};
    QLabel* background_ = nullptr;
    QLabel* credits_ = nullptr;
    QLabel* closeButton_ = nullptr;
    QLabel* authorLink_ = nullptr;
    QLabel* addressLink_ = nullptr;
    // Set by a left press on a link and cleared by every left release.
    QLabel* pressedLink_ = nullptr;
    QPixmap buttonUp_;
    QPixmap buttonDown_;
    // The product page has a fixed URL; the contact page is rebuilt from appDir_.
    TGoToWeb productPage_;
    TGoToWeb contactPage_;
};
