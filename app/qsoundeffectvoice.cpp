#include "qsoundeffectvoice.h"

#include <QSoundEffect>

QSoundEffectVoice::QSoundEffectVoice(QObject *parent)
    : SoundVoice(parent)
    , m_effect(new QSoundEffect(this))
{
    connect(m_effect, &QSoundEffect::statusChanged, this, &SoundVoice::statusChanged);
}

void QSoundEffectVoice::setSource(const QUrl &source)
{
    m_effect->setSource(source);
}

SoundVoice::Status QSoundEffectVoice::status() const
{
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
    return m_effect->isPlaying();
}

void QSoundEffectVoice::play()
{
    m_effect->play();
}
