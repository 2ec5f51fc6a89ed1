#include "qsoundeffectvoice.h"

#include <QAudioDeviceInfo>
#include <QSoundEffect>

namespace {

// Asked once per run. Without an audio output a sound effect never leaves its loading state,
// and destroying one whose sample is still loading can block in Qt's sample cache for good, so
// such a machine gets silent voices instead.
bool audioOutputAvailable()
{
    static const bool available = !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
    return available;
}

} // namespace

QSoundEffectVoice::QSoundEffectVoice(QObject *parent)
    : SoundVoice(parent)
    , m_effect(audioOutputAvailable() ? new QSoundEffect(this) : nullptr)
{
    if (m_effect)
        connect(m_effect, &QSoundEffect::statusChanged, this, &SoundVoice::statusChanged);
}

void QSoundEffectVoice::setSource(const QUrl &source)
{
    if (m_effect)
        m_effect->setSource(source);
}

SoundVoice::Status QSoundEffectVoice::status() const
{
    if (!m_effect)
        return Error;
    switch (m_effect->status()) {
    case QSoundEffect::Null:
        return Null;
    case QSoundEffect::Loading:
        return Loading;
    case QSoundEffect::Ready:
        return Ready;
    case QSoundEffect::Error:
        return Error;
    }
    return Error;
}

bool QSoundEffectVoice::isPlaying() const
{
    return m_effect && m_effect->isPlaying();
}

void QSoundEffectVoice::play()
{
    if (m_effect)
        m_effect->play();
}
