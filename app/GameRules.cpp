#include "GameRules.h"

#include <random>

#include <QTime>

#include "BoardGrid.h"
#include "ClickSound.h"
#include "Command.h"
#include "MusicPlayer.h"
#include "RecordTable.h"

namespace {

constexpr int kNewGameLeadIn = 3;
constexpr int kRoundLeadIn = 2;
constexpr int kMistakeLeadIn = 6;
constexpr int kTimeLimitTicks = 10;

enum InfoLine { kTurnLine = 1, kScoreLine, kSequenceLine, kMistakesLine, kTimeLine };

std::uint32_t timeOfDaySeed() {
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

QString sequenceText(int count) {
    return QStringLiteral("Sequence: %1").arg(count);
}

QString scoreText(int score) {
    return QStringLiteral("Score: %1").arg(score);
}

QString mistakesText(int left) {
    return QStringLiteral("Mistakes left: %1").arg(left);
}

const QString kPcTurn = QStringLiteral("PC turn");
const QString kYourTurn = QStringLiteral("Your turn");
const QString kWrongButton = QStringLiteral("Wrong button !!");
const QString kTimeOver = QStringLiteral("Time Over !!");

// The first `max` characters, without leaving half of a surrogate pair at the end.
QString leftWhole(const QString& text, int max) {
    if (text.size() <= max) return text;
    int n = max;
    if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

}  // namespace

GameRules::GameRules(BoardView& board, GamePrompts& prompts, SoundPort& sounds, MusicPlayer& music)
    : view_(board), prompts_(prompts), sounds_(sounds), music_(music), seeder_(timeOfDaySeed) {
    // The piece repeats for as long as a game runs; the player loops it itself, so the
    // seam has no gap, and MediaPlayerNotify only restarts a play that ended otherwise.
    music_.setLooping(true);
}

bool GameRules::controlResponds(int n, bool playing) {
    const Command* command = Command::forControl(n);
    return command && command->responds(playing);
}

// ---- New game and sequence ----

void GameRules::PlayClick() {
    playing_ = true;
    view_.setGameMode(true);
    startMusic();
    GenerateSequence();
    seqLength_ = 1;
    playerTurn_ = false;
    view_.setInfoLine(kScoreLine, scoreText(Score()));
    view_.setInfoLine(kSequenceLine, sequenceText(0));
    view_.setInfoLine(kTimeLine, QStringLiteral("Timer: Paused"));
    wrongButton_ = 0;
    mistakesLeft_ = config_.MistakesAllowed;
    view_.setInfoLine(kMistakesLine, mistakesText(mistakesLeft_));
    if (config_.PlayerTime == 0)
        view_.setInfoLine(kTimeLine, QStringLiteral("Timer off"));
    else
        view_.setTimeTimerInterval(config_.Delay / 10);
    showPos_ = -kNewGameLeadIn;
    showLit_ = false;
    view_.setInfoLine(kTurnLine, kPcTurn);
    view_.announce({kPcTurn});
    startShowTimer();
    view_.ShowControlPicture(1, Picture::Up);
}

void GameRules::GenerateSequence() {
    std::vector<std::uint8_t> enabled;
    for (int n : BoardGrid::buttons())
        if (config_.buttonEnabled(n)) enabled.push_back(static_cast<std::uint8_t>(n));
    // A record without any enabled button never comes from the game itself; drawing
    // from all nine keeps the game playable instead of searching forever.
    if (enabled.empty())
        for (int n : BoardGrid::buttons()) enabled.push_back(static_cast<std::uint8_t>(n));

    std::mt19937 generator(seeder_ ? seeder_() : timeOfDaySeed());
    std::uniform_int_distribution<std::size_t> pick(0, enabled.size() - 1);
    for (std::uint8_t& step : sequence_) step = enabled[pick(generator)];
}

// ---- Playback ----

void GameRules::ShowTimerTimer() {
    if (!showTimerRunning_) return;
    if (showLit_) {
        setButtonPicture(sequenceAt(showPos_), Picture::Up);
        showLit_ = false;
        if (showPos_ == seqLength_) {
            stopShowTimer();
            view_.setInfoLine(kSequenceLine, sequenceText(0));
            view_.setInfoLine(kTurnLine, kYourTurn);
            view_.announce({kYourTurn});
            playerTurn_ = true;
            playerPos_ = 0;
        }
        return;
    }
    ++showPos_;
    if (showPos_ < 1) return;
    if (showPos_ == 1) beginRoundDisplay();
    const int b = sequenceAt(showPos_);
    setButtonPicture(b, Picture::Down);
    playIfSoundsOn(sounds_, config_, buttonSound(b));
    view_.setInfoLine(kSequenceLine, sequenceText(showPos_));
    showLit_ = true;
}

void GameRules::beginRoundDisplay() {
    view_.setInfoLine(kTurnLine, kPcTurn);
    view_.setInfoLine(kScoreLine, scoreText(Score()));
    if (config_.PlayerTime != 0) view_.setInfoLine(kTimeLine, QStringLiteral("Timer: Paused"));
    view_.HideMarks();
    if (wrongButton_ != 0) {
        setButtonPicture(wrongButton_, Picture::Up);
        wrongButton_ = 0;
    }
}

void GameRules::startShow(int leadIn) {
    playerTurn_ = false;
    showPos_ = -leadIn;
    showLit_ = false;
    startShowTimer();
}

// ---- Player input ----

// Only in the player's turn, and not while the button is shown down: a held key's
// repeats press again only once it is up.
bool GameRules::buttonResponds(int n) const {
    if (!BoardGrid::contains(n)) return false;
    return playerTurn_ && playing_ && config_.buttonEnabled(n) && !buttonDown_[n];
}

void GameRules::ButtonDown(int n) {
    if (!buttonResponds(n)) return;
    setButtonPicture(n, Picture::Down);
    playIfSoundsOn(sounds_, config_, buttonSound(n));
    ++playerPos_;
    const int due = sequenceAt(playerPos_);
    if (n == due)
        rightPress();
    else
        wrongPress(n, due);
}

void GameRules::rightPress() {
    view_.setInfoLine(kSequenceLine, sequenceText(playerPos_));
    if (config_.PlayerTime != 0) {
        timeTicks_ = 0;
        view_.setInfoLine(kTimeLine, QStringLiteral("Timer: Paused"));
        stopTimeTimer();
        startTimeTimer();
    }
    if (playerPos_ != seqLength_) return;
    stopTimeTimer();
    if (seqLength_ == kSequenceSize) {
        finishedSequence();
        return;
    }
    ++seqLength_;
    // Heard at the press: the lines themselves wait for the release.
    view_.announce({scoreText(Score()), kPcTurn});
    if (config_.AltSeqMode != 0) GenerateSequence();
    startShow(kRoundLeadIn);
}

void GameRules::wrongPress(int n, int due) {
    view_.setInfoLine(kTurnLine, kWrongButton);
    playIfSoundsOn(sounds_, config_, GameSound::Mistake);
    view_.ShowMark(n, MarkKind::No);
    view_.ShowMark(due, MarkKind::Yes);
    if (mistakesLeft_ == 0) {
        announceMistake(kWrongButton, true);
        GameLost();
        return;
    }
    loseMistake();
    announceMistake(kWrongButton, false);
    view_.setInfoLine(kSequenceLine, sequenceText(playerPos_));
    if (config_.PlayerTime != 0) {
        timeTicks_ = 0;
        stopTimeTimer();
    }
    wrongButton_ = n;
    replayRound();
}

void GameRules::ButtonUp(int n) {
    if (!BoardGrid::contains(n)) return;
    const bool afterLastPress = playerPos_ == seqLength_ - 1;
    if (!(playerTurn_ || afterLastPress) || !playing_ || !config_.buttonEnabled(n)) return;
    setButtonPicture(n, Picture::Up);
    if (afterLastPress && !playerTurn_ && showPos_ <= 0) {
        view_.setInfoLine(kTurnLine, kPcTurn);
        view_.setInfoLine(kScoreLine, scoreText(Score()));
        view_.setInfoLine(kSequenceLine, sequenceText(0));
    }
}

// The whole sequence has been repeated and no longer round exists, so the game ends
// like a lost one. The score counts all 65000 repeated steps.
void GameRules::finishedSequence() {
    seqLength_ = kSequenceSize + 1;
    playerTurn_ = false;
    GameLost();
}

void GameRules::loseMistake() {
    --mistakesLeft_;
    view_.setInfoLine(kMistakesLine, mistakesText(mistakesLeft_));
}

// What it cost, and whose turn it is now unless the game is lost.
void GameRules::announceMistake(const QString& what, bool lost) {
    QStringList heard = {what, mistakesText(mistakesLeft_)};
    if (!lost) heard << kPcTurn;
    view_.announce(heard);
}

void GameRules::replayRound() {
    if (config_.AltSeqMode != 0) GenerateSequence();
    startShow(kMistakeLeadIn);
}

// ---- Player clock ----

void GameRules::TimeTimerTimer() {
    if (!timeTimerRunning_) return;
    ++timeTicks_;
    view_.setInfoLine(kTimeLine, QStringLiteral("Timer: %1 %").arg(timeTicks_ * 10));
    if (timeTicks_ != kTimeLimitTicks) return;

    view_.setInfoLine(kTimeLine, QStringLiteral("Timer: 100 %"));
    view_.setInfoLine(kTurnLine, kTimeOver);
    view_.ShowMark(sequenceAt(playerPos_ + 1), MarkKind::Time);
    stopTimeTimer();
    timeTicks_ = 0;
    playIfSoundsOn(sounds_, config_, GameSound::TimeOver);
    if (mistakesLeft_ == 0) {
        announceMistake(kTimeOver, true);
        GameLost();
        return;
    }
    loseMistake();
    announceMistake(kTimeOver, false);
    wrongButton_ = 0;
    replayRound();
}

// ---- End of a game ----

void GameRules::GameLost() {
    if (config_.PlayerTime != 0) {
        timeTicks_ = 0;
        stopTimeTimer();
    }
    view_.setInfoLine(kSequenceLine, sequenceText(playerPos_));
    playing_ = false;
    stopMusic();
    prompts_.showGameOver();
    view_.HideMarks();
    view_.setGameMode(false);
    idleBoard();
    enterRecord();
}

bool GameRules::QuitClick() {
    if (!prompts_.confirmQuit()) return false;
    returnToIdle();
    return true;
}

void GameRules::returnToIdle() {
    playing_ = false;
    view_.setGameMode(false);
    view_.HideMarks();
    stopMusic();
    idleBoard();
}

void GameRules::idleBoard() {
    playerTurn_ = false;
    stopShowTimer();
    stopTimeTimer();
    for (int line = kTurnLine; line <= kTimeLine; ++line) view_.setInfoLine(line, QString());
    for (int n : BoardGrid::buttons()) setButtonPicture(n, Picture::Up);
}

void GameRules::enterRecord() {
    const int score = Score();
    if (RecordTable::findRank(config_, score) == 0) return;
    // A cancelled box returns the offered name, which is then entered as well.
    playerName_ = leftWhole(prompts_.askRecordName(playerName_), RecordTable::kMaxNameLength);
    // Entered into the table as saved, which another copy of the game may have changed.
    const int rank = prompts_.saveRecord(config_, score, playerName_);
    if (rank == 0) return;
    highlightRow_ = rank;
    prompts_.showRecords(rank);
}

// ---- Music ----

void GameRules::startMusic() {
    if (!config_.musicOn()) return;
    try {
        music_.open();
        music_.play();
    } catch (const GameError& e) {
        // The game goes on in silence; a half-opened player must not be looped later.
        music_.close();
        prompts_.showError(e.text());
    }
}

void GameRules::stopMusic() {
    if (!config_.musicOn() || !music_.isOpen()) return;
    music_.stop();
    music_.close();
}

void GameRules::MediaPlayerNotify() {
    if (!playing_ || !music_.isOpen()) return;
    try {
        music_.play();
    } catch (const GameError&) {
        // Only a failure to start is shown; the loop going silent later is not.
    }
}

// ---- Helpers ----

void GameRules::setButtonPicture(int n, Picture picture) {
    buttonDown_[n] = picture == Picture::Down;
    view_.ShowButtonPicture(n, picture);
}

void GameRules::startShowTimer() {
    showTimerRunning_ = true;
    view_.startShowTimer(config_.Delay / 2);
}

void GameRules::stopShowTimer() {
    showTimerRunning_ = false;
    view_.stopShowTimer();
}

void GameRules::startTimeTimer() {
    timeTimerRunning_ = true;
    view_.startTimeTimer();
}

void GameRules::stopTimeTimer() {
    timeTimerRunning_ = false;
    view_.stopTimeTimer();
}

void GameRules::Click() {
    playIfSoundsOn(sounds_, config_, GameSound::Click);
}
