#pragma once

#include <QByteArray>

#include <future>

namespace toolkit {

class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays a WAVE image and returns when it has ended, or at once if it cannot be played.
    virtual void play(const QByteArray& wave) = 0;
};

/// The machine's sound output, open only while a sound plays. A sound server that stops answering holds the caller
/// for less than the sound's length plus a second, and later sounds are skipped until it answers again.
class SystemSpeaker final : public Speaker {
public:
    void play(const QByteArray& wave) override;

private:
    std::future<void> playback_;
};

} // namespace toolkit
