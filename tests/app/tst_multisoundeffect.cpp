/*
 * Runs scripted events against a MultiSoundEffect and checks how often each of its voices played.
 * The effect builds its voices through a factory that hands out fakes and records them, so a
 * script can reach a voice by its index. Each table row gets a fresh effect; its steps run in
 * order, and the play counts are compared only after the last one.
 */
#include "fakesoundvoice.h"
#include "multisoundeffect.h"

#include <QTest>

class TestMultiSoundEffect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A script of events: "rN" voice N becomes ready, "eN" voice N fails to load, "fN" voice N
    // finishes playing, "p" a play request. The result is how often each voice played.
    void voices_data()
    {
        QTest::addColumn<int>("voiceCount");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("plays");
        QTest::newRow("six plays on five ready voices drop the sixth")
            << 5 << "r0 r1 r2 r3 r4 p p p p p p" << QList<int>{1, 1, 1, 1, 1};
        // The first two plays take voices 0 and 1 and the third finds none free; f1 frees voice 1,
        // which the last play takes, hence 2 for it.
        QTest::newRow("a voice that finished plays again")
            << 5 << "r0 r1 p p p f1 p" << QList<int>{1, 2, 0, 0, 0};
        QTest::newRow("voices are taken in the order they became ready")
            << 5 << "r3 r1 p" << QList<int>{0, 0, 0, 1, 0};
        // The three early requests collapse into one pending play, which goes to voice 2 as the
        // first to become ready; voice 0 comes too late for it.
        QTest::newRow("plays before any voice is ready play once")
            << 5 << "p p p r2 r0" << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("a voice that failed never plays") << 3 << "e0 p e1" << QList<int>{0, 0, 0};
        QTest::newRow("the pending play waits for a ready voice past a failed one")
            << 3 << "e0 p r1" << QList<int>{0, 1, 0};
        QTest::newRow("no voices") << 0 << "p p" << QList<int>{};
    }
    void voices()
    {
        QFETCH(int, voiceCount);
        QFETCH(QString, script);
        QFETCH(QList<int>, plays);

        QList<FakeSoundVoice *> voices;
        const QUrl source(QStringLiteral("qrc:/sounds/shot-airgun.wav"));
        // The lambda fills voices in creation order, which gives the script its indexes. The fakes
        // are children of the effect, so the pointers hold only while it lives.
        MultiSoundEffect effect(nullptr, source, quint8(voiceCount), [&](QObject *parent) {
            auto *voice = new FakeSoundVoice(parent);
            voices.append(voice);
            return voice;
        });
        QCOMPARE(voices.size(), voiceCount);
        for (FakeSoundVoice *voice : qAsConst(voices)) {
            QCOMPARE(voice->source(), source);
            QCOMPARE(voice->parent(), &effect);
        }

        const QStringList steps = script.split(QLatin1Char(' '));
        for (const QString &step : steps) {
            // "r3" gives voice 3. "p" has no index and leaves the pointer null, which its case
            // does not use. An index must be below voiceCount.
            FakeSoundVoice *voice = step.size() > 1 ? voices.at(step.mid(1).toInt()) : nullptr;
            switch (step.at(0).toLatin1()) {
            case 'r':
                voice->setStatus(SoundVoice::Ready);
                break;
            case 'e':
                voice->setStatus(SoundVoice::Error);
                break;
            case 'f':
                voice->finish();
                break;
            case 'p':
                effect.play();
                break;
            }
        }
        QList<int> played;
        for (FakeSoundVoice *voice : qAsConst(voices))
            played.append(voice->plays);
        QCOMPARE(played, plays);
    }
};

QTEST_GUILESS_MAIN(TestMultiSoundEffect)
#include "tst_multisoundeffect.moc"
