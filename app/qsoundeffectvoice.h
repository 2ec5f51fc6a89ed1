#pragma once

#include "soundvoice.h"

class QSoundEffect;

// A voice played by the audio system; silent (status Error) on a machine without an audio output.
class QSoundEffectVoice : public SoundVoice
{
    Q_OBJECT

public:
    explicit QSoundEffectVoice(QObject *parent = nullptr);

    void setSource(const QUrl &source) override;
    Status status() const override;
    bool isPlaying() const override;
    void play() override;

private:
    QSoundEffect *m_effect;
};
