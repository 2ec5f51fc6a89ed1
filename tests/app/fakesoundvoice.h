#pragma once

#include "soundvoice.h"

// A voice that plays nothing: the test says when it is ready, failed or done playing.
class FakeSoundVoice : public SoundVoice
{
    Q_OBJECT

public:
    using SoundVoice::SoundVoice;

    void setSource(const QUrl &source) override
    {
        m_source = source;
        setStatus(Loading);
    }
    Status status() const override { return m_status; }
    bool isPlaying() const override { return m_playing; }
    void play() override
    {
        m_playing = true;
        ++plays;
    }

    void setStatus(Status status)
    {
        m_status = status;
        emit statusChanged();
    }
    void finish() { m_playing = false; }
    QUrl source() const { return m_source; }

    int plays = 0;

private:
    QUrl m_source;
    Status m_status = Null;
    bool m_playing = false;
};
