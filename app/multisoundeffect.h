#pragma once

#include "soundvoice.h"

#include <QList>
#include <QPointer>

#include <functional>

// One short sound played through several voices, so that a new shot sound can start while the
// previous one still plays. A play() before any voice is ready plays once, as soon as the first
// voice is ready; a play() while every ready voice is busy is dropped.
class MultiSoundEffect : public QObject
{
    Q_OBJECT

public:
    using VoiceFactory = std::function<SoundVoice *(QObject *parent)>;

    // Without a factory the voices play through the audio system.
    MultiSoundEffect(QObject *parent, const QUrl &source, quint8 voices,
                     const VoiceFactory &factory = {});

    QUrl source() const { return m_source; }

public Q_SLOTS:
    void play();
    void onStatusChanged();

private:
    QUrl m_source;
    QList<QPointer<SoundVoice>> m_ready;
    bool m_playPending = false;
};
