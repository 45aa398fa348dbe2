/*
 * Plays a sound on a thread of its own while the caller waits for a limited time. The bytes are
 * decoded on the caller's thread, and the result moves into the task, which therefore needs
 * nothing from the speaker. The future left in playback_ tells the next call whether that task is
 * still running.
 */
#include "toolkit/speaker.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <thread>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

// Allowed on top of the sound's length, for opening and closing the device.
constexpr auto patience = 900ms;

struct Sound {
    SDL_AudioSpec format{};
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> samples{nullptr, SDL_FreeWAV};
    Uint32 byteCount = 0;

    std::chrono::milliseconds length() const
    {
        // 44100 Hz, 2 channels and 16 bits give 176400 bytes a second, so 88200 bytes last 500 ms.
        const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
        return 1000ms * byteCount / bytesPerSecond;
    }
};

std::optional<Sound> decode(const QByteArray& wave)
{
    Sound sound;
    Uint8* samples = nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &sound.format, &samples, &sound.byteCount))
        return std::nullopt;
    sound.samples.reset(samples);
    sound.format.samples = 1024; // a short buffer, so that the sound starts and ends with little delay
    return sound;
}

void playToEnd(const Sound& sound)
{
    // Must precede the initialisation, or SDL would take over the signals that interrupt or
    // terminate the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &sound.format, nullptr, 0)) {
        SDL_QueueAudio(device, sound.samples.get(), sound.byteCount);
        // SDL opens a device paused.
        SDL_PauseAudioDevice(device, SDL_FALSE);
        // The status check ends the loop if the device is lost and the queue no longer drains.
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
            std::this_thread::sleep_for(5ms);
        SDL_CloseAudioDevice(device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

void SystemSpeaker::play(const QByteArray& wave)
{
    if (playback_.valid() && playback_.wait_for(0s) != std::future_status::ready)
        return;
    std::optional<Sound> sound = decode(wave);
    if (!sound)
        return;

    // SDL waits for a stopped sound server without limit. It does so on a thread that nobody ever has to join.
    const auto limit = sound->length() + patience;
    std::packaged_task<void()> task([sound = std::move(*sound)] { playToEnd(sound); });
    // Has to be taken before the task moves into the thread. Unlike one from std::async, this
    // future does not block when destroyed.
    playback_ = task.get_future();
    std::thread(std::move(task)).detach();
    playback_.wait_for(limit);
}

} // namespace toolkit
