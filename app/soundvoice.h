#pragma once

#include <QObject>
#include <QUrl>

// One voice of a multi-voice sound: loads one sound file and plays it, one copy at a time.
// The program's voices play through the audio system (QSoundEffectVoice); the voice logic of
// MultiSoundEffect is independent of it.
class SoundVoice : public QObject
{
    Q_OBJECT

public:
    enum Status { Null, Loading, Ready, Error };

    using QObject::QObject;

    virtual void setSource(const QUrl &source) = 0;
    virtual Status status() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;

Q_SIGNALS:
    void statusChanged();
};
