/*
 * Loads one sound into several voices and collects those that report ready; play() then starts the
 * first idle one among them.
 */
#include "multisoundeffect.h"

#include "qsoundeffectvoice.h"

MultiSoundEffect::MultiSoundEffect(QObject *parent, const QUrl &source, quint8 voices,
                                   const VoiceFactory &factory)
    : QObject(parent)
    , m_source(source)
{
    for (int i = 0; i < voices; ++i) {
        SoundVoice *voice = factory ? factory(this) : new QSoundEffectVoice(this);
        // Connected before the source is set, so that a voice that is ready at once is not missed.
        connect(voice, &SoundVoice::statusChanged, this, &MultiSoundEffect::onStatusChanged);
        voice->setSource(source);
    }
}

void MultiSoundEffect::onStatusChanged()
{
    auto *voice = qobject_cast<SoundVoice *>(sender());
    if (!voice || voice->status() != SoundVoice::Ready)
        return;
    // A voice can report ready more than once but is listed once.
    if (!m_ready.contains(voice))
        m_ready.append(voice);
    if (m_playPending) {
        m_playPending = false;
        voice->play();
    }
}

void MultiSoundEffect::play()
{
    if (m_ready.isEmpty()) {
        // A flag, not a count: three early calls give one play.
        m_playPending = true;
        return;
    }
    for (const QPointer<SoundVoice> &voice : qAsConst(m_ready)) {
        if (voice && !voice->isPlaying() && voice->status() == SoundVoice::Ready) {
            voice->play();
            return;
        }
    }
}
