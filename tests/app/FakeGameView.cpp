#include "FakeGameView.h"

#include <algorithm>

#include "AppDirLayout.h"
#include "RecordStore.h"

namespace {
// Any picture other than Down is logged as "Up".
QString pictureName(Picture picture) {
    return picture == Picture::Down ? QStringLiteral("Down") : QStringLiteral("Up");
}

// Returns an empty name for a value outside the three listed kinds.
QString markName(MarkKind kind) {
    switch (kind) {
        case MarkKind::No:
            return QStringLiteral("No");
        case MarkKind::Yes:
            return QStringLiteral("Yes");
        case MarkKind::Time:
            return QStringLiteral("Time");
    }
    return QString();
}
}  // namespace

void FakeGameView::ShowButtonPicture(int n, Picture picture) {
    // `at` throws `std::out_of_range` for a number outside 0..9. It runs before the log line, so a
    // bad number leaves no entry.
    buttons.at(n) = picture;
    log.push_back(QStringLiteral("button %1 %2").arg(n).arg(pictureName(picture)));
}

void FakeGameView::ShowControlPicture(int n, Picture picture) {
    // Control pictures are only logged. No state is kept for them.
    log.push_back(QStringLiteral("control %1 %2").arg(n).arg(pictureName(picture)));
}

void FakeGameView::ShowMark(int n, MarkKind kind) {
    marks.at(n) = kind;
    log.push_back(QStringLiteral("mark %1 %2").arg(n).arg(markName(kind)));
}

void FakeGameView::HideMarks() {
    // After this, `visibleMarks` counts 0.
    marks.fill(std::nullopt);
    log.push_back(QStringLiteral("HideMarks"));
}

void FakeGameView::setInfoLine(int line, const QString& text) {
    lines.at(line) = text;
    log.push_back(QStringLiteral("line %1 %2").arg(line).arg(text));
}

void FakeGameView::setGameMode(bool playing) {
    gameMode = playing;
    log.push_back(QStringLiteral("gameMode %1").arg(playing ? 1 : 0));
}

void FakeGameView::startShowTimer(int intervalMs) {
    showTimerOn = true;
    showInterval = intervalMs;
    log.push_back(QStringLiteral("startShow %1").arg(intervalMs));
}

void FakeGameView::stopShowTimer() {
    showTimerOn = false;
    log.push_back(QStringLiteral("stopShow"));
}

void FakeGameView::setTimeTimerInterval(int intervalMs) {
    timeInterval = intervalMs;
    log.push_back(QStringLiteral("timeInterval %1").arg(intervalMs));
}

void FakeGameView::startTimeTimer() {
    timeTimerOn = true;
    log.push_back(QStringLiteral("startTime"));
}

void FakeGameView::stopTimeTimer() {
    timeTimerOn = false;
    log.push_back(QStringLiteral("stopTime"));
}

void FakeGameView::play(GameSound sound) {
    // The same file name goes both into `sounds` and into the log entry, as in "sound Sound3.wav".
    sounds.push_back(AppDirLayout::soundFileName(sound));
    log.push_back(QStringLiteral("sound ") + AppDirLayout::soundFileName(sound));
}

void FakeGameView::showGameOver() {
    // Takes a snapshot of the mark count and the lines while the box is up, because the rules hide
    // the marks and clear the lines right after it.
    marksAtGameOver = visibleMarks();
    linesAtGameOver = lines;
    log.push_back(QStringLiteral("gameOver"));
}

QString FakeGameView::askRecordName(const QString& offered) {
    namesOffered.push_back(offered);
    log.push_back(QStringLiteral("askName ") + offered);
    // With no scripted answer the box counts as cancelled and the offered name comes back
    // unchanged. A scripted empty string returns empty.
    return nameAnswer.value_or(offered);
}

int FakeGameView::saveRecord(ConfigRecord& record, int score, const QString& name) {
    log.push_back(QStringLiteral("saveRecord"));
    // The other copy's table is passed only when `storedTable` is set. Otherwise the pointer is
    // null.
    const int rank =
        RecordStore::enterInto(record, storedTable ? &*storedTable : nullptr, score, name);
    // A failed save or a rank of 0 returns 0 and adds nothing to `saved`. `enterInto` has already
    // run, so any entry it made in `record` stays in memory.
    if (!saveSucceeds || rank == 0) return 0;
    // Keeps a whole copy of the record as it was written.
    saved.push_back(record);
    return rank;
}

void FakeGameView::showRecords(int highlightRow) {
    recordsShown.push_back(highlightRow);
    log.push_back(QStringLiteral("showRecords %1").arg(highlightRow));
}

bool FakeGameView::confirmQuit() {
    log.push_back(QStringLiteral("confirmQuit"));
    return quitAnswer;
}

void FakeGameView::showError(const QString& text) {
    errors.push_back(text);
    log.push_back(QStringLiteral("error ") + text);
}

int FakeGameView::count(const QString& entry) const {
    // Counts only exact matches of the whole entry.
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

int FakeGameView::countStartingWith(const QString& prefix) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const QString& e) { return e.startsWith(prefix); }));
}

int FakeGameView::indexOf(const QString& entry) const {
    const auto it = std::find(log.begin(), log.end(), entry);
    // Gives the position of the first match, so with repeated entries it reports the earliest one.
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

int FakeGameView::visibleMarks() const {
    // Counts every engaged slot, including slot 0, which the rules do not use.
    return static_cast<int>(
        std::count_if(marks.begin(), marks.end(), [](const auto& m) { return m.has_value(); }));
}
