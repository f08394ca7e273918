/*
 * Builds one table of stub SDL and SDL_mixer functions, shared by every load(), that a test steers
 * through the shared State. Setting lost makes the next PeepEvents report a device removal,
 * openHangs holds OpenAudio until releaseOpen, and counters record opens, music plays and live
 * pieces. PlayMusic calls the finished hook at once. reset clears lost and the open and play
 * counts, and lets a hanging open go on.
 */
#include "FakeMixer.h"

namespace FakeMixer {

namespace {
// Set by HookMusicFinished; until then it is null and PlayMusic calls nothing.
void (*finishedHook)() = nullptr;
// Each calling thread keeps its thread function's result in its own slot; the fake SDL_Thread
// handle is that slot's address, and WaitThread reads the result back through it.
thread_local int threadResult = 0;
// Every RWFromConstMem returns this same empty SDL_RWops; the fake loaders never read from it.
SDL_RWops memory{};

MixerLibrary make() {
    MixerLibrary m{};
    m.SetHint = [](const char*, const char*) { return SDL_TRUE; };
    m.SetHintWithPriority = [](const char*, const char*, SDL_HintPriority) { return SDL_TRUE; };
    m.InitSubSystem = [](Uint32) { return 0; };
    m.QuitSubSystem = [](Uint32) {};
    m.GetCurrentAudioDriver = []() -> const char* { return "fake"; };
    m.PeepEvents = [](SDL_Event* events, int, SDL_eventaction, Uint32, Uint32) {
        // exchange clears the flag as it reads it, so one setting of lost yields exactly one
        // removal event.
        if (!state().lost.exchange(false)) return 0;
        events[0] = SDL_Event{};
        events[0].type = SDL_AUDIODEVICEREMOVED;
        return 1;
    };
    m.FlushEvents = [](Uint32, Uint32) {};
    m.RWFromConstMem = [](const void*, int) { return &memory; };
    // The open runs on the calling thread, which is already the device's worker.
    m.CreateThread = [](SDL_ThreadFunction run, const char*, void* data) {
        threadResult = run(data);
        return reinterpret_cast<SDL_Thread*>(&threadResult);
    };
    m.WaitThread = [](SDL_Thread* thread, int* status) {
        if (status) *status = *reinterpret_cast<int*>(thread);
    };
    m.Init = [](int flags) { return flags; };
    m.Quit = [] {};
    m.OpenAudio = [](int, Uint16, int, int) {
        std::unique_lock lock(state().mutex);
        // Blocks while openHangs is set; releaseOpen clears it under the same mutex and then
        // notifies.
        state().released.wait(lock, [] { return !state().openHangs.load(); });
        ++state().opens;
        return 0;
    };
    m.CloseAudio = [] {};
    m.AllocateChannels = [](int n) { return n; };
    m.SetSoundFonts = [](const char*) { return 1; };
    m.LoadWAV_RW = [](SDL_RWops*, int) -> Mix_Chunk* { return nullptr; };
    m.FreeChunk = [](Mix_Chunk*) {};
    m.PlayChannelTimed = [](int, Mix_Chunk*, int, int) { return 0; };
    m.HaltChannel = [](int) { return 0; };
    m.Playing = [](int) { return 0; };
    m.HasMusicDecoder = [](const char*) { return SDL_TRUE; };
    m.LoadMUSType_RW = [](SDL_RWops*, Mix_MusicType, int) {
        ++state().piecesAlive;
        // A one-byte allocation gives each piece a distinct non-null handle for FreeMusic to
        // delete; piecesAlive lets a test see that every piece was freed.
        return reinterpret_cast<Mix_Music*>(new char);
    };
    m.FreeMusic = [](Mix_Music* music) {
        --state().piecesAlive;
        delete reinterpret_cast<char*>(music);
    };
    // Every piece is over as soon as it starts, however often it should loop.
    m.PlayMusic = [](Mix_Music*, int) {
        ++state().musicPlays;
        if (finishedHook) finishedHook();
        return 0;
    };
    m.PauseMusic = [] {};
    m.ResumeMusic = [] {};
    m.HaltMusic = [] { return 0; };
    m.PlayingMusic = [] { return 0; };
    m.HookMusicFinished = [](void (*hook)()) { finishedHook = hook; };
    return m;
}
}  // namespace

State& state() {
    static State shared;
    return shared;
}

void reset() {
    state().lost = false;
    state().opens = 0;
    state().musicPlays = 0;
    releaseOpen();
}

void releaseOpen() {
    {
        // Clearing the flag under the mutex keeps OpenAudio from missing the change between its
        // check and its sleep.
        const std::lock_guard lock(state().mutex);
        state().openHangs = false;
    }
    state().released.notify_all();
}

const MixerLibrary* load() {
    // Built on first use; every load returns this same table.
    static const MixerLibrary fake = make();
    return &fake;
}

}  // namespace FakeMixer
